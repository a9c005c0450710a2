// The settings panel over the shipped ClientSetConfig rows (1 music, 2 sound effects, 3 push messages, 4
// player id and leave, 5 account centre, 6 information): the rows and their kinds, the switches and what
// they store and send, the account centre, the leave question and the close on a touch outside.

#include <string>
#include <vector>

#include "CCUserDefault.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "GameAccount/AccountManager.h"
#include "GameAccount/AccountMode.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameClientConfig/ClientManager.h"
#include "GameModule/GameClientConfig/view/ClientConfirm.h"
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"
#include "GameModule/GameClientConfig/view/ClientSetConfigElement.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "MainSceneFixture.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/WidgetNamed.h"
#include "testing/TouchDriver.h"

// Runs the settings panel with a recording account mode and a recording request sink in place of
// the real ones. open() pushes the panel, and the tests then reach a row either through the data
// source or as the table shows it. Most toggles call the row's callback directly, while two tests
// send real taps through the touch system. Each switch is judged by its knob, and where it matters
// also by the sound manager, the stored setting or the request sent. State the rows read while
// being built, such as role attributes, is set before open().
USING_NS_CC;
USING_NS_CC_EXT;
using testsupport::fromHex;
using testsupport::widgetNamed;

namespace {

// Notes the two calls the panel's buttons could lead to, in order, and does nothing for the rest,
// so a test can also show that no account call was made.
class RecordingAccountMode : public AccountMode
{
public:
    void initEnvironment() override {}
    void accountLogin() override {}
    void accountLoginout() override { m_calls.push_back("loginout"); }
    void accountCenter() override { m_calls.push_back("center"); }
    void showAssistiveTouch() override {}
    void hiddenAssistiveTouch() override {}

    std::vector<std::string> m_calls;
};

class ClientSetConfigTest : public MainSceneTest
{
protected:
    // The manager is given the address of a member, so TearDown has to take it back before the
    // fixture is destroyed. The member already exists when this body runs.
    ClientSetConfigTest() { Singleton<AccountManager>::instance()->setAccountMode(&m_account); }
    void TearDown() override
    {
        Singleton<AccountManager>::instance()->setAccountMode(nullptr);
        MainSceneTest::TearDown();
    }

