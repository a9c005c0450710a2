// The tower's formation editor on the shipped layout: the grids and the list drawn from the tower module,
// local edits with their checks and the equipment question, the refreshes coalesced on a stepped clock,
// and the challenge.

#include "TowerWorld.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquipTower/View/TowerFormatPetList.h"
#include "GameModule/GameEquipTower/View/TowerFormationGrid.h"
#include "GameModule/GameEquipTower/View/TowerSiteFormatComponent.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/Component/HeadIconData.h"
#include "UIWidget.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

// Counts the full refreshes the editor runs.
class CountingEditor : public TowerSiteFormatComponent
{
public:
    // Two-phase creation: a failed init deletes the object and returns null, which the fixture
    // leaves in m_pEditor for the tests to assert on. On success the autorelease leaves the parent
    // node's reference as the one that keeps the editor alive.
    static CountingEditor* make()
    {
        CountingEditor* pEditor = new CountingEditor();
        if (!pEditor->init()) {
            delete pEditor;
            return nullptr;
        }
        pEditor->autorelease();
        return pEditor;
    }
    void updateSiteFormatComp() override
    {
        // Counted before the base call, so a refresh is on record even if checks inside it cut it
        // short.
        ++m_nRefreshes;
        TowerSiteFormatComponent::updateSiteFormatComp();
    }
    int m_nRefreshes = 0;
};

std::string labelText(Widget* pRoot, const char* pszName)
{
    Label* pLabel = dynamic_cast<Label*>(UIHelperX::seekWidgetByName(pRoot, pszName));
    return pLabel ? pLabel->getStringValue() : "<none>";
}

