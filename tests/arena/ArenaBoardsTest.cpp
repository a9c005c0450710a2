// The arena's pop-ups on the shipped layouts: the confirm boards, the alert board and the slogan board,
// against the recording request seam.

#include "ArenaWorld.h"

#include "CCIMEDispatcher.h"
#include "GameData/TableNames.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/SharedViews/ArenaAlertBoard.h"
#include "GameModule/GameArena/View/ArenaConfirmBoards.h"
#include "GameModule/GameArena/View/ArenaSloganBoard.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "UIButton.h"
#include "UILabel.h"
#include "support/BoardLooks.h"
#include "support/ScopedTableRow.h"
#include "support/WidgetNamed.h"
#include "testing/TouchDriver.h"

// Checks the arena's pop-ups by opening them on a loaded arena page, tapping their real buttons
// and comparing the requests that were recorded. The page reply comes first, because the boards
// take their counts and costs from it. Opening and closing are animated, so each is followed by
// harness steps before anything is read. The fixture holds a reference to the boards it opens,
// which lets a test still ask a closed board whether it is shown.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// A point near the corner of the screen, clear of the boards, which stands for a touch beside
// them.
const CCPoint kOutside(5, 5);

class ArenaBoardsTest : public ArenaWorld
{
protected:
    // Boards that a test left open are closed first and their closing is played out, and only then
    // are the references released. Releasing earlier could free a board while it is still
    // animating.
    ~ArenaBoardsTest() override
    {
        for (UIBoard* pBoard : m_boards) {
            if (testsupport::isBoardShown(pBoard)) pBoard->close();
        }
        m_harness.step(20);
        for (UIBoard* pBoard : m_boards) pBoard->release();
    }

    // The board made, shown and its drop-in played out; held by the test.
    template <class Board>
    Board* open(Board* pBoard)
    {
        // EXPECT is used because a gtest ASSERT needs a function that returns void. The board
        // comes from new with one reference, which the destructor gives back through m_boards.
        EXPECT_TRUE(pBoard->init());
        m_boards.push_back(pBoard);
        pBoard->pushUIBoard(false, nullptr, false, false);
        m_harness.step(20);
        EXPECT_TRUE(testsupport::isBoardShown(pBoard));
        return pBoard;
    }
    // Taps the board's button of that name and lets the close play out.
    void press(UIBoard* pBoard, const char* pszButton)
    {
        // The button is found by its name in the layout and tapped at its centre, so the tap
        // passes through touch handling as a player's would. A wrong name ends this helper but not
        // the test.
        Button* pButton = dynamic_cast<Button*>(pBoard->getWidgetLayer()->getChildUIWidgetByName(pszButton));
        ASSERT_NE(pButton, nullptr) << pszButton;
        m_touches.tap(testsupport::widgetWorldCentre(pButton));
        m_harness.step(20);
    }
    void tapOutside()
    {
        m_touches.tap(kOutside);
        m_harness.step(20);
    }
    void loadPage(int nBought, int nCost)
    {
        // Asks for the page and answers that latest request. Both numbers are written as a single
        // byte, so they have to stay small.
        arena()->reqArenaPage();
        // present; no opponents; none used; bought; no cool-down; rank 1; cost; slogan "old"
        replyTo(m_sink.requests().size() - 1, "01 01 00 00 " + testsupport::toHex({static_cast<unsigned char>(nBought)}) +
                                                  " 00 01 " + testsupport::toHex({static_cast<unsigned char>(nCost)}) +
                                                  " 03 6F 6C 64");
        // Forgets the page request, so that a test sees only what its boards send and may count
        // from index 0.
        m_sink.clear();
    }
    static std::string text(Label* pLabel) { return pLabel ? pLabel->getStringValue() : "<none>"; }

    cocos2d::testing::TouchDriver m_touches;
    std::vector<UIBoard*> m_boards;
};

TEST_F(ArenaBoardsTest, BuyingStopsAtTheVipAllowance)
{
    // Level 0 allows two extra fights. With two bought, confirming closes the board without a
    // request; with one bought, the same button sends 16.4.
    ScopedTableRow vip(VipConfig, 0, R"({"level": 0, "buyArenaFightAdd": 2})");
    loadPage(2, 0);
    BuyFightTimesBoard* pBoard = open(new BuyFightTimesBoard());
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_BuyTime")), "Bought today: 2/2");
    // The page reply gave a cost of 0, so the 20 shown here cannot have come from it.
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_CostCrystal")), "20") << "formula 10034's text";
    press(pBoard, "Button_Confirm");
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));
    EXPECT_TRUE(m_sink.requests().empty());

    loadPage(1, 0);
    BuyFightTimesBoard* pSecond = open(new BuyFightTimesBoard());
    press(pSecond, "Button_Confirm");
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"16.4"}));
}

