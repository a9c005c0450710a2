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

# Programs at a fixed address, their read-only data sorted by section name. A position-independent
# program has every virtual table relocated, so each of their ~190 pages is copied at every start;
# at a fixed address only the type records still point into the C++ library, and sorted by name they
# lie together on a few pages. Client start-up before any data (--help, pinned): 478 -> 304 page faults;
# the first drawn login frame 1,084 -> 905. Neither option alone saves more than 20. The price is that
# the program's own code no longer moves from run to run (the libraries still do), which a client that
# reads a server's and other players' bytes should not give up for a few milliseconds: the option is off
# unless asked for. Builds with sanitizers never take it: some of them want position-independent
# programs, and their start-up is measured nowhere.
option(GAME_FIXED_ADDRESS_PROGRAMS "Link the client and the tools at a fixed address, for a faster start" OFF)
if(GAME_FIXED_ADDRESS_PROGRAMS AND NOT GAME_SANITIZE)
  set(CMAKE_REQUIRED_LINK_OPTIONS "-no-pie;-Wl,--sort-section=name")
  check_cxx_source_runs("struct Base { virtual ~Base() {} }; struct Derived : Base {};
                         int main() { Base* p = new Derived; bool ok = dynamic_cast<Derived*>(p) != 0; delete p; return ok ? 0 : 1; }"
                        GAME_LINK_FIXED_ADDRESS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(GAME_LINK_FIXED_ADDRESS)
    set(program "$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<BOOL:$<TARGET_PROPERTY:GAME_TEST_PROGRAM>>>>")
    add_link_options("$<${program}:-no-pie>" "$<${program}:-Wl,--sort-section=name>")
  endif()
endif()

# The test programs are many and each links the whole game library: lld links one in a fraction of the
# default linker's time (game_arena_tests: 7.3 → 2.4 s of CPU), which counts most on a machine with few
# cores. Checked like the option above.
set(CMAKE_REQUIRED_LINK_OPTIONS "-fuse-ld=lld")
check_cxx_source_runs("int main() { return 0; }" GAME_LINK_WITH_LLD)
unset(CMAKE_REQUIRED_LINK_OPTIONS)

# The test programs of the game link the engine and the game as one shared library when
# GAME_SHARED_TEST_LIBRARY is on (CI): the 46 game test programs, the scenario runner and the scripted
# server each linked both static libraries whole, 268 s of CPU together under the sanitizers, and 67 s so
# (the library's own link included). The library holds the engine, the network library and the game
# together, so no singleton or static of theirs exists twice in a program; they are compiled
# position-independent for it. Programs that take it are marked with game_takes_shared_library; the
# engine's and the network's suites, the client and the other tools link the static libraries as before.
option(GAME_SHARED_TEST_LIBRARY "Link the game's test programs to the engine and the game as one shared library" OFF)

# The link items for the given libraries among engine, game_network and game: the shared library for a
# program marked by game_takes_shared_library, the static libraries otherwise. A library of test tools links
# these, so each program that links it gets the form it takes.
function(game_runtime_libraries out_var)
  if(NOT GAME_SHARED_TEST_LIBRARY)
    set(${out_var} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(items)
  foreach(library IN LISTS ARGN)
    list(APPEND items "$<IF:$<BOOL:$<TARGET_PROPERTY:GAME_SHARED_RUNTIME>>,game_runtime,${library}>")
  endforeach()
  set(${out_var} ${items} PARENT_SCOPE)
endfunction()

function(game_takes_shared_library target)
  set_target_properties(${target} PROPERTIES GAME_SHARED_RUNTIME ON)
endfunction()

# The shared library game_runtime of the given static libraries, whole, with their usage requirements, when
# GAME_SHARED_TEST_LIBRARY is on. Called once they are all defined.
function(game_add_shared_runtime)
  if(NOT GAME_SHARED_TEST_LIBRARY)
    return()
  endif()
  set(source "${CMAKE_CURRENT_BINARY_DIR}/game_runtime.cpp")
  file(CONFIGURE OUTPUT "${source}" CONTENT "// The engine and the game as one shared library: its objects come whole from their static libraries.\n")
  add_library(game_runtime SHARED "${source}")
  set_target_properties(game_runtime PROPERTIES GAME_TEST_PROGRAM ON)
  if(GAME_LINK_WITH_LLD)
    target_link_options(game_runtime PRIVATE -fuse-ld=lld)
  endif()
  set(archives)
  foreach(library IN LISTS ARGN)
    list(APPEND archives "$<TARGET_FILE:${library}>")
  endforeach()
  list(JOIN archives "," archives)
  # The archives come whole before the libraries that CMake lists (for their dependencies and the order
  # of the build), which then add nothing.
  target_link_options(game_runtime PRIVATE "LINKER:--whole-archive,${archives},--no-whole-archive")
  target_link_libraries(game_runtime PRIVATE ${ARGN})
  # What a program that links the library needs to compile and link against it: the include folders and
  # definitions of the static libraries, and the system libraries they link (as their own targets, so their
  # headers stay system headers).
  foreach(library IN LISTS ARGN)
    foreach(property INCLUDE_DIRECTORIES SYSTEM_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
      get_target_property(values ${library} INTERFACE_${property})
      if(values)
        set_property(TARGET game_runtime APPEND PROPERTY INTERFACE_${property} ${values})
      endif()
    endforeach()
    get_target_property(dependencies ${library} INTERFACE_LINK_LIBRARIES)
    list(REMOVE_ITEM dependencies ${ARGN})
    target_link_libraries(game_runtime INTERFACE ${dependencies})
  endforeach()
endfunction()

# Compiled position-independent when they go into the shared library.
function(game_shared_library_part target)
  if(GAME_SHARED_TEST_LIBRARY)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
endfunction()

# The options of a test program or test library: the fast linker, and in a sanitized build no optimising
# of the test sources themselves. The game and the engine under test keep the sanitized build's
# optimisation, so the tests run as fast; the test sources, with the test framework's macros, cost about
# twice as much to compile optimised (a test source under address and undefined: 12 → 6 s of CPU).
function(game_test_build_options target)
  set_target_properties(${target} PROPERTIES GAME_TEST_PROGRAM ON)
  # GAME_UNITY_BATCH=0 (every clash at once) holds for the tests too.
  if(GAME_UNITY_BATCH EQUAL 0)
    game_unity_build(${target})
  else()
    game_unity_build(${target} ${GAME_TEST_UNITY_BATCH})
  endif()
  if(GAME_LINK_WITH_LLD)
    target_link_options(${target} PRIVATE -fuse-ld=lld)
  endif()
  if(GAME_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# The game's screens, records and managers compiled in a sanitized build with -Og instead of the -O1 of
# the engine and the tools: under the address and undefined sanitizers GCC spends about 40 % less CPU on
# them (three folders' batches: 22.9 → 12.7, 33.5 → 21.0 s), with every check and the reports' function
# and line kept. The engine's drawing and the screen checks, where the scenarios spend their time, keep -O1.
function(game_sanitized_optimisation target)
  if(GAME_SANITIZE)
    target_compile_options(${target} PRIVATE -Og)
  endif()
endfunction()

# Sources of a target compiled GAME_UNITY_BATCH at a time (or the count given after the target) when
# GAME_UNITY_BUILD is on. Two sources of one such target can then not both define a name of their own (a
# constant or a helper in an anonymous namespace).
function(game_unity_build target)
  if(GAME_UNITY_BUILD)
    set(batch ${GAME_UNITY_BATCH})
    if(ARGC GREATER 1)
      set(batch ${ARGV1})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# The game's sources compiled a batch at a time when GAME_UNITY_BUILD is on, each batch taken from one
# folder: a feature's (GameModule/<Feature>, its views included), a shared record folder
# (SharedModule/<Folder>), the shared views (GameUI/SharedViews) or a top folder of Classes/; a new
# source moves the batches of its own folder only. A folder of n sources makes ceil(n / GAME_UNITY_BATCH)
# batches of even size; GAME_UNITY_BATCH=0 makes one batch of each folder, the way to find every clash at
# once. Two sources of a batch share one unnamed namespace, so a source keeps its own constants and
# helpers in `namespace { namespace GAME_UNITY_ID { ... } }` and names them `GAME_UNITY_ID::kLayout`:
# CMake defines GAME_UNITY_ID to a name of each source's own before it includes the source in its batch,
# and without batches it stays a plain namespace name. What two sources of a folder share stands once in
# the folder's shared header. A helper left in the plain unnamed namespace needs a name no other source of
# its folder uses: clashing constants and helpers of one signature stop the build, two helpers of one name
# with different parameters do not, and a call may pick the other source's.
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
    if((folder STREQUAL "GameModule" OR folder STREQUAL "SharedModule") AND depth GREATER 2)
      list(GET parts 1 feature)
      string(APPEND folder "_${feature}")
    elseif(relative MATCHES "^GameUI/SharedViews/")
      set(folder "GameUI_SharedViews")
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
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP UNITY_BUILD_UNIQUE_ID GAME_UNITY_ID)
endfunction()
