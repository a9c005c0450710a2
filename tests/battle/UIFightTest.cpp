// The battle HUD on its shipped layout: the widgets, the view switches, joining and leaving the scene,
// enabling, the start and end of a battle, and the skill-name banner queues.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFight/View/AutoFightButton.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillNameBar.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "SimpleAudioEngine.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "support/StartRecords.h"
#include "testing/TouchDriver.h"

// Tests the one battle HUD, a singleton that every test shares, against its shipped layout. The
// fixture sets the role, a stage and a recording play mode, and its destructor takes the HUD out
// of the scene and ends the battle so that no state reaches the next test. Tests that tap or show
// banners join the HUD to the scene first; the others call it directly. Banner tests go through
// placeCasters, which joins, enters the start record and adds one unit that the record does not
// hold.
USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

namespace {

using testsupport::battleUnit;
using testsupport::startRecord;

const char* kBannerArmature = "android/animation/ui/skillsprompt_start/skillsprompt_start.ExportJson";

class UIFightTest : public BattlefieldFixture
{
protected:
    UIFightTest()
    {
        // Right banners stand at the screen's width, which the client's start measures.
        WinEnv::initEnv();
        // The banners' armature is loaded up front, before a test asks for the first banner.
        CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(kBannerArmature);
        // The HUD is joined below this node, so taps reach its buttons by way of the route.
        m_pRoute = TouchRouteNode::create();
        m_world.getScene()->addChild(m_pRoute);
        Singleton<RoleManager>::instance()->updateAttributes(
            {KeyValue("2020", "10101"), KeyValue("1030", "1"), KeyValue("2006", "20")});
        // The automatic mode lives in a singleton and would otherwise carry over from the test
        // before.
        Singleton<PlayFightMode>::instance()->setAutoMode(false);
        m_pStage = PositionElementVo::create();
        Singleton<MapManager>::instance()->setSelectPositonElement(m_pStage);
        manager()->setPlayMode(&m_mode);
    }
    ~UIFightTest() override
    {
        // Only a HUD that still hangs in the scene is taken out; join and leave keep the flag in
        // step with that.
        if (m_bJoined) hud()->exitFaceRoot();
        // The guide is a singleton too, and one test turns it on.
        Singleton<GameGuider>::instance()->setGuideState(false);
        manager()->finishFight(false, false);
    }

    UIFight* hud() { return Singleton<UIFight>::instance(); }
    Widget* widget(const char* pszName) { return hud()->getWidget(pszName); }
    // Call it once before a leave: the HUD asserts on a second join.
    void join()
    {
        hud()->joinToFaceRoot(m_pRoute);
        m_bJoined = true;
        m_world.runFrames(1);
    }
    void leave()
    {
        hud()->exitFaceRoot();
        m_bJoined = false;
    }
    CCPoint centreOf(const char* pszName)
    {
        Widget* pWidget = widget(pszName);
        return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    }
    // The role of the start record and a monster with a head on the right; a unit the record does not know
    // (a summoned one) in the right's cell (2, 2).
    void placeCasters()
    {
        // Banners play on the HUD's layer only while it hangs in the running scene.
        join();
        // The packed cells count from 1, column first: the role's 22 is site(0, 1, 1) and the
        // Imp's 11 is site(1, 0, 0), the two casters that the banner tests use.
        manager()->setUnits(startRecord(
            {battleUnit("Hero", 1234567, 0, {{1011, 22}, {2015, 10101}, {2021, 1}, {2000, 500}, {2001, 1000}})},
            {battleUnit("Imp", 9001, 4, {{1011, 11}, {2015, 40001}, {2000, 500}, {2001, 1000}})}));
        // Its id 9999 is not in the start record, so nothing there can tell which head belongs to
        // it.
        place(9999, 4, 1, 2, 2, "fx_w100");
    }
    FightSite* site(int nSide, int nX, int nY) { return field()->getFightSiteByIndex(nSide, nX, nY); }

