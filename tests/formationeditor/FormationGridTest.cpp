// The editor's three grids on the shipped layout: the own grid's taps and drops sent as site changes,
// the cells lit for the selected unit, monster and other-player grids with their attack marks.

#include "EditorWorld.h"

#include <climits>
#include <utility>
#include <vector>


#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/SharedViews/Formation/FormatPlayerEnemyArea.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/Formation/FormationEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "cocos-ext.h"

// Exercises the grids of a bare SiteFormatComponent, without a pop-up around it, by calling their
// tap, drag and fill methods directly. The selected unit's state, id and type live in the editor:
// the own grid reads them on a drop, sends a site change in module 6 or cancels, and the tests
// look at the editor, the cells and the recorded requests. No reply is delivered, so the tests see
// the change being asked for, not a changed formation. The enemy grids are filled from a text or a
// formation object and checked cell by cell.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using testsupport::toHex;

namespace {

// King 777 on 21, hero 41 on 11, hero 42 on 22; hero 43 owned and off the formation.
const char* const kGridState = "11_41_2#12_0_-1#13_0_-1#21_777_0#22_42_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1";
// The same with hero 43 on 33: three units, the limit of level 1.
const char* const kFullState = "11_41_2#12_0_-1#13_0_-1#21_777_0#22_42_2#23_0_-1#31_0_-1#32_0_-1#33_43_2";

// Starts with room for one more hero, and with two owned heroes, 43 and 44, that are not placed.
class FormationGridTest : public EditorWorld
{
protected:
    FormationGridTest()
    {
        addPet(41, 10001);
        addPet(42, 10002);
        addPet(43, 10003);
        // Hero 44 is for the full formation, in which 43 already has a cell.
        addPet(44, 10004);
        // Entries read site_id_type and are joined by #, with 0 and -1 for an empty site. Loaded
        // with 2, the formation has room for a third hero; the full tests load with 1, where three
        // heroes are the limit.
        loadFormation(2, kGridState);
        m_pEditor = new SiteFormatComponent();
        m_pEditor->init();
        m_pSelf = m_pEditor->getSelfArea();
        // This id is the fourth byte, 01, of the request bodies compared below.
        m_pSelf->setFormationId(1);
    }
    ~FormationGridTest() override
    {
        m_pEditor->release();
        m_harness.step(20);
    }

    CCPoint cellPoint(int nSite) { return worldCentre(m_pSelf->getCellBySite(nSite)->getImgPositionBg()); }
    // Writes the selection straight into the editor, as if a unit had been picked, without lifting
    // a head. A cancelled drop clears the selection, so call this again before the next one.
    void select(long long llId, int nType)
    {
        m_pEditor->setFormatState(SiteFormatComponent::kSiteStateSelected);
        m_pEditor->setTargetId(llId);
        m_pEditor->setTargetType(nType);
    }
    // Site changes sent since the fixture's formation was loaded, as "method: body".
    std::vector<std::string> formationRequests() const
    {
        std::vector<std::string> sent;
        // Keeps module 6 only, so requests of other modules do not disturb the comparisons.
        for (const testsupport::RecordedRequest& request : m_sink.requests())
            if (request.module == 6) sent.push_back(std::to_string(request.method) + ": " + toHex(request.body()));
        return sent;
    }
    // Collects the lit cells in grid order and also checks that each cell shows exactly one of its
    // light and forbid marks. Call it only while the marks are playing.
    std::vector<int> litSites()
    {
        std::vector<int> sites;
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(m_pSelf->getCells(), pObject)
        {
            FormationSelfComp* pCell = static_cast<FormationSelfComp*>(pObject);
            if (pCell->getLight()->isVisible()) sites.push_back(pCell->getSite());
            EXPECT_NE(pCell->getLight()->isVisible(), pCell->getForbid()->isVisible()) << pCell->getSite();
        }
        return sites;
    }

