# Fails if a file of src/ includes a folder that is listed after its own.
# Usage: cmake -DSOURCE=<src folder> -DLAYERS=<comma-separated folders> -P CheckLayers.cmake
string(REPLACE "," ";" above "${LAYERS}")
while(above)
    list(POP_FRONT above layer)
    list(JOIN above "|" forbidden)
    file(GLOB_RECURSE files ${SOURCE}/${layer}/*)
    foreach(file IN LISTS files)
        file(STRINGS ${file} upward REGEX "^#include \"(${forbidden})/")
        if(upward)
            message(SEND_ERROR "${file} reaches upward: ${upward}")
        endif()
    endforeach()
endwhile()
