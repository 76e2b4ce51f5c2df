# Each precompiled header is built once, by a target of its own, and shared.
function(quenzel_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
        <set> <span> <string> <unordered_map> <utility> <variant> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

quenzel_precompiled(pch_common)
quenzel_precompiled(pch_json <nlohmann/json.hpp>)
quenzel_precompiled(pch_tests <nlohmann/json.hpp> <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(pch_tests PRIVATE GTest::gmock)
# Optimising the tests would take far longer than it saves.
target_compile_options(pch_tests PRIVATE -O0)

# Replaces a list of sources by one file for each of their folders. Most of a source's compile time goes into the
# headers that it shares with its neighbours, so this is several times quicker. Their private names must not clash.
function(quenzel_combine name sourcesVariable)
    set(combined "")
    foreach(source IN LISTS ${sourcesVariable})
        cmake_path(RELATIVE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        string(MAKE_C_IDENTIFIER "${name}_${folder}" group)
        string(APPEND includes_${group} "#include \"${source}\"\n")
        list(APPEND combined ${group})
    endforeach()
    list(REMOVE_DUPLICATES combined)
    foreach(group IN LISTS combined)
        file(CONFIGURE OUTPUT ${group}.cpp CONTENT "${includes_${group}}")
    endforeach()
    list(TRANSFORM combined REPLACE ".+" "${CMAKE_CURRENT_BINARY_DIR}/\\0.cpp")
    set(${sourcesVariable} ${combined} PARENT_SCOPE)
endfunction()

# quenzel_library(NAME FOLDER [COMBINED] [PCH target] [PUBLIC libraries...] [PRIVATE libraries...])
# A library of every source file below the folder but its programs' *main.cpp.
function(quenzel_library name folder)
    cmake_parse_arguments(ARG "COMBINED" "PCH" "PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH pch_common)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
    if(ARG_COMBINED AND QUENZEL_COMBINE_SOURCES)
        quenzel_combine(all sources)
        # g++ takes an included source for a header, and warns of the private types in it.
        set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
    endif()
    add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch_common.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH})
endfunction()

# quenzel_program(NAME MAIN LIBRARIES...): a program with a command line that runs the game, and so needs its assets.
function(quenzel_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE CLI11::CLI11 ${ARGN})
    add_dependencies(${name} quenzel_assets)
endfunction()
