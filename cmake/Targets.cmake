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

# quenzel_library(NAME FOLDER [PCH target] [PUBLIC libraries...] [PRIVATE libraries...])
# A library of every source file below the folder but its programs' *main.cpp.
function(quenzel_library name folder)
    cmake_parse_arguments(ARG "" "PCH" "PUBLIC;PRIVATE" ${ARGN})
    if(NOT ARG_PCH)
        set(ARG_PCH pch_common)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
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
