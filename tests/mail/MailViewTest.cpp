// The mail screens on the shipped layouts against the scripted server: the mail list with its tabs,
// badges and pages, the reading board and the writing board.

#include "MailWorld.h"

#include "CoreController/UIController.h"
#include "GameModule/GameMail/MailModel.h"
#include "GameModule/GameMail/View/MailCountLabel.h"
#include "GameModule/GameMail/View/MailMainView.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameMail/View/MailReadParts.h"
#include "GameModule/GameMail/View/MailReadTipBoard.h"
#include "GameModule/GameMail/View/MailWriteBoard.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "support/BoardLooks.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "support/ShownTip.h"
#include "testing/TouchDriver.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UITextField.h"

#include <map>
#include <string>

// Drives the mail screens through their own methods, the text input dispatcher and taps, then
// checks labels, visibility and the exact request bytes sent. The usual path is to queue the
// server's answer, act, let the world settle, and read what changed. The order matters because an
// answer has to be waiting before the action that asks for it. The fixture holds at most one list
// view and one writer, which the tests share with its helpers, while reading boards and the mail
// panel are opened and closed by the tests. Boxes may be filled through the manager before a view
// opens, so that the view starts from held mails instead of a fetch.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Reward types as they go into the first field of a reward. Only type 3 adds to the crystal sum:
// rewards of 50 crystals, one item and 20 crystals count as 70.
const int kCrystal = 3;
const int kItem = 0;
// A three-byte character.
const char* const kThreeByteChar = "\xE4\xB8\xAD";

// Takes the mail by value, so a temporary such as Mail(3) can be given rewards in the middle of an
// expression and the caller's own mail stays as it was.
Mail withRewards(Mail mail, const std::vector<testsupport::MailReward>& rewards)
{
    mail.rewards = rewards;
    return mail;
}

// Reads either kind of text widget. When the name is missing or belongs to another kind, the casts
// give null and a marker with the name comes back, so the failed comparison tells which widget was
// not found.
std::string mailLabelText(CCWidgetLayer* pLayer, const char* pszName)
{
    Widget* pWidget = pLayer->getChildUIWidgetByName(pszName);
    if (Label* pLabel = dynamic_cast<Label*>(pWidget)) return pLabel->getStringValue();
    if (TextField* pField = dynamic_cast<TextField*>(pWidget)) return pField->getStringValue();
    return "<no label " + std::string(pszName) + ">";
}

// A node's own flag is not enough, because cocos2d-x skips the children of a hidden node: one
// hidden ancestor makes the result false.
bool shownOnScreen(CCNode* pNode)
{
    for (; pNode; pNode = pNode->getParent())
        if (!pNode->isVisible()) return false;
    return true;
}

// Holds its own reference to the list view and the writer, so tests may take them off the scene
// and put them back. Boards made by read() are not kept here, and the tests close them themselves.
class MailViewTest : public MailWorld
{
protected:
    MailViewTest()
    {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Mail/Mail0.plist");
        loadFriends(testsupport::scriptedFriends());
        // Every mail request and the friend list have an answer; a test answers the next one its own way.
        testsupport::scriptMail(m_server, [](testsupport::ScriptedGameServer::Responder r) { return r; });
        m_server.on(kFriendModule, 1,
                    testsupport::ScriptedGameServer::replyWith(testsupport::friendListBody(testsupport::scriptedFriends())));
    }
    ~MailViewTest() override
    {
        // The views leave the scene first and frames run before the references go, so whatever is
        // still under way on them meets living objects. Either pointer is null when the test did
        // not open that view.
        if (m_pView) m_pView->removeFromParent();
        if (m_pWrite) m_pWrite->removeFromParent();
        m_harness.step(20);
        CC_SAFE_RELEASE(m_pView);
        CC_SAFE_RELEASE(m_pWrite);
    }

