// Leaving the game from the settings for the login scene, against the scripted game server: the
// teardown runs in its order, the server sees the connection close and the login view shows again.

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "GameAccount/AccountManager.h"
#include "GameAccount/AccountMode.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameClientConfig/view/ClientConfirm.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameScene/SceneSwitchLoad.h"
#include "SimpleAudioEngine.h"
#include "StartupFixture.h"
#include "support/RecordingAnalytics.h"
#include "support/WidgetNamed.h"

using testsupport::widgetNamed;

namespace {

// What the client has done at a moment of the teardown, as one line.
std::string stateNow(const std::vector<std::string>& analytics)
{
    // The entries come in the fixed order of the checks below, not in the order in which things
    // happened. The order of the teardown shows only by calling this at several moments and
    // comparing the lines.
    std::vector<std::string> done;
    const std::vector<std::string>& audio = CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog();
    // Adds one entry for each matching call, so a button that sounded twice would read "click,
    // click" and fail the comparison.
    for (const std::string& strCall : audio)
        if (strCall.find("click.mp3") != std::string::npos) done.push_back("click");
    if (Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->getGoodsMap().empty()) done.push_back("emptied");
    for (const std::string& strEvent : analytics)
        if (strEvent == "changeAccount") done.push_back("tracked");
    if (!Singleton<LoginManager>::instance()->getIIAppleLoginSuccess()) done.push_back("channel off");
    if (!Singleton<GameController>::instance()->isModulesStarted()) done.push_back("stopped");
    if (!Singleton<NetWorkCtrl>::instance()->isConnected()) done.push_back("closed");
    std::string strLine;
    // Joins the entries with commas: "click" and "emptied" become "click, emptied", and an empty
    // list gives an empty string.
    for (const std::string& strStep : done) strLine += (strLine.empty() ? "" : ", ") + strStep;
    return strLine;
}

// Stands in for the platform's account and notes the state of the client at the moment it is told
// to log out. The other calls do nothing.
class OrderAccountMode : public AccountMode
{
public:
    void initEnvironment() override {}
    void accountLogin() override {}
    void accountLoginout() override { m_steps.push_back("logout: " + stateNow(*m_pAnalytics)); }
    void accountCenter() override {}
    void showAssistiveTouch() override {}
    void hiddenAssistiveTouch() override {}

    // Has to be set before accountLoginout() runs, which dereferences it without a check.
    const std::vector<std::string>* m_pAnalytics = nullptr;
    std::vector<std::string> m_steps;
};

// Notes the state of the client when the account change is reported, in the same list as the
// account mode, so that the list shows which of the two came first.
class OrderAnalytics : public RecordingAnalytics
{
public:
    void changeAccount() override
    {
        // The base call comes first and records the event, which is why the line noted next
        // already contains "tracked".
        RecordingAnalytics::changeAccount();
        m_pSteps->push_back("track: " + stateNow(m_events));
    }

    std::vector<std::string>* m_pSteps = nullptr;
};

class LogoutTest : public StartupFixture
{
protected:
    // Ties the two recorders together: the account mode reads the events of the analytics, and the
    // analytics writes into the steps of the account mode. Both are members, so the pointers hold
    // as long as the fixture does.
    LogoutTest()
    {
        m_account.m_pAnalytics = &m_analytics.m_events;
        m_analytics.m_pSteps = &m_account.m_steps;
    }
    ~LogoutTest() override
    {
        // The goods read their table rows, which the launch's teardown drops before the backpack.
        Singleton<BackpackManager>::instance()->removeAllBackpacks();
        // The managers hold plain pointers to members of this fixture, which are destroyed right
        // after this body, so they have to let go of them here.
        Singleton<AccountManager>::instance()->setAccountMode(nullptr);
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
    }

