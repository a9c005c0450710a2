#ifndef PLATFORM_LINUX_SDLLIBRARY_H
#define PLATFORM_LINUX_SDLLIBRARY_H

// SDL is opened only when the shell opens a window (--window): the headless shell, which tests and
// scenarios run, needs neither the library nor a display. Window code calls it through sdl(), e.g.
// sdl().SDL_UpdateWindowSurface(pWindow).

#include <SDL.h>

#include <string>

// The functions the window uses, each by SDL's own name.
// clang-format off
#define SHELL_SDL_FUNCTIONS(X) \
    X(SDL_CreateRGBSurfaceWithFormatFrom) X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_FillRect) \
    X(SDL_free) X(SDL_FreeSurface) X(SDL_GetClipboardText) X(SDL_GetError) X(SDL_GetWindowSurface) \
    X(SDL_HasEvents) X(SDL_Init) X(SDL_PollEvent) X(SDL_Quit) X(SDL_SetHint) X(SDL_SetHintWithPriority) \
    X(SDL_SetSurfaceBlendMode) X(SDL_StartTextInput) X(SDL_UpdateWindowSurface) \
    X(SDL_UpdateWindowSurfaceRects) X(SDL_UpperBlit) X(SDL_UpperBlitScaled)
// clang-format on

struct SdlLibrary
{
#define SHELL_SDL_FUNCTION(name) decltype(&::name) name = nullptr;
    SHELL_SDL_FUNCTIONS(SHELL_SDL_FUNCTION)
#undef SHELL_SDL_FUNCTION
};

// Opens SDL on the first call; false, with why in strWhy, when the library or one of its functions
// cannot be found. Main thread only.
bool openSdl(std::string& strWhy);
// The functions; only after openSdl succeeded.
const SdlLibrary& sdl();
// A function of SDL's beyond those, declared in a header the window's sources leave out (SDL_syswm.h
// brings the display library's); null before openSdl succeeded or when SDL has none of the name.
void* sdlSymbol(const char* pszName);

#endif