    TouchRouteNode* m_pRoute = nullptr;
    // Handed to the map manager in the constructor. Tests change its stars later through this
    // pointer and the HUD sees the new value, as both hold the same object.
    PositionElementVo* m_pStage = nullptr;
    bool m_bJoined = false;
    cocos2d::testing::TouchDriver m_touch;
};

TEST_F(UIFightTest, EveryWidgetOfTheShippedLayoutIsFound)
{
    m_world.harness().captureLog().clear();
    UIFight* pHud = hud();
    EXPECT_FALSE(m_world.harness().captureLog().contains("is not exist")) << m_world.harness().captureLog().joined();
    EXPECT_FALSE(m_world.harness().captureLog().contains("missing from its layout"));
    EXPECT_NE(pHud->getUnitProgressLeft(), nullptr);
    EXPECT_NE(pHud->getUnitProgressRight(), nullptr);
    EXPECT_NE(pHud->getUnitProgressBoss(), nullptr);
    EXPECT_NE(pHud->getAutoButton(), nullptr);
    EXPECT_NE(pHud->getSpeedButton(), nullptr);
    EXPECT_NE(pHud->getCountLabel(), nullptr);
    EXPECT_NE(dynamic_cast<Button*>(pHud->getWidget("btn_end")), nullptr);
    // Valid indices run from 0 to kGuiderCount - 1; one past the end gives null and does not fail.
    for (int i = 0; i < UIFight::kGuiderCount; ++i) EXPECT_NE(pHud->getImageGuider(i), nullptr) << i;
    EXPECT_EQ(pHud->getImageGuider(UIFight::kGuiderCount), nullptr);
    EXPECT_EQ(pHud->getLeftOptBar(), widget("box_exit"));
    EXPECT_EQ(pHud->getRightOptBar(), widget("box_auto"));
    EXPECT_NE(pHud->getAutoLayer()->getActionByName("fight_run"), nullptr);
    EXPECT_NE(pHud->getAutoLayer()->getActionByName("auto_run"), nullptr);
}

TEST_F(UIFightTest, ViewSwitchesByFightTypeAndForABoss)
{
    const char* kGroups[] = {"box_unit_left", "box_unit_right", "box_role_progress_right", "box_boss_frame",
                             "box_vs", "box_auto", "box_exit"};
    // Shown groups as a pattern of the list above; "-" marks a group left as it was.
    struct Case
    {
        int nType;
        const char* pszBefore;
        const char* pszAfter;
    };
    // Types 1, 4 and 6 start with everything shown, so what they hide stands out: 0011011 means
    // that both unit groups and "box_vs" went. Types 2, 3 and 5 start with everything hidden, so
    // what they show stands out. Types 0 and 9 start mixed and must leave every group alone.
    const Case cases[] = {
        {1, "1111111", "0011011"}, {4, "1111111", "0011011"}, {6, "1111111", "0011011"},
        {2, "0000000", "1110110"}, {3, "0000000", "1110110"}, {5, "0000000", "1110110"},
        {0, "1010101", "1010101"}, {9, "0101010", "0101010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        for (int i = 0; i < 7; ++i) widget(kGroups[i])->setVisible(c.pszBefore[i] == '1');
        manager()->setFightType(static_cast<FightManager::FightType>(c.nType));
        std::string strShown;
        for (const char* pszGroup : kGroups) strShown += widget(pszGroup)->isVisible() ? "1" : "0";
        EXPECT_EQ(strShown, c.pszAfter);
    }

    MonsterVo* pBoss = dynamic_cast<MonsterVo*>(
        Singleton<GameModuleData>::instance()->getRecordFromTableById(MonsterConfig, 40001));
    ASSERT_NE(pBoss, nullptr);
    // Boss view is laid over that of another fight type. The pattern 0101011 then leaves the right
    // unit group, the boss frame, the automatic group and the exit group.
    manager()->setFightType(FightManager::FightTypeArena);
    hud()->changeToFightBoss(pBoss);
    std::string strShown;
    for (const char* pszGroup : kGroups) strShown += widget(pszGroup)->isVisible() ? "1" : "0";
    EXPECT_EQ(strShown, "0101011");
    EXPECT_EQ(std::string(static_cast<Label*>(widget("lb_name_boss"))->getStringValue()), pBoss->getName());
    EXPECT_EQ(hud()->getRightHeadIcon(), pBoss->getHeadIcon());
    // The boss's head is the sole child of the slot.
    ASSERT_EQ(widget("pos_head_right")->getChildrenCount(), 1u);
}

TEST_F(UIFightTest, EachJoinBuildsASkillBarAndASecondJoinIsRefused)
{
    // The skill bar does not come with the layout: each join makes one and each exit takes it
    // away.
    EXPECT_EQ(hud()->getSkillOptBar(), nullptr);
    join();
    SkillOptBar* pFirst = hud()->getSkillOptBar();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->getButtonCount(), 4);
    EXPECT_EQ(pFirst->getParent(), widget("pos_skill_bar"));
    // The refused join must not disturb the first one, which the leave below then ends normally.
    EXPECT_THROW(hud()->joinToFaceRoot(m_pRoute), CCAssertionError);
    leave();
    EXPECT_EQ(hud()->getSkillOptBar(), nullptr);
    EXPECT_EQ(widget("pos_skill_bar")->getNodes()->count(), 0u);
    join();
    EXPECT_NE(hud()->getSkillOptBar(), nullptr);
    // One node and not two: the bar of the first join did not stay behind in the slot.
    EXPECT_EQ(widget("pos_skill_bar")->getNodes()->count(), 1u);
}

// The guide's hole and finger stand on a round's guide image: each must fall on its skill's slot, the
// first on the leftmost, not between two buttons.
TEST_F(UIFightTest, EachGuideImageCentresOnItsSkillSlot)
{
    join();
    SkillOptBar* pBar = hud()->getSkillOptBar();
    ASSERT_NE(pBar, nullptr);
    std::vector<CCRect> slots;
    for (const auto& entry : pBar->getSkillButtons()) {
        SkillButton* pButton = entry.second;
        const CCPoint origin = pButton->convertToWorldSpace(CCPointZero);
        // The opposite corner is converted too, so any scale between button and scene is part of
        // the slot's size in world units.
        const CCPoint corner = pButton->convertToWorldSpace(
            ccp(pButton->getContentSize().width, pButton->getContentSize().height));
        slots.push_back(CCRect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y));
    }
    // Must hold before the loop below, which uses the guide index to read from this list.
    ASSERT_EQ(slots.size(), static_cast<std::size_t>(UIFight::kGuiderCount));
    // Guide images count from the left, so the slots are put in that order and the order of the
    // button container does not matter.
    std::sort(slots.begin(), slots.end(),
              [](const CCRect& a, const CCRect& b) { return a.origin.x < b.origin.x; });
    for (int i = 0; i < UIFight::kGuiderCount; ++i) {
        SCOPED_TRACE(i);
        // The hole's centre: the anchor of the image's renderer, the node the round's event carries.
        const CCPoint centre =
            hud()->getImageGuider(i)->getVirtualRenderer()->convertToWorldSpaceAR(CCPointZero);
        const CCRect& slot = slots[static_cast<std::size_t>(i)];
        EXPECT_TRUE(slot.containsPoint(centre))
            << centre.x << "," << centre.y << " outside " << slot.origin.x << "," << slot.origin.y << " "
            << slot.size.width << "x" << slot.size.height;
    }
}

