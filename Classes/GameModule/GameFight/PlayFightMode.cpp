/*
 * Runs a live battle whose rounds are computed by the server and played back here. A start resets
 * the battle state and switches scene; the start reply then loads the field and the opening round,
 * and entering the field leads, through an optional story, to the start animation. After a round
 * has been played a choice window opens, the chosen skill goes to the server, and pushed rounds
 * are queued in FightManager, which calls back into this mode. The choice state (m_SelectSkillId,
 * m_pSkillButton, m_bWaitSelect, m_bRequiring) has to be back at rest before the next window. The
 * notify flag kept in FightManager marks a battle as under way from its start to its finish.
 */
#include "GameModule/GameFight/PlayFightMode.h"
#include "CCLogDetail.h"

#include <iterator>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreNetwork/Protocol/MapProtocol.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "CoreUI/BoardRoutes.h"
#include "GameCache/ArmatureCache.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFight/FightEventTrees.h"
#include "GameModule/GameFight/FightReturnRoute.h"
#include "GameModule/GameFight/PlayModeSteps.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/AutoFightButton.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameFight/View/SkillButton.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/CommonSecondTimer.h"
#include "UIWidget.h"

USING_NS_CC;

namespace {

// Seconds between ticks, for both the window's selector and the countdown tip, so their counters
// can go down by one whole second per call.
const float kChoiceInterval = 1.0f;
// The countdown tip shows from this many seconds left down to 0.
const int kTipFromSeconds = 5;
// The fourth active skill is the one whose armatures are loaded with the battle.
const size_t kPreloadSkillIndex = 3;
// Both are passed to showNetOptTip as codes of Module_Fight, the same call that words a refused
// start or choice.
const int kArenaWonTip = 3;
const int kArenaLostTip = 4;

// May be null, so callers here test the result before using it.
SkillOptBar* skillBar()
{
    return Singleton<UIFight>::instance()->getSkillOptBar();
}


// 0 means there is no track for this type; onFightStart then leaves the music as it is.
int musicOfFightType(FightManager::FightType eType)
{
    switch (eType) {
        case FightManager::FightTypeArena:
        case FightManager::FightTypeFriend: return 3;
        case FightManager::FightTypeMapStage:
        case FightManager::FightTypeEquipTower: return 4;
        case FightManager::FightTypeGoldMonster: return 5;
        case FightManager::FightTypeTimeDungeon: return 8;
        default: return 0;
    }
}

}  // namespace

PlayFightMode::PlayFightMode() = default;

PlayFightMode::~PlayFightMode()
{
    // Scheduled selectors hold this object, so none is pending here; only the registrations go.
    if (FightManager* pManager = Singleton<FightManager>::peekInstance()) {
        // Another mode may have taken the manager over in the meantime; its registration must
        // stay.
        if (pManager->getPlayMode() == this) pManager->setPlayMode(nullptr);
        if (pManager->getIsFightProNotify()) unregisterFightNotify();
    }
    if (!m_pSecondTimer) return;
    // The timer's actions hold this object: they go with the timer.
    m_pSecondTimer->setSecondCallBack(nullptr);
    m_pSecondTimer->setCompletetCallBack(nullptr);
    m_pSecondTimer->release();
}

CommonSecondTimer* PlayFightMode::secondTimer()
{
    // Made with the first window, so a mode that never opened one holds nothing of the engine.
    if (!m_pSecondTimer) {
        m_pSecondTimer = CommonSecondTimer::create(kChoiceSeconds, kChoiceInterval);
        m_pSecondTimer->setSecondCallBack(
            CCCallFunc::create(this, callfunc_selector(PlayFightMode::onStartScendTimer)));
        m_pSecondTimer->setCompletetCallBack(
            CCCallFunc::create(this, callfunc_selector(PlayFightMode::onStopScendTimer)));
        // The member keeps its own reference, which the destructor releases.
        m_pSecondTimer->retain();
    }
    return m_pSecondTimer;
}

