# System libraries, all from Debian (tools/setup-deps.sh installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(tinyxml2 REQUIRED)

pkg_check_modules(LUA51 REQUIRED IMPORTED_TARGET lua5.1)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
# Off-screen drawing: Cairo composites, FreeType draws glyphs, fontconfig finds the font, libjpeg decodes
# JPEG textures (Cairo reads PNG itself).
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
# The desktop window (--window); its headers only, the client opens the library when it opens a window.
pkg_check_modules(SDL2 REQUIRED sdl2)

find_path(TOLUA_INCLUDE_DIR tolua++.h REQUIRED)
find_library(TOLUA_LIBRARY NAMES tolua++5.1 tolua++ REQUIRED)
add_library(tolua STATIC IMPORTED GLOBAL)
set_target_properties(tolua PROPERTIES
  IMPORTED_LOCATION "${TOLUA_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${TOLUA_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES PkgConfig::LUA51)

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(rapidjson INTERFACE IMPORTED GLOBAL)
set_target_properties(rapidjson PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${RAPIDJSON_INCLUDE_DIR}")

if(GAME_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
