// A skill icon of a hero's detail takes its taps from the scene's router as drawn: a board over it takes a
// tap there alone, and the icon is a control while a tap on it shows something new.

#include <gtest/gtest.h>

#include <vector>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "CoreUI/UIBoard.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameUI/SharedViews/TeamPlayerSkill.h"
#include "TeamWorld.h"
#include "support/BoardSteps.h"
#include "testing/TouchDriver.h"

USING_NS_CC;

namespace {

class ClickRecorder : public IOnClickSkillEvent
{
public:
    void onClickSkill(SkillBaseVo* pSkill) override { clicks.push_back(pSkill); }
    std::vector<SkillBaseVo*> clicks;
};

class SkillIconTouchTest : public TeamWorld
{
protected:
    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(SkillIconTouchTest, ABoardOverTheIconTakesItsTapAloneAndAChosenIconIsNoControl)
{
    SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(50002);
    ASSERT_NE(pSkill, nullptr);
    TeamPlayerSkill* pIcon = TeamPlayerSkill::create(pSkill);
    const CCPoint middle(480, 320);
    pIcon->setPosition(middle);
    // Drawn under the boards, as the screens of the stage are.
    testsupport::stageRoute()->addChild(pIcon, -1);
    ClickRecorder recorder;
    pIcon->m_clickEvents.addNotifyInterface(&recorder, false);
    EXPECT_FALSE(isMarkedControl(pIcon->getHitArea())) << "an icon taking no touches is no control";
    pIcon->setTouchRegistered(true);
    EXPECT_TRUE(isMarkedControl(pIcon->getHitArea()));

    UIBoard* pCover = testsupport::pushWindowCover(m_harness);
    ASSERT_NE(pCover, nullptr);
    m_touches.tap(middle);
    m_harness.step(2);
    EXPECT_TRUE(recorder.clicks.empty()) << "the icon heard a tap under the board";

    // With the board gone, the same tap reaches the icon, which is chosen then.
    pCover->close();
    m_harness.step(20);
    m_touches.tap(middle);
    m_harness.step(2);
    EXPECT_EQ(recorder.clicks, std::vector<SkillBaseVo*>{pSkill});
    EXPECT_TRUE(pIcon->isSkillSelected());
    EXPECT_FALSE(isMarkedControl(pIcon->getHitArea())) << "the chosen skill is shown already";

    pIcon->m_clickEvents.removeNotifyInterface(&recorder);
    pIcon->setTouchRegistered(false);
    pIcon->removeFromParent();
}

}  // namespace
