// The enemy-formation pop-up and the editors it hosts for arena, friend and gold-monster fights: which
// editor and resource bar each type gets, what the fight buttons send, the arena's rank prompts and the
// arena editor's own touch rules.

#include "EditorWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameUI/SharedViews/ArenaAlertBoard.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatAlterTipBoard.h"
#include "GameUI/SharedViews/Formation/FormatVsCompArena.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsCompFriend.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsGoldMst.h"
#include "GameModule/GameWorldMap/View/FormatVsBoard/FormatVsTimeDungeon.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameUI/SharedViews/Formation/FormationEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "cocos-ext.h"
#include "support/WidgetNamed.h"

// Pushes real formation pop-ups and checks the editor each one hosts, the requests recorded in
// m_sink, the prompts and tips that follow, and where things stand on the screen. The fixture
// loads a formation and starts the arena manager; open() then configures a board, pushes it and
// steps the harness, and a test reaches the hosted editor through getEditor(). Replies are
// delivered by the index of the request they answer, so clearing the sink restarts that count. The
// fixture owns one reference to one board at a time, so a test that opens several must close,
// step, release and null it in between.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::fromHex;
using testsupport::toHex;
using testsupport::widgetNamed;

namespace {

// An opponent's guard formation of hero 55 (base 10001) on the site.
FormationProtocol::FormationInfoVO guardOfOneHero(int nSite)
{
    // The reply object is built directly instead of being decoded from bytes, so the presence
    // fields are filled in here, on the formation and again on its unit.
    FormationProtocol::FormationInfoVO info;
    info.present = 1;
    FormationProtocol::FormationUnitVO unit;
    unit.present = 1;
    unit.site = nSite;
    unit.targetId = 55;
    unit.targetType = kUnitPet;
    unit.baseId = 10001;
    info.units.push_back(unit);
    return info;
}

// Tries the two label classes a layout may use. A widget that does not exist gives an empty string
// too, because dynamic_cast of a null pointer is null, so a wrong name fails the comparison
// instead of crashing the test.
std::string labelText(SiteFormatComponent* pEditor, const char* pszName)
{
    Widget* pWidget = pEditor->getChildUIWidgetByName(pszName);
    if (Label* pLabel = dynamic_cast<Label*>(pWidget)) return pLabel->getStringValue();
    if (LabelAtlas* pAtlas = dynamic_cast<LabelAtlas*>(pWidget)) return pAtlas->getStringValue();
    return "";
}

class FormatVariantsTest : public EditorWorld
{
protected:
    // Runs before each test body. The arena manager is started here for the arena tests; the
    // friend manager is started only by the test that delivers friend replies.
    FormatVariantsTest()
    {
        // HeadsSitOnTheirCellsOnTheScreen relies on this state having exactly three occupied cells
        // on the own grid.
        loadFormation(2, kPlacedState);
        Singleton<ArenaManager>::instance()->startRun();
    }
    // Runs before the base fixture is destroyed, so the harness can still be stepped. It also
    // cleans up after an ASSERT that left a test early with its board open; a test that closed its
    // own board has set m_pBoard to null and nothing is released twice.
    ~FormatVariantsTest() override
    {
        if (m_pBoard) {
            if (shown(m_pBoard)) Singleton<UIController>::instance()->closeUIBoard(m_pBoard, true, false);
            m_pBoard->release();
        }
        m_harness.step(20);
    }
    // The board of a type and target pushed and opened, as its openers do.
    FormatAlterTipBoard* open(int nType, long long llTargetId, int nRank = 0)
    {
        // Holds the reference that new creates. The old pointer is simply overwritten, so the
        // caller must have released any earlier board first.
        m_pBoard = new FormatAlterTipBoard();
        EXPECT_TRUE(m_pBoard->init());
        // The values go in before the push because opening acts on them: with target 900 and type
        // 0 the defence request is out by the time this method returns, with target 0 there is
        // none.
        m_pBoard->setFormatType(nType);
        m_pBoard->setTargetId(llTargetId);
        m_pBoard->setRank(nRank);
        m_pBoard->setMstBaseId(40004);
        m_pBoard->pushUIBoard(false, nullptr, false);
        m_harness.step(20);
        return m_pBoard;
    }
    // An arena page with fights used of today's total (5 plus the bought ones).
    void arenaPage(int nFightsUsed)
    {
        // Answers its own page request, so the manager knows how many fights are used. The reply
        // goes to the last index, where this request was just appended. Keep the count under 128:
        // numbers travel seven bits to a byte, and a set high bit means that another byte follows.
        Singleton<ArenaManager>::instance()->reqArenaPage();
        // command 1, present; no opponents, fights used, none bought, no cool-down, rank 0, cost 0, no slogan
        m_sink.deliverReply(m_sink.requests().size() - 1,
                            fromHex("01 01 00 " + toHex(testsupport::Bytes{static_cast<unsigned char>(nFightsUsed)}) + " 00 00 00 00 00"));
        // Drops the page request, so that it does not turn up among the requests a test compares.
        m_sink.clear();
    }
    // Entries read "module.method" in the order of sending: "16.6" is method 6 of module 16, the
    // same module number that the log prints for its reply.
    std::vector<std::string> sent() const { return m_sink.sentRequests(); }
    // Returns the first arena prompt among the shown boards, or null if there is none. The pointer
    // is not retained, so look it up again after stepping past a prompt's closing.
    ArenaAlertBoard* shownAlert()
    {
        for (UIBoard* pBoard : Singleton<UIController>::instance()->getShownBoards())
            if (ArenaAlertBoard* pAlert = dynamic_cast<ArenaAlertBoard*>(pBoard)) return pAlert;
        return nullptr;
    }