// The flag lives in FightManager and not in this object. It keeps the listener from being added
// twice, and startFight reads it to tell whether a battle is under way.
void PlayFightMode::registerFightNotify()
{
    FightManager* pManager = Singleton<FightManager>::instance();
    if (pManager->getIsFightProNotify()) return;
    FightProtocol::msgContainer().addNotifyInterface(this, false);
    pManager->setIsFightProNotify(true);
}

// Does nothing when not registered, so a refused start, the finish and the destructor can each
// call it without knowing whether another did so before.
void PlayFightMode::unregisterFightNotify()
{
    FightManager* pManager = Singleton<FightManager>::instance();
    if (!pManager->getIsFightProNotify()) return;
    FightProtocol::msgContainer().removeNotifyInterface(this);
    pManager->setIsFightProNotify(false);
}

void PlayFightMode::startFight(FightManager::FightType eType)
{
    // Two callers answering one accepted challenge must not start two switches into the battle.
    if (Singleton<FightManager>::instance()->getIsFightProNotify()) {
        CCLog("PlayFightMode: a battle is already under way; start of type %d ignored", static_cast<int>(eType));
        return;
    }
    // Cleared at the next start and not at the finish, because the result board still reads the
    // rewards after the battle.
    m_rewards.clear();
    m_bFightOver = false;
    m_bFightStopped = false;
    m_bStartRefused = false;
    PlayModeSteps::enterBattle(this, eType);
    registerFightNotify();
}

void PlayFightMode::onChallenge(int nResult)
{
    if (nResult == 0) startFight(FightManager::FightTypeMapStage);
}

// Does the resets of startFight without a scene change. As no scene task will ask for the start,
// the request is sent from here, marked as a restart.
void PlayFightMode::reStartFight()
{
    m_rewards.clear();
    m_bFightOver = false;
    m_bFightStopped = false;
    if (SkillOptBar* pBar = skillBar()) pBar->resetSkillButton();
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->setFightType(FightManager::FightTypeMapStage);
    pManager->setPlayMode(this);
    pManager->resetFight();
    // The finish of the last battle removed the listener; it has to be back before the server
    // begins to push rounds for this one.
    registerFightNotify();
    sendStartFight(true);
}

void PlayFightMode::reqFightAgain(long long llPositionId, ResultBoard* pBoard)
{
    MapProtocol::SendChallenge request;
    request.positionId = llPositionId;
    // Held until the answer: the board may be closed by then.
    pBoard->retain();
    // Both handlers get the board, and whichever runs gives back the reference taken above.
    request.send(protocol::replyTo(&PlayFightMode::respFightAgain, pBoard),
                 protocol::replyTo(&PlayFightMode::respFightAgainUnreadable, pBoard));
}

void PlayFightMode::respFightAgain(ResultBoard* pBoard, int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Map, nCode, -1);
    if (nCode == 0) {
        reStartFight();
        // The player may have closed the board while the request was out. The object is still
        // alive through the retain, so asking it is valid until the release below.
        if (pBoard->isOpened()) pBoard->close();
    }
    pBoard->release();
}

void PlayFightMode::respFightAgainUnreadable(ResultBoard* pBoard)
{
    pBoard->release();
}

// The first start's request, made while the scene switch waits. The wait ends with completeTask,
// called either by respStartFight or by abandonStart.
void PlayFightMode::onStateFightTask()
{
    sendStartFight(false);
}

// The restart flag travels inside the reply handler, so respStartFight knows which kind of start
// it answers without a member for it.
void PlayFightMode::sendStartFight(bool bRestart)
{
    FightProtocol::SendStartFight().send(protocol::replyTo(&PlayFightMode::respStartFight, bRestart),
                                         protocol::replyTo(&PlayFightMode::respStartUnreadable));
}

void PlayFightMode::respStartUnreadable()
{
    CCLog("PlayFightMode: the start reply could not be read");
    abandonStart();
}

