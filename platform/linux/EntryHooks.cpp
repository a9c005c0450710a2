#include "EntryHooks.h"

#include <cstring>

#include "AppDelegate.h"
#include "CCLogDetail.h"
#include "cocos2d.h"

USING_NS_CC;

CreateViewHook fnCreateView = nullptr;
GameLaunchHook fnGameLaunch = nullptr;
GameAppEventHook fnGameAppEvent = nullptr;

AppDelegate& sharedAppDelegate()
{
    // Made on first use rather than at load, so a program that links the shell without launching it
    // holds no application.
    static AppDelegate s_appDelegate;
    return s_appDelegate;
}

void* CreateView(void*, void*, void* pWindow, void*)
{
    const ShellWindow* pBounds = static_cast<const ShellWindow*>(pWindow);
    CCEGLView* pView = CCEGLView::sharedOpenGLView();
    pView->setFrameSize(pBounds ? pBounds->width : 0, pBounds ? pBounds->height : 0);
    CCLogDetail("CreateView OK!");
    return pView;
}

bool GameLaunch(void*, void*, void*, void*)
{
    // The shell steps the frames itself, so the engine's run launches and returns.
    sharedAppDelegate().run(0);
    CCLogDetail("GameLaunch OK!");
    return true;
}

bool GameAppEvent(const char* pszEvent, void*)
{
    const char* pszName = pszEvent ? pszEvent : "";
    CCLog("GameAppEvent: %s", pszName);
    if (std::strcmp(pszName, "ResignActive") == 0) {
        CCDirector::sharedDirector()->pause();
    } else if (std::strcmp(pszName, "BecomeActive") == 0) {
        CCDirector::sharedDirector()->resume();
    } else if (std::strcmp(pszName, "EnterBackground") == 0) {
        CCApplication::sharedApplication()->applicationDidEnterBackground();
    } else if (std::strcmp(pszName, "EnterForeground") == 0) {
        CCApplication::sharedApplication()->applicationWillEnterForeground();
    } else {
        CCLog("GameAppEvent: - %s ", pszName);
    }
    return true;
}