    // Created with new and released in the destructor.
    SiteFormatComponent* m_pEditor;
    // Belongs to the editor and must not be used after the editor's release.
    FormationSelfArea* m_pSelf;
};

TEST_F(FormationGridTest, CellsDrawTheUserFormation)
{
    EXPECT_EQ(m_pSelf->getCells()->count(), 9u);
    // Only the king's cell has a frame of its own; a hero's cell and an empty one share the plain
    // frame.
    EXPECT_EQ(m_pSelf->getCellBySite(21)->getBackgroundFrame(), "position_bg_hero.png");
    EXPECT_EQ(m_pSelf->getCellBySite(11)->getBackgroundFrame(), "position_bg.png");
    EXPECT_EQ(m_pSelf->getCellBySite(12)->getBackgroundFrame(), "position_bg.png");
    EXPECT_TRUE(m_pSelf->getCellBySite(11)->getHeadComp()->isVisible());
    EXPECT_FALSE(m_pSelf->getCellBySite(12)->getHeadComp()->isVisible());
    EXPECT_EQ(m_pSelf->getCellBySite(21)->getTargetId(), kOwnPlayerId);
    EXPECT_FALSE(m_pSelf->getDragHead()->isVisible());
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
}

TEST_F(FormationGridTest, TapWithNothingSelectedSelectsTheCellsUnit)
{
    m_pSelf->onClickFormat(m_pSelf->getCellBySite(22));
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateSelected);
    EXPECT_EQ(m_pEditor->getTargetId(), 42);
    EXPECT_EQ(m_pEditor->getTargetType(), kUnitPet);
    // Selecting is local to the editor; only a drop sends something.
    EXPECT_TRUE(formationRequests().empty());

    // An empty cell selects nothing.
    m_pEditor->resetFormatState();
    // The reset comes first because, with hero 42 still selected, this tap would be a move to site
    // 12.
    m_pSelf->onClickFormat(m_pSelf->getCellBySite(12));
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);
}

TEST_F(FormationGridTest, PlacedUnitMovesToTheCell)
{
    select(41, kUnitPet);
    m_pSelf->onClickFormat(m_pSelf->getCellBySite(12));
    // site 12, id 41, type 2, formation 1, no equipment switch
    EXPECT_EQ(formationRequests(), (std::vector<std::string>{"2: 0C 29 02 01 00"}));
    // The site is remembered when the request is sent, without waiting for a reply.
    EXPECT_EQ(m_pEditor->getLastUpdatePos(), 12);
}

TEST_F(FormationGridTest, NewUnitOnTheKingsCellCancels)
{
    select(43, kUnitPet);
    // Hides a head by hand, so that its return at the end proves that cancelling redraws the
    // cells.
    m_pSelf->getCellBySite(11)->showHeadComp(false);
    m_pSelf->onClickFormat(m_pSelf->getCellBySite(21));
    EXPECT_TRUE(formationRequests().empty());
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);
    EXPECT_EQ(m_pEditor->getTargetId(), 0);
    EXPECT_TRUE(m_pSelf->getCellBySite(11)->getHeadComp()->isVisible()) << "redrawn";
}

TEST_F(FormationGridTest, NewUnitOnAnEmptyCellIsPlaced)
{
    select(43, kUnitPet);
    m_pSelf->onClickFormat(m_pSelf->getCellBySite(13));
    // 0D is site 13 and 2B is hero 43. An empty cell needs no question, so the request goes out on
    // the tap.
    EXPECT_EQ(formationRequests(), (std::vector<std::string>{"2: 0D 2B 02 01 00"}));
    EXPECT_EQ(m_pEditor->getLastUpdatePos(), 13);
}

