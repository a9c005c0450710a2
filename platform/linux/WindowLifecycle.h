#ifndef PLATFORM_LINUX_WINDOWLIFECYCLE_H
#define PLATFORM_LINUX_WINDOWLIFECYCLE_H

// What a desktop window's focus and visibility mean to the game: the lifecycle events a phone sends.
// Losing focus resigns the active state; being minimised (or hidden) goes to the background, resigning
// first when still active; coming back reverses each in a phone's order, the foreground before the
// active state. A change that changes nothing (a second focus loss, a restore of a shown window) sends
// nothing, since the window system repeats some of them.

#include <vector>

enum class WindowChange
{
    kFocusLost,
    kFocusGained,
    kMinimised,
    kRestored,
};

class WindowLifecycle
{
public:
    // The event names to deliver for the change, in order ("ResignActive", "EnterBackground",
    // "EnterForeground", "BecomeActive").
    std::vector<const char*> onChange(WindowChange change);

    bool isActive() const { return m_bActive; }
    bool isInBackground() const { return m_bInBackground; }

private:
    // A window opens active and in the foreground, as an application launches.
    bool m_bActive = true;
    bool m_bInBackground = false;
};

#endif
