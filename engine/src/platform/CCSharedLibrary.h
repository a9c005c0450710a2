#ifndef ENGINE_PLATFORM_CCSHAREDLIBRARY_H
#define ENGINE_PLATFORM_CCSHAREDLIBRARY_H

// Libraries opened on first use rather than by the loader at start, so a run that never needs one does
// not pay for loading and relocating it and what it pulls in. A library that cannot be opened, or lacks
// a function, ends the process with a message naming it and what it was wanted for, as the loader would
// have at start.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

// Opened for the life of the process, by the name of its binary interface ("libcairo.so.2").
void* ccOpenLibrary(const char* library, const char* purpose);
void* ccFindSymbol(void* handle, const char* library, const char* name, const char* purpose);

template <class Function>
void ccFindFunction(void* handle, const char* library, const char* name, const char* purpose, Function& function)
{
    function = reinterpret_cast<Function>(ccFindSymbol(handle, library, name, purpose));
}

NS_CC_END

#endif