    // The list view on the running scene, with the server answering the box it fetches.
    void openView(const std::vector<Mail>& mails = {})
    {
        // Queued before the view exists, so the fetch made while it opens finds this list. A box
        // that is already listed makes no request at all on opening.
        answerNextOf(kMailModule, 1, mailsBody(mails));
        m_pView = MailMainView::create();
        ASSERT_NE(m_pView, nullptr);
        // create() hands back an autoreleased object. This reference keeps it alive through
        // removeFromParent and is given up in the destructor.
        m_pView->retain();
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
        ASSERT_TRUE(settle());
        m_pView->playResFadeAction();
        m_harness.step(2);
    }
    // The mail window opened on an empty list, as the home screen opens it.
    MailPanel* openPanelOnTheList()
    {
        // The scene load comes before the opening, and tests that use this helper call
        // onSceneUnload at their end. The function returns a value, so gtest's ASSERT macros
        // cannot be used in it and callers check the board themselves.
        MailPanel* pPanel = Singleton<MailPanel>::instanceInit();
        pPanel->onSceneLoad();
        answerNextOf(kMailModule, 1, mailsBody({}));
        pPanel->openMailBoardWithType(kEnterMailList);
        m_harness.step(30);
        return pPanel;
    }
    void openWriter()
    {
        // Retained before any frame runs, for the same reason as the list view. A failed ASSERT
        // here leaves only this helper, not the test that called it.
        m_pWrite = MailWriteBoard::create();
        ASSERT_NE(m_pWrite, nullptr);
        m_pWrite->retain();
        answerNextOf(kMailModule, 3, testsupport::Bytes{0});
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pWrite);
        ASSERT_TRUE(settle());
    }
    // Opens a reading board on a record that belongs to no box of the manager. The record built by
    // mailVo carries no box type, so nType is set by hand, and the board's button title depends on
    // it.
    MailReadTipBoard* read(const Mail& mail, int nType)
    {
        MailElementVo* pMail = MailElementVo::create();
        pMail->parseMailDetailByMailVo(mailVo(mail));
        pMail->setMailTypeId(nType);
        MailReadTipBoard* pBoard = MailReadTipBoard::create();
        pBoard->setMailEleVo(pMail);
        pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
        return pBoard;
    }
    // The text goes to whichever input has the keyboard, so attachWithIME has to succeed first.
    // The length is in bytes: three three-byte characters are passed as 9.
    void type(const std::string& strText)
    {
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(strText.data(), static_cast<int>(strText.size()));
    }
    std::string count() { return m_pWrite->getCountLabel()->getStringValue(); }
    bool shown(const char* pszName) { return shownOnScreen(m_pView->getChildUIWidgetByName(pszName)); }

    // Null until openView or openWriter runs. The helpers count() and shown() read through these
    // pointers, so the matching open call must come first.
    MailMainView* m_pView = nullptr;
    MailWriteBoard* m_pWrite = nullptr;
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(MailViewTest, OpeningSelectsTheLastBoxAndAnEmptyPrivateBoxShowsItsPage)
{
    // Listing a box also selects it, and the view opens on the box selected last. Tab 1 is the
    // system box and tab 2 the private one, hence the index 2 below.
    listBox(MailManager::kPrivateMail, {});
    forgetRequests();
    openView();
    // Listed today: the view redraws from what is held.
    EXPECT_TRUE(mailRequests().empty());
    EXPECT_EQ(m_pView->getTabBar()->getCurrentSelectedIndex(), 2);
    EXPECT_TRUE(shown("box_private_nomail"));
    EXPECT_FALSE(shown("box_mail_normal"));
    EXPECT_EQ(mailLabelText(m_pView, "label_mail_num"), "0/200");
}

