/*
 * Plays the shipped guide script the way the game's screens would, by posting start and end event
 * names and changing the player's level, saved progress and stored texts. It checks the script's
 * 23 groups as data, then when each kind of group may start, how the main line moves the progress
 * from 6001 to 6018, and how restarts, the arena and the elite guide differ from it. Later tests
 * build real buttons and markers to see when a step lets go of a target that cannot be pressed. A
 * test needs its level and progress in place before it posts a start event, since the conditions
 * read them then.
 */
#include "GameGuider/Steps/GroupA.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "CCDirector.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "CCUserDefault.h"
#include "CoreController/UIController.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuideMark.h"
#include "GameGuider/GuideModel.h"
#include "GameGuider/GuiderStep.h"
#include "GameGuider/Steps/GuideHooks.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "ScriptWorld.h"
#include "support/GameWorld.h"
#include "gui/UIButton.h"
#include "gui/UIImageView.h"
#include "gui/UILayout.h"
#include "testing/TouchDriver.h"

namespace {

namespace E = GuideEvent;

// Groups are numbered from 1 in these tests, while the vector from getGroups counts from 0: group
// 17 is groups[16].
const int kGroups = 23;

class GroupATest : public ScriptWorld
{
protected:
    // Posts a step's start, then its end, as its screens would.
    void playStep(const GuiderTrigger* pStep)
    {
        postStart(pStep->getStartName());
        // Nothing may use pStep after this post, because a step that ends is destroyed.
        postEnd(pStep->getEndName());
    }

    // The row whose guider text is the arena's level window. The result is null if the row is
    // absent or of another type, and otherwise points into the loaded table, so a change made
    // through it stays until it is undone.
    ConditionVo* arenaRecord()
    {
        return dynamic_cast<ConditionVo*>(
            Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(ConditionConfig, 12));
    }

    // Counts all holders of the interaction lock. isLockHeld, in contrast, tells only about the
    // guide's own count, so the tests look at both.
    int lockCount() { return Singleton<UIController>::instance()->getDisableInteractLock()->getRefCount(); }

    cocos2d::testing::TouchDriver m_touches;
};

TEST_F(GroupATest, TheScriptHoldsItsGroupsStepsDialoguesAndFingers)
{
    startScript();
    // Entry g - 1 is the number of steps of group g. Groups 2 to 17, the main line, add up to 74
    // and the whole script to 99.
    const std::vector<std::size_t> expectedSteps = {1, 7, 7, 6, 5, 2, 5, 4, 5, 4, 4, 4,
                                                    2, 5, 4, 6, 4, 2, 3, 1, 6, 6, 6};
    ASSERT_EQ(guider()->getGroups().size(), static_cast<std::size_t>(kGroups));
    std::map<std::string, int> dialogueIds;
    int nFingerThree = 0;
    std::vector<std::string> rectHoles;
    std::vector<std::string> formationSteps;
    for (int g = 1; g <= kGroups; ++g) {
        const GuiderGroup* pGroup = group(g);
        ASSERT_EQ(pGroup->getSteps().size(), expectedSteps[g - 1]) << "group " << g;
        // A group's names repeat those of its first step, so the event that wakes the group is
        // also the one that starts the step.
        EXPECT_STREQ(pGroup->getStartName(), pGroup->getSteps().front()->getStartName()) << "group " << g;
        EXPECT_STREQ(pGroup->getEndName(), pGroup->getSteps().front()->getEndName()) << "group " << g;
        for (std::size_t s = 0; s < pGroup->getSteps().size(); ++s) {
            const GuiderStep* pStep = dynamic_cast<const GuiderStep*>(pGroup->getSteps()[s]);
            ASSERT_NE(pStep, nullptr);
            // Both numbers count from 1, so "5.4" is the fourth step of group 5.
            const std::string strKey = std::to_string(g) + "." + std::to_string(s + 1);
            for (const DialogueSrc& dialogue : pStep->getDialogues()) {
                ++dialogueIds[dialogue.configId];
                EXPECT_EQ(dialogue.layout, "GuiderDialogue/GuiderDialogue.ExportJson");
                EXPECT_TRUE(dialogue.action == "MoveFromLeft" || dialogue.action == "MoveFromRight");
                EXPECT_FALSE(dialogue.dialogue.empty()) << strKey << " takes its text from GuideConfig";
            }
            EXPECT_LE(pStep->getDialogues().size(), 1u);
            if (pStep->getFingerDirection() == 3) ++nFingerThree;
            if (!pStep->isShowCircle()) rectHoles.push_back(strKey);
            if (pStep->isFormationSpecial()) formationSteps.push_back(strKey);
        }
    }
    std::map<std::string, int> expectedIds;
    // Dialogues 1 to 21 are each used once, except 10 and 19, which are used twice. Counting them
    // in a map shows a missing dialogue as well as a repeated one.
    for (int nId = 1; nId <= 21; ++nId) expectedIds[std::to_string(nId)] = (nId == 10 || nId == 19) ? 2 : 1;
    EXPECT_EQ(dialogueIds, expectedIds);
    // Of the 99 steps, 83 use direction 3. The last two expectations sample steps that use another
    // one.
    EXPECT_EQ(nFingerThree, 83);
    EXPECT_EQ(rectHoles, (std::vector<std::string>{"5.4", "12.3", "16.3"}));
    EXPECT_EQ(formationSteps, (std::vector<std::string>{"5.4", "12.3"}));
    EXPECT_EQ(dynamic_cast<GuiderStep*>(group(2)->getSteps()[1])->getFingerDirection(), 2);
    EXPECT_EQ(dynamic_cast<GuiderStep*>(group(12)->getSteps()[2])->getFingerDirection(), 9);
}

TEST_F(GroupATest, AStartAfterAStopBuildsAFreshScript)
{
    testsupport::setOwnAttribute(RoleKey::kLevel, 5);
    startScript();
    postStart(E::GameSystemBar_beginGuider_MapButton);
    postEnd(E::GameSystemBar_btnMapCallBack_MapButton);
    // A finished step leaves its group, so group 2 is down from 7 steps to 6. The stop and start
    // below must bring back all 7.
    ASSERT_EQ(group(2)->getSteps().size(), 6u) << "the first step is done";

    guider()->stopGuider();
    EXPECT_TRUE(guider()->getGroups().empty());
    guider()->startGuider();
    ASSERT_EQ(guider()->getGroups().size(), static_cast<std::size_t>(kGroups));
    EXPECT_EQ(group(2)->getSteps().size(), 7u);
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);
    postStart(E::GameSystemBar_beginGuider_MapButton);
    EXPECT_EQ(liveStep(), E::GameSystemBar_beginGuider_MapButton) << "the progress is still 6001";
}

