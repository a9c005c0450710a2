/*
 * Plays the visual effects of a battle as states that complete themselves. ArmatureEffect lets its
 * armature drive it: the end of a movement completes the state, and frame events go to the state's
 * event slot. BulletEffect ignores both callbacks and ends with its flight, while FullScreenEffect
 * keeps them and adds the arrival event. ScreenMove draws nothing itself but moves the shared
 * battlefield node on the fight manager's clock, so it has to put that node back on completing and
 * on stopping.
 */
#include "GameEffect/GameEffect.h"

#include <cstdio>

#include "Common/Singleton.h"
#include "GameEffect/StateCreate.h"
#include "GameModule/GameFight/BattleStage.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameEffect/EffectShared.h"

namespace {

const float kEffectAnimationScale = 0.85f;
const float kBulletSpeed = 1500.0f;
// 180 divided by pi: ccpAngleSigned answers in radians, while setRotation takes degrees.
const float kRadiansToDegrees = 57.29577951f;

const float kShakeOffset = 15.0f;
// One swing takes 0.02 s to the left and 0.04 s to the right. Three swings make 0.18 s, and the
// 0.02 s return home brings the shake to 0.2 s.
const float kShakeHalfStep = 0.02f;
// CCEaseIn raises the elapsed share of time to this power. At 0.5 a quarter of the time covers
// half the way, so each swing starts fast and slows down.
const float kShakeEaseRate = 0.5f;
const unsigned int kShakeRepeats = 3;

// The battlefield node itself is not on the battle clock; its shake is.
CCActionManager* battleClock()
{
    return Singleton<FightManager>::instance()->getActionManager();
}

}  // namespace

ArmatureEffect::ArmatureEffect(const char* pszName, IEffectPosition* pPosition, bool bFlipped,
                               EffectLayer eLayer)
    : EffectState(pPosition, eLayer),
      m_pArmature(createEffectArmature(pszName)),
      m_strName(pszName ? pszName : ""),
      m_bFlipped(bFlipped)
{
    CCArmatureAnimation* pAnimation = m_pArmature->getAnimation();
    // The selectors name virtual methods, so the overrides of BulletEffect receive these calls.
    pAnimation->setFrameEventCallFunc(this, frameEvent_selector(ArmatureEffect::onAnimationFrame));
    pAnimation->setMovementEventCallFunc(this, movementEvent_selector(ArmatureEffect::onMovementEvent));
    m_pArmature->setScaleX(bFlipped ? -1.0f : 1.0f);
    // Scales the playing speed, not the size of the picture.
    pAnimation->setAnimationScale(kEffectAnimationScale);
    addChild(m_pArmature);
}

ArmatureEffect::~ArmatureEffect()
{
    // The armature is still a child here, as CCNode's destructor runs later. Clearing the
    // callbacks keeps an armature retained elsewhere from calling a destroyed state.
    CCArmatureAnimation* pAnimation = m_pArmature->getAnimation();
    pAnimation->setFrameEventCallFunc(NULL, NULL);
    pAnimation->setMovementEventCallFunc(NULL, NULL);
}

ArmatureEffect* ArmatureEffect::create(const char* pszName, IEffectPosition* pPosition, bool bFlipped,
                                       EffectLayer eLayer, const CCPoint&)
{
    return autoreleasedState(new ArmatureEffect(pszName, pPosition, bFlipped, eLayer));
}

const char* ArmatureEffect::getStateName()
{
    return "ArmatureEffect";
}

void ArmatureEffect::startStateAction()
{
    EffectState::startStateAction();
    // An armature without movements would never end: the effect is skipped.
    if (!playFirstMovement(m_pArmature)) stateComplete();
}

std::string ArmatureEffect::getStateArguments() const
{
    return m_strName + ", " + describePlacement() + (m_bFlipped ? ", flipped" : "");
}

void ArmatureEffect::onMovementEvent(CCArmature*, MovementEventType eType, const char*)
{
    if (eType == COMPLETE || eType == LOOP_COMPLETE) stateComplete();
}

void ArmatureEffect::onAnimationFrame(CCBone*, const char* pszEvent, int, int)
{
    getStateEventSlot()->triggerStateEvents(pszEvent);
}

BulletEffect::BulletEffect(const char* pszName, IEffectPosition* pFrom, IEffectPosition* pTo,
                           EffectLayer eLayer)
    : ArmatureEffect(pszName, pFrom, false, eLayer),
      m_targetPoint(pTo ? pTo->getPosition() : CCPointZero),
      m_fFlightTime(0.0f)
{
    const CCPoint from = pFrom ? pFrom->getPosition() : CCPointZero;
    // A distance of 750 takes 0.5 s. The time is fixed here, so a shooter that moves before the
    // start changes the bullet's speed and not its duration. A missing position counts as the
    // origin.
    m_fFlightTime = ccpDistance(m_targetPoint, from) / kBulletSpeed;
}

BulletEffect* BulletEffect::create(const char* pszName, IEffectPosition* pFrom, IEffectPosition* pTo, bool,
                                   EffectLayer eLayer)
{
    return autoreleasedState(new BulletEffect(pszName, pFrom, pTo, eLayer));
}

const char* BulletEffect::getStateName()
{
    return "BulletEffect";
}