// The tower's data is loaded first and the editor is made on top of it, then put into the running
// scene. Tests change the tower through tower() or the grids and read the result from the module,
// the widgets, the request sink and the log. The helpers use m_pEditor unchecked, so a test must
// assert that it is not null before it calls them.
class TowerEditorTest : public TowerWorld
{
protected:
    TowerEditorTest()
    {
        // King 777 on 22, heroes 41 and 42 on 11 and 33; 43 and 44 off the formation, 44 without hit points.
        for (long long llId = 41; llId <= 45; ++llId) addPet(llId, 10001 + static_cast<int>(llId - 41));
        // A placement reads site_id_type, so 11_41_2 is hero 41 on site 11, with type 2 for a hero
        // and 0 for the king. Each hit point entry is id, full, left. Pet 45 is owned but has no
        // entry here.
        tower()->respEquipTowerPositionInfo(floorInfo(":22_777_0#11_41_2#33_42_2",
                                                      {{41, 1000, 600}, {42, 800, 800}, {43, 500, 500}, {44, 900, 0}},
                                                      {44}, 1500,
                                                      {{10101, 90001, 22, 0, 2000, 2000}, {10002, 90002, 11, 2, 900, 300}}));
        // Loading the floor may leave a tip and events behind; both are dropped so that a test
        // sees just what it causes itself.
        testsupport::takeShownTip();
        m_events.m_events.clear();
        m_pEditor = CountingEditor::make();
        // A constructor cannot use a fatal gtest assertion, which returns from its function, so it
        // stops here and the tests report the null editor.
        if (!m_pEditor) return;
        // The editor hangs below the running scene so that its actions advance with the harness
        // clock. The cast is unchecked and relies on TowerWorld having a running scene whose first
        // child is a node.
        CCNode* pRoute = static_cast<CCNode*>(CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
        pRoute->addChild(m_pEditor);
        // Reset after addChild, because refreshes made while the editor is built or enters the
        // scene must not count towards a test's expectation.
        m_pEditor->m_nRefreshes = 0;
        m_harness.captureLog().clear();
    }
    ~TowerEditorTest() override
    {
        // This destructor runs before the one of TowerWorld, so the editor leaves the scene while
        // the world it reads from still stands.
        if (m_pEditor) m_pEditor->removeFromParent();
    }

    FormationSelfComp* cell(int nSite) { return m_pEditor->getTowerSelfArea()->getCellBySite(nSite); }
    // Puts the editor in the state of holding a unit without going through the list, so a grid tap
    // can be tested by itself. nType is 2 for a hero and 0 for the king, as in the formation
    // strings.
    void select(long long llId, int nType)
    {
        m_pEditor->setFormatState(SiteFormatComponent::kSiteStateSelected);
        m_pEditor->setTargetId(llId);
        m_pEditor->setTargetType(nType);
    }
    // The sites are walked in ascending order, so an expected list must be written in that order
    // too.
    std::vector<int> litSites()
    {
        std::vector<int> sites;
        for (int nSite : {11, 12, 13, 21, 22, 23, 31, 32, 33})
            if (cell(nSite)->getLight()->isVisible()) sites.push_back(nSite);
        return sites;
    }
    // Counts whole lines that match exactly; a line with anything added to the text is not
    // counted.
    int count(const std::string& strLine)
    {
        int n = 0;
        for (const std::string& line : m_harness.captureLog().lines()) n += line == strLine;
        return n;
    }

    CountingEditor* m_pEditor = nullptr;
};

TEST_F(TowerEditorTest, TheEditorShowsBothSidesWithTheirKeptHitPoints)
{
    ASSERT_NE(m_pEditor, nullptr) << "the layout binds every widget the editor, grids and list need";
    Widget* pRoot = m_pEditor->getRootUIWidget();
    // The king counts as placed: he and heroes 41 and 42 make 3 of 5.
    EXPECT_EQ(labelText(pRoot, "lb_format_num"), "3/5");
    EXPECT_EQ(labelText(pRoot, "lb_enemy_format_num"), "2/5");
    HeadCompFormat* pHead = cell(11)->getHeadComp();
    ASSERT_NE(dynamic_cast<HeadCompFormatWithHp*>(pHead), nullptr);
    EXPECT_TRUE(pHead->isVisible());
    // The king's cell has its own background on both sides, so the frame follows the unit on the
    // cell.
    EXPECT_EQ(cell(22)->getBackgroundFrame(), "position_bg_hero.png");
    EXPECT_EQ(cell(12)->getBackgroundFrame(), "position_bg.png");
    EXPECT_FALSE(pHead == nullptr);

    auto* pEnemy = static_cast<TowerFormatPlayerEnemyComp*>(m_pEditor->getPlayerEnemyArea()->getCellBySite(11));
    EXPECT_TRUE(pEnemy->getEnemyHead()->isVisible());
    EXPECT_EQ(m_pEditor->getPlayerEnemyArea()->getCellBySite(22)->getBackgroundFrame(), "position_bg_hero.png");
    EXPECT_FALSE(static_cast<TowerFormatPlayerEnemyComp*>(m_pEditor->getPlayerEnemyArea()->getCellBySite(12))
                     ->getEnemyHead()
                     ->isVisible());

    // The king first and on battle, the formation's heroes next, the dead one last.
    const std::vector<TeamHeadsVo*>& records = m_pEditor->getPetList()->getPetHeadVoList();
    // The king and the five owned pets, 41 to 45. Pet 44 comes last although 45 has the higher id,
    // since having no hit points left outweighs the id.
    ASSERT_EQ(records.size(), 6u);
    EXPECT_TRUE(records[0]->getIsRole());
    EXPECT_TRUE(records[0]->getIsBattle());
    EXPECT_TRUE(records[1]->getIsBattle());
    EXPECT_TRUE(records[2]->getIsBattle());
    EXPECT_EQ(records.back()->getId(), 44);
    EXPECT_FALSE(records.back()->getIsBattle());
}

TEST_F(TowerEditorTest, TheCellsThatLightFollowTheUnitHeld)
{
    ASSERT_NE(m_pEditor, nullptr);
    // Three placed, a new hero held: every cell but the king's.
    select(43, 2);
    m_pEditor->getTowerSelfArea()->playTipsArrowAnimation();
    EXPECT_EQ(litSites(), (std::vector<int>{11, 12, 13, 21, 23, 31, 32, 33}));
    // A placed hero (or the king) held: every cell.
    select(41, 2);
    m_pEditor->getTowerSelfArea()->playTipsArrowAnimation();
    EXPECT_EQ(litSites().size(), 9u);
    // Five placed and a new hero held: only the heroes' cells.
    tower()->updateTowerFormatSite(12, 43, kUnitPet);
    addPet(46, 10006);
    // The king and four heroes fill all five places. Hero 46 is off the formation but has hit
    // points, so it is the full formation that keeps it out and not the hit point check.
    loadOwnFloor(":22_777_0#11_41_2#33_42_2#12_43_2#13_45_2", {{41, 9, 9}, {42, 9, 9}, {43, 9, 9}, {45, 9, 9}, {46, 9, 9}});
    // The floor was changed behind the grid's back, so the cells must be redrawn before the lights
    // are judged.
    m_pEditor->getTowerSelfArea()->redraw();
    select(46, 2);
    m_pEditor->getTowerSelfArea()->playTipsArrowAnimation();
    // A new hero can now come in just by replacing another, so the empty cells and the king's cell
    // 22 stay dark.
    EXPECT_EQ(litSites(), (std::vector<int>{11, 12, 13, 33}));
    // Dropped on an empty cell it changes nothing and says nothing.
    m_pEditor->getTowerSelfArea()->onClickFormat(cell(31));
    EXPECT_FALSE(tower()->getMyFormatElementTower()->isOnFormation("46", "2"));
    EXPECT_EQ(testsupport::takeShownTip(), "");
    // The refused drop still ends the selection, so a further tap does not try to place 46 again.
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);
}

