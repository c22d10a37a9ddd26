# Turns art/ into assets/art/: PNG pages, and a JSON index of the sprites on them.
include_guard(GLOBAL)

find_program(EMBERFIELD_RSVG rsvg-convert REQUIRED)

# Folders whose pictures are drawn together share a page. Every other picture is a page of its own, so that it is
# decoded only if it is shown.
set(art_sheets interface battle)
set(art_sheet_interface ui icons items talents equipment properties portraits)
set(art_sheet_battle bullets drops effects)

function(add_art_assets)
    set(source ${PROJECT_SOURCE_DIR}/art)
    set(output ${EMBERFIELD_ASSETS}/art)
    set(unpacked ${CMAKE_BINARY_DIR}/art)

    file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.svg)
    foreach(drawing IN LISTS drawings)
        string(REGEX REPLACE "\\.svg$" "" address ${drawing})
        string(REGEX REPLACE "/.*" "" folder ${drawing})
        set(sheet loose)
        set(picture ${output}/${address}.png)
        foreach(candidate IN LISTS art_sheets)
            if(folder IN_LIST art_sheet_${candidate})
                set(sheet ${candidate})
                set(picture ${unpacked}/${address}.png)
            endif()
        endforeach()
        cmake_path(GET picture PARENT_PATH picture_folder)
        file(MAKE_DIRECTORY ${picture_folder})
        add_custom_command(OUTPUT ${picture}
            COMMAND ${EMBERFIELD_RSVG} --output ${picture} ${source}/${drawing}
            DEPENDS ${source}/${drawing}
            COMMENT "Rasterising ${address}" VERBATIM)
        list(APPEND addresses_${sheet} ${address})
        list(APPEND pictures_${sheet} ${picture})
    endforeach()

    set(assets ${output}/loose.json)
    add_custom_command(OUTPUT ${output}/loose.json
        COMMAND pack_atlas list ${output}/loose.json ${source} ${output} ${addresses_loose}
        DEPENDS pack_atlas ${pictures_loose}
        COMMENT "Listing the pictures that stand alone" VERBATIM)
    foreach(sheet IN LISTS art_sheets)
        add_custom_command(OUTPUT ${output}/${sheet}.json ${output}/${sheet}.png
            COMMAND pack_atlas pack ${output}/${sheet}.json ${source} ${unpacked} ${addresses_${sheet}}
            DEPENDS pack_atlas ${pictures_${sheet}}
            COMMENT "Packing the ${sheet} atlas" VERBATIM)
        list(APPEND assets ${output}/${sheet}.json)
    endforeach()

    add_custom_target(art_assets ALL DEPENDS ${assets})
endfunction()

# Built from the one engine file it needs, so that a change to the engine repacks nothing.
add_executable(pack_atlas
    ${PROJECT_SOURCE_DIR}/tools/pack_atlas/main.cpp
    ${PROJECT_SOURCE_DIR}/src/engine/render/Bitmap.cpp)
target_include_directories(pack_atlas PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(pack_atlas PRIVATE fmt::fmt glm::glm PkgConfig::SDL)

add_art_assets()