TEST_F(MailViewTest, TheFirstOpeningFetchesTheSystemBoxAndDrawAllFollowsItsRewards)
{
    openView({Mail(1), Mail(2)});
    // Method 1 with the box byte 00, the system box, which is the selected one when nothing has
    // been chosen before.
    EXPECT_EQ(mailRequests(), (std::vector<std::string>{"1:00"}));
    EXPECT_TRUE(shown("box_mail_normal"));
    EXPECT_EQ(mailLabelText(m_pView, "label_mail_num"), "2/200");
    EXPECT_FALSE(m_pView->boundWidget<Button>("btn_draw_mail")->isVisible()) << "no mail has rewards";

    // An announced mail of the box shown is fetched at once.
    answerNextOf(kMailModule, 2, mailsBody({withRewards(Mail(3), {{kCrystal, 10, 0}})}));
    // One announced system mail while that box is on screen. Mail 3 joins the held mails 1 and 2,
    // which gives 3/200, and as the first mail with rewards it brings up the draw button.
    setNewMailCounts(1, 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(mailLabelText(m_pView, "label_mail_num"), "3/200");
    EXPECT_TRUE(m_pView->boundWidget<Button>("btn_draw_mail")->isVisible());
    EXPECT_TRUE(m_pView->boundWidget<Button>("btn_draw_mail")->isTouchEnabled());
}

TEST_F(MailViewTest, AnnouncedSystemMailsShowOnTheOtherTabUntilItIsChosen)
{
    listBox(MailManager::kSystemMail, {Mail(5)});
    // The private box is listed second so that it is the selected one, and the system mails
    // announced below then belong to the tab that is not on screen.
    listBox(MailManager::kPrivateMail, {});
    openView();
    forgetRequests();
    setNewMailCounts(3, 0);
    EXPECT_EQ(m_pView->getTabBadge(1)->getLabelCount(), 3);
    EXPECT_TRUE(m_pView->getTabBadge(1)->isVisible());
    EXPECT_FALSE(m_pView->getTabBadge(2)->isVisible());

    // Three mails were announced but only mail 6 comes back. The badge still falls to 0, so it is
    // cleared by the fetch and not reduced by the number of mails received.
    answerNextOf(kMailModule, 2, mailsBody({Mail(6)}));
    m_pView->getTabBar()->setSelectPage(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_pView->getTabBadge(1)->getLabelCount(), 0);
    EXPECT_FALSE(m_pView->getTabBadge(1)->isVisible());
    EXPECT_EQ(mailRequests(), (std::vector<std::string>{"2:05 00"})) << "the mails newer than the largest id held";
}

TEST_F(MailViewTest, EachTabsBadgeStandsOnItsOwnTabClearOfTheOtherAndOfTheCounters)
{
    listBox(MailManager::kSystemMail, {Mail(5)});
    openView();
    // A node's box on the screen, in points.
    const auto screenBox = [](CCNode* pNode) {
        // Two opposite corners are converted instead of using the size as it is, so any scale on
        // the node or its parents is already in the width and height.
        const CCSize size = pNode->getContentSize();
        const CCPoint low = pNode->convertToWorldSpace(CCPointZero);
        const CCPoint high = pNode->convertToWorldSpace(CCPoint(size.width, size.height));
        return CCRect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const CCSize screen = CCDirector::sharedDirector()->getWinSize();
    Widget* pCounters = m_pView->getChildUIWidgetByName("box_mailmain_respanel");
    ASSERT_NE(pCounters, nullptr);
    const CCRect counters = screenBox(pCounters);
    for (int nTab : {1, 2}) {
        MailCountLabel* pBadge = m_pView->getTabBadge(nTab);
        // A two-digit and a three-digit number, so the room for wider text is tried too. The count
        // has to be positive, since the badge hides otherwise and the check below would stop the
        // test.
        pBadge->setLabelCount(nTab == 1 ? 10 : 999, false);
        ASSERT_TRUE(pBadge->isVisible());
        Widget* pTab = m_pView->getChildUIWidgetByName(nTab == 1 ? "tab1" : "tab2");
        ASSERT_NE(pTab, nullptr);
        const CCRect tab = screenBox(pTab);
        const CCRect tag = screenBox(pBadge);
        const CCRect count = screenBox(pBadge->getCountLabel());
        // The tag and its number are measured apart, because a label's box can reach past the
        // picture it lies on.
        for (const CCRect& part : {tag, count}) {
            EXPECT_GE(part.getMinX(), tab.getMinX()) << "tab " << nTab;
            EXPECT_LE(part.getMaxX(), tab.getMaxX()) << "tab " << nTab;
            // The y axis points up, so the bottom of the badge has to lie at the top edge of the
            // tab or higher, with one point of slack.
            EXPECT_GE(part.getMinY(), tab.getMaxY() - 1) << "above its tab's title, tab " << nTab;
            EXPECT_LE(part.getMaxY(), screen.height) << "tab " << nTab;
            EXPECT_LE(part.getMaxX(), counters.getMinX()) << "tab " << nTab;
        }
    }
}

TEST_F(MailViewTest, LeavingTheListSetsTheMailHintFromTheTwoFlags)
{
    openView({});
    m_pView->removeFromParent();
    // The view is put back and taken off with the system flag down both times, so the hint must
    // equal the private flag. True comes first, so the second pass also shows that a raised hint
    // is lowered again.
    for (bool bPrivate : {true, false}) {
        mail()->setNewSystemMail(false);
        mail()->setNewPrivateMail(bPrivate);
        CCDirector::sharedDirector()->getRunningScene()->addChild(m_pView);
        m_harness.step(1);
        m_pView->removeFromParent();
        EXPECT_EQ(mailHint(), bPrivate);
    }
}

TEST_F(MailViewTest, TheCountBadgeShowsOnlyAPositiveCount)
{
    MailCountLabel* pBadge = MailCountLabel::create();
    // A positive count stands before 0 and before -1, so hiding and emptying the text are tried on
    // a badge that was showing a number.
    for (int nCount : {3, 0, 12, -1}) {
        pBadge->setLabelCount(nCount, false);
        EXPECT_EQ(pBadge->isVisible(), nCount > 0) << nCount;
        EXPECT_EQ(std::string(pBadge->getCountLabel()->getString()), nCount > 0 ? std::to_string(nCount) : "");
    }
}

TEST_F(MailViewTest, TheCloseButtonGoesBackToTheListOnlyWhenOpenedOnIt)
{
    MailPanel* pPanel = openPanelOnTheList();
    ASSERT_TRUE(testsupport::isBoardShown(pPanel));
    // The writing board opened from the list is one step deeper: the first close returns to the
    // list and the second shuts the window.
    pPanel->openWriteBoard(nullptr);
    m_harness.step(2);
    pPanel->onCloseButton(nullptr);
    m_harness.step(2);
    EXPECT_TRUE(testsupport::isBoardShown(pPanel));
    EXPECT_EQ(pPanel->getWidgetLayer(), pPanel->getMailMainView());
    pPanel->onCloseButton(nullptr);
    m_harness.step(30);
    EXPECT_FALSE(testsupport::isBoardShown(pPanel));

    // Opened straight on the writing board there is no list to go back to, so a single close shuts
    // the window. The friend's id arrives as the receiver.
    pPanel->openWriteBoardByFriendId(20003);
    m_harness.step(30);
    ASSERT_TRUE(testsupport::isBoardShown(pPanel));
    EXPECT_EQ(pPanel->getWidgetLayer(), pPanel->getWriteBoard());
    EXPECT_EQ(pPanel->getWriteBoard()->getReceiverId(), 20003);
    pPanel->onCloseButton(nullptr);
    m_harness.step(30);
    EXPECT_FALSE(testsupport::isBoardShown(pPanel));
    pPanel->onSceneUnload();
    ASSERT_TRUE(settle());
}

// The resource bars of the list and of the writing board stand on the screen beside the title and the
// buttons; the typing bar, which lies where they stand, hides the writer's while it shows.
TEST_F(MailViewTest, TheResourceBarsStandOnTheScreenBesideTheFrame)
{
    MailPanel* pPanel = openPanelOnTheList();
    ASSERT_TRUE(testsupport::isBoardShown(pPanel));
    // The helper returns the boxes found out of place, so an empty vector means that the whole bar
    // stands where it should.
    EXPECT_EQ(testsupport::resBoxesOffFrame(pPanel, pPanel->getMailMainView()->getResBar()), std::vector<int>{});
    pPanel->openWriteBoard(nullptr);
    m_harness.step(30);
    MailWriteBoard* pWrite = pPanel->getWriteBoard();
    EXPECT_EQ(testsupport::resBoxesOffFrame(pPanel, pWrite->getResBar()), std::vector<int>{});
    ASSERT_TRUE(pWrite->getInputBox()->attachWithIME());
    EXPECT_FALSE(pWrite->getResBar()->isVisible());
    pWrite->getInputBox()->detachWithIME();
    EXPECT_TRUE(pWrite->getResBar()->isVisible());
    // Two closes are needed here, one from the writer to the list and one to shut the window.
    pPanel->onCloseButton(nullptr);
    pPanel->onCloseButton(nullptr);
    m_harness.step(30);
    pPanel->onSceneUnload();
    ASSERT_TRUE(settle());
}

TEST_F(MailViewTest, TheReadButtonSaysWhatItDoes)
{
    // The title follows from the box type and the rewards: a system mail with rewards says Draw,
    // one without says Read, and a private mail says Reply.
    const struct
    {
        Mail mail;
        int type;
        const char* title;
    } cases[] = {
        {withRewards(Mail(1), {{kCrystal, 5, 0}}), MailManager::kSystemMail, "Draw"},
        {Mail(2), MailManager::kSystemMail, "Read"},
        {Mail(3, 20003, "Dorn", 2), MailManager::kPrivateMail, "Reply"},
    };
    for (const auto& c : cases) {
        MailReadTipBoard* pBoard = read(c.mail, c.type);
        EXPECT_EQ(pBoard->getButton()->getTitleText(), c.title);
        pBoard->close();
        m_harness.step(20);
    }
}

TEST_F(MailViewTest, AnotherPlayersMailShowsAsWrittenInTheListAndTheReadingBoard)
{
    std::vector<Mail> mails;
    for (const std::string& strHostile : testsupport::hostileTexts()) {
        // Ids count up from 1 because size() is taken before the push. The same text serves as
        // sender, theme and content, so one mail tries it in all three places.
        Mail mail(static_cast<long long>(mails.size()) + 1, 20003, strHostile, 2);
        mail.theme = strHostile;
        mail.content = strHostile;
        mails.push_back(mail);
    }
    openView(mails);
    // Sender, theme and text keep to their row, off the validity line below them.
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "mail-list.png"))
        ADD_FAILURE() << strFault;
    // The list shows four rows at once: the last mails' at the top, the first mails' once scrolled down.
    std::map<std::string, std::string> listed;
    // An empty result means that the text was found as written, and anything else describes the
    // fault. The map is keyed by sender name, so the texts have to differ from one another.
    for (const Mail& mail : mails) listed[mail.senderName] = testsupport::shownAsWritten(m_pView, mail.senderName);
    m_pView->getTable()->setContentOffset(m_pView->getTable()->maxContainerOffset());
    m_harness.step(2);
    for (const Mail& mail : mails) {
        // Only mails that were not found before scrolling are looked up again. A row that has now
        // left the screen keeps its good result, and being shown in one of the two positions is
        // enough.
        if (!listed[mail.senderName].empty()) listed[mail.senderName] = testsupport::shownAsWritten(m_pView, mail.senderName);
    }
    for (const Mail& mail : mails) {
        EXPECT_EQ(listed[mail.senderName], "") << "list: " << mail.senderName;
        MailReadTipBoard* pBoard = read(mail, MailManager::kPrivateMail);
        EXPECT_EQ(testsupport::shownAsWritten(pBoard, mail.senderName), "") << "board: " << mail.senderName;
        pBoard->close();
        m_harness.step(20);
    }
}

