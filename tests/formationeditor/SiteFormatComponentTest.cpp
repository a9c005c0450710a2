// The editor's own decisions: touches over its grids and list, taking a hero off, whether a fight may
// leave room unfilled, and the fight button's level check and challenge.

#include "EditorWorld.h"

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameUI/SharedViews/Formation/FormatCanUpTipsBoard.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameUI/SharedViews/Formation/FormationEnemyArea.h"
#include "GameUI/SharedViews/Formation/FormationSelfArea.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "SharedModule/RecordLookup.h"
#include "cocos-ext.h"
#include "support/WidgetNamed.h"

// Drives the formation editor by calling its handlers directly and checks what it decides: the
// requests it sends, its selection state, the tips it opens and the guide posts it makes. A test
// first loads heroes and a formation through the EditorWorld fixture, then builds the editor, then
// feeds it touches or notifications and reads what was recorded. The guide, the clock, the
// backpacks and the formation manager are singletons shared with the editor, so their state has to
// be set before the call that reads it.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::toHex;
using testsupport::widgetNamed;

namespace {


// A widget that is missing or is not a Label gives an empty string, so a wrong name fails the
// comparison instead of dereferencing null.
std::string text(SiteFormatComponent* pEditor, const char* pszName)
{
    Label* pLabel = dynamic_cast<Label*>(pEditor->getChildUIWidgetByName(pszName));
    return pLabel ? pLabel->getStringValue() : "";
}

class SiteFormatComponentTest : public EditorWorld
{
protected:
    // Call this after addPet and loadFormation, as the tests here do. The new leaves the test
    // holding one reference, which the destructor gives back. A second call overwrites the
    // pointer, so the earlier editor has to be released first.
    void makeEditor()
    {
        m_pEditor = new SiteFormatComponent();
        m_pEditor->init();
        m_pEditor->getSelfArea()->setFormationId(1);
    }
    // Gives back only the test's own reference. A parent keeps an editor that is still in the
    // scene, so tests that add it there take it out before this runs.
    ~SiteFormatComponentTest() override
    {
        if (m_pEditor) m_pEditor->release();
        m_harness.step(20);
    }
    // The cell is used without a null check, so nSite has to be a site the grid has, such as 11 or
    // 21.
    CCPoint selfCell(int nSite) { return worldCentre(m_pEditor->getSelfArea()->getCellBySite(nSite)->getImgPositionBg()); }
    CCPoint enemyCell(int nSite)
    {
        return worldCentre(m_pEditor->getEnemyArea()->getCellBySite(nSite)->getImgPositionBg());
    }
    // The list grows over the whole test, so an unchanged size later on means that nothing new was
    // sent.
    std::vector<std::string> sent() const { return m_sink.sentRequests(); }

    SiteFormatComponent* m_pEditor = nullptr;
};

TEST_F(SiteFormatComponentTest, HeroDraggedOffItsCellLeavesTheFormationAndTheKingStays)
{
    addPet(41, 10001);
    addPet(42, 10002);
    loadFormation(2, kPlacedState);
    makeEditor();
    ASSERT_TRUE(m_pEditor->touchBeganAt(selfCell(11)));
    EXPECT_EQ(m_pEditor->getTargetId(), 41);
    m_pEditor->touchEndedAt(kOffBoxes);
    ASSERT_EQ(sent(), (std::vector<std::string>{"6.3"}));
    // site 11, formation 1
    EXPECT_EQ(toHex(m_sink.last().body()), "0B 01");

    // Ends the first drag's state, so the second touch starts with no unit selected.
    m_pEditor->resetFormatState();
    // Site 21 holds the king. The touch is accepted and he becomes the target, yet letting go
    // outside the grids adds no request: the count stays at the one sent for hero 41.
    ASSERT_TRUE(m_pEditor->touchBeganAt(selfCell(21)));
    EXPECT_EQ(m_pEditor->getTargetType(), kUnitRole);
    m_pEditor->touchEndedAt(kOffBoxes);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);
}