// Two passes over one formation: first 43 replaces 41 on site 11 and the question is accepted,
// then 41 takes the site back from 43 and it is declined. The answer decides whether the equipment
// request goes out; the placement happens in both cases.
TEST_F(TowerEditorTest, ReplacingAHeroAsksAboutItsEquipmentAndPlacesEitherWay)
{
    ASSERT_NE(m_pEditor, nullptr);
    for (bool bOk : {true, false}) {
        SCOPED_TRACE(bOk);
        const long long llNew = bOk ? 43 : 41;
        const long long llOld = bOk ? 41 : 43;
        select(llNew, 2);
        // Cleared in each pass, so that body(0) and the empty checks speak of this pass alone.
        m_sink.clear();
        m_pEditor->getTowerSelfArea()->onClickFormat(cell(11));
        AlertBoard* pAlert = Singleton<AlertBoard>::instance();
        // The tag carries the site through the question, so the answer knows which cell was
        // tapped.
        EXPECT_EQ(pAlert->getTag(), 11);
        EXPECT_EQ(pAlert->getDelegate(), m_pEditor->getTowerSelfArea());
        EXPECT_TRUE(m_sink.requests().empty());
        // The hero is held again before the answer, so that the placement does not hang on what
        // the tap left of the selection.
        select(llNew, 2);
        m_pEditor->getTowerSelfArea()->onAlert(pAlert, bOk);
        if (bOk) {
            ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"4.67"}));
            // the new hero 43, then the one it replaces, 41
            EXPECT_EQ(body(0), "2B 29");
        } else {
            EXPECT_TRUE(m_sink.requests().empty());
        }
        EXPECT_EQ(tower()->getMyFormatElementTower()->getSiteByTargetId(std::to_string(llNew), "2"), "11");
        EXPECT_FALSE(tower()->getMyFormatElementTower()->isOnFormation(std::to_string(llOld), "2"));
        pAlert->close();
        // Outlasts the half-second pause after a refresh, so the second pass does not begin inside
        // it.
        m_harness.advance(0.6);
    }
}

// The question stays open while the formation changes below it, so the answer must look at the
// site again. Site 11 now holds the king, who cannot hand equipment over as a replaced hero does,
// and the request is dropped with a log line.
TEST_F(TowerEditorTest, AnAnswerAfterTheSiteLostItsHeroIsDropped)
{
    ASSERT_NE(m_pEditor, nullptr);
    select(43, 2);
    m_pEditor->getTowerSelfArea()->onClickFormat(cell(11));
    AlertBoard* pAlert = Singleton<AlertBoard>::instance();
    // The king takes the site meanwhile, and the selection is the king.
    tower()->updateTowerFormatSite(11, kOwnId, kUnitRole);
    select(kOwnId, 0);
    // Whatever the change of site may have sent is discarded, so the check covers the answer
    // alone.
    m_sink.clear();
    m_pEditor->getTowerSelfArea()->onAlert(pAlert, true);
    EXPECT_TRUE(m_sink.requests().empty());
    EXPECT_TRUE(m_harness.captureLog().contains("site 11 holds no hero any more"));
}