// A new player below level 15 meets the main line's names in order: the progress climbs from 6001 to 6018,
// every analytics step is reported begun and ended once, and the guide ends off with no lock held.
TEST_F(GroupATest, TheMainLineCarriesANewPlayerFrom6001To6018)
{
    testsupport::setOwnAttribute(RoleKey::kLevel, 5);
    startScript();
    guider()->setGuideState(true);
    const int nLockBefore = lockCount();
    // The names of groups 2 to 17 in running order, taken before the groups go as they finish.
    std::vector<std::pair<const char*, const char*>> steps;
    for (int g = 2; g <= 17; ++g)
        for (const GuiderTrigger* pStep : group(g)->getSteps())
            steps.emplace_back(pStep->getStartName(), pStep->getEndName());
    // Guards the copied list: 74 is the sum of the step counts of groups 2 to 17, so a change to
    // the script shows up here before the long run fails in a less obvious way.
    ASSERT_EQ(steps.size(), 74u);

    std::vector<int> progresses = {getGuiderProgress()};
    for (const auto& names : steps) {
        postStart(names.first);
        m_harness.step(2);
        postEnd(names.second);
        // Stores a value only when it changes, so the list shows each progress once and in the
        // order reached. A skipped number or a step back would differ from the expected row of 18
        // values.
        if (getGuiderProgress() != progresses.back()) progresses.push_back(getGuiderProgress());
    }
    std::vector<int> expected;
    for (int nProgress = 6001; nProgress <= 6018; ++nProgress) expected.push_back(nProgress);
    EXPECT_EQ(progresses, expected);

    std::vector<std::string> expectedEvents;
    // Multisets keep duplicates, so a step reported twice fails the comparison, while the order of
    // the reports does not matter.
    std::multiset<std::string> begun;
    std::multiset<std::string> ended;
    for (const std::string& strEvent : m_analytics.m_events) {
        // rfind with position 0 tests only the beginning of the text. The numbers cut off the
        // prefixes: "taskBegin:" has 10 characters and "taskCompleted:" has 14.
        if (strEvent.rfind("taskBegin:", 0) == 0) begun.insert(strEvent.substr(10));
        if (strEvent.rfind("taskCompleted:", 0) == 0) ended.insert(strEvent.substr(14));
    }
    std::multiset<std::string> numbers;
    for (int nStep = 6; nStep <= 79; ++nStep) {
        // These two steps are left out of the expected reports, so 72 of the 74 remain. The event
        // carries the text of the table row, not the row's key, which is why each key is looked
        // up.
        if (nStep == 27 || nStep == 56) continue;
        numbers.insert(GuideGroupTable::indexRecordForKey(std::to_string(nStep).c_str())->getBeginDesc());
    }
    EXPECT_EQ(begun, numbers);
    EXPECT_EQ(ended, numbers);

    EXPECT_FALSE(guider()->getGuideState());
    EXPECT_FALSE(guider()->isLockHeld());
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);
    // The last dialogue's action lets its count of the lock go when it has played.
    m_harness.step(120);
    EXPECT_EQ(lockCount(), nLockBefore);
    // Equal counts before and after could both be wrong in the same way, so the count before is
    // pinned to 0 as well.
    EXPECT_EQ(nLockBefore, 0);
}

// A played round posts all four round names; each skill prompt ends on the skill chosen in its own turn.
TEST_F(GroupATest, EachSkillPromptEndsOnlyOnItsOwnTurn)
{
    testsupport::setOwnAttribute(RoleKey::kLevel, 5);
    startScript();
    // The front step is fetched anew each time because the finished one leaves the group. After
    // four steps the first skill prompt is next in line.
    for (int s = 0; s < 4; ++s) playStep(group(2)->getSteps().front());
    const auto playRound = [this]() {
        for (const char* pszRound : E::kFightRounds) postStart(pszRound);
    };
    // The prompt is next but not live yet, so the choice of a skill must not count as its end.
    postEnd(E::PlayFightMode_onSkillButtonSelected);
    EXPECT_EQ(liveStep(), "") << "no prompt before the first round";
    playRound();
    EXPECT_EQ(liveStep(), E::PlayFightMode_onNextRound_1);
    postEnd(E::PlayFightMode_onSkillButtonSelected);
    EXPECT_EQ(liveStep(), "");
    // A second skill chosen in the same turn. It must not touch the second prompt, whose round
    // name has not been posted since it came up.
    postEnd(E::PlayFightMode_onSkillButtonSelected);
    EXPECT_EQ(liveStep(), "") << "the second prompt waits for its round";
    // Checked in the reports too: the second prompt must not have begun for a moment and ended
    // again.
    EXPECT_EQ(std::count(m_analytics.m_events.begin(), m_analytics.m_events.end(), "taskBegin:11"), 0);
    playRound();
    EXPECT_EQ(liveStep(), E::PlayFightMode_onNextRound_2);
    postEnd(E::PlayFightMode_onSkillButtonSelected);
    // The seventh and last step of group 2, after four steps and two prompts. Its end moves the
    // progress to 6002, where group 3 starts.
    playStep(group(2)->getSteps().front());
    EXPECT_EQ(getGuiderProgress(), 6002);

    // Group 3 asks in rounds 3 and 4 of its own fight.
    for (int s = 0; s < 3; ++s) playStep(group(2)->getSteps().front());
    // Group 2 has finished and left the list, so group(2) in the loop above already means the
    // script's group 3. Three of its steps are played, which leaves its first prompt next.
    playRound();
    EXPECT_EQ(liveStep(), E::PlayFightMode_onNextRound_3);
    postEnd(E::PlayFightMode_onSkillButtonSelected);
    // The first choice ends the prompt of round 3. The second one finds no live step and must not
    // use up the prompt of round 4.
    postEnd(E::PlayFightMode_onSkillButtonSelected);
    EXPECT_EQ(liveStep(), "");
    playRound();
    EXPECT_EQ(liveStep(), E::PlayFightMode_onNextRound_4);
}