TEST_F(UIFightTest, TheGuideHidesTheEndGroupBelowLevelFifteen)
{
    Singleton<GameGuider>::instance()->setGuideState(true);
    // The two levels on either side of the limit: at 14 the end group is hidden, at 15 it is
    // shown.
    for (int nLevel : {14, 15}) {
        SCOPED_TRACE(nLevel);
        Singleton<RoleManager>::instance()->updateAttributes({KeyValue("2006", std::to_string(nLevel))});
        // Setting a stage battle shows the end group again, so each pass starts alike and
        // onStartPlayFight decides what becomes of it.
        manager()->setFightType(FightManager::FightTypeMapStage);
        hud()->onStartPlayFight();
        EXPECT_EQ(widget("box_exit")->isVisible(), nLevel >= 15);
        EXPECT_TRUE(widget("box_round")->isVisible());
    }
}

TEST_F(UIFightTest, ADisabledHudRefusesItsButtonsAndDimsTheEndButton)
{
    manager()->setFightType(FightManager::FightTypeArena);
    join();
    MultiStateButton* pSpeed = hud()->getSpeedButton();
    // Kept for comparison: the disabled button must stay in this state, the enabled one must leave
    // it.
    const int nState = pSpeed->getCurrentState();
    hud()->setEnable(false);
    // Both taps land on the middle of their buttons, so only the disabled HUD can be what stops
    // them. The automatic mode was set to false by the fixture and has to stay so.
    m_touch.tap(centreOf("box_speed_button"));
    m_touch.tap(centreOf("box_auto_button"));
    m_world.runFrames(1);
    EXPECT_EQ(pSpeed->getCurrentState(), nState);
    EXPECT_FALSE(Singleton<PlayFightMode>::instance()->getAutoMode());
    EXPECT_FALSE(dynamic_cast<Button*>(hud()->getWidget("btn_end"))->isBright());
    EXPECT_FALSE(dynamic_cast<Button*>(hud()->getWidget("btn_end"))->isTouchEnabled());

    hud()->setEnable(true);
    EXPECT_TRUE(dynamic_cast<Button*>(hud()->getWidget("btn_end"))->isBright());
    EXPECT_TRUE(dynamic_cast<Button*>(hud()->getWidget("btn_end"))->isTouchEnabled());
    m_touch.tap(centreOf("box_speed_button"));
    m_world.runFrames(1);
    EXPECT_NE(pSpeed->getCurrentState(), nState);
    EXPECT_EQ(manager()->getSpeedIndex(), pSpeed->getCurrentState()) << "the battle speed follows";
}