TEST_F(TowerEditorTest, AHeroWithoutHitPointsCannotJoin)
{
    ASSERT_NE(m_pEditor, nullptr);
    select(44, 2);
    // Cell 12 is free, so the refusal comes from the hero's 0 of 900 hit points and not from the
    // place.
    m_pEditor->getTowerSelfArea()->onClickFormat(cell(12));
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, -10005));
    EXPECT_FALSE(tower()->getMyFormatElementTower()->isOnFormation("44", "2"));
    select(43, 2);
    // A hero from outside the formation cannot push the king off, and gets a different tip. A hero
    // already placed may swap with him, as APlacementPlaysTheEnemysAttackMarksOnce shows.
    m_pEditor->getTowerSelfArea()->onClickFormat(cell(22));
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(6, -10100));
}

// A tap on a head of the list places it on the free cell of the lowest site, as the other editors do, by the
// tower's rules: a placed unit stays held, one without hit points is refused with the tip, and a full
// formation has no free cell for a new hero.
TEST_F(TowerEditorTest, AHeroTappedInTheListTakesTheFirstFreeCell)
{
    ASSERT_NE(m_pEditor, nullptr);
    auto tap = [this](long long llId) {
        TeamHeadsVo* pHead = TeamHeadsVo::create();
        // The record gets nothing but the id, so whether the hero is placed or out of hit points
        // has to be found from that id.
        pHead->setId(llId);
        m_pEditor->onSelectPageGrid(nullptr, pHead);
    };
    tap(41);
    EXPECT_EQ(tower()->getMyFormatElementTower()->getSiteByTargetId("41", "2"), "11");
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateSelected);
    m_pEditor->resetFormatState();
    tap(44);
    EXPECT_EQ(testsupport::takeShownTip(), tipOf(19, -10005));
    EXPECT_FALSE(tower()->getMyFormatElementTower()->isOnFormation("44", "2"));
    m_pEditor->resetFormatState();
    tap(43);
    // Site 11 is taken by 41, which makes 12 the lowest free site.
    EXPECT_EQ(tower()->getMyFormatElementTower()->getSiteByTargetId("43", "2"), "12");
    loadOwnFloor(":22_777_0#11_41_2#33_42_2#12_43_2#13_45_2", {{41, 9, 9}, {42, 9, 9}, {43, 9, 9}, {45, 9, 9}, {46, 9, 9}});
    addPet(46, 10006);
    m_pEditor->getTowerSelfArea()->redraw();
    m_pEditor->resetFormatState();
    tap(46);
    EXPECT_FALSE(tower()->getMyFormatElementTower()->isOnFormation("46", "2"));
}

TEST_F(TowerEditorTest, ChangesWithinHalfASecondRefreshOnceAtOnceAndOnceAfter)
{
    ASSERT_NE(m_pEditor, nullptr);
    // The first call refreshes at once and opens the pause. The other two fall into it, are logged
    // as delayed and share one later refresh.
    for (int i = 0; i < 3; ++i) m_pEditor->onUpdateFormationMainView();
    EXPECT_EQ(m_pEditor->m_nRefreshes, 1);
    EXPECT_EQ(count("------------------TowerUpdate Delay!"), 2);
    // An unload asked for meanwhile is ignored.
    m_pEditor->handleUnloadFormat(41, kUnitPet);
    EXPECT_TRUE(tower()->getMyFormatElementTower()->isOnFormation("41", "2"));
    // 0.3 seconds are still inside the pause; the next step reaches 0.6 and lets the shared
    // refresh run.
    m_harness.advance(0.3);
    EXPECT_EQ(m_pEditor->m_nRefreshes, 1);
    m_harness.advance(0.3);
    EXPECT_EQ(m_pEditor->m_nRefreshes, 2);
    // Nothing was asked for during the second pause, so it ends without a third refresh.
    m_harness.advance(0.6);
    EXPECT_EQ(m_pEditor->m_nRefreshes, 2);
    // The end of a refresh's pause stops what else the editor runs.
    m_pEditor->onUpdateFormationMainView();
    m_pEditor->runAction(cocos2d::CCDelayTime::create(10));
    // One is the refresh's pause, the other the ten-second delay just added.
    EXPECT_EQ(m_pEditor->numberOfRunningActions(), 2u);
    m_harness.advance(0.6);
    // The delay had more than nine seconds left, so the end of the pause stops all actions on the
    // editor node. An animation that has to outlive a refresh must therefore run on another node.
    EXPECT_EQ(m_pEditor->numberOfRunningActions(), 0u);
    // Outside a refresh the unload goes through, the king never leaves.
    m_pEditor->handleUnloadFormat(41, kUnitPet);
    EXPECT_FALSE(tower()->getMyFormatElementTower()->isOnFormation("41", "2"));
    // Lets any pause from the unload run out, so that the king stays because of who he is and not
    // because a refresh is pending.
    m_harness.advance(0.6);
    m_pEditor->handleUnloadFormat(kOwnId, kUnitRole);
    EXPECT_TRUE(tower()->getMyFormatElementTower()->isOnFormation(std::to_string(kOwnId), "0"));
}

