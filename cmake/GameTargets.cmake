# Small helpers so that each layer's CMakeLists stays a few lines long, and the check that holds the
# layering.
#
# Every folder of code is the part of one target: a layer, a test suite, a benchmark. A part may
# include itself, the parts of the targets its target links (their DEPS, transitively, as far as they
# pass on their headers) and the parts holding its target's sources; a test suite also the tests/
# folders of those parts and tests/support. game_check_layering() gives each part a check that runs
# before anything compiling the part's files, and again whenever one of them changes, and stops the
# build at an include against these rules, naming file and line (cmake/CheckLayering.cmake).

set(GAME_LAYERING_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckLayering.cmake)

# game_part(TARGET PATH [TESTS] [INCLUDES TARGET...]): the folder (or the one file) PATH holds TARGET's
# code. TESTS: a test suite. INCLUDES: targets whose headers the part's code compiles against without
# linking them.
function(game_part target path)
    cmake_parse_arguments(ARG "TESTS" "" "INCLUDES" ${ARGN})
    get_filename_component(path ${path} ABSOLUTE)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${path})
    file(RELATIVE_PATH declared ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_LIST_FILE})
    set_target_properties(${target} PROPERTIES GAME_PART ${folder} GAME_PART_TESTS ${ARG_TESTS}
                                               GAME_PART_INCLUDES "${ARG_INCLUDES}" GAME_PART_DECLARED ${declared})
    set_property(GLOBAL APPEND PROPERTY GAME_PARTS ${target})
endfunction()

# game_layer(NAME [DEPS ...] [FACES PATH...]): a static library of every .cpp below the current
# folder. FACES: folders or headers (paths from the top of the tree) of the layers it depends on that
# are all its files may include of the part holding them, as a layer that is given a narrower face of
# another: of that part, anything else stops the build.
function(game_layer name)
    cmake_parse_arguments(ARG "" "" "DEPS;FACES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE game_warnings)
    game_part(${name} ${CMAKE_CURRENT_SOURCE_DIR})
    set_target_properties(${name} PROPERTIES GAME_PART_FACES "${ARG_FACES}")
endfunction()

# game_test_suite(NAME DIR DEPS ...): one GoogleTest executable of every .cpp in DIR, registered with ctest.
function(game_test_suite name dir)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main game_warnings)
    target_compile_definitions(${name} PRIVATE GAME_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               GAME_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
    game_part(${name} ${dir} TESTS)
endfunction()

# The part holding PATH (relative to the root): the longest part folder it lies in, or empty. Reads
# `folders`. The check script uses it too.
function(_game_owner path out)
    set(best "")
    foreach(folder IN LISTS folders)
        string(FIND "${path}/" "${folder}/" at)
        string(LENGTH "${folder}" length)
        string(LENGTH "${best}" best_length)
        if(at EQUAL 0 AND length GREATER best_length)
            set(best ${folder})
        endif()
    endforeach()
    set(${out} ${best} PARENT_SCOPE)
endfunction()

# TARGET and every target of ours whose headers it sees: what it links, and what those pass on.
function(_game_visible target out)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(queue ${target} INTERFACE_LINK_LIBRARIES)
    else()
        get_target_property(queue ${target} LINK_LIBRARIES)
    endif()
    get_target_property(extra ${target} GAME_PART_INCLUDES)
    list(APPEND queue ${extra})
    set(seen ${target})
    while(queue)
        list(POP_FRONT queue item)
        # Link-only items pass on no headers; "::@" items mark a call from another folder.
        if(item MATCHES "^\\$<LINK_ONLY:" OR item MATCHES "^::@" OR NOT TARGET "${item}")
            continue()
        endif()
        get_target_property(aliased ${item} ALIASED_TARGET)
        if(aliased)
            set(item ${aliased})
        endif()
        get_target_property(imported ${item} IMPORTED)
        if(imported OR item IN_LIST seen)
            continue()
        endif()
        list(APPEND seen ${item})
        get_target_property(next ${item} INTERFACE_LINK_LIBRARIES)
        if(next)
            list(APPEND queue ${next})
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The parts of TARGET: its own, and those holding its sources. Reads `folders`.
function(_game_parts_of target out)
    get_target_property(parts ${target} GAME_PART)
    if(NOT parts)
        set(parts)
    endif()
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(sources ${target} SOURCES)
        get_target_property(source_dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "^\\$<")
                get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
                file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
                _game_owner(${source} owner)
                list(APPEND parts ${owner})
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES parts)
    list(REMOVE_ITEM parts "")
    set(${out} ${parts} PARENT_SCOPE)
