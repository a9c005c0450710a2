/*
 * Builds task records straight from JSON text, without loading tables, and checks how columns,
 * progress flags and drop filters are read. Cells of the wrong JSON type give 0 or an empty text
 * instead of being converted. A task's progress comes from setters, not from its row.
 */
#include <gtest/gtest.h>

#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "support/JsonRow.h"
#include "testing/Harness.h"

namespace {

TEST(TaskRecordsTest, TaskRowReadsEveryColumn)
{
    TaskConfig task(jsonRow(R"({"id": 80003, "name": "Clear stage 1003", "story": "The road.", "describtion": "Clear it.",
        "sort": 3, "openLevel": "1_12_14", "goto": 7, "picture": "task1", "storygroup": 2, "type": 1,
        "secondType": 2, "num": 4, "rewardId": "71001|71007", "dialogueGroup": "1|2"})"));
    EXPECT_EQ(task.getTaskId(), 80003);
    EXPECT_EQ(task.getName(), "Clear stage 1003");
    EXPECT_EQ(task.getStory(), "The road.");
    EXPECT_EQ(task.getDescribtion(), "Clear it.");
    EXPECT_EQ(task.getSort(), 3);
    EXPECT_EQ(task.getOpenLevel(), "1_12_14");
    EXPECT_EQ(task.getGoto(), 7);
    EXPECT_EQ(task.getPicture(), "task1");
    EXPECT_EQ(task.getStorygroup(), 2);
    EXPECT_EQ(task.getType(), 1);
    EXPECT_EQ(task.getSecondType(), 2);
    // The row's "num" is the target count; the progress towards it is getDoneNum.
    EXPECT_EQ(task.getMaxNum(), 4);
    EXPECT_EQ(task.getRewardId(), "71001|71007");
    EXPECT_EQ(task.getDialogueGroup(), "1|2");
    // Neither value has a column in the row, so a new task starts at 0 for both.
    EXPECT_EQ(task.getDoneNum(), 0);
    EXPECT_EQ(task.getState(), 0);
}

TEST(TaskRecordsTest, OnlyJsonIntegersAndStringsAreRead)
{
    // Each row leaves these three columns absent or gives them a wrong type: 5.0 is a float, 2
    // stands where text belongs, "5" is text and the name is an array.
    const char* const rows[] = {
        R"({"id": 1})",
        R"({"id": 1, "num": 5.0, "openLevel": 2})",
        R"({"id": 1, "num": "5", "name": ["x"]})",
    };
    for (const char* pszRow : rows) {
        SCOPED_TRACE(pszRow);
        TaskConfig task(jsonRow(pszRow));
        EXPECT_EQ(task.getMaxNum(), 0);
        EXPECT_EQ(task.getOpenLevel(), "");
        EXPECT_EQ(task.getName(), "");
    }
}

TEST(TaskRecordsTest, StateTestsReadTheFlags)
{
    TaskConfig task(jsonRow(R"({"id": 1})"));
    // The state is a set of bits. 4 means drawn and wins over 2, which means done; bit 1 changes
    // neither answer. So 3 (2 + 1) is done but not drawn, while 6 (4 + 2) is drawn.
    const struct
    {
        signed char m_cState;
        bool m_bDoneNotDrawn;
        bool m_bDrawn;
    } cases[] = {{0, false, false}, {1, false, false}, {2, true, false}, {3, true, false},
                 {6, false, true},  {7, false, true},  {4, false, true}};
    for (const auto& c : cases) {
        task.setState(c.m_cState);
        EXPECT_EQ(task.isDoneNotDrawn(), c.m_bDoneNotDrawn) << int(c.m_cState);
        EXPECT_EQ(task.isDrawn(), c.m_bDrawn) << int(c.m_cState);
    }
    task.setDoneNum(3);
    EXPECT_EQ(task.getDoneNum(), 3);
}

TEST(TaskRecordsTest, LoopRowsReadTheirTexts)
{
    LoopTaskRwdConfigVo reward(jsonRow(R"({"id": 3, "firstRewards": "71003", "otherRewards": "71001"})"));
    EXPECT_EQ(reward.getId(), 3);
    EXPECT_EQ(reward.getFirstRwdId(), "71003");
    EXPECT_EQ(reward.getOtherRwdId(), "71001");

    LoopTaskStageConfigVo stage(
        jsonRow(R"({"id": 2, "taskCount": 10, "firstRoundRewards": "71007", "otherRoundRewards": 71001})"));
    EXPECT_EQ(stage.getId(), 2);
    EXPECT_EQ(stage.getTaskCount(), 10);
    EXPECT_EQ(stage.getFirstRoundRewards(), "71007");
    // This cell holds the number 71001, not text, so it reads as empty.
    EXPECT_EQ(stage.getOtherRoundRewards(), "");
}

TEST(TaskRecordsTest, ShortFilterPieceIsNamedAndSkipped)
{
    cocos2d::testing::Harness harness;
    harness.captureLog().clear();
    // Pieces are split at '|'. "2" has no value after a '_', so it is named in the log and the job
    // stays -1; "1_7" still sets the hero id to 7.
    TaskDropConfigVo drop(jsonRow(R"({"id": 71044, "rewardId": 70001, "num": "1", "filterCondition": "2|1_7"})"));
    EXPECT_EQ(drop.getJob(), -1);
    EXPECT_EQ(drop.getConHeroId(), 7);
    EXPECT_TRUE(harness.captureLog().contains("TaskDropConfig id = 71044: filter piece \"2\""))
        << harness.captureLog().joined();
}

}  // namespace