void PlayFightMode::respStartFight(bool bRestart, const FightProtocol::StartFightVO& reply)
{
    // Without a record (present other than 1) the result code means nothing, so a tip is shown
    // only for a refusal that really carries a code.
    if (reply.present != 1 || reply.result != 0) {
        if (reply.present == 1) Singleton<TipsManager>::instance()->showNetOptTip(Module_Fight, reply.result, -1);
        CCLog("PlayFightMode: the start was refused (present %d, code %d)", reply.present, reply.result);
        abandonStart();
        return;
    }
    FightManager* pManager = Singleton<FightManager>::instance();
    // The battle type comes from the manager, where the start stored it; the reply adds only the
    // place.
    const std::string strScenery = PlayModeSteps::sceneryName(pManager->getFightType(), reply.positionId);
    FightLayer* pField = Singleton<FightLayer>::instance();
    if (bRestart)
        pField->reloadFinghtLayer(strScenery);
    else
        pField->loadFightLayer(strScenery);
    loadFightData(reply);
    // A restart is already inside the battle scene, so the entry step is called by hand. A first
    // start lets the scene switch go on, and the step follows when the scene is entered.
    if (bRestart)
        onFightLayerOnEnter();
    else
        pManager->completeTask();
}

// Shared by refused and unreadable starts. Unregistering comes first, since startFight ignores
// calls while the notify flag is set. The fight type is still read after resetFight, so that call
// has to leave the type in place.
void PlayFightMode::abandonStart()
{
    unregisterFightNotify();
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->resetFight();
    if (SceneFight* pScene = Singleton<SceneFight>::peekInstance(); pScene && pScene->getPendingTask()) {
        // The switch goes on into the battle scene, which is left again as soon as it is entered: so the
        // battle scene unloads as any scene does and no load task stays pending.
        m_bStartRefused = true;
        pManager->completeTask();
        return;
    }
    // A restart inside the battle scene goes back at once.
    FightReturnRoute::toMainSceneByFightType(pManager->getFightType());
}

void PlayFightMode::leaveRefusedStart(float)
{
    // Scheduled with interval 0, the selector would run on each frame; it removes itself first so
    // that the scene is left only once.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(PlayFightMode::leaveRefusedStart), this);
    m_bStartRefused = false;
    FightReturnRoute::toMainSceneByFightType(Singleton<FightManager>::instance()->getFightType());
}

// Units are set before the opening round's action is built. That round goes straight in as an
// action, while later rounds pass through the manager's event queue.
void PlayFightMode::loadFightData(const FightProtocol::StartFightVO& reply)
{
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->setUnits(reply);
    const FightProtocol::FightEventVO& opening = reply.openingEvent;
    takeRewards(opening.fightMsg);
    // The opening round can already decide the battle; with this flag set no skill choice is sent.
    m_bFightOver = opening.fightEnd != 0;
    pManager->pushFightEventAction(makeFightEventAction(opening));
    preloadKingSkill();
}

// Index 3 needs at least four skills: with three, size 3 <= 3 logs and returns, with four,
// skills[3] is loaded. Returning early only skips the preload; the battle goes on.
void PlayFightMode::preloadKingSkill()
{
    Utils::StringDeque skills;
    if (!SkillOptBar::getKingActiveSkills(skills)) return;
    if (skills.size() <= kPreloadSkillIndex) {
        CCLog("PlayFightMode: the king has %d active skills; no fourth skill to preload",
              static_cast<int>(skills.size()));
        return;
    }
    FightResourceList resources;
    calcUnitActionResourceBySkillId(Utils::converToInt(skills[kPreloadSkillIndex]), resources);
    Singleton<ArmatureLoader>::instance()->addResouces(resources);
}