TEST_F(MailViewTest, DrawingCountsTheMailsCrystalsAndASuccessClosesTheBoard)
{
    // The item stands between the two crystal rewards, so the sum has to pass over it and go on:
    // 50 + 20 = 70.
    listBox(MailManager::kSystemMail, {withRewards(Mail(4), {{kCrystal, 50, 0}, {kItem, 1, 20001}, {kCrystal, 20, 0}})});
    MailReadTipBoard* pBoard = MailReadTipBoard::create();
    pBoard->setMailEleVo(mail()->getMailElementVoByIdAndType(4, MailManager::kSystemMail));
    pBoard->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    forgetRequests();
    answerNextOf(kMailModule, 6, testsupport::Bytes{0});
    pBoard->drawMailHandler();
    EXPECT_EQ(mail()->getCrystalNum(), 70) << "set before the request goes";
    ASSERT_TRUE(settle());
    // Method 6 with mail id 4 and box byte 00 for the system box. After the success answer the
    // manager no longer holds the mail, and the board closes without a call from the test.
    EXPECT_EQ(mailRequests(), (std::vector<std::string>{"6:04 00"}));
    EXPECT_EQ(mail()->getMailElementVoByIdAndType(4, MailManager::kSystemMail), nullptr);
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));
}

TEST_F(MailViewTest, AConfirmedClearSaysHowManyReadMailsWentOrThatNoneCould)
{
    // State 1 marks the mail as read. Mail 1 stays unread, so of the two mails only this one can
    // go and the count falls from 2 to 1.
    Mail read{2};
    read.state = 1;
    openView({Mail(1), read});
    // Empties whatever tip is still pending, so that the next one taken comes from the clear.
    testsupport::takeShownTip();
    m_pView->clearMailListReq();
    EXPECT_EQ(testsupport::takeShownTip(), "Read mails cleared: 1");
    EXPECT_EQ(mailLabelText(m_pView, "label_mail_num"), "1/200");

    // The mail left is unread, so nothing qualifies now: the tip changes while the count and the
    // list page stay.
    m_pView->clearMailListReq();
    EXPECT_EQ(testsupport::takeShownTip(), "No read mail without rewards to clear");
    EXPECT_EQ(mailLabelText(m_pView, "label_mail_num"), "1/200");
    EXPECT_TRUE(shown("box_mail_normal"));
}

