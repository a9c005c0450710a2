/*
 * Wraps dlopen and dlsym so that a NULL from either prints the library, the purpose and the
 * loader's reason to stderr and ends the process; callers need no check of their own.
 */
#include "CCSharedLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

NS_CC_BEGIN

namespace {

[[noreturn]] void failToOpen(const char* library, const char* purpose, const char* what)
{
    std::fprintf(stderr, "cocos2d: cannot %s: %s: %s\n", purpose, library, what ? what : "unknown error");
    std::fflush(stderr);
    // Leaves without running atexit handlers or static destructors.
    std::_Exit(127);
}

}  // namespace

void* ccOpenLibrary(const char* library, const char* purpose)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) failToOpen(library, purpose, dlerror());
    return handle;
}

void* ccFindSymbol(void* handle, const char* library, const char* name, const char* purpose)
{
    void* address = dlsym(handle, name);
    if (!address) failToOpen(library, purpose, dlerror());
    return address;
}

NS_CC_END
