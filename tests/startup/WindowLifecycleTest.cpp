// The window's focus and minimising as a phone's lifecycle events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowLifecycle.h"

namespace {

using Change = WindowChange;

// One step of the window's state: the changes in before are played first and their events dropped,
// then the events for change are compared.
struct Row
{
    const char* pszWhat;
    std::vector<Change> before;
    Change change;
    std::vector<std::string> events;
};

// Copies the names into strings, because vectors of char pointers would compare addresses instead
// of text.
std::vector<std::string> names(const std::vector<const char*>& events)
{
    return std::vector<std::string>(events.begin(), events.end());
}

TEST(WindowLifecycleTest, FocusAndMinimisingSendThePhonesEventsOnceAndInItsOrder)
{
    // The rows keep the phone's nesting: active ends before the background begins, and the
    // foreground returns before active does. Minimising an active window therefore sends two
    // events, but only EnterBackground once the focus has gone. A change that leads to the state
    // already held sends nothing.
    const Row rows[] = {
        {"focus lost", {}, Change::kFocusLost, {"ResignActive"}},
        {"focus lost twice", {Change::kFocusLost}, Change::kFocusLost, {}},
        {"focus back", {Change::kFocusLost}, Change::kFocusGained, {"BecomeActive"}},
        {"focus gained while active", {}, Change::kFocusGained, {}},
        {"minimised while active", {}, Change::kMinimised, {"ResignActive", "EnterBackground"}},
        {"minimised after the focus went", {Change::kFocusLost}, Change::kMinimised, {"EnterBackground"}},
        {"minimised twice", {Change::kMinimised}, Change::kMinimised, {}},
        {"restored", {Change::kMinimised}, Change::kRestored, {"EnterForeground"}},
        {"restored, then focused", {Change::kMinimised, Change::kRestored}, Change::kFocusGained, {"BecomeActive"}},
        {"focused while minimised", {Change::kMinimised}, Change::kFocusGained, {"EnterForeground", "BecomeActive"}},
        {"restored while shown", {}, Change::kRestored, {}},
        {"focus lost while minimised", {Change::kMinimised}, Change::kFocusLost, {}},
    };
    for (const Row& row : rows) {
        // A new lifecycle for each row starts active and in the foreground.
        WindowLifecycle lifecycle;
        for (Change change : row.before) lifecycle.onChange(change);
        EXPECT_EQ(row.events, names(lifecycle.onChange(row.change))) << row.pszWhat;
    }
}

TEST(WindowLifecycleTest, TheStateFollowsTheEventsSent)
{
    WindowLifecycle lifecycle;
    EXPECT_TRUE(lifecycle.isActive());
    EXPECT_FALSE(lifecycle.isInBackground());
    lifecycle.onChange(Change::kMinimised);
    EXPECT_FALSE(lifecycle.isActive());
    EXPECT_TRUE(lifecycle.isInBackground());
    lifecycle.onChange(Change::kRestored);
    // A restored window is in between: no longer in the background, but not active until the focus
    // comes back.
    EXPECT_FALSE(lifecycle.isActive());
    EXPECT_FALSE(lifecycle.isInBackground());
    lifecycle.onChange(Change::kFocusGained);
    EXPECT_TRUE(lifecycle.isActive());
}

}  // namespace