endfunction()

# The parts TARGET's files may include (see the top of this file). Reads `folders` and the
# `parts_of_<target>` of every target.
function(_game_allowed target out)
    _game_visible(${target} visible)
    set(allowed)
    foreach(item IN LISTS visible)
        list(APPEND allowed ${parts_of_${item}})
    endforeach()
    get_target_property(tests ${target} GAME_PART_TESTS)
    if(tests)
        foreach(part IN LISTS allowed ITEMS support)
            if("tests/${part}" IN_LIST folders)
                list(APPEND allowed tests/${part})
            endif()
        endforeach()
    endif()
    list(REMOVE_DUPLICATES allowed)
    set(${out} ${allowed} PARENT_SCOPE)
endfunction()

# Every target made below DIR.
function(_game_targets_below dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _game_targets_below(${subdirectory} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# game_check_layering(): called once at the end of the top CMakeLists, when every target is made.
# Writes each part's rules to build/layering/, adds its check, and makes every target that compiles
# files of ours wait for the checks of the parts it may include.
function(game_check_layering)
    get_property(parts GLOBAL PROPERTY GAME_PARTS)
    set(folders)
    foreach(part IN LISTS parts)
        get_target_property(folder ${part} GAME_PART)
        list(APPEND folders ${folder})
        set(check_of_${folder} ${part}_includes)
    endforeach()
    file(REAL_PATH ${PROJECT_SOURCE_DIR} root)
    set(rules_dir ${PROJECT_BINARY_DIR}/layering)
    _game_targets_below(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        _game_parts_of(${target} parts_of_${target})
    endforeach()

    foreach(part IN LISTS parts)
        get_target_property(folder ${part} GAME_PART)
        get_target_property(declared ${part} GAME_PART_DECLARED)
        set(path ${PROJECT_SOURCE_DIR}/${folder})
        if(IS_DIRECTORY ${path})
            file(GLOB_RECURSE candidates CONFIGURE_DEPENDS ${path}/*.h ${path}/*.hpp ${path}/*.cpp)
        else()
            set(candidates ${path})
        endif()
        # A nested part's files are its own.
        set(files)
        foreach(file IN LISTS candidates)
            file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${file})
            _game_owner(${relative} owner)
            if(owner STREQUAL folder)
                list(APPEND files ${file})
            endif()
        endforeach()
        _game_allowed(${part} allowed)
        get_target_property(faces ${part} GAME_PART_FACES)
        if(NOT faces)
            set(faces "")
        endif()
        # Where the compiler looks for this part's includes, inside the tree.
        _game_visible(${part} visible)
        set(include_dirs)
        foreach(item IN LISTS visible)
            get_target_property(type ${item} TYPE)
            if(item STREQUAL part AND NOT type STREQUAL "INTERFACE_LIBRARY")
                get_target_property(dirs ${item} INCLUDE_DIRECTORIES)
            else()
                get_target_property(dirs ${item} INTERFACE_INCLUDE_DIRECTORIES)
            endif()
            foreach(dir IN LISTS dirs)
                string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/" at)
                if(at EQUAL 0)
                    list(APPEND include_dirs ${dir})
                endif()
            endforeach()
        endforeach()
        list(REMOVE_DUPLICATES include_dirs)

        set(rules ${rules_dir}/${part}.cmake)
        file(CONFIGURE OUTPUT ${rules} @ONLY CONTENT [=[
set(LAYER [==[@folder@]==])
set(LAYER_DECLARED [==[@declared@]==])
set(LAYER_SOURCE_DIR [==[@PROJECT_SOURCE_DIR@]==])
set(LAYER_ROOT [==[@root@]==])
set(LAYER_PARTS [==[@folders@]==])
set(LAYER_ALLOWED [==[@allowed@]==])
set(LAYER_FACES [==[@faces@]==])
set(LAYER_INCLUDE_DIRS [==[@include_dirs@]==])
set(LAYER_FILES [==[@files@]==])
]=])
        set(stamp ${rules_dir}/${part}.stamp)
        add_custom_command(OUTPUT ${stamp}
                           COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -P ${GAME_LAYERING_SCRIPT}
                           COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                           DEPENDS ${files} ${rules} ${GAME_LAYERING_SCRIPT} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
                           COMMENT "Checking the includes of ${folder}" VERBATIM)
        add_custom_target(${part}_includes DEPENDS ${stamp})
    endforeach()

    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            _game_allowed(${target} allowed)
            foreach(folder IN LISTS allowed)
                add_dependencies(${target} ${check_of_${folder}})
            endforeach()
        endif()
    endforeach()
endfunction()