// A tap on a hero of the list places it as a drop on the free cell of the lowest site would; a hero in
// the formation already stays selected and nothing is sent.
TEST_F(SiteFormatComponentTest, AHeroTappedInTheListTakesTheFirstFreeCell)
{
    addPet(41, 10001);
    addPet(43, 10003);
    // Records are parted by # and read site_unit_type. Hero 41 of type 2 stands on 11, the king on
    // 21, and a free place has unit 0 and type -1. The lowest free site is therefore 12.
    loadFormation(3, "11_41_2#12_0_-1#13_0_-1#21_777_0#22_0_-1#23_0_-1#31_0_-1#32_0_-1#33_0_-1");
    makeEditor();
    TeamHeadsVo* pPlaced = TeamHeadsVo::create();
    // Only the id is set, and that is enough for the editor to tell a placed hero from one that is
    // off.
    pPlaced->setId(41);
    m_pEditor->onSelectPageGrid(nullptr, pPlaced);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(m_pEditor->getTargetId(), 41);
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateSelected);

    // Without this the second tap would arrive while hero 41 is still selected.
    m_pEditor->resetFormatState();
    TeamHeadsVo* pOff = TeamHeadsVo::create();
    pOff->setId(43);
    m_pEditor->onSelectPageGrid(nullptr, pOff);
    ASSERT_EQ(sent(), (std::vector<std::string>{"6.2"}));
    // site 12, hero 43, a hero, formation 1, no swap
    EXPECT_EQ(toHex(m_sink.last().body()), "0C 2B 02 01 00");
}

TEST_F(SiteFormatComponentTest, TouchOnTheEnemyGridResetsOrOpensTheMonstersTip)
{
    loadFormation(2, kPlacedState);
    makeEditor();
    // Site and monster id: the tap on cell 22 further down has to open the tip of monster 40004.
    m_pEditor->getEnemyArea()->setFormationEnemyDetail("22_40004");
    // With a hero selected, the first tap on the enemy grid only drops the selection. The same tap
    // repeated with nothing selected opens the tip.
    m_pEditor->handleSelectPetStateFromFormat(41, kUnitPet);
    ASSERT_TRUE(m_pEditor->touchBeganAt(enemyCell(22)));
    m_pEditor->touchEndedAt(enemyCell(22));
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);
    // A board that came up a few steps late would be missed if the list were read at once.
    m_harness.step(20);
    for (UIBoard* pBoard : Singleton<UIController>::instance()->getShownBoards())
        EXPECT_EQ(dynamic_cast<SkillShortTipBoard*>(pBoard), nullptr);

    ASSERT_TRUE(m_pEditor->touchBeganAt(enemyCell(22)));
    m_pEditor->touchEndedAt(enemyCell(22));
    m_harness.step(20);
    SkillShortTipBoard* pTip = nullptr;
    for (UIBoard* pBoard : Singleton<UIController>::instance()->getShownBoards())
        if (SkillShortTipBoard* pShown = dynamic_cast<SkillShortTipBoard*>(pBoard)) pTip = pShown;
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->getMonsterId(), 40004);
    // The controller is a singleton and the board is not owned by this test, so it is closed here
    // rather than left shown.
    pTip->close();
}

TEST_F(SiteFormatComponentTest, EarlyGuideTasksRefuseEveryTouchAndGuidesStopTheHold)
{
    loadFormation(2, kPlacedState);
    makeEditor();
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    pGuider->setGuideState(true);
    // 6014 and 6015 sit on the two sides of the limit: while a guide runs, the first refuses
    // touches on both grids and the second lets them through.
    pGuider->setGuiderCurrentTaskId(6014);
    EXPECT_FALSE(m_pEditor->touchBeganAt(enemyCell(22)));
    EXPECT_FALSE(m_pEditor->touchBeganAt(selfCell(21)));
    pGuider->setGuiderCurrentTaskId(6015);
    EXPECT_TRUE(m_pEditor->touchBeganAt(enemyCell(22)));

    TeamHeadsVo* pRecord = TeamHeadsVo::create();
    // The hold is stopped by the running guide itself, even at task 6015 where touches pass. The
    // tip board is made on the first hold that goes through, so a null pointer shows that nothing
    // was opened.
    m_pEditor->onHoldPageGrid(nullptr, pRecord);
    EXPECT_EQ(m_pEditor->getSkillTipBoard(), nullptr);
    pGuider->setGuideState(false);
    m_pEditor->onHoldPageGrid(nullptr, pRecord);
    EXPECT_NE(m_pEditor->getSkillTipBoard(), nullptr);
    m_harness.step(20);
    m_pEditor->getSkillTipBoard()->close();
}

// One row of the room check. The expected number is the smaller of two counts: the places still
// free and the heroes not yet placed.
struct FightRoomCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Sets how many units may stand in the formation. The rows work out at three for level 1, four
    // for level 2 and five for level 3, the king included.
    int level;
    const char* state;
    int pets;
    bool canUp;
    int shown;
};

// Each case with a roster and formations of its own.
class FightRoomTest : public SiteFormatComponentTest, public ::testing::WithParamInterface<FightRoomCase>
{
};

