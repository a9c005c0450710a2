#include "CCDrawingLibraries.h"

#include <dlfcn.h>

#include <cstdlib>

NS_CC_BEGIN

namespace {

// By the names of their binary interfaces, the ones the headers above describe.
const char* const kCairo = "libcairo.so.2";
const char* const kFreeType = "libfreetype.so.6";
const char* const kFontconfig = "libfontconfig.so.1";
const char* const kJpeg = "libjpeg.so.62";

[[noreturn]] void failToOpen(const char* library, const char* what)
{
    std::fprintf(stderr, "cocos2d: cannot draw: %s: %s\n", library, what ? what : "unknown error");
    std::fflush(stderr);
    std::_Exit(127);
}

void* openLibrary(const char* library)
{
    // Kept open for the life of the process: surfaces and faces outlive any one caller.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) failToOpen(library, dlerror());
    return handle;
}

template <class Function>
void findFunction(void* handle, const char* library, const char* name, Function& function)
{
    void* address = dlsym(handle, name);
    if (!address) failToOpen(library, dlerror());
    function = reinterpret_cast<Function>(address);
}

CCDrawingLibraries openDrawingLibraries()
{
    CCDrawingLibraries libraries;
    void* handle = openLibrary(kCairo);
#define CC_FIND_FUNCTION(name) findFunction(handle, kCairo, #name, libraries.name);
    CC_CAIRO_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    handle = openLibrary(kFreeType);
#define CC_FIND_FUNCTION(name) findFunction(handle, kFreeType, #name, libraries.name);
    CC_FREETYPE_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    handle = openLibrary(kFontconfig);
#define CC_FIND_FUNCTION(name) findFunction(handle, kFontconfig, #name, libraries.name);
    CC_FONTCONFIG_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    handle = openLibrary(kJpeg);
#define CC_FIND_FUNCTION(name) findFunction(handle, kJpeg, #name, libraries.name);
    CC_JPEG_FUNCTIONS(CC_FIND_FUNCTION)
#undef CC_FIND_FUNCTION
    return libraries;
}

}  // namespace

const CCDrawingLibraries& drawLibs()
{
    static const CCDrawingLibraries s_libraries = openDrawingLibraries();
    return s_libraries;
}

NS_CC_END
