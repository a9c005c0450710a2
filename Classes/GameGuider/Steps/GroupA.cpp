#include "GameGuider/Steps/GroupA.h"

#include <vector>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuiderBuilder.h"
#include "GameGuider/Steps/GuideHooks.h"

namespace {

using namespace GuideHooks;
namespace E = GuideEvent;

// A step's one NPC dialogue: the action that brings it in and its GuideConfig id; none without an action.
struct Line
{
    const char* action = nullptr;
    const char* configId = nullptr;
};

Line left(const char* pszId)
{
    return Line{"MoveFromLeft", pszId};
}

Line right(const char* pszId)
{
    return Line{"MoveFromRight", pszId};
}

// Options that differ from a step's defaults.
enum StepOption
{
    kPlain = 0,
    // A hole of the target's rectangle instead of a circle.
    kRectHole = 1,
    // The finger follows the monster king's job.
    kFormation = 2,
};

struct StepRow
{
    const char* start;
    const char* end;
    Condition condition;
    Begin begin;
    End end_;
    FinigerDirection finger;
    Line dialogue = Line();
    int options = kPlain;
};

// A group starts and ends on its first step's names; its own begin does nothing and its end returns false.
// giveUp gives what the group's end would have given when it ends without its steps (a step whose target
// cannot come): the progress it writes, the function state it turns off.
struct GroupRow
{
    Condition condition;
    std::vector<StepRow> steps;
    Begin giveUp = nothing();
};

// The steps several groups repeat: a stage's information and its fight button, the result board, the
// navigation button.
StepRow siteInfo(Condition condition, Begin begin, End end)
{
    return StepRow{E::SiteInfoComponent_onEnter_SiteInfoComponentUIButton,
                   E::SiteInfoComponent_onUIButton_SiteInfoComponentUIButton,
                   std::move(condition),
                   std::move(begin),
                   std::move(end),
                   3};
}

StepRow challenge(int nStep)
{
    return StepRow{E::SiteFormatComponent_onEnter_ChallengeUIButton,
                   E::SiteFormatComponent_onBtnFightClick_ChallengeUIButton,
                   always(),
                   trackBegin(nStep),
                   track(nStep),
                   3};
}

StepRow result(Condition condition, int nStep, End end)
{
    return StepRow{E::ResultButtonBar_assistGuider_ButtonComfirm,
                   E::ResultButtonBar_buttonLogical_ButtonComfirm,
                   std::move(condition),
                   trackBegin(nStep),
                   std::move(end),
                   3};
}

StepRow navigation(int nStep, End end, Line dialogue = Line())
{
    return StepRow{E::GameSystemBar_onEnter_Navigation,
                   E::GameSystemBar_callBackSetVisble_Navigation,
                   always(),
                   trackBegin(nStep),
                   std::move(end),
                   3,
                   dialogue};
}

// A plain tracked step: begin and end report its analytics number.
StepRow tracked(const char* pszStart, const char* pszEnd, int nStep, FinigerDirection nFinger = 3,
                Line dialogue = Line())
{
    return StepRow{pszStart, pszEnd, always(), trackBegin(nStep), track(nStep), nFinger, dialogue};
}

// The restart groups' first step: the map button.
StepRow mapButton(Condition condition, FinigerDirection nFinger)
{
    return StepRow{E::GameSystemBar_onEnter_MapButton,
                   E::GameSystemBar_btnMapCallBack_MapButton,
                   std::move(condition),
                   nothing(),
                   endFalse(),
                   nFinger};
}

// The script in running order.
std::vector<GroupRow> scriptRows()
{
    std::vector<GroupRow> groups;
    // 1: the opening fight's first skill.
    groups.push_back({openingFlag(),
                      {{E::BeginPlayMode_onNextRound, E::BeginPlayMode_onSkillButtonSelected, always(),
                        nothing(), resumeFight(), 3}}});
    // 2: the map button, map position 0, a fight with two skill prompts, the result.
    groups.push_back(
        {mainLine(6001),
         {{E::GameSystemBar_beginGuider_MapButton, E::GameSystemBar_btnMapCallBack_MapButton, progress(6001),
           trackBegin(6), track(6), 0, left("1")},
          tracked(E::WorldMap_onEnter_MonsterList0, E::WorldMap_onGetPositionInfo_MonsterList0, 7, 2),
          siteInfo(always(), trackBegin(8), track(8)),
          challenge(9),
          tracked(E::PlayFightMode_onNextRound_1, E::PlayFightMode_onSkillButtonSelected, 10, 3, left("2")),
          tracked(E::PlayFightMode_onNextRound_2, E::PlayFightMode_onSkillButtonSelected, 11, 3, left("3")),
          result(always(), 12, track(12).progress(6002))},
         giveUpAt(6002)});
    // 3: map position 1, a fight with two skill prompts, the result, closing the map.
    groups.push_back(
        {mainLine(6002),
         {{E::WorldMap_setEnable_MonsterList1, E::WorldMap_onGetPositionInfo_MonsterList1,
           progressElseRestartOff(6002), trackBegin(13), track(13), 3},
          siteInfo(always(), trackBegin(14), track(14)),
          challenge(15),
          tracked(E::PlayFightMode_onNextRound_3, E::PlayFightMode_onSkillButtonSelected, 16, 3, left("4")),
          tracked(E::PlayFightMode_onNextRound_4, E::PlayFightMode_onSkillButtonSelected, 17, 3, left("5")),
          result(always(), 18, track(18).progress(6003)),
          tracked(E::Map_onEnter_UIButton, E::FramePanel_onCloseButton_MapUIButton, 19, 0)},
         giveUpAt(6003)});
    // 4: the lucky draw, back home.
    groups.push_back(
        {mainLine(6003),
         {{E::MainUIView_newSystemUIActionOver_LuckyUIButton, E::MainUIView_onUIButton_LuckyUIButton,
           progress(6003), trackBegin(20), track(20).restartOff().beginNext(), 0, left("6")},
          {E::LuckyDrawItem_onEnter_LuckDrawUIButton, E::LuckyDrawItem_onClickEnter_LuckDrawUIButton,
           always(), nothing(), endFalse(), 3, left("7")},
          {E::LuckDrawDetailView_onEnter_LuckDrawUIButton, E::LuckDrawDetailView_drawOne_LuckDrawUIButton,
           always(), trackBegin(21), track(21).lock(), 3},
          {E::LuckDrawResultView_showButtonCallback_SubmitUIButton,
           E::LuckDrawResultView_submitCallback_SubmitUIButton, unlock(), trackBegin(22), track(22).lock(),
           3},
          {E::LuckyDraw_doEnable_CloseUIButton, E::FramePanel_onCloseButton_LuckyDrawUIButton, unlock(),
           trackBegin(23), track(23).progress(6004), 0},
          // The page's cross returns to the lottery's list: the finger follows to the list's cross, which
          // leads home, where the next group begins.
          {E::LuckyDraw_showModuleList_CloseUIButton, E::FramePanel_onCloseButton_LuckyDrawUIButton, always(),
           nothing(), endFalse(), 0}},
         giveUpAt(6004)});
    // 5: the map button, map position 2 with the formation placement.
    groups.push_back(
        {mainLine(6004),
         {{E::GameSystemBar_assistGuider_MapUIButton, E::GameSystemBar_btnMapCallBack_MapButton,
           progress(6004), trackBegin(24), track(24).restartOff(), 3, left("8")},
          tracked(E::WorldMap_onEnter_MonsterList2, E::WorldMap_onGetPositionInfo_MonsterList2, 25),
          siteInfo(always(), trackBegin(26), track(26)),
          {E::SiteFormatComponent_onEnter_Image_Guide,
           E::SiteFormatComponent_onUpdatePositionView__UpdatePosition, always(), trackBegin(28),
           track(28).lock(), 6, right("9"), kRectHole | kFormation},
          {E::SiteFormatComponent_onUpdatePositionView_onChallenge,
           E::SiteFormatComponent_onBtnFightClick_onChallenge, unlock(), trackBegin(29),
           track(29).progress(6005), 3}},
         giveUpAt(6005)});
    // 6: the result, the navigation button.
    groups.push_back({mainLine(6005),
                      {result(always(), 30, track(30).progress(6006).restartOff()),
                       navigation(31, track(31).lock(), right("10"))},
                      giveUpAt(6006)});
    // 7: the team: a hero's upgrade.
    groups.push_back(
        {mainLine(6006),
         {{E::GameSystemBar_assistGuider_UpgradeTeamUIButton, E::GameSystemBar_onUIButton_TeamUIButton,
           progressUnlock(6006), trackBegin(32), track(32), 3},
          tracked(E::TeamSummon_onEnter_GuideHead, E::NewTeamPanel_itemCellTouched_GuideHead, 33),
          tracked(E::RoleAttributePanel_onOpen_BtnUpgrade, E::RoleAttributePanel_upgradePet_UpgradeButton,
                  34),
          tracked(E::UpgradeQualityBoard_playActionEndCallBack_UpgradeButton,
                  E::UpgradeQualityBoard_onButton_SubmitButton, 35),
          {E::Team_showGuide_UIButton, E::FramePanel_onCloseButton_UIButton, always(), trackBegin(36),
           track(36).progress(6007), 0}},
         giveUpAt(6007)});
    // 8: map position 3, the fight, the result.
    groups.push_back({mainLine(6007),
                      {{E::WorldMap_setEnable_MonsterList3, E::WorldMap_onGetPositionInfo_MonsterList3,
                        progress(6007), trackBegin(37), track(37).restartOff(), 3, right("11")},
                       siteInfo(always(), trackBegin(38), track(38)),
                       challenge(39),
                       result(always(), 40, track(40).progress(6008))},
                      giveUpAt(6008)});
    // 9: map position 4, the fight, the result, the navigation button.
    groups.push_back({mainLine(6008),
                      {{E::WorldMap_onEnter_MonsterList4, E::WorldMap_onGetPositionInfo_MonsterList4,
                        progress(6008), trackBegin(41), track(41).restartOff(), 3},
                       siteInfo(always(), trackBegin(42), track(42)),
                       challenge(43),
                       result(always(), 44, track(44).progress(6009)),
                       navigation(45, track(45).lock(), right("12"))},
                      giveUpAt(6009)});
    // 10: a task's reward.
    groups.push_back(
        {mainLine(6009),
         {{E::GameSystemBar_callBackSetVisble_TaskButton, E::GameSystemBar_onUIButton_TaskButton,
           progressUnlock(6009), trackBegin(46), track(46), 3},
          {E::TaskView_onEnter_BtnRevice, E::TaskDetailView_onReviceReward_BtnRevice, always(),
           trackBegin(47), track(47).progress(6010).lock(), 3},
          {E::GainRewarAct_showFirework_UIbutton, E::GainRewarAct_btnConfirm_UIbutton, unlock(),
           trackBegin(48), track(48), 3},
          tracked(E::Task_showGuide_CloseUIButton, E::FramePanel_onCloseButton_TaskUIButton, 49, 0)},
         giveUpAt(6010)});
    // 11: the team: summoning.
    groups.push_back(
        {mainLine(6010),
         {{E::GameSystemBar_assistGuider_TeamUIButton, E::GameSystemBar_onUIButton_TeamUIButton,
           progress(6010), trackBegin(50), track(50), 3},
          tracked(E::TeamSummon_onEnter_UIButton, E::SummonItemCell_summonCallback_UIButton, 51, 1),
          {E::SummonDialog_onTouchCheck, E::SummonDialog_submitCallBack_UIButton, always(), trackBegin(52),
           track(52).progress(6011), 1},
          tracked(E::Team_showGuide_UIButton, E::Team_onCloseButton, 53, 0, right("13"))},
         giveUpAt(6011)});
    // 12: map position 5 with the front-row placement.
    groups.push_back({mainLine(6011),
                      {{E::WorldMap_setEnable_MonsterList5, E::WorldMap_onGetPositionInfo_MonsterList5,
                        progress(6011), trackBegin(54), track(54).restartOff(), 3},
                       siteInfo(always(), trackBegin(55), track(55).restartOff()),
                       {E::SiteFormatComponent_onEnter_Image_Guide_2,
                        E::SiteFormatComponent_onUpdatePositionView__UpdatePosition_Front, always(),
                        trackBegin(57), track(57), 9, right("14"), kRectHole | kFormation},
                       {E::SiteFormatComponent_onUpdatePositionView_onChallenge,
                        E::SiteFormatComponent_onBtnFightClick_onChallenge, always(), trackBegin(58),
                        track(58).progress(6012), 3}},
                      giveUpAt(6012)});
    // 13: the result, the navigation button.
    groups.push_back(
        {mainLine(6012),
         {result(progress(6012), 59, track(59).progress(6013)), navigation(60, track(60).lock())},
         giveUpAt(6013)});
    // 14: the team: loading equipment.
    groups.push_back(
        {mainLine(6013),
         {{E::GameSystemBar_assistGuider_EquipTeamUIButton, E::GameSystemBar_onUIButton_TeamUIButton,
           progressUnlock(6013), trackBegin(61), track(61), 3},
          tracked(E::TeamSummon_onEnter_GuideHead, E::NewTeamPanel_itemCellTouched_GuideHead, 62),
          tracked(E::TeamPlayerPanel_onEnter_EquipTabButton, E::TeamPlayerPanel_onSelectItem_EquipTabButton,
                  63),
          tracked(E::TeamPlayerPanel_onSelectItem_pLoadButton, E::TeamPlayerPanel_onUIButton_pLoadButton, 64,
                  3, right("15")),
          {E::Team_showGuide_UIButton, E::FramePanel_onCloseButton_UIButton, always(), trackBegin(65),
           track(65).progress(6014), 0}},
         giveUpAt(6014)});
    // 15: map position 6, the fight, the result.
    groups.push_back({mainLine(6014),
                      {{E::WorldMap_setEnable_MonsterList6, E::WorldMap_onGetPositionInfo_MonsterList6,
                        progress(6014), trackBegin(66), track(66).restartOff(), 3, right("16")},
                       siteInfo(always(), trackBegin(67), track(67)),
                       challenge(68),
                       result(always(), 69, track(69).progress(6015))},
                      giveUpAt(6015)});
    // 16: map position 7 with the position placement, the result, the navigation button.
    groups.push_back(
        {mainLine(6015),
         {{E::WorldMap_onEnter_MonsterList7, E::WorldMap_onGetPositionInfo_MonsterList7, progress(6015),
           trackBegin(70), track(70).restartOff(), 3},
          siteInfo(always(), trackBegin(71), track(71)),
          {E::SiteFormatComponent_onEnter_ImageGuider_pos,
           E::SiteFormatComponent_onUpdatePositionView__UpdatePosition, always(), trackBegin(72),
           track(72).progress(6016), 5, right("17"), kRectHole},
          {E::SiteFormatComponent_onUpdatePositionView_onChallenge,
           E::SiteFormatComponent_onBtnFightClick_ChallengeUIButton, always(), trackBegin(73), track(73), 3},
          result(always(), 74, track(74).progress(6017)),
          navigation(75, track(75).lock())},
         giveUpAt(6017)});
    // 17: the daily tasks; no level test.
    groups.push_back(
        {progress(6017),
         {{E::GameSystemBar_assistGuider_DaliyTaskUIButton, E::GameSystemBar_onUIButton_DaliyTaskUIButton,
           progressUnlock(6017), trackBegin(76), track(76), 3, right("18")},
          {E::DialyTaskCell_onEnter_ButtonGet, E::DailyTaskView_getReward_ButtonGet, always(), trackBegin(77),
           track(77).lock(), 3},
          // Reported one hook early: the reward pop-up's step is done when it shows.
          {E::GainRewarAct_showFirework_UIbutton, E::GainRewarAct_btnConfirm_UIbutton, unlockTrackBegin(78),
           trackEnd(78), endFalse(), 3},
          {E::DialyTaskCell_onEnter_ButtonGo, E::DialyTaskCell_onButton_ButtonGo, always(), trackBegin(79),
           track(79).progress(6018).guideOff(), 3, right("19")}},
         giveUpAt(6018)});
    // 18: the arena's defence.
    groups.push_back(
        {arenaWindow(),
         {{E::GameSystemBar_systemGuider_ArenaButton, E::GameSystemBar_onUIButton_ArenaButton,
           arenaWindowFuncOn(), nothing(), endFalse(), 3, left("20")},
          {E::ArenaMainView_onEnter_DefendButton, E::ArenaMainView_triggerDefendHandler_DefendButton,
           markArena(), nothing(), funcOff(), 3, right("21")}},
         giveUpFunction()});
    // 19: the elite stages.
    groups.push_back({eliteOpenFuncOn(),
                      {{E::WorldMap_initChapter_EliteToggle, E::WorldMap_onEliteTypeCallBack_EliteToggle,
                        eliteOpen(), nothing(), endFalse(), 3, left("19")},
                       {E::WorldMap_onTypeMenuChange_Elite, E::WorldMap_ccTouchEnded_Elite, markElite(),
                        nothing(), endFalse(), 3},
                       siteInfo(always(), nothing(), funcOff())},
                      giveUpFunction()});
    // 20 to 23 restart a guide left in the middle. 20: the map button.
    groups.push_back({restartBelowLevel({6002, 6007, 6008, 6011, 6014, 6015}),
                      {mapButton(restart({6002, 6007, 6008, 6011, 6014, 6015}), 0)}});
    // 21: map position 2, the fight, the result, the navigation button.
    groups.push_back(
        {restartBelowLevel({6005}),
         {mapButton(restart({6005}), 3),
          tracked(E::WorldMap_onEnter_MonsterList2, E::WorldMap_onGetPositionInfo_MonsterList2, 25),
          siteInfo(always(), trackBegin(26), track(26)), challenge(29),
          result(always(), 30, track(30).progress(6006).restartOff()),
          navigation(31, track(31), right("10"))},
         giveUpAt(6006)});
    // 22: map position 5, the fight, the result, the navigation button.
    groups.push_back(
        {restartBelowLevel({6012}),
         {mapButton(restart({6012}), 3),
          tracked(E::WorldMap_setEnable_MonsterList5, E::WorldMap_onGetPositionInfo_MonsterList5, 54),
          siteInfo(always(), trackBegin(55), track(55)), challenge(58),
          result(always(), 59, track(59).progress(6013).restartOff()), navigation(60, track(60).lock())},
         giveUpAt(6013)});
    // 23: map position 7, the fight, the result, the navigation button.
    groups.push_back(
        {restartBelowLevel({6016}),
         {mapButton(restart({6016}), 3),
          tracked(E::WorldMap_onEnter_MonsterList7, E::WorldMap_onGetPositionInfo_MonsterList7, 70),
          siteInfo(always(), trackBegin(71), track(71)), challenge(73),
          result(always(), 74, track(74).progress(6017).restartOff()), navigation(75, track(75).lock())},
         giveUpAt(6017)});
    return groups;
}

GuiderStep* makeStep(const StepRow& row)
{
    GuiderStep* pStep = new GuiderStep();
    SetGuiderTrigger(pStep, kGuiderTypeStep, row.start, row.end, row.condition, row.begin, row.end_);
    if (row.options & kRectHole) pStep->setShowCirle(false);
    if (row.options & kFormation) pStep->setFormationSpecial(true);
    if (row.dialogue.action)
        MakeDialoguRes(pStep,
                       AddDialogure(GuiderStep::kDialogueLayout, row.dialogue.action, row.dialogue.configId),
                       static_cast<DialogueSrc*>(nullptr));
    MakeFinigerDirection(pStep, row.finger);
    return pStep;
}

}  // namespace

void makeGroupA()
{
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    for (const GroupRow& row : scriptRows()) {
        // Each group is built and registered whole before the next one is made.
        GuiderGroup* pGroup = new GuiderGroup();
        const StepRow& first = row.steps.front();
        SetGuiderTrigger(pGroup, kGuiderTypeGroup, first.start, first.end, row.condition, nothing(),
                         endFalse());
        std::vector<GuiderTrigger*> steps;
        for (const StepRow& step : row.steps) steps.push_back(makeStep(step));
        PackGuiderTriggers(pGroup, steps);
        pGroup->setGiveUpHook(row.giveUp);
        pGuider->registryGroup(pGroup);
    }
}

int getGuiderProgress()
{
    return GameGuider::readStoredStep();
}

void setpGuiderProgress(int nProgress)
{
    Singleton<GameGuider>::instance()->setGuiderCurrentTaskId(nProgress);
}