TEST_F(MailViewTest, SevenGoodsMakeThreeRowsOfThree)
{
    std::vector<testsupport::MailReward> goods(7, {kItem, 1, 20001});
    MailReadTipBoard* pBoard = read(withRewards(Mail(7), goods), MailManager::kSystemMail);
    CCNode* pGrid = pBoard->getRewardList()->getGoodsGrid();
    ASSERT_NE(pGrid, nullptr);
    // Seven goods at three to a row fill rows of 3, 3 and 1.
    EXPECT_FLOAT_EQ(pGrid->getContentSize().height, 280);
    ASSERT_EQ(pGrid->getChildrenCount(), 7u);
    // Index 6 is column 0 (6 % 3) of row 2 (6 / 3), both counted from zero, so it stands at the
    // left with x 15. Its y of 80 is 200 below the grid's height of 280, two rows down.
    CCNode* pSeventh = static_cast<CCNode*>(pGrid->getChildren()->objectAtIndex(6));
    EXPECT_FLOAT_EQ(pSeventh->getPositionX(), 15);
    EXPECT_FLOAT_EQ(pSeventh->getPositionY(), 80) << "the top of the third row";
    pBoard->close();
    m_harness.step(20);
}

TEST_F(MailViewTest, ATouchOutsideTheBoardClosesItAndOneInsideDoesNot)
{
    MailReadTipBoard* pBoard = read(withRewards(Mail(8), {{kCrystal, 5, 0}}), MailManager::kSystemMail);
    Widget* pRect = pBoard->getWidgetLayer()->getChildUIWidgetByName("box_touch_rect_read");
    const CCRect rect = testsupport::widgetWorldRect(pRect);
    // The first tap lands 5 points under the top edge and the second 20 points left of the box, so
    // the two differ in the one thing tested, the side of the border they fall on.
    m_touches.tap(ccp(rect.getMidX(), rect.getMaxY() - 5));
    m_harness.step(2);
    EXPECT_TRUE(testsupport::isBoardShown(pBoard));
    m_touches.tap(ccp(rect.getMinX() - 20, rect.getMidY()));
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));
}