    // The fixture's own reference; null means there is nothing to close or release.
    FormatAlterTipBoard* m_pBoard = nullptr;
};

// Walks one table of types, with a fresh board for each case. Type 7 stands for a type without an
// editor of its own, which gets the plain SiteFormatComponent.
TEST_F(FormatVariantsTest, EachTypeHostsItsEditorAndResourceBarAndTargetZeroAsksForNothing)
{
    struct Case
    {
        int type;
        // Listed from the highest box down. For type 3 the set flags are at i = 2, 3 and 4, which
        // pick boxes 5 - 2 = 3, 5 - 3 = 2 and 5 - 4 = 1.
        bool flags[GameResBar::kBoxes];
        // A plain function pointer, so only lambdas without captures fit.
        bool (*isEditor)(SiteFormatComponent*);
    };
    // A dynamic_cast also accepts subclasses. That is why the arena case rules out the friend
    // editor explicitly, and why type 7 compares typeid, which matches the exact class only.
    const Case cases[] = {
        {0, {false, false, false, true, true, false},
         [](SiteFormatComponent* p) { return dynamic_cast<FormatVsCompArena*>(p) && !dynamic_cast<FormatVsCompFriend*>(p); }},
        {1, {false, false, false, true, true, false}, [](SiteFormatComponent* p) { return dynamic_cast<FormatVsCompFriend*>(p) != nullptr; }},
        {2, {true, false, false, true, true, false}, [](SiteFormatComponent* p) { return dynamic_cast<FormatVsGoldMst*>(p) != nullptr; }},
        {3, {false, false, true, true, true, false},
         [](SiteFormatComponent* p) { return dynamic_cast<FormatVsTimeDungeon*>(p) != nullptr; }},
        {7, {false, false, false, true, true, false},
         [](SiteFormatComponent* p) { return typeid(*p) == typeid(SiteFormatComponent); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        open(c.type, 0);
        SiteFormatComponent* pEditor = m_pBoard->getEditor();
        // On failure this leaves the test body with m_pBoard still set, and the destructor closes
        // the board.
        ASSERT_NE(pEditor, nullptr);
        EXPECT_TRUE(c.isEditor(pEditor));
        EXPECT_EQ(pEditor->getParent() != nullptr, true);
        // The flags pick boxes 5, 4, 3, 2, 1, 0 in that order.
        for (int i = 0; i < GameResBar::kBoxes; ++i)
            EXPECT_EQ(m_pBoard->getResBar()->getResPanel(GameResBar::kBoxes - 1 - i)->isVisible(), c.flags[i]) << i;
        // The sink is not cleared between cases, so a request sent late by an earlier case would
        // fail here as well.
        EXPECT_TRUE(sent().empty());
        EXPECT_EQ(pEditor->getPositionId(), 0);
        Singleton<UIController>::instance()->closeUIBoard(m_pBoard, true, false);
        m_harness.step(20);
        m_pBoard->release();
        // Without this the destructor would use and release the last board again.
        m_pBoard = nullptr;
    }
}

// Follows the opponent's id and rank from the board into the editor, then the defence reply from
// the board onto the opponent grid.
TEST_F(FormatVariantsTest, ArenaAsksForTheDefenceAndShowsItOnTheOpponentGrid)
{
    open(0, 900, 8);
    // The id goes out in seven-bit groups, lowest first: 84 is 4 with the continuation bit set, 07
    // is 7, and 7 * 128 + 4 = 900.
    ASSERT_EQ(sent(), (std::vector<std::string>{"6.7"}));
    // player 900
    EXPECT_EQ(toHex(m_sink.last().body()), "84 07");
    FormatVsCompArena* pEditor = dynamic_cast<FormatVsCompArena*>(m_pBoard->getEditor());
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(pEditor->getPositionId(), 900);
    EXPECT_EQ(pEditor->getRank(), 8);
    EXPECT_FALSE(pEditor->getStaminaBox()->isVisible());

    // Handed straight to the board, so this covers the passing on to the editor and not the
    // decoding of the bytes.
    m_pBoard->onRespDefenseFormat(guardOfOneHero(22));
    EXPECT_EQ(pEditor->getPlayerEnemyArea()->getCellBySite(22)->getTargetId(), 55);
    EXPECT_FALSE(pEditor->getPlayerEnemyArea()->getCellBySite(11)->isOccupied());
    // The expected number is read from the manager after the reply, so this proves that the label
    // follows the manager, not that the power itself is right.
    EXPECT_EQ(labelText(pEditor, "lb_power_total_emeny"),
              std::to_string(Singleton<FormationManager>::instance()->getOtherFormatFightCapacity()));
}

// Four requests are answered by index. 0, 1 and 3 come from fight clicks, while 2 is sent by the
// OK button of the first prompt. A positive code is read as the opponent's rank and compared with
// the one the editor holds.
TEST_F(FormatVariantsTest, ArenaRepliesStartPromptOrTip)
{
    // No fights used, so the daily limit does not stop the clicks below.
    arenaPage(0);
    open(0, 900, 8);
    // Removes the defence request sent on opening, which makes the first challenge index 0.
    m_sink.clear();
    FormatVsCompArena* pEditor = dynamic_cast<FormatVsCompArena*>(m_pBoard->getEditor());
    ASSERT_NE(pEditor, nullptr);

    pEditor->onBtnFightClick();
    ASSERT_EQ(sent(), (std::vector<std::string>{"16.6"}));
    // player 900, rank 8
    EXPECT_EQ(toHex(m_sink.last().body()), "84 07 08");
    // The hook name carries the base class, although the editor is a FormatVsCompArena.
    EXPECT_EQ(m_hooks.names.back(), "SiteFormatComponent::onBtnFightClick-ArenaChallenge");

    // The opponent's own rank again: a refusal told by its tip.
    m_sink.deliverReply(0, fromHex("06 08"));
    EXPECT_TRUE(m_harness.captureLog().contains("Module = 16 resultCode = 8 no prompt"));
    EXPECT_EQ(shownAlert(), nullptr);

    // Moved up to 5: the prompt, and OK challenges at the new rank.
    pEditor->onBtnFightClick();
    // 06 is the method and 05 the code. The editor still holds rank 8, so 5 counts as a change and
    // opens the prompt.
    m_sink.deliverReply(1, fromHex("06 05"));
    m_harness.step(20);
    ArenaAlertBoard* pAlert = shownAlert();
    ASSERT_NE(pAlert, nullptr);
    EXPECT_EQ(std::string(widgetNamed<Label>(pAlert, "Label_Confirm")->getStringValue()), "Fight");
    EXPECT_EQ(std::string(widgetNamed<Label>(pAlert, "Label_Cancel")->getStringValue()), "Cancel");
    // The new rank is stored before the player answers; the OK button then sends it.
    EXPECT_EQ(pEditor->getRank(), 5);
    EXPECT_EQ(widgetNamed(pAlert, "box_content")->getNodes()->count(), 1u);
    // The handler is given the pressed button, which is how it tells OK from cancel.
    pAlert->onUIButton(static_cast<Button*>(pAlert->getWidgetLayer()->getChildUIWidgetByName("btn_confirm")));
    // Two fight clicks and the OK.
    ASSERT_EQ(sent().size(), 3u);
    EXPECT_EQ(sent()[2], "16.6");
    EXPECT_EQ(toHex(m_sink.last().body()), "84 07 05");
    // Lets the first prompt go away; shownAlert() takes the first match and could otherwise return
    // the old one.
    m_harness.step(40);

    // Moved down to 12: the other prompt; cancel sends nothing.
    m_sink.deliverReply(2, fromHex("06 0C"));
    m_harness.step(20);
    pAlert = shownAlert();
    ASSERT_NE(pAlert, nullptr);
    // The rank is updated here too, although the player then cancels.
    EXPECT_EQ(pEditor->getRank(), 12);
    pAlert->onUIButton(static_cast<Button*>(pAlert->getWidgetLayer()->getChildUIWidgetByName("btn_cancel")));
    EXPECT_EQ(sent().size(), 3u);
    m_harness.step(40);

    // A refusal shows the arena tip of its code.
    pEditor->onBtnFightClick();
    // Five bytes give 4 * 7 + 4 = 32 set bits, which is -1 as a signed 32-bit number. A negative
    // code is a refusal and not a rank.
    m_sink.deliverReply(3, fromHex("06 FF FF FF FF 0F"));
    EXPECT_EQ(shownTip(), "This opponent cannot be challenged now.");
}

// Checks the sentences themselves, since the reply test only sees that a prompt opens with one
// content node.
TEST_F(FormatVariantsTest, RankPromptTextsNameTheNewRank)
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    EXPECT_NE(pTexts->replaceString("7_ArenaRankingUp", 5).find("5"), std::string::npos);
    EXPECT_NE(pTexts->replaceString("7_ArenaRankingDown", 12).find("12"), std::string::npos);
    // Compares the characters; EXPECT_NE on two C strings would compare their addresses.
    EXPECT_STRNE((*pTexts)["7_ArenaRankingUp"], (*pTexts)["7_ArenaRankingDown"]);
}

TEST_F(FormatVariantsTest, NoArenaFightsLeftShowsTheTipAndSendsNothing)
{
    // Five used and none bought leave 5 + 0 - 5 = 0 fights.
    arenaPage(5);
    open(0, 900, 8);
    // The opening has already sent the defence request; without this the empty check below would
    // fail.
    m_sink.clear();
    m_pBoard->getEditor()->onBtnFightClick();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shownTip(), "No arena fights are left today.");
}

// Differs from the arena in both requests: 6.6 instead of 6.7 on opening, and 14.14 for the
// challenge.
TEST_F(FormatVariantsTest, FriendAsksForTheCurrentFormationAndChallengesThroughTheFriendModule)
{
    // The challenge's answer reaches the friend module through its listener, which joins as it runs.
    Singleton<FriendManager>::instance()->startRun();
    open(1, 901);
    ASSERT_EQ(sent(), (std::vector<std::string>{"6.6"}));
    m_sink.clear();
    FormatVsCompFriend* pEditor = dynamic_cast<FormatVsCompFriend*>(m_pBoard->getEditor());
    ASSERT_NE(pEditor, nullptr);
    EXPECT_FALSE(pEditor->getStaminaBox()->isVisible());
    pEditor->onBtnFightClick();
    // The body is the friend's id alone, without a rank: 7 * 128 + 5 = 901.
    ASSERT_EQ(sent(), (std::vector<std::string>{"14.14"}));
    // player 901
    EXPECT_EQ(toHex(m_sink.last().body()), "85 07");
    // 0E is method 14 and 03 a failure code, which is logged and starts no fight.
    m_sink.deliverReply(0, fromHex("0E 03"));
    EXPECT_TRUE(m_harness.captureLog().contains("Module = 14 resultCode = 3 no prompt"));
    // Has to come before the second reply: the log is not cleared, so the line would stay in it
    // after a success.
    EXPECT_FALSE(m_harness.captureLog().contains("Format Friend Fight!"));
    pEditor->onBtnFightClick();
    // Code 0 is the success, and it answers the second click, so a refusal does not block another
    // try.
    m_sink.deliverReply(1, fromHex("0E 00"));
    EXPECT_TRUE(m_harness.captureLog().contains("Format Friend Fight!"));
    EXPECT_EQ(Singleton<FriendManager>::instance()->getFightFriendId(), 0);
}

// Does not use open(), because the damage rate and the monster's record must also be set before
// the push.
TEST_F(FormatVariantsTest, GoldMonsterStandsAloneInTheCentreAndItsFightButtonSendsNothing)
{
    GoldMstProtocol::EvilMstVO evil;
    evil.present = 1;
    // Two ids are in play: 31 names the monster being fought and equals the target id, while 40004
    // is the key of its record in the monster table.
    evil.evilMstId = 31;
    m_pBoard = new FormatAlterTipBoard();
    m_pBoard->init();
    m_pBoard->setFormatType(2);
    m_pBoard->setTargetId(31);
    m_pBoard->setMstBaseId(40004);
    m_pBoard->setDamageRate(3);
    m_pBoard->setFightEvilMstVo(evil);
    m_pBoard->pushUIBoard(false, nullptr, false);
    m_harness.step(20);
    FormatVsGoldMst* pEditor = dynamic_cast<FormatVsGoldMst*>(m_pBoard->getEditor());
    ASSERT_NE(pEditor, nullptr);
    EXPECT_EQ(pEditor->getEnemyArea()->getCellBySite(22)->getMonsterId(), 40004);
    // The expected power is computed from the table record, so a change of the table data moves
    // both sides together.
    EXPECT_EQ(labelText(pEditor, "lb_power_total_emeny"),
              std::to_string(findGameRecord<MonsterVo>(MonsterConfig, 40004)->calcMonsterPower()));
    EXPECT_FALSE(pEditor->getStaminaBox()->isVisible());
    EXPECT_EQ(pEditor->getDamageRate(), 3);
    EXPECT_EQ(pEditor->getFightEvilMstVo().evilMstId, 31);

    // Forgets the hooks reported while opening, so the whole list can be compared after the click.
    m_hooks.names.clear();
    pEditor->onBtnFightClick();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(m_hooks.names, (std::vector<std::string>{"FormatVsGoldMst::onBtnFightClick-MstChallenge"}));
}

TEST_F(FormatVariantsTest, DungeonStageShowsItsMonstersAndCostAndItsFightGoesToTheDungeonModule)
{
    // Stage 2: two monsters, cost 0; stage 3: cost -1; stage 99 does not exist.
    open(3, 2);
    FormatVsTimeDungeon* pEditor = dynamic_cast<FormatVsTimeDungeon*>(m_pBoard->getEditor());
    ASSERT_NE(pEditor, nullptr);
    // Unlike arena and friend, opening a stage asks the server for nothing.
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(pEditor->getTimeDungeonId(), 2);
    EXPECT_EQ(pEditor->getEnemyArea()->getCellBySite(21)->getMonsterId(), 40001);
    EXPECT_EQ(pEditor->getEnemyArea()->getCellBySite(23)->getMonsterId(), 40002);
    EXPECT_TRUE(pEditor->getStaminaBox()->isVisible());
    // Zero is a real cost and is shown; only the negative cost of stage 3 hides the box.
    EXPECT_EQ(labelText(pEditor, "lb_tili_cost"), "0");
    pEditor->onBtnFightClick();
    ASSERT_EQ(sent(), (std::vector<std::string>{"25.2"}));
    // stage 2
    EXPECT_EQ(toHex(m_sink.last().body()), "02");

    Singleton<UIController>::instance()->closeUIBoard(m_pBoard, true, false);
    m_harness.step(20);
    // Leaving shows the cost box again for the next editor.
    EXPECT_TRUE(pEditor->getStaminaBox()->isVisible());
    // Released only after the check above, which still reads the editor that this board hosts.
    m_pBoard->release();
    m_pBoard = nullptr;
    open(3, 3);
    EXPECT_FALSE(m_pBoard->getEditor()->getStaminaBox()->isVisible());
    Singleton<UIController>::instance()->closeUIBoard(m_pBoard, true, false);
    m_harness.step(20);
    m_pBoard->release();
    m_pBoard = nullptr;

    // Makes sure that the message found below comes from this opening.
    m_harness.captureLog().clear();
    // An unknown stage still opens the board with its editor; it is logged and the grid stays
    // empty.
    open(3, 99);
    EXPECT_TRUE(m_harness.captureLog().contains("has no stage 99"));
    EXPECT_FALSE(m_pBoard->getEditor()->getEnemyArea()->getCellBySite(22)->isOccupied());
}

// The texts are empty, without a monster, with a field too many, with an unknown monster, and with
// one good entry before a bad one. The last shows that a single bad entry discards the whole text
// here, while the grid's own setFormationEnemyDetail keeps the good entries.
TEST_F(FormatVariantsTest, MalformedMonsterTextsLeaveTheEnemyGridEmpty)
{
    // By cocos2d convention create() returns an autoreleased object. It is not retained, and the
    // test does not step the harness while using it.
    FormatVsGoldMst* pEditor = FormatVsGoldMst::create();
    for (const char* pszText : {"", "22", "22_40004_1", "22_99999", "22_40004|33"}) {
        SCOPED_TRACE(pszText);
        // Fills site 22 first, so that the check below proves the bad text cleared it.
        pEditor->setFormatDetailStr("22_40004");
        m_harness.captureLog().clear();
        pEditor->setFormatDetailStr(pszText);
        EXPECT_FALSE(pEditor->getEnemyArea()->getCellBySite(22)->isOccupied());
        EXPECT_EQ(labelText(pEditor, "lb_power_total_emeny"), "0");
        EXPECT_TRUE(m_harness.captureLog().contains("Monster formation"));
    }
}

// The release point is the same both times; where the touch began decides whether it counts as a
// drop.
TEST_F(FormatVariantsTest, ArenaTouchFromThePetListEndingOnTheOwnGridDoesNothing)
{
    FormatVsCompArena* pEditor = FormatVsCompArena::create();
    pEditor->getSelfArea()->setFormationId(1);
    pEditor->handleSelectPetStateFromFormat(41, kUnitPet);
    const CCPoint list = worldCentre(static_cast<Widget*>(pEditor->getChildUIWidgetByName("box_pet_touch")));
    const CCPoint emptyCell = worldCentre(pEditor->getSelfArea()->getCellBySite(13)->getImgPositionBg());
    EXPECT_TRUE(pEditor->touchBeganAt(list));
    pEditor->touchEndedAt(emptyCell);
    EXPECT_TRUE(sent().empty());
    // The hero picked from the list stays selected, so the ignored release does not cancel the
    // choice.
    EXPECT_EQ(pEditor->getFormatState(), SiteFormatComponent::kSiteStateSelected);

    // The same release begun on the own grid moves the hero.
    EXPECT_TRUE(pEditor->touchBeganAt(worldCentre(pEditor->getSelfArea()->getCellBySite(11)->getImgPositionBg())));
    pEditor->touchEndedAt(emptyCell);
    EXPECT_EQ(sent(), (std::vector<std::string>{"6.2"}));
}

// The editor's layout was made for the whole screen while the pop-up holds it in an 800 x 480 box, so
// it stood off the pop-up's middle and past the screen's top and right edges; the resource bar's layout
// stood 576 points above the box that holds it.
TEST_F(FormatVariantsTest, TheEditorFillsThePopUpsContentBoxOnTheScreen)
{
    const CCRect screen(0, 0, 960, 640);
    // Arena: crystal and gold; time dungeon: stamina as well.
    const std::pair<int, int> typesAndBoxes[] = {{kFormatAlterArena, 2}, {kFormatAlterTimeDungeon, 3}};
    for (const auto& [nType, nBoxes] : typesAndBoxes) {
        SCOPED_TRACE(nType);
        open(nType, 0);
        // Positions are read after 40 steps on top of the 20 in open(), once the board has had
        // time to settle.
        m_harness.step(40);
        Widget* pBox = m_pBoard->getWidgetLayer()->getChildUIWidgetByName("box_content_parent");
        ASSERT_NE(pBox, nullptr);
        // Both rectangles are in world coordinates, so widgets with different parents can be
        // compared.
        const CCRect box = testsupport::widgetWorldRect(pBox);
        const CCRect editor = testsupport::widgetWorldRect(m_pBoard->getEditor()->getRootUIWidget());
        EXPECT_TRUE(editor.equals(box)) << editor.origin.x << "," << editor.origin.y << " " << editor.size.width
                                        << "x" << editor.size.height;
        // Matching the box is not enough if the box itself is misplaced. An 800 wide box centred
        // on 480 runs from 80 to 880.
        EXPECT_FLOAT_EQ(editor.getMidX(), screen.getMidX());
        EXPECT_TRUE(screen.containsPoint(editor.origin) &&
                    screen.containsPoint(ccp(editor.getMaxX(), editor.getMaxY())));
        // The resource bar's shown boxes stand at the top of the pop-up, on the screen.
        int nShownBoxes = 0;
        for (int i = 0; i < GameResBar::kBoxes; ++i) {
            Widget* pResBox = m_pBoard->getResBar()->getResPanel(i);
            if (!pResBox->isVisible()) continue;
            ++nShownBoxes;
            const CCPoint centre = worldCentre(pResBox);
            EXPECT_TRUE(screen.containsPoint(centre)) << i << ": " << centre.x << "," << centre.y;
            // y grows upwards in cocos2d, so this means above the editor's top edge.
            EXPECT_GT(centre.y, editor.getMaxY()) << i;
        }
        // Without the count the loop would pass with no box shown at all.
        EXPECT_EQ(nShownBoxes, nBoxes);
        Singleton<UIController>::instance()->closeUIBoard(m_pBoard, true, false);
        m_harness.step(20);
        m_pBoard->release();
        m_pBoard = nullptr;
    }
}

// A head sits on its cell: its middle and its portrait's on the cell's middle, the whole head inside the
// cell. The head boxes once stood from the cells' middles, so every head sat up and right of its cell.
void expectHeadOnCell(Widget* pCell, HeadCompBase* pHead, int nSite)
{
    SCOPED_TRACE(nSite);
    // Leaves this helper only; the calling test goes on with its next cell.
    ASSERT_TRUE(pHead->isVisible());
    const CCPoint cell = testsupport::widgetWorldCentre(pCell);
    const CCRect head = testsupport::nodeWorldRect(pHead);
    EXPECT_NEAR(head.getMidX(), cell.x, 0.5f);
    EXPECT_NEAR(head.getMidY(), cell.y, 0.5f);
    // Takes the portrait's local origin as its middle.
    const CCPoint portrait = pHead->getHead()->convertToWorldSpace(CCPointZero);
    EXPECT_NEAR(portrait.x, cell.x, 0.5f);
    EXPECT_NEAR(portrait.y, cell.y, 0.5f);
    const CCRect bounds = testsupport::widgetWorldRect(pCell);
    EXPECT_TRUE(bounds.containsPoint(head.origin) && bounds.containsPoint(ccp(head.getMaxX(), head.getMaxY())))
        << head.origin.x << "," << head.origin.y << " in " << bounds.origin.x << "," << bounds.origin.y;
}

TEST_F(FormatVariantsTest, HeadsSitOnTheirCellsOnTheScreen)
{
    // A dungeon stage: the own formation and two monsters.
    open(kFormatAlterTimeDungeon, 2);
    m_harness.step(40);
    SiteFormatComponent* pEditor = m_pBoard->getEditor();
    int nOwn = 0;
    for (int nSite : FormationGridParts::kSites) {
        FormationSelfComp* pCell = pEditor->getSelfArea()->getCellBySite(nSite);
        if (pCell->getTargetId() == 0) continue;
        ++nOwn;
        expectHeadOnCell(pCell->getImgPositionBg(), pCell->getHeadComp(), nSite);
    }
    // Guards the loop above, which skips empty cells and would pass on an empty grid.
    EXPECT_EQ(nOwn, 3);
    for (int nSite : {21, 23}) {
        FormationEnemyComp* pCell = pEditor->getEnemyArea()->getCellBySite(nSite);
        ASSERT_TRUE(pCell->isOccupied());
        expectHeadOnCell(pCell->getImgPositionBg(), pCell->getHeadComp(), nSite);
    }
    Singleton<UIController>::instance()->closeUIBoard(m_pBoard, true, false);
    m_harness.step(20);
    m_pBoard->release();
    m_pBoard = nullptr;

    // An arena opponent's guard on the other player's grid.
    open(kFormatAlterArena, 900, 8);
    // Site 13 is an outer cell, and the other player's grid has a cell class of its own, so its
    // head placement needs its own check.
    m_pBoard->onRespDefenseFormat(guardOfOneHero(13));
    m_harness.step(40);
    FormatVsCompArena* pArena = dynamic_cast<FormatVsCompArena*>(m_pBoard->getEditor());
    ASSERT_NE(pArena, nullptr);
    FormatPlayerEnemyComp* pCell = pArena->getPlayerEnemyArea()->getCellBySite(13);
    ASSERT_TRUE(pCell->isOccupied());
    expectHeadOnCell(pCell->getImgPositionBg(), pCell->getHeadComp(), 13);
}

}  // namespace