TEST_F(ArenaBoardsTest, AMissingVipRowLeavesTheCountEmptyAndBuysNothing)
{
    // Level 99 has no row in the VIP table, so no allowance is known. The board then leaves the
    // count blank, logs the table's name and treats confirming as a plain close.
    setOwnAttribute(RoleKey::kVipLevel, 99);
    loadPage(0, 0);
    BuyFightTimesBoard* pBoard = open(new BuyFightTimesBoard());
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_BuyTime")), "");
    EXPECT_TRUE(m_harness.captureLog().contains("VipConfig"));
    press(pBoard, "Button_Confirm");
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(ArenaBoardsTest, TheCoolDownBoardShowsItsCostAndSendsOnConfirm)
{
    loadPage(0, 0);
    RemoveArenaCdBoard* pBoard = open(new RemoveArenaCdBoard());
    EXPECT_EQ(text(widgetNamed<Label>(pBoard, "Label_CostCrystal")), "0");
    // Empties the recorded clicks, so the count below is for this one press.
    testsupport::takePlayedEffects("click.mp3");
    press(pBoard, "Button_Confirm");
    EXPECT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"16.10"}));
    EXPECT_EQ(testsupport::takePlayedEffects("click.mp3"), 1);
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));

    ReflashPlayerBoard* pReflash = open(new ReflashPlayerBoard());
    EXPECT_EQ(text(widgetNamed<Label>(pReflash, "Label_GoldCost")), "20") << "the layout's own text";
    press(pReflash, "Button_Confirm");
    // The sink was not cleared after 16.10, so only the last request is compared.
    EXPECT_EQ(m_sink.sentRequests().back(), "16.3");
}

TEST_F(ArenaBoardsTest, ATouchOutsideClosesEachConfirmBoardWithoutARequest)
{
    loadPage(0, 7);
    // The three boards lie over one another, each opened on top of the one before.
    UIBoard* boards[] = {open(new RemoveArenaCdBoard()), open(new ReflashPlayerBoard()), open(new BuyFightTimesBoard())};
    for (UIBoard* pBoard : boards) {
        (void)pBoard;
        // The loop only sets the number of taps, one for each open board. Which board closes first
        // is not checked, just that none is left.
        tapOutside();
    }
    for (UIBoard* pBoard : boards) EXPECT_FALSE(testsupport::isBoardShown(pBoard));
    EXPECT_TRUE(m_sink.requests().empty());
}

// Writes what the alert board told, in order.
class AlertRecorder : public IArenaAlertBoard
{
public:
    // Both ways of telling write into the same list, which is how their order can be compared.
    void onArenaAlert(ArenaAlertBoard*, bool bConfirmed) override { m_calls.push_back(bConfirmed ? "delegate:true" : "delegate:false"); }
    std::vector<std::string> m_calls;
};