TEST_F(TowerEditorTest, APlacementPlaysTheEnemysAttackMarksOnce)
{
    ASSERT_NE(m_pEditor, nullptr);
    CCSprite* pMark = m_pEditor->getPlayerEnemyArea()->getCellBySite(22)->getAttackMark();
    ASSERT_NE(pMark, nullptr);
    EXPECT_EQ(pMark->numberOfRunningActions(), 0u);
    // Hero 41 takes the king's site 22; the king moves to 11.
    select(41, 2);
    // The tap places the hero, remembers the site and refreshes the editor; the refresh plays the
    // marks on the enemy's grid and sets the remembered site back to 0.
    m_pEditor->getTowerSelfArea()->onClickFormat(cell(22));
    EXPECT_EQ(tower()->getMyFormatElementTower()->getSiteByTargetId("41", "2"), "22");
    EXPECT_EQ(m_pEditor->getLastUpdatePos(), 0) << "the refresh played the marks and forgot the site";
    EXPECT_GT(pMark->numberOfRunningActions(), 0u);
    m_harness.advance(5);
    EXPECT_EQ(pMark->numberOfRunningActions(), 0u);
    // With no site remembered, a further refresh leaves the marks at rest.
    m_pEditor->updateSiteFormatComp();
    EXPECT_EQ(pMark->numberOfRunningActions(), 0u) << "once";
}

TEST_F(TowerEditorTest, OnlyTheWornEquipmentRefreshesTheEditor)
{
    ASSERT_NE(m_pEditor, nullptr);
    BackpackManager* pPacks = Singleton<BackpackManager>::instance();
    // Package 0 is the one the exchange tests put items in; a change there must not redraw the
    // formation, while package 3 does.
    m_pEditor->onGoodsUpdate(pPacks->getPackage(0));
    EXPECT_EQ(m_pEditor->m_nRefreshes, 0);
    m_pEditor->onGoodsUpdate(pPacks->getPackage(3));
    EXPECT_EQ(m_pEditor->m_nRefreshes, 1);
}

TEST_F(TowerEditorTest, TheFightButtonChallengesTheNextFloorWithAllNineSites)
{
    ASSERT_NE(m_pEditor, nullptr);
    // With floor 6 set, the request asks for 6 + 1 = 7, the leading 07 of the body.
    tower()->setMyEquipTowerLayer(6);
    m_pEditor->onBtnFightClick();
    ASSERT_EQ(m_sink.sentRequests(), (std::vector<std::string>{"19.3"}));
    // Sites go out in ascending order, and an empty one is written with id 0 and type -1 rather
    // than left out.
    const std::string strState = "11_41_2#12_0_-1#13_0_-1#21_0_-1#22_777_0#23_0_-1#31_0_-1#32_0_-1#33_42_2";
    // The text follows a single length byte: eight entries of 7 characters, one of 8 and eight
    // separators make 72, or 48 in hex. A text of 128 or more would need another expectation if
    // the length is a varint.
    EXPECT_EQ(body(0), "07 " + testsupport::toHex(testsupport::Bytes{static_cast<unsigned char>(strState.size())}) + " " +
                           testsupport::toHex(testsupport::Bytes(strState.begin(), strState.end())));
}

}  // namespace
