# Sources are picked up by folder, so adding a file never needs a CMake edit.
function(game_glob_sources out_var)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
    list(APPEND files ${found})
  endforeach()
  set(${out_var} ${files} PARENT_SCOPE)
endfunction()

set(GAME_TEST_SOURCES_PER_SHARD 8 CACHE STRING "Test sources of a folder per CTest entry of its program")

# Names a path for the test program's TestPaths.h: game_test_paths(target NAME value [NAME value ...]); a
# value may be a generator expression (a program's file).
function(game_test_paths target)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args name value)
    set_property(TARGET ${target} APPEND PROPERTY GAME_TEST_PATHS "#define ${name} \"${value}\"")
  endwhile()
endfunction()

# One test executable per folder, registered with CTest under the folder's name (and a share number when
# the folder is large).
# Extra arguments are libraries to link.
function(game_add_test_folder prefix dir)
  game_glob_sources(srcs "${dir}")
  if(NOT srcs)
    return()
  endif()
  get_filename_component(area "${dir}" NAME)
  set(target "${prefix}_${area}_tests")
  add_executable(${target} ${srcs})
  game_test_build_options(${target})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  game_test_paths(${target}
    GAME_SOURCE_ROOT "${CMAKE_SOURCE_DIR}"
    GAME_RESOURCE_ROOT "${GAME_RESOURCE_ROOT}"
    GAME_EDITOR_FIXTURES "${GAME_EDITOR_FIXTURES}"
    GAME_TEST_DIR "${dir}")
  # The paths a test program reads stand in a header of its own (TestPaths.h), which only the sources that
  # use them include: on the compile line they would differ between two checkouts and keep the compiler
  # cache from sharing any test object between them.
  set(paths_dir "${CMAKE_CURRENT_BINARY_DIR}/paths/${target}")
  file(GENERATE OUTPUT "${paths_dir}/TestPaths.h"
       CONTENT "#pragma once\n\n// Where this test program finds its files; written by the build.\n$<JOIN:$<TARGET_GENEX_EVAL:${target},$<TARGET_PROPERTY:${target},GAME_TEST_PATHS>>,\n>\n")
  target_include_directories(${target} PRIVATE "${paths_dir}")
  # A large folder runs as several CTest entries, each a share of its tests (GoogleTest's sharding), so
  # ctest -j spreads it over the cores; a share still loads the tables once for all of its tests.
  # A folder whose tests are few sources but long runs (the scenarios) names its own count.
  list(LENGTH srcs count)
  math(EXPR shards "(${count} + ${GAME_TEST_SOURCES_PER_SHARD} - 1) / ${GAME_TEST_SOURCES_PER_SHARD}")
  if(DEFINED GAME_TEST_SHARDS_${area})
    set(shards ${GAME_TEST_SHARDS_${area}})
  endif()
  # ctest -j starts the entries of a folder that names its cost (about its seconds) before the others: on a
  # fresh tree it knows no times, and a long entry started last would hold the run up alone.
  set(cost 0)
  if(DEFINED GAME_TEST_COST_${area})
    set(cost ${GAME_TEST_COST_${area}})
  endif()
  if(shards LESS_EQUAL 1)
    add_test(NAME ${prefix}.${area} COMMAND ${target} --gtest_brief=1
             WORKING_DIRECTORY "${dir}")
    set_tests_properties(${prefix}.${area} PROPERTIES COST ${cost})
    return()
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${prefix}.${area}.${shard} COMMAND ${target} --gtest_brief=1
             WORKING_DIRECTORY "${dir}")
    set_tests_properties(${prefix}.${area}.${shard} PROPERTIES COST ${cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# Every direct subfolder of dir, except those named in EXCLUDE.
function(game_subfolders out_var dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB children LIST_DIRECTORIES true "${dir}/*")
  set(result)
  foreach(child IN LISTS children)
    get_filename_component(name "${child}" NAME)
    if(IS_DIRECTORY "${child}" AND NOT name IN_LIST ARG_EXCLUDE)
      list(APPEND result "${child}")
    endif()
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
