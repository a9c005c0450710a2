// The login scene's role choice and its panel's close call, on the recording request seam.

#include "LoginScreensFixture.h"

#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreUI/UIFace.h"
#include "GameModule/GameLogin/SceneLogin.h"
#include "GameModule/GameLogin/View/CreateRoleView.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameLogin/View/ServerListView.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"
#include "UILabel.h"

using testsupport::fromHex;

namespace {

// Any other scene of the game.
class OtherScene : public TGameScene<UIFace, TouchModel>
{
};

// The select request's body: the account's name and login key, then the role id.
testsupport::Bytes selectBody(const char* pszRoleId)
{
    // Strings are written as a length byte and then their characters: 06 precedes the six bytes of
    // "player", 03 the three of "key". The role id is a variable-length integer, low seven bits
    // first: 92 4e gives 0x12 + 0x4e * 128 = 18 + 9984 = 10002, and 93 4e gives 10003.
    return fromHex(std::string("06 70 6c 61 79 65 72  03 6b 65 79  ") + pszRoleId);
}

TEST_F(LoginScreensTest, AnAccountWithoutRoleOpensTheCreationBoardAndSelectsNothing)
{
    enterLoginScene();
    // Requests sent while the scene was entered are dropped, so the empty check at the end speaks
    // of the login alone.
    m_sink.clear();
    loginWithRoles({});
    step(3);
    ASSERT_NE(nullptr, panel()->getCreateRoleBoard());
    EXPECT_TRUE(panel()->getCreateRoleBoard()->isOpened());
    EXPECT_TRUE(sentRequests().empty());
}

TEST_F(LoginScreensTest, TwoRolesSelectTheFirstWithTheRequestOfTheLoginPlatform)
{
    enterLoginScene();
    struct Case
    {
        int platform;
        bool sends;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {5, false}};
    for (const Case& c : cases) {
        m_sink.clear();
        // The cases share one login manager, so the state left by the previous login is reset
        // before the next reply is fed in.
        m_pLogin->resetLogin();
        Singleton<NetWorkCtrl>::instance()->setPlatformType(c.platform);
        loginWithRoles({10002, 10003});
        if (!c.sends) {
            EXPECT_TRUE(sentRequests().empty()) << "platform " << c.platform;
            // Without a request there is no last body to compare, so the platform that sends
            // nothing skips the checks below.
            continue;
        }
        ASSERT_EQ(std::vector<std::string>{"1.3"}, sentRequests()) << "platform " << c.platform;
        EXPECT_EQ(selectBody("92 4e"), m_sink.last().body()) << "platform " << c.platform;
    }
    EXPECT_FALSE(panel()->getCreateRoleBoard()->isOpened());
}

TEST_F(LoginScreensTest, ACreateReplyWithoutRoleKeepsTheBoardAndOneWithARoleSelectsIt)
{
    enterLoginScene();
    loginWithRoles({});
    step(3);
    m_sink.clear();
    m_pLogin->reqSendCreate("Nova", 10101);
    ASSERT_EQ(std::vector<std::string>{"1.2"}, sentRequests());
    // The first argument picks the sent request to answer, counted from 0. The third byte is the
    // number of roles, here 00; in the later reply it is 01, followed by a role with id 93 4e
    // (10003) and the four letters of "Nova".
    m_sink.deliverReply(0, fromHex("02  01  00  00"));
    EXPECT_EQ(std::vector<std::string>{"1.2"}, sentRequests()) << "nothing to select";
    EXPECT_TRUE(panel()->getCreateRoleBoard()->isOpened());
    EXPECT_TRUE(m_harness.captureLog().contains("the create reply lists no role"));

    m_pLogin->reqSendCreate("Nova", 10101);
    m_sink.deliverReply(1, fromHex("02  01  01  01 01 93 4e 01 04 4e 6f 76 61 00 00  00"));
    // The sink was not cleared between the two attempts, so the list holds both creates and then
    // the single select that the second reply caused.
    ASSERT_EQ((std::vector<std::string>{"1.2", "1.2", "1.3"}), sentRequests());
    EXPECT_EQ(selectBody("93 4e"), m_sink.last().body());
}

TEST_F(LoginScreensTest, TheSceneListensOnlyWhileItIsShownAndOnceAfterReturning)
{
    enterLoginScene();
    OtherScene other;
    Singleton<GameController>::instance()->changeScene(&other);
    step(2);
    m_sink.clear();
    loginWithRoles({10002});
    EXPECT_TRUE(sentRequests().empty()) << "a login while another scene runs is not the login scene's";

    enterLoginScene();
    m_sink.clear();
    m_pLogin->resetLogin();
    loginWithRoles({10002});
    // The scene has been entered twice by now. A listener left over from the first time would
    // answer the same login too and add a second 1.3 to this list.
    EXPECT_EQ(std::vector<std::string>{"1.3"}, sentRequests()) << "one select: the scene listens once";
    // The other scene is a local object, so the pending frames are run and the autorelease pool is
    // drained before it goes out of scope.
    Singleton<GameController>::instance()->changeScene(&other);
    step(2);
    m_harness.drainPool();
}

TEST_F(LoginScreensTest, TheServerListWithEmptyLabelsShowsOnlyWhenThePanelClosesWithItsCloseCall)
{
    enterLoginScene();
    Login* pPanel = panel();
    ASSERT_NE(nullptr, pPanel->getLoginView());
    EXPECT_EQ(pPanel->getLoginView(), shownView()) << "the login view first";

    UIController* pBoards = Singleton<UIController>::instance();
    // The two closes differ only in their last argument: with false the login view stays as the
    // panel's child, with true the server list takes its place.
    pBoards->closeUIBoard(pPanel, true, false);
    EXPECT_EQ(pPanel->getLoginView(), shownView());

    enterLoginScene();
    pBoards->closeUIBoard(pPanel, true, true);
    ServerListView* pList = pPanel->getServerListView();
    ASSERT_EQ(pList, shownView());
    for (cocos2d::ui::Label* pLabel : {pList->getLastAreaLabels().area, pList->getLastAreaLabels().areaName,
                                       pList->getLastAreaLabels().areaState})
        EXPECT_STREQ("", pLabel->getStringValue());
}

}  // namespace