TEST_F(FormationGridTest, NewUnitOnAHerosCellAsksAndSendsTheAnswer)
{
    // Both answers place the hero; they differ only in the last byte, the equipment switch. Cancel
    // declines the switch, not the placing.
    for (bool bOk : {true, false}) {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        // The first pass's request gets no reply, so the manager is reset before the next one.
        Singleton<FormationManager>::instance()->onNetReset();
        // Requests add up over both passes, hence the comparison with a count taken at the start
        // of each.
        const std::size_t nBefore = formationRequests().size();
        select(43, kUnitPet);
        m_pSelf->onClickFormat(m_pSelf->getCellBySite(22));
        m_harness.step(20);
        AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance();
        ASSERT_NE(pAlert, nullptr);
        ASSERT_TRUE(shown(pAlert));
        // The alert carries the site in its tag, and the same 22 is the 16 in hex that leads the
        // request body.
        EXPECT_EQ(pAlert->getTag(), 22);
        EXPECT_EQ(formationRequests().size(), nBefore) << "nothing sent before the answer";
        if (bOk)
            pAlert->onButtonOK(nullptr);
        else
            pAlert->onButtonCancel(nullptr);
        m_harness.step(20);
        ASSERT_EQ(formationRequests().size(), nBefore + 1);
        EXPECT_EQ(formationRequests().back(), bOk ? "2: 16 2B 02 01 01" : "2: 16 2B 02 01 00");
        EXPECT_EQ(m_pEditor->getLastUpdatePos(), 22);
        // The alert is a singleton while the editor goes with the fixture, so it must not keep a
        // pointer to its listener after the answer.
        EXPECT_EQ(pAlert->getDelegate(), nullptr);
    }
}

TEST_F(FormationGridTest, CellsLightForTheSelectedUnit)
{
    // Room for one more: empty cells and heroes' cells, not the king's.
    select(44, kUnitPet);
    m_pSelf->playTipsArrowAnimation();
    // Eight of the nine sites, without the king's 21. A hero's cell counts as open because a drop
    // there can replace the hero.
    EXPECT_EQ(litSites(), (std::vector<int>{11, 12, 13, 22, 23, 31, 32, 33}));
    EXPECT_TRUE(m_pSelf->getCellBySite(21)->getForbid()->isVisible());
    EXPECT_GT(m_pSelf->getCellBySite(12)->getLight()->numberOfRunningActions(), 0u);

    // The king or a placed unit can go anywhere.
    for (long long llId : {kOwnPlayerId, 41LL}) {
        // Id and type have to be set as a pair: the king is a kUnitRole, a hero a kUnitPet.
        select(llId, llId == kOwnPlayerId ? kUnitRole : kUnitPet);
        m_pSelf->playTipsArrowAnimation();
        // Moving a unit that is already placed adds nobody, so neither the limit nor the king's
        // cell is in the way.
        EXPECT_EQ(litSites().size(), 9u) << llId;
    }

    m_pSelf->stopTipsAnimation();
    EXPECT_EQ(m_pSelf->getCellBySite(12)->getLight()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(m_pSelf->getCellBySite(21)->getForbid()->isVisible());

    // Full: only the heroes' cells.
    loadFormation(1, kFullState);
    // The id is the same as before, but the grid has to be told again after the new state is
    // loaded.
    m_pSelf->setFormationId(1);
    select(44, kUnitPet);
    m_pSelf->playTipsArrowAnimation();
    // Exchanging a hero keeps the count at three, while an empty cell would make it four.
    EXPECT_EQ(litSites(), (std::vector<int>{11, 22, 33}));
}

// The drag marks a full formation's empty cells as forbidden; a drop there is refused on the spot: nothing
// is sent, the cell keeps its forbid mark a moment, a tip says why and the formation keeps its three units.
// The same unit still goes in place of a hero.
TEST_F(FormationGridTest, AFullFormationRefusesANewUnitOnAnEmptyCell)
{
    loadFormation(1, kFullState);
    m_pSelf->setFormationId(1);
    FormationElementVo* pFormation = Singleton<FormationManager>::instance()->getFormationDetailById(1);
    ASSERT_NE(pFormation, nullptr);
    const int nUnits = pFormation->getOnFormationCount();
    // Takes away any earlier tip, so the one read below comes from the refusal.
    testsupport::takeShownTip();
    select(44, kUnitPet);
    m_pSelf->playTipsArrowAnimation();
    ASSERT_TRUE(m_pSelf->getCellBySite(12)->getForbid()->isVisible()) << "the drag marks the cell";
    m_pSelf->onClickFormat(m_pSelf->getCellBySite(12));
    EXPECT_TRUE(formationRequests().empty());
    EXPECT_EQ(pFormation->getOnFormationCount(), nUnits);
    // The refusal also drops the selection, which is why hero 44 is selected again further down.
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);
    EXPECT_TRUE(m_pSelf->getCellBySite(12)->getForbid()->isVisible());
    EXPECT_FALSE(m_pSelf->getCellBySite(13)->getForbid()->isVisible()) << "only the refusing cell keeps it";
    EXPECT_FALSE(m_pSelf->getCellBySite(12)->getHeadComp()->isVisible());
    EXPECT_EQ(testsupport::takeShownTip(),
              "The formation is full: drop the hero on one of its heroes to swap them.");
    EXPECT_GT(m_pSelf->getCellBySite(12)->getForbid()->numberOfRunningActions(), 0u) << "it goes after a moment";

    select(44, kUnitPet);
    // An exchange does not raise the count, so here the grid asks instead of refusing.
    m_pSelf->onClickFormat(m_pSelf->getCellBySite(22));
    m_harness.step(20);
    AlertBoard* pAlert = Singleton<AlertBoard>::peekInstance();
    ASSERT_NE(pAlert, nullptr);
    EXPECT_TRUE(shown(pAlert)) << "a hero's cell still takes it in exchange";
}