TEST_F(GroupATest, TheLuckyDrawsSecondStepIsLiveAsSoonAsTheFirstEnds)
{
    testsupport::setOwnAttribute(RoleKey::kLevel, 5);
    // Main line group g waits for progress 6001 + g - 2, so 6003 selects group 4, the lucky draw.
    setpGuiderProgress(6003);
    startScript();
    postStart(E::MainUIView_newSystemUIActionOver_LuckyUIButton);
    EXPECT_EQ(liveStep(), E::MainUIView_newSystemUIActionOver_LuckyUIButton);
    postEnd(E::MainUIView_onUIButton_LuckyUIButton);
    // No start event of the second step was posted: the end of the first one began it.
    EXPECT_EQ(liveStep(), E::LuckyDrawItem_onEnter_LuckDrawUIButton);
    // The screen still posts this name when it opens. The step is live already, and the post must
    // not keep it from ending normally.
    postStart(E::LuckyDrawItem_onEnter_LuckDrawUIButton);
    postEnd(E::LuckyDrawItem_onClickEnter_LuckDrawUIButton);
    EXPECT_EQ(liveStep(), "");
}

TEST_F(GroupATest, MainLineGroupsStartOnlyBelowLevel15)
{
    // The highest level that the main line accepts; 15, tested below, is the first it refuses.
    testsupport::setOwnAttribute(RoleKey::kLevel, 14);
    startScript();
    postStart(E::GameSystemBar_beginGuider_MapButton);
    EXPECT_EQ(guider()->getActiveGroup(), group(2)) << "no saved progress reads 6001";
    guider()->stopGuider();

    testsupport::setOwnAttribute(RoleKey::kLevel, 15);
    guider()->startGuider();
    // Turned on so that the restart groups below are refused for the level and not merely because
    // no restart is under way. It comes after the stop, which clears this state.
    guider()->setReStartState(true);
    std::vector<GuiderGroup*> groups = guider()->getGroups();
    for (int g = 2; g <= 16; ++g) {
        // Each group at the progress it waits for; group 16 waits for 6015.
        setpGuiderProgress(6001 + g - 2);
        postStart(groups[g - 1]->getStartName());
        EXPECT_EQ(guider()->getActiveGroup(), nullptr) << "group " << g;
    }
    // One progress for each restart group: 6002 belongs to group 20, 6005 to 21, 6012 to 22 and
    // 6016 to 23.
    for (int nProgress : {6002, 6005, 6012, 6016}) {
        setpGuiderProgress(nProgress);
        postStart(E::GameSystemBar_onEnter_MapButton);
        EXPECT_EQ(guider()->getActiveGroup(), nullptr) << "restart at " << nProgress;
    }

    // Far above the main line's limit. Group 17 has to start all the same at its own progress,
    // 6017.
    testsupport::setOwnAttribute(RoleKey::kLevel, 40);
    setpGuiderProgress(6017);
    postStart(E::GameSystemBar_assistGuider_DaliyTaskUIButton);
    EXPECT_EQ(guider()->getActiveGroup(), groups[16]) << "the daily tasks test no level";
}

// This condition does more than answer. When the progress is not the 6002 that group 3 waits for,
// it also turns the restart state off, so merely asking it can change what the restart groups do
// next.
TEST_F(GroupATest, GroupThreesFirstConditionTurnsTheRestartOffWhenItsProgressIsNotDue)
{
    startScript();
    guider()->setReStartState(true);
    setpGuiderProgress(6005);
    GuiderTrigger* pFirst = group(3)->getSteps().front();
    EXPECT_FALSE(pFirst->isDo());
    EXPECT_EQ(guider()->getReStartState(), 0);
    setpGuiderProgress(6002);
    guider()->setReStartState(true);
    EXPECT_TRUE(pFirst->isDo());
    EXPECT_EQ(guider()->getReStartState(), 1);
}

