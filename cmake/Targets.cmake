set(COMMON_HEADERS <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <string>
    <unordered_map> <variant> <vector> <fmt/format.h>)

# Sets `out` to the sources below some folders of the project.
function(vantrel_sources out)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Under the sanitizers each program would carry a copy of the whole game of some 600 MB, and the tests' programs would
# fill 12 GB of disk; there each layer is a shared library that they all load.
option(VANTREL_SHARED_LAYERS "Build each layer as a shared library" OFF)
if(VANTREL_SHARED_LAYERS)
    add_link_options(LINKER:--no-as-needed) # A program must load a layer whose components it only finds registered.
    set(CMAKE_INSTALL_RPATH $ORIGIN/../lib)
endif()

# A layer is linked whole: its components register themselves, and a call into a layer above it fails to link.
function(vantrel_layer name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    list(TRANSFORM ARG_FOLDERS PREPEND src/)
    vantrel_sources(sources ${ARG_FOLDERS})
    add_library(vantrel_${name} INTERFACE)
    target_link_libraries(vantrel_${name} INTERFACE ${ARG_PUBLIC})
    target_include_directories(vantrel_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    if(NOT sources)
        return()
    endif()
    if(VANTREL_SHARED_LAYERS)
        add_library(${name} SHARED ${sources})
        set_target_properties(${name} PROPERTIES OUTPUT_NAME vantrel_${name})
        add_library(vantrel::${name} ALIAS ${name}) # Since one layer is named as a keyword of the linker's lists.
        target_link_libraries(vantrel_${name} INTERFACE vantrel::${name})
    else()
        add_library(${name} OBJECT ${sources})
        list(TRANSFORM ARG_PRIVATE REPLACE ".+" "$<LINK_ONLY:\\0>" OUTPUT_VARIABLE private)
        target_link_libraries(vantrel_${name} INTERFACE ${private})
        target_sources(vantrel_${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    endif()
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARG_PUBLIC} ${ARG_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

function(vantrel_program name)
    cmake_parse_arguments(ARG "" "FOLDER" "LINK" ${ARGN})
    vantrel_sources(sources ${ARG_FOLDER})
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    add_dependencies(${name} assets)
endfunction()
