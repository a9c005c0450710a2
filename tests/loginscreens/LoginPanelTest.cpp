// The login panel's views: the account view, the login view with its area, the server list.

#include "LoginScreensFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "CCUserDefault.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "GameData/SettingsFile.h"
#include "GameModule/GameLogin/View/CreateRoleView.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/View/LoginModel.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "GameModule/GameLogin/View/PlatformView.h"
#include "GameModule/GameLogin/View/ServerCell.h"
#include "GameModule/GameLogin/View/ServerListView.h"
#include "GameUI/FrameTips/TipNode.h"
#include "cocos-ext.h"
#include "support/GameWorld.h"
#include "support/WidgetNamed.h"

// Follows the login panel through its account view, login view, server list and creation board
// while scenes load and unload and areas are chosen. What outlives a view sits elsewhere: the
// account in m_pLogin and the last chosen area under "LastSign" in the user defaults, so tests set
// or delete these before they open a view. Outcomes are read from label texts and colours, the
// shared tip node, the captured log and the count of channel logins in m_accounts. A scene unload
// releases the views, so they have to be fetched from the panel again after it.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

const ccColor3B kNewColour = {108, 191, 67};
const ccColor3B kHotColour = {229, 172, 57};

std::string localText(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

// The item cells of the server list's first line, in order.
std::vector<ServerCell*> firstLineCells(ServerListView* pList)
{
    std::vector<ServerCell*> cells;
    // A line the table has not laid out has no cell. The cast then gives null and the result is
    // empty.
    MultItemBox* pLine = dynamic_cast<MultItemBox*>(pList->getCellView()->cellAtIndex(0));
    if (!pLine) return cells;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pLine->getAlignNode()->getChildren(), pObject)
    {
        // Hidden cells are included, so a line with one area still yields two.
        if (ServerCell* pCell = dynamic_cast<ServerCell*>(pObject)) cells.push_back(pCell);
    }
    return cells;
}

std::string shownTip()
{
    TipNode* pTip = Singleton<UIController>::instance()->getTipNode();
    // The count is asked before the array is touched, because a node without children may have no
    // array at all. A hidden tip counts as no tip, even if its old text is still there.
    if (!pTip->isVisible() || pTip->getTipContent()->getChildrenCount() == 0) return "";
    CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pTip->getTipContent()->getChildren()->objectAtIndex(0));
    return pLabel ? pLabel->getString() : "";
}

bool sameColour(const ccColor3B& left, const ccColor3B& right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b;
}

TEST_F(LoginScreensTest, TheAccountViewStartsFromTheStoredNameAndThePasswordSetting)
{
    enterLoginScene();
    PlatformView* pView = panel()->getPlatformView();
    ASSERT_NE(nullptr, pView);
    EXPECT_STREQ("", widgetNamed<TextField>(pView, "username")->getStringValue());
    EXPECT_STREQ("580947", widgetNamed<TextField>(pView, "password")->getStringValue());

    panel()->openPlatformView();
    EXPECT_EQ(pView, shownView());
    widgetNamed<TextField>(pView, "username")->setText("knight");
    for (TouchEventType type : {TOUCH_EVENT_BEGAN, TOUCH_EVENT_MOVED, TOUCH_EVENT_CANCELED})
        pView->loginSendMsg(widgetNamed<Button>(pView, "btn_login"), type);
    EXPECT_EQ("", m_pLogin->getUserName()) << "only a released touch logs in";
    // The one entry comes from the view being opened; the three touches have posted nothing.
    EXPECT_EQ(std::vector<std::string>{"PlatformView::onEnter"}, m_posted.names);

    // Set to something other than 0, so that the 0 read after the login shows that the login
    // itself resets it.
    Singleton<NetWorkCtrl>::instance()->setPlatformType(3);
    pView->loginSendMsg(widgetNamed<Button>(pView, "btn_login"), TOUCH_EVENT_ENDED);
    EXPECT_EQ("knight", m_pLogin->getUserName());
    EXPECT_EQ("580947", m_pLogin->getPassword());
    EXPECT_EQ(0, Singleton<NetWorkCtrl>::instance()->getPlatformType());
    EXPECT_EQ("PlatformView::loginSendMsg", m_posted.names.back());
    // Checked after a login that really carried the password, or its absence from the log would
    // mean nothing.
    EXPECT_FALSE(m_harness.captureLog().contains("580947")) << "the password reached the log";

    // The server accepts the account: the next view shows its name, and no password is stored.
    UserProtocol::AccountVO account;
    account.present = 1;
    account.userName = "knight";
    m_pLogin->onLogin(&account);
    // The unload lets the old views go, so pView must not be used any more. The view made by the
    // load takes the name from what the accepted login stored.
    panel()->onSceneUnload();
    panel()->onSceneLoad();
    EXPECT_STREQ("knight", widgetNamed<TextField>(panel()->getPlatformView(), "username")->getStringValue());
    EXPECT_FALSE(CCUserDefault::sharedUserDefault()->hasKey("usr_pwd"));
}

