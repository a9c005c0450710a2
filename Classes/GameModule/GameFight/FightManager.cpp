/*
 * Runs a battle as two queues in a row. Server events wait in the first and are built one at a
 * time into animation trees; the trees wait in the second and play one at a time, and the end of
 * each raises the round and asks the play mode what comes next. The battle's actions run on a
 * scheduler and action manager of its own, stepped by the director's scheduler between startFight
 * and finishFight, so its speed and pauses leave the rest of the game alone. Once stopFight has
 * set its flag, neither queue moves on until resetFight clears it.
 */
#include "GameModule/GameFight/FightManager.h"
#include "CCLogDetail.h"

#include <climits>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreData/KeyValue.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameLuaExport/FormulaModel.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightEventTrees.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/AutoFightButton.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameModule/GameFight/FightConstants.h"

USING_NS_CC;

namespace {

const int kRoundFormulaId = 1052;
const int kWinAudioId = 103;
const int kLoseAudioId = 102;
const int kFightStateAttribute = 2002;
const float kNormalTimeScale = 1.5f;
const float kFastTimeScale = 2.0f;
const ccColor3B kRoundCountColor = {255, 246, 208};
const int kAutoFightStars = 3;

// An empty cell, a site without a unit and a dead unit all count as not living, so callers can
// pass a lookup's result unchecked.
bool isLiving(FightSite* pSite)
{
    return pSite && pSite->getHeroUnit() && !pSite->getHeroUnit()->isDead();
}

}  // namespace

FightManager::FightManager()
    : m_pPlayMode(nullptr),
      m_pSavedScheduler(nullptr),
      m_pSavedActionManager(nullptr),
      m_nFightModeDepth(0),
      m_pFightScheduler(new CCScheduler()),
      m_pFightActionManager(new CCActionManager()),
      m_pUpdateScheduler(new CCScheduler()),
      m_pDrivingScheduler(nullptr),
      m_bImmiStop(false),
      m_bStopFight(false),
      m_bFightStarted(false),
      m_bActionPlaying(false),
      m_bFinishFight(false),
      m_bPasering(false),
      m_eFightType(FightTypeOpening),
      m_nSpeedIndex(0),
      m_nRecordSpeedIndex(1),
      m_nRoundsLeft(0),
      m_bWin(false),
      m_bBeginPlayBack(false),
      m_bIsOpenFight(false),
      m_nCurrentRound(0),
      m_nStar(1),
      m_bIsFightProNotify(false),
      m_pRoleSite(nullptr),
      m_pTargetSite(nullptr)
{
    // The scale multiplies the time the battle's actions receive: at 1.5 a frame of 20 ms moves
    // them on by 30 ms. The update scheduler is given no scale here and keeps real time.
    m_pFightScheduler->setTimeScale(kNormalTimeScale);
    m_pFightScheduler->scheduleUpdateForTarget(m_pFightActionManager, kCCPrioritySystem, false);
}

FightManager::~FightManager()
{
    // Done while the driving scheduler is still held, so that it stops stepping two clocks which
    // are released further down.
    stopDrivingClock();
    CC_SAFE_RELEASE(m_pDrivingScheduler);
    // A battle left mid-build must not leave the director on a clock that is about to go.
    if (m_nFightModeDepth > 0) {
        // Folds any nesting into one level, so a single end call restores the director: a depth of
        // 3 becomes 1, then 0, and the saved pair goes back.
        m_nFightModeDepth = 1;
        endFightMode();
    }
    clearFightActionAndEvents();
    setFomatDataVo({});
    // Actions never stepped (a battle that did not start) hold their nodes, which hold this manager.
    m_pFightActionManager->removeAllActions();
    m_pFightScheduler->unscheduleAll();
    m_pUpdateScheduler->unscheduleAll();
    m_pFightActionManager->release();
    m_pFightScheduler->release();
    m_pUpdateScheduler->release();
}

// Clears what an earlier battle left behind. finishFight does not empty the two queues, so trees
// that never played are released here, and the stop flag is lowered so that new events can be
// built and pushed.
void FightManager::resetFight()
{
    m_bWin = false;
    m_bStopFight = false;
    // The grid's sites go with it; the manager keeps no pointer into them.
    m_pRoleSite = nullptr;
    m_pTargetSite = nullptr;
    clearUnitIndexes();
    Singleton<FightLayer>::instance()->resetFightSite();
    clearFightActionAndEvents();
}