void PlayFightMode::onFightLayerOnEnter()
{
    if (m_bStartRefused) {
        // Not from inside the engine's scene entry: on the next frame.
        CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
            schedule_selector(PlayFightMode::leaveRefusedStart), this, 0, false);
        return;
    }
    // The bar stays off until checkAutoSelectSkill opens the first choice.
    if (SkillOptBar* pBar = skillBar()) pBar->setEnable(false);
    UIFight* pHud = Singleton<UIFight>::instance();
    enableWidget(pHud->getLeftOptBar(), true);
    enableWidget(pHud->getRightOptBar(), true);
    // The story comes first, over a HUD that takes no taps (its board shows from the next frame on).
    if (Singleton<FightManager>::instance()->getFightType() != FightManager::FightTypeMapStage ||
        !BoardRoutes::open(routes::StoryBeforeFight{[this]() { onBeforeFightDialogueClosed(); }})) {
        // Reached by battles other than stages, for which no story is asked, and by stages where
        // open returned false. When it returns true, onBeforeFightDialogueClosed makes this call
        // later instead.
        beginOnBattlefield();
        return;
    }
    enableWidget(pHud->getLeftOptBar(), false);
    enableWidget(pHud->getRightOptBar(), false);
    if (cocos2d::ui::Widget* pRound = pHud->getBoxRoundWidget()) pRound->setVisible(false);
    cocos2d::ui::Widget* pRightBox = pHud->getBoxUnitRight();
    // Remembered so that closing the story restores what was there and does not show a box that
    // was hidden before. A missing box counts as hidden.
    m_bBoxUnitRightVisible = pRightBox && pRightBox->isVisible();
    if (pRightBox) pRightBox->setVisible(false);
}

void PlayFightMode::onBeforeFightDialogueClosed()
{
    UIFight* pHud = Singleton<UIFight>::instance();
    enableWidget(pHud->getLeftOptBar(), true);
    enableWidget(pHud->getRightOptBar(), true);
    if (cocos2d::ui::Widget* pRightBox = pHud->getBoxUnitRight()) pRightBox->setVisible(m_bBoxUnitRightVisible);
    beginOnBattlefield();
}

// Both ways into the battle, with and without a story, meet here. The manager is started before
// the start animation is asked for.
void PlayFightMode::beginOnBattlefield()
{
    Singleton<FightManager>::instance()->startFight();
    onDialogue();
}

// Runs the animation call as an action of the field, so it happens in the field's own action
// update, and only while the field is on stage, not inside the caller.
void PlayFightMode::onDialogue()
{
    FightLayer* pField = Singleton<FightLayer>::instance();
    pField->runAction(CCCallFunc::create(pField, callfunc_selector(FightLayer::playFightStartAnimate)));
}

void PlayFightMode::onFightStart()
{
    m_pSkillButton = nullptr;
    setAutoMode(m_bAutoMode);

    FightManager* pManager = Singleton<FightManager>::instance();
    const FightManager::FightType eType = pManager->getFightType();
    if (const int nMusic = musicOfFightType(eType)) Music::play(nMusic);
    if (eType == FightManager::FightTypeArena || eType == FightManager::FightTypeFriend) {
        RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
        // Stored when the battle starts, so getRank keeps giving the rank from before the result;
        // 0 when there is no hero.
        m_nRank = pHero ? pHero->getIntAttribute(RoleKey::kArenaRank) : 0;
    }

    if (SkillOptBar* pBar = skillBar()) {
        // Makes this mode the receiver of the bar's choices, which arrive in
        // onSkillButtonSelected.
        pBar->setDelegate(this);
        pBar->setEnable(false);
    }
    Singleton<UIFight>::instance()->hideEndButton(false);
    Singleton<UIFight>::instance()->updateUnitInfo();
    startSelectSkill();
}

// Puts the choice back to none: id -1 and no button. Both must be reset together, as
// onSkillButtonSelected ignores a tap while an id is set and asserts that no button is held. It
// also unlocks the button that the last choice locked.
void PlayFightMode::startSelectSkill()
{
    m_SelectSkillId = -1;
    m_pSkillButton = nullptr;
    if (SkillOptBar* pBar = skillBar()) pBar->unlockAllSkillButton();
}

bool PlayFightMode::isStopped() const
{
    return m_bFightStopped || Singleton<FightManager>::instance()->isStopFight();
}

