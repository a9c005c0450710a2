/*
 * Builds the state trees that play one fight event, after loading the armatures its actions name.
 * The synchronous way loads everything and returns one tree for the whole event. The asynchronous
 * way hands the event to a single shared helper, which waits for the load and then builds and
 * pushes one tree per scheduler tick until the actions run out or a stop is asked for. Each tree
 * ends in a callback that carries the battle on, wins it or loses it. As the helper holds one
 * event at a time, a new request replaces the event and callbacks of the one before.
 */
#include "GameEffect/ActionStrategy/FightEventAction.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameCache/ArmatureCache.h"
#include "GameEffect/ActionStrategy/ActionRecordCheck.h"
#include "GameEffect/ActionStrategy/ActionStrategy.h"
#include "GameEffect/ActionStrategy/ActionStrategyConstants.h"
#include "GameEffect/HeroUnitEffect.h"
#include "GameModule/GameFight/BattleStage.h"
#include "GameModule/GameFight/FightEventTrees.h"
#include "GameModule/GameFight/FightManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FightProtocol;

namespace {

// Made on the first battle and never destroyed: a load it waits for may finish as the process ends.
makeFightEventActionAsyncHelp& actionHelper()
{
    static makeFightEventActionAsyncHelp* s_pHelper = new makeFightEventActionAsyncHelp();
    return *s_pHelper;
}
// Read by the helper on each tick and cleared by each new asynchronous request, so a stop never
// carries over to the next event.
bool s_bStopAsyncMakeAction = false;

void appendArmature(const std::string& strName, int nSkillId, FightResourceList& resources)
{
    if (strName.empty() || !isUsableArmatureName(strName, "skill", nSkillId)) return;
    resources.push_back(strName);
}

// Names are checked one by one, so an unusable one drops out without losing the rest of the list.
void appendList(const std::string& strNames, int nSkillId, FightResourceList& resources)
{
    Utils::StringDeque names;
    Utils::split(strNames, "|", names, true);
    for (const std::string& strName : names) appendArmature(strName, nSkillId, resources);
}

void collectEventResources(const FightEventVO& event, FightResourceList& resources)
{
    for (const UnitActionEventVO& action : event.unitActions) calcUnitActionResource(action, resources);
}

}  // namespace

// Gathers the armatures of the skill's four effect fields; the "its" and hit fields are lists, the
// eyes and bullet fields single names. An unknown skill adds nothing. Duplicates are not filtered
// here.
void calcUnitActionResourceBySkillId(int nSkillId, FightResourceList& resources)
{
    SkillBaseVo* pSkill = Singleton<SkillManager>::instance()->getSkillVoById(nSkillId);
    if (!pSkill) return;
    appendArmature(pSkill->getEffectEyes(), nSkillId, resources);
    appendList(pSkill->getEffectIts(), nSkillId, resources);
    appendArmature(pSkill->getEffectBullet(), nSkillId, resources);
    appendList(pSkill->getEffectHit(), nSkillId, resources);
}

void calcUnitActionResource(const UnitActionEventVO& action, FightResourceList& resources)
{
    if (action.skillId != 0) calcUnitActionResourceBySkillId(action.skillId, resources);
    // The revival armatures belong to no skill, so they are added even when the skill id is 0.
    if (!action.effect8.empty()) {
        resources.push_back(ActionStrategyConstants::kReviveTop);
        resources.push_back(ActionStrategyConstants::kReviveBottom);
    }
}

void setupFightEventFinishCallBack(int nResult, CCSerialState* pTree)
{
    // Set while the tree is being built, before it plays; a result of 0 therefore also sets it to
    // false.
    Singleton<FightManager>::instance()->setIsWin(nResult == 1);
    CCCallFunc* pCallBack = nullptr;
    if (nResult == 1)
        pCallBack = CCCallFunc::create(&battleStage(), callfunc_selector(IBattleStage::won));
    else if (nResult != 0)
        pCallBack = CCCallFunc::create(&battleStage(), callfunc_selector(IBattleStage::lost));
    else
        pCallBack = CCCallFunc::create(Singleton<FightManager>::instance(),
                                       callfunc_selector(FightManager::onPlayFightEventActionFinish));
    pTree->setCallBack(pCallBack);
}

CCSerialState* makeFightEventAction(const FightEventVO& event)
{
    FightResourceList resources;
    collectEventResources(event, resources);
    Singleton<ArmatureLoader>::instance()->addResouces(resources);

    CCSerialState* pTree = CCSerialState::create();
    for (const UnitActionEventVO& action : event.unitActions) doMakeFightEventActionOnce(action, pTree);
    setupFightEventFinishCallBack(event.fightEnd, pTree);
    return pTree;
}

