# Runs the layering check of every part of this tree, as the build does, and expects each to pass.
# Run by ctest with -DRULES_DIR (the build's layering folder) -DSCRIPT (cmake/CheckLayering.cmake).
cmake_minimum_required(VERSION 3.20)

file(GLOB rules ${RULES_DIR}/*.cmake)
if(NOT rules)
    message(FATAL_ERROR "No part has a layering check in ${RULES_DIR}")
endif()
foreach(part IN LISTS rules)
    execute_process(COMMAND ${CMAKE_COMMAND} -DRULES=${part} -P ${SCRIPT}
                    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${part}:\n${output}")
    endif()
endforeach()