// Called once a round has been played. The next choice is opened first, so guide steps triggered
// by the notifications below find the window already there.
void PlayFightMode::onPlayFightEventActionFinish()
{
    checkAutoSelectSkill();
    // The loop indexes kFightRounds up to kGuiderCount, so a different length would read past the
    // names or leave some out.
    static_assert(std::size(GuideEvent::kFightRounds) == UIFight::kGuiderCount,
                  "a round name per guide image");
    for (int i = 0; i < UIFight::kGuiderCount; ++i) {
        cocos2d::ui::Widget* pGuide = Singleton<UIFight>::instance()->getImageGuider(i);
        // Each name is posted every time, with a null object where the guide image is missing.
        GameNotify::postNotification(GuideEvent::kFightRounds[i],
                                     pGuide ? pGuide->getVirtualRenderer() : nullptr, nullptr);
    }
}

// Opens the choice for the next round. In automatic mode the bar chooses at once and neither the
// selector nor the countdown is started.
void PlayFightMode::checkAutoSelectSkill()
{
    // A choice still on its way, a battle not begun or one being left opens no window.
    if (m_SelectSkillId > 0 || !Singleton<FightManager>::instance()->isStartFight() || isStopped()) return;
    if (SkillOptBar* pBar = skillBar()) {
        pBar->setEnable(true);
        // Cooldowns drop by one per round. reopenChoice repeats the choice of the same round and
        // therefore leaves this step out.
        pBar->reduceCD(1);
    }
    m_bTimeOutSelect = false;
    startSelectSkill();
    if (m_bAutoMode)
        autoSelectSkill();
    else
        waitForSkillSelected();
}

// Two clocks start together. The selector on the battle manager's scheduler counts m_nChoiceLeft
// and decides when time is up; the second timer counts m_nTime and only drives the tip.
void PlayFightMode::waitForSkillSelected()
{
    m_bWaitSelect = true;
    m_nChoiceLeft = kChoiceSeconds;
    m_bChoiceHeld = false;
    Singleton<FightManager>::instance()->getUpdateScheduler()->scheduleSelector(
        schedule_selector(PlayFightMode::scheduleWaitForSelectSkillTiming), this, kChoiceInterval, false);
    m_nTime = kChoiceSeconds - 1;
    secondTimer()->resetTimer(kChoiceSeconds, kChoiceInterval);
    secondTimer()->startTimer();
}

void PlayFightMode::onStartScendTimer()
{
    // The test uses the value before the decrement and the tip shows the one after: a tick that
    // finds 5 shows nothing, the next finds 4 and shows 3.
    const int nBefore = m_nTime--;
    if (nBefore >= kTipFromSeconds) return;
    LocalString* pTexts = Singleton<LocalString>::instance();
    Singleton<TipsManager>::instance()->showCombinTipsByContentAndColor(
        Utils::convertToString(m_nTime).c_str(), gRedColor, pTexts->getStringByKey("6_SkillTimer"), gQualityGreen);
}

void PlayFightMode::onStopScendTimer()
{
    Singleton<TipsManager>::instance()->hideTipNode();
}

void PlayFightMode::scheduleWaitForSelectSkillTiming(float)
{
    onChoiceSecond();
}

void PlayFightMode::onChoiceSecond()
{
    // The player is reading the guide's lesson on this very choice: the window waits for him.
    if (Singleton<GameGuider>::instance()->isDialogueShown()) {
        // m_bChoiceHeld is still false on the first tick under the dialogue, so the timer is
        // paused once and not again each second.
        if (!m_bChoiceHeld && m_pSecondTimer && m_pSecondTimer->isRunning()) m_pSecondTimer->pauseTimer();
        m_bChoiceHeld = true;
        return;
    }
    // The first tick after the dialogue restarts the tip and also counts as a second of the
    // window.
    if (m_bChoiceHeld) {
        m_bChoiceHeld = false;
        resumeCountdown();
    }
    // Starting from 10, nine counted ticks leave 1 and return; the tenth reaches 0 and ends the
    // window. Ticks under a guide dialogue returned above and are not counted.
    if (--m_nChoiceLeft > 0) return;
    onSelectSkillTiming();
}

