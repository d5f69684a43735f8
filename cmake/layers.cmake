# Compiles a header set once, for every target that names it under HEADERS.
function(tavo_precompiled name)
    cmake_parse_arguments(ARG "" "" "USES;INCLUDES" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    list(TRANSFORM ARG_INCLUDES REPLACE "(.+)" "<\\1>")
    target_precompile_headers(${name} PRIVATE ${ARG_INCLUDES})
    # ccache reads this instead of the precompiled header, which is huge and differs from build to build.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARG_INCLUDES} ${Qt6_VERSION}")
endfunction()

# Gives a target every source file below FOLDERS, the libraries it USES and its precompiled HEADERS.
function(tavo_sources name)
    cmake_parse_arguments(ARG "" "HEADERS" "FOLDERS;USES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDERS})
    target_sources(${name} PRIVATE ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM ${ARG_HEADERS})
endfunction()

# A layer is a shared library in which no symbol may stay undefined, so the linker refuses a call to
# anything but the layers that it USES.
function(tavo_layer name)
    add_library(${name} SHARED)
    tavo_sources(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES OUTPUT_NAME tavo_${name} DEFINE_SYMBOL "")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
endfunction()
