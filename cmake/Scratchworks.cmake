# Helpers shared by every module's CMakeLists.txt.
#
#   sw_library(NAME <name> SOURCES ... [DEPS ...] [PCH <header>...])
#       A static library sw_<name> (alias sw::<name>); with no SOURCES, a header-only one.
#       It reuses the shared precompiled header, or with PCH precompiles its own with those
#       headers added (for a heavy third-party header only this library includes).
#       Headers are included as "platform/<module>/File.h" or "<folder>/File.h" from the src/
#       root. A folder includes only what its DEPS reach: tools/layering/check_layering.py
#       checks that (the CTest layering_includes_follow_deps), as the compiler cannot.
#   sw_test(NAME <name> SOURCES ... [DEPS ...] [COST <n>])
#       A GoogleTest executable test_<name>, registered with CTest. DEPS sw::game links every
#       library of the game, as tests that load the real shop scene need (its objects carry
#       components from every part of the game). COST orders a cold ctest run (costliest first;
#       10 for tests of the whole game unless given).
#   sw_bench(NAME <name> SOURCES ... [DEPS ...])
#       A Google Benchmark executable bench_<name> in build/<preset>/bench/.

# -Wno-restrict: GCC 12 reports false positives inside std::string at -O2. Optimised code
# also drops -Wmaybe-uninitialized: GCC 12 misreads strings held in a std::variant (event
# payloads), std::optional and std::regex's states; the Debug build keeps every warning where it
# does not optimise, and runs the sanitizers.
set(SW_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual -Wno-missing-field-initializers -Wno-restrict
    $<$<NOT:$<CONFIG:Debug>>:-Wno-maybe-uninitialized>)
if(SW_WERROR)
    list(APPEND SW_WARNINGS -Werror)
endif()

# The precompiled headers: built once in a host target, reused by every library (sw_pch) and
# every test (sw_testmain, which adds GoogleTest). The standard library and nlohmann/json are in
# most of our units and cost most of their parsing; Bullet stays with the physics library, the
# only one that includes it. Reusing one header needs the same compile flags, which every
# library and test shares (the generators in tools/ build optimised and keep their own).
set(SW_PCH_HEADERS <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <set> <string> <string_view> <unordered_map> <utility> <variant>
    <vector> <nlohmann/json.hpp>)
if(SW_PCH)
    file(WRITE ${PROJECT_BINARY_DIR}/sw_pch.cpp "// Hosts the libraries' precompiled header.\n")
    add_library(sw_pch STATIC ${PROJECT_BINARY_DIR}/sw_pch.cpp)
    target_compile_options(sw_pch PRIVATE ${SW_WARNINGS})
    target_link_libraries(sw_pch PRIVATE nlohmann_json::nlohmann_json)
    target_precompile_headers(sw_pch PRIVATE ${SW_PCH_HEADERS})
endif()