TEST_F(LoginScreensTest, AnEmptyNameIsStillSent)
{
    enterLoginScene();
    PlatformView* pView = panel()->getPlatformView();
    // A former name and an area are put in place first: the empty name must overwrite "before",
    // while area 4 must survive.
    m_pLogin->setPlayerInfo("before", "", 4);
    pView->loginSendMsg(widgetNamed<Button>(pView, "btn_login"), TOUCH_EVENT_ENDED);
    EXPECT_EQ("", m_pLogin->getUserName());
    EXPECT_EQ(4, m_pLogin->getServerId()) << "the area stays";
}

TEST_F(LoginScreensTest, TheLoginViewStartsWithTheAreaChosenLast)
{
    // Nothing stored and a stored 0 both lead to area 1; any other stored number is shown as it
    // is, here 7.
    struct Case
    {
        int stored;
        bool store;
        int shown;
    } cases[] = {{0, false, 1}, {0, true, 1}, {7, true, 7}};
    enterLoginScene();
    for (const Case& c : cases) {
        CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
        // The round before has left a number behind, so the key is removed to make "nothing
        // stored" real.
        pDefaults->deleteValueForKey("LastSign");
        if (c.store) pDefaults->setIntegerForKey("LastSign", c.stored);
        panel()->openViewByIOSPlatform();
        LoginView* pView = panel()->getLoginView();
        ASSERT_NE(nullptr, pView);
        EXPECT_EQ(c.shown, pView->getLastLoginData()->getArea());
        EXPECT_EQ(std::to_string(c.shown) + localText("11_Aera"), pView->getAreaLabels().area->getStringValue());
        EXPECT_EQ(localText("11_New"), pView->getAreaLabels().areaState->getStringValue());
        EXPECT_TRUE(sameColour(kNewColour, pView->getAreaLabels().areaState->getColor()));
        // The view writes the area it shows back. In the first two rounds the key therefore holds
        // 1 afterwards, neither missing nor 0.
        EXPECT_EQ(c.shown, pDefaults->getIntegerForKey("LastSign", 0));
    }
}

TEST_F(LoginScreensTest, AreaLabelsShowNumberFixedNameAndStateAndLeaveColoursForAnUnknownState)
{
    enterLoginScene();
    LoginView* pView = panel()->getLoginView();
    LoginModel* pArea = LoginModel::create(12, LoginModel::kAreaHot);
    // This name must not appear: the label shows a fixed text from the language table.
    pArea->setAreaName("Ignored");
    pView->setLastLoginData(pArea);
    const AreaLabels& labels = pView->getAreaLabels();
    EXPECT_EQ("12" + localText("11_Aera"), labels.area->getStringValue());
    EXPECT_EQ(localText("11_areaName"), labels.areaName->getStringValue());
    EXPECT_EQ(localText("11_Hot"), labels.areaState->getStringValue());

    // State 5 is not a known one. Its text becomes empty, but no colour is set, so the labels keep
    // what the hot area before gave them.
    pView->setLastLoginData(LoginModel::create(12, 5));
    EXPECT_STREQ("", labels.areaState->getStringValue());
    for (Label* pLabel : {labels.area, labels.areaName, labels.areaState})
        EXPECT_TRUE(sameColour(kHotColour, pLabel->getColor())) << "the colours stay";
}