TEST_F(UIFightTest, TheEndButtonClicksAndHandsItsTapToThePlayMode)
{
    Singleton<SoundManager>::instance()->setTurnOnEffect(true);
    // A stage battle shows the end group.
    manager()->setFightType(FightManager::FightTypeMapStage);
    join();
    CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
    // Joining the scene may have logged something, so both logs start empty and the tap has to
    // account for every entry.
    pAudio->clearCallLog();
    m_mode.m_calls.clear();
    m_touch.tap(centreOf("btn_end"));
    m_world.runFrames(1);
    EXPECT_EQ(m_mode.m_calls, std::vector<std::string>{"end button"});
    ASSERT_EQ(pAudio->getCallLog().size(), 1u);
    EXPECT_NE(pAudio->getCallLog()[0].find("click.mp3"), std::string::npos) << pAudio->getCallLog()[0];

    // The end of the battle dims it, and a tap then reaches nobody.
    manager()->finishFight(false, false);
    EXPECT_FALSE(dynamic_cast<Button*>(hud()->getWidget("btn_end"))->isBright());
    EXPECT_FALSE(dynamic_cast<Button*>(hud()->getWidget("btn_end"))->isTouchEnabled());
    m_mode.m_calls.clear();
    pAudio->clearCallLog();
    m_touch.tap(centreOf("btn_end"));
    m_world.runFrames(1);
    EXPECT_TRUE(m_mode.m_calls.empty());
    EXPECT_TRUE(pAudio->getCallLog().empty());

    // Brings the button back after the battle's end: the next tap reaches the play mode again,
    // once.
    hud()->hideEndButton(false);
    m_touch.tap(centreOf("btn_end"));
    m_world.runFrames(1);
    EXPECT_EQ(m_mode.count("end button"), 1);
}

TEST_F(UIFightTest, AStageThatForbidsAutomaticChoiceStartsOnImageZero)
{
    Singleton<PlayFightMode>::instance()->setAutoMode(true);
    manager()->setFightType(FightManager::FightTypeMapStage);
    // Two stars are one too few for the automatic choice. The start then shows image 0 and also
    // switches the mode off, although it was on before.
    m_pStage->m_nStar = 2;
    // The recorded speed is taken over at the start: index 2 shows "img_speed_2" and becomes the
    // manager's speed.
    manager()->setRecordSpeedIndex(2);
    hud()->onStartPlayFight();
    EXPECT_TRUE(widget("img_auto_0")->isVisible());
    EXPECT_FALSE(widget("img_auto_2")->isVisible());
    EXPECT_FALSE(Singleton<PlayFightMode>::instance()->getAutoMode());
    EXPECT_TRUE(widget("img_speed_2")->isVisible());
    EXPECT_EQ(manager()->getSpeedIndex(), 2);

    m_pStage->m_nStar = 3;
    // Turned on again because the start with two stars has switched it off. With three stars it
    // stays on and image 2 shows it.
    Singleton<PlayFightMode>::instance()->setAutoMode(true);
    hud()->onStartPlayFight();
    EXPECT_TRUE(widget("img_auto_2")->isVisible());
    EXPECT_TRUE(Singleton<PlayFightMode>::instance()->getAutoMode());
}