TEST_F(MailViewTest, ABoardOutlivesItsMailBeingDroppedByARefreshedBox)
{
    listBox(MailManager::kPrivateMail, {Mail(9, 20003, "Dorn", 2)});
    MailReadTipBoard* pBoard = MailReadTipBoard::create();
    // The board is given the manager's own record, not one built by read(). It has to keep a
    // reference of its own, or closing after the refresh below would use a record already freed.
    pBoard->setMailEleVo(mail()->getMailElementVoByIdAndType(9, MailManager::kPrivateMail));
    pBoard->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    // A new day: the box is listed anew and lets go of every record it held.
    answerNextOf(kMailModule, 1, mailsBody({}));
    mail()->reqMailListByTypeId(MailManager::kPrivateMail);
    ASSERT_TRUE(settle());
    forgetRequests();
    answerNextOf(kMailModule, 5, testsupport::Bytes{0});
    pBoard->close();
    ASSERT_TRUE(settle());
    // Method 5 with mail id 9 and box byte 01 for the private box, both still known to the board
    // though the manager has let the mail go.
    EXPECT_EQ(mailRequests(), (std::vector<std::string>{"5:09 01"})) << "closing an unread mail reads it";
    m_harness.step(20);
}

TEST_F(MailViewTest, TheWriterCountsCharactersAndStopsAtFifty)
{
    openWriter();
    m_pWrite->setFriendIdToMail(20003);
    ASSERT_TRUE(m_pWrite->getInputBox()->attachWithIME());
    type("abcdefghij");
    EXPECT_EQ(count(), "10/50");
    // Thirteen times three characters make 39, and with the ten letters 49. The limit is checked
    // before an insertion and not after it, so three more give 52 and the next one is refused.
    for (int i = 0; i < 13; ++i) type(std::string(kThreeByteChar) + kThreeByteChar + kThreeByteChar);
    EXPECT_EQ(count(), "49/50");
    type("xyz");
    EXPECT_EQ(count(), "52/50") << "at 49 an insertion is taken whole";
    type("q");
    EXPECT_EQ(count(), "52/50") << "at 50 or more an insertion is refused";

    // Deleting still works above the limit and takes one character at a time, from 52 to 51.
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(count(), "51/50");
}