TEST_F(LoginScreensTest, OneAreaMakesOneLineWithAHiddenSecondCellAndTheChosenAreaMarked)
{
    enterLoginScene();
    CCUserDefault::sharedUserDefault()->deleteValueForKey("LastSign");
    // Null stands for no area given. With the stored number deleted as well, area 1 is the one
    // marked.
    panel()->openServerListView(nullptr);
    ServerListView* pList = panel()->getServerListView();
    EXPECT_EQ(1u, pList->numberOfCellsInTableView(pList->getCellView()));
    const std::vector<ServerCell*> cells = firstLineCells(pList);
    // A line holds two cells, and with a single area the second is there but hidden.
    ASSERT_EQ(2u, cells.size());
    EXPECT_TRUE(cells[0]->isVisible());
    EXPECT_FALSE(cells[1]->isVisible());
    EXPECT_TRUE(cells[0]->getSelectedImage()->isVisible()) << "no area chosen yet: area 1";
    EXPECT_EQ("1" + localText("11_Aera"), cells[0]->getAreaLabels().area->getStringValue());
    EXPECT_EQ(localText("11_Hot"), cells[0]->getAreaLabels().areaState->getStringValue());
}

TEST_F(LoginScreensTest, ChoosingAnAreaShowsTheLoginViewWithItAndMaintenanceOnlyTips)
{
    enterLoginScene();
    panel()->openServerListView(panel()->getLoginView()->getLastLoginData());
    ServerListView* pList = panel()->getServerListView();
    ASSERT_EQ(pList, shownView());
    EXPECT_EQ("1" + localText("11_Aera"), std::string(pList->getLastAreaLabels().area->getStringValue()));

    std::vector<ServerCell*> cells = firstLineCells(pList);
    ASSERT_FALSE(cells.empty());
    // This is the list's own area object, so changing its state below changes what the next tap
    // finds.
    LoginModel* pArea = cells[0]->getServerData();
    // A number that no area of the list has. If it is still there after the tap, the maintenance
    // area was not stored as chosen.
    CCUserDefault::sharedUserDefault()->setIntegerForKey("LastSign", 9);
    pArea->setAreaState(LoginModel::kAreaMaintain);
    tapWidget(cells[0]);
    EXPECT_EQ(pList, shownView());
    EXPECT_EQ(localText("11_Error"), shownTip());
    EXPECT_EQ(9, CCUserDefault::sharedUserDefault()->getIntegerForKey("LastSign", 0));

    pArea->setAreaState(LoginModel::kAreaHot);
    tapWidget(cells[0]);
    LoginView* pView = panel()->getLoginView();
    ASSERT_EQ(pView, shownView());
    EXPECT_EQ(pArea, pView->getLastLoginData());
    EXPECT_EQ(localText("11_Hot"), pView->getAreaLabels().areaState->getStringValue());
    // Only now, with the area open, does the choice replace the 9.
    EXPECT_EQ(1, CCUserDefault::sharedUserDefault()->getIntegerForKey("LastSign", 0));
}

TEST_F(LoginScreensTest, TheMaintenanceTipHasItsColour)
{
    TipNode* pTip = Singleton<UIController>::instance()->getTipNode();
    enterLoginScene();
    ServerListView* pList = panel()->getServerListView();
    pList->getAreas()[0]->setAreaState(LoginModel::kAreaMaintain);
    // Calls the list's handler directly with the cell, so neither a tap nor an opened list is
    // needed for the tip.
    pList->itemCellTouched(pList->getCellView(), firstLineCells(pList)[0]);
    CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pTip->getTipContent()->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, pLabel);
    EXPECT_TRUE(sameColour(ccc3(169, 255, 0), pLabel->getColor()));
}

