#ifndef PLATFORM_LINUX_APPDELEGATE_H
#define PLATFORM_LINUX_APPDELEGATE_H

#include "CCApplication.h"

// The engine's application object: what happens between the launch of the engine and the first
// frame of the login scene, and on the way to and from the background.
class AppDelegate : public cocos2d::CCApplication
{
public:
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The desktop shell's exit path: the network thread is stopped and joined before the process ends.
    void applicationWillTerminate();
};

#endif
