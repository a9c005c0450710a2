/*
 * Fetches a stored battle and plays it through the battle manager, mostly as callbacks.
 * playbackWithId sends the request, and respPlayback keeps the reply and enters the battle; the
 * load step then places the units and queues the record, and entering the layer starts play. The
 * kept record and fight type feed each later step, so both must be set before the battle is
 * entered. When the actions run out, the stopped flag decides between the result board and the way
 * back to the main scene. replay joins this path again at loadFight with the record already held.
 */
#include "GameModule/GameFight/PlayBackMode.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightReturnRoute.h"
#include "GameModule/GameFight/PlayModeSteps.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/ResultBoard.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "UIWidget.h"

USING_NS_CC;

namespace {

const int kStageReplayMusic = 4;
const int kArenaReplayMusic = 3;


}  // namespace

PlayBackMode::PlayBackMode() = default;

PlayBackMode::~PlayBackMode()
{
    // The manager keeps a plain pointer to its mode, so it is cleared here, but only while it
    // still points to this one; a mode set since then stays. The manager may already be gone,
    // hence the null check.
    if (FightManager* pManager = Singleton<FightManager>::peekInstance())
        if (pManager->getPlayMode() == this) pManager->setPlayMode(nullptr);
}

void PlayBackMode::playbackWithId(long long llFightId, FightManager::FightType type)
{
    m_llFightId = llFightId;
    m_fightType = type;
    // A stop left from an earlier replay would make this one skip its result board.
    m_bStopped = false;
    FightProtocol::SendPlayback request;
    request.fightId = llFightId;
    request.send(protocol::replyTo(&PlayBackMode::respPlayback),
                 protocol::replyTo(&PlayBackMode::respUnreadable));
}

void PlayBackMode::respUnreadable()
{
    CCLog("PlayBackMode: the replay's record could not be read");
}

void PlayBackMode::respPlayback(const FightProtocol::FightPlaybackVO& reply)
{
    if (reply.present != 1 || reply.startFight.present != 1) {
        CCLog("PlayBackMode: the replay reply holds no record");
        return;
    }
    // A non-zero result is the server's refusal: its tip is shown and no battle is entered, so the
    // record of an earlier replay stays as it was.
    if (reply.startFight.result != 0) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Fight, reply.startFight.result, -1);
        return;
    }
    // Copied before entering the battle, because onStateFightTask takes the scenery and the units
    // from it.
    m_record = reply;
    PlayModeSteps::enterBattle(this, m_fightType);
}

// The scenery is loaded before units are placed on it, and completeTask comes last because it lets
// the scene switch go on.
void PlayBackMode::onStateFightTask()
{
    Singleton<FightLayer>::instance()->loadFightLayer(
        PlayModeSteps::sceneryName(m_fightType, m_record.startFight.positionId));
    loadFight();
    Singleton<FightManager>::instance()->completeTask();
}

void PlayBackMode::loadFight()
{
    Singleton<FightManager>::instance()->setUnits(m_record.startFight);
    m_bEmpty = PlayModeSteps::isEmptyRecord(m_record);
    // An empty record still has its units placed, but nothing is queued.
    if (m_bEmpty) return;
    m_bWin = PlayModeSteps::queueRecord(m_record);
}

void PlayBackMode::onFightLayerOnEnter()
{
    UIFight* pHud = Singleton<UIFight>::instance();
    if (SkillOptBar* pBar = pHud->getSkillOptBar()) pBar->setEnable(false);
    enableWidget(pHud->getLeftOptBar(), true);
    enableWidget(pHud->getRightOptBar(), false);
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->startFight();
    // With nothing queued, no action would ever end and report completion, so the end is called
    // directly.
    if (m_bEmpty) {
        onFightActionsComplete();
        return;
    }
    // The front action starts playing first; the next round is then built while it runs.
    pManager->playFrontFightEventAction();
    pManager->checkFightEventToMake();
}

void PlayBackMode::onFightStart()
{
    Singleton<FightManager>::instance()->checkHeroAttackSite();
    // Every kind other than the arena gets the stage track.
    const int nMusic = m_fightType == FightManager::FightTypeArena ? kArenaReplayMusic : kStageReplayMusic;
    Music::play(nMusic);
    UIFight* pHud = Singleton<UIFight>::instance();
    pHud->hideEndButton(false);
    pHud->updateUnitInfo();
}

void PlayBackMode::onFightEndButton()
{
    // A press before the battle has started, or after it was stopped, asks nothing.
    if (!Singleton<FightManager>::instance()->isFighting()) return;
    PlayModeSteps::askToEnd("99_closePlayback", this);
}

void PlayBackMode::onAlert(AlertBoard* pBoard, bool bOk)
{
    PlayModeSteps::answerEnd(pBoard, bOk);
}

void PlayBackMode::onFightStop()
{
    // Set before the running states are stopped, so that an onFightActionsComplete that follows
    // takes the way back instead of showing the result board.
    m_bStopped = true;
    PlayModeSteps::pushResetAfterStop();
    CCAutoState::stopRunningAutoState();
}

void PlayBackMode::onNextRound()
{
    PlayModeSteps::finishIfPlayedOut();
}

void PlayBackMode::onFightActionsComplete()
{
    // The battle is ended in the manager first, on both paths, before the scene is left or the
    // board opens.
    Singleton<FightManager>::instance()->finishFight(m_bWin, true);
    if (m_bStopped) {
        replaceToSence();
        return;
    }
    ResultBoard* pBoard = ResultBoard::create();
    pBoard->showWinOrLost(m_bWin, true);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void PlayBackMode::replaceToSence()
{
    FightReturnRoute::toMainSceneAfterReplay(m_fightType);
}

// The reset must come before loadFight, since it clears the grid and the queues that loadFight
// fills. The layer is already on screen, so its entry step is called by hand to start play.
void PlayBackMode::replay()
{
    if (m_bEmpty) return;
    FightManager* pManager = Singleton<FightManager>::instance();
    pManager->resetFight();
    pManager->setFightType(m_fightType);
    loadFight();
    onFightLayerOnEnter();
}

void PlayBackMode::onCheckFightSite()
{
    Singleton<FightManager>::instance()->checkHeroAttackSite();
}

void PlayBackMode::onCombina()
{
    PlayModeSteps::playAfterStartAnimation();
}
