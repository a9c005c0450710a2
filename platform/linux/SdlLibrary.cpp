#include "SdlLibrary.h"

#include <dlfcn.h>

namespace {

// By the name of its binary interface, the one the headers describe.
const char* const kSdl = "libSDL2-2.0.so.0";

SdlLibrary s_library;
void* s_pHandle = nullptr;
bool s_bOpen = false;

template <class Function>
bool findFunction(void* handle, const char* pszName, Function& function, std::string& strWhy)
{
    void* pAddress = dlsym(handle, pszName);
    if (!pAddress) {
        strWhy = std::string(kSdl) + " has no " + pszName;
        return false;
    }
    function = reinterpret_cast<Function>(pAddress);
    return true;
}

}  // namespace

bool openSdl(std::string& strWhy)
{
    if (s_bOpen) return true;
    // Kept open for the life of the process: SDL's own threads and exit handlers live in it.
    void* handle = dlopen(kSdl, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        const char* pszError = dlerror();
        strWhy = pszError ? pszError : std::string("cannot open ") + kSdl;
        return false;
    }
    SdlLibrary library;
#define SHELL_FIND_FUNCTION(name) \
    if (!findFunction(handle, #name, library.name, strWhy)) return false;
    SHELL_SDL_FUNCTIONS(SHELL_FIND_FUNCTION)
#undef SHELL_FIND_FUNCTION
    s_library = library;
    s_pHandle = handle;
    s_bOpen = true;
    return true;
}

const SdlLibrary& sdl()
{
    return s_library;
}

void* sdlSymbol(const char* pszName)
{
    return s_pHandle ? dlsym(s_pHandle, pszName) : nullptr;
}