    ClientSetConfigPanel* panel() { return Singleton<ClientSetConfigPanel>::instanceInit(); }
    // An ASSERT that fails here leaves only open(), not the test that called it.
    void open()
    {
        panel()->pushUIBoard(false, nullptr, false);
        m_harness.step(3);
        ASSERT_TRUE(shown(panel()));
        ASSERT_NE(panel()->getTableView(), nullptr);
    }
    // The row the data source gives for an index, as the table asks for it.
    ClientSetCell* rowAt(unsigned int uIndex)
    {
        // This need not be the cell on screen, so the tests that toggle a switch and read its knob
        // use rowOfId instead. A cell of another type comes back as null.
        return dynamic_cast<ClientSetCell*>(panel()->getDataSource()->tableCellAtIndex(panel()->getTableView(), uIndex));
    }
    // The row of an id as the table shows it.
    ClientSetCell* rowOfId(int nId)
    {
        // Ids run against the table's order: id 6 is index 0 and id 1 is index 5. The table gives
        // null for a row that is not in sight, and callers use the result unchecked, so this
        // relies on all six rows fitting in the panel.
        return dynamic_cast<ClientSetCell*>(panel()->getTableView()->cellAtIndex(static_cast<unsigned int>(6 - nId)));
    }
    // 71 is on and -71 is off, measured in the knob's parent, so the panel's place on the screen
    // does not matter.
    float knobX(ClientSetCell* pCell) { return pCell->getSwitchKnob()->getPositionX(); }
    // The default is what an unwritten key returns. The music and push toggle tests pass the
    // opposite of the value they expect, so a toggle that stored nothing fails: stored("music",
    // true) must come back false.
    bool stored(const char* pszKey, bool bDefault)
    {
        return CCUserDefault::sharedUserDefault()->getBoolForKey(pszKey, bDefault);
    }
    // Lets a knob's slide and bounce run out.
    void settle() { m_harness.step(30); }
    // Taps are given in world points, so half the widget's size is carried through the positions
    // and scales of its parents.
    CCPoint centreOf(ui::Widget* pWidget)
    {
        return pWidget->convertToWorldSpace(CCPoint(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    }

    RecordingAccountMode m_account;
    testsupport::RecordingRequestSink m_sink;
};

TEST_F(ClientSetConfigTest, TheFirstRowShowsTheLastIdAndTheLastRowTheFirst)
{
    open();
    ClientDataSource* pSource = panel()->getDataSource();
    ASSERT_EQ(pSource->numberOfCellsInTableView(panel()->getTableView()), 6u);
    EXPECT_EQ(pSource->cellSizeForTable(panel()->getTableView()).width, 560);
    EXPECT_EQ(pSource->cellSizeForTable(panel()->getTableView()).height, 88);
    for (unsigned int uIndex = 0; uIndex < 6; ++uIndex) {
        ClientSetCell* pCell = rowAt(uIndex);
        ASSERT_NE(pCell, nullptr);
        // rowOfId depends on this: a row scrolled out of sight would have no cell in the table.
        EXPECT_NE(panel()->getTableView()->cellAtIndex(uIndex), nullptr) << "every row is in sight";
        EXPECT_EQ(pCell->getShownId(), static_cast<int>(6 - uIndex)) << uIndex;
    }
}

// What one row should look like. The four flags are the visibility of the player id label, the
// switch, the leave button and the account button. pszLabel is compared even when the label is
// hidden, which is why row 5 has a text although bIdLabel is false.
struct RowCase
{
    int nId;
    bool bIdLabel;
    bool bSwitch;
    bool bLeave;
    bool bAccount;
    const char* pszLabel;
    const char* pszTitle;
};

TEST_F(ClientSetConfigTest, EachKindOfRowShowsItsWidgetsAndOddIdsTheirBackground)
{
    // A player id beyond 32 bits shows whole.
    Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1005", 4294967297LL)});
    // Opened after the id is set, so that the row is built with it. 4294967297 is 2^32 + 1 and
    // would read as 1 if it were cut to 32 bits anywhere on the way.
    open();
    const RowCase cases[] = {
        {1, false, true, false, false, "", "Music"},
        {2, false, true, false, false, "", "Sound effects"},
        {3, false, true, false, false, "", "Push messages"},
        {4, true, false, true, false, "4294967297", "Player id"},
        {5, false, false, false, true, "Channel account centre", "Account"},
        {6, true, false, false, false, "Help: service@example.com", "Service"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.nId);
        ClientSetCell* pCell = rowAt(static_cast<unsigned int>(6 - c.nId));
        EXPECT_EQ(pCell->getPlayerID()->isVisible(), c.bIdLabel);
        EXPECT_EQ(widgetNamed<cocos2d::ui::Button>(pCell, "btn_buttom")->isVisible(), c.bSwitch);
        EXPECT_EQ(widgetNamed<cocos2d::ui::Button>(pCell, "btn_switch_server")->isVisible(), c.bLeave);
        EXPECT_EQ(widgetNamed<cocos2d::ui::Button>(pCell, "btn_accountCenter")->isVisible(), c.bAccount);
        EXPECT_EQ(std::string(pCell->getPlayerID()->getStringValue()), c.pszLabel);
        EXPECT_EQ(std::string(widgetNamed<cocos2d::ui::Label>(pCell, "function_txt")->getStringValue()),
                  c.pszTitle);
        // Ids 1, 3 and 5 have the background, 2, 4 and 6 do not, which gives the list its stripes.
        EXPECT_EQ(widgetNamed(pCell, "Panel_bg")->isVisible(), c.nId % 2 == 1);
        // Exactly one, so an icon that is missing and one that was added twice both fail.
        EXPECT_EQ(widgetNamed(pCell, "Panel_img")->getNodes()->count(), 1u) << "the row's icon";
    }
}

TEST_F(ClientSetConfigTest, OnAFreshInstallTheSoundSwitchesStandOnAndThePushSwitchFollowsTheServer)
{
    // The attribute holds a refusal, so its sense is opposite to the switch: 1 puts the push knob
    // at -71, 0 at 71. The sound switches stay on in both rounds.
    for (int nRefused : {1, 0}) {
        SCOPED_TRACE(nRefused);
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1029", nRefused)});
        open();
        EXPECT_EQ(knobX(rowOfId(1)), 71);
        EXPECT_EQ(knobX(rowOfId(2)), 71);
        EXPECT_EQ(knobX(rowOfId(3)), nRefused ? -71 : 71);
        EXPECT_EQ(stored("message", !nRefused), !nRefused);
        // The knob shows only inside the switch, 3 points in from either side.
        ClientSetCell* pMusic = rowOfId(1);
        EXPECT_EQ(pMusic->getKnobClip()->getParent(), widgetNamed<cocos2d::ui::Button>(pMusic, "btn_buttom"));
        // Closed at the end of each round, so that the next open() shows the panel anew with the
        // other attribute value.
        panel()->close();
        m_harness.step(10);
    }
}

TEST_F(ClientSetConfigTest, TogglingMusicTwiceRestoresTheMusicTheSettingAndTheKnob)
{
    open();
    ClientSetCell* pCell = rowOfId(1);
    SoundManager* pSound = Singleton<SoundManager>::instance();
    // The test counts from "on"; if the music started off, each expectation below would be turned
    // round.
    ASSERT_TRUE(pSound->getTurnOnMusic());
    pCell->musicCallback(widgetNamed<cocos2d::ui::Button>(pCell, "btn_buttom"), ui::TOUCH_EVENT_ENDED);
    settle();
    EXPECT_FALSE(pSound->getTurnOnMusic());
    EXPECT_FALSE(stored("music", true));
    // A slide covers 142 points, from 71 to -71. The second toggle must land on exactly 71 again,
    // so the slide and its bounce may leave no remainder.
    EXPECT_EQ(knobX(pCell), 71 - 142);
    pCell->musicCallback(widgetNamed<cocos2d::ui::Button>(pCell, "btn_buttom"), ui::TOUCH_EVENT_ENDED);
    settle();
    EXPECT_TRUE(pSound->getTurnOnMusic());
    EXPECT_TRUE(stored("music", false));
    EXPECT_EQ(knobX(pCell), 71);
}

TEST_F(ClientSetConfigTest, TheEffectSwitchFollowsTheSoundManagerWhateverItsSettingSays)
{
    // A stale setting must not make the knob start on, nor the toggle slide the wrong way.
    Singleton<SoundManager>::instance()->setTurnOnEffect(false);
    // Written after the sound manager is switched off, so the stale true stands whatever that call
    // stores itself.
    CCUserDefault::sharedUserDefault()->setBoolForKey("soundeffect", true);
    open();
    ClientSetCell* pCell = rowOfId(2);
    EXPECT_EQ(knobX(pCell), -71);
    // The manager is off, so this toggle must turn effects on and move the knob from -71 to 71.
    // Going by the stored true would do the reverse.
    pCell->effectCallBack(widgetNamed<cocos2d::ui::Button>(pCell, "btn_buttom"), ui::TOUCH_EVENT_ENDED);
    settle();
    EXPECT_TRUE(Singleton<SoundManager>::instance()->getTurnOnEffect());
    EXPECT_TRUE(stored("soundeffect", false));
    EXPECT_EQ(knobX(pCell), 71);
}

TEST_F(ClientSetConfigTest, OnlyTheEndOfATouchOnASwitchActs)
{
    open();
    ClientSetCell* pMusic = rowOfId(1);
    ClientSetCell* pPush = rowOfId(3);
    for (ui::TouchEventType type : {ui::TOUCH_EVENT_BEGAN, ui::TOUCH_EVENT_MOVED, ui::TOUCH_EVENT_CANCELED}) {
        pMusic->musicCallback(widgetNamed<cocos2d::ui::Button>(pMusic, "btn_buttom"), type);
        pPush->messgaeCallBack(widgetNamed<cocos2d::ui::Button>(pPush, "btn_buttom"), type);
    }
    // Gives a slide that was wrongly started time to show in the knob's position.
    settle();
    EXPECT_TRUE(Singleton<SoundManager>::instance()->getTurnOnMusic());
    EXPECT_EQ(knobX(pMusic), 71);
    EXPECT_EQ(knobX(pPush), 71);
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(ClientSetConfigTest, ThePushSwitchSendsTheRefusalThenTheAcceptance)
{
    open();
    ClientSetCell* pCell = rowOfId(3);
    pCell->messgaeCallBack(widgetNamed<cocos2d::ui::Button>(pCell, "btn_buttom"), ui::TOUCH_EVENT_ENDED);
    // Checked before the knob has settled: the setting changes as the touch ends, not when the
    // slide is over.
    EXPECT_FALSE(stored("message", true));
    settle();
    EXPECT_EQ(knobX(pCell), -71);
    pCell->messgaeCallBack(widgetNamed<cocos2d::ui::Button>(pCell, "btn_buttom"), ui::TOUCH_EVENT_ENDED);
    EXPECT_TRUE(stored("message", false));
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"1.21", "1.21"}));
    // The body carries the refusal, the opposite of the stored setting: switching off stores false
    // and sends 01, switching on stores true and sends 00.
    EXPECT_EQ(m_sink.requests()[0].body(), fromHex("01"));
    EXPECT_EQ(m_sink.requests()[1].body(), fromHex("00"));
    settle();
    EXPECT_EQ(knobX(pCell), 71);
}

TEST_F(ClientSetConfigTest, ATouchEndingOutsideThePanelClosesItAndOneInsideDoesNot)
{
    open();
    // Touches wait for the end of the opening animation.
    m_harness.step(30);
    ASSERT_TRUE(touchesOn());
    cocos2d::testing::TouchDriver touches;
    ui::Widget* pFrame = panel()->getWidgetLayer()->getChildUIWidgetByName("Client_set");
    // The tap inside comes first, because the one outside closes the panel and ends what can be
    // tested.
    touches.tap(centreOf(pFrame));
    m_harness.step(3);
    EXPECT_TRUE(shown(panel()));
    // Close to the lower left corner of the screen, well away from the frame in the middle.
    touches.tap(CCPoint(5, 5));
    m_harness.step(3);
    EXPECT_FALSE(shown(panel()));
}

TEST_F(ClientSetConfigTest, ATapOnASwitchTogglesItAndKeepsThePanel)
{
    open();
    m_harness.step(30);
    cocos2d::testing::TouchDriver touches;
    for (int nId : {1, 2}) {
        ClientSetCell* pCell = rowOfId(nId);
        // The button has the same name in every switch row, so it is looked up within its own
        // cell. The tap passes through the panel's own touch handling as well, which must not take
        // it for a touch outside.
        touches.tap(centreOf(widgetNamed<cocos2d::ui::Button>(pCell, "btn_buttom")));
        settle();
        EXPECT_EQ(knobX(pCell), -71) << nId;
    }
    SoundManager* pSound = Singleton<SoundManager>::instance();
    EXPECT_FALSE(pSound->getTurnOnMusic());
    EXPECT_FALSE(pSound->getTurnOnEffect());
    EXPECT_TRUE(shown(panel()));
}

TEST_F(ClientSetConfigTest, TheAccountCentreButtonClicksAndOpensTheChannelsCentre)
{
    open();
    // Clears the sounds made by opening the panel, so the single click counted below comes from
    // the button.
    takeAudio("", "");
    ClientSetCell* pCell = rowOfId(5);
    pCell->onUIButton(widgetNamed<cocos2d::ui::Button>(pCell, "btn_accountCenter"));
    EXPECT_EQ(takeAudio("playEffect", "click.mp3"), 1);
    EXPECT_EQ(m_account.m_calls, std::vector<std::string>({"center"}));
}

TEST_F(ClientSetConfigTest, TheLeaveButtonAsksFirstAndCancelKeepsThePanel)
{
    open();
    ClientSetCell* pCell = rowOfId(4);
    pCell->onUIButton(widgetNamed<cocos2d::ui::Button>(pCell, "btn_switch_server"));
    m_harness.step(3);
    ClientConfirm* pConfirm = nullptr;
    // The question is found by its type among the boards on show; pConfirm stays null if there is
    // none, and the ASSERT below then ends the test before it is used.
    for (UIBoard* pBoard : m_ctrl->getShownBoards())
        if (ClientConfirm* pShown = dynamic_cast<ClientConfirm*>(pBoard)) pConfirm = pShown;
    ASSERT_NE(pConfirm, nullptr);
    takeAudio("", "");
    pConfirm->onCancel(widgetNamed<cocos2d::ui::Button>(pConfirm, "btn_cancel"));
    // Leaves time for the question to close before the shown boards are searched again.
    m_harness.step(20);
    EXPECT_EQ(takeAudio("playEffect", "cancel.mp3"), 1);
    EXPECT_TRUE(shown(panel()));
    for (UIBoard* pBoard : m_ctrl->getShownBoards()) EXPECT_EQ(dynamic_cast<ClientConfirm*>(pBoard), nullptr);
    // Neither asking nor cancelling may reach the account mode, so the player stays logged in.
    EXPECT_TRUE(m_account.m_calls.empty());
}

}  // namespace
