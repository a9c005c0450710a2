/*
 * Runs Lua code against the UICtrl binding and checks that it works the same interaction lock as
 * the C++ side. The lock counts its holders, and touches are dispatched only while the count is 0.
 * launchAndSettle() therefore has to come first in a test, so that the counts start from 0.
 */
#include "CCLuaEngine.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "StartupFixture.h"

USING_NS_CC;

namespace {

class LuaScreenLockTest : public StartupFixture
{
protected:
    int run(const char* pszCode) { return CCLuaEngine::defaultEngine()->executeString(pszCode); }
    CountLock* lock() { return Singleton<UIController>::instance()->getDisableInteractLock(); }
    // Launched without the automatic login, the login panel's opening over: nothing else holds the lock.
    void launchAndSettle()
    {
        LoginView::setAutoLogin(false);
        launch();
        advance(1);
        ASSERT_EQ(0, lock()->getRefCount());
    }
    bool touchOn() { return CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents(); }
};

TEST_F(LuaScreenLockTest, TheGamesLuaCodeHoldsAndReleasesTheInteractionLockOnTheClassTable)
{
    launchAndSettle();
    run("UICtrl:lockScreen()");
    run("UICtrl:lockScreen()");
    // Two locks count as two, so the same number of releases is needed before touches come back.
    EXPECT_EQ(2, lock()->getRefCount());
    EXPECT_FALSE(touchOn());
    run("UICtrl:unlockScreen()");
    run("UICtrl:unlockScreen()");
    EXPECT_EQ(0, lock()->getRefCount());
    EXPECT_TRUE(touchOn());
}

TEST_F(LuaScreenLockTest, AnotherArgumentCountDoesNothingAndAnotherFirstArgumentIsALuaError)
{
    launchAndSettle();
    // With a dot no argument is passed, while the colon form passes UICtrl itself. The binding
    // takes exactly that one, so 0 and 2 arguments both leave the lock alone.
    run("UICtrl.lockScreen()");
    run("UICtrl.lockScreen(UICtrl, 1)");
    EXPECT_EQ(0, lock()->getRefCount());

    // Emptied so that the messages found below come from the next two calls.
    m_harness.captureLog().clear();
    // The count of one is right here, but 5 is not the class table, so the call ends in a Lua
    // error before it reaches the lock.
    run("UICtrl.lockScreen(5)");
    run("UICtrl.unlockScreen({})");
    EXPECT_EQ(0, lock()->getRefCount());
    EXPECT_TRUE(m_harness.captureLog().contains("error in function 'lua_auto_bindings_UICtrl_lockScreen'."));
    EXPECT_TRUE(m_harness.captureLog().contains("error in function 'lua_auto_bindings_UICtrl_unlockScreen'."));
}

}  // namespace
