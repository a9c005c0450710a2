// The HUD's speed and automatic-fight buttons on the shipped layout, tapped through the touch route.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleWorld.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFight/View/AutoFightButton.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"
#include "support/ShownTip.h"
#include "testing/TouchDriver.h"

// Attaches the speed and automatic-fight buttons to the shipped fight layout and taps them with
// simulated touches. Each test gets its button from speedButton or autoButton, taps the image that
// is showing, and then compares the visible images, the reported states and the click sounds. The
// speed button reports into m_states, while the automatic one is checked through the flag of the
// PlayFightMode singleton. The helpers that read sounds and tips also use them up, so tests call
// them once beforehand to drop what came earlier.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class MultiStateButtonTest : public ::testing::Test
{
protected:
    MultiStateButtonTest()
    {
        TouchRouteNode* pRoute = TouchRouteNode::create();
        // The layer hangs below the route node, so that touches reach the buttons through the
        // route.
        m_world.getScene()->addChild(pRoute);
        m_pLayer = CCWidgetLayer::create("FightUI/FightUI.ExportJson");
        pRoute->addChild(m_pLayer);
        m_pRoot = m_pLayer->getRootUIWidget();
        Singleton<SoundManager>::instance()->setTurnOnEffect(true);
        Singleton<PlayFightMode>::instance()->setAutoMode(false);
        // The selected stage is kept at hand, so that a test can change its stars after the button
        // is attached.
        m_pStage = PositionElementVo::create();
        Singleton<MapManager>::instance()->setSelectPositonElement(m_pStage);
    }

    MultiStateButton* speedButton()
    {
        // Two states use three images: 1 and 2 for the states, and 0 for a button that is disabled
        // or unusable.
        MultiStateButton* pButton = MultiStateButton::attachWidgetWithRoot(m_pRoot, "box_speed_button", 2, "speed");
        // The callback records into this fixture, so m_states holds the reported states in order.
        pButton->setButtonCallBack([this](int nState) { m_states.push_back(nState); });
        pButton->setupTouch();
        m_world.runFrames(1);
        return pButton;
    }
    AutoFightButton* autoButton()
    {
        AutoFightButton* pButton = AutoFightButton::attachWidgetWithRoot(m_pRoot, "box_auto_button", "auto");
        pButton->setupTouch();
        m_world.runFrames(1);
        return pButton;
    }
    CCPoint centreOf(const char* pszName)
    {
        Widget* pWidget = UIHelper::seekWidgetByName(m_pRoot, pszName);
        // The centre is computed in the widget's own space and then converted, so it holds
        // wherever the layout puts the widget.
        return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    }
    int takeClicks()
    {
        CocosDenshion::SimpleAudioEngine* pAudio = CocosDenshion::SimpleAudioEngine::sharedEngine();
        int nCount = 0;
        for (const std::string& strLine : pAudio->getCallLog())
            nCount += strLine.compare(0, 10, "playEffect") == 0 && strLine.find("click.mp3") != std::string::npos;
        // Emptying the log makes the next call count only newer clicks.
        pAudio->clearCallLog();
        return nCount;
    }
    void tap(const char* pszImage)
    {
        m_touch.tap(centreOf(pszImage));
        m_world.runFrames(1);
    }
    std::string shownImages(const char* pszPrefix)
    {
        // Collects the digit of every visible image: "1" means image 1 alone, and "12" would
        // reveal two shown at once.
        std::string strShown;
        for (int i = 0; i <= 2; ++i) {
            const std::string strName = std::string("img_") + pszPrefix + "_" + std::to_string(i);
            if (UIHelper::seekWidgetByName(m_pRoot, strName.c_str())->isVisible()) strShown += std::to_string(i);
        }
        return strShown;
    }

    BattleWorld m_world;
    cocos2d::testing::TouchDriver m_touch;
    CCWidgetLayer* m_pLayer = nullptr;
    Widget* m_pRoot = nullptr;
    PositionElementVo* m_pStage = nullptr;
    std::vector<int> m_states;
};

TEST_F(MultiStateButtonTest, TapsStepThroughTheStatesWithTheClickEach)
{
    MultiStateButton* pButton = speedButton();
    EXPECT_EQ(shownImages("speed"), "1");
    EXPECT_TRUE(m_states.empty()) << "attaching tells nobody";
    takeClicks();
    // Each tap aims at the image of the current state, so the button goes from 1 to 2, back to 1
    // and to 2 again.
    for (const char* pszImage : {"img_speed_1", "img_speed_2", "img_speed_1"}) tap(pszImage);
    EXPECT_EQ(m_states, (std::vector<int>{2, 1, 2}));
    EXPECT_EQ(takeClicks(), 3);
    EXPECT_EQ(pButton->getCurrentState(), 2);
    EXPECT_EQ(shownImages("speed"), "2");
}

TEST_F(MultiStateButtonTest, ATouchThatEndsOffTheImageChangesNothing)
{
    speedButton();
    takeClicks();
    m_touch.began(0, centreOf("img_speed_1"));
    // The finger goes down on the image but is lifted elsewhere, so neither the state nor the
    // sound may follow.
    m_touch.moved(0, ccp(480, 320));
    m_touch.ended(0, ccp(480, 320));
    m_world.runFrames(1);
    EXPECT_TRUE(m_states.empty());
    EXPECT_EQ(takeClicks(), 0);
    EXPECT_EQ(shownImages("speed"), "1");
}

