#include "WindowLifecycle.h"

std::vector<const char*> WindowLifecycle::onChange(WindowChange change)
{
    std::vector<const char*> events;
    const bool bGoesAway = change == WindowChange::kFocusLost || change == WindowChange::kMinimised;
    if (bGoesAway && m_bActive) {
        m_bActive = false;
        events.push_back("ResignActive");
    }
    if (change == WindowChange::kMinimised && !m_bInBackground) {
        m_bInBackground = true;
        events.push_back("EnterBackground");
    }
    // A click on a minimised window's icon may focus it before the window system says it is restored.
    const bool bComesBack = change == WindowChange::kRestored || change == WindowChange::kFocusGained;
    if (bComesBack && m_bInBackground) {
        m_bInBackground = false;
        events.push_back("EnterForeground");
    }
    if (change == WindowChange::kFocusGained && !m_bActive) {
        m_bActive = true;
        events.push_back("BecomeActive");
    }
    return events;
}