TEST_F(GroupATest, TheArenaGuideNeedsTheLevelWindowAndAGuideNotPassed)
{
    startScript();
    ConditionVo* pRecord = arenaRecord();
    ASSERT_NE(pRecord, nullptr);
    ASSERT_EQ(pRecord->getGuider(), "10_20") << "the shipped window";
    GuiderTrigger* pGroup = group(18);
    GuiderTrigger* pFirst = group(18)->getSteps().front();
    // Both ends of the window count as inside: 10 and 20 are accepted, 9 and 21 refused.
    const std::vector<std::pair<int, bool>> cases = {
        {9, false}, {10, true}, {15, true}, {20, true}, {21, false}};
    for (const auto& c : cases) {
        testsupport::setOwnAttribute(RoleKey::kLevel, c.first);
        // Reset for each row, because the step's condition asked in the row before may have turned
        // it on.
        guider()->setFuncState(false);
        EXPECT_EQ(pGroup->isDo(), c.second) << "level " << c.first;
        EXPECT_FALSE(guider()->getFuncState()) << "the group's own condition leaves the function state";
        // The group's condition and that of its first step give the same answer, but only the
        // step's turns the function state on. That is why the state is checked after each of them.
        EXPECT_EQ(pFirst->isDo(), c.second) << "level " << c.first;
        EXPECT_EQ(guider()->getFuncState(), c.second) << "level " << c.first;
    }

    testsupport::setOwnAttribute(RoleKey::kLevel, 12);
    // The text lists the guides already passed, each followed by an underscore. With 1001 in it
    // the arena guide is refused; with 1002 alone it is accepted, though the level is the same.
    testsupport::setOwnText(1025, "1002_1001_");
    EXPECT_FALSE(pGroup->isDo()) << "the arena guide is passed";
    testsupport::setOwnText(1025, "1002_");
    EXPECT_TRUE(pGroup->isDo());

    for (const char* pszBroken : {"10", "", "ten_20", "_20"}) {
        pRecord->setGuider(pszBroken);
        // Emptied for each text, so that the message found below was caused by this one and not by
        // an earlier row.
        m_harness.captureLog().clear();
        EXPECT_FALSE(pGroup->isDo()) << pszBroken;
        EXPECT_TRUE(m_harness.captureLog().contains("is no level window")) << pszBroken;
    }
    // The row belongs to the loaded table, so the shipped window is put back after the broken
    // texts.
    pRecord->setGuider("10_20");
}

TEST_F(GroupATest, RestartGroupsAcceptOnlyTheirOwnProgress)
{
    testsupport::setOwnAttribute(RoleKey::kLevel, 5);
    startScript();
    // A copy taken while all 23 groups are present, so that index g - 1 stands for group g
    // throughout the test.
    std::vector<GuiderGroup*> groups = guider()->getGroups();
    guider()->setReStartState(true);
    // No restart group takes 6003, so the restart event starts nothing even with the restart state
    // on.
    setpGuiderProgress(6003);
    postStart(E::GameSystemBar_onEnter_MapButton);
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);

    const std::vector<std::pair<int, int>> cases = {{6002, 20}, {6005, 21}, {6007, 20}, {6011, 20},
                                                    {6012, 22}, {6015, 20}, {6016, 23}};
    for (const auto& c : cases) {
        setpGuiderProgress(c.first);
        // All four restart groups are asked at each progress, which proves that exactly one
        // accepts it and not just that the right one does.
        for (int g = 20; g <= 23; ++g)
            EXPECT_EQ(groups[g - 1]->isDo(), g == c.second) << c.first << " group " << g;
    }
    setpGuiderProgress(6011);
    postStart(E::GameSystemBar_onEnter_MapButton);
    EXPECT_EQ(guider()->getActiveGroup(), groups[19]);

    // Stopping clears the restart state and starting does not bring it back. The same progress and
    // event that started group 20 a moment ago now start nothing.
    guider()->stopGuider();
    guider()->startGuider();
    setpGuiderProgress(6011);
    postStart(E::GameSystemBar_onEnter_MapButton);
    EXPECT_EQ(guider()->getActiveGroup(), nullptr) << "the restart state is off";
}

TEST_F(GroupATest, OnlyItsOwnNameStartsAGroup)
{
    testsupport::setOwnAttribute(RoleKey::kLevel, 5);
    // The progress that group 16 waits for, so the other two names fail for the name or for the
    // missing restart state and not for the progress.
    setpGuiderProgress(6015);
    startScript();
    // Differs from the right name only in setEnable instead of onEnter; names have to match as a
    // whole.
    postStart(E::WorldMap_setEnable_MonsterList7);
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);
    postStart(E::GameSystemBar_onEnter_MapButton);
    EXPECT_EQ(guider()->getActiveGroup(), nullptr) << "group 2 waits for beginGuider";
    postStart(E::WorldMap_onEnter_MonsterList7);
    EXPECT_EQ(liveStep(), E::WorldMap_onEnter_MonsterList7);
}

TEST_F(GroupATest, TheEliteGuideNeedsAnOpenEliteStage)
{
    startScript();
    GuiderTrigger* pGroup = group(19);
    EXPECT_FALSE(pGroup->isDo()) << "no elite stage is known";
    EXPECT_FALSE(guider()->getFuncState());

    // The first elite stage (level 10) follows the normal stage 1030.
    MapManager* pMap = Singleton<MapManager>::instance();
    pMap->startRun();
    pMap->respSendPlayerEnter(1030);
    testsupport::setOwnAttribute(RoleKey::kLevel, 10);
    // Asked twice with the state cleared between, since the condition must turn the function state
    // on each time it holds and not only the first time. Here the group's own condition does this,
    // while in the arena guide it is the first step's.
    for (int nTime = 0; nTime < 2; ++nTime) {
        guider()->setFuncState(false);
        EXPECT_TRUE(pGroup->isDo());
        EXPECT_TRUE(guider()->getFuncState()) << "each time the condition holds";
    }
    // One level below the stage's 10. A refused condition must also leave the function state off.
    testsupport::setOwnAttribute(RoleKey::kLevel, 9);
    guider()->setFuncState(false);
    EXPECT_FALSE(pGroup->isDo());
    EXPECT_FALSE(guider()->getFuncState());
    testsupport::setOwnAttribute(RoleKey::kLevel, 10);
    testsupport::setOwnText(1025, "1002_");
    EXPECT_FALSE(pGroup->isDo()) << "the elite guide is passed";
    pMap->stopRun();
}