TEST_F(UIFightTest, AFourthBannerSendsTheOldestOutAndRaisesTheQueue)
{
    placeCasters();
    UIFight* pHud = hud();
    // One banner on the right serves as a control: nothing done to the left queue may move it.
    pHud->showSkillName(site(1, 0, 0), 50003, true, FihtSlideBarSkillName);
    for (int i = 0; i < 3; ++i) pHud->showSkillName(site(0, 1, 1), 50003, false, FihtSlideBarSkillName);
    // A copy of the pointers in queue order, oldest first, so that the three can still be told
    // apart after the queue has changed.
    std::vector<SkillNameBar*> queued(pHud->getSkillNameQueue(false).begin(), pHud->getSkillNameQueue(false).end());
    ASSERT_EQ(queued.size(), 3u);
    SkillNameBar* pRight = pHud->getSkillNameQueue(true).front();
    // The earlier banners may still be on their way up. Stopping them gives a fixed height to
    // measure the next raise from.
    for (SkillNameBar* pBar : queued) pBar->stopAllActions();
    const float fBefore = queued[1]->getPositionY();

    pHud->showSkillName(site(0, 1, 1), 50004, false, FihtSlideBarSkillName);
    EXPECT_EQ(queued[0]->getArmature()->getTag(), SkillNameBar::kExitTag) << "the oldest leaves early";
    EXPECT_EQ(queued[1]->getArmature()->getTag(), SkillNameBar::kEntryTag);
    // The oldest has only begun its exit, so it still counts: three banners and the new one make
    // four.
    EXPECT_EQ(pHud->getSkillNameQueue(false).size(), 4u);
    EXPECT_EQ(pRight->getPositionY(), 0) << "the other side stays";
    EXPECT_EQ(pRight->getPositionX(), 960);
    // A new banner starts at the origin, and the older ones make room for it by moving up.
    EXPECT_EQ(pHud->getSkillNameQueue(false).back()->getPosition(), CCPointZero);
    m_world.runFrames(5);  // the first step of an action takes no time
    // Each new banner raises those before it by 50, measured from where they were stopped.
    EXPECT_FLOAT_EQ(queued[1]->getPositionY(), fBefore + 50);
    EXPECT_FLOAT_EQ(queued[2]->getPositionY(), fBefore + 50);
    EXPECT_EQ(pRight->getPositionY(), 0);
}

TEST_F(UIFightTest, ABannerPlaysItsEntryAndExitAndGoesOnce)
{
    placeCasters();
    UIFight* pHud = hud();
    pHud->showSkillName(site(0, 1, 1), 50003, false, FihtSlideBarSkillName);
    pHud->showSkillName(site(0, 1, 1), 50004, false, FihtSlideBarSkillName);
    SkillNameBar* pFirst = pHud->getSkillNameQueue(false).front();
    SkillNameBar* pSecond = pHud->getSkillNameQueue(false).back();
    // Held by the test, since both are looked at after the HUD has let them go.
    pFirst->retain();
    pSecond->retain();
    EXPECT_EQ(std::string(pFirst->getNameLabel()->getStringValue()), "Royal Roar");
    ASSERT_NE(pFirst->getHeadSprite(), nullptr);

    pFirst->forceExit();  // during the entry: the exit starts now
    EXPECT_EQ(pFirst->getArmature()->getTag(), SkillNameBar::kExitTag);
    EXPECT_EQ(pFirst->getArmature()->getAnimation()->getCurrentMovementID(), "exit");
    m_world.runFrames(3);
    // An exit that was started afresh would fall back to its first frame, so an unchanged index
    // shows that the second forceExit did nothing.
    const int nFrame = pFirst->getArmature()->getAnimation()->getCurrentFrameIndex();
    pFirst->forceExit();  // during the exit: nothing changes
    EXPECT_EQ(pFirst->getArmature()->getAnimation()->getCurrentFrameIndex(), nFrame);

    // Stops as soon as the banner is gone; the number is just the limit of frames to wait.
    m_world.runUntil([pFirst]() { return pFirst->isRemoved(); }, 64);
    EXPECT_EQ(pFirst->getParent(), nullptr);
    // Leaving takes just this banner out of the queue. The second, which was not forced out, plays
    // on to its own exit.
    EXPECT_EQ(pHud->getSkillNameQueue(false).size(), 1u);
    EXPECT_EQ(pHud->getSkillNameQueue(false).front(), pSecond) << "the second stays queued";
    m_world.runUntil([pSecond]() { return pSecond->isRemoved(); }, 96);
    EXPECT_TRUE(pHud->getSkillNameQueue(false).empty());
    m_world.runFrames(32);
    // The one reference left is the test's own retain. A second removal, or an action still
    // holding the banner, would show in this count.
    EXPECT_EQ(pFirst->retainCount(), 1u) << "removed once, nothing holds it";
    pFirst->release();
    pSecond->release();
}

