# Everything that the programs read at run time is built into "assets" beside them.
set(ASSETS_IN ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_OUT ${PROJECT_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS_OUT})
add_custom_target(assets ALL)

# Runs a generator of tools/ whenever a file that matches one of the INPUTS patterns changes, appears or goes.
function(vantrel_generate name)
    cmake_parse_arguments(ARG "" "TOOL;OUTPUT" "ARGUMENTS;INPUTS" ${ARGN})
    set(tool ${PROJECT_SOURCE_DIR}/tools/${ARG_TOOL})
    if(NOT EXISTS ${tool})
        return()
    endif()
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${ARG_INPUTS})
    set(input_list ${PROJECT_BINARY_DIR}/CMakeFiles/${name}.inputs)
    file(CONFIGURE OUTPUT ${input_list} CONTENT "${inputs}")
    add_custom_command(OUTPUT ${ARG_OUTPUT}
        COMMAND Python3::Interpreter -B ${tool} ${ARG_ARGUMENTS}
        COMMAND ${CMAKE_COMMAND} -E touch ${ARG_OUTPUT}
        DEPENDS ${tool} ${inputs} ${input_list}
        COMMENT "Generating ${name}")
    add_custom_target(${name} DEPENDS ${ARG_OUTPUT})
    add_dependencies(assets ${name})
endfunction()

vantrel_generate(documents TOOL content.py ARGUMENTS ${ASSETS_IN}/content ${ASSETS_OUT}
    OUTPUT ${ASSETS_OUT}/backend.json INPUTS ${ASSETS_IN}/content/* ${PROJECT_SOURCE_DIR}/tools/content*/*.py)

vantrel_generate(sounds TOOL sounds.py ARGUMENTS ${ASSETS_IN}/audio ${ASSETS_OUT}/audio
    OUTPUT ${ASSETS_OUT}/audio/Theme_MusicAudioData.wav INPUTS ${ASSETS_IN}/audio/*)

foreach(group BuiltIn Common Sector_1 Sector_2 Sector_3 ClawMachine)
    vantrel_generate(atlas_${group} TOOL atlases.py ARGUMENTS ${ASSETS_IN}/art/${group} ${ASSETS_OUT}/groups/${group}
        OUTPUT ${ASSETS_OUT}/groups/${group}/atlas.json
        INPUTS ${ASSETS_IN}/art/${group}/* ${ASSETS_IN}/art/_shared/* ${ASSETS_IN}/content/sectors/*)
endforeach()

# Copies an installed font, and the licence of its package, under the name that the engine knows it by.
function(vantrel_font name file package)
    find_file(FONT_${name} ${file} PATHS /usr/share/fonts/opentype PATH_SUFFIXES ${package} REQUIRED)
    find_file(FONT_${name}_LICENCE copyright PATHS /usr/share/doc/fonts-${package} NO_DEFAULT_PATH REQUIRED)
    configure_file(${FONT_${name}} ${ASSETS_OUT}/fonts/${name}.otf COPYONLY)
    configure_file(${FONT_${name}_LICENCE} ${ASSETS_OUT}/fonts/${name}.licence.txt COPYONLY)
endfunction()

vantrel_font(Title Mplus1-Black.otf mplus)
vantrel_font(Body Dosis-ExtraBold.otf dosis)

# Templates are read where they lie, so that editing one needs no build.
file(CREATE_LINK ${ASSETS_IN}/scenes ${ASSETS_OUT}/scenes SYMBOLIC)