// The event, the callbacks and the cleared stop flag are all in place before the load is
// requested, because onLoadResourceBack starts the ticks that read them.
void makeFightEventActionAsync(const FightEventVO& event, FightActionPushCallback pushCallback,
                               FightEventFinishCallback finishCallback)
{
    FightResourceList resources;
    collectEventResources(event, resources);
    actionHelper().setFightEventVo(event);
    actionHelper().setCallbacks(std::move(pushCallback), std::move(finishCallback));
    s_bStopAsyncMakeAction = false;
    Singleton<ArmatureLoader>::instance()->addResouceAsync(
        resources,
        CCCallFunc::create(&actionHelper(), callfunc_selector(makeFightEventActionAsyncHelp::onLoadResourceBack)));
}

void stopAsyncMakeEventAction()
{
    // Takes effect on the helper's next tick, which builds nothing more but still runs the finish
    // callback. A stop during the load is noticed on the first tick after it.
    s_bStopAsyncMakeAction = true;
}

CCAutoState* makeLastFightState()
{
    return LastFightState::create();
}

makeFightEventActionAsyncHelp::makeFightEventActionAsyncHelp()
    : m_pEventActionSerial(nullptr), m_nNextAction(0), m_bScheduled(false)
{
}

makeFightEventActionAsyncHelp::~makeFightEventActionAsyncHelp()
{
    CC_SAFE_RELEASE(m_pEventActionSerial);
}

void makeFightEventActionAsyncHelp::setFightEventVo(const FightEventVO& event)
{
    // Copied, because the actions are read over later ticks, when the caller's event may be gone.
    m_event = event;
}

void makeFightEventActionAsyncHelp::setCallbacks(FightActionPushCallback pushCallback,
                                                 FightEventFinishCallback finishCallback)
{
    m_pushCallback = std::move(pushCallback);
    m_finishCallback = std::move(finishCallback);
}

void makeFightEventActionAsyncHelp::onLoadResourceBack()
{
    m_nNextAction = 0;
    m_bScheduled = true;
    // An interval of 0 calls the selector every frame, so the cost of building is spread at one
    // action per frame.
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(makeFightEventActionAsyncHelp::nextFightEventAction), this, 0, false);
}

void makeFightEventActionAsyncHelp::nextFightEventAction(float)
{
    // An event without actions still hands over one tree, so its end reaches the battle like any other.
    const bool bEmptyEvent = m_event.unitActions.empty() && m_nNextAction == 0;
    // With three actions, ticks one to three build and the fourth finishes. An empty event builds
    // on its first tick and finishes on its second, once the counter has moved to 1.
    if (s_bStopAsyncMakeAction || (m_nNextAction >= m_event.unitActions.size() && !bEmptyEvent)) {
        makeFightEventActionFinish();
        return;
    }
    CCAssert(!m_pEventActionSerial, "!m_pEventActionSerial");
    CC_SAFE_RELEASE_NULL(m_pEventActionSerial);
    m_pEventActionSerial = CCSerialState::create();
    // Our own reference, given back at the end of this tick; whoever receives the tree in the push
    // callback must retain it to keep it.
    m_pEventActionSerial->retain();
    if (!bEmptyEvent) doMakeFightEventActionOnce(m_event.unitActions[m_nNextAction], m_pEventActionSerial);
    ++m_nNextAction;
    const bool bLast = m_nNextAction >= m_event.unitActions.size();
    // Only the last tree carries the event's result. The earlier ones get 0, so the battle goes on
    // with the next action instead of ending early.
    setupFightEventFinishCallBack(bLast ? m_event.fightEnd : 0, m_pEventActionSerial);
    // Checked again so that a stop raised while the action was being built keeps its tree from
    // being pushed.
    if (!s_bStopAsyncMakeAction) {
        CCAssert(m_pushCallback, "m_pushCallback");
        if (m_pushCallback) m_pushCallback(m_pEventActionSerial);
    }
    CC_SAFE_RELEASE_NULL(m_pEventActionSerial);
}

void makeFightEventActionAsyncHelp::makeFightEventActionFinish()
{
    // Unscheduled before the finish callback runs: that callback may start another event on this
    // same helper, whose new schedule must not be removed afterwards.
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(makeFightEventActionAsyncHelp::nextFightEventAction), this);
    m_bScheduled = false;
    CC_SAFE_RELEASE_NULL(m_pEventActionSerial);
    CCAssert(m_finishCallback, "m_finishCallback");
    // The callback may start the next event, which replaces the callbacks held here.
    FightEventFinishCallback finishCallback = m_finishCallback;
    if (finishCallback) finishCallback();
}
