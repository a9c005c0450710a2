// The result board on the stepped director: its layouts by outcome and fight type, the rewards, the
// sequence of armature, ray, stars and icons, the end step, the arena rank, and where its buttons lead.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CCLabelAtlas.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreData/KeyValue.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameEquipTower/View/EquipTowerPanel.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/View/NewSystemUI.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "LiveBattleFixture.h"
#include "UIButton.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/Hex.h"
#include "support/RenderChecks.h"
#include "support/ShownTip.h"
#include "support/StageBattle.h"
#include "support/WidgetNamed.h"

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;
using FightProtocol::RewardVO;
using testsupport::fromHex;
using testsupport::reward;
using testsupport::widgetNamed;

namespace {

// Seconds in one stepped frame; the timing test multiplies frame counts by it.
const float kFrame = BattleWorld::kFrame;

// Most tests here build a board directly with show(), without fighting a battle, then step frames
// until the button bar is up and check what is visible or where a button leads. Tests that leave
// the battle first enter a real battle scene, since leaving is a scene switch.
class ResultBoardTest : public LiveBattleFixture
{
protected:
    ResultBoardTest()
    {
        m_pRoute = TouchRouteNode::create();
        m_world.getScene()->addChild(m_pRoute);
    }

    // The battle scene entered as a switch enters it, so that leaving it is an ordinary scene switch.
    void enterBattleScene()
    {
        // Call this before show(): that method joins the board root to the test's own node when
        // the root has no parent yet. The two frames let the entered scene run before a board is
        // pushed.
        Singleton<GameController>::instance()->changeScene(Singleton<SceneFight>::instance());
        runFrames(2);
    }

    // A board of that kind and outcome with these rewards, pushed and shown.
    ResultBoard* show(FightManager::FightType eType, bool bWin, const std::vector<RewardVO>& rewards,
                      bool bPlayBack = false)
    {
        // Without a scene the boards hang under the test's own route node.
        UIController* pCtrl = Singleton<UIController>::instance();
        // The check keeps the root from being joined twice, as when a test calls show() in a loop
        // or a scene already holds the root.
        if (!pCtrl->getUIRootNode()->getParent()) pCtrl->joinToRootNode(m_pRoute);
        // The board is handed neither the fight type nor the rewards, so both are set on the
        // manager and the mode before it is created and told the outcome.
        manager()->setFightType(eType);
        mode()->setRewards(rewards);
        ResultBoard* pBoard = ResultBoard::create();
        pBoard->showWinOrLost(bWin, bPlayBack);
        pBoard->pushUIBoard(false, nullptr, true, true);
        // The board is returned with its sequence still under way: icons are hidden and the button
        // bar is not up, so callers wait for what they need with barShown().
        runUntil([pBoard]() { return pBoard->isOpened(); }, 64);
        return pBoard;
    }
    // Being visible is not enough: the bar must also take touches. A replay's board has a null
    // bar, so this must not be called on one.
    bool barShown(ResultBoard* pBoard)
    {
        return pBoard->getButtonBar()->isVisible() && pBoard->getButtonBar()->isTouchCaptureEnabled();
    }
    // Searches the board's main layer. The button bar is a layer with its own root, so its widgets
    // have to be looked up from there.
    Widget* widget(ResultBoard* pBoard, const char* pszName)
    {
        return UIHelperX::seekWidgetByName(pBoard->getMainLayer()->getRootUIWidget(), pszName);
    }
    // Calls the layer's button handler directly, so the tap works even on a button that is hidden
    // or not yet taking touches; tests wait for the bar themselves where that matters. A failed
    // ASSERT returns from this helper alone, and the calling test goes on.
    void tap(CCWidgetLayer* pLayer, const char* pszName)
    {
        Button* pButton = dynamic_cast<Button*>(UIHelperX::seekWidgetByName(pLayer->getRootUIWidget(), pszName));
        ASSERT_NE(pButton, nullptr) << pszName;
        pLayer->onUIButton(pButton);
    }
    // Runs until the main scene has opened the boards, in this order, on top of its home screen.
    void expectMainSceneWith(const std::vector<UIBoard*>& boards)
    {
        runUntil(
            [this, &boards]() {
                if (!isOnScene("SceneMain")) return false;
                for (UIBoard* pBoard : boards)
                    if (!pBoard->isOpened()) return false;
                return true;
            },
            600);
        // Compares the tail of the shown list: with home, Map, EquipCtrl shown and Map, EquipCtrl
        // expected, the range starts at index 1. The size check comes first because a shorter list
        // would put the start of that range before the beginning.
        std::vector<UIBoard*> shown = Singleton<UIController>::instance()->getShownBoards();
        ASSERT_GE(shown.size(), boards.size());
        EXPECT_EQ(std::vector<UIBoard*>(shown.end() - static_cast<std::ptrdiff_t>(boards.size()), shown.end()), boards);
    }

