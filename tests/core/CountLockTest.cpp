/*
 * Exercises a counting lock that calls a switch function with true when the first hold is taken
 * and with false when the last is released. Step strings drive the lock through nested, repeated
 * and force-freed holds, and the recorded calls are compared with the expected ones along with the
 * final count. Separate tests cover a missing or late switch function and an unlock too many.
 */
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"

#include "testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Steps: 'L' lock, 'U' unlock, 'F' freeLock. The switch calls are written as "+" and "-".
struct LockSequence
{
    // Also becomes the test's name, so it must be unique and hold only letters and digits, with no
    // spaces.
    const char* pszName;
    const char* pszSteps;
    const char* pszSwitches;
    int nCountAfter;
};

class CountLockSequenceTest : public ::testing::TestWithParam<LockSequence>
{
};

TEST_P(CountLockSequenceTest, SwitchesOnTransitions)
{
    std::string strSwitches;
    CountLock lock;
    lock.setSwitchFunc([&strSwitches](bool bOn) { strSwitches += bOn ? "+" : "-"; });
    for (const char* p = GetParam().pszSteps; *p; ++p) {
        if (*p == 'L') lock.lock();
        if (*p == 'U') lock.unlock();
        if (*p == 'F') lock.freeLock();
    }
    EXPECT_EQ(strSwitches, GetParam().pszSwitches);
    EXPECT_EQ(lock.getRefCount(), GetParam().nCountAfter);
}

// freeLock switches off but leaves the count alone. In "LLFUU" the count stays 2 after F, so the
// last U reaches 0 and switches off a second time. In "LLFULU" the late L raises 1 to 2, which is
// no first hold, so nothing switches on again.
INSTANTIATE_TEST_SUITE_P(Sequences, CountLockSequenceTest,
                         ::testing::Values(LockSequence{"NestedHolds", "LLUU", "+-", 0},
                                           LockSequence{"TwoBusyPeriods", "LULU", "+-+-", 0},
                                           LockSequence{"FreeLockKeepsCount", "LLFU", "+-", 1},
                                           LockSequence{"FreeLockThenBothUnlock", "LLFUU", "+--", 0},
                                           LockSequence{"LockAfterFreeLockStillHeld", "LLFULU", "+-", 1},
                                           LockSequence{"LockAfterFreeLockReleased", "LFUL", "+--+", 1}),
                         [](const ::testing::TestParamInfo<LockSequence>& info) {
                             return info.param.pszName;
                         });

TEST(CountLockTest, WithoutSwitchFunctionOnlyCounts)
{
    CountLock lock;
    lock.lock();
    lock.lock();
    lock.freeLock();
    EXPECT_EQ(lock.getRefCount(), 2);
    lock.unlock();
    lock.unlock();
    EXPECT_EQ(lock.getRefCount(), 0);
}

TEST(CountLockTest, SwitchInstalledWhileHeldIsCalledOnlyOnRelease)
{
    std::vector<bool> calls;
    CountLock lock;
    lock.lock();
    // Installing the function does not report the present state; a caller that needs it must ask
    // for it.
    lock.setSwitchFunc([&calls](bool bOn) { calls.push_back(bOn); });
    EXPECT_TRUE(calls.empty());
    lock.unlock();
    EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST(CountLockTest, UnlockAtZeroAssertsAndNeverGoesNegative)
{
    cocos2d::testing::Harness harness;
    std::vector<bool> calls;
    CountLock lock;
    lock.setSwitchFunc([&calls](bool bOn) { calls.push_back(bOn); });
    EXPECT_THROW(lock.unlock(), cocos2d::CCAssertionError);
    EXPECT_EQ(lock.getRefCount(), 0);
    // Shows that the failed unlock left the count at 0: from -1 this lock would only reach 0 and
    // not switch on.
    lock.lock();
    EXPECT_EQ(calls, std::vector<bool>{true});
}

}  // namespace
