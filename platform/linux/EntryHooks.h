#ifndef PLATFORM_LINUX_ENTRYHOOKS_H
#define PLATFORM_LINUX_ENTRYHOOKS_H

// The three functions through which the shell reaches the engine side, and nothing else. The shell
// calls them through the hook table it fills at launch.

class AppDelegate;

// What the desktop shell has in place of a window: its size in pixels.
struct ShellWindow
{
    float width = 0;
    float height = 0;
};

// The GL view over the window's bounds (a zero frame without a window); prints "CreateView OK!".
void* CreateView(void* pApplication, void* pLaunchOptions, void* pWindow, void* pRootController);
// Launches the engine application once; prints "GameLaunch OK!". Always true.
bool GameLaunch(void* pApplication, void* pLaunchOptions, void* pWindow, void* pRootController);
// "ResignActive", "BecomeActive", "EnterBackground" or "EnterForeground", matched exactly; any other
// name is only printed. Always true.
bool GameAppEvent(const char* pszEvent, void* pApplication);

typedef void* (*CreateViewHook)(void*, void*, void*, void*);
typedef bool (*GameLaunchHook)(void*, void*, void*, void*);
typedef bool (*GameAppEventHook)(const char*, void*);

// The hook table, empty until the shell fills it.
extern CreateViewHook fnCreateView;
extern GameLaunchHook fnGameLaunch;
extern GameAppEventHook fnGameAppEvent;

// The one application object of the process.
AppDelegate& sharedAppDelegate();

#endif