    // Parent for the board root in tests that enter no scene; added to the world's scene in the
    // constructor.
    TouchRouteNode* m_pRoute = nullptr;
};

TEST_F(ResultBoardTest, EveryShippedLayoutHasTheWidgetsTheBoardUses)
{
    // Each layout file is paired with the widget names looked up in it. A renamed or dropped
    // widget is reported here by file and name, where a board test would merely see a null
    // pointer.
    const std::vector<std::pair<const char*, std::vector<const char*>>> layouts = {
        {"fight/fight_result/FightResultwin.ExportJson",
         {"noAward", "award_Panel", "box_Arma", "center_win", "box_encourage", "box_stars", "star_1", "star_2",
          "star_3", "rankUp", "upToNum"}},
        {"fight/fight_result/FightResultfailure.ExportJson",
         {"box_award", "award_panel", "box_Arma", "center_failure", "box_encourage", "failure_text", "box_tableview",
          "Button_devils", "Button_team", "Button_forge", "Button_synthesis"}},
        {"fight/fight_result/FightPlayBack.ExportJson", {"Label_Content", "Button_Cancel", "Button_Again"}},
        {"fight/fight_result/FightButton.ExportJson",
         {"ButtonComfirm", "ButtonAgain", "Button_Comfirm", "Panel_2", "Panel_27"}},
    };
    for (const auto& layout : layouts) {
        CCAutoUILayer* pLayer = CCAutoUILayer::create(layout.first);
        ASSERT_NE(pLayer->getRootUIWidget(), nullptr) << layout.first;
        for (const char* pszName : layout.second)
            EXPECT_NE(UIHelperX::seekWidgetByName(pLayer->getRootUIWidget(), pszName), nullptr)
                << layout.first << " " << pszName;
    }
    // The board is created ahead of the armature because it is the board that holds the armature
    // files; created the other way round, the armature could find nothing registered.
    for (const char* pszArmature : {"NewAnimation", "NewAnimation1", "NewAnimation2"}) {
        ResultBoard* pBoard = ResultBoard::create();
        CCArmature* pArmature = CCArmature::create(pszArmature);
        EXPECT_NE(pArmature, nullptr) << pszArmature << " while a board holds the files";
        (void)pBoard;
    }
}

// The arguments of reward() are id, count and kind. Of the thirteen rewards, kinds 5, 7 and 10
// drop out and leave ten. The first eight get icons: item 1001, kind 2, equipment 30001, kinds 3
// and 4, item 1002, kinds 6 and 8. Kind 9 and item 1003 come too late and are left out.
TEST_F(ResultBoardTest, TenShowableRewardsGiveEightIconsInTwoRowsAndSkipKindsWithoutAPicture)
{
    const std::vector<RewardVO> rewards = {
        reward(1001, 1, 0),  reward(0, 500, 2),  reward(0, 9, 5),   reward(30001, 1, 1), reward(0, 20, 3),
        reward(0, 7, 7),     reward(0, 30, 4),   reward(1002, 3, 0), reward(0, 4, 10),   reward(0, 40, 6),
        reward(0, 50, 8),    reward(0, 60, 9),   reward(1003, 2, 0),
    };
    ResultBoard* pBoard = show(FightManager::FightTypeArena, true, rewards);
    CCArray* pIcons = pBoard->getIconList();
    ASSERT_EQ(pIcons->count(), 8u);
    // The first two items, then the resources in their order; kinds 5, 7 and 10 took no place.
    EXPECT_NE(dynamic_cast<GoodsIcon*>(pIcons->objectAtIndex(0)), nullptr);
    EXPECT_NE(dynamic_cast<ResourcesIcon*>(pIcons->objectAtIndex(1)), nullptr);
    EXPECT_NE(dynamic_cast<GoodsIcon*>(pIcons->objectAtIndex(2)), nullptr) << "the equipment";
    EXPECT_NE(dynamic_cast<GoodsIcon*>(pIcons->objectAtIndex(5)), nullptr) << "the second item";
    for (unsigned int i = 0; i < 8; ++i) {
        CCNode* pIcon = static_cast<CCNode*>(pIcons->objectAtIndex(i));
        EXPECT_FALSE(pIcon->isVisible()) << "icons wait for their step";
        // Rows are told apart by parent node: icons 0 to 3 must share the parent of icon 0, and
        // icons 4 to 7 that of icon 4. The check after the loop makes sure these are two different
        // parents.
        EXPECT_EQ(pIcon->getParent(), static_cast<CCNode*>(pIcons->objectAtIndex(i < 4 ? 0 : 4))->getParent()) << i;
    }
    EXPECT_NE(static_cast<CCNode*>(pIcons->objectAtIndex(0))->getParent(),
              static_cast<CCNode*>(pIcons->objectAtIndex(4))->getParent());
    // An item of count 1 says so at its corner; an equipment piece does not.
    CCLabelAtlas* pCount = static_cast<GoodsIcon*>(pIcons->objectAtIndex(0))->getCountLabel();
    ASSERT_NE(pCount, nullptr);
    EXPECT_EQ(std::string(pCount->getString()), "1");
    EXPECT_EQ(static_cast<GoodsIcon*>(pIcons->objectAtIndex(2))->getCountLabel(), nullptr);
    EXPECT_FALSE(widgetNamed(pBoard, "noAward")->isVisible());
}

// The counts of item rewards are tinted white; on digits drawn gold the tint left them gold. The digits are
// thin, so their fill reads a light grey at this size.
TEST_F(ResultBoardTest, ItemRewardCountsAreDrawnWhite)
{
    // The icons' frames, as the client has them from its start.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Common/Common1.plist");
    Singleton<MapManager>::instance()->setStar(3);
    ResultBoard* pBoard = show(FightManager::FightTypeMapStage, true, {reward(1001, 1, 0), reward(1002, 3, 0)});
    // The picture is taken after the bar is up, because the icons and their counts stay hidden
    // until their step in the sequence.
    runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    EXPECT_TRUE(testsupport::keepPicture(image, harness().writablePath(), "result-item-counts.png"));
    for (unsigned int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CCLabelAtlas* pCount = static_cast<GoodsIcon*>(pBoard->getIconList()->objectAtIndex(i))->getCountLabel();
        ASSERT_NE(pCount, nullptr);
        ASSERT_TRUE(pCount->isVisible());
        // The bounding box is in the parent's coordinates, so the parent, not the label, converts
        // its two corners. The results are then used as pixel positions in the picture.
        const CCRect box = pCount->boundingBox();
        const CCPoint low = pCount->getParent()->convertToWorldSpace(box.origin);
        const CCPoint high = pCount->getParent()->convertToWorldSpace(ccp(box.getMaxX(), box.getMaxY()));
        int nWhite = 0;
        int nGold = 0;
        for (int nX = static_cast<int>(low.x); nX <= static_cast<int>(high.x); ++nX) {
            for (int nY = static_cast<int>(low.y); nY <= static_cast<int>(high.y); ++nY) {
                const ccColor4B pixel = image.pixelAt(nX, nY);
                // White means a bright pixel with nearly equal channels: (200, 198, 190) has a low
                // of 190 and a spread of 10 and counts. Gold means red well above blue: (220, 170,
                // 60) differs by 160. No pixel can count as both, as a spread under 16 rules out a
                // difference over 60.
                const int nLow = std::min({pixel.r, pixel.g, pixel.b});
                const int nHigh = std::max({pixel.r, pixel.g, pixel.b});
                if (nLow > 180 && nHigh - nLow < 16) ++nWhite;
                if (pixel.r > 150 && pixel.r - pixel.b > 60) ++nGold;
            }
        }
        EXPECT_GE(nWhite, 6) << "the digits' fill is white";
        // A single gold pixel anywhere in the label's box fails this, including one of the icon
        // showing behind the digits.
        EXPECT_EQ(nGold, 0) << "no gold digits";
    }
}

TEST_F(ResultBoardTest, AWonThreeStarStageShowsItsStarsThenItsIcons)
{
    Singleton<MapManager>::instance()->setStar(3);
    ResultBoard* pBoard = show(FightManager::FightTypeMapStage, true, {reward(1001, 2, 0), reward(0, 500, 2)});
    // The ray's appearance is taken as time zero for the star delays, so frames are counted from
    // here and not from the board's opening.
    runUntil([pBoard]() { return pBoard->getRayArmature() != nullptr; });
    float shownAt[3] = {-1, -1, -1};
    float iconAt = -1;
    // Steps one frame at a time and keeps the first time at which a star or the first icon is
    // seen; -1 stands for not seen yet.
    for (int nFrame = 1; nFrame <= 64; ++nFrame) {
        runFrames(1);
        for (int i = 0; i < 3; ++i)
            if (shownAt[i] < 0 && pBoard->getStar(i)->isVisible()) shownAt[i] = nFrame * kFrame;
        if (iconAt < 0 && static_cast<CCNode*>(pBoard->getIconList()->objectAtIndex(0))->isVisible())
            iconAt = nFrame * kFrame;
    }
    // A delay counts from the frame after it was run, and ends on the first frame past its time.
    const float nominal[3] = {0.1f, 0.26f, 0.42f};
    // The two frames of slack cover the late start and late end of a delay. Star 1, for example,
    // must appear between 0.26 s and 0.26 s plus two frames. A star that was not seen still holds
    // -1 and fails the lower bound.
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(shownAt[i], nominal[i]) << "star " << i;
        EXPECT_LE(shownAt[i], nominal[i] + 2 * kFrame) << "star " << i;
    }
    // The middle star ends at full size and the two beside it at half size.
    EXPECT_FLOAT_EQ(pBoard->getStar(0)->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(pBoard->getStar(1)->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(pBoard->getStar(2)->getScale(), 0.5f);
    // The icons follow the third star's landing (0.08 s), the first 0.1 s later.
    EXPECT_GE(iconAt, 0.42f + 0.08f + 0.1f);
    // The sum is 0.60 s. It is a chain of steps, each of which can end late, so the slack is four
    // frames where a single star has two.
    EXPECT_LE(iconAt, 0.42f + 0.08f + 0.1f + 4 * kFrame);
    EXPECT_GT(iconAt, shownAt[2]);
    runUntil([this, pBoard]() { return barShown(pBoard); }, 64);
    EXPECT_EQ(pBoard->getEndStepCount(), 1);
}

TEST_F(ResultBoardTest, NoRewardRunsTheEndStepOnceAndSaysSo)
{
    // The reward list is not empty, but kind 7 has no picture. The message must therefore depend
    // on the icons made and not on the rewards received.
    ResultBoard* pBoard = show(FightManager::FightTypeFriend, true, {reward(0, 3, 7)});
    EXPECT_EQ(pBoard->getIconList()->count(), 0u);
    EXPECT_TRUE(widgetNamed(pBoard, "noAward")->isVisible());
    EXPECT_FALSE(barShown(pBoard));
    runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
    // The bar is already up; the extra 200 frames give a second run of the end step time to
    // happen, which the two counts below would then show.
    runFrames(200);
    EXPECT_EQ(pBoard->getEndStepCount(), 1);
    EXPECT_EQ(m_notes.count("ResultButtonBar::assistGuider-ButtonComfirm"), 1);
}

TEST_F(ResultBoardTest, ZeroOrTooManyStarsStillBringUpTheButtons)
{
    // The bar comes up at the end of the star and icon sequence, so a star count outside 1 to 3
    // must not break that chain. With 0 no star shows; with 7 the three that exist do.
    for (int nStars : {0, 7}) {
        SCOPED_TRACE(nStars);
        Singleton<MapManager>::instance()->setStar(nStars);
        ResultBoard* pBoard = show(FightManager::FightTypeMapStage, true, {});
        runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
        int nShown = 0;
        for (int i = 0; i < ResultBoard::kStarCount; ++i) nShown += pBoard->getStar(i)->isVisible();
        EXPECT_EQ(nShown, nStars == 0 ? 0 : 3);
        // Closed before the next pass so that two boards are not up at once.
        pBoard->close();
        runFrames(10);
    }
}

TEST_F(ResultBoardTest, AnArenaRankRiseShowsTheNewRankAndKeepsIt)
{
    // The mode holds the rank from before the battle and the role attribute the one after it. A
    // lower number is better, so going from 120 to 95 is a rise.
    mode()->setRank(120);
    Singleton<RoleManager>::instance()->updateAttributes({KeyValue("1026", "95")});
    ResultBoard* pBoard = show(FightManager::FightTypeArena, true, {reward(0, 100, 2)});
    EXPECT_TRUE(pBoard->isRankUp());
    // The board stores the new rank back in the mode. The second half of the test rests on this:
    // the next board compares 95 with 95 and finds no rise.
    EXPECT_EQ(mode()->getRank(), 95);
    // The rise is known from the start but stays hidden until the sequence has run; the same
    // widget is visible once the bar is up.
    EXPECT_FALSE(widgetNamed(pBoard, "rankUp")->isVisible());
    runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
    EXPECT_TRUE(widgetNamed(pBoard, "rankUp")->isVisible());
    EXPECT_EQ(std::string(static_cast<Label*>(widgetNamed(pBoard, "upToNum"))->getStringValue()), "95");
    pBoard->close();
    runFrames(10);

    // The same rank again is no rise.
    ResultBoard* pSecond = show(FightManager::FightTypeArena, true, {reward(0, 100, 2)});
    EXPECT_FALSE(pSecond->isRankUp());
    runUntil([this, pSecond]() { return barShown(pSecond); }, 200);
    EXPECT_FALSE(widgetNamed(pSecond, "rankUp")->isVisible());
}

TEST_F(ResultBoardTest, LossLayoutsByFightType)
{
    struct Row
    {
        FightManager::FightType eType;
        // Whether the lost board shows the box of rewards.
        bool bAwardBox;
        // Whether it shows the panel of advice buttons; in the rows below this is the opposite of
        // the award box.
        bool bAdvice;
    };
    // The arena and the time dungeons show their rewards and no advice; the others the advice panel.
    const Row rows[] = {{FightManager::FightTypeMapStage, false, true},
                        {FightManager::FightTypeArena, true, false},
                        {FightManager::FightTypeEquipTower, false, true},
                        {FightManager::FightTypeFriend, false, true},
                        {FightManager::FightTypeTimeDungeon, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.eType);
        ResultBoard* pBoard = show(row.eType, false, {reward(0, 100, 2)});
        EXPECT_EQ(widgetNamed(pBoard, "box_award")->isVisible(), row.bAwardBox);
        // One reward is passed in for each type, yet where the award box is hidden no icon is even
        // made for it.
        EXPECT_EQ(pBoard->getIconList()->count(), row.bAwardBox ? 1u : 0u);
        EXPECT_EQ(widget(pBoard, "box_tableview")->isVisible(), row.bAdvice);
        runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
        pBoard->close();
        runFrames(10);
    }
}

TEST_F(ResultBoardTest, ALostStagesAdviceStandsClearOfTheLeaveAndAgainButtons)
{
    ResultBoard* pBoard = show(FightManager::FightTypeMapStage, false, {});
    runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
    // A widget's box on the screen.
    const auto screenBox = [](Widget* pWidget) {
        // Converts just the corner and takes the size as it stands, so the box fits a widget that
        // is not scaled on screen.
        const CCPoint corner = pWidget->convertToWorldSpace(CCPointZero);
        return CCRect(corner.x, corner.y, pWidget->getSize().width, pWidget->getSize().height);
    };
    for (const char* pszAdvice : {"Button_devils", "Button_team", "Button_forge", "Button_synthesis"}) {
        for (const char* pszBar : {"ButtonComfirm", "ButtonAgain"}) {
            Widget* pAdvice = widget(pBoard, pszAdvice);
            // Advice buttons belong to the main layer and these two to the bar's own layer. They
            // come from different layout files, so only positions on the screen can show an
            // overlap.
            Widget* pButton = UIHelperX::seekWidgetByName(pBoard->getButtonBar()->getRootUIWidget(), pszBar);
            ASSERT_NE(pAdvice, nullptr) << pszAdvice;
            ASSERT_NE(pButton, nullptr) << pszBar;
            EXPECT_FALSE(screenBox(pAdvice).intersectsRect(screenBox(pButton))) << pszAdvice << " lies over " << pszBar;
        }
    }
    pBoard->close();
    runFrames(10);
}

TEST_F(ResultBoardTest, LeavingAStageGoesToTheWorldMap)
{
    enterBattleScene();
    ResultBoard* pBoard = show(FightManager::FightTypeMapStage, true, {});
    runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
    // The bar is waited for first, as a player could not press the button sooner. The note checked
    // next proves that the press was handled once.
    tap(pBoard->getButtonBar(), "ButtonComfirm");
    EXPECT_EQ(m_notes.count("ResultButtonBar::buttonLogical-ButtonComfirm"), 1);
    expectMainSceneWith({Singleton<Map>::instance()});
}

TEST_F(ResultBoardTest, ASystemNewSinceLoginLeavesForTheHomeScreenOnly)
{
    // The sample opens the equipment tower at level 15.
    Singleton<RoleManager>::instance()->updateAttributes({KeyValue("2006", 15)});
    // Checks the sample data first: if no system opened at level 15, the board would have nothing
    // new to react to and the test would prove nothing.
    std::vector<int> systems;
    LevelUpBoards::newSystems(systems);
    ASSERT_FALSE(systems.empty()) << "the sample opens a system at level 15";
    // A login level of 10 lies below the 15 set above, which makes the system one gained since
    // login.
    Singleton<LoginManager>::instance()->setFirstLoginLevel(10);
    enterBattleScene();
    ResultBoard* pBoard = show(FightManager::FightTypeMapStage, true, {});
    runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
    tap(pBoard->getButtonBar(), "ButtonComfirm");
    runUntil([this]() { return isOnScene("SceneMain"); }, 600);
    // The main scene is already running; the extra frames give a wrongly opened map time to show
    // before the check.
    runFrames(10);
    EXPECT_FALSE(Singleton<Map>::instance()->isOpened());
}

TEST_F(ResultBoardTest, TowerFriendAndDungeonResultsReturnToTheirBoards)
{
    // Holds functions and not board pointers, so a board's singleton is asked for when its row is
    // checked and not while the table is built. The return type is written out because the lambdas
    // return pointers to different classes.
    const std::pair<FightManager::FightType, UIBoard* (*)()> rows[] = {
        {FightManager::FightTypeEquipTower, []() -> UIBoard* { return Singleton<EquipTowerPanel>::instance(); }},
        {FightManager::FightTypeFriend, []() -> UIBoard* { return Singleton<FriendPanel>::instance(); }},
        {FightManager::FightTypeTimeDungeon, []() -> UIBoard* { return Singleton<LimitActivity>::instance(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        enterBattleScene();
        ResultBoard* pBoard = show(row.first, true, {});
        // Calls the leaving step directly, without the button or the wait for the bar, since where
        // it leads is what counts here.
        pBoard->replaceToSence();
        expectMainSceneWith({row.second()});
    }
}

TEST_F(ResultBoardTest, AnArenaResultAsksForThePageAndLeavesWhenItComes)
{
    enterBattleScene();
    ResultBoard* pBoard = show(FightManager::FightTypeArena, true, {});
    runUntil([this, pBoard]() { return barShown(pBoard); }, 200);
    // The arena's button is Button_Comfirm, a different widget from the ButtonComfirm that the
    // stage tests press; the bar's layout has both.
    tap(pBoard->getButtonBar(), "Button_Comfirm");
    EXPECT_EQ(countRequests(Module_Arena, 1), 1) << "one arena page request";
    EXPECT_TRUE(pBoard->isOpened()) << "the board waits for the page";
    // The reply is what lets the board go: before it the board is still open, and after it the
    // switch to the main scene follows.
    reply(Module_Arena, 1, fromHex("01 00 00 00 00 00 00 00"));
    expectMainSceneWith({Singleton<ArenaPanel>::instance()});
    EXPECT_FALSE(Singleton<ArenaPanel>::instance()->getdoFadeAction());
}

TEST_F(ResultBoardTest, AnAdviceButtonOpensTheWorldMapThenTheChosenBoard)
{
    enterBattleScene();
    ResultBoard* pBoard = show(FightManager::FightTypeMapStage, false, {});
    // No wait for the bar is needed, as the advice buttons sit on the main layer.
    tap(pBoard->getMainLayer(), "Button_forge");
    // The order matters: the map must lie beneath the chosen board, so that it is the last but one
    // of the shown boards.
    expectMainSceneWith({Singleton<Map>::instance(), Singleton<EquipCtrl>::instance()});
}

TEST_F(ResultBoardTest, AgainChallengesTheStageAndRestartsItInPlaceOrKeepsTheBoard)
{
    // This test fights a real battle, so the board is the one the battle itself brings up and not
    // one made by show().
    enterStageBattle();
    tapSkill(50003);
    replyChoice(0);
    pushRound(2);
    // The board does not exist until the battle is over, so its pointer is fetched anew on each
    // try and checked for null.
    runUntil([this]() {
        ResultBoard* pBoard = resultBoard();
        return pBoard && pBoard->getEndStepCount() > 0;
    });
    ResultBoard* pBoard = resultBoard();
    // Kept to compare by pointer after the restart: the same scene must still be running, which
    // shows that no switch took place.
    IGameScene* pBattleScene = Singleton<GameController>::instance()->getRunScene();

    // Refused: the tip of (9, code) and the board stays.
    tap(pBoard->getButtonBar(), "ButtonAgain");
    ASSERT_EQ(countRequests(9, 6), 1);
    EXPECT_EQ(sink().requests()[static_cast<size_t>(lastRequest(9, 6))].body(), fromHex("F2 07"));
    reply(9, 6, fromHex("01"));
    EXPECT_EQ(testsupport::shownTipText(), "No challenges of this stage are left today.");
    EXPECT_TRUE(pBoard->isOpened());

    // Accepted: the stage starts again inside the battle scene. Held to see it closed.
    pBoard->retain();
    tap(pBoard->getButtonBar(), "ButtonAgain");
    reply(9, 6, fromHex("00"));
    // One start request came from entering the stage and the second from the accepted challenge.
    // The refusal sent none, or there would be three.
    ASSERT_EQ(countRequests(Module_Fight, 3), 2);
    replyStart(testsupport::stageBattleStartBody());
    EXPECT_EQ(Singleton<FightLayer>::instance()->getBackgroundLayer()->getChildrenCount(), 1u) << "scenery reloaded";
    // Waiting for a skill choice again means the restarted battle has got past its opening.
    runUntil([this]() { return mode()->isWaitSelect(); });
    EXPECT_EQ(Singleton<GameController>::instance()->getRunScene(), pBattleScene);
    EXPECT_FALSE(pBoard->isOpened());
    // Gives back the hold taken above, once the closed board has been looked at.
    pBoard->release();
}

TEST_F(ResultBoardTest, AReplayShowsItsCaptionAndNoButtonBar)
{
    // The last argument marks the battle as a replay. That uses another layout, with neither a
    // button bar nor a result armature, so helpers that reach for the bar cannot be used here.
    ResultBoard* pBoard = show(FightManager::FightTypeArena, false, {}, true);
    EXPECT_EQ(pBoard->getButtonBar(), nullptr);
    EXPECT_EQ(pBoard->getResultArmature(), nullptr);
    Widget* pContent = widget(pBoard, "Label_Content");
    ASSERT_NE(pContent, nullptr);
    // The caption is a plain node attached to the widget, so it is counted among the widget's
    // nodes.
    EXPECT_EQ(pContent->getNodes()->count(), 1u) << "the caption";
}

}  // namespace