TEST_F(GroupATest, MarksAndFunctionStateOfTheArenaAndEliteSteps)
{
    startScript();
    cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
    // Asking this condition has an effect that lasts: it stores a mark under the player's id, as
    // the elite step below does under its own key.
    EXPECT_TRUE(group(18)->getSteps()[1]->isDo());
    EXPECT_TRUE(pDefaults->getBoolForKey("777_GuiderAreana", false));
    EXPECT_TRUE(group(19)->getSteps()[1]->isDo());
    EXPECT_TRUE(pDefaults->getBoolForKey("777_GuiderElite", false));
    guider()->setFuncState(true);
    // Called directly, without playing the group. It is the last of the arena's two steps, as the
    // one below is the last of the elite guide's three: both turn the function state off and
    // answer false, so no further step is begun.
    EXPECT_FALSE(group(18)->getSteps()[1]->onEnd());
    EXPECT_FALSE(guider()->getFuncState());
    guider()->setFuncState(true);
    EXPECT_FALSE(group(19)->getSteps()[2]->onEnd());
    EXPECT_FALSE(guider()->getFuncState());
}

// The navigation step locks the screen for the next group; a player who reached level 15 in between gets
// the screen back from the group that no longer starts.
TEST_F(GroupATest, ALevelThatStopsTheMainLineReleasesTheGuidesLock)
{
    testsupport::setOwnAttribute(RoleKey::kLevel, 5);
    // Selects group 6, whose first step raises the progress to 6006 and whose second is the
    // navigation step that takes the lock.
    setpGuiderProgress(6005);
    startScript();
    const int nLockBefore = lockCount();
    postStart(E::ResultButtonBar_assistGuider_ButtonComfirm);
    postEnd(E::ResultButtonBar_buttonLogical_ButtonComfirm);
    EXPECT_EQ(getGuiderProgress(), 6006);
    postStart(E::GameSystemBar_onEnter_Navigation);
    postEnd(E::GameSystemBar_callBackSetVisble_Navigation);
    EXPECT_TRUE(guider()->isLockHeld());
    m_harness.step(120);
    // The 120 frames let the dialogue give back its own count. What remains is the one count the
    // guide holds for the next group.
    EXPECT_EQ(lockCount(), nLockBefore + 1);

    testsupport::setOwnAttribute(RoleKey::kLevel, 15);
    // The start name of group 7, whose progress 6006 is reached. It is refused for the level
    // alone, and that refusal has to give back the lock, since no later step would do so.
    postStart(E::GameSystemBar_assistGuider_UpgradeTeamUIButton);
    EXPECT_EQ(guider()->getActiveGroup(), nullptr);
    EXPECT_FALSE(guider()->isLockHeld());
    EXPECT_EQ(lockCount(), nLockBefore);
}

// Claims every touch that reaches it.
class TouchCount : public cocos2d::CCNode
{
public:
    // Returning true claims the touch. The count therefore grows only when nothing in front of
    // this node has taken the touch first.
    bool ccTouchBegan(cocos2d::CCTouch*, cocos2d::CCEvent*) override
    {
        ++m_nTouches;
        return true;
    }
    int m_nTouches = 0;
};

