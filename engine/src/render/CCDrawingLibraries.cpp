/*
 * Fills two tables of function pointers by looking up each listed name in a library opened at run
 * time. The header's macro lists both declare the table members and drive the lookups here, so a
 * name added to a list is declared and resolved together. Each accessor holds its table in a
 * function-local static, which later calls just return.
 */
#include "CCDrawingLibraries.h"

#include "CCSharedLibrary.h"

NS_CC_BEGIN

namespace {

// By the names of their binary interfaces, the ones the headers above describe.
const char* const kCairo = "libcairo.so.2";
const char* const kFreeType = "libfreetype.so.6";
const char* const kFontconfig = "libfontconfig.so.1";
const char* const kPng = "libpng16.so.16";
const char* const kJpeg = "libjpeg.so.62";

const char* const kPurpose = "draw";

void* openLibrary(const char* library)
{
    // Kept open for the life of the process: surfaces and faces outlive any one caller.
    return ccOpenLibrary(library, kPurpose);
}

// Function is deduced from the table member, whose type comes from the library's own header, so
// callers need no cast.
template <class Function>
void findFunction(void* handle, const char* library, const char* name, Function& function)
{
    ccFindFunction(handle, library, name, kPurpose, function);
}

CCDrawingLibraries openDrawingLibraries()
{
    // Its pointers start uninitialised; the four lists below set them.
    CCDrawingLibraries libraries;
    void* handle = openLibrary(kCairo);
#define CC_FIND_FUNCTION(name) findFunction(handle, kCairo, #name, libraries.name);
    // One lookup per name: cairo_fill becomes findFunction(handle, kCairo, "cairo_fill",
    // libraries.cairo_fill).
    CC_CAIRO_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    handle = openLibrary(kFreeType);
// Defined anew per library because the body names the library, while handle must already hold the
// matching one.
#define CC_FIND_FUNCTION(name) findFunction(handle, kFreeType, #name, libraries.name);
    CC_FREETYPE_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    handle = openLibrary(kFontconfig);
#define CC_FIND_FUNCTION(name) findFunction(handle, kFontconfig, #name, libraries.name);
    CC_FONTCONFIG_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    handle = openLibrary(kPng);
#define CC_FIND_FUNCTION(name) findFunction(handle, kPng, #name, libraries.name);
    CC_PNG_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    return libraries;
}

CCJpegLibrary openJpegLibrary()
{
    CCJpegLibrary library;
    void* handle = openLibrary(kJpeg);
#define CC_FIND_FUNCTION(name) findFunction(handle, kJpeg, #name, library.name);
    CC_JPEG_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    return library;
}

}  // namespace

const CCDrawingLibraries& drawLibs()
{
    // If threads race here, one runs the initialiser and the others wait until the table is full.
    static const CCDrawingLibraries s_libraries = openDrawingLibraries();
    return s_libraries;
}

const CCJpegLibrary& jpegLib()
{
    static const CCJpegLibrary s_library = openJpegLibrary();
    return s_library;
}

NS_CC_END