TEST_F(UIFightTest, ARightBannerIsMirroredAndItsNameReadsTheRightWay)
{
    placeCasters();
    hud()->showSkillName(site(1, 0, 0), 50003, true, FihtSlideBarSkillName);
    // With this type the number names a combination and not a skill, and the banner shows a fixed
    // picture in place of a unit's head.
    hud()->showSkillName(site(0, 1, 1), 1, false, FihtSlideBarCombina);
    SkillNameBar* pRight = hud()->getSkillNameQueue(true).front();
    EXPECT_EQ(pRight->getArmature()->getScaleX(), -1.0f);
    // The name is mirrored once more: -1 times -1 gives 1, so the letters read normally on the
    // mirrored banner.
    EXPECT_EQ(pRight->getNameLabel()->getScaleX(), -1.0f);
    SkillNameBar* pCombina = hud()->getSkillNameQueue(false).front();
    EXPECT_EQ(pCombina->getArmature()->getScaleX(), 1.0f);
    EXPECT_EQ(std::string(pCombina->getNameLabel()->getStringValue()), "Forest Pact");
    ASSERT_NE(pCombina->getHeadSprite(), nullptr);
    EXPECT_NE(pCombina->getHeadSprite()->getTextureFilePath().find("fight/combina.png"), std::string::npos);
}

TEST_F(UIFightTest, TheEndOfABattleRemovesEveryBanner)
{
    placeCasters();
    hud()->showSkillName(site(1, 0, 0), 50003, true, FihtSlideBarSkillName);
    hud()->showSkillName(site(0, 1, 1), 50003, false, FihtSlideBarSkillName);
    SkillNameBar* pLeft = hud()->getSkillNameQueue(false).front();
    // Keeps the banner alive so that its missing parent can be checked after the HUD has dropped
    // it.
    pLeft->retain();
    // Clears both queues at once, although the banners are still in their entry and no frame has
    // run.
    hud()->onFinishPlayFight(true);
    EXPECT_TRUE(hud()->getSkillNameQueue(false).empty());
    EXPECT_TRUE(hud()->getSkillNameQueue(true).empty());
    EXPECT_EQ(pLeft->getParent(), nullptr);
    for (const char* pszGroup : {"box_round", "box_unit_left", "box_unit_right", "box_vs", "box_auto", "box_exit"})
        EXPECT_FALSE(widget(pszGroup)->isVisible()) << pszGroup;
    pLeft->release();
}

TEST_F(UIFightTest, ABannerForASummonedUnitShowsNoHead)
{
    placeCasters();
    m_world.harness().captureLog().clear();
    // The site holds unit 9999, which the start record does not know. The banner is still queued
    // and plays; it only lacks a head, and the log says so.
    hud()->showSkillName(site(1, 2, 2), 50003, true, FihtSlideBarSkillName);
    ASSERT_EQ(hud()->getSkillNameQueue(true).size(), 1u);
    SkillNameBar* pBar = hud()->getSkillNameQueue(true).front();
    EXPECT_EQ(pBar->getHeadSprite(), nullptr);
    EXPECT_TRUE(m_world.harness().captureLog().contains("has no head"));
    pBar->retain();  // the queue lets the banner go once it has left
    m_world.runUntil([pBar]() { return pBar->isRemoved(); }, 96);
    pBar->release();
}

}  // namespace