TEST_F(MultiStateButtonTest, DisabledOrUnusableButtonsClaimNoTouch)
{
    MultiStateButton* pButton = speedButton();
    struct Case
    {
        bool bEnable;
        bool bUnused;
        const char* pszShown;
    };
    // Each of the two switches is enough to show image 0 and block taps, alone or together with
    // the other.
    for (const Case& c : {Case{false, false, "0"}, Case{true, true, "0"}, Case{false, true, "0"}}) {
        SCOPED_TRACE(std::string(c.bEnable ? "enabled" : "disabled") + (c.bUnused ? " unusable" : ""));
        pButton->setUnused(c.bUnused);
        pButton->setEnable(c.bEnable);
        EXPECT_EQ(shownImages("speed"), c.pszShown) << "setEnable(true) on an unusable button shows image 0";
        // The tap goes to image 0, the one visible in this condition.
        tap("img_speed_0");
        EXPECT_TRUE(m_states.empty());
        EXPECT_EQ(takeClicks(), 0);
    }
    // Image 0 kept the state: a usable, enabled button shows it again.
    pButton->setUnused(false);
    pButton->setEnable(true);
    EXPECT_EQ(shownImages("speed"), "1");
    tap("img_speed_1");
    EXPECT_EQ(m_states, std::vector<int>{2});
}

TEST_F(MultiStateButtonTest, ShowingIndexZeroKeepsTheStateForALaterEnable)
{
    MultiStateButton* pButton = speedButton();
    // The second argument decides whether the callback hears of the change: this call leaves no
    // entry in m_states, and the next one adds its 0.
    pButton->setImageByIndex(2, false);
    pButton->setImageByIndex(0, true);
    EXPECT_EQ(m_states, std::vector<int>{0});
    EXPECT_EQ(shownImages("speed"), "0");
    EXPECT_EQ(pButton->getCurrentState(), 2);
    pButton->setEnable(true);
    EXPECT_EQ(shownImages("speed"), "2");
}

TEST_F(MultiStateButtonTest, TheAutomaticButtonIsTheLiveModesFlag)
{
    AutoFightButton* pButton = autoButton();
    PlayFightMode* pMode = Singleton<PlayFightMode>::instance();
    // An arena fight is used because the three-star rule, tested further down, concerns a map
    // stage.
    m_world.manager()->setFightType(FightManager::FightTypeArena);
    tap("img_auto_1");
    EXPECT_TRUE(pMode->getAutoMode());
    EXPECT_EQ(shownImages("auto"), "2");
    tap("img_auto_2");
    EXPECT_FALSE(pMode->getAutoMode());

    // Setting an image with notification moves the flag just as a tap does: 2 turns it on, and 0
    // turns it off.
    pButton->setImageByIndex(2, true);
    EXPECT_TRUE(pMode->getAutoMode());
    pButton->setImageByIndex(0, true);
    EXPECT_FALSE(pMode->getAutoMode()) << "image 0 switches automatic choice off";
}

TEST_F(MultiStateButtonTest, TurningAutomaticChoiceOnPlaysItsAnimation)
{
    AutoFightButton* pButton = autoButton();
    m_world.manager()->setFightType(FightManager::FightTypeArena);
    extension::ActionObject* pRun =
        extension::ActionManager::shareManager()->getActionByName("FightUI.ExportJson", "auto_run");
    ASSERT_NE(pRun, nullptr);
    // Stopped first, so that a later isPlaying can only come from the button.
    pRun->stop();
    // State 1 is set with notification as well, to show that only the change to state 2 starts the
    // animation.
    pButton->setImageByIndex(1, true);
    EXPECT_FALSE(pRun->isPlaying());
    tap("img_auto_1");
    EXPECT_TRUE(pRun->isPlaying());

    // Back to state 1 the animation does not start again.
    pRun->stop();
    tap("img_auto_2");
    EXPECT_EQ(pButton->getCurrentState(), 1);
    EXPECT_FALSE(pRun->isPlaying());
    // The speed button's state 2 is not the automatic one.
    speedButton();
    tap("img_speed_1");
    EXPECT_FALSE(pRun->isPlaying());
}

TEST_F(MultiStateButtonTest, AStageWithoutThreeStarsOnlyShowsWhyOnATap)
{
    AutoFightButton* pButton = autoButton();
    m_world.manager()->setFightType(FightManager::FightTypeMapStage);
    // Two stars are one short of what the tip asks for.
    m_pStage->m_nStar = 2;
    // Takes away a tip left from before, so that the one read below comes from the tap.
    testsupport::takeShownTip();
    takeClicks();
    tap("img_auto_1");
    EXPECT_EQ(testsupport::takeShownTip(), "Automatic battle opens once this stage has three stars.");
    EXPECT_EQ(pButton->getCurrentState(), 1);
    EXPECT_EQ(shownImages("auto"), "1");
    EXPECT_FALSE(Singleton<PlayFightMode>::instance()->getAutoMode());
    // A refused tap is silent too: the click belongs to a change of state.
    EXPECT_EQ(takeClicks(), 0);
}

TEST_F(MultiStateButtonTest, AMissingStateImageIsALayoutFault)
{
    m_world.harness().captureLog().clear();
    // Three states would need img_speed_3, which the layout lacks. Attaching then gives null, and
    // the log names the missing widget.
    EXPECT_EQ(MultiStateButton::attachWidgetWithRoot(m_pRoot, "box_speed_button", 3, "speed"), nullptr);
    EXPECT_TRUE(m_world.harness().captureLog().contains("pImageView"));
    EXPECT_TRUE(m_world.harness().captureLog().contains("pUIWidget 'img_speed_3' is not exist!"));
}

}  // namespace
