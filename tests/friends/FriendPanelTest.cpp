// The friends view, its rows and its action boards on the shipped layouts, against the scripted server.

#include "FriendWorld.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/View/FriendConfirmBoards.h"
#include "GameModule/GameFriend/View/FriendListCell.h"
#include "GameModule/GameFriend/View/FriendMainView.h"
#include "GameModule/GameFriend/View/FriendMoreCtrlTipBoard.h"
#include "GameModule/GameFriend/View/FriendTableViewControl.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "support/Hex.h"
#include "support/ScopedTableRow.h"
#include "support/BoardLooks.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "support/WidgetNamed.h"
#include "CoreController/UIController.h"
#include "testing/TouchDriver.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"

// Puts the friends view on the running scene, feeds it through the scripted server and reads its
// rows, counters and boards back by widget name. The server builds each reply from three vectors
// of the fixture at the moment a request arrives, so a test fills them first and then opens the
// view, changes the tab or asks again. Rows exist just for what the table shows, so lookups go
// through the visible cells. The board tests add a friend and an action board on top; its buttons
// close it and lead on to a confirmation, a profile request or the enemy formation.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::listedPlayer;
using testsupport::ScriptedFriend;
using testsupport::widgetNamed;

namespace {

// Ids run on from the first one and the power grows by 100 a row, so the last player is the
// strongest: four players have 1000, 1100, 1200 and 1300.
std::vector<ScriptedFriend> players(int nCount, long long llFirstId = 20001)
{
    std::vector<ScriptedFriend> rows;
    for (int i = 0; i < nCount; ++i)
        rows.push_back(listedPlayer(llFirstId + i, "P" + std::to_string(i), 1000 + 100 * i));
    return rows;
}

bool sameColour(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

Widget* widget(CCWidgetLayer* pLayer, const char* pszName)
{
    return pLayer->getChildUIWidgetByName(pszName);
}

// The name must belong to a Label of the layout, because the result of the cast is used without a
// check.
std::string labelText(CCWidgetLayer* pLayer, const char* pszName)
{
    return dynamic_cast<Label*>(widget(pLayer, pszName))->getStringValue();
}

// Holds the view and the three lists the server answers with. The handlers are set in the
// constructor, but nothing is requested until openView().
class FriendPanelTest : public FriendWorld
{
protected:
    FriendPanelTest()
    {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Friend/Friend0.plist");
        // The lambda reads m_friends when a request comes in, so a later change of the vector
        // shows in the next reply.
        m_server.on(kFriendModule, 1, testsupport::ScriptedGameServer::replyTo([this](const testsupport::Bytes&) {
            return testsupport::friendListBody(m_friends);
        }));
        m_server.on(kFriendModule, 2, testsupport::ScriptedGameServer::replyTo([this](const testsupport::Bytes&) {
            return testsupport::friendListBody(m_applicants);
        }));
        m_server.on(kFriendModule, 3, testsupport::ScriptedGameServer::replyTo([this](const testsupport::Bytes&) {
            return testsupport::friendListBody(m_recommended);
        }));
    }
    ~FriendPanelTest() override
    {
        // The view is null in a test that never opened it, hence the check here and the null-safe
        // release below. The frames between them let the removal finish while the object is still
        // held.
        if (m_pView) m_pView->removeFromParent();
        m_harness.step(20);
        CC_SAFE_RELEASE(m_pView);
    }

    // The view on the running scene, its first tab drawn from the server's lists.
    void openView()
    {
        m_pView = FriendMainView::create();
        ASSERT_NE(m_pView, nullptr);
        // The scene's reference goes when the view is removed; this one lets the destructor step
        // frames after that.
        m_pView->retain();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
        ASSERT_TRUE(settle());
        m_pView->playResFadeAction();
        m_harness.step(2);
    }
    // The page is chosen by the number of the list, and choosing it sends requests, so the traffic
    // must settle before rows are read.
    void showTab(int nTab)
    {
        m_pView->getTabBar()->setSelectPage(nTab);
        ASSERT_TRUE(settle());
        m_harness.step(2);
    }
    // The shown friend rows, lowest first.
    std::vector<FriendListCell*> friendRows()
    {
        std::vector<FriendListCell*> rows;
        // The table gives null for a row out of view. The cast passes the null on and the row is
        // skipped, so the result can be shorter than the list of ids.
        CCTableViewEx* pTable = m_pView->getFriendTable();
        for (unsigned int i = 0; i < m_pView->getFriendsDataSource().getIds().size(); ++i)
            if (auto* pCell = dynamic_cast<FriendListCell*>(pTable->cellAtIndex(i))) rows.push_back(pCell);
        return rows;
    }
    // Null means that the player is not in the list or that the row is out of view, so a caller
    // that is not sure should assert first.
    FriendListCell* rowOf(long long llId)
    {
        for (FriendListCell* pRow : friendRows())
            if (pRow->getFriendEleVo() && pRow->getFriendEleVo()->m_lPlayerId == llId) return pRow;
        return nullptr;
    }
    bool visible(const char* pszName) { return widget(m_pView, pszName)->isVisible(); }

    std::vector<ScriptedFriend> m_friends;
    std::vector<ScriptedFriend> m_applicants;
    std::vector<ScriptedFriend> m_recommended;
    FriendMainView* m_pView = nullptr;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(FriendPanelTest, OnlyTheOwnRecordShowsTheEmptyPageAndNoFriendsAgainstTheLimit)
{
    openView();
    // Level 30 allows 50 friends, VIP 0 none more.
    EXPECT_TRUE(visible("box_friend_empty"));
    EXPECT_FALSE(visible("box_friend_table"));
    // The own record is in the list but not counted, which is also why the empty page shows.
    EXPECT_EQ(labelText(m_pView, "lb_friend_num"), "0/50");
    EXPECT_TRUE(sameColour(widgetNamed<Label>(m_pView, "lb_friend_num")->getColor(), gLightColor));
}

TEST_F(FriendPanelTest, FriendsUpToTheLevelsSizeReadRedAgainstTheLimitWithTheVipAddition)
{
    // Small table rows for the length of this test: ten players then reach the level's size
    // without a long list.
    ScopedTableRow level("UpgradeConfig", 30, R"({"level": 30, "exp": 0, "friendSize": 10})");
    ScopedTableRow vip("VipConfig", 0, R"({"level": 0, "friendNumAdd": 5})");
    m_friends = players(10);
    openView();
    EXPECT_TRUE(visible("box_friend_table"));
    // The limit shown is 10 + 5 = 15, but the colour is judged by the level's 10 alone. Ten
    // friends are therefore red with five places still free.
    EXPECT_EQ(labelText(m_pView, "lb_friend_num"), "10/15");
    EXPECT_TRUE(sameColour(widgetNamed<Label>(m_pView, "lb_friend_num")->getColor(), gRedColor));
}

TEST_F(FriendPanelTest, FriendsNamesShowAsWritten)
{
    // Three at a time: the table makes rows for what it shows. The list comes again for the next three.
    const std::vector<std::string>& names = testsupport::hostileTexts();
    for (std::size_t nFirst = 0; nFirst < names.size(); nFirst += 3) {
        m_friends.clear();
        for (std::size_t i = nFirst; i < names.size() && i < nFirst + 3; ++i)
            m_friends.push_back(listedPlayer(20001 + static_cast<long long>(i), names[i], 1000 + 100 * static_cast<int>(i)));
        // The first group opens the view. Later groups ask for the list again, so the same rows
        // are filled with new names.
        if (!m_pView) {
            openView();
        } else {
            friends()->reqSendFriendList();
            ASSERT_TRUE(settle());
            m_harness.step(2);
        }
        for (std::size_t i = nFirst; i < names.size() && i < nFirst + 3; ++i) {
            FriendListCell* pRow = rowOf(20001 + static_cast<long long>(i));
            ASSERT_NE(pRow, nullptr) << names[i];
            // The helper returns an empty string when the name is shown as written, and otherwise
            // the text of the failure.
            EXPECT_EQ(testsupport::shownAsWritten(pRow, names[i]), "") << names[i];
        }
        // Each name stays on its line, clear of the row's figures.
        for (const std::string& strFault : testsupport::textsOutOfPlace(
                 m_harness.writablePath(), "friend-rows-" + std::to_string(nFirst) + ".png"))
            ADD_FAILURE() << strFault;
    }
}

TEST_F(FriendPanelTest, TheThreeStrongestWearTheCrownsAndAnApplicationRecordNone)
{
    m_friends = players(4);
    // Ranks come out as 20004, 20003, 20002 and 20001, with the own record behind them; the first
    // three wear crowns.
    openView();
    // Powers 1300, 1200, 1100, 1000 and the own record's: ranks by power.
    const std::vector<std::pair<long long, std::string>> crowns = {
        {20004, "Friend/first_power.png"}, {20003, "Friend/second_power.png"}, {20002, "Friend/third_power.png"}};
    for (const auto& crown : crowns) {
        FriendListCell* pRow = rowOf(crown.first);
        ASSERT_NE(pRow, nullptr) << crown.first;
        EXPECT_TRUE(widgetNamed<ImageView>(pRow, "img_rank_main")->isVisible()) << crown.first;
        EXPECT_EQ(widgetNamed<ImageView>(pRow, "img_rank_main")->getTextureName(), crown.second)
            << crown.first;
    }
    ASSERT_NE(rowOf(20001), nullptr);
    EXPECT_EQ(rowOf(20001)->getFriendEleVo()->getRank(), 4);
    EXPECT_FALSE(widgetNamed<ImageView>(rowOf(20001), "img_rank_main")->isVisible());

    // A rank and a crown of 1 would give the first crown in the friends list. The type of the
    // record keeps it hidden.
    FriendElementVo* pApplicant = FriendElementVo::create();
    pApplicant->setListType(FriendManager::kListApplications);
    pApplicant->setRank(1);
    FriendListCell* pCell = FriendListCell::create(m_pView->getFriendTouchBox());
    pCell->setFriendEleVo(pApplicant);
    pCell->setCrownHat(1);
    EXPECT_FALSE(widgetNamed<ImageView>(pCell, "img_rank_main")->isVisible());
}

TEST_F(FriendPanelTest, TheOwnRowShowsItsPlaceAndItsHeadOpensNoProfile)
{
    m_friends = players(1);
    openView();
    FriendListCell* pOwn = rowOf(kOwnId);
    ASSERT_NE(pOwn, nullptr);
    EXPECT_TRUE(pOwn->isOwnRow());
    EXPECT_TRUE(widget(pOwn->getWidgetLayer(), "box_my_pos")->isVisible());
    EXPECT_FALSE(widget(pOwn->getWidgetLayer(), "box_btns_area")->isVisible());
    // Pressed before the traffic settles below, so a profile request would have reached the server
    // by the time its frames are looked at.
    pOwn->headBtnClick();
    FriendListCell* pOther = rowOf(20001);
    EXPECT_FALSE(pOther->isOwnRow());
    EXPECT_TRUE(widget(pOther->getWidgetLayer(), "box_btns_area")->isVisible());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(m_server.framesOf(1, 4).empty());
}

TEST_F(FriendPanelTest, VipZeroShowsTheSimpleNameAndAVipLevelPutsTheNameTwoPointsAfterIt)
{
    m_friends = {listedPlayer(20001, "Plain", 2000, 0), listedPlayer(20002, "Noble", 1000, 3)};
    openView();
    CCWidgetLayer* pPlain = rowOf(20001)->getWidgetLayer();
    EXPECT_TRUE(widget(pPlain, "box_simple_name")->isVisible());
    EXPECT_FALSE(widget(pPlain, "box_vip_name")->isVisible());
    CCWidgetLayer* pNoble = rowOf(20002)->getWidgetLayer();
    EXPECT_TRUE(widget(pNoble, "box_vip_name")->isVisible());
    LabelAtlas* pVip = dynamic_cast<LabelAtlas*>(widget(pNoble, "lb_vip_count"));
    EXPECT_EQ(std::string(pVip->getStringValue()), "3");
    Widget* pName = widget(pNoble, "lb_friendlist_name");
    // The name starts at the right edge of the level's digits plus 2, so it moves along when the
    // level gets wider.
    EXPECT_FLOAT_EQ(pName->getPositionX(), pVip->getPositionX() + pVip->getSize().width + 2);
    EXPECT_FLOAT_EQ(pName->getPositionY(), pVip->getPositionY());
}

TEST_F(FriendPanelTest, ApplicationsCountAgainstThirtyAndNoneShowsTheEmptyPage)
{
    openView();
    showTab(FriendManager::kListApplications);
    EXPECT_TRUE(visible("box_make_friendlist"));
    EXPECT_FALSE(visible("box_game_friendlist"));
    EXPECT_TRUE(visible("box_apply_empty"));
    EXPECT_EQ(labelText(m_pView, "lb_apply_count"), "0/30");

    // More than the thirty shown as the limit: the counter does not cap the number, and the list
    // comes from a second request without leaving the tab.
    m_applicants = players(35, 30001);
    friends()->reqSendApplyList();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(visible("box_apply_empty"));
    EXPECT_EQ(labelText(m_pView, "lb_apply_count"), "35/30");
}

TEST_F(FriendPanelTest, ARecommendationAddedIsGoneAfterTheNextUpdate)
{
    m_recommended = players(3, 40001);
    openView();
    showTab(FriendManager::kListApplications);
    FriendRecTableControl* pRec = m_pView->getRecControl();
    EXPECT_EQ(pRec->getDataSource().getIds(), (std::vector<long long>{40001, 40002, 40003}));
    answerNext(4, testsupport::Bytes{0});
    friends()->reqAddFriendById(40002);
    ASSERT_TRUE(settle());
    // The accepted request only marks the record. The row goes when the table reads its ids again,
    // and that skips marked ones.
    pRec->updateTable();
    EXPECT_EQ(pRec->getDataSource().getIds(), (std::vector<long long>{40001, 40003}));
}

// Adds one friend, the open view and an action board. The base constructor has already set the
// server's handlers, so filling m_friends here is early enough for the first reply.
class FriendBoardsTest : public FriendPanelTest
{
protected:
    FriendBoardsTest()
    {
        m_friends = {listedPlayer(20001, "Brann", 2000)};
        openView();
        m_pBoard = FriendMoreCtrlTipBoard::create();
        m_pBoard->retain();
    }
    // Boards are closed and stepped first, so that the controller no longer holds the action board
    // when it is released; the base then takes the view down.
    ~FriendBoardsTest() override
    {
        closeAll();
        m_pBoard->release();
    }
    // The id goes in before the push, because the board looks the friend up while it opens.
    void openBoard(long long llId)
    {
        m_pBoard->setFriendId(llId);
        m_pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
    }
    bool shown(UIBoard* pBoard) { return testsupport::isBoardShown(pBoard); }
    // Works from the top down. The steps let each close finish, so that the next round finds the
    // board below it.
    void closeAll()
    {
        while (UIBoard* pTop = Singleton<UIController>::instance()->getTopBoard()) {
            pTop->close();
            m_harness.step(20);
        }
    }
    Button* button(const char* pszName)
    {
        return dynamic_cast<Button*>(m_pBoard->getWidgetLayer()->getChildUIWidgetByName(pszName));
    }

    FriendMoreCtrlTipBoard* m_pBoard = nullptr;
};

TEST_F(FriendBoardsTest, EveryButtonClosesTheBoardBeforeItsAction)
{
    openBoard(20001);
    ASSERT_TRUE(shown(m_pBoard));
    EXPECT_EQ(labelText(m_pBoard->getWidgetLayer(), "lb_name_morectrl"), "Brann");
    m_pBoard->onUIButton(button("btn_friend_remove"));
    m_harness.step(20);
    EXPECT_FALSE(shown(m_pBoard));
    // The confirmation stands over the friends screen, not over the action board.
    auto* pConfirm = dynamic_cast<FriendRemoveConfirmBoard*>(Singleton<UIController>::instance()->getTopBoard());
    ASSERT_NE(pConfirm, nullptr);
    EXPECT_EQ(pConfirm->getFriendId(), 20001);

    openBoard(20001);
    // Just the request is of interest, so the server gives no answer and no profile has to be made
    // up.
    m_server.on(1, 4, testsupport::ScriptedGameServer::silence());
    m_pBoard->onUIButton(button("btn_view_friend"));
    // Looked at without stepping a frame: the board must already be closed when its action runs.
    EXPECT_FALSE(shown(m_pBoard));
    ASSERT_TRUE(runUntilNet([this]() { return !m_server.framesOf(1, 4).empty(); }));
    // Three bytes in hex with two spaces are 8 characters. They hold the player: 33 + 28 * 128 +
    // 16384 = 20001. What follows in the body is not compared.
    EXPECT_EQ(testsupport::toHex(m_server.framesOf(1, 4).front().body).substr(0, 8), "A1 9C 01");
}

TEST_F(FriendBoardsTest, TheFightButtonOpensTheEnemyFormationOnTheFriendsEditor)
{
    openBoard(20001);
    m_pBoard->onUIButton(button("btn_friend_fight"));
    m_harness.step(20);
    EXPECT_FALSE(shown(m_pBoard));
    // The action board keeps a pointer to the formation board it opened, so the test can reach it
    // after the action board has closed.
    auto* pEnemy = static_cast<FormatAlterTipBoard*>(m_pBoard->getFormatBoard());
    ASSERT_NE(pEnemy, nullptr);
    EXPECT_TRUE(shown(pEnemy));
    EXPECT_EQ(pEnemy->getFormatType(), kFormatAlterFriend);
    EXPECT_EQ(pEnemy->getTargetId(), 20001);
}

TEST_F(FriendBoardsTest, ATouchInsideTheBoxKeepsTheBoardAndOneOutsideClosesIt)
{
    openBoard(20001);
    // Both points are given in the box's own space, so the test holds wherever the layout puts the
    // box: 10 points in from its origin, then 20 points beyond it.
    Widget* pBox = m_pBoard->getWidgetLayer()->getChildUIWidgetByName("box_touch_check");
    m_touches.tap(pBox->convertToWorldSpace(ccp(10, 10)));
    m_harness.step(2);
    EXPECT_TRUE(shown(m_pBoard));
    m_touches.tap(pBox->convertToWorldSpace(ccp(-20, -20)));
    m_harness.step(20);
    EXPECT_FALSE(shown(m_pBoard));
}

TEST_F(FriendBoardsTest, TheRemoveConfirmationReadsPreNameAndTailInOneCentredRow)
{
    FriendRemoveConfirmBoard* pConfirm = FriendRemoveConfirmBoard::create();
    pConfirm->setFriendId(20001);
    pConfirm->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    ASSERT_TRUE(shown(pConfirm));
    CCArray* pParts = pConfirm->getAlignNode()->getChildren();
    ASSERT_EQ(pParts->count(), 3u);
    const char* texts[] = {"Remove", "Brann", "from your friends?"};
    const ccColor3B colours[] = {gLightColor, gQualityGreen, gLightColor};
    float fRight = 0;
    for (unsigned int i = 0; i < 3; ++i) {
        auto* pLabel = dynamic_cast<CCLabelTTF*>(pParts->objectAtIndex(i));
        EXPECT_STREQ(pLabel->getString(), texts[i]);
        EXPECT_TRUE(sameColour(pLabel->getColor(), colours[i])) << i;
        // The labels stand on their centres, so half the width is taken off the position to get
        // the left edge.
        const float fLeft = pLabel->getPositionX() - pLabel->getContentSize().width * 0.5f;
        if (i > 0) {
            // A space apart, as words are: the row's font is 20 points, a space 0.6 of it.
            EXPECT_NEAR(fLeft - fRight, 12, 0.01) << i;
        }
        // Kept for the next part, whose left edge is measured from here.
        fRight = fLeft + pLabel->getContentSize().width;
    }
    answerNext(7, testsupport::Bytes{0});
    pConfirm->onUIButton(dynamic_cast<Button*>(pConfirm->getWidgetLayer()->getChildUIWidgetByName("btn_remove")));
    ASSERT_TRUE(settle());
    EXPECT_EQ(lastBody(7), "A1 9C 01");
}

TEST_F(FriendBoardsTest, DenyConfirmsWithARejectOfTheRowsPlayer)
{
    m_applicants = {listedPlayer(30001, "Eira", 900)};
    friends()->reqSendApplyList();
    ASSERT_TRUE(settle());
    FriendDenyConfirmBoard* pDeny = FriendDenyConfirmBoard::create();
    // This board takes the whole record, not an id, so the application must already be loaded.
    pDeny->setFriendEleVo(friends()->getFriendVoByTargetIdAndTab(30001, FriendManager::kListApplications));
    pDeny->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    EXPECT_EQ(labelText(pDeny->getWidgetLayer(), "lb_friend_name"), "Eira");
    answerNext(10, testsupport::Bytes{0});
    pDeny->onUIButton(dynamic_cast<Button*>(pDeny->getWidgetLayer()->getChildUIWidgetByName("btn_remove")));
    ASSERT_TRUE(settle());
    // The id again in groups of seven bits: 49 + 106 * 128 + 16384 = 30001.
    EXPECT_EQ(lastBody(10), "B1 EA 01");
    EXPECT_FALSE(shown(pDeny));
}

TEST_F(FriendBoardsTest, AFriendDeletedBetweenTheTapAndTheOpeningClosesTheBoardWithALog)
{
    // The friend-deleted push of player 20001.
    serverSends(kFriendModule, 102, testsupport::fromHex("A1 9C 01"));
    // The push has already removed the friend, so the lookup during the opening finds nothing; the
    // board closes itself and logs the id instead of showing an empty name.
    openBoard(20001);
    EXPECT_FALSE(shown(m_pBoard));
    EXPECT_TRUE(m_harness.captureLog().contains("no longer holds player 20001"));
}

}  // namespace