void FightManager::setFightType(FightType eType)
{
    m_eFightType = eType;
    UIFight* pHud = Singleton<UIFight>::instance();
    switch (eType) {
        case FightTypeMapStage:
        case FightTypeGoldMonster:
        case FightTypeTimeDungeon: pHud->changeToShowNone(); break;
        case FightTypeArena:
        case FightTypeEquipTower:
        case FightTypeFriend: pHud->changeToTwoPlayerFight(); break;
        default: break;
    }
}

// This and the forwards below do nothing while no play mode is set, so callers need not check for
// one.
void FightManager::startFightTask()
{
    if (m_pPlayMode) m_pPlayMode->onStateFightTask();
}

void FightManager::completeTask()
{
    Singleton<SceneFight>::instance()->completeTask();
}

void FightManager::onFightLayerOnEnter()
{
    if (m_pPlayMode) m_pPlayMode->onFightLayerOnEnter();
}

void FightManager::onFightStartAnimationFinish()
{
    if (m_pPlayMode) m_pPlayMode->onFightStartAnimationFinish();
}

void FightManager::onFightEndButton()
{
    if (m_pPlayMode) m_pPlayMode->onFightEndButton();
}

void FightManager::onFightActionsComplete()
{
    if (m_pPlayMode) m_pPlayMode->onFightActionsComplete();
}

void FightManager::onWin()
{
    if (m_pPlayMode) m_pPlayMode->onWin();
}

void FightManager::onLost()
{
    if (m_pPlayMode) m_pPlayMode->onLost();
}

void FightManager::onCheckAttackSite()
{
    if (m_pPlayMode) m_pPlayMode->onCheckFightSite();
}

void FightManager::startFight()
{
    // Set before the listeners and the mode are told: a tree pushed from their callbacks then
    // plays at once, whereas trees pushed before the start only wait in the queue.
    m_bFightStarted = true;
    m_bImmiStop = false;
    m_bFinishFight = false;
    m_fightNotify.notifyInterface([](IGameFight* pListener) { pListener->onStartPlayFight(); });
    // Takes up the speed of the previous battle, which finishFight recorded; a last battle at
    // index 2 starts this one at a scale of 2.0.
    changeSpeed(m_nRecordSpeedIndex);

    CCScheduler* pDirectorScheduler = CCDirector::sharedDirector()->getScheduler();
    // The scheduler that was given the two clocks is remembered and retained. The director may
    // hold a different one later, as it does in fight mode, and the clocks must be taken off the
    // one they were put on.
    if (m_pDrivingScheduler != pDirectorScheduler) {
        stopDrivingClock();
        CC_SAFE_RELEASE(m_pDrivingScheduler);
        m_pDrivingScheduler = pDirectorScheduler;
        m_pDrivingScheduler->retain();
    }
    m_pDrivingScheduler->scheduleUpdateForTarget(m_pFightScheduler, 0, false);
    m_pDrivingScheduler->scheduleUpdateForTarget(m_pUpdateScheduler, 0, false);

    // The designers' text is a plain number of rounds; it is read, not evaluated.
    FormulaVo* pFormula = FormulaTable::sharedTable()->indexFormulaVoByBaseId(kRoundFormulaId);
    // Without the formula the count starts at 0.
    m_nRoundsLeft = pFormula ? Utils::converToInt(pFormula->getExpression()) : 0;
    showRoundCount();
    m_nCurrentRound = 0;
    if (m_pPlayMode) m_pPlayMode->onFightStart();
}

void FightManager::startPlayFight()
{
    // The target is marked before the first tree starts, so its ring is on the field when the
    // attack begins.
    checkHeroAttackSite();
    playFrontFightEventAction();
}