TEST_F(ArenaBoardsTest, TheAlertTellsItsDelegateThenItsCallback)
{
    // A button tells the delegate first and the callback second. A touch outside tells the
    // callback alone, with false, so code that must notice this kind of closing needs the
    // callback.
    const struct
    {
        const char* m_pszHow;
        std::vector<std::string> m_calls;
    } cases[] = {
        {"btn_confirm", {"delegate:true", "callback:true"}},
        {"btn_cancel", {"delegate:false", "callback:false"}},
        {"outside", {"callback:false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszHow);
        // The callback holds this recorder by reference and the delegate points to it, while
        // m_boards keeps the alert until the test ends. The alert must therefore be closed before
        // the loop turn is over.
        AlertRecorder recorder;
        ArenaAlertBoard* pAlert = new ArenaAlertBoard();
        ASSERT_TRUE(pAlert->init());
        pAlert->setDelegate(&recorder);
        pAlert->setCallback([&recorder](ArenaAlertBoard*, bool bConfirmed) {
            recorder.m_calls.push_back(bConfirmed ? "callback:true" : "callback:false");
        });
        pAlert->setContentText("Fight again?", nullptr);
        m_boards.push_back(pAlert);
        // The alert is pushed by hand instead of through open(), because its delegate, callback
        // and text are set between init and showing.
        pAlert->pushUIBoard(false, nullptr, false, false);
        m_harness.step(20);
        if (std::string(c.m_pszHow) == "outside")
            tapOutside();
        else
            press(pAlert, c.m_pszHow);
        EXPECT_EQ(recorder.m_calls, c.m_calls);
        EXPECT_FALSE(testsupport::isBoardShown(pAlert));
    }

    ArenaAlertBoard board;
    // The id needs more than 32 bits: cut to 32, this value would come back as 7.
    board.setPlayerID((1LL << 40) + 7);
    EXPECT_EQ(board.getPlayerID(), (1LL << 40) + 7);
}

// Adds the typing helpers and a way to store a slogan before the board opens.
class ArenaSloganBoardTest : public ArenaBoardsTest
{
protected:
    ArenaSloganBoard* openSlogan(const std::string& strStored)
    {
        // A slogan is stored by sending it and answering with success, after which the board reads
        // it from the arena. An empty argument sends nothing, so whatever was stored earlier
        // stays.
        if (!strStored.empty()) {
            arena()->reqSendSetSlogan(strStored);
            replyTo(m_sink.requests().size() - 1, "0B 00");
            m_sink.clear();
        }
        ArenaSloganBoard* pBoard = open(new ArenaSloganBoard());
        return pBoard;
    }
    void type(const std::string& strText)
    {
        // The text goes to whichever input is attached to the keyboard, so the box must have
        // called attachWithIME before. The length is in bytes, not characters.
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(strText.data(), static_cast<int>(strText.size()));
    }
    std::string count(ArenaSloganBoard* pBoard) { return text(pBoard->getCountLabel()); }
};

TEST_F(ArenaSloganBoardTest, TheStoredSloganOpensCountedAndMasked)
{
    // The empty case has to come first, since a slogan stored by a later case would still be
    // there. The second case is nine bytes but counts as three characters, and masking puts one
    // star for each letter, so the count stays 8.
    const struct
    {
        std::string m_strStored;
        const char* m_pszCount;
        const char* m_pszShown;
    } cases[] = {
        {"", "0/20", ""},
        {"\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97", "3/20", "\xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97"},
        {"no cheat", "8/20", "no *****"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_strStored);
        ArenaSloganBoard* pBoard = openSlogan(c.m_strStored);
        EXPECT_EQ(count(pBoard), c.m_pszCount);
        EXPECT_STREQ(pBoard->getInputBox()->getString(), c.m_pszShown);
        // Each board is closed before the next case opens its own. The fixture still holds it and
        // releases it at the end.
        pBoard->close();
        m_harness.step(20);
    }
}

TEST_F(ArenaSloganBoardTest, TypingStopsAtTwentyCharactersAndConfirmSendsTheBox)
{
    ArenaSloganBoard* pBoard = openSlogan("");
    ASSERT_TRUE(pBoard->getInputBox()->attachWithIME());
    // Nineteen letters leave room for one more, so of the pasted "abc" only the "a" goes in and
    // the box holds twenty. A further "z" changes nothing.
    type("abcdefghijklmnopqrs");
    EXPECT_EQ(count(pBoard), "19/20");
    type("abc");
    EXPECT_EQ(count(pBoard), "20/20");
    EXPECT_STREQ(pBoard->getInputBox()->getString(), "abcdefghijklmnopqrsa") << "the paste cut to what fits";
    type("z");
    EXPECT_STREQ(pBoard->getInputBox()->getString(), "abcdefghijklmnopqrsa");
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(count(pBoard), "19/20");
    // The line break closes the keyboard and is not added to the text, so the count stays at 19.
    type("\n");
    EXPECT_EQ(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate(), nullptr) << "the return key closes the keyboard";
    EXPECT_EQ(count(pBoard), "19/20");

    press(pBoard, "Button_confirm");
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"16.11"}));
    // 13 is the length, 19 in hexadecimal, followed by the letters from 61 ("a") to 73 ("s"). The
    // pasted "a" was removed by the delete above.
    EXPECT_EQ(body(0), "13 61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 72 73");
    EXPECT_FALSE(testsupport::isBoardShown(pBoard));
}

TEST_F(ArenaSloganBoardTest, AnEmojiIsCutWithWhatFollowsIt)
{
    ArenaSloganBoard* pBoard = openSlogan("");
    ASSERT_TRUE(pBoard->getInputBox()->attachWithIME());
    // The emoji takes four bytes in UTF-8. The text is cut where it begins, so "there" is lost as
    // well and two characters remain. The escape ends at the "t" because that is no hexadecimal
    // digit; a letter from a to f in its place would be read as part of the number.
    type("hi\xF0\x9F\x98\x80there");
    EXPECT_STREQ(pBoard->getInputBox()->getString(), "hi");
    EXPECT_EQ(count(pBoard), "2/20");
}

}  // namespace
