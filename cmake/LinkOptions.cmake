# Link options that make each program start faster. Every one is checked by building and running a
# program with it, since the loader of the machine that runs the build must understand its result.
include(CheckCXXSourceRuns)

# Relative relocations packed as bitmaps: the client's 135,000 of them took 3.2 MB read at every start
# and now take a few kB. Client start-up before any data (--help, pinned, interleaved): 30.2 → 27.8 ms
# and 1,087 → 1,047 page faults; the client file shrinks from 12.6 to 9.3 MB.
set(CMAKE_REQUIRED_LINK_OPTIONS "-Wl,-z,pack-relative-relocs")
# A pointer in data gives the test program a relative relocation to pack.
check_cxx_source_runs("static int value; int* const pointers[] = {&value}; int main() { return *pointers[0]; }"
                      GAME_LINK_PACKS_RELOCATIONS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
# Test programs (GAME_TEST_PROGRAM set) link with lld instead, which does not know the option.
if(GAME_LINK_PACKS_RELOCATIONS)
  add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:GAME_TEST_PROGRAM>>>:-Wl,-z,pack-relative-relocs>")
endif()

# The test programs are many and each links the whole game library: lld links one in a fraction of the
# default linker's time (game_arena_tests: 7.3 → 2.4 s of CPU), which counts most on a machine with few
# cores. Checked like the option above.
set(CMAKE_REQUIRED_LINK_OPTIONS "-fuse-ld=lld")
check_cxx_source_runs("int main() { return 0; }" GAME_LINK_WITH_LLD)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# The options of a test program or test library: the fast linker, and in a sanitized build no optimising
# of the test sources themselves. The game and the engine under test keep the sanitized build's
# optimisation, so the tests run as fast; the test sources, with the test framework's macros, cost about
# twice as much to compile optimised (a test source under address and undefined: 12 → 6 s of CPU).
function(game_test_build_options target)
  set_target_properties(${target} PROPERTIES GAME_TEST_PROGRAM ON)
  game_unity_build(${target})
  if(GAME_LINK_WITH_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
  if(GAME_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# Sources of a target compiled GAME_UNITY_BATCH at a time when GAME_UNITY_BUILD is on. Two sources of one such
# target can then not both define a name of their own (a constant or a helper in an anonymous namespace).
function(game_unity_build target)
  if(GAME_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${GAME_UNITY_BATCH})
  endif()
endfunction()

# The game's sources compiled a batch at a time when GAME_UNITY_BUILD is on, each batch taken from one
# folder: a feature's (GameModule/<Feature>, its views included) or a top folder of Classes/. A name of
# a source's own (a constant or a helper in an anonymous namespace) must then differ from those of the
# other sources of its folder only, and a new source moves the batches of its own folder only. A folder
# of n sources makes ceil(n / GAME_UNITY_BATCH) batches of even size; GAME_UNITY_BATCH=0 makes one batch
# of each folder, the way to find every clash at once. Clashing constants and helpers of one signature stop
# the build; two helpers of one name with different parameters do not, and a call may pick the other
# source's: give a source's own helpers names that no other source of its folder uses.
function(game_unity_build_by_folder target root)
  if(NOT GAME_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH relative "${root}" "${source}")
    string(REPLACE "/" ";" parts "${relative}")
    list(LENGTH parts depth)
    list(GET parts 0 folder)
    if(folder STREQUAL "GameModule" AND depth GREATER 2)
      list(GET parts 1 feature)
      string(APPEND folder "_${feature}")
    endif()
    list(APPEND folders ${folder})
    list(APPEND sources_of_${folder} "${source}")
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    list(LENGTH sources_of_${folder} count)
    set(batches 1)
    if(GAME_UNITY_BATCH GREATER 0)
      math(EXPR batches "(${count} + ${GAME_UNITY_BATCH} - 1) / ${GAME_UNITY_BATCH}")
    endif()
    set(index 0)
    foreach(source IN LISTS sources_of_${folder})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${folder}_${batch}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