void FightManager::finishFight(bool bWin, bool bNotify)
{
    m_nCurrentRound = 0;
    // A second call, such as existFight after a regular end, changes nothing but the round. The
    // flag is raised before the mode is called, so a mode that calls back into finishFight is
    // stopped here too.
    if (m_bFinishFight) return;
    m_bFinishFight = true;
    if (!m_pPlayMode) return;

    // The mode is told first, while the sites, unit indexes and flags of the battle are still
    // there to be read.
    m_pPlayMode->onFightFinish();
    m_bFightStarted = false;
    m_bActionPlaying = false;
    m_bPasering = false;

    // Recorded before the index returns to 1 below, otherwise each battle would start at the
    // normal speed. A mode that wants another value sets it after finishFight returns.
    m_nRecordSpeedIndex = m_nSpeedIndex;
    m_nStar = 1;
    m_pFightScheduler->setTimeScale(kNormalTimeScale);
    m_nSpeedIndex = 1;

    if (bWin)
        Sound::play(kWinAudioId);
    else if (!getBeginPlayBack())
        Sound::play(kLoseAudioId);

    Singleton<RoleManager>::instance()->updateAttributes(
        {KeyValue(KeyValue::IntKey(kFightStateAttribute), "0")});

    if (bNotify)
        m_fightNotify.notifyInterface([bWin](IGameFight* pListener) { pListener->onFinishPlayFight(bWin); });

    UIFight* pHud = Singleton<UIFight>::instance();
    if (SkillOptBar* pBar = pHud->getSkillOptBar()) {
        // Without this, a later tap on the bar would still go to the mode of the battle that has
        // ended.
        pBar->setDelegate(nullptr);
        pBar->setEnable(false);
        pBar->resetSkillButton();
    }
    pHud->hideEndButton(true);
    if (AutoFightButton* pAuto = pHud->getAutoButton()) pAuto->setUnused(false);

    Singleton<FightLayer>::instance()->resetFightSite();
    m_pRoleSite = nullptr;
    m_pTargetSite = nullptr;
    clearUnitIndexes();
    m_announcedRounds.clear();
    stopDrivingClock();
    setIsOpenFight(false);
}

void FightManager::stopDrivingClock()
{
    // Null until the first startFight. The scheduler itself stays retained afterwards, so the next
    // battle can compare it with the director's.
    if (!m_pDrivingScheduler) return;
    m_pDrivingScheduler->unscheduleUpdateForTarget(m_pFightScheduler);
    m_pDrivingScheduler->unscheduleUpdateForTarget(m_pUpdateScheduler);
}

void FightManager::stopFight(bool bImmediate)
{
    // Ignored before the start and on a repeated stop, so the mode hears of a stop only once.
    if (!m_bFightStarted || m_bStopFight) return;
    stopAsyncMakeEventAction();
    m_bImmiStop = bImmediate;
    if (m_pPlayMode) m_pPlayMode->onFightStop();
    // Raised only after the mode's onFightStop, because pushFightEventAction drops every tree from
    // here on. A mode that wants a last tree played has to push it inside that call.
    m_bStopFight = true;
}

void FightManager::existFight()
{
    stopFight(true);
    // Counts as a loss, but the listeners of onFinishPlayFight are not told.
    finishFight(false, false);
}

bool FightManager::checkCanAutoFight() const
{
    if (m_eFightType != FightTypeMapStage) return true;
    // A map stage allows it once the stage has been won with every star.
    PositionElementVo* pStage = Singleton<MapManager>::instance()->getSelectPositonElement();
    // No selected stage means no auto fight; 3 stars allow it, 2 do not.
    return pStage && pStage->m_nStar >= kAutoFightStars;
}

void FightManager::pushFightEventToQueue(const FightProtocol::FightEventVO& event)
{
    // The event's message is read as the star count. Each present event overwrites the last, so
    // after messages "3" and "2" the value is 2; an event that is not present is queued but leaves
    // the count alone.
    if (event.present == 1) m_nStar = Utils::converToInt(event.fightMsg.message);
    m_fightEventQueue.push_back(event);
}

void FightManager::checkFightEventToMake()
{
    // While a build is running nothing needs starting: its finish callback takes the next event
    // from the queue, including one added meanwhile.
    if (!m_bPasering) onFightEventActionsAsyncFinish();
}

// Both the start of the build chain and its continuation. Each finished build calls it again,
// until the queue is empty and the flag drops, after which checkFightEventToMake has to start a
// new chain.
void FightManager::onFightEventActionsAsyncFinish()
{
    if (m_bStopFight) return;
    if (m_fightEventQueue.empty()) {
        CCLogDetail("m_bPasering");
        m_bPasering = false;
        return;
    }
    m_bPasering = true;
    CCLogDetail("m_fightEventQueue count:%d ", static_cast<int>(m_fightEventQueue.size()));
    // The builder keeps its own copy of the event.
    makeFightEventActionAsync(
        m_fightEventQueue.front(), [this](CCAutoState* pState) { pushFightEventAction(pState); },
        [this]() { onFightEventActionsAsyncFinish(); });
    // Removed only after the builder has been called, which relies on the finish callback coming
    // on a later frame. Called back inside the call, this method would find the same event at the
    // front and build it twice.
    m_fightEventQueue.pop_front();
}