function(sw_library)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS;PCH" ${ARGN})
    if(NOT ARG_SOURCES)
        # A folder of headers only (seams other folders call): a target all the same, so its
        # users declare it and the layering check knows who may include it.
        add_library(sw_${ARG_NAME} INTERFACE)
        target_include_directories(sw_${ARG_NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(sw_${ARG_NAME} INTERFACE ${ARG_DEPS})
        add_library(sw::${ARG_NAME} ALIAS sw_${ARG_NAME})
        return()
    endif()
    if(SW_SHARED_LIBS)
        add_library(sw_${ARG_NAME} SHARED ${ARG_SOURCES})
    else()
        add_library(sw_${ARG_NAME} STATIC ${ARG_SOURCES})
    endif()
    add_library(sw::${ARG_NAME} ALIAS sw_${ARG_NAME})
    target_include_directories(sw_${ARG_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(sw_${ARG_NAME} PRIVATE ${SW_WARNINGS})
    if(SW_OPTIMISE_LIBRARIES)
        target_compile_options(sw_${ARG_NAME} PRIVATE
            "$<$<CONFIG:Debug>:-O1;-Wno-maybe-uninitialized>")
    endif()
    target_link_libraries(sw_${ARG_NAME} PUBLIC ${ARG_DEPS})
    if(SW_UNITY_LIBS)
        set_target_properties(sw_${ARG_NAME} PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${SW_UNITY_LIBS_BATCH})
    endif()
    # A library that compiles as one unity unit parses its heavy header once anyway: a
    # precompiled one would only add its own build (physics: 13 s of a cold dev build).
    list(LENGTH ARG_SOURCES source_count)
    if(ARG_PCH AND SW_UNITY_LIBS AND source_count LESS_EQUAL SW_UNITY_LIBS_BATCH)
        set(ARG_PCH "")
    endif()
    if(ARG_PCH)
        target_precompile_headers(sw_${ARG_NAME} PRIVATE ${SW_PCH_HEADERS} ${ARG_PCH})
    elseif(SW_PCH)
        target_precompile_headers(sw_${ARG_NAME} REUSE_FROM sw_pch)
    endif()
    set_property(GLOBAL APPEND PROPERTY SW_ALL_LIBRARIES sw_${ARG_NAME})
endfunction()

# Components and loaders register themselves by name from static initialisers, which a plain
# static link would drop when nothing else in their file is referenced: link our libraries, and
# every library of ours they use, whole (and normally too, for usage requirements and order).
# Every library of ours that `lib` reaches, itself included (names in `out`, as sw_<name>).
function(sw_collect_libraries lib out)
    set(seen ${${out}})
    if(TARGET ${lib})
        get_target_property(real ${lib} ALIASED_TARGET)
        if(real)
            set(lib ${real})
        endif()
    endif()
    if(NOT lib MATCHES "^sw_" OR NOT TARGET ${lib} OR lib IN_LIST seen)
        set(${out} ${seen} PARENT_SCOPE)
        return()
    endif()
    get_target_property(type ${lib} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
        set(${out} ${seen} PARENT_SCOPE)
        return()
    endif()
    list(APPEND seen ${lib})
    get_target_property(deps ${lib} LINK_LIBRARIES)
    if(deps)
        foreach(dep ${deps})
            sw_collect_libraries(${dep} seen)
        endforeach()
    endif()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(sw_link_whole TARGET)
    if(SW_SHARED_LIBS)
        # A shared library's registrations run when it loads, and every library linked is
        # loaded: nothing to keep whole, as long as the linker keeps each one it was given.
        foreach(dep ${ARGN})
            target_link_libraries(${TARGET} PRIVATE ${dep})
        endforeach()
        target_link_options(${TARGET} PRIVATE -Wl,--no-as-needed)
        return()
    endif()
    set(libraries "")
    foreach(dep ${ARGN})
        target_link_libraries(${TARGET} PRIVATE ${dep})
        sw_collect_libraries(${dep} libraries)
    endforeach()
    if(libraries)
        set(archives "")
        foreach(lib ${libraries})
            list(APPEND archives "$<TARGET_FILE:${lib}>")
        endforeach()
        # One SHELL group: CMake de-duplicates repeated link options, which would leave a single
        # --whole-archive pair around the first library only.
        list(JOIN archives " " joined)
        target_link_options(${TARGET} PRIVATE "SHELL:-Wl,--whole-archive ${joined} -Wl,--no-whole-archive")
    endif()
endfunction()

function(sw_test)
    cmake_parse_arguments(ARG "" "NAME;COST" "SOURCES;DEPS" ${ARGN})
    if(NOT SW_BUILD_TESTS)
        return()
    endif()
    add_executable(test_${ARG_NAME} ${ARG_SOURCES})
    target_compile_options(test_${ARG_NAME} PRIVATE ${SW_WARNINGS})
    if(SW_UNITY_TESTS)
        set_target_properties(test_${ARG_NAME} PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${SW_UNITY_TESTS_BATCH})
    endif()
    target_include_directories(test_${ARG_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # ctest starts the costliest tests first, by what they took last time; on a cold machine
    # it knows only COST. The tests that start the whole game take seconds where others take a
    # blink: starting them first keeps a long one from running alone at the end.
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    if("sw::game" IN_LIST ARG_DEPS)
        if(ARG_COST EQUAL 0)
            set(ARG_COST 10)
        endif()
        list(REMOVE_ITEM ARG_DEPS "sw::game")
        get_property(everything GLOBAL PROPERTY SW_ALL_LIBRARIES)
        list(APPEND ARG_DEPS ${everything})
    endif()
    sw_link_whole(test_${ARG_NAME} ${ARG_DEPS})
    target_link_libraries(test_${ARG_NAME} PRIVATE GTest::gtest GTest::gmock sw_testmain)
    if(SW_PCH)
        target_precompile_headers(test_${ARG_NAME} REUSE_FROM sw_testmain)
    endif()
    # NO_PRETTY_VALUES: a parameterised test is named by its suite's name generator alone, not
    # by the printed parameter (raw bytes and addresses that change from run to run, which
    # would break --rerun-failed and ctest's record of test costs).
    gtest_discover_tests(test_${ARG_NAME}
        DISCOVERY_MODE PRE_TEST
        NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "SW_SOURCE_DIR=${PROJECT_SOURCE_DIR}" COST ${ARG_COST})
    # Also as compile definitions: a list in ENVIRONMENT does not survive test discovery.
    target_compile_definitions(test_${ARG_NAME} PRIVATE SW_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        SW_TEST_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

function(sw_bench)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
    if(NOT SW_BUILD_BENCH)
        return()
    endif()
    add_executable(bench_${ARG_NAME} ${ARG_SOURCES})
    target_compile_options(bench_${ARG_NAME} PRIVATE ${SW_WARNINGS})
    target_link_libraries(bench_${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark)
    set_target_properties(bench_${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# Adds every immediate sub-folder of DIR that has a CMakeLists.txt, in name order,
# so a new module needs no edit to a shared file.
function(sw_add_subdirectories DIR)
    file(GLOB children LIST_DIRECTORIES true "${DIR}/*")
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