TEST_F(LoginScreensTest, AnUnreadableSettingsFileIsToldOnTheLoginAndInTheLogAndEntersNoServer)
{
    // The settings read afresh from a damaged file found before the shipped one.
    const std::string strFolder = m_harness.writablePath() + "/damagedsettings/";
    std::filesystem::create_directories(strFolder + "data/usr");
    {
        std::ofstream file(strFolder + "data/usr/config.xml", std::ios::binary);
        // The file breaks off inside a tag, so it is found and opened but cannot be parsed.
        file << "<?xml version=\"1.0\"?><plist><dict><key>ip</key><str";
    }
    // Taken before the damaged folder is put in front, so that the guard below can bring the old
    // order back.
    const std::vector<std::string> paths = CCFileUtils::sharedFileUtils()->getSearchPaths();
    testsupport::searchFirst(strFolder);
    // The settings are read once, when the instance is made. Dropping it makes the next use read
    // again, now from the damaged file.
    Singleton<SystemConfig>::destroyInstance();
    // The pointer is null, but a shared_ptr given a deleter calls it all the same when the scope
    // ends, also when an ASSERT leaves the test early. It restores the paths first and then drops
    // the settings, so that the next reader gets the shipped file. The paths are captured by
    // value.
    const std::shared_ptr<void> restore(nullptr, [paths](void*) {
        CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
        Singleton<SystemConfig>::destroyInstance();
    });
    Singleton<SystemConfig>::instance();
    ASSERT_FALSE(SettingsFile::wasRead());
    EXPECT_FLOAT_EQ(Singleton<SystemConfig>::instance()->getNetTransTimeout(), 20.0f) << "the built-in default";

    TipNode* pTip = Singleton<UIController>::instance()->getTipNode();
    const auto tipText = [pTip]() -> std::string {
        CCArray* pShown = pTip->getTipContent()->getChildren();
        // Looks at the last child, the newest text, and does not ask whether the tip is visible.
        CCLabelTTF* pLabel = pShown && pShown->count() > 0 ? dynamic_cast<CCLabelTTF*>(pShown->lastObject()) : nullptr;
        return pLabel ? pLabel->getString() : "";
    };
    m_harness.captureLog().clear();
    enterLoginScene();
    EXPECT_EQ(tipText(), localText("11_settingsUnreadable"));
    EXPECT_TRUE(m_harness.captureLog().contains("LoginView: the settings file data/usr/config.xml could not be read"))
        << m_harness.captureLog().joined();
    EXPECT_EQ(0, m_accounts.logins) << "no channel login without a server to enter";

    // Cleared again, so the message checked after the tap can only come from the button.
    m_harness.captureLog().clear();
    tapWidget(widgetNamed<Button>(panel()->getLoginView(), "btn_enter"));
    EXPECT_EQ(0, m_accounts.logins);
    EXPECT_TRUE(m_harness.captureLog().contains("could not be read")) << "the button answers";
    EXPECT_EQ(tipText(), localText("11_settingsUnreadable"));
}

TEST_F(LoginScreensTest, OnlyTheFirstEntryOfTheLoginViewStartsTheChannelLogin)
{
    enterLoginScene();
    EXPECT_EQ(1, m_accounts.logins);
    EXPECT_TRUE(m_pLogin->getLoginState());
    panel()->openServerListView(nullptr);
    // Choosing an area brings the login view back, and the scene is then entered again. Neither
    // may add to the one channel login of the first entry.
    panel()->selectServer(LoginModel::create(2, LoginModel::kAreaNew));
    EXPECT_EQ(panel()->getLoginView(), shownView());
    enterLoginScene();
    EXPECT_EQ(1, m_accounts.logins);

    // The enter button asks the channel until it has answered, then the game server.
    tapWidget(widgetNamed<Button>(panel()->getLoginView(), "btn_enter"));
    EXPECT_EQ(2, m_accounts.logins);
}

TEST_F(LoginScreensTest, DisablingAndEnablingThePanelLeavesTheViewsTouchable)
{
    enterLoginScene();
    Login* pPanel = panel();
    pPanel->disable();
    EXPECT_FALSE(widgetNamed(pPanel->getLoginView(), "areaTouch")->isTouchEnabled());
    // The panel passes the call on to its account view as well as its login view, so each is
    // checked through a widget of its own.
    EXPECT_FALSE(widgetNamed<Button>(pPanel->getPlatformView(), "btn_login")->isTouchEnabled());
    pPanel->enable();
    EXPECT_TRUE(widgetNamed(pPanel->getLoginView(), "areaTouch")->isTouchEnabled());
    EXPECT_TRUE(widgetNamed<Button>(pPanel->getPlatformView(), "btn_login")->isTouchEnabled());
    EXPECT_TRUE(pPanel->getServerListView()->getCellView()->isTouchEnabled());
}

TEST_F(LoginScreensTest, ASceneUnloadLetsTheViewsGoAndTheCreationBoardIsMadeAgain)
{
    enterLoginScene();
    Login* pPanel = panel();
    // Used just to see that a board exists. It is not compared with the later one, because a new
    // board may be given the same address.
    CreateRoleBoard* pFirst = pPanel->getCreateRoleBoard();
    ASSERT_NE(nullptr, pFirst);
    pPanel->onSceneUnload();
    EXPECT_EQ(nullptr, pPanel->getCreateRoleBoard());
    EXPECT_EQ(nullptr, pPanel->getLoginView());
    // With the old board released, this call has to make a new one and not merely show one.
    pPanel->openCreateRoleBoard();
    step(3);
    ASSERT_NE(nullptr, pPanel->getCreateRoleBoard());
    EXPECT_TRUE(pPanel->getCreateRoleBoard()->isOpened());
}

}  // namespace