void FightManager::pushFightEventAction(CCAutoState* pState)
{
    if (m_bStopFight || !pState) return;
    // The queue owns one reference to each waiting tree. It is given up when the tree starts or
    // when the queue is cleared.
    pState->retain();
    m_actionQueue.push_back(pState);
    if (!m_bActionPlaying && m_bFightStarted) playFrontFightEventAction();
    CCLogDetail("4 ------>pushFightEventAction count:%d ", static_cast<int>(m_actionQueue.size()));
}

void FightManager::playFrontFightEventAction()
{
    if (m_bActionPlaying) return;
    CCAssert(m_bFightStarted, "m_bFightStarted");
    if (!m_bFightStarted || m_actionQueue.empty()) return;
    CCAutoState* pState = m_actionQueue.front();
    // The tree leaves the queue and the playing flag goes up before startState, so a tree that
    // ends at once finds consistent state when onPlayFightEventActionFinish runs inside the call.
    m_actionQueue.pop_front();
    m_bActionPlaying = true;
    pState->startState(nullptr);
    // Ends the queue's ownership; from here the tree has to be kept alive by whatever is running
    // it.
    pState->release();
    CCLogDetail("6 ------>playFrontFightEventAction count:%d ", static_cast<int>(m_actionQueue.size()));
}

void FightManager::onPlayFightEventActionFinish()
{
    CCLogDetail("5 ------>onPlayFightEventActionFinish");
    // After a stop the chain ends here: no next tree, no higher round and no word to the mode.
    if (m_bStopFight) return;
    m_bActionPlaying = false;
    // The next tree is started before the round is raised and onNextRound runs. A mode that pauses
    // in onNextRound therefore freezes a tree that has already begun, and the mode's own finish
    // hook is called only when no tree was waiting.
    if (!m_actionQueue.empty())
        playFrontFightEventAction();
    else if (m_pPlayMode)
        m_pPlayMode->onPlayFightEventActionFinish();
    ++m_nCurrentRound;
    if (m_pPlayMode) m_pPlayMode->onNextRound();
}

void FightManager::clearFightActionAndEvents()
{
    for (CCAutoState* pState : m_actionQueue) pState->release();
    m_actionQueue.clear();
    m_fightEventQueue.clear();
}

void FightManager::downRound()
{
    // Shown before it is lowered. With 30 rounds, startFight and the first downRound both show 30,
    // and the second downRound shows 29.
    showRoundCount();
    --m_nRoundsLeft;
}

void FightManager::showRoundCount()
{
    Singleton<UIFight>::instance()->setCount(Utils::convertToString(m_nRoundsLeft), kRoundCountColor);
}

bool FightManager::isRoleAlive() const
{
    return isLiving(m_pRoleSite);
}

void FightManager::checkHeroAttackSite()
{
    // Old target and rings go before the role is checked, so a dead or missing role leaves no
    // enemy marked.
    m_pTargetSite = nullptr;
    FightLayer* pField = Singleton<FightLayer>::instance();
    for (int nX = 0; nX < FightLayer::kGridSize; ++nX) {
        for (int nY = 0; nY < FightLayer::kGridSize; ++nY) {
            if (FightSite* pSite = pField->getFightSiteByIndex(FightConstants::kEnemySide, nX, nY)) pSite->showTargetRing(false);
        }
    }
    if (!isRoleAlive()) return;

    // The role's own row first, front to back; then every enemy, column by column.
    const int nRoleRow = m_pRoleSite->getY();
    // For a role in row 1 this tries (0,1), (1,1) and (2,1). If none of them lives, the second
    // search starts over at (0,0), (0,1), (0,2), (1,0) and takes the first living enemy.
    for (int nX = 0; nX < FightLayer::kGridSize && !m_pTargetSite; ++nX) {
        FightSite* pSite = pField->getFightSiteByIndex(FightConstants::kEnemySide, nX, nRoleRow);
        if (isLiving(pSite)) m_pTargetSite = pSite;
    }
    for (int nX = 0; nX < FightLayer::kGridSize && !m_pTargetSite; ++nX) {
        for (int nY = 0; nY < FightLayer::kGridSize && !m_pTargetSite; ++nY) {
            FightSite* pSite = pField->getFightSiteByIndex(FightConstants::kEnemySide, nX, nY);
            if (isLiving(pSite)) m_pTargetSite = pSite;
        }
    }
    if (m_pTargetSite) m_pTargetSite->showTargetRing(true);
}

