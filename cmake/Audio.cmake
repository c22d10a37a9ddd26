# Renders audio/ into assets/audio/: sounds/*.wav, music/*.wav and the manifest groups.json.
include_guard(GLOBAL)

foreach(tool sox abc2midi fluidsynth)
    find_program(EMBERFIELD_${tool} ${tool} REQUIRED)
endforeach()
find_file(EMBERFIELD_SOUNDFONT MuseScore_General_Lite.sf3
    PATHS /usr/share/sounds/sf3 /usr/share/soundfonts
    DOC "General MIDI sound font that plays the tunes" REQUIRED)

function(add_audio_assets)
    set(source ${PROJECT_SOURCE_DIR}/audio)
    set(output ${CMAKE_BINARY_DIR}/assets/audio)
    set(render ${PROJECT_SOURCE_DIR}/scripts/render-audio.sh)

    set(assets ${output}/groups.json)
    add_custom_command(OUTPUT ${output}/groups.json
        COMMAND ${CMAKE_COMMAND} -E copy ${source}/groups.json ${output}/groups.json
        DEPENDS ${source}/groups.json
        COMMENT "Copying the audio manifest" VERBATIM)

    file(GLOB recipes CONFIGURE_DEPENDS ${source}/sounds/*.sox)
    # A recipe file's headings are its outputs, so editing one has to configure again.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${recipes})
    foreach(recipe IN LISTS recipes)
        file(STRINGS ${recipe} clips REGEX "^\\[.+\\]$")
        list(TRANSFORM clips REPLACE "^\\[(.+)\\]$" "${output}/sounds/\\1.wav")
        cmake_path(GET recipe STEM name)
        add_custom_command(OUTPUT ${clips}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${output}/sounds
            COMMAND ${render} sounds ${recipe} ${output}/sounds
            DEPENDS ${recipe} ${render}
            COMMENT "Rendering sounds: ${name}" VERBATIM)
        list(APPEND assets ${clips})
    endforeach()

    file(GLOB tunes CONFIGURE_DEPENDS ${source}/music/*.abc ${source}/jingles/*.abc)
    foreach(tune IN LISTS tunes)
        cmake_path(GET tune STEM name)
        if(tune MATCHES "/jingles/[^/]+$")
            set(kind jingle)
            set(folder ${output}/sounds)
        else()
            set(kind music)
            set(folder ${output}/music)
        endif()
        add_custom_command(OUTPUT ${folder}/${name}.wav
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${render} ${kind} ${tune} ${folder}/${name}.wav ${EMBERFIELD_SOUNDFONT}
            DEPENDS ${tune} ${render}
            COMMENT "Rendering ${kind}: ${name}" VERBATIM)
        list(APPEND assets ${folder}/${name}.wav)
    endforeach()

    add_custom_target(audio_assets ALL DEPENDS ${assets})
endfunction()

add_audio_assets()