TEST_F(FormationGridTest, DragFromACellLiftsItsHeadAndADropOutsideCancels)
{
    // A touch on an occupied cell selects its unit and swaps the head in the cell for the one that
    // follows the finger.
    ASSERT_TRUE(m_pSelf->isHitOnAreaBegan(cellPoint(11)));
    EXPECT_EQ(m_pEditor->getTargetId(), 41);
    EXPECT_TRUE(m_pSelf->getDragHead()->isVisible());
    EXPECT_FALSE(m_pSelf->getCellBySite(11)->getHeadComp()->isVisible());
    m_pSelf->isHitOnAreaMoved(cellPoint(12));
    // The touch point is in world coordinates and the drag head's position is in the grid widget's
    // own space, so it is converted before comparing.
    EXPECT_TRUE(m_pSelf->getDragHead()->getPosition().equals(
        m_pSelf->getTargetUIWidget()->convertToNodeSpace(cellPoint(12))));

    // A point outside the cells: the drag head disappears, the lifted head returns and the
    // selection is cleared.
    EXPECT_FALSE(m_pSelf->isHitOnArea(ccp(1, 1)));
    EXPECT_FALSE(m_pSelf->getDragHead()->isVisible());
    EXPECT_TRUE(m_pSelf->getCellBySite(11)->getHeadComp()->isVisible());
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);

    // A touch on an empty cell takes nothing while no guide runs.
    EXPECT_FALSE(m_pSelf->isHitOnAreaBegan(cellPoint(12)));
}

TEST_F(FormationGridTest, DuringAGuideOnlyThePointedCellTakesADrop)
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // No object is pointed at yet, so for now even a free cell refuses the drop.
    pGuider->setGuideState(true);
    select(43, kUnitPet);
    // Nothing pointed at: the drop is cancelled.
    EXPECT_FALSE(m_pSelf->isHitOnArea(cellPoint(13)));
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);

    // The guide points at a widget, the background of cell 13, and only a drop on that cell is
    // accepted.
    pGuider->setSpecialObject(m_pSelf->getCellBySite(13)->getImgPositionBg());
    select(43, kUnitPet);
    EXPECT_FALSE(m_pSelf->isHitOnArea(cellPoint(12)));
    // Needed because the refused drop before it has cancelled the selection.
    select(43, kUnitPet);
    EXPECT_TRUE(m_pSelf->isHitOnArea(cellPoint(13)));
    // One request for three drops: the two refused ones sent nothing.
    EXPECT_EQ(formationRequests(), (std::vector<std::string>{"2: 0D 2B 02 01 00"}));
    // The guider is a singleton and the cell goes with the fixture, so the pointer must not stay
    // behind.
    pGuider->setSpecialObject(nullptr);
}

// Reuses the editor and formation of the own grid's tests and works on the enemy grid of the same
// editor.
class EnemyGridTest : public FormationGridTest
{
protected:
    // Tells a marked cell by its running action and not by visibility, since a stopped mark is
    // hidden through its opacity.
    std::vector<int> markedSites()
    {
        std::vector<int> sites;
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(enemy()->getCells(), pObject)
        {
            FormationEnemyComp* pCell = static_cast<FormationEnemyComp*>(pObject);
            if (pCell->getAttackMark()->numberOfRunningActions() > 0) sites.push_back(pCell->getSite());
        }
        return sites;
    }
    FormationEnemyArea* enemy() { return m_pEditor->getEnemyArea(); }
};