// A true result of checkFormatCanFight means that another unit could still join, not that the
// fight is allowed. It needs both a free place and a hero who is off.
TEST_P(FightRoomTest, FightMayLeaveRoomOnlyWhenHeroesAreOff)
{
    const FightRoomCase& c = GetParam();
    // Ids run from 41, so the first heroes of the roster are the ones that the formation strings
    // place.
    for (int i = 0; i < c.pets; ++i) addPet(41 + i, 10001 + i);
    loadFormation(c.level, c.state);
    makeEditor();
    EXPECT_EQ(m_pEditor->checkFormatCanFight(), c.canUp);
    EXPECT_EQ(widgetNamed<Label>(m_pEditor->getFormatTipsBoard(), "Label_formatnum")->getStringValue(),
              std::to_string(c.shown));
}

// In the second row the king and hero 41 fill two of four places and five of six heroes are off,
// which shows 2. In the third only the king stands among five places, but one hero exists, which
// shows 1. The last row has room left and nobody to fill it.
const FightRoomCase kFightRoomCases[] = {
    {"full", 1, kPlacedState, 6, false, 0},
    {"room2FiveHeroesOff", 2, "11_41_2#12_0_-1#13_0_-1#21_777_0#22_0_-1#23_0_-1#31_0_-1#32_0_-1#33_0_-1", 6, true, 2},
    {"room4OneHeroOff", 3, "11_0_-1#12_0_-1#13_0_-1#21_777_0#22_0_-1#23_0_-1#31_0_-1#32_0_-1#33_0_-1", 1, true, 1},
    {"everyHeroPlaced", 3, kPlacedState, 2, false, 0},
};

INSTANTIATE_TEST_SUITE_P(EachCase, FightRoomTest, ::testing::ValuesIn(kFightRoomCases),
                         [](const ::testing::TestParamInfo<FightRoomCase>& info) { return info.param.name; });

TEST_F(SiteFormatComponentTest, FightButtonChecksTheStageLevelThenChallenges)
{
    // No hero is added, so the free place at level 2 has no candidate and the tip about more units
    // does not hold the fight back.
    loadFormation(2, kPlacedState);
    makeEditor();
    PositionVo* pStage = findGameRecord<PositionVo>(PositionConfig, 1060);
    ASSERT_NE(pStage, nullptr);
    // The element handed to the editor is derived from the selected stage, so the selection has to
    // come first.
    Singleton<MapManager>::instance()->setSelectPositon(pStage);
    m_pEditor->setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
    EXPECT_EQ(m_pEditor->getPositionId(), 1060);

    // Level 5 is one short of what stage 1060 asks: the click shows a tip and sends nothing. Level
    // 6 is the first that passes.
    setOwnAttribute(RoleKey::kLevel, 5);
    m_pEditor->onBtnFightClick();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(shownTip(), "Reach level 6 first.");

    setOwnAttribute(RoleKey::kLevel, 6);
    m_pEditor->onBtnFightClick();
    ASSERT_EQ(sent(), (std::vector<std::string>{"9.6"}));
    // The stage id as a varint: A4 gives the low seven bits, 36, and 08 adds 8 times 128, together
    // 1060.
    EXPECT_EQ(toHex(m_sink.last().body()), "A4 08");
    // Guards the index below, since size() - 2 is unsigned and would wrap with fewer than two
    // names. Only the last two are compared because earlier posts were not cleared.
    ASSERT_GE(m_hooks.names.size(), 2u);
    EXPECT_EQ(m_hooks.names[m_hooks.names.size() - 2],
              "SiteFormatComponent::onBtnFightClick-ChallengeUIButton");
    EXPECT_EQ(m_hooks.names.back(), "SiteFormatComponent::onBtnFightClick-onChallenge");
}

TEST_F(SiteFormatComponentTest, TipComesBackOnTheFirstEditorOfAnotherDay)
{
    // 14 November 2023, 22:13 UTC.
    Clock* pClock = Singleton<Clock>::instance();
    // The result hangs on the day of the month. At 22:13 a zone two hours ahead would already be
    // on the 15th, and the stored 14 would no longer match.
    pClock->setServerTimeZoneDiff(0);
    pClock->adjustServerTime(1700000000);
    CCUserDefault* pDefaults = CCUserDefault::sharedUserDefault();
    loadFormation(2, kPlacedState);

    // The stored day equals today's, so the editor keeps the tip switched off as it was saved.
    pDefaults->setIntegerForKey("FomatesTipsUpdate", 14);
    pDefaults->setBoolForKey("isOpenTipsBoard", false);
    makeEditor();
    EXPECT_FALSE(m_pEditor->getOpenFormatTips());
    EXPECT_EQ(pDefaults->getIntegerForKey("FomatesTipsUpdate", 0), 14);
    // makeEditor is about to overwrite the pointer, and the destructor releases only the last
    // editor.
    m_pEditor->release();

    // A different stored day makes init switch the tip on again and save both the new day and the
    // flag.
    pDefaults->setIntegerForKey("FomatesTipsUpdate", 13);
    makeEditor();
    EXPECT_TRUE(m_pEditor->getOpenFormatTips());
    EXPECT_EQ(pDefaults->getIntegerForKey("FomatesTipsUpdate", 0), 14);
    EXPECT_TRUE(pDefaults->getBoolForKey("isOpenTipsBoard", false));
}