// m_bWaitSelect is true exactly while the selector is scheduled, so it decides whether there is
// anything to unschedule. The tip timer is stopped in either case, and is tested directly because
// secondTimer() would create one.
bool PlayFightMode::closeChoiceWindow()
{
    const bool bWasOpen = m_bWaitSelect;
    if (m_bWaitSelect) {
        Singleton<FightManager>::instance()->getUpdateScheduler()->unscheduleSelector(
            schedule_selector(PlayFightMode::scheduleWaitForSelectSkillTiming), this);
        m_bWaitSelect = false;
    }
    if (m_pSecondTimer) m_pSecondTimer->stopTimer();
    return bWasOpen;
}

void PlayFightMode::onSelectSkillTiming()
{
    // Closing comes before the other tests, so the selector stops ticking even when the battle is
    // over or a skill has been chosen.
    if (!closeChoiceWindow()) return;
    if (isStopped() || m_bFightOver || m_SelectSkillId >= 0) return;
    // Holds until the next window opens and keeps setAutoMode from choosing once more for this
    // one.
    m_bTimeOutSelect = true;
    autoSelectSkill();
}

// Sets no skill id itself: the bar picks a button, and a choice takes effect only through
// onSkillButtonSelected.
void PlayFightMode::autoSelectSkill()
{
    if (m_bFightOver) return;
    CCAssert(m_SelectSkillId < 0, "m_SelectSkillId < 0");
    if (SkillOptBar* pBar = skillBar())
        pBar->autoSelectSkillButton();
    else
        CCLog("PlayFightMode: no skill bar to choose from");
}

void PlayFightMode::onSkillButtonSelected(SkillButton* pButton)
{
    // One choice per round: further taps are ignored until the id is back at -1.
    if (m_SelectSkillId >= 0 || m_bFightOver || !pButton) return;
    CCAssert(!m_pSkillButton, "!m_pSkillButton");
    // Stays locked after the server accepts, until startSelectSkill unlocks the bar for the next
    // choice.
    pButton->lock();
    m_pSkillButton = pButton;
    selectSkill(pButton->getSkillId());
    GameNotify::postNotification(GuideEvent::PlayFightMode_onSkillButtonSelected, nullptr, nullptr);
}

void PlayFightMode::selectSkill(int nSkillId)
{
    CCAssert(nSkillId >= 0, "skillId >= 0");
    // The window must close before the request goes out, or its timeout could still run while the
    // answer is awaited.
    if (m_bWaitSelect) closeChoiceWindow();
    if (m_SelectSkillId >= 0) {
        CCLog("FightManager::selectSkill = %d, m_bFightOver = %d", nSkillId, m_bFightOver ? 1 : 0);
        CCAssert(m_SelectSkillId < 0, "m_SelectSkillId < 0");
    }
    CCAssert(Singleton<FightManager>::instance()->getFightType() != FightManager::FightTypeOpening, "false");
    m_SelectSkillId = nSkillId;
    reqSelectSkill();
}

// Only one request may be out at a time, which m_bRequiring guards. The bar is switched off here
// and comes back with the next window, be it the next round's or the one reopened after a refusal.
void PlayFightMode::reqSelectSkill()
{
    if (m_bFightOver || isStopped()) return;
    cocos2d::CCLogDetail("1 ------> FightProtocol::reqSelectSkill");
    CCAssert(!m_bRequiring, "!m_bRequiring");
    m_bRequiring = true;
    if (SkillOptBar* pBar = skillBar()) pBar->setEnable(false);
    FightProtocol::SendSelectSkill request;
    request.skillId = m_SelectSkillId;
    request.send(protocol::replyTo(&PlayFightMode::respSelectSkill),
                 protocol::replyTo(&PlayFightMode::respSelectSkillUnreadable));
}

void PlayFightMode::respSelectSkillUnreadable()
{
    CCLog("PlayFightMode: the choice reply could not be read");
    // An answer can arrive after the battle has ended; onFightFinish has reset the choice state by
    // then, and it must not be touched again.
    if (!Singleton<FightManager>::instance()->isFighting()) return;
    m_bRequiring = false;
    reopenChoice();
}