// Group 7 points at the king's Upgrade button. When that button cannot take a press the step lets go
// after a moment: no end report, and the lock and the designated widget go, so touches reach the game
// again. A disabled button may take a press later (the gold comes): the group waits at the step, which
// goes live again at its start event once the button takes a press. A hidden button or no target cannot
// come: the group ends with the progress its end would have written, so group 8 starts at its trigger. A
// button dead only for a moment keeps the step.
TEST_F(GroupATest, AStepWhoseTargetCannotBePressedLetsThePlayerGo)
{
    // What is done to the button or the target in each row. The last two are no lasting fault: the
    // step has to stay live for them.
    enum Dead
    {
        kDisabled,
        kHiddenParent,
        kTouchOff,
        kNoTarget,
        kDeadAMoment,
        kGreyedFace,
    };
    // pszWhy is the reason expected in the log, with nullptr for a step that must stay. bWaits
    // tells whether the group stays to wait at the step or ends.
    const struct
    {
        Dead dead;
        const char* pszWhy;
        bool bWaits;
    } cases[] = {
        {kDisabled, "its target, widget \"btn_upgradeNormal\", is disabled", true},
        {kHiddenParent, "its target, widget \"btn_upgradeNormal\", is hidden", false},
        {kTouchOff, "its target, widget \"btn_upgradeNormal\", is disabled", true},
        {kNoTarget, "its start event brought no target", false},
        {kDeadAMoment, nullptr, false},
        {kGreyedFace, nullptr, false},
    };
    cocos2d::CCTouchDispatcher* pTouches = cocos2d::CCDirector::sharedDirector()->getTouchDispatcher();
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.dead));
        testsupport::endGameWorld(m_harness);
        startWorld(777);
        m_analytics.m_events.clear();
        // The saved step number outlives the world. A row whose step completes would leave it
        // raised, and the completion that a later row expects would then go unreported.
        cocos2d::CCUserDefault::sharedUserDefault()->setIntegerForKey("trackStep", 0);
        testsupport::setOwnAttribute(RoleKey::kLevel, 5);
        // Selects group 7, whose third step points at the Upgrade button.
        setpGuiderProgress(6006);
        startScript();
        guider()->setGuideState(true);
        cocos2d::CCNode* pPanel = cocos2d::CCNode::create();
        cocos2d::CCDirector::sharedDirector()->getRunningScene()->addChild(pPanel);
        cocos2d::ui::Button* pButton = cocos2d::ui::Button::create();
        pButton->setName("btn_upgradeNormal");
        pButton->setSize(cocos2d::CCSize(120, 50));
        pButton->setPosition(cocos2d::CCPoint(600, 300));
        pPanel->addChild(pButton);
        // Behind the restriction: it counts the touches the guide lets through.
        TouchCount* pGame = new TouchCount();
        pTouches->addTargetedDelegate(pGame, 5, true);

        postStart(E::GameSystemBar_assistGuider_UpgradeTeamUIButton);
        postEnd(E::GameSystemBar_onUIButton_TeamUIButton);
        postStart(E::TeamSummon_onEnter_GuideHead);
        postEnd(E::NewTeamPanel_itemCellTouched_GuideHead);
        // Lock and special object are set by hand, so that the checks after the step lets go have
        // something to find released.
        guider()->lock();
        guider()->setSpecialObject(pButton);
        if (row.dead == kDisabled || row.dead == kDeadAMoment) pButton->setEnabled(false);
        if (row.dead == kHiddenParent) pPanel->setVisible(false);
        if (row.dead == kTouchOff) pButton->setTouchEnabled(false);
        m_harness.captureLog().clear();
        cocos2d::CCNode* pTarget = pButton;
        if (row.dead == kNoTarget) pTarget = nullptr;
        if (row.dead == kGreyedFace) {
            // The guide's target is the face the button showed; a greyed or held button hides that face for
            // another and still takes a press.
            pTarget = pButton->getVirtualRenderer();
            pTarget->setVisible(false);
        }
        GameNotify::postNotification(E::RoleAttributePanel_onOpen_BtnUpgrade, pTarget, nullptr);
        if (row.dead != kNoTarget) {
            ASSERT_EQ(liveStep(), E::RoleAttributePanel_onOpen_BtnUpgrade);
            // The tap lands far from the button at 600, 300. As long as the step restricts
            // touches, it must not reach the node behind.
            m_touches.tap(cocos2d::CCPoint(100, 100));
            EXPECT_EQ(pGame->m_nTouches, 0) << "the restriction stands at first";
        }
        if (row.dead == kDeadAMoment) {
            // Dead for most of the wait twice over, alive a frame between: the wait starts again.
            const int nMostOfTheWait = static_cast<int>(GuiderStep::kLetGoSeconds * 30 * 3 / 4);  // 30 frames a second
            m_harness.step(nMostOfTheWait);
            pButton->setEnabled(true);
            // One live frame between two dead stretches of three quarters of the wait. Together
            // they are one and a half waits, yet the step stays, because the live frame starts the
            // count again.
            m_harness.step(1);
            pButton->setEnabled(false);
            m_harness.step(nMostOfTheWait);
            pButton->setEnabled(true);
        }
        // At 30 frames a second, 40 frames for each second of the wait run a third longer than
        // needed, so a step that is going to let go has done so by now.
        m_harness.step(static_cast<int>(GuiderStep::kLetGoSeconds * 40) + 4);

        if (!row.pszWhy) {
            EXPECT_EQ(liveStep(), E::RoleAttributePanel_onOpen_BtnUpgrade)
                << "a button dead a moment keeps the step";
            EXPECT_TRUE(guider()->isLockHeld());
        } else {
            EXPECT_EQ(guider()->getActiveGroup(), nullptr);
            // A waiting group stays registered, so all 23 remain. A group that ended is destroyed,
            // which leaves 22.
            EXPECT_EQ(guider()->getGroups().size(),
                      static_cast<std::size_t>(row.bWaits ? kGroups : kGroups - 1))
                << (row.bWaits ? "group 7 waits" : "group 7 has ended");
            EXPECT_EQ(getGuiderProgress(), row.bWaits ? 6006 : 6007)
                << "a waiting group gives no progress, an ended one what its end would have";
            EXPECT_EQ(std::count(m_analytics.m_events.begin(), m_analytics.m_events.end(),
                                 "taskCompleted:" +
                                     std::string(GuideGroupTable::indexRecordForKey("34")->getBeginDesc())),
                      0);
            EXPECT_FALSE(guider()->isLockHeld());
            EXPECT_EQ(lockCount(), 0);
            EXPECT_EQ(guider()->getSpecialObject(), nullptr);
            // The log names the group by its start name and counts the step from 1, although the
            // first two steps have already left the group.
            EXPECT_TRUE(m_harness.captureLog().contains(
                std::string("group ") + E::GameSystemBar_assistGuider_UpgradeTeamUIButton + " at step 3 (" +
                E::RoleAttributePanel_onOpen_BtnUpgrade + ") lets go: " + row.pszWhy))
                << m_harness.captureLog().joined();
            m_touches.tap(cocos2d::CCPoint(100, 100));
            EXPECT_EQ(pGame->m_nTouches, 1) << "touches reach the game again";
        }
        if (row.bWaits) {
            // Shown again while it still takes no press: the group keeps waiting and the player free.
            GameNotify::postNotification(E::RoleAttributePanel_onOpen_BtnUpgrade, pTarget, nullptr);
            EXPECT_EQ(liveStep(), "");
            EXPECT_EQ(guider()->getActiveGroup(), nullptr);
            // The gold came: the button takes a press, and the step is offered again where it let go.
            pButton->setEnabled(true);
            // Both switches are set, as one row turned off the first and another the second.
            pButton->setTouchEnabled(true);
            GameNotify::postNotification(E::RoleAttributePanel_onOpen_BtnUpgrade, pTarget, nullptr);
            EXPECT_EQ(liveStep(), E::RoleAttributePanel_onOpen_BtnUpgrade);
            m_harness.step(static_cast<int>(GuiderStep::kLetGoSeconds * 40) + 4);
            EXPECT_EQ(liveStep(), E::RoleAttributePanel_onOpen_BtnUpgrade) << "it stays live this time";
            GameNotify::postNotification(E::RoleAttributePanel_upgradePet_UpgradeButton, pButton, nullptr);
            EXPECT_EQ(liveStep(), "") << "the group goes on to its next step";
            EXPECT_NE(guider()->getActiveGroup(), nullptr);
            // One report in all: letting go gave none, and only this real end counts.
            EXPECT_EQ(std::count(m_analytics.m_events.begin(), m_analytics.m_events.end(),
                                 "taskCompleted:" +
                                     std::string(GuideGroupTable::indexRecordForKey("34")->getBeginDesc())),
                      1);
        }
        // Taken out of the dispatcher before the test gives up its own reference, so that no touch
        // of the next row reaches this row's counter.
        pTouches->removeDelegate(pGame);
        pGame->release();
        guider()->stopGuider();
    }
}

