/*
 * Checks the helper functions that assemble guide steps and groups, using the real game tables for
 * dialogue texts. A dialogue source is made first, takes its text from the table, and is then
 * handed to a step; a step gets its event names and hooks in one call; finished steps are handed
 * to a group. Lists of sources or steps end with a typed null pointer.
 */
#include "GameGuider/GuiderBuilder.h"

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GuideModel.h"
#include "support/TablesOnce.h"
#include "testing/Harness.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const char* const kLayout = "GuiderDialogue/GuiderDialogue.ExportJson";

class GuiderBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override { loadTablesOnce(m_harness, GAME_RESOURCE_ROOT); }

    // A missing row gives a text such as "no row 10", so a comparison fails with a readable
    // message instead of matching an empty dialogue.
    std::string dialogueOf(const char* pszId)
    {
        GuideConfigVo* pRecord = dynamic_cast<GuideConfigVo*>(
            Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(GuideConfig, pszId));
        return pRecord ? pRecord->getDialogue() : std::string("no row ") + pszId;
    }

    cocos2d::testing::Harness m_harness;
};

TEST_F(GuiderBuilderTest, DialoguesTakeTheirTextAtOnceAndReachTheStepInArgumentOrder)
{
    std::unique_ptr<DialogueSrc> pFirst(AddDialogure(kLayout, "MoveFromLeft", "10"));
    std::unique_ptr<DialogueSrc> pSecond(AddDialogure(kLayout, "MoveFromRight", "10"));
    ASSERT_NE(pFirst.get(), pSecond.get());
    EXPECT_EQ(pFirst->dialogue, dialogueOf("10"));
    EXPECT_FALSE(pFirst->dialogue.empty());
    // Changed before the source is handed over: the step must later show this text, which proves
    // that it uses the source's own copy and does not read the table again.
    pFirst->dialogue = "changed";
    EXPECT_EQ(pSecond->dialogue, dialogueOf("10")) << "two independent sources";

    GuiderStep step;
    // release() gives up the test's ownership, and the sources must arrive in the order first,
    // "3", second.
    MakeDialoguRes(&step, pFirst.release(), AddDialogure(kLayout, "MoveFromLeft", "3"), pSecond.release(),
                   static_cast<DialogueSrc*>(nullptr));
    ASSERT_EQ(step.getDialogues().size(), 3u);
    EXPECT_EQ(step.getDialogues()[0].dialogue, "changed");
    EXPECT_EQ(step.getDialogues()[1].configId, "3");
    EXPECT_EQ(step.getDialogues()[1].dialogue, dialogueOf("3"));
    EXPECT_EQ(step.getDialogues()[2].action, "MoveFromRight");
    EXPECT_EQ(step.getDialogues()[2].layout, kLayout);

    // A list holding nothing but its ending null adds no dialogue, so the count stays at 3.
    MakeDialoguRes(&step, static_cast<DialogueSrc*>(nullptr));
    EXPECT_EQ(step.getDialogues().size(), 3u);

    std::unique_ptr<DialogueSrc> pPlain(AddDialogure(kLayout, "MoveFromLeft", nullptr));
    EXPECT_TRUE(pPlain->dialogue.empty());
    EXPECT_TRUE(pPlain->configId.empty());
}

TEST_F(GuiderBuilderTest, ASecondSetUpKeepsOnlyTheSecondNamesAndHooks)
{
    GuiderStep step;
    bool bFirstHooks = false;
    // Each of these hooks sets the flag, so a called hook left over from this first set would
    // show.
    SetGuiderTrigger(
        &step, kGuiderTypeStep, "A::one-X", "A::two-X", [&] { return bFirstHooks = true; },
        [&] { bFirstHooks = true; }, [&] { return bFirstHooks = true; });
    int nSecondCalls = 0;
    SetGuiderTrigger(
        &step, kGuiderTypeStep, "B::one-Y", "B::two-Y",
        [&] {
            ++nSecondCalls;
            return false;
        },
        [&] { ++nSecondCalls; }, nullptr);
    EXPECT_STREQ(step.getStartName(), "B::one-Y");
    EXPECT_STREQ(step.getEndName(), "B::two-Y");
    EXPECT_FALSE(step.isDo());
    step.onStart();
    EXPECT_FALSE(step.onEnd()) << "an empty end hook counts as false";
    // isDo() and onStart() account for one call each; the null end hook adds none.
    EXPECT_EQ(nSecondCalls, 2);
    EXPECT_FALSE(bFirstHooks);

    MakeFinigerDirection(&step, 5);
    EXPECT_EQ(step.getFingerDirection(), 5);
}

TEST_F(GuiderBuilderTest, PackingAddsTheStepsInRunningOrder)
{
    GuiderGroup group;
    GuiderStep* pFirst = new GuiderStep();
    GuiderStep* pSecond = new GuiderStep();
    // The group takes ownership of the steps, which is why the test does not delete them.
    PackGuiderTriggers(&group, pFirst, pSecond, static_cast<GuiderTrigger*>(nullptr));
    ASSERT_EQ(group.getSteps().size(), 2u);
    EXPECT_EQ(group.getSteps()[0], pFirst);
    EXPECT_EQ(group.getSteps()[1], pSecond);
}

}  // namespace