void PlayFightMode::respSelectSkill(int nCode)
{
    if (!Singleton<FightManager>::instance()->isFighting()) return;
    CCAssert(m_bRequiring, "m_bRequiring");
    m_bRequiring = false;
    cocos2d::CCLogDetail("2 ------> msgSendSelectSkill");
    if (nCode != 0) {
        reopenChoice();
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Fight, nCode, -1);
        return;
    }
    if (!m_pSkillButton) {
        CCLog("PlayFightMode: an accepted choice without its button");
        return;
    }
    // The accepted choice is forgotten here. With the id back at -1, checkAutoSelectSkill can open
    // the window for the next round.
    m_pSkillButton = nullptr;
    m_SelectSkillId = -1;
}

void PlayFightMode::reopenChoice()
{
    // The server waits for a choice it accepts: the player gets the window again.
    if (AutoFightButton* pAuto = Singleton<UIFight>::instance()->getAutoButton())
        pAuto->setImageByIndex(AutoFightButton::kStateOff, false);
    // With automatic mode off the player gets the full ten seconds. If they run out, the bar's
    // rule still chooses.
    setAutoMode(false);
    startSelectSkill();
    if (m_bFightOver || isStopped()) return;
    if (SkillOptBar* pBar = skillBar()) pBar->setEnable(true);
    m_bTimeOutSelect = false;
    waitForSkillSelected();
}

// Switching on while a window is open chooses right away instead of waiting for the countdown,
// provided nothing is chosen or being sent. Switching off changes only the flag; an open window
// stays as it is.
void PlayFightMode::setAutoMode(bool bOn)
{
    m_bAutoMode = bOn;
    if (m_bWaitSelect && Singleton<FightManager>::instance()->isStartFight() && !m_bTimeOutSelect && bOn && m_SelectSkillId < 0 &&
        !m_bRequiring)
        autoSelectSkill();
}

void PlayFightMode::takeRewards(const FightProtocol::FightMsgVO& message)
{
    // Replaces the list and does not add to it, so a message with no rewards empties it.
    m_rewards = message.rewards;
}

void PlayFightMode::msgSendPushFightEventVO(const FightProtocol::FightEventVO& event)
{
    cocos2d::CCLogDetail("3 ------>msgSendPushFightEventVO");
    // Rounds arriving after a stop are dropped whole, including their rewards and end mark.
    if (isStopped()) return;
    if (event.present != 1) {
        CCLog("PlayFightMode: a pushed round came without its record; dropped");
        return;
    }
    takeRewards(event.fightMsg);
    // Any end mark but 0 decides the battle, as the round's own tree does.
    if (event.fightEnd != 0) m_bFightOver = true;
    // The battle counts as over when the deciding round arrives, not when it has been played:
    // rounds still queued play on, but no further choice is sent.
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->pushFightEventToQueue(event);
    pManager->checkFightEventToMake();
}

void PlayFightMode::onFightEndButton()
{
    CCAutoState::dumpAutoState();
    // Only the tip is paused here; askToEnd pauses the battle itself, and onAlert takes both up
    // again.
    if (m_pSecondTimer && m_pSecondTimer->isRunning()) m_pSecondTimer->pauseTimer();
    FightManager* pManager = Singleton<FightManager>::instance();
    if (!pManager->isFighting()) return;
    PlayModeSteps::askToEnd("99_textFormat_2", this);
}

// Starts a fresh run over the seconds that remain: paused at m_nTime 6, the timer is reset to 6
// ticks. It relies on a paused timer still reporting isRunning; one that was stopped or never made
// stays off.
void PlayFightMode::resumeCountdown()
{
    if (!m_pSecondTimer || !m_pSecondTimer->isRunning()) return;
    // A timer of no ticks cannot run: with no second left the countdown ends here.
    if (m_nTime > 0) {
        m_pSecondTimer->resetTimer(m_nTime, kChoiceInterval);
        m_pSecondTimer->startTimer();
    } else {
        m_pSecondTimer->stopTimer();
    }
}

void PlayFightMode::onAlert(AlertBoard* pBoard, bool bOk)
{
    // Under the guide's lesson the countdown stays paused until the lesson ends.
    if (!m_bChoiceHeld) resumeCountdown();
    // The countdown is resumed for either answer; if the player confirms, the stop that follows
    // closes the window through onFightStop.
    PlayModeSteps::answerEnd(pBoard, bOk);
}

