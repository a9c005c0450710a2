/*
 * Holds the steps a play mode needs around a battle: naming the scenery, entering the battle
 * scene, asking whether to end, and queueing or closing off what is to be played. The functions
 * keep no state of their own; they act on the FightManager singleton and, where needed, on the
 * scene, field and alert singletons. askToEnd and answerEnd belong together, since the first
 * pauses the battle and the second resumes it.
 */
#include "GameModule/GameFight/PlayModeSteps.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameFight/FightEventTrees.h"
#include "GameModule/GameFight/SceneFight.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameWorldMap/CustomSecondTimer.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameScene/SceneSwitchLoad.h"
#include "GameUI/CommonUI/AlertBoard.h"

USING_NS_CC;

namespace PlayModeSteps {

namespace {

// Tower battles share this one scenery, whatever target the reply names.
const char* const kTowerScenery = "99";

FightManager* fightManager()
{
    return Singleton<FightManager>::instance();
}

}  // namespace

// An empty string means that no scenery was found; the reason is logged.
std::string sceneryName(FightManager::FightType eType, long long llTargetId)
{
    if (eType == FightManager::FightTypeEquipTower) return kTowerScenery;
    // Only the low 32 bits name the target.
    const int nTargetId = static_cast<int>(static_cast<unsigned int>(llTargetId & 0xffffffffLL));
    if (eType == FightManager::FightTypeMapStage) {
        PositionVo* pStage = Singleton<MapManager>::instance()->getPositionById(nTargetId);
        if (pStage) return Utils::convertToString(pStage->getMapId());
        CCLog("PlayModeSteps: stage %d of the battle record is not in PositionConfig", nTargetId);
        return "";
    }
    // A target whose low 32 bits are 0xffffffff becomes -1 and is turned down here just like 0.
    if (nTargetId > 0) return Utils::convertToString(nTargetId);
    CCLog("PlayModeSteps: the battle record names no target (%d)", nTargetId);
    return "";
}

// Type and mode are set before the scene change, because the tasks of the new scene already call
// back into the mode.
void enterBattle(IPlayMode* pMode, FightManager::FightType eType)
{
    FightManager* pManager = fightManager();
    pManager->setFightType(eType);
    pManager->setPlayMode(pMode);
    pManager->resetFight();
    Singleton<SceneNormalTrs>::instance()->changeToScene(Singleton<SceneFight>::instance(), nullptr);
}

void playAfterStartAnimation()
{
    FightManager* pManager = fightManager();
    pManager->startPlayFight();
    pManager->onFightStartAnimationFinish();
}

void askToEnd(const char* pszQuestionKey, IAlertBoard* pDelegate)
{
    LocalString* pTexts = Singleton<LocalString>::instance();
    AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
    pAlert->setContentText(pTexts->getStringByKey(pszQuestionKey));
    pAlert->setBtnCancelTitle(pTexts->getStringByKey("0_AlertCancel"));
    pAlert->setBtnOKTitle(pTexts->getStringByKey("0_AlertConfirm"));
    pAlert->setDelegate(pDelegate);
    pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    fightManager()->pauseFight();
}

// Resumes the battle for both answers, as a paused one could not go on to its end. The alert is a
// shared singleton, so the delegate is cleared to leave no pointer to this mode behind.
void answerEnd(AlertBoard* pBoard, bool bOk)
{
    FightManager* pManager = fightManager();
    pManager->resumeFight();
    if (pBoard) pBoard->setDelegate(nullptr);
    if (bOk && pManager->isFighting()) pManager->stopFight(false);
}

void pushResetAfterStop()
{
    FightManager* pManager = fightManager();
    // Clears what is still queued first, so that the closing state pushed below is the only thing
    // left to play. Its callback then lets the field check for the finish.
    pManager->clearFightActionAndEvents();
    CCAutoState* pLast = makeLastFightState();
    pLast->setCallBack(
        CCCallFunc::create(Singleton<FightLayer>::instance(), callfunc_selector(FightLayer::checkFightFinish)));
    pManager->pushFightEventAction(pLast);
}

bool isEmptyRecord(const FightProtocol::FightPlaybackVO& record)
{
    return record.startFight.openingEvent.unitActions.empty() && record.fightEvents.empty();
}

// Returns whether the record ends in a win. The last round with an end mark counts: marks 0, 0, 1
// give true, 0, 2 give false, and a record without a mark gives false.
bool queueRecord(const FightProtocol::FightPlaybackVO& record)
{
    FightManager* pManager = fightManager();
    pManager->pushFightEventAction(makeFightEventAction(record.startFight.openingEvent));
    bool bWin = false;
    for (const FightProtocol::FightEventVO& event : record.fightEvents) {
        pManager->pushFightEventToQueue(event);
        if (event.fightEnd != 0) bWin = event.fightEnd == 1;
    }
    return bWin;
}

// Acts only when nothing is playing, queued or being made. Returns true when it has asked the
// field to finish.
bool finishIfPlayedOut()
{
    FightManager* pManager = fightManager();
    if (!pManager->isFighting() || pManager->isActionPlaying() || pManager->getFightActionCount() > 0 ||
        pManager->getFightEventCount() > 0 || pManager->isMakingFightEvent())
        return false;
    CCLog("PlayModeSteps: the record ended without a deciding round; the battle ends as lost");
    Singleton<FightLayer>::instance()->checkFightFinish();
    return true;
}

}  // namespace PlayModeSteps