// The shop's and the task books' markers stand for what a press at their centre reaches on their screen:
// the topmost shown button there, whatever its state, or else a widget that takes touches; nothing there,
// or the marker off its screen, leaves the step over no control.
TEST_F(GroupATest, AMarkerOverAScreenStandsForTheControlAPressThereReaches)
{
    enum Under
    {
        kButton,
        kTouchOffButton,
        kHiddenButton,
        kButtonAside,
        kTouchablePanel,
        kClippedAway,
        kOffItsScreen,
    };
    // An empty pszWhy means that a press at the marker reaches something that takes it.
    const struct
    {
        Under under;
        const char* pszWhy;
    } cases[] = {
        {kButton, ""},
        {kTouchOffButton, "over widget \"btn_buy\", which is disabled"},
        {kHiddenButton, "over no control"},
        {kButtonAside, "over no control"},
        {kTouchablePanel, ""},
        {kClippedAway, "over no control"},
        {kOffItsScreen, "over no control"},
    };
    cocos2d::CCNode* pRunning = cocos2d::CCDirector::sharedDirector()->getRunningScene();
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.under));
        cocos2d::CCNode* pScreen = cocos2d::CCNode::create();
        pRunning->addChild(pScreen);
        // A list's frame, which clips what lies outside it, and a cell's button in it.
        cocos2d::ui::Layout* pFrame = cocos2d::ui::Layout::create();
        pFrame->setSize(cocos2d::CCSize(300, 200));
        // The frame normally covers x 100 to 400 and y 100 to 300. For kClippedAway it starts at x
        // 400, so the marker at 200 lies outside it.
        pFrame->setPosition(cocos2d::CCPoint(row.under == kClippedAway ? 400 : 100, 100));
        pFrame->setClippingEnabled(true);
        pFrame->setTouchEnabled(row.under == kTouchablePanel);
        pScreen->addChild(pFrame);
        cocos2d::ui::Button* pBuy = cocos2d::ui::Button::create();
        pBuy->setName("btn_buy");
        pBuy->setSize(cocos2d::CCSize(100, 40));
        // Inside the frame at 100 the button's centre is at 200, 200, right under the marker. Set
        // aside to 250 it is centred at x 350 and reaches from 300 to 400, so the marker misses
        // it.
        pBuy->setPosition(cocos2d::CCPoint(row.under == kButtonAside ? 250 : 100, 100));
        pBuy->setTouchEnabled(row.under != kTouchOffButton);
        pBuy->setVisible(row.under != kHiddenButton);
        if (row.under != kTouchablePanel) pFrame->addChild(pBuy);
        // The frame at 400 and the offset of -200 put the button's centre at x 200 again, under
        // the marker, but outside the frame that clips it. Its position alone must not count as
        // reachable.
        if (row.under == kClippedAway) pBuy->setPosition(cocos2d::CCPoint(-200, 100));
        // The marker, hidden as the layouts ship it, over the button's place at 200, 200.
        cocos2d::ui::ImageView* pMarker = cocos2d::ui::ImageView::create();
        pMarker->setName("Image_Guide");
        pMarker->setVisible(false);
        pMarker->setPosition(cocos2d::CCPoint(200, 200));
        (row.under == kOffItsScreen ? pRunning : pScreen)->addChild(pMarker);
        // Ties the marker to whatever stands under it on pScreen. For kOffItsScreen the marker
        // hangs on the running scene instead, so it is not part of the screen it is asked about.
        GuideMark::standForControlAt(pMarker->getVirtualRenderer(), pScreen);

        EXPECT_EQ(GuiderStep::unpressable(pMarker->getVirtualRenderer()), row.pszWhy);
        // Removed by itself because in the last row the marker is not below pScreen and would stay
        // in the scene.
        pMarker->removeFromParent();
        pScreen->removeFromParent();
    }
}

