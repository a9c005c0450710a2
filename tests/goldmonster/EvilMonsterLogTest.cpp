// The evil monsters' fight log pop-up on the shipped sample against the recording request seam: the rows in
// the order received with their challenge and friend states, the friend request by the row's whole id, a
// second push while open, and the closings by the button and by a tap outside.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameGoldMonster/View/ChallengeList.h"
#include "TestPaths.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "support/RecordingRequestSink.h"
#include "support/WidgetNamed.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

// Checks the fight log at two levels. Single rows are created straight from a log entry, and their
// labels, picture and button are compared with the entry's result and friend state; whole lists
// are pushed as boards, stepped until shown and then closed. The friend request is checked by its
// bytes in the recording sink, so no server answers, and what the row shows afterwards is its own
// doing. Lists are retained while a test uses them, because closing lets go of the board.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// Damage and challenge count are the same in each entry, as the tests vary only the name, the id
// and the two states. The states are narrowed to signed char, the type they are stored as here, so
// they must stay within -128 to 127.
GoldMstProtocol::EvilMstFightLogVO entry(const std::string& strName, long long llId, int nResult, int nFriend)
{
    GoldMstProtocol::EvilMstFightLogVO vo;
    vo.present = 1;
    vo.damage = 1200;
    vo.challengeCount = 3;
    vo.result = static_cast<signed char>(nResult);
    vo.friendState = static_cast<signed char>(nFriend);
    vo.roleName = strName;
    vo.playerId = llId;
    return vo;
}

bool sameColour(const ccColor3B& a, const ccColor3B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

class EvilMonsterLogTest : public ::testing::Test
{
protected:
    EvilMonsterLogTest() { testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777); }
    // Closes what a test left open, such as the list of hostile names, while the harness is still
    // there to step the closing frames.
    ~EvilMonsterLogTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.step(40);
    }

    static std::string text(const char* pszKey) { return Singleton<LocalString>::instance()->getStringByKey(pszKey); }
    static std::string textOf(Label* pLabel) { return pLabel->getStringValue(); }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
};

// Results 0, 1 and 4 show a text in a colour of their own, 3 shows the picture in place of the
// text, and 9, a value without a case, shows neither.
TEST_F(EvilMonsterLogTest, ChallengeStatesShowTheirTextColourOrPicture)
{
    struct Case
    {
        int nResult;
        const char* pszKey;
        bool bPicture;
        ccColor3B colour;
    };
    const Case cases[] = {
        {0, "12_challenge", false, {78, 235, 74}},
        {1, "12_challengeFail", false, {229, 69, 69}},
        {4, "12_challengeOver", false, {204, 184, 143}},
        {3, nullptr, true, {0, 0, 0}},
        {9, nullptr, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nResult);
        ChallListCell* pCell = ChallListCell::create(entry("Rook", 5, c.nResult, 3));
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(textOf(pCell->getNameLabel()), "Rook");
        EXPECT_EQ(widgetNamed(pCell, "dealy_pic")->isVisible(), c.bPicture);
        EXPECT_EQ(widgetNamed<Label>(pCell, "challenge")->isVisible(), c.pszKey != nullptr);
        // Without a key the label is hidden, so there is no text or colour to compare; the colours
        // in those two cases are placeholders.
        if (!c.pszKey) continue;
        EXPECT_EQ(textOf(widgetNamed<Label>(pCell, "challenge")), text(c.pszKey));
        EXPECT_TRUE(sameColour(widgetNamed<Label>(pCell, "challenge")->getColor(), c.colour));
    }
    // A success keeps the layout's colour.
    ChallListCell* pPlain = ChallListCell::create(entry("Rook", 5, 3, 3));
    // Result 3 hides its label without colouring it, which makes the row above the reference for
    // the layout's colour.
    ChallListCell* pSuccess = ChallListCell::create(entry("Rook", 5, 2, 3));
    ASSERT_TRUE(pPlain && pSuccess);
    EXPECT_EQ(textOf(widgetNamed<Label>(pSuccess, "challenge")), text("12_challengeSuccess"));
    EXPECT_TRUE(sameColour(widgetNamed<Label>(pSuccess, "challenge")->getColor(),
                           widgetNamed<Label>(pPlain, "challenge")->getColor()));
}