TEST_F(MailViewTest, WideCharactersCountOneEach)
{
    openWriter();
    m_pWrite->setFriendIdToMail(20003);
    ASSERT_TRUE(m_pWrite->getInputBox()->attachWithIME());
    // Nine bytes but three characters. A count by bytes would read 9/50.
    type(std::string(kThreeByteChar) + kThreeByteChar + kThreeByteChar);
    EXPECT_EQ(count(), "3/50");
    EXPECT_NE(m_pWrite->getShownText(), nullptr);
}

TEST_F(MailViewTest, TheTextFollowsTheBoxAcrossClosingAndReopeningTheKeyboard)
{
    openWriter();
    m_pWrite->setFriendIdToMail(20003);
    ASSERT_TRUE(m_pWrite->getInputBox()->attachWithIME());
    type("abcdefghij");
    // The line break closes the keyboard and is not added to the text: with "k" typed after
    // reopening, the count is 11 and the content holds no break.
    type("\n");
    EXPECT_EQ(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr) << "return closes the keyboard";
    ASSERT_TRUE(m_pWrite->getInputBox()->attachWithIME());
    type("k");
    EXPECT_EQ(count(), "11/50");
    EXPECT_EQ(m_pWrite->getEditorContent(), "abcdefghijk");
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(count(), "10/50");
    EXPECT_STREQ(m_pWrite->getInputBox()->getString(), "abcdefghij");
}