void PlayFightMode::onFightStop()
{
    // From here on no window opens and nothing more is chosen, also while the stop below ends the trees.
    m_bFightStopped = true;
    closeChoiceWindow();
    Singleton<UIFight>::instance()->hideEndButton(true);
    FightManager* pManager = Singleton<FightManager>::instance();
    // An immediate stop neither asks the server to end the battle nor queues the closing state.
    if (!pManager->isImmiStop()) {
        // Once a deciding round has arrived the server needs no end request. Otherwise its answer
        // brings the rewards and opens the result board.
        if (!m_bFightOver)
            FightProtocol::SendEndFight().send(protocol::replyTo(&PlayFightMode::respEndFight));
        PlayModeSteps::pushResetAfterStop();
    }
    CCAutoState::stopRunningAutoState();
    CCAutoState::dumpNoFreeAutoState();
}

void PlayFightMode::respEndFight(const FightProtocol::FightActiveEndVO& reply)
{
    // Rewards are stored before the board is created, because the board reads them from this mode.
    takeRewards(reply.fightMsg);
    onResult();
}

void PlayFightMode::onFightActionsComplete()
{
    FightManager* pManager = Singleton<FightManager>::instance();
    const bool bWin = pManager->isWin();
    if (!pManager->isImmiStop()) {
        if (pManager->getFightType() == FightManager::FightTypeMapStage) {
            MapManager* pMap = Singleton<MapManager>::instance();
            pMap->setHeroUnitMove(bWin);
            pMap->setStar(pManager->getStar());
            // An undecided battle was ended early; its result board comes from respEndFight, so
            // none is shown here.
            if (m_bFightOver) {
                onResult();
                if (bWin) pMap->updatePositonInfo();
            }
        } else if (m_bFightOver) {
            onResult();
        }
    }
    // Runs for every outcome, immediate stops included, and last, after the map data and the
    // result have been handled.
    pManager->finishFight(bWin, true);
}

// If a story opens, its closing shows the board. A loss, another battle type or a stage without a
// story shows it at once.
void PlayFightMode::onResult()
{
    FightManager* pManager = Singleton<FightManager>::instance();
    // The board waits for the story that follows the win.
    if (pManager->isWin() && pManager->getFightType() == FightManager::FightTypeMapStage &&
        BoardRoutes::open(routes::StoryAfterWin{[this]() { showResultBoard(); }}))
        return;
    showResultBoard();
}

void PlayFightMode::showResultBoard()
{
    ResultBoard* pBoard = ResultBoard::create();
    pBoard->showWinOrLost(Singleton<FightManager>::instance()->isWin(), false);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

// Ends the battle for this mode: dropping the listener lets startFight accept a new one, and the
// choice state returns to rest. The rewards, the rank and automatic mode are kept on purpose, for
// the result board and the next battle.
void PlayFightMode::onFightFinish()
{
    unregisterFightNotify();
    closeChoiceWindow();
    m_bTimeOutSelect = false;
    m_bWaitSelect = false;
    m_bRequiring = false;
    m_SelectSkillId = -1;
    m_pSkillButton = nullptr;
    Sound::stopAll();
    Music::stop();

    FightManager* pManager = Singleton<FightManager>::instance();
    // Arena battles end with a tip and tower battles report to their manager; the other types need
    // nothing more here.
    switch (pManager->getFightType()) {
        case FightManager::FightTypeArena:
            Singleton<TipsManager>::instance()->showNetOptTip(Module_Fight,
                                                              pManager->isWin() ? kArenaWonTip : kArenaLostTip, -1);
            break;
        case FightManager::FightTypeEquipTower:
            Singleton<EquipTowerManager>::instance()->TowerFightResult(pManager->isWin());
            break;
        default: break;
    }
}

void PlayFightMode::onCheckFightSite()
{
    Singleton<FightManager>::instance()->checkHeroAttackSite();
}

// Follows the start animation and sets the playing of rounds going.
void PlayFightMode::onCombina()
{
    PlayModeSteps::playAfterStartAnimation();
}