void BulletEffect::startStateAction()
{
    // Bypasses ArmatureEffect's version, which would complete the state at once for an armature
    // without movements. Such a bullet still has to fly and arrive.
    CCAutoState::startStateAction();
    playFirstMovement(m_pArmature);
    const CCPoint direction = ccpSub(m_targetPoint, getPosition());
    // The picture points right at rotation 0. A target straight above gives -90, and since
    // setRotation turns clockwise, the bullet points up.
    m_pArmature->setRotation(ccpAngleSigned(direction, ccp(1, 0)) * kRadiansToDegrees);
    bindCallBackAndRunAction(CCMoveTo::create(m_fFlightTime, m_targetPoint));
}

void BulletEffect::stateComplete()
{
    // The states hanging under the arrival start before this one completes. The extra reference
    // keeps the object alive if one of them drops the last other one.
    retain();
    getStateEventSlot()->triggerStateEvents(kArrivalEvent);
    EffectState::stateComplete();
    release();
}

std::string BulletEffect::getStateArguments() const
{
    char szTarget[64];
    snprintf(szTarget, sizeof(szTarget), "to %g,%g", m_targetPoint.x, m_targetPoint.y);
    return m_strName + ", " + describePlacement() + ", " + szTarget;
}

// Left empty so that the end of the bullet's own animation does not complete the state before it
// arrives.
void BulletEffect::onMovementEvent(CCArmature*, MovementEventType, const char*) {}

void BulletEffect::onAnimationFrame(CCBone*, const char*, int, int) {}

FullScreenEffect::FullScreenEffect(const char* pszName, IEffectPosition* pPosition, bool bFlipped)
    : ArmatureEffect(pszName, pPosition, bFlipped, TOP_LAYER)
{
}

FullScreenEffect* FullScreenEffect::create(const char* pszName, IEffectPosition* pPosition, bool bFlipped,
                                           const CCPoint&)
{
    return autoreleasedState(new FullScreenEffect(pszName, pPosition, bFlipped));
}

const char* FullScreenEffect::getStateName()
{
    return "FullScreenEffect";
}

void FullScreenEffect::stateComplete()
{
    // Holds the state through the events it fires, as in BulletEffect.
    retain();
    // Leaving the battle stops it: what hangs under it must not start then.
    if (!isStoped()) getStateEventSlot()->triggerStateEvents(kArrivalEvent);
    EffectState::stateComplete();
    release();
}

ScreenMove* ScreenMove::create(HeroUnit* pUnit)
{
    return autoreleasedState(new ScreenMove(pUnit));
}

const char* ScreenMove::getStateName()
{
    return "ScreenMove";
}

void ScreenMove::startStateAction()
{
    CCAutoState::startStateAction();
    CCNode* pField = battleStage().field();
    // Taken from the stage and not from the field's current position, which another shake may have
    // displaced.
    m_homePosition = battleStage().fieldHome();
    const CCPoint left = ccp(m_homePosition.x - kShakeOffset, m_homePosition.y);
    const CCPoint right = ccp(m_homePosition.x + kShakeOffset, m_homePosition.y);
    CCFiniteTimeAction* pSwing =
        CCSequence::create(EffectShared::easedMove(kShakeHalfStep, left, kShakeEaseRate),
                           EffectShared::easedMove(kShakeHalfStep * 2, right, kShakeEaseRate), NULL);
    // The callback comes last in the sequence, after the move home, and completes the state.
    CCAction* pShake = CCSequence::create(
        CCRepeat::create(pSwing, kShakeRepeats), CCMoveTo::create(kShakeHalfStep, m_homePosition),
        CCCallFunc::create(this, callfunc_selector(ScreenMove::onShakeEnd)), NULL);
    // Added paused when the field is not running, as CCNode::runAction does on the node's own
    // manager.
    battleClock()->addAction(pShake, pField, !pField->isRunning());
}

void ScreenMove::onShakeEnd()
{
    stateComplete();
}

// Needs the home point that startStateAction stored.
void ScreenMove::restoreHome()
{
    battleStage().field()->setPosition(m_homePosition);
}

void ScreenMove::stateComplete()
{
    restoreHome();
    CCAutoState::stateComplete();
}

void ScreenMove::stopState()
{
    CCNode* pField = battleStage().field();
    // The shake lives in the fight manager's action manager, which the field's own stopAllActions
    // does not reach. Both are emptied before the field is put back, so no action can move it
    // again. This also ends other actions running on the field.
    battleClock()->removeAllActionsFromTarget(pField);
    pField->stopAllActions();
    restoreHome();
    CCAutoState::stopState();
}

std::string ScreenMove::getStateArguments() const
{
    return describeHeroUnit(m_pHeroUnit);
}

CallFuncState* CallFuncState::create(CCObject* pTarget, SEL_CallFunc pFunc)
{
    return autoreleasedState(new CallFuncState(pTarget, pFunc));
}

const char* CallFuncState::getStateName()
{
    return "CallFuncState";
}

void CallFuncState::startStateAction()
{
    CCAutoState::startStateAction();
    // Through the engine's call, as every selector of a target is called.
    CCCallFunc* pCall = m_pTarget && m_pFunc ? CCCallFunc::create(m_pTarget, m_pFunc) : NULL;
    completeAtOnce(this, [pCall] {
        if (pCall) pCall->execute();
    });
}
