/*
 * Holds the text of the UI events in one namespace, so that a screen posting through GameNotify
 * and a guide step waiting for the event take the same array and cannot drift apart in spelling.
 * The constants form two groups, and each group is repeated in its own table: kScriptNames for
 * names the guide's script uses, kUnusedNames for the rest. Two further tables, kMapPositionInfo
 * and kFightRounds, put some of the same constants in index order for posting in loops. The tables
 * refer to the constants by identifier, so a constant has to be declared above any table that
 * lists it.
 */
#ifndef GAMEGUIDER_GUIDEEVENTNAMES_H
#define GAMEGUIDER_GUIDEEVENTNAMES_H

// The names of the UI events the screens post to the guide, each spelled once: the script waits for them
// and the screens post them from here. A name is the posting class, "::", the method and, mostly, "-" and
// the widget; the guide compares them whole, so they stand exactly as the screens have always posted them,
// odd spellings and the two double dashes included. The constant's name is the text with "::", "-" and
// the brackets turned into underscores or left out.
namespace GuideEvent {

// Names the built-in script starts or ends its groups and steps on.
inline constexpr char BeginPlayMode_onNextRound[] = "BeginPlayMode::onNextRound";
// PlayFightMode posts a method of the same name, so the class before "::" is all that separates
// the two events. Swapping the constants would compile, and the step would wait for the other
// mode's event.
inline constexpr char BeginPlayMode_onSkillButtonSelected[] = "BeginPlayMode::onSkillButtonSelected";
// A constant's name cannot be turned back into its text: an underscore may stand for "::", for
// "-", or for an underscore of the text itself. Take the text from the literal when searching a
// log for an event.
inline constexpr char GameSystemBar_beginGuider_MapButton[] = "GameSystemBar::beginGuider-MapButton";
inline constexpr char GameSystemBar_btnMapCallBack_MapButton[] = "GameSystemBar::btnMapCallBack-MapButton";
// The number in brackets counts from 0, and the constant drops the brackets: "MonsterList[0]"
// becomes MonsterList0.
inline constexpr char WorldMap_onEnter_MonsterList0[] = "WorldMap::onEnter-MonsterList[0]";
// Element 0 of kMapPositionInfo, so a loop over the map positions posts it for index 0.
inline constexpr char WorldMap_onGetPositionInfo_MonsterList0[] =
    "WorldMap::onGetPositionInfo-MonsterList[0]";
// The class name occurs twice in the text, once as the poster and once inside the widget part;
// both belong to the name that is compared.
inline constexpr char SiteInfoComponent_onEnter_SiteInfoComponentUIButton[] =
    "SiteInfoComponent::onEnter-SiteInfoComponentUIButton";
inline constexpr char SiteInfoComponent_onUIButton_SiteInfoComponentUIButton[] =
    "SiteInfoComponent::onUIButton-SiteInfoComponentUIButton";
// One of four onEnter names of SiteFormatComponent; the others end in Image_Guide, Image_Guide_2
// and ImageGuider_pos. Class and method are equal in all four, so the widget part decides which
// step an event can meet.
inline constexpr char SiteFormatComponent_onEnter_ChallengeUIButton[] =
    "SiteFormatComponent::onEnter-ChallengeUIButton";
// onBtnFightClick is posted by this class with three endings: ChallengeUIButton, onChallenge and
// ArenaChallenge. The first two are script names, the third is not, so a screen that picks the
// wrong ending leaves the waiting step without its event.
inline constexpr char SiteFormatComponent_onBtnFightClick_ChallengeUIButton[] =
    "SiteFormatComponent::onBtnFightClick-ChallengeUIButton";
// The "_1" is part of the text, not a replaced dash. Rounds are numbered from 1 while kFightRounds
// is indexed from 0, so kFightRounds[0] is this name and round n stands at index n - 1.
inline constexpr char PlayFightMode_onNextRound_1[] = "PlayFightMode::onNextRound_1";
// Carries no round number, unlike the onNextRound names, so the text alone does not tell in which
// round the skill was selected.
inline constexpr char PlayFightMode_onSkillButtonSelected[] = "PlayFightMode::onSkillButtonSelected";
inline constexpr char PlayFightMode_onNextRound_2[] = "PlayFightMode::onNextRound_2";
// "Comfirm" is spelled this way in the constant and in the text, here and in the buttonLogical
// name. A search for the usual spelling finds neither.
inline constexpr char ResultButtonBar_assistGuider_ButtonComfirm[] =
    "ResultButtonBar::assistGuider-ButtonComfirm";
inline constexpr char ResultButtonBar_buttonLogical_ButtonComfirm[] =
    "ResultButtonBar::buttonLogical-ButtonComfirm";
// Position 1 is announced by setEnable where position 0 has onEnter. Script names with setEnable
// exist for positions 1, 3, 5 and 6, and with onEnter for 0, 2, 4 and 7, so the method cannot be
// worked out from the index.
inline constexpr char WorldMap_setEnable_MonsterList1[] = "WorldMap::setEnable-MonsterList[1]";
inline constexpr char WorldMap_onGetPositionInfo_MonsterList1[] =
    "WorldMap::onGetPositionInfo-MonsterList[1]";
// Declared apart from rounds 1 and 2, which does no harm: loops take the order from kFightRounds,
// where this name has index 2, and not from the order of the declarations.
inline constexpr char PlayFightMode_onNextRound_3[] = "PlayFightMode::onNextRound_3";
inline constexpr char PlayFightMode_onNextRound_4[] = "PlayFightMode::onNextRound_4";
// The class is Map, not WorldMap. The two post separate names, and this one shares class and
// method with Map_onEnter_TeamToggle, which the script does not use.
inline constexpr char Map_onEnter_UIButton[] = "Map::onEnter-UIButton";
// FramePanel posts onCloseButton with six different widget parts: MapUIButton, LuckyDrawUIButton,
// UIButton, TaskUIButton, CloseButton and PressUIButton. Only that part says which panel was
// closed; the first four are script names, the last two are not.
inline constexpr char FramePanel_onCloseButton_MapUIButton[] = "FramePanel::onCloseButton-MapUIButton";
// The same method is also posted with ArenaBegin and GoldMonstBegin, which stand in the second
// group; of the three only this ending is used by the script.
inline constexpr char MainUIView_newSystemUIActionOver_LuckyUIButton[] =
    "MainUIView::newSystemUIActionOver-LuckyUIButton";
// The one onUIButton name of MainUIView in the script; its eight other endings are in
// kUnusedNames.
inline constexpr char MainUIView_onUIButton_LuckyUIButton[] = "MainUIView::onUIButton-LuckyUIButton";
// The class is written LuckyDraw and the widget LuckDraw, without the "y". The widget part
// LuckDrawUIButton occurs in four names, two from LuckyDrawItem and two from LuckDrawDetailView,
// so it does not identify a screen by itself.
inline constexpr char LuckyDrawItem_onEnter_LuckDrawUIButton[] = "LuckyDrawItem::onEnter-LuckDrawUIButton";
inline constexpr char LuckyDrawItem_onClickEnter_LuckDrawUIButton[] =
    "LuckyDrawItem::onClickEnter-LuckDrawUIButton";
inline constexpr char LuckDrawDetailView_onEnter_LuckDrawUIButton[] =
    "LuckDrawDetailView::onEnter-LuckDrawUIButton";
inline constexpr char LuckDrawDetailView_drawOne_LuckDrawUIButton[] =
    "LuckDrawDetailView::drawOne-LuckDrawUIButton";
// Ends in SubmitUIButton, whereas UpgradeQualityBoard's name ends in SubmitButton; the "UI" counts
// in the comparison.
inline constexpr char LuckDrawResultView_showButtonCallback_SubmitUIButton[] =
    "LuckDrawResultView::showButtonCallback-SubmitUIButton";
inline constexpr char LuckDrawResultView_submitCallback_SubmitUIButton[] =
    "LuckDrawResultView::submitCallback-SubmitUIButton";
// The ending CloseUIButton also closes names of Task and PressBorad, so here the class part is
// what keeps the events apart.
inline constexpr char LuckyDraw_doEnable_CloseUIButton[] = "LuckyDraw::doEnable-CloseUIButton";
// The widget part has the "y", LuckyDrawUIButton, unlike the LuckDrawUIButton of the names before
// it. One letter makes it a different event.
inline constexpr char FramePanel_onCloseButton_LuckyDrawUIButton[] =
    "FramePanel::onCloseButton-LuckyDrawUIButton";
// assistGuider of GameSystemBar has five endings, all in the script: MapUIButton,
// UpgradeTeamUIButton, TeamUIButton, EquipTeamUIButton and DaliyTaskUIButton. MapUIButton is not
// the MapButton that beginGuider, btnMapCallBack and onEnter of the same class carry.
inline constexpr char GameSystemBar_assistGuider_MapUIButton[] = "GameSystemBar::assistGuider-MapUIButton";
inline constexpr char WorldMap_onEnter_MonsterList2[] = "WorldMap::onEnter-MonsterList[2]";
inline constexpr char WorldMap_onGetPositionInfo_MonsterList2[] =
    "WorldMap::onGetPositionInfo-MonsterList[2]";
// This text is the beginning of "SiteFormatComponent::onEnter-Image_Guide_2". The two stay apart
// only because names are compared to their end; a comparison by prefix would take an event for the
// second as one for the first.
inline constexpr char SiteFormatComponent_onEnter_Image_Guide[] = "SiteFormatComponent::onEnter-Image_Guide";
// The two dashes become two underscores in the constant, as in the _Front variant. Written with
// one dash, the text would be a different name and match no step that waits for this one.
inline constexpr char SiteFormatComponent_onUpdatePositionView__UpdatePosition[] =
    "SiteFormatComponent::onUpdatePositionView--UpdatePosition";
// The same method as the name above but with a single dash and another ending, so
// onUpdatePositionView can stand for different events depending on what follows it.
inline constexpr char SiteFormatComponent_onUpdatePositionView_onChallenge[] =
    "SiteFormatComponent::onUpdatePositionView-onChallenge";
inline constexpr char SiteFormatComponent_onBtnFightClick_onChallenge[] =
    "SiteFormatComponent::onBtnFightClick-onChallenge";
inline constexpr char GameSystemBar_onEnter_Navigation[] = "GameSystemBar::onEnter-Navigation";
// callBackSetVisble has five endings in this header. Navigation and TaskButton are script names;
// RiseStarMstButton, RiseStarTaskButton and TeamUIButton are in the second group.
inline constexpr char GameSystemBar_callBackSetVisble_Navigation[] =
    "GameSystemBar::callBackSetVisble-Navigation";
// Three assistGuider names concern a team button, with the endings UpgradeTeamUIButton,
// TeamUIButton and EquipTeamUIButton, but onUIButton has just one, TeamUIButton. The reason for
// pointing at the button is therefore readable from the assistGuider name and lost in the
// onUIButton one.
inline constexpr char GameSystemBar_assistGuider_UpgradeTeamUIButton[] =
    "GameSystemBar::assistGuider-UpgradeTeamUIButton";
inline constexpr char GameSystemBar_onUIButton_TeamUIButton[] = "GameSystemBar::onUIButton-TeamUIButton";
// TeamSummon posts onEnter with GuideHead and with UIButton. Both are script names, so entering
// that screen can serve different steps depending on which of the two is posted.
inline constexpr char TeamSummon_onEnter_GuideHead[] = "TeamSummon::onEnter-GuideHead";
inline constexpr char NewTeamPanel_itemCellTouched_GuideHead[] = "NewTeamPanel::itemCellTouched-GuideHead";
// Ends in BtnUpgrade. RoleAttributePanel also has an onOpen name ending in UpgradeButton, which is
// in kUnusedNames: posting that one for this one would be heard by the guide and ignored.
inline constexpr char RoleAttributePanel_onOpen_BtnUpgrade[] = "RoleAttributePanel::onOpen-BtnUpgrade";
// The ending changes to UpgradeButton here, although the onOpen name before it says BtnUpgrade.
// The widget part is free text, so related names need not agree in it.
inline constexpr char RoleAttributePanel_upgradePet_UpgradeButton[] =
    "RoleAttributePanel::upgradePet-UpgradeButton";
inline constexpr char UpgradeQualityBoard_playActionEndCallBack_UpgradeButton[] =
    "UpgradeQualityBoard::playActionEndCallBack-UpgradeButton";
inline constexpr char UpgradeQualityBoard_onButton_SubmitButton[] =
    "UpgradeQualityBoard::onButton-SubmitButton";
// Team has a second name with the same ending, Team_doEnable_UIButton, that the script does not
// use; the method part decides between them.
inline constexpr char Team_showGuide_UIButton[] = "Team::showGuide-UIButton";
// The ending is the bare UIButton, with no hint of the panel. It is still a name of its own and
// does not stand for the longer endings such as MapUIButton.
inline constexpr char FramePanel_onCloseButton_UIButton[] = "FramePanel::onCloseButton-UIButton";
inline constexpr char WorldMap_setEnable_MonsterList3[] = "WorldMap::setEnable-MonsterList[3]";
// Position 3 in kMapPositionInfo. The table is built from these constants, so a changed text here
// reaches both the loop that posts it and the step that waits for it.
inline constexpr char WorldMap_onGetPositionInfo_MonsterList3[] =
    "WorldMap::onGetPositionInfo-MonsterList[3]";
inline constexpr char WorldMap_onEnter_MonsterList4[] = "WorldMap::onEnter-MonsterList[4]";
inline constexpr char WorldMap_onGetPositionInfo_MonsterList4[] =
    "WorldMap::onGetPositionInfo-MonsterList[4]";
// TaskButton and TaskUIButton are separate endings: GameSystemBar uses the first, FramePanel's
// onCloseButton and two MainUIView names the second.
inline constexpr char GameSystemBar_callBackSetVisble_TaskButton[] =
    "GameSystemBar::callBackSetVisble-TaskButton";
inline constexpr char GameSystemBar_onUIButton_TaskButton[] = "GameSystemBar::onUIButton-TaskButton";
// "Revice" is the spelling in the widget part here and in both the method and the widget part of
// the TaskDetailView name that follows; the texts have to keep it to match.
inline constexpr char TaskView_onEnter_BtnRevice[] = "TaskView::onEnter-BtnRevice";
inline constexpr char TaskDetailView_onReviceReward_BtnRevice[] = "TaskDetailView::onReviceReward-BtnRevice";
// "UIbutton" has a small "b" in both GainRewarAct names, while the other names write UIButton.
// Case counts in the comparison, so evening it out in one place alone would break the match.
inline constexpr char GainRewarAct_showFirework_UIbutton[] = "GainRewarAct::showFirework-UIbutton";
inline constexpr char GainRewarAct_btnConfirm_UIbutton[] = "GainRewarAct::btnConfirm-UIbutton";
inline constexpr char Task_showGuide_CloseUIButton[] = "Task::showGuide-CloseUIButton";
// Differs from FramePanel_onCloseButton_UIButton only by "Task", so the shorter text is not a
// catch-all for closing this panel.
inline constexpr char FramePanel_onCloseButton_TaskUIButton[] = "FramePanel::onCloseButton-TaskUIButton";
// The script uses this ending with assistGuider and onUIButton, but not with callBackSetVisble,
// whose TeamUIButton name is in the second group.
inline constexpr char GameSystemBar_assistGuider_TeamUIButton[] = "GameSystemBar::assistGuider-TeamUIButton";
inline constexpr char TeamSummon_onEnter_UIButton[] = "TeamSummon::onEnter-UIButton";
inline constexpr char SummonItemCell_summonCallback_UIButton[] = "SummonItemCell::summonCallback-UIButton";
// Has no widget part, so the text ends with the method. TowerMainView has a method of the same
// name, but its text goes on with "-Monster".
inline constexpr char SummonDialog_onTouchCheck[] = "SummonDialog::onTouchCheck";
// Written submitCallBack with a capital "B", where LuckDrawResultView has submitCallback; copying
// the method from one name to the other changes the event.
inline constexpr char SummonDialog_submitCallBack_UIButton[] = "SummonDialog::submitCallBack-UIButton";
// Posted by Team itself and without a widget part, unlike the onCloseButton names of FramePanel,
// which all have one.
inline constexpr char Team_onCloseButton[] = "Team::onCloseButton";
inline constexpr char WorldMap_setEnable_MonsterList5[] = "WorldMap::setEnable-MonsterList[5]";
inline constexpr char WorldMap_onGetPositionInfo_MonsterList5[] =
    "WorldMap::onGetPositionInfo-MonsterList[5]";
// The final "_2" belongs to the text, as with the round names, and is what separates this event
// from the Image_Guide one declared earlier.
inline constexpr char SiteFormatComponent_onEnter_Image_Guide_2[] =
    "SiteFormatComponent::onEnter-Image_Guide_2";
// Extends "onUpdatePositionView--UpdatePosition" by "_Front". Both are script names, so cutting
// the ending off would not fail visibly but would announce the other step's event.
inline constexpr char SiteFormatComponent_onUpdatePositionView__UpdatePosition_Front[] =
    "SiteFormatComponent::onUpdatePositionView--UpdatePosition_Front";
inline constexpr char GameSystemBar_assistGuider_EquipTeamUIButton[] =
    "GameSystemBar::assistGuider-EquipTeamUIButton";
inline constexpr char TeamPlayerPanel_onEnter_EquipTabButton[] = "TeamPlayerPanel::onEnter-EquipTabButton";
// onSelectItem occurs twice in this class, with EquipTabButton and with pLoadButton. One selection
// method thus feeds two names, and a step has to name the ending it means.
inline constexpr char TeamPlayerPanel_onSelectItem_EquipTabButton[] =
    "TeamPlayerPanel::onSelectItem-EquipTabButton";
// The ending starts with a small "p", here and in the onUIButton name; it is copied into the
// constant unchanged.
inline constexpr char TeamPlayerPanel_onSelectItem_pLoadButton[] =
    "TeamPlayerPanel::onSelectItem-pLoadButton";
inline constexpr char TeamPlayerPanel_onUIButton_pLoadButton[] = "TeamPlayerPanel::onUIButton-pLoadButton";
inline constexpr char WorldMap_setEnable_MonsterList6[] = "WorldMap::setEnable-MonsterList[6]";
inline constexpr char WorldMap_onGetPositionInfo_MonsterList6[] =
    "WorldMap::onGetPositionInfo-MonsterList[6]";
// For position 7 the script uses onEnter, while setEnable for the same position exists as well and
// is in kUnusedNames. Changing the poster from one method to the other would leave the step
// waiting.
inline constexpr char WorldMap_onEnter_MonsterList7[] = "WorldMap::onEnter-MonsterList[7]";
// The highest position the script uses. kMapPositionInfo goes one further, to index 8.
inline constexpr char WorldMap_onGetPositionInfo_MonsterList7[] =
    "WorldMap::onGetPositionInfo-MonsterList[7]";
// Written ImageGuider_pos, with no underscore after "Image" and with "Guider", unlike Image_Guide.
// It is not a variant that a search for Image_Guide would find.
inline constexpr char SiteFormatComponent_onEnter_ImageGuider_pos[] =
    "SiteFormatComponent::onEnter-ImageGuider_pos";
// The word is spelled three ways in this group: Daliy in the GameSystemBar endings, Dialy in the
// class DialyTaskCell, Daily in the class DailyTaskView. Each text matches only in its own
// spelling.
inline constexpr char GameSystemBar_assistGuider_DaliyTaskUIButton[] =
    "GameSystemBar::assistGuider-DaliyTaskUIButton";
inline constexpr char GameSystemBar_onUIButton_DaliyTaskUIButton[] =
    "GameSystemBar::onUIButton-DaliyTaskUIButton";
// DialyTaskCell posts onEnter with ButtonGet or ButtonGo, two letters apart, and both are script
// names.
inline constexpr char DialyTaskCell_onEnter_ButtonGet[] = "DialyTaskCell::onEnter-ButtonGet";
inline constexpr char DailyTaskView_getReward_ButtonGet[] = "DailyTaskView::getReward-ButtonGet";
inline constexpr char DialyTaskCell_onEnter_ButtonGo[] = "DialyTaskCell::onEnter-ButtonGo";
inline constexpr char DialyTaskCell_onButton_ButtonGo[] = "DialyTaskCell::onButton-ButtonGo";
// Comes from systemGuider, not from assistGuider as the other prompts of this class do, so
// building the name by analogy gives a text nobody waits for.
inline constexpr char GameSystemBar_systemGuider_ArenaButton[] = "GameSystemBar::systemGuider-ArenaButton";
inline constexpr char GameSystemBar_onUIButton_ArenaButton[] = "GameSystemBar::onUIButton-ArenaButton";
inline constexpr char ArenaMainView_onEnter_DefendButton[] = "ArenaMainView::onEnter-DefendButton";
inline constexpr char ArenaMainView_triggerDefendHandler_DefendButton[] =
    "ArenaMainView::triggerDefendHandler-DefendButton";
inline constexpr char WorldMap_initChapter_EliteToggle[] = "WorldMap::initChapter-EliteToggle";
inline constexpr char WorldMap_onEliteTypeCallBack_EliteToggle[] =
    "WorldMap::onEliteTypeCallBack-EliteToggle";
// The ending is "Elite" alone, which is also how "EliteToggle" begins. The two names ending in
// Elite and the two ending in EliteToggle remain four separate events.
inline constexpr char WorldMap_onTypeMenuChange_Elite[] = "WorldMap::onTypeMenuChange-Elite";
inline constexpr char WorldMap_ccTouchEnded_Elite[] = "WorldMap::ccTouchEnded-Elite";
// The second onEnter name of GameSystemBar beside the Navigation one; entering the bar can
// therefore be announced under either text.
inline constexpr char GameSystemBar_onEnter_MapButton[] = "GameSystemBar::onEnter-MapButton";

// Names screens post that no group or step waits for; the guide hears and ignores them.
inline constexpr char ActivityMainBorad_onEnter_TaskUIImageView[] =
    "ActivityMainBorad::onEnter-TaskUIImageView";
// "Borad" is part of the class name here and in PressBorad, while AddFriendBoard and
// UpgradeQualityBoard have "Board".
inline constexpr char ActivityMainBorad_tableCellTouched_TaskUIImageView[] =
    "ActivityMainBorad::tableCellTouched-TaskUIImageView";
inline constexpr char AddFriendBoard_delayTimeCallback_AddFriend[] =
    "AddFriendBoard::delayTimeCallback-AddFriend";
inline constexpr char AddFriendBoard_handleAddFriend_AddFriend[] =
    "AddFriendBoard::handleAddFriend-AddFriend";
inline constexpr char ArenaMainView_onEnter_ShopUIButton[] = "ArenaMainView::onEnter-ShopUIButton";
inline constexpr char ArenaMainView_setPlayerList_PlayerUIButton[] =
    "ArenaMainView::setPlayerList-PlayerUIButton";
inline constexpr char ArenaMainView_triggerExchangeHandler_ShopUIButton[] =
    "ArenaMainView::triggerExchangeHandler-ShopUIButton";
// Ends in AreanUIButton, while the Battlespace names have ArenaUIButton. They are different
// endings as well as different classes.
inline constexpr char ArenaPanel_onCloseButton_AreanUIButton[] = "ArenaPanel::onCloseButton-AreanUIButton";
inline constexpr char ArenaPlayer_clickChallenge_PlayerUIButton[] =
    "ArenaPlayer::clickChallenge-PlayerUIButton";
inline constexpr char Battlespace_doEnable_BattlespaceUIButton[] =
    "Battlespace::doEnable-BattlespaceUIButton";
// One method with two endings, ArenaUIButton and MonsterUIButton, each matched by an onEnter name
// with the same ending.
inline constexpr char Battlespace_onClickImageCallback_ArenaUIButton[] =
    "Battlespace::onClickImageCallback-ArenaUIButton";
inline constexpr char Battlespace_onClickImageCallback_MonsterUIButton[] =
    "Battlespace::onClickImageCallback-MonsterUIButton";
inline constexpr char Battlespace_onCloseButton_BattlespaceUIButton[] =
    "Battlespace::onCloseButton-BattlespaceUIButton";
inline constexpr char Battlespace_onEnter_ArenaUIButton[] = "Battlespace::onEnter-ArenaUIButton";
inline constexpr char Battlespace_onEnter_MonsterUIButton[] = "Battlespace::onEnter-MonsterUIButton";
inline constexpr char DailyTaskView_tableCellTouched_PressUIButton[] =
    "DailyTaskView::tableCellTouched-PressUIButton";
// itemCellTouched is declared with SynthesisGuide and with SynthesisUIButton. The first ending
// recurs with onEnter, the second with onSynthesisButton.
inline constexpr char EquipSynthesis_itemCellTouched_SynthesisGuide[] =
    "EquipSynthesis::itemCellTouched-SynthesisGuide";
inline constexpr char EquipSynthesis_itemCellTouched_SynthesisUIButton[] =
    "EquipSynthesis::itemCellTouched-SynthesisUIButton";
inline constexpr char EquipSynthesis_onEnter_SynthesisGuide[] = "EquipSynthesis::onEnter-SynthesisGuide";
inline constexpr char EquipSynthesis_onSynthesisButton_SynthesisUIButton[] =
    "EquipSynthesis::onSynthesisButton-SynthesisUIButton";
// The ending MstChallenge also occurs with SiteFormatComponent's delayTimeGudie, but this
// onBtnFightClick belongs to another class; SiteFormatComponent has none with that ending.
inline constexpr char FormatVsGoldMst_onBtnFightClick_MstChallenge[] =
    "FormatVsGoldMst::onBtnFightClick-MstChallenge";
inline constexpr char FramePanel_onCloseButton_CloseButton[] = "FramePanel::onCloseButton-CloseButton";
inline constexpr char FramePanel_onCloseButton_PressUIButton[] = "FramePanel::onCloseButton-PressUIButton";
inline constexpr char GameSystemBar_callBackSetVisble_RiseStarMstButton[] =
    "GameSystemBar::callBackSetVisble-RiseStarMstButton";
inline constexpr char GameSystemBar_callBackSetVisble_RiseStarTaskButton[] =
    "GameSystemBar::callBackSetVisble-RiseStarTaskButton";
inline constexpr char GameSystemBar_callBackSetVisble_TeamUIButton[] =
    "GameSystemBar::callBackSetVisble-TeamUIButton";
inline constexpr char GoldMonst_onClickCallback_UIButton[] = "GoldMonst::onClickCallback-UIButton";
inline constexpr char GoodsInfoTailNodeBase_onEnter_UIButton[] = "GoodsInfoTailNodeBase::onEnter-UIButton";
inline constexpr char GoodsInfoTailNodeBase_onUIButton_UIButton[] =
    "GoodsInfoTailNodeBase::onUIButton-UIButton";
inline constexpr char IllustratedHandbook_onEnter_UIButton[] = "IllustratedHandbook::onEnter-UIButton";
inline constexpr char MainUIView_backAllTask_TaskUIButton[] = "MainUIView::backAllTask-TaskUIButton";
inline constexpr char MainUIView_newSystemUIActionOver_ArenaBegin[] =
    "MainUIView::newSystemUIActionOver-ArenaBegin";
inline constexpr char MainUIView_newSystemUIActionOver_GoldMonstBegin[] =
    "MainUIView::newSystemUIActionOver-GoldMonstBegin";
inline constexpr char MainUIView_onUIButton_ActivityUIButton[] = "MainUIView::onUIButton-ActivityUIButton";
inline constexpr char MainUIView_onUIButton_ArenaBegin[] = "MainUIView::onUIButton-ArenaBegin";
inline constexpr char MainUIView_onUIButton_GoldMonstBegin[] = "MainUIView::onUIButton-GoldMonstBegin";
// MapButton and MapUIButton are both endings of MainUIView's onUIButton, as two separate names.
// The script uses neither; its MapButton names come from GameSystemBar.
inline constexpr char MainUIView_onUIButton_MapButton[] = "MainUIView::onUIButton-MapButton";
inline constexpr char MainUIView_onUIButton_MapUIButton[] = "MainUIView::onUIButton-MapUIButton";
inline constexpr char MainUIView_onUIButton_MstKingBegin[] = "MainUIView::onUIButton-MstKingBegin";
inline constexpr char MainUIView_onUIButton_SynthesisUIButton[] = "MainUIView::onUIButton-SynthesisUIButton";
inline constexpr char MainUIView_onUIButton_TeamUIButton[] = "MainUIView::onUIButton-TeamUIButton";
inline constexpr char MainUIView_setTouchEnable_ActivityUIButton[] =
    "MainUIView::setTouchEnable-ActivityUIButton";
inline constexpr char MainUIView_setTouchEnable_MapUIButton[] = "MainUIView::setTouchEnable-MapUIButton";
inline constexpr char MainUIView_setTouchEnable_MstKingBegin[] = "MainUIView::setTouchEnable-MstKingBegin";
inline constexpr char MainUIView_setTouchEnable_SynthesisUIButton[] =
    "MainUIView::setTouchEnable-SynthesisUIButton";
// Of the six setTouchEnable names this is the one without an onUIButton name of the same ending in
// MainUIView; the other five have one.
inline constexpr char MainUIView_setTouchEnable_TaskUIButton[] = "MainUIView::setTouchEnable-TaskUIButton";
inline constexpr char MainUIView_setTouchEnable_TeamUIButton[] = "MainUIView::setTouchEnable-TeamUIButton";
inline constexpr char Map_onEnter_TeamToggle[] = "Map::onEnter-TeamToggle";
inline constexpr char MstKing_onCloseButton_CloseButton[] = "MstKing::onCloseButton-CloseButton";
// The method is showguide with a small "g", where Task and Team have showGuide.
inline constexpr char MstKing_showguide_CloseButton[] = "MstKing::showguide-CloseButton";
inline constexpr char MstKingMainView_assistGuider_UpgradeStarButton[] =
    "MstKingMainView::assistGuider-UpgradeStarButton";
inline constexpr char MstKingMainView_backUnLockMstKing_skinButton[] =
    "MstKingMainView::backUnLockMstKing-skinButton";
inline constexpr char MstKingMainView_onEnter_ActivateButton[] = "MstKingMainView::onEnter-ActivateButton";
inline constexpr char MstKingMainView_onUIButton_ActivateButton[] =
    "MstKingMainView::onUIButton-ActivateButton";
inline constexpr char MstKingMainView_onUIButton_UpgradeStarButton[] =
    "MstKingMainView::onUIButton-UpgradeStarButton";
inline constexpr char MstKingMainView_onUIButton_skinButton[] = "MstKingMainView::onUIButton-skinButton";
// Three names come from this one method. InteractEnd and InteractFriendEnd differ by a word in the
// middle, so neither is the beginning of the other.
inline constexpr char MstSitWidgetBox_ccTouchEnded_InteractEnd[] =
    "MstSitWidgetBox::ccTouchEnded-InteractEnd";
inline constexpr char MstSitWidgetBox_ccTouchEnded_InteractFriendEnd[] =
    "MstSitWidgetBox::ccTouchEnded-InteractFriendEnd";
inline constexpr char MstSitWidgetBox_ccTouchEnded_PanelBottum[] =
    "MstSitWidgetBox::ccTouchEnded-PanelBottum";
inline constexpr char PlatformView_loginSendMsg[] = "PlatformView::loginSendMsg";
// Both PlatformView names end with the method, with no dash and no widget.
inline constexpr char PlatformView_onEnter[] = "PlatformView::onEnter";
inline constexpr char PressBorad_onEnter_PressUIButton[] = "PressBorad::onEnter-PressUIButton";
inline constexpr char PressBorad_onGetLevySuccess_CloseUIButton[] =
    "PressBorad::onGetLevySuccess-CloseUIButton";
inline constexpr char PressBorad_onGetLevySuccess_PressUIButton[] =
    "PressBorad::onGetLevySuccess-PressUIButton";
inline constexpr char RoleAttributePanel_onFormat_PetOnButton[] = "RoleAttributePanel::onFormat-PetOnButton";
inline constexpr char RoleAttributePanel_onOpen_EquipIcon[] = "RoleAttributePanel::onOpen-EquipIcon";
inline constexpr char RoleAttributePanel_onOpen_PetOnButton[] = "RoleAttributePanel::onOpen-PetOnButton";
inline constexpr char RoleAttributePanel_onOpen_UpgradeButton[] = "RoleAttributePanel::onOpen-UpgradeButton";
// The ending is TouchEquipIcon, not the EquipIcon of the onOpen name.
inline constexpr char RoleAttributePanel_touchEquipIdx_TouchEquipIcon[] =
    "RoleAttributePanel::touchEquipIdx-TouchEquipIcon";
inline constexpr char ShopExchangeBuyPage_onOpen_BuyUIButton[] = "ShopExchangeBuyPage::onOpen-BuyUIButton";
inline constexpr char ShopExchangeBuyPage_onUIButton_BuyUIButton[] =
    "ShopExchangeBuyPage::onUIButton-BuyUIButton";
inline constexpr char ShopExchangeItem_onBtnClick_GuideUIButton[] =
    "ShopExchangeItem::onBtnClick-GuideUIButton";
inline constexpr char ShopExchangeUIBoard_onEnter_GuideUIButton[] =
    "ShopExchangeUIBoard::onEnter-GuideUIButton";
// "Gudie" is the spelling in both delayTimeGudie names.
inline constexpr char SiteFormatComponent_delayTimeGudie_ArenaChallenge[] =
    "SiteFormatComponent::delayTimeGudie-ArenaChallenge";
inline constexpr char SiteFormatComponent_delayTimeGudie_MstChallenge[] =
    "SiteFormatComponent::delayTimeGudie-MstChallenge";
inline constexpr char SiteFormatComponent_onBtnFightClick_ArenaChallenge[] =
    "SiteFormatComponent::onBtnFightClick-ArenaChallenge";
inline constexpr char TaskDetailView_onSelectTab_Image_Tab[] = "TaskDetailView::onSelectTab-Image_Tab";
inline constexpr char TaskView_onEnter_Image_Item[] = "TaskView::onEnter-Image_Item";
inline constexpr char TaskView_onEnter_Image_Tab[] = "TaskView::onEnter-Image_Tab";
inline constexpr char TaskView_onSelectTaskCallback_Image_Item[] =
    "TaskView::onSelectTaskCallback-Image_Item";
inline constexpr char Team_doEnable_UIButton[] = "Team::doEnable-UIButton";
inline constexpr char TeamPlayerPanel_itemCellTouched_itemCell[] =
    "TeamPlayerPanel::itemCellTouched-itemCell";
inline constexpr char TeamPlayerPanel_showUsefullEquip_TeamPlayerCell[] =
    "TeamPlayerPanel::showUsefullEquip-TeamPlayerCell";
inline constexpr char TowerMainView_callActionDefault_Monster[] = "TowerMainView::callActionDefault-Monster";
// Shares its ending, MstChipUIButton, with an onEnter name of the same class; the method is what
// tells the two events apart.
inline constexpr char TowerMainView_handleOpenChip_MstChipUIButton[] =
    "TowerMainView::handleOpenChip-MstChipUIButton";
inline constexpr char TowerMainView_onEnter_MstChipUIButton[] = "TowerMainView::onEnter-MstChipUIButton";
inline constexpr char TowerMainView_onEnter_PanelBottum[] = "TowerMainView::onEnter-PanelBottum";
inline constexpr char TowerMainView_onTouchCheck_Monster[] = "TowerMainView::onTouchCheck-Monster";
inline constexpr char TowerMainView_setTouchEnable_Interact[] = "TowerMainView::setTouchEnable-Interact";
inline constexpr char TowerMainView_updateSitInfo_InteractFriendBegin[] =
    "TowerMainView::updateSitInfo-InteractFriendBegin";
inline constexpr char UpgradeStarNormal_onButton_UpgradeStarButton[] =
    "UpgradeStarNormal::onButton-UpgradeStarButton";
inline constexpr char UpgradeStarNormal_playActionEndCallBack_UpgradeStarButton[] =
    "UpgradeStarNormal::playActionEndCallBack-UpgradeStarButton";
inline constexpr char VariationMstView_handleDamageBtn_FightUIButton[] =
    "VariationMstView::handleDamageBtn-FightUIButton";
// Ends in the bare UIButton while the name before it has FightUIButton. handlePercent shows the
// same pattern, with PercentUIButton and UIButton.
inline constexpr char VariationMstView_handleDamageBtn_UIButton[] =
    "VariationMstView::handleDamageBtn-UIButton";
inline constexpr char VariationMstView_handleFight_FightUIButton[] =
    "VariationMstView::handleFight-FightUIButton";
inline constexpr char VariationMstView_handlePercent_PercentUIButton[] =
    "VariationMstView::handlePercent-PercentUIButton";
inline constexpr char VariationMstView_handlePercent_UIButton[] = "VariationMstView::handlePercent-UIButton";
inline constexpr char VariationMstView_onEnter_PercentUIButton[] =
    "VariationMstView::onEnter-PercentUIButton";
// Listed in kUnusedNames and also at index 8 of kMapPositionInfo. A loop over that table posts it
// like the others, and no step is waiting for it, so it must not be dropped as idle.
inline constexpr char WorldMap_onGetPositionInfo_MonsterList8[] =
    "WorldMap::onGetPositionInfo-MonsterList[8]";
// The counterpart of the onEnter name for position 7, which is the one the script uses.
inline constexpr char WorldMap_setEnable_MonsterList7[] = "WorldMap::setEnable-MonsterList[7]";

// Every name the script uses, and every name posted that it does not: for the checks of the contract.
inline constexpr const char* kScriptNames[] = {
    BeginPlayMode_onNextRound,
    BeginPlayMode_onSkillButtonSelected,
    GameSystemBar_beginGuider_MapButton,
    GameSystemBar_btnMapCallBack_MapButton,
    WorldMap_onEnter_MonsterList0,
    WorldMap_onGetPositionInfo_MonsterList0,
    SiteInfoComponent_onEnter_SiteInfoComponentUIButton,
    SiteInfoComponent_onUIButton_SiteInfoComponentUIButton,
    SiteFormatComponent_onEnter_ChallengeUIButton,
    SiteFormatComponent_onBtnFightClick_ChallengeUIButton,
    PlayFightMode_onNextRound_1,
    PlayFightMode_onSkillButtonSelected,
    PlayFightMode_onNextRound_2,
    ResultButtonBar_assistGuider_ButtonComfirm,
    ResultButtonBar_buttonLogical_ButtonComfirm,
    WorldMap_setEnable_MonsterList1,
    WorldMap_onGetPositionInfo_MonsterList1,
    PlayFightMode_onNextRound_3,
    PlayFightMode_onNextRound_4,
    Map_onEnter_UIButton,
    FramePanel_onCloseButton_MapUIButton,
    MainUIView_newSystemUIActionOver_LuckyUIButton,
    MainUIView_onUIButton_LuckyUIButton,
    LuckyDrawItem_onEnter_LuckDrawUIButton,
    LuckyDrawItem_onClickEnter_LuckDrawUIButton,
    LuckDrawDetailView_onEnter_LuckDrawUIButton,
    LuckDrawDetailView_drawOne_LuckDrawUIButton,
    LuckDrawResultView_showButtonCallback_SubmitUIButton,
    LuckDrawResultView_submitCallback_SubmitUIButton,
    LuckyDraw_doEnable_CloseUIButton,
    FramePanel_onCloseButton_LuckyDrawUIButton,
    GameSystemBar_assistGuider_MapUIButton,
    WorldMap_onEnter_MonsterList2,
    WorldMap_onGetPositionInfo_MonsterList2,
    SiteFormatComponent_onEnter_Image_Guide,
    SiteFormatComponent_onUpdatePositionView__UpdatePosition,
    SiteFormatComponent_onUpdatePositionView_onChallenge,
    SiteFormatComponent_onBtnFightClick_onChallenge,
    GameSystemBar_onEnter_Navigation,
    GameSystemBar_callBackSetVisble_Navigation,
    GameSystemBar_assistGuider_UpgradeTeamUIButton,
    GameSystemBar_onUIButton_TeamUIButton,
    TeamSummon_onEnter_GuideHead,
    NewTeamPanel_itemCellTouched_GuideHead,
    RoleAttributePanel_onOpen_BtnUpgrade,
    RoleAttributePanel_upgradePet_UpgradeButton,
    UpgradeQualityBoard_playActionEndCallBack_UpgradeButton,
    UpgradeQualityBoard_onButton_SubmitButton,
    Team_showGuide_UIButton,
    FramePanel_onCloseButton_UIButton,
    WorldMap_setEnable_MonsterList3,
    WorldMap_onGetPositionInfo_MonsterList3,
    WorldMap_onEnter_MonsterList4,
    WorldMap_onGetPositionInfo_MonsterList4,
    GameSystemBar_callBackSetVisble_TaskButton,
    GameSystemBar_onUIButton_TaskButton,
    TaskView_onEnter_BtnRevice,
    TaskDetailView_onReviceReward_BtnRevice,
    GainRewarAct_showFirework_UIbutton,
    GainRewarAct_btnConfirm_UIbutton,
    Task_showGuide_CloseUIButton,
    FramePanel_onCloseButton_TaskUIButton,
    GameSystemBar_assistGuider_TeamUIButton,
    TeamSummon_onEnter_UIButton,
    SummonItemCell_summonCallback_UIButton,
    SummonDialog_onTouchCheck,
    SummonDialog_submitCallBack_UIButton,
    Team_onCloseButton,
    WorldMap_setEnable_MonsterList5,
    WorldMap_onGetPositionInfo_MonsterList5,
    SiteFormatComponent_onEnter_Image_Guide_2,
    SiteFormatComponent_onUpdatePositionView__UpdatePosition_Front,
    GameSystemBar_assistGuider_EquipTeamUIButton,
    TeamPlayerPanel_onEnter_EquipTabButton,
    TeamPlayerPanel_onSelectItem_EquipTabButton,
    TeamPlayerPanel_onSelectItem_pLoadButton,
    TeamPlayerPanel_onUIButton_pLoadButton,
    WorldMap_setEnable_MonsterList6,
    WorldMap_onGetPositionInfo_MonsterList6,
    WorldMap_onEnter_MonsterList7,
    WorldMap_onGetPositionInfo_MonsterList7,
    SiteFormatComponent_onEnter_ImageGuider_pos,
    GameSystemBar_assistGuider_DaliyTaskUIButton,
    GameSystemBar_onUIButton_DaliyTaskUIButton,
    DialyTaskCell_onEnter_ButtonGet,
    DailyTaskView_getReward_ButtonGet,
    DialyTaskCell_onEnter_ButtonGo,
    DialyTaskCell_onButton_ButtonGo,
    GameSystemBar_systemGuider_ArenaButton,
    GameSystemBar_onUIButton_ArenaButton,
    ArenaMainView_onEnter_DefendButton,
    ArenaMainView_triggerDefendHandler_DefendButton,
    WorldMap_initChapter_EliteToggle,
    WorldMap_onEliteTypeCallBack_EliteToggle,
    WorldMap_onTypeMenuChange_Elite,
    WorldMap_ccTouchEnded_Elite,
    GameSystemBar_onEnter_MapButton,
};
// No constant is in both this table and kScriptNames. When the script starts or stops using a
// name, move its entry to the other table, or a check against the tables gives the wrong answer.
// An entry here says only that no step waits for the name: posting it still reaches the registered
// listeners. The order is by class, then method, then ending, with capitals before small letters,
// so UpgradeStarButton precedes skinButton.
inline constexpr const char* kUnusedNames[] = {
    ActivityMainBorad_onEnter_TaskUIImageView,
    ActivityMainBorad_tableCellTouched_TaskUIImageView,
    AddFriendBoard_delayTimeCallback_AddFriend,
    AddFriendBoard_handleAddFriend_AddFriend,
    ArenaMainView_onEnter_ShopUIButton,
    ArenaMainView_setPlayerList_PlayerUIButton,
    ArenaMainView_triggerExchangeHandler_ShopUIButton,
    ArenaPanel_onCloseButton_AreanUIButton,
    ArenaPlayer_clickChallenge_PlayerUIButton,
    Battlespace_doEnable_BattlespaceUIButton,
    Battlespace_onClickImageCallback_ArenaUIButton,
    Battlespace_onClickImageCallback_MonsterUIButton,
    Battlespace_onCloseButton_BattlespaceUIButton,
    Battlespace_onEnter_ArenaUIButton,
    Battlespace_onEnter_MonsterUIButton,
    DailyTaskView_tableCellTouched_PressUIButton,
    EquipSynthesis_itemCellTouched_SynthesisGuide,
    EquipSynthesis_itemCellTouched_SynthesisUIButton,
    EquipSynthesis_onEnter_SynthesisGuide,
    EquipSynthesis_onSynthesisButton_SynthesisUIButton,
    FormatVsGoldMst_onBtnFightClick_MstChallenge,
    FramePanel_onCloseButton_CloseButton,
    FramePanel_onCloseButton_PressUIButton,
    GameSystemBar_callBackSetVisble_RiseStarMstButton,
    GameSystemBar_callBackSetVisble_RiseStarTaskButton,
    GameSystemBar_callBackSetVisble_TeamUIButton,
    GoldMonst_onClickCallback_UIButton,
    GoodsInfoTailNodeBase_onEnter_UIButton,
    GoodsInfoTailNodeBase_onUIButton_UIButton,
    IllustratedHandbook_onEnter_UIButton,
    MainUIView_backAllTask_TaskUIButton,
    MainUIView_newSystemUIActionOver_ArenaBegin,
    MainUIView_newSystemUIActionOver_GoldMonstBegin,
    MainUIView_onUIButton_ActivityUIButton,
    MainUIView_onUIButton_ArenaBegin,
    MainUIView_onUIButton_GoldMonstBegin,
    MainUIView_onUIButton_MapButton,
    MainUIView_onUIButton_MapUIButton,
    MainUIView_onUIButton_MstKingBegin,
    MainUIView_onUIButton_SynthesisUIButton,
    MainUIView_onUIButton_TeamUIButton,
    MainUIView_setTouchEnable_ActivityUIButton,
    MainUIView_setTouchEnable_MapUIButton,
    MainUIView_setTouchEnable_MstKingBegin,
    MainUIView_setTouchEnable_SynthesisUIButton,
    MainUIView_setTouchEnable_TaskUIButton,
    MainUIView_setTouchEnable_TeamUIButton,
    Map_onEnter_TeamToggle,
    MstKing_onCloseButton_CloseButton,
    MstKing_showguide_CloseButton,
    MstKingMainView_assistGuider_UpgradeStarButton,
    MstKingMainView_backUnLockMstKing_skinButton,
    MstKingMainView_onEnter_ActivateButton,
    MstKingMainView_onUIButton_ActivateButton,
    MstKingMainView_onUIButton_UpgradeStarButton,
    MstKingMainView_onUIButton_skinButton,
    MstSitWidgetBox_ccTouchEnded_InteractEnd,
    MstSitWidgetBox_ccTouchEnded_InteractFriendEnd,
    MstSitWidgetBox_ccTouchEnded_PanelBottum,
    PlatformView_loginSendMsg,
    PlatformView_onEnter,
    PressBorad_onEnter_PressUIButton,
    PressBorad_onGetLevySuccess_CloseUIButton,
    PressBorad_onGetLevySuccess_PressUIButton,
    RoleAttributePanel_onFormat_PetOnButton,
    RoleAttributePanel_onOpen_EquipIcon,
    RoleAttributePanel_onOpen_PetOnButton,
    RoleAttributePanel_onOpen_UpgradeButton,
    RoleAttributePanel_touchEquipIdx_TouchEquipIcon,
    ShopExchangeBuyPage_onOpen_BuyUIButton,
    ShopExchangeBuyPage_onUIButton_BuyUIButton,
    ShopExchangeItem_onBtnClick_GuideUIButton,
    ShopExchangeUIBoard_onEnter_GuideUIButton,
    SiteFormatComponent_delayTimeGudie_ArenaChallenge,
    SiteFormatComponent_delayTimeGudie_MstChallenge,
    SiteFormatComponent_onBtnFightClick_ArenaChallenge,
    TaskDetailView_onSelectTab_Image_Tab,
    TaskView_onEnter_Image_Item,
    TaskView_onEnter_Image_Tab,
    TaskView_onSelectTaskCallback_Image_Item,
    Team_doEnable_UIButton,
    TeamPlayerPanel_itemCellTouched_itemCell,
    TeamPlayerPanel_showUsefullEquip_TeamPlayerCell,
    TowerMainView_callActionDefault_Monster,
    TowerMainView_handleOpenChip_MstChipUIButton,
    TowerMainView_onEnter_MstChipUIButton,
    TowerMainView_onEnter_PanelBottum,
    TowerMainView_onTouchCheck_Monster,
    TowerMainView_setTouchEnable_Interact,
    TowerMainView_updateSitInfo_InteractFriendBegin,
    UpgradeStarNormal_onButton_UpgradeStarButton,
    UpgradeStarNormal_playActionEndCallBack_UpgradeStarButton,
    VariationMstView_handleDamageBtn_FightUIButton,
    VariationMstView_handleDamageBtn_UIButton,
    VariationMstView_handleFight_FightUIButton,
    VariationMstView_handlePercent_PercentUIButton,
    VariationMstView_handlePercent_UIButton,
    VariationMstView_onEnter_PercentUIButton,
    WorldMap_onGetPositionInfo_MonsterList8,
    WorldMap_setEnable_MonsterList7,
};

// The world map's position names by position index, as its screens post them in loops.
inline constexpr const char* kMapPositionInfo[] = {
    WorldMap_onGetPositionInfo_MonsterList0, WorldMap_onGetPositionInfo_MonsterList1,
    WorldMap_onGetPositionInfo_MonsterList2, WorldMap_onGetPositionInfo_MonsterList3,
    WorldMap_onGetPositionInfo_MonsterList4, WorldMap_onGetPositionInfo_MonsterList5,
    WorldMap_onGetPositionInfo_MonsterList6, WorldMap_onGetPositionInfo_MonsterList7,
    WorldMap_onGetPositionInfo_MonsterList8,
};
// The four round names a played battle round posts, in order.
inline constexpr const char* kFightRounds[] = {
    PlayFightMode_onNextRound_1,
    PlayFightMode_onNextRound_2,
    PlayFightMode_onNextRound_3,
    PlayFightMode_onNextRound_4,
};

}  // namespace GuideEvent

#endif