// Group 11 points at a marker laid over the heroes list, where the first cell's summon button stands. The
// screen names the control under the marker; when there is none, or it cannot take a press, the step lets
// go as it does for a dead button: with no summon button there (no hero to summon) the group ends and
// writes 6011, so group 12 starts at its trigger; a disabled one keeps the group waiting at the step. A
// control that comes a moment late keeps the step.
TEST_F(GroupATest, AStepOnAMarkerLetsGoWhenTheControlUnderItCannotBePressed)
{
    // What stands under the marker. kNothing and kLate both begin without a control, but only for
    // kLate does one appear before the wait is over.
    enum Under
    {
        kNothing,
        kTouchOff,
        kHiddenCell,
        kLate,
        kWorking,
    };
    const struct
    {
        Under under;
        const char* pszWhy;
        bool bWaits;
    } cases[] = {
        {kNothing, "its target, the renderer of widget \"Image_Guide\", is over no control", false},
        {kTouchOff,
         "its target, the renderer of widget \"Image_Guide\", is over widget \"btn_summon\", which is "
         "disabled",
         true},
        {kHiddenCell,
         "its target, the renderer of widget \"Image_Guide\", is over widget \"btn_summon\", which is "
         "hidden",
         false},
        {kLate, nullptr, false},
        {kWorking, nullptr, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.under));
        testsupport::endGameWorld(m_harness);
        startWorld(777);
        testsupport::setOwnAttribute(RoleKey::kLevel, 5);
        // Selects group 11, whose second step points at the marker.
        setpGuiderProgress(6010);
        startScript();
        guider()->setGuideState(true);
        cocos2d::CCNode* pScene = cocos2d::CCDirector::sharedDirector()->getRunningScene();
        cocos2d::ui::ImageView* pMarker = cocos2d::ui::ImageView::create();
        pMarker->setName("Image_Guide");
        pMarker->setPosition(cocos2d::CCPoint(600, 300));
        pScene->addChild(pMarker);
        // The cell beneath, holding the summon button.
        cocos2d::CCNode* pCell = cocos2d::CCNode::create();
        pScene->addChild(pCell);
        cocos2d::ui::Button* pSummon = cocos2d::ui::Button::create();
        pSummon->setName("btn_summon");
        pSummon->setSize(cocos2d::CCSize(100, 40));
        pSummon->setPosition(cocos2d::CCPoint(600, 300));
        pSummon->setTouchEnabled(row.under != kTouchOff);
        pCell->addChild(pSummon);
        pCell->setVisible(row.under != kHiddenCell);
        bool bThere = row.under != kNothing && row.under != kLate;
        // The control is looked up through this callback, and bThere is captured by reference, so
        // the answer can change while the step is live.
        GuideMark::standFor(pMarker->getVirtualRenderer(),
                            [&bThere, pSummon]() -> cocos2d::CCNode* { return bThere ? pSummon : nullptr; });

        postStart(E::GameSystemBar_assistGuider_TeamUIButton);
        postEnd(E::GameSystemBar_onUIButton_TeamUIButton);
        m_harness.captureLog().clear();
        GameNotify::postNotification(E::TeamSummon_onEnter_UIButton, pMarker->getVirtualRenderer(), nullptr);
        ASSERT_EQ(liveStep(), E::TeamSummon_onEnter_UIButton);
        if (row.under == kLate) {
            // About 1.3 s at 30 frames a second. This has to stay shorter than kLetGoSeconds, or
            // the step would let go before the control appears.
            m_harness.step(40);
            bThere = true;
        }
        m_harness.step(static_cast<int>(GuiderStep::kLetGoSeconds * 40) + 4);

        if (!row.pszWhy) {
            EXPECT_EQ(liveStep(), E::TeamSummon_onEnter_UIButton) << m_harness.captureLog().joined();
            EXPECT_EQ(guider()->getGroups().size(), static_cast<std::size_t>(kGroups));
        } else {
            EXPECT_EQ(guider()->getActiveGroup(), nullptr);
            EXPECT_EQ(guider()->getGroups().size(),
                      static_cast<std::size_t>(row.bWaits ? kGroups : kGroups - 1))
                << (row.bWaits ? "group 11 waits" : "group 11 has ended");
            // A waiting group leaves the progress at 6010. An ended one writes 6011, the value
            // group 12 waits for.
            EXPECT_EQ(getGuiderProgress(), row.bWaits ? 6010 : 6011);
            EXPECT_FALSE(guider()->isLockHeld());
            EXPECT_TRUE(m_harness.captureLog().contains(
                std::string("group ") + E::GameSystemBar_assistGuider_TeamUIButton + " at step 2 (" +
                E::TeamSummon_onEnter_UIButton + ") lets go: " + row.pszWhy))
                << m_harness.captureLog().joined();
        }
        // The callback refers to bThere, which ends with this row, so the guide is stopped and the
        // marker removed before that.
        guider()->stopGuider();
        pMarker->removeFromParent();
        pCell->removeFromParent();
    }
}

// A group that ends without its steps gives the progress its end would have written, never taking the
// progress back; the finished main line turns the guide state off as group 17's last step does.
TEST_F(GroupATest, AGroupGivenUpMovesTheProgressOnButNeverBack)
{
    const struct
    {
        int nBefore;
        int nGivenUpAt;
        // The four rows are a step forward, a progress already past the value, one equal to it,
        // and the end of the main line. From 6009, giving up at 6007 leaves 6009.
        int nAfter;
    } cases[] = {{6006, 6007, 6007}, {6009, 6007, 6009}, {6007, 6007, 6007}, {6017, 6018, 6018}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nBefore);
        setpGuiderProgress(c.nBefore);
        guider()->setGuideState(true);
        // giveUpAt only builds the hook for a given progress; the second pair of parentheses runs
        // it.
        GuideHooks::giveUpAt(c.nGivenUpAt)();
        EXPECT_EQ(getGuiderProgress(), c.nAfter);
        // Only reaching 6018 turns the guide state off. In the other rows it stays on, even where
        // the progress did not move.
        EXPECT_EQ(guider()->getGuideState(), c.nAfter != 6018);
    }
    guider()->setFuncState(true);
    // The counterpart for groups outside the main line: it turns the function state off.
    GuideHooks::giveUpFunction()();
    EXPECT_FALSE(guider()->getFuncState());
}

TEST_F(GroupATest, ProgressIsKeptPerPlayer)
{
    cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
    EXPECT_EQ(getGuiderProgress(), 6001);
    setpGuiderProgress(6007);
    EXPECT_EQ(pDefaults->getIntegerForKey("777_GuiderStep", 0), 6007);

    testsupport::endGameWorld(m_harness);
    startWorld(3000000000LL);
    // The first player's 6007 is still stored, so reading 6001 here shows that the key follows the
    // player who is logged in now.
    EXPECT_EQ(getGuiderProgress(), 6001);
    setpGuiderProgress(6012);
    EXPECT_EQ(pDefaults->getIntegerForKey("3000000000_GuiderStep", 0), 6012);
    EXPECT_EQ(pDefaults->getIntegerForKey("777_GuiderStep", 0), 6007) << "each player keeps his own";
}

TEST_F(GroupATest, TheOpeningFightGroupFollowsThePlayersFlag)
{
    startScript();
    // A flag that was never stored counts as true, so a new player gets the opening fight. Only a
    // stored false turns the group away.
    EXPECT_TRUE(group(1)->isDo()) << "no flag stored";
    cocos2d::CCUserDefault::sharedUserDefault()->setBoolForKey("777_OpenFight", false);
    EXPECT_FALSE(group(1)->isDo());
}

}  // namespace