TEST_F(EnemyGridTest, MonsterTextFillsItsCellsAndSkipsBrokenEntries)
{
    // Fills the centre first; site 22 must then be absent from the list below, which proves that a
    // new text replaces the old one.
    enemy()->setFormationEnemyDetail("22_40004");
    enemy()->setFormationEnemyDetail("11_40001|33_40002");
    std::vector<int> filled;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(enemy()->getCells(), pObject)
    {
        FormationEnemyComp* pCell = static_cast<FormationEnemyComp*>(pObject);
        if (pCell->getMonsterId() != 0) filled.push_back(pCell->getSite());
        EXPECT_EQ(pCell->getHeadComp()->isVisible(), pCell->getMonsterId() != 0);
        EXPECT_FALSE(pCell->getBossMark()->isVisible());
    }
    EXPECT_EQ(filled, (std::vector<int>{11, 33}));
    EXPECT_EQ(enemy()->getCellBySite(33)->getMonsterId(), 40002);

    m_harness.captureLog().clear();
    // One good entry, one with too few fields, one with too many and one naming an unknown
    // monster. The good entry on 11 is kept, and each bad one is skipped with a message of its
    // own.
    enemy()->setFormationEnemyDetail("11_40001|12|21_x_y|23_99999");
    EXPECT_EQ(enemy()->getCellBySite(11)->getMonsterId(), 40001);
    EXPECT_EQ(enemy()->getCellBySite(12)->getMonsterId(), 0);
    EXPECT_EQ(enemy()->getCellBySite(21)->getMonsterId(), 0);
    EXPECT_EQ(enemy()->getCellBySite(23)->getMonsterId(), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("Monster formation entry \"12\" is not a site and a monster"));
    EXPECT_TRUE(m_harness.captureLog().contains("Monster formation entry \"21_x_y\" is not a site and a monster"));
    EXPECT_TRUE(m_harness.captureLog().contains("names monster 99999 on site 23"));
}

TEST_F(EnemyGridTest, BossCellShowsItsFrameAndMark)
{
    enemy()->setFormationEnemyDetail("22_40004|11_40001");
    // 40004 is a boss and 40001 is not, so mark and frame depend on the monster and not on the
    // site.
    EXPECT_TRUE(enemy()->getCellBySite(22)->getBossMark()->isVisible());
    EXPECT_EQ(enemy()->getCellBySite(22)->getBackgroundFrame(), "head_frame.png");
    EXPECT_EQ(enemy()->getCellBySite(11)->getBackgroundFrame(), "position_bg.png");
}

// The second digit of a site is its column. The attacker's own column comes first; if nobody
// stands there, an occupied one is taken instead.
TEST_F(EnemyGridTest, AttackMarksLightTheColumnTheUnitReaches)
{
    enemy()->setFormationEnemyDetail("13_40001|33_40002");
    // From 21 the attack looks at column 1. It is empty, as is column 2, so both monsters of
    // column 3 are marked.
    enemy()->playAttackActionByPos(21);
    EXPECT_EQ(markedSites(), (std::vector<int>{13, 33}));

    enemy()->stopAttackAction();
    EXPECT_TRUE(markedSites().empty());
    EXPECT_EQ(enemy()->getCellBySite(13)->getAttackMark()->getOpacity(), 0);

    enemy()->setFormationEnemyDetail("11_40001|13_40002|32_40003");
    // Site 11 now stands in the attacker's column 1, so columns 2 and 3 stay unmarked.
    enemy()->playAttackActionByPos(21);
    EXPECT_EQ(markedSites(), (std::vector<int>{11}));
    // Ends the old marks first, so that only those of the next attacker are found.
    enemy()->stopAttackAction();
    enemy()->playAttackActionByPos(32);
    EXPECT_EQ(markedSites(), (std::vector<int>{32}));
}