TEST_F(EvilMonsterLogTest, FriendStatesAndTheRequestByTheWholeId)
{
    struct Case
    {
        int nFriend;
        const char* pszApplying;
        bool bButton;
    };
    // Only state 0 offers the button. States 1 and 2 replace it with a text, and 3 shows neither
    // button nor text.
    const Case cases[] = {{1, "12_applying", false}, {2, "12_added", false}, {3, nullptr, false}, {0, nullptr, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nFriend);
        ChallListCell* pCell = ChallListCell::create(entry("Rook", 5, 0, c.nFriend));
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(widgetNamed<Button>(pCell, "btn_add")->isTouchEnabled(), c.bButton);
        EXPECT_EQ(widgetNamed<Label>(pCell, "applying")->isVisible(), c.pszApplying != nullptr);
        if (c.pszApplying) {
            EXPECT_EQ(textOf(widgetNamed<Label>(pCell, "applying")), text(c.pszApplying));
        }
    }

    // The id needs more than 32 bits; cut to 32 it would be 1. On the wire it takes six bytes of
    // seven bits each, lowest first: 81 carries the 1, four bytes of 80 carry zeros, and 02 stands
    // at bit 35, which gives 2 * 2^35 = 2^36.
    const long long llFar = (1LL << 36) + 1;
    ChallListCell* pCell = ChallListCell::create(entry("Far", llFar, 0, 0));
    ASSERT_NE(pCell, nullptr);
    pCell->addFriendCallback(widgetNamed<Button>(pCell, "btn_add"), TOUCH_EVENT_BEGAN);
    EXPECT_TRUE(m_sink.requests().empty());
    // The request goes out on the release of the touch; the press before it sent nothing.
    pCell->addFriendCallback(widgetNamed<Button>(pCell, "btn_add"), TOUCH_EVENT_ENDED);
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"14.4"}));
    // player 2^36 + 1
    EXPECT_EQ(testsupport::toHex(m_sink.last().body()), "81 80 80 80 80 02");
    // The row changes as soon as the request is sent, without waiting for a reply.
    EXPECT_FALSE(widgetNamed<Button>(pCell, "btn_add")->isTouchEnabled());
    EXPECT_EQ(textOf(widgetNamed<Label>(pCell, "applying")), text("12_applying"));
    // The callback is called directly, past the disabled button, so the row itself has to refuse a
    // second request.
    pCell->addFriendCallback(widgetNamed<Button>(pCell, "btn_add"), TOUCH_EVENT_ENDED);
    EXPECT_EQ(m_sink.requests().size(), 1u);
}

TEST_F(EvilMonsterLogTest, TheListShowsItsRowsInOrderOnceAndClosesByButtonOrOutsideTap)
{
    ChallengeList* pList = ChallengeList::create(1, {entry("First", 1, 0, 3), entry("Second", 2, 1, 3)});
    ASSERT_NE(pList, nullptr);
    // Held here: the board controller lets a closed board go, and the test still asks it.
    pList->retain();
    EXPECT_EQ(pList->getLogKind(), 1);
    pList->pushUIBoard(false, nullptr, false);
    // Pushing a list that is already open must neither break it nor double its rows; two are
    // counted below.
    pList->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    EXPECT_TRUE(testsupport::isBoardShown(pList));
    EXPECT_EQ(pList->numberOfCellsInTableView(pList->getTableView()), 2u);
    ChallListCell* pTop = dynamic_cast<ChallListCell*>(pList->getTableView()->cellAtIndex(0));
    ASSERT_NE(pTop, nullptr);
    EXPECT_EQ(textOf(pTop->getNameLabel()), "First");
    pList->onCloseClick(nullptr);
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(pList));
    // Besides leaving the screen, the list has to drop its pushed mark, which the repeated push
    // above relied on.
    EXPECT_FALSE(pList->isPushed());
    pList->release();

    // A log without entries still opens as a board and can be closed.
    ChallengeList* pEmpty = ChallengeList::create(0, {});
    ASSERT_NE(pEmpty, nullptr);
    pEmpty->retain();
    pEmpty->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    ASSERT_TRUE(testsupport::isBoardShown(pEmpty));
    // A real touch near the lower left corner of the screen, outside the pop-up, goes through the
    // touch driver instead of a direct call to the handler.
    m_touches.tap(ccp(5, 5));
    m_harness.step(20);
    EXPECT_FALSE(testsupport::isBoardShown(pEmpty));
    pEmpty->release();
}

TEST_F(EvilMonsterLogTest, ChallengersNamesStayInTheirRows)
{
    std::vector<GoldMstProtocol::EvilMstFightLogVO> entries;
    // The ids count up from 1, since the size is read before the entry is added.
    for (const std::string& strHostile : testsupport::hostileTexts())
        entries.push_back(entry(strHostile, static_cast<long long>(entries.size()) + 1, 1, 3));
    ChallengeList* pList = ChallengeList::create(1, entries);
    ASSERT_NE(pList, nullptr);
    pList->retain();
    pList->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    for (unsigned int i = 0; i < entries.size(); ++i) {
        ChallListCell* pRow = dynamic_cast<ChallListCell*>(pList->getTableView()->cellAtIndex(i));
        // The table holds cells only for rows in view and gives null for the others, so rows
        // further down are skipped.
        if (!pRow) continue;
        EXPECT_EQ(testsupport::shownAsWritten(pRow->getNameLabel(), entries[i].roleName), "") << i;
    }
    // Each misplaced text is reported as a failure of its own, so one run names them all.
    for (const std::string& strFault : testsupport::textsOutOfPlace(m_harness.writablePath(), "challenge-log.png"))
        ADD_FAILURE() << strFault;
    // Gives back only the test's own reference; the list is still open here and is closed by the
    // fixture.
    pList->release();
}

}  // namespace