// Adds rings around the target that checkHeroAttackSite chose. Rings from an earlier type stay lit
// until the clear type, or a new target search, puts them out.
void FightManager::checkSkillAttackSite(SkillAttackSiteType eType)
{
    if (!m_pTargetSite || !isRoleAlive()) return;
    // A range test, so the column type must stay the lowest enumerator and the clear type the
    // highest.
    if (eType < SkillAttackSiteColumn || eType > SkillAttackSiteClear) return;
    FightLayer* pField = Singleton<FightLayer>::instance();
    const int nTargetX = m_pTargetSite->getX();
    const int nTargetY = m_pTargetSite->getY();
    for (int nX = 0; nX < FightLayer::kGridSize; ++nX) {
        for (int nY = 0; nY < FightLayer::kGridSize; ++nY) {
            FightSite* pSite = pField->getFightSiteByIndex(FightConstants::kEnemySide, nX, nY);
            // The main target keeps its ring whatever the type, even when the others are cleared.
            if (!pSite || pSite == m_pTargetSite) continue;
            if (eType == SkillAttackSiteClear) {
                pSite->showTargetRing(false);
                continue;
            }
            // With the target at (1,2), the column type covers (1,0) and (1,1), and the row type
            // covers (0,2) and (2,2).
            const bool bCovered = eType == SkillAttackSiteAll || (eType == SkillAttackSiteColumn && nX == nTargetX) ||
                                  (eType == SkillAttackSiteRow && nY == nTargetY);
            if (bCovered && isLiving(pSite)) pSite->showTargetRing(true);
        }
    }
}

void FightManager::changeSpeed(int nIndex)
{
    applySpeed(nIndex);
    m_nSpeedIndex = nIndex;
}

void FightManager::applySpeed(int nIndex)
{
    // Indexes 2 and 3 give the same scale of 2.0. Any other index leaves the scale as it was,
    // although changeSpeed still stores it as current.
    if (nIndex == 1)
        m_pFightScheduler->setTimeScale(kNormalTimeScale);
    else if (nIndex == 2 || nIndex == 3)
        m_pFightScheduler->setTimeScale(kFastTimeScale);
}

void FightManager::beginFightMode()
{
    // Calls may nest, and only the outermost swaps the director's pair. Nodes take their scheduler
    // and action manager from the director when created, so those made before the matching end run
    // on the battle's clock.
    if (m_nFightModeDepth++ > 0) return;
    CCDirector* pDirector = CCDirector::sharedDirector();
    m_pSavedScheduler = pDirector->getScheduler();
    m_pSavedActionManager = pDirector->getActionManager();
    // The director lets go of its old pair when given a new one, so it is retained here until
    // endFightMode puts it back.
    CC_SAFE_RETAIN(m_pSavedScheduler);
    CC_SAFE_RETAIN(m_pSavedActionManager);
    pDirector->setScheduler(m_pFightScheduler);
    pDirector->setActionManager(m_pFightActionManager);
}

void FightManager::endFightMode()
{
    // An end without its begin is the caller's bug; the director keeps what it has.
    CCAssert(m_nFightModeDepth > 0, "m_nFightModeDepth > 0");
    if (m_nFightModeDepth <= 0 || --m_nFightModeDepth > 0) return;
    CCDirector* pDirector = CCDirector::sharedDirector();
    pDirector->setScheduler(m_pSavedScheduler);
    pDirector->setActionManager(m_pSavedActionManager);
    CC_SAFE_RELEASE_NULL(m_pSavedScheduler);
    CC_SAFE_RELEASE_NULL(m_pSavedActionManager);
}

void FightManager::pauseFight()
{
    // Works on the scheduler the director holds now, so it has to be called outside fight mode,
    // when that is the one driving the two clocks. Boards on the director's clock keep running
    // meanwhile.
    CCScheduler* pScheduler = CCDirector::sharedDirector()->getScheduler();
    pScheduler->pauseTarget(m_pFightScheduler);
    pScheduler->pauseTarget(m_pUpdateScheduler);
}

void FightManager::resumeFight()
{
    // Pauses are not counted: one resume undoes any number of them, and the battle goes on at the
    // speed it had.
    CCScheduler* pScheduler = CCDirector::sharedDirector()->getScheduler();
    pScheduler->resumeTarget(m_pFightScheduler);
    pScheduler->resumeTarget(m_pUpdateScheduler);
}