TEST_F(MailViewTest, SendingNeedsAReceiverAndWords)
{
    openWriter();
    forgetRequests();
    ASSERT_TRUE(m_pWrite->getInputBox()->attachWithIME());
    type("hello");
    testsupport::takeShownTip();
    // There are words but no receiver, so the receiver's tip comes up. The second send below has a
    // receiver and no words. Neither sends a request.
    m_pWrite->sendMail();
    EXPECT_EQ(testsupport::takeShownTip(), "Choose a friend to write to.");
    m_pWrite->setFriendIdToMail(20003);
    EXPECT_EQ(count(), "5/50") << "a friend keeps the words";
    m_pWrite->getInputBox()->setString("");
    m_pWrite->sendMail();
    EXPECT_EQ(testsupport::takeShownTip(), "Write something first.");
    EXPECT_TRUE(mailRequests().empty());
}

TEST_F(MailViewTest, AReceiverWhoIsNoFriendEmptiesTheWords)
{
    openWriter();
    m_pWrite->setFriendIdToMail(20003);
    ASSERT_TRUE(m_pWrite->getInputBox()->attachWithIME());
    type("hello");
    // The friend list has no 20099, so the receiver's name, the words, the counter and the shown
    // text are all emptied, where a known friend would have kept the words.
    m_pWrite->setFriendIdToMail(20099);
    EXPECT_EQ(count(), "0/50");
    EXPECT_STREQ(m_pWrite->getInputBox()->getString(), "");
    EXPECT_EQ(m_pWrite->getShownText(), nullptr);
    EXPECT_EQ(std::string(m_pWrite->boundWidget<TextField>("tf_friend_name")->getStringValue()), "");
}

TEST_F(MailViewTest, TheChosenThemeIsSentAndRememberedAndASentMailClearsItsText)
{
    openWriter();
    m_pWrite->setFriendIdToMail(20003);
    EXPECT_EQ(std::string(m_pWrite->boundWidget<TextField>("tf_friend_name")->getStringValue()), "Dorn");
    // The list counts from 0 and the themes sent from 1, so index 2 goes out as theme 3.
    m_pWrite->getThemeList()->setSelectIdx(2);
    m_pWrite->clickPopListCallBack();
    ASSERT_TRUE(m_pWrite->getInputBox()->attachWithIME());
    type("hello");
    forgetRequests();
    answerNextOf(kMailModule, 4, testsupport::Bytes{0});
    m_pWrite->sendMail();
    ASSERT_TRUE(settle());
    // Receiver 20003, theme 3, "hello".
    EXPECT_EQ(mailRequests(), (std::vector<std::string>{"4:A3 9C 01 03 05 68 65 6C 6C 6F"}));
    // The text goes; the friend written to stays the receiver, as "To:" and the friend's row show.
    EXPECT_EQ(m_pWrite->getReceiverId(), 20003);
    EXPECT_EQ(count(), "0/50");
    EXPECT_STREQ(m_pWrite->getInputBox()->getString(), "");
    EXPECT_EQ(std::string(m_pWrite->boundWidget<TextField>("tf_friend_name")->getStringValue()), "Dorn");
    EXPECT_EQ(m_pWrite->getThemeList()->getSelectIdx(), 2) << "the next mail starts on the theme chosen";
}

TEST_F(MailViewTest, AReplyTakesTheMailsThemeAndAThemeBelowOneTakesTheFirst)
{
    openWriter();
    const struct
    {
        signed char themeId;
        // The index is the theme less one and never below 0: 4 gives 3, 1 gives 0, and both 0 and
        // -3 are held at 0. The first case moves the selection away from 0, so the next has to
        // bring it back.
        int index;
    } cases[] = {{4, 3}, {1, 0}, {0, 0}, {-3, 0}};
    for (const auto& c : cases) {
        MailElementVo* pMail = MailElementVo::create();
        pMail->parseMailDetailByMailVo(mailVo(Mail(11, 20003, "Dorn", c.themeId)));
        m_pWrite->setMailFriendIdToApply(pMail);
        // The cast makes gtest print the theme as a number, since a signed char would be printed
        // as a character.
        EXPECT_EQ(m_pWrite->getThemeList()->getSelectIdx(), c.index) << int(c.themeId);
        EXPECT_EQ(m_pWrite->getReceiverId(), 20003);
    }
}

}  // namespace
