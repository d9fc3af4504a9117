# Builds a scratch project of four layers and two test suites on the project's own build helpers, then
# adds includes against its layering to files that were already configured (and one new file), and
# expects the next build to stop naming each of them by file and line, and nothing else.
# Run by ctest with -DSOURCE_DIR -DWORK_DIR -DGENERATOR -DMAKE_PROGRAM -DCXX_COMPILER.
cmake_minimum_required(VERSION 3.20)

set(tree ${WORK_DIR}/tree)
set(build ${WORK_DIR}/build)
file(REMOVE_RECURSE ${WORK_DIR})

# put(PATH TEXT): writes a file of the scratch tree; @SOURCE_DIR@ in TEXT is this project's root.
function(put path text)
    string(CONFIGURE "${text}" text @ONLY)
    file(WRITE ${tree}/${path} "${text}")
endfunction()

put(CMakeLists.txt [[
cmake_minimum_required(VERSION 3.20)
project(Scratch CXX)
find_package(GTest REQUIRED)
include(GoogleTest)
add_library(game_warnings INTERFACE)
include(@SOURCE_DIR@/cmake/GameTargets.cmake)
foreach(layer low mid side top)
    add_subdirectory(${layer})
endforeach()
add_library(test_support INTERFACE)
game_part(test_support tests/support)
game_test_suite(low_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/low DEPS low)
game_test_suite(top_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests/top DEPS top)
game_check_layering()
]])
# low <- mid, side <- top; mid and side stand side by side. top reaches low through both, but of low
# it may include only its face, low/face/ (which itself includes low/low.h).
put(low/CMakeLists.txt "game_layer(low)\n")
put(low/low.h "#pragma once\nint low();\n")
put(low/low.cpp "#include \"low/low.h\"\nint low() { return 1; }\n")
put(mid/CMakeLists.txt "game_layer(mid DEPS low)\n")
put(mid/mid.h "#pragma once\n#include \"low/low.h\"\nint mid();\n")
put(mid/mid.cpp "#include \"mid/mid.h\"\nint mid() { return low(); }\n")
put(side/CMakeLists.txt "game_layer(side DEPS low)\n")
put(side/side.h "#pragma once\nint side();\n")
put(side/side.cpp "#include \"side/side.h\"\n#include \"low/low.h\"\nint side() { return low(); }\n")
put(low/inner.h "#pragma once\nint inner();\n")
put(low/face/face.h "#pragma once\n#include \"low/low.h\"\n")
put(top/CMakeLists.txt "game_layer(top DEPS mid side FACES low/face)\n")
put(top/top.h "#pragma once\nint top();\n")
put(top/top.cpp [[
#include "top/top.h"
#include <low/face/face.h>
#include "../mid/mid.h"
#include "side/side.h"
int top() { return low() + mid() + side(); }
]])
# A suite may include its layer and below, the test folders of those layers and tests/support.
put(tests/support/help.h "#pragma once\ninline int help() { return 2; }\n")
put(tests/low/low_fixture.h "#pragma once\n#include \"tests/support/help.h\"\n#include \"low/low.h\"\n")
put(tests/low/low_test.cpp "#include \"tests/low/low_fixture.h\"\nint lowTest() { return low() + help(); }\n")
put(tests/top/top_fixture.h "#pragma once\n#include \"top/top.h\"\n")
put(tests/top/top_test.cpp [[
#include "tests/top/top_fixture.h"
#include "tests/low/low_fixture.h"
int topTest() { return top() + help(); }
]])

set(make_options)
if(MAKE_PROGRAM)
    set(make_options -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${build} -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
                        ${make_options}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The scratch project does not configure:\n${output}")
endif()

# Every build runs on, past the first failure, so that each breach is reported.
if(GENERATOR MATCHES "Ninja")
    set(keep_going -k 0)
else()
    set(keep_going -k)
endif()
function(build_scratch status_out output_out)
    execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} -j 2 -- ${keep_going}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${status_out} ${status} PARENT_SCOPE)
    set(${output_out} "${output}" PARENT_SCOPE)
endfunction()

build_scratch(status output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "The scratch project, which follows its layering, does not build:\n${output}")
endif()

# Each breach: a file, the line added to it, and the line of the message that names it.
set(breaches
    "low/low.cpp|#include \"mid/mid.h\"|low/low.cpp:3: error: #include \"mid/mid.h\" reaches mid/, which low does not depend on"
    "mid/mid.h|#include \"../side/side.h\"|mid/mid.h:4: error: #include \"../side/side.h\" reaches side/, which mid does not depend on"
    "side/side.cpp|  #  include <top/top.h>|side/side.cpp:4: error: #include <top/top.h> reaches top/, which side does not depend on"
    "tests/low/low_test.cpp|#include \"tests/top/top_fixture.h\"|tests/low/low_test.cpp:3: error: #include \"tests/top/top_fixture.h\" reaches tests/top/, which tests/low does not depend on"
    "low/added.cpp|#include \"top/top.h\"|low/added.cpp:1: error: #include \"top/top.h\" reaches top/, which low does not depend on"
    "top/top.cpp|#include \"low/inner.h\"|top/top.cpp:6: error: #include \"low/inner.h\" reaches low/inner.h, which top/CMakeLists.txt keeps from top: of low/ it may include only low/face/"
    "top/top.h|#include \"../low/low.h\"|top/top.h:3: error: #include \"../low/low.h\" reaches low/low.h, which top/CMakeLists.txt keeps from top: of low/ it may include only low/face/")
foreach(breach IN LISTS breaches)
    string(REPLACE "|" ";" breach "${breach}")
    list(GET breach 0 file)
    list(GET breach 1 line)
    file(APPEND ${tree}/${file} "${line}\n")
endforeach()

build_scratch(status output)
if(status EQUAL 0)
    message(FATAL_ERROR "The build went on past includes against the layering:\n${output}")
endif()
set(expected_count 0)
foreach(breach IN LISTS breaches)
    string(REPLACE "|" ";" breach "${breach}")
    list(GET breach 2 message)
    string(FIND "${output}" "${message}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "The build does not say\n  ${message}\nIt said:\n${output}")
    endif()
    math(EXPR expected_count "${expected_count} + 1")
endforeach()
string(REGEX MATCHALL ": error: #include" reported "${output}")
list(LENGTH reported count)
if(NOT count EQUAL expected_count)
    message(FATAL_ERROR "${count} includes reported, ${expected_count} expected:\n${output}")
endif()
if(NOT output MATCHES "\nlow may include only low: what the DEPS in low/CMakeLists.txt reach.\n")
    message(FATAL_ERROR "The build does not say what low may include:\n${output}")
endif()
if(NOT output MATCHES "\ntop may include only [^\n]*: what the DEPS in top/CMakeLists.txt reach, of low/ only low/face/\.\n")
    message(FATAL_ERROR "The build does not say what top may include of low:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