// A head box's z order comes from the layout file: marks above it stay at the top rather than wrap.
TEST_F(FormationGridTest, MarksAboveAHeadBoxAtTheTopOfTheZOrdersStayThere)
{
    cocos2d::ui::Widget* pBox = cocos2d::ui::Widget::create();
    // Each row holds the box's z order and the expected result for two levels above it. 5 gives 7,
    // INT_MAX - 1 would overflow and stops at INT_MAX, and INT_MIN is raised normally.
    for (const std::pair<int, int>& row : std::vector<std::pair<int, int>>{
             {0, 2}, {5, 7}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN + 2}}) {
        pBox->setZOrder(row.first);
        EXPECT_EQ(FormationGridParts::zAboveBox(pBox, 2), row.second) << row.first;
    }
    // Without a box the base is 0, so the result is 0 + 2.
    EXPECT_EQ(FormationGridParts::zAboveBox(nullptr, 2), 2);
}

TEST_F(EnemyGridTest, TapOnAMonsterOpensItsSkillTip)
{
    enemy()->setFormationEnemyDetail("22_40004");
    const CCPoint empty = worldCentre(enemy()->getCellBySite(11)->getImgPositionBg());
    // An empty cell does not take the touch.
    EXPECT_FALSE(enemy()->isHitOnArea(empty));
    ASSERT_TRUE(enemy()->isHitOnArea(worldCentre(enemy()->getCellBySite(22)->getImgPositionBg())));
    EXPECT_EQ(takeEffects(""), 1);
    m_harness.step(20);
    SkillShortTipBoard* pTip = nullptr;
    // The tip is searched for among the shown boards, because the tap returns only whether it was
    // taken.
    for (UIBoard* pBoard : Singleton<UIController>::instance()->getShownBoards())
        if (SkillShortTipBoard* pShown = dynamic_cast<SkillShortTipBoard*>(pBoard)) pTip = pShown;
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->getTargetType(), kUnitMonster);
    EXPECT_EQ(pTip->getMonsterId(), 40004);
    // The board is not owned by the fixture, so the test closes it itself.
    pTip->close();
}

TEST_F(EnemyGridTest, OtherPlayersGridWithoutAReceivedFormationStillShowsHeads)
{
    // States the precondition: the manager holds no opponent's formation that the cells could get
    // details from.
    ASSERT_EQ(Singleton<FormationManager>::instance()->getOtherFormatEle(), nullptr);
    // Built on the layout box of the editor's enemy grid, without an arena editor.
    FormatPlayerEnemyArea* pArea = FormatPlayerEnemyArea::create(
        static_cast<Widget*>(m_pEditor->getChildUIWidgetByName("box_formation_enemy")));
    FormationElementVo formation;
    // Unit 900 has type 0, as the king has in the own formation, and therefore gets the king's
    // frame on site 11; 901 is a hero on 22.
    formation.parseFormationStateStr("11_900_0#12_0_-1#13_0_-1#21_0_-1#22_901_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1");
    pArea->setFormationEnemyDetail(&formation);
    EXPECT_TRUE(pArea->getCellBySite(11)->getHeadComp()->isVisible());
    EXPECT_EQ(pArea->getCellBySite(11)->getBackgroundFrame(), "position_bg_hero.png");
    // With no received details there is no quality to show, yet the head is still drawn.
    EXPECT_EQ(pArea->getCellBySite(11)->getQualityId(), 0);
    EXPECT_TRUE(pArea->getCellBySite(22)->getHeadComp()->isVisible());
    EXPECT_EQ(pArea->getCellBySite(22)->getBackgroundFrame(), "position_bg.png");
    EXPECT_FALSE(pArea->getCellBySite(12)->getHeadComp()->isVisible());
    EXPECT_EQ(pArea->getCellBySite(12)->getBackgroundFrame(), "position_bg.png");

    // Column 3 is empty, and the search goes on with column 1 before column 2, so 11 is marked and
    // 22 is not.
    pArea->playAttackActionByPos(23);
    EXPECT_EQ(pArea->getCellBySite(11)->getAttackMark()->numberOfRunningActions(), 1u);
    EXPECT_EQ(pArea->getCellBySite(22)->getAttackMark()->numberOfRunningActions(), 0u);
}

}  // namespace