    // Logged in, inside the game, holding an item, the leave question on show.
    ClientConfirm* enterGameAndAsk()
    {
        launchAndLogIn();
        controller()->changeScene(&m_playScene);
        controller()->startAllModule();
        advance(1);
        // The recorders go in after the login, so nothing the login reports gets into the lines
        // that the tests compare.
        Singleton<AccountManager>::instance()->setAccountMode(&m_account);
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
        // Puts one item in the main package. Without it the package would be empty from the start
        // and "emptied" would stand in every line, whether or not the teardown had cleared it.
        ItemProtocol::ItemVO item;
        item.present = 1;
        item.goods.present = 1;
        item.goods.baseId = 1;
        item.goods.count = 1;
        item.goods.goodsId = 77;
        Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->updateGoodsWithItemVos({item});
        ClientConfirm* pConfirm = ClientConfirm::create();
        pConfirm->pushUIBoard(false, nullptr, true, true);
        advance(1);
        // Forgets the sounds made so far, so that a click or cancel found later comes from the
        // button the test presses.
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
        return pConfirm;
    }
    // Finds the question by its type among the boards on show, so other boards don't matter.
    bool confirmShown()
    {
        for (UIBoard* pBoard : Singleton<UIController>::instance()->getShownBoards())
            if (dynamic_cast<ClientConfirm*>(pBoard)) return true;
        return false;
    }

    PlayScene m_playScene;
    OrderAccountMode m_account;
    OrderAnalytics m_analytics;
};

TEST_F(LogoutTest, ConfirmingTearsTheGameDownInOrderAndTheLoginViewShowsAgain)
{
    ClientConfirm* pConfirm = enterGameAndAsk();
    ASSERT_TRUE(confirmShown());
    // The item and the channel login have to be there beforehand, or "emptied" and "channel off"
    // would prove nothing.
    ASSERT_FALSE(Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->getGoodsMap().empty());
    ASSERT_TRUE(Singleton<LoginManager>::instance()->getIIAppleLoginSuccess());

    pConfirm->onConfirm(widgetNamed<cocos2d::ui::Button>(pConfirm, "btn_confirm"));
    // Checked without advancing time: confirming takes the question away at once.
    EXPECT_FALSE(confirmShown());
    // At the logout the click has sounded and the package is empty, but the change isn't tracked
    // yet; at the tracking it is. Neither line has "channel off", "stopped" or "closed", so these
    // three steps come after both.
    EXPECT_EQ(m_account.m_steps,
              (std::vector<std::string>{"logout: click, emptied", "track: click, emptied, tracked"}));
    // The same line taken once onConfirm() has returned, now with the three later steps. The whole
    // teardown is done within the call, before any frame runs.
    EXPECT_EQ(stateNow(m_analytics.m_events), "click, emptied, tracked, channel off, stopped, closed");
    EXPECT_FALSE(controller()->isModulesLoaded());
    EXPECT_TRUE(m_server.waitForClientClosed());

    // Through the loading scene to the login scene, whose login view comes back.
    advance(5);
    EXPECT_EQ(loginScene(), runScene());
    LoginView* pLoginView = Singleton<Login>::instance()->getLoginView();
    ASSERT_NE(pLoginView, nullptr);
    EXPECT_TRUE(pLoginView->isVisible());
}

// The counterpart of confirming: the question goes away with its sound, and neither the account
// nor the modules, the connection or the scene are touched.
TEST_F(LogoutTest, CancellingSoundsAndLeavesTheGameAsItWas)
{
    ClientConfirm* pConfirm = enterGameAndAsk();
    pConfirm->onCancel(widgetNamed<cocos2d::ui::Button>(pConfirm, "btn_cancel"));
    advance(1);
    EXPECT_FALSE(confirmShown());
    int nCancels = 0;
    for (const std::string& strCall : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
        if (strCall.find("cancel.mp3") != std::string::npos) ++nCancels;
    EXPECT_EQ(nCancels, 1);
    EXPECT_TRUE(m_account.m_steps.empty());
    EXPECT_TRUE(controller()->isModulesStarted());
    EXPECT_TRUE(network()->isConnected());
    EXPECT_EQ(&m_playScene, runScene());
}

}  // namespace