TEST_F(SiteFormatComponentTest, ListensWhileOnScreenAndOnlyWornEquipmentRefreshes)
{
    addPet(41, 10001);
    addPet(42, 10002);
    loadFormation(2, kPlacedState);
    makeEditor();
    CCScene* pScene = CCDirector::sharedDirector()->getRunningScene();
    pScene->addChild(m_pEditor);
    // The king and heroes 41 and 42 take three of the four places at level 2.
    EXPECT_EQ(text(m_pEditor, "lb_format_num"), "3/4");

    // The selection serves as a probe: a refresh of the editor drops it, so it survives as long as
    // events are ignored.
    m_pEditor->handleSelectPetStateFromFormat(41, kUnitPet);
    BackpackManager* pPacks = Singleton<BackpackManager>::instance();
    // Neither a null package nor package 0 reported through package 3's events may refresh. The
    // package passed as the argument decides, not the one whose listeners are told.
    pPacks->getPackage(0)->m_backPackEvents.notifyInterface([](IBackPackEvent* p) { p->onGoodsUpdate(nullptr); });
    pPacks->getPackage(3)->m_backPackEvents.notifyInterface(
        [pPacks](IBackPackEvent* p) { p->onGoodsUpdate(pPacks->getPackage(0)); });
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateSelected);
    pPacks->getPackage(3)->m_backPackEvents.notifyInterface(
        [pPacks](IBackPackEvent* p) { p->onGoodsUpdate(pPacks->getPackage(3)); });
    EXPECT_EQ(m_pEditor->getFormatState(), SiteFormatComponent::kSiteStateNone);

    m_hooks.names.clear();
    Singleton<FormationManager>::instance()->m_formationEvents.notifyInterface(
        [](IGameFormationEvent* p) { p->onUpdatePositionView(); });
    EXPECT_EQ(m_hooks.names,
              (std::vector<std::string>{"SiteFormatComponent::onUpdatePositionView--UpdatePosition",
                                        "SiteFormatComponent::onEnter-Image_Guide_2",
                                        "SiteFormatComponent::onUpdatePositionView--UpdatePosition_Front",
                                        "SiteFormatComponent::onUpdatePositionView-onChallenge"}));

    // Leaving the scene ends the listening, while the test's own reference keeps the editor alive
    // for the check below.
    m_pEditor->removeFromParent();
    m_hooks.names.clear();
    Singleton<FormationManager>::instance()->m_formationEvents.notifyInterface(
        [](IGameFormationEvent* p) { p->onUpdatePositionView(); });
    EXPECT_TRUE(m_hooks.names.empty()) << "no longer listening";
}

TEST_F(SiteFormatComponentTest, LeavingAndComingBackWhileTheFormationTellsStillListens)
{
    loadFormation(2, kPlacedState);
    makeEditor();
    CCScene* pScene = CCDirector::sharedDirector()->getRunningScene();
    pScene->addChild(m_pEditor);
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    SiteFormatComponent* pEditor = m_pEditor;
    // The lambda runs for each listener, and the editor joins the listeners again in the middle of
    // the round. The flag keeps the move to a single time.
    bool bMoved = false;
    pFormations->m_formationEvents.notifyInterface([pEditor, pScene, &bMoved](IGameFormationEvent*) {
        if (bMoved) return;
        bMoved = true;
        pEditor->removeFromParent();
        pScene->addChild(pEditor);
    });
    ASSERT_TRUE(bMoved);

    m_hooks.names.clear();
    pFormations->m_formationEvents.notifyInterface([](IGameFormationEvent* p) { p->onUpdatePositionView(); });
    // One hearing makes four posts. None would mean that the subscription was lost in the move,
    // and eight that it was doubled.
    EXPECT_EQ(m_hooks.names.size(), 4u) << "heard once";
    // The scene's reference has to go before the destructor releases the last one.
    m_pEditor->removeFromParent();
}

}  // namespace
