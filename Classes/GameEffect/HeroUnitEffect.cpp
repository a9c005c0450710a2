/*
 * Presents a battle as small states: runs to a target and back, body movements, attacks, knocks,
 * dodges, deaths, bar changes, summons and sounds. A state that takes time starts an action or an
 * armature movement, and the callback at its end calls stateComplete; a state with immediate work
 * hands a lambda to completeAtOnce. MoveToTargetEffect and MoveBackEffect work as a pair on the
 * unit's cell node, while BucketMove and DodgeMove shift the unit inside its cell. The attack
 * states borrow the body's event handlers from the unit and turn animation frames into state
 * events, which start the hits waiting on them. UnitDead sets the dead flag that several other
 * states test before they touch the unit.
 */
#include "GameEffect/HeroUnitEffect.h"
#include "CCLogDetail.h"

#include <cstdio>

#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "GameEffect/StateCreate.h"
#include "Common/Units/Utils.h"
#include "GameEffect/EffectPosition.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/BattleStage.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/ClipXXProgress.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameEffect/EffectShared.h"

namespace {

// The run out and the run home share this duration and ease rate, so a melee move takes 0.12 s
// each way however far the target stands.
const float kRunDuration = 0.12f;
const float kRunEaseRate = 0.35f;
// Event names as the skin's animation carries them. They differ from the names fired to the state
// events: the frame event "attack" becomes "attack_0" unless another name was given.
const char* const kAttackFrameEvent = "attack";
const char* const kBlackEndEvent = "black_end";

const float kKnockDistance = 30.0f;
const float kKnockDuration = 0.1f;
const float kJerkStep = 0.01f;
const float kKnockEaseRate = 0.4f;
// One repeat is two jerk steps, home and out again, so the whole knock lasts 0.1 + 10 x 0.02 +
// 0.01 = 0.31 s.
const unsigned int kJerkRepeats = 10;

const float kDodgeDistance = 50.0f;
// Used for the step out and the step back: a dodge takes 0.1 + 0.7 + 0.1 = 0.9 s in all.
const float kDodgeStep = 0.1f;
const float kDodgeWait = 0.7f;

// Towards larger x faces right.
void faceTowards(HeroUnit* pUnit, float fFromX, float fToX)
{
    // Equal x values give false, the same as a move to the left.
    if (pUnit) pUnit->setFace(fToX > fFromX);
}

// A point moved away from the enemy: right on the right side, left on the left side.
CCPoint awayFromEnemy(HeroUnit* pUnit, const CCPoint& home, float fDistance)
{
    // The unit must not be null. A unit without a site is handled as one on the left: with home x
    // 100 and distance 30 it goes to 70, while a right-side unit goes to 130.
    FightSite* pSite = pUnit->getFightSite();
    const bool bRight = pSite && pSite->getSiteType() != FightSite::SiteTypeLeft;
    return ccp(home.x + (bRight ? fDistance : -fDistance), home.y);
}

FightSite* siteOfNode(FightSiteNode* pNode)
{
    return pNode ? pNode->getFightSite() : NULL;
}

std::string siteKey(FightSite* pSite)
{
    // A missing site ends up as a null unit passed to describeHeroUnit, so that function has to go
    // on accepting null.
    return describeHeroUnit(pSite ? pSite->getHeroUnit() : NULL);
}

// Null while the HUD is not in a scene: it builds a bar each time it joins one.
SkillOptBar* skillBar()
{
    return battleStage().skillBar();
}

// The separator goes in once the text has content, so 3 and 5 give "3, 5" and an empty list gives
// an empty text.
std::string joinInts(std::initializer_list<int> values)
{
    std::string text;
    for (int nValue : values) {
        if (!text.empty()) text += ", ";
        text += Utils::convertToString(nValue);
    }
    return text;
}

}  // namespace

// MoveToTargetEffect

MoveToTargetEffect* MoveToTargetEffect::create(FightSiteNode* pMover, FightSiteNode* pTarget)
{
    return autoreleasedState(new MoveToTargetEffect(pMover, pTarget));
}

const char* MoveToTargetEffect::getStateName()
{
    return "MoveToTargetEffect";
}

void MoveToTargetEffect::startStateAction()
{
    CCAutoState::startStateAction();
    FightSite* pMoverSite = siteOfNode(m_pMover);
    FightSite* pTargetSite = siteOfNode(m_pTarget);
    // The mover's parent is needed below to convert the target point. Without it, or without a
    // site on either end, the state completes at once so that nothing waits for a run that cannot
    // start.
    if (!pMoverSite || !pTargetSite || !m_pMover->getParent()) {
        CCLog("MoveToTargetEffect: mover or target stands in no cell");
        stateComplete();
        return;
    }
    // The bar stays hidden after arrival; MoveBackEffect::stateComplete shows it again. A melee
    // attack therefore needs both states, in that order.
    pMoverSite->getUnitStatusBar()->setVisible(false);
    const CCPoint world = pTargetSite->getFrontSiteWorldPoint(pMoverSite);
    // Node positions are relative to the parent, so the world point in front of the target has to
    // be brought into the space of the mover's parent before it can serve as a move target.
    const CCPoint destination = m_pMover->getParent()->convertToNodeSpace(world);
    HeroUnit* pUnit = pMoverSite->getHeroUnit();
    faceTowards(pUnit, m_pMover->getPositionX(), destination.x);
    // The action moves the cell node, which carries the unit with it. CCCallFunc retains its
    // target, so this state stays alive until the sequence has ended.
    m_pMover->runAction(
        CCSequence::create(EffectShared::easedMove(kRunDuration, destination, kRunEaseRate),
                           CCCallFunc::create(this, callfunc_selector(MoveToTargetEffect::onArrived)), NULL));
    if (pUnit) pUnit->playBodyMovement(STAND);
}

void MoveToTargetEffect::onArrived()
{
    stateComplete();
}

void MoveToTargetEffect::stopState()
{
    // Stopping the actions also drops the pending onArrived call. The cell then jumps to its
    // original position, since a half-finished run would leave it between two cells.
    if (m_pMover) {
        m_pMover->stopAllActions();
        m_pMover->setPosition(m_pMover->getOrgPosition());
    }
    CCAutoState::stopState();
}

std::string MoveToTargetEffect::getStateArguments() const
{
    return siteKey(siteOfNode(m_pMover)) + " to " + siteKey(siteOfNode(m_pTarget));
}

// MoveBackEffect

MoveBackEffect* MoveBackEffect::create(HeroUnit* pUnit)
{
    return autoreleasedState(new MoveBackEffect(pUnit));
}

const char* MoveBackEffect::getStateName()
{
    return "MoveBackEffect";
}

FightSiteNode* MoveBackEffect::siteNode() const
{
    // Looked up through the unit on each call rather than stored, so the result follows the site
    // the unit has at that moment. Null when the unit or its site is missing.
    FightSite* pSite = m_pHeroUnit ? m_pHeroUnit->getFightSite() : NULL;
    return pSite ? pSite->getFightSiteNode() : NULL;
}

void MoveBackEffect::startStateAction()
{
    CCAutoState::startStateAction();
    FightSiteNode* pNode = siteNode();
    // The early exit still passes through this class's stateComplete, so the unit's facing is
    // reset even when there is no cell to move.
    if (!pNode) {
        CCLog("MoveBackEffect: unit %s stands in no cell", describeHeroUnit(m_pHeroUnit).c_str());
        stateComplete();
        return;
    }
    const CCPoint home = pNode->getOrgPosition();
    // Both x values are in the space of the cell's parent, so they can be compared directly; the
    // unit looks the way it runs.
    faceTowards(m_pHeroUnit, pNode->getPositionX(), home.x);
    pNode->runAction(
        CCSequence::create(EffectShared::easedMove(kRunDuration, home, kRunEaseRate),
                           CCCallFunc::create(this, callfunc_selector(MoveBackEffect::onArrived)), NULL));
    m_pHeroUnit->playBodyMovement(STAND);
}

void MoveBackEffect::onArrived()
{
    stateComplete();
}

void MoveBackEffect::stateComplete()
{
    // Undoes what the run to the target changed: the hidden status bar and the turned face. This
    // comes before the base call, so whatever the completion starts finds the unit already
    // restored.
    FightSite* pSite = m_pHeroUnit ? m_pHeroUnit->getFightSite() : NULL;
    if (pSite) pSite->getUnitStatusBar()->setVisible(true);
    if (m_pHeroUnit) m_pHeroUnit->resetFace();
    CCAutoState::stateComplete();
}

void MoveBackEffect::stopState()
{
    FightSiteNode* pNode = siteNode();
    // The rest of the run is skipped and the cell is put straight onto its home position, with the
    // onArrived callback dropped along with the action.
    if (pNode) {
        pNode->stopAllActions();
        pNode->setPosition(pNode->getOrgPosition());
    }
    CCAutoState::stopState();
}

std::string MoveBackEffect::getStateArguments() const
{
    return describeHeroUnit(m_pHeroUnit);
}

// BodyMovementEffect

BodyMovementEffect::BodyMovementEffect(HeroUnit* pUnit, UnitBodyMovement eMovement)
    : m_pHeroUnit(pUnit), m_eMovement(eMovement), m_pSkillBase(NULL), m_bHoldsSelf(false), m_bListening(false)
{
    CCArmature* pBody = pUnit ? pUnit->getBodyArmature() : NULL;
    // The movement count is tested first so that haveFrameEvent is not asked about a movement the
    // skin lacks. The result leads to a log line only; the state is built either way, and the
    // check looks at ATTACK whichever movement was requested.
    const bool bHasAttack = pBody && pBody->getAnimation()->getMovementCount() > ATTACK &&
                            Utils::haveFrameEvent(pBody, ATTACK, kAttackFrameEvent);
    if (!bHasAttack) {
        CCLog("BodyMovementEffect have no 'attack' event: %s", pBody ? pBody->getName().c_str() : "");
    }
}

BodyMovementEffect::~BodyMovementEffect()
{
    CC_SAFE_RELEASE(m_pSkillBase);
}

BodyMovementEffect* BodyMovementEffect::create(HeroUnit* pUnit, UnitBodyMovement eMovement)
{
    return autoreleasedState(new BodyMovementEffect(pUnit, eMovement));
}

const char* BodyMovementEffect::getStateName()
{
    return "BodyMovementEffect";
}

void BodyMovementEffect::setSkillBase(SkillBaseVo* pSkill)
{
    // The skill supplies the sound in fireAttackEvent and the id in the log text, so it has to be
    // set before the attack frame is reached for its sound to be heard.
    retainInto(m_pSkillBase, pSkill);
}

void BodyMovementEffect::startStateAction()
{
    CCAutoState::startStateAction();
    playAndListen();
}

void BodyMovementEffect::playAndListen()
{
    CCArmature* pBody = m_pHeroUnit ? m_pHeroUnit->getBodyArmature() : NULL;
    // Movements are indexed from 0: a body with 4 movements can play 0 to 3, and a request for 4
    // ends here.
    if (!pBody || pBody->getAnimation()->getMovementCount() <= static_cast<int>(m_eMovement)) {
        // Nothing to play: the movement has ended.
        CCLog("BodyMovementEffect: unit %s has no movement %d", describeHeroUnit(m_pHeroUnit).c_str(),
              m_eMovement);
        stateComplete();
        return;
    }
    CCArmatureAnimation* pAnimation = pBody->getAnimation();
    // The armature animation holds one handler of each kind, so these two take the place of the
    // unit's own until restoreBodyHandlers is called. They are set before the movement is played
    // so that its START event arrives here.
    pAnimation->setFrameEventCallFunc(this, frameEvent_selector(BodyMovementEffect::onAnimationFrame));
    pAnimation->setMovementEventCallFunc(this, movementEvent_selector(BodyMovementEffect::onMovementEvent));
    m_bListening = true;
    m_pHeroUnit->playBodyMovement(m_eMovement);
    // Keeps the state alive while the body may still call it. m_bHoldsSelf records this reference,
    // and stateComplete gives it back once.
    retain();
    m_bHoldsSelf = true;
}

void BodyMovementEffect::releaseBody()
{
    // Several paths lead here during one ending, and the flag lets just the first one restore the
    // handlers. It is set only after a body was found, so m_pHeroUnit cannot be null past this
    // line.
    if (!m_bListening) return;
    m_bListening = false;
    m_pHeroUnit->restoreBodyHandlers();
}

void BodyMovementEffect::onMovementStart() {}

void BodyMovementEffect::onMovementEnd()
{
    releaseBody();
    stateComplete();
}

void BodyMovementEffect::onAnimationFrame(CCBone*, const char* pszEvent, int, int)
{
    // Passes frame events on under their own names; the attack classes override this to choose and
    // rename them.
    getStateEventSlot()->triggerStateEvents(pszEvent);
}

void BodyMovementEffect::onMovementEvent(CCArmature* pArmature, MovementEventType eType,
                                         const char* pszMovement)
{
    if (eType == START) {
        onMovementStart();
        return;
    }
    // LOOP_COMPLETE counts as an end too, so a looping movement finishes the state after its first
    // pass.
    if (eType != COMPLETE && eType != LOOP_COMPLETE) return;
    // Completion may drop the other references to this object, and the calls below still use its
    // members; the matching release is the last step.
    retain();
    // The unit hears the end of its movement as it would without the state (it stands again), before
    // the completion lets the next state play another movement.
    releaseBody();
    if (m_pHeroUnit) m_pHeroUnit->onMovementEvent(pArmature, eType, pszMovement);
    // The releaseBody calls inside this find the body already given back and do nothing.
    onMovementEnd();
    release();
}

void BodyMovementEffect::stateComplete()
{
    // Guards the object while the completion runs other code that may let go of it.
    retain();
    // Has to precede the completion: a following state may take the same body's handlers, and
    // restoring them afterwards would cut that state off.
    releaseBody();
    CCAutoState::stateComplete();
    if (m_bHoldsSelf) {
        // Cleared first, so that a second completion does not give the reference back twice. It is
        // also false when playAndListen found nothing to play and never took one.
        m_bHoldsSelf = false;
        // Autorelease, not release, leaves the object valid for callers further up the stack until
        // the pool is drained.
        autorelease();
    }
    release();
}

void BodyMovementEffect::stopState()
{
    // The handlers go back to the unit before the animation is stopped, so this state no longer
    // listens when the body halts.
    releaseBody();
    CCArmature* pBody = m_pHeroUnit ? m_pHeroUnit->getBodyArmature() : NULL;
    if (pBody) pBody->getAnimation()->stop();
    CCAutoState::stopState();
}

void BodyMovementEffect::fireAttackEvent(const std::string& strEventName)
{
    // A sound id of 0 means the skill has no sound. The sound is started before the event, ahead
    // of the hits that the event sets off.
    if (m_pSkillBase && m_pSkillBase->getEffectSound() != 0) {
        Sound::playByType(m_pSkillBase->getEffectSound());
    }
    getStateEventSlot()->triggerStateEvents(strEventName.c_str());
}

std::string BodyMovementEffect::getStateArguments() const
{
    std::string text = describeHeroUnit(m_pHeroUnit) + ", movement " + Utils::convertToString(m_eMovement);
    if (m_pSkillBase) text += ", skill " + Utils::convertToString(m_pSkillBase->getSkillId());
    return text;
}

// AttackEffect

AttackEffect::AttackEffect(HeroUnit* pUnit, const char* pszEventName)
    : BodyMovementEffect(pUnit, ATTACK),
      m_strEventName(pszEventName && *pszEventName ? pszEventName : kAttackEvent),
      m_bBound(false)
{
}

AttackEffect* AttackEffect::create(HeroUnit* pUnit, const char* pszEventName)
{
    return autoreleasedState(new AttackEffect(pUnit, pszEventName));
}

const char* AttackEffect::getStateName()
{
    return "AttackEffect";
}

void AttackEffect::startStateAction()
{
    CCAssert(m_pHeroUnit && !m_pHeroUnit->isAttackBind(), "!m_pHeroUnit->isAttackBind()");
    // The assertion vanishes in builds without debugging, so the test is repeated. If another
    // attack already holds the mark, m_bBound stays false and this state will not clear a mark it
    // did not set.
    if (m_pHeroUnit && !m_pHeroUnit->isAttackBind()) {
        m_pHeroUnit->setAttackBind(true);
        m_bBound = true;
    }
    // The mark must be set before this call, because a body without the movement completes right
    // inside it and clears the mark again.
    BodyMovementEffect::startStateAction();
}

void AttackEffect::stateComplete()
{
    // The mark is cleared before the base completes, so that an attack of the same unit started by
    // that completion passes the check in startStateAction.
    if (m_bBound) {
        m_bBound = false;
        m_pHeroUnit->setAttackBind(false);
    }
    BodyMovementEffect::stateComplete();
}

void AttackEffect::onAnimationFrame(CCBone*, const char* pszEvent, int, int)
{
    // Other frame events are swallowed here, unlike in the base class. A movement with several
    // "attack" frames fires the event and plays the sound on each of them.
    if (pszEvent && std::string(pszEvent) == kAttackFrameEvent) fireAttackEvent(m_strEventName);
}

void AttackEffect::onMovementEvent(CCArmature* pArmature, MovementEventType eType, const char* pszMovement)
{
    BodyMovementEffect::onMovementEvent(pArmature, eType, pszMovement);
}

std::string AttackEffect::getStateArguments() const
{
    return BodyMovementEffect::getStateArguments() + ", " + m_strEventName;
}

// AttackEffectStunt

AttackEffectStunt::AttackEffectStunt(HeroUnit* pUnit, const char* pszEventName)
    : BodyMovementEffect(pUnit, ATTACK_STUNT),
      m_strEventName(pszEventName && *pszEventName ? pszEventName : kAttackEvent),
      m_strBlackEvent(kBlackStartEvent)
{
    // Callers should ask canPlayStunt first and choose another attack when it returns false.
    CCAssert(canPlayStunt(pUnit),
             "Utils::haveFrameEvent(pGameUnit->getBodyArmature(),ATTACK_STUNT,\"black_start\")");
}

AttackEffectStunt* AttackEffectStunt::create(HeroUnit* pUnit, const char* pszEventName)
{
    return autoreleasedState(new AttackEffectStunt(pUnit, pszEventName));
}

bool AttackEffectStunt::canPlayStunt(HeroUnit* pUnit)
{
    CCArmature* pBody = pUnit ? pUnit->getBodyArmature() : NULL;
    if (!pBody || pBody->getAnimation()->getMovementCount() <= ATTACK_STUNT) return false;
    // Both events are required because they work as a pair: the first darkens the field and the
    // second lights it again. With "black_start" alone the movement would end with the field still
    // dark.
    return Utils::haveFrameEvent(pBody, ATTACK_STUNT, kBlackStartEvent) &&
           Utils::haveFrameEvent(pBody, ATTACK_STUNT, kBlackEndEvent);
}

const char* AttackEffectStunt::getStateName()
{
    return "AttackEffectStunt";
}

void AttackEffectStunt::onAnimationFrame(CCBone*, const char* pszEvent, int, int)
{
    if (!pszEvent) return;
    const std::string strEvent = pszEvent;
    // Darkens first and then fires the event, so whatever hangs under it starts on a dark field.
    if (strEvent == kBlackStartEvent) {
        battleStage().shade(true);
        getStateEventSlot()->triggerStateEvents(m_strBlackEvent.c_str());
    } else if (strEvent == kBlackEndEvent) {
        // The field is lit before the hits start. Since "attack" fires the same name, a skin that
        // carries both events sets off the sound and the event once for each.
        battleStage().shade(false);
        fireAttackEvent(m_strEventName);
    } else if (strEvent == kAttackFrameEvent) {
        fireAttackEvent(m_strEventName);
    }
}

void AttackEffectStunt::stopState()
{
    // A stop can fall between the two darkening events, after which "black_end" would no longer
    // arrive. The field is lit here without checking whether it was dark.
    battleStage().shade(false);
    BodyMovementEffect::stopState();
}

std::string AttackEffectStunt::getStateArguments() const
{
    return BodyMovementEffect::getStateArguments() + ", " + m_strEventName;
}

// UnitDead

UnitDead* UnitDead::create(HeroUnit* pUnit)
{
    return autoreleasedState(new UnitDead(pUnit));
}

const char* UnitDead::getStateName()
{
    return "UnitDead";
}

void UnitDead::startStateAction()
{
    CCAutoState::startStateAction();
    completeAtOnce(this, [this] {
        if (m_pHeroUnit) {
            // From here on UnitBuffEffect and UnitHPMPChange leave the unit alone, and a knock or
            // dodge still under way no longer makes it stand at its end.
            m_pHeroUnit->setDead(true);
            m_pHeroUnit->playBodyMovement(BY_ATTACK);
            FightSite* pSite = m_pHeroUnit->getFightSite();
            if (pSite) {
                // No callback is passed, so the state does not wait for the disappearing
                // animation.
                pSite->playDisappearAnimate(NULL);
                pSite->getUnitStatusBar()->reset();
            }
            // The bar is fetched separately and may be null while the HUD is not in a scene.
            // UnitRelive unlocks the buttons again.
            if (m_pHeroUnit->getType() == 0 && skillBar()) skillBar()->lockSkillButton();
        }
    });
}

std::string UnitDead::getStateArguments() const
{
    return describeHeroUnit(m_pHeroUnit);
}

// UnitBuffEffect

UnitBuffEffect* UnitBuffEffect::create(HeroUnit* pUnit, int nBuffId, bool bAdded)
{
    return autoreleasedState(new UnitBuffEffect(pUnit, nBuffId, bAdded));
}

const char* UnitBuffEffect::getStateName()
{
    return "UnitBuffEffect";
}

void UnitBuffEffect::startStateAction()
{
    CCAutoState::startStateAction();
    completeAtOnce(this, [this] {
        FightSite* pSite = m_pHeroUnit ? m_pHeroUnit->getFightSite() : NULL;
        // A dead unit's bar was reset by UnitDead, and a late buff record must not put an icon
        // back on it.
        if (pSite && !m_pHeroUnit->isDead())
            pSite->getUnitStatusBar()->setBuffIcon(m_nBuffId, m_bAdded, m_pHeroUnit);
    });
}

std::string UnitBuffEffect::getStateArguments() const
{
    return describeHeroUnit(m_pHeroUnit) + ", buff " + Utils::convertToString(m_nBuffId) +
           (m_bAdded ? ", added" : ", removed");
}

// UnitHPMPChange

UnitHPMPChange* UnitHPMPChange::create(HeroUnit* pUnit, ValueType eType, int nValue, int nMaxValue)
{
    return autoreleasedState(new UnitHPMPChange(pUnit, eType, nValue, nMaxValue));
}

const char* UnitHPMPChange::getStateName()
{
    return "UnitHPMPChange";
}

void UnitHPMPChange::startStateAction()
{
    CCAutoState::startStateAction();
    completeAtOnce(this, [this] {
        // Records that arrive after the death are dropped, so they cannot refill the bars that
        // UnitDead has emptied.
        if (m_pHeroUnit && !m_pHeroUnit->isDead()) updateBars();
    });
}

void UnitHPMPChange::updateBars()
{
    // A unit without a site has no bars, so pBar may stay null. The code down to the early return
    // copes with that, because hit points must be stored even when there is no bar to draw.
    FightSite* pSite = m_pHeroUnit->getFightSite();
    UnitStatusBar* pStatus = pSite ? pSite->getUnitStatusBar() : NULL;
    ValueProgress* pBar = NULL;
    if (pStatus)
        pBar =
            m_eType == MP ? static_cast<ValueProgress*>(pStatus->getMPProgress()) : pStatus->getHPProgress();

    // Settles the value and maximum before anything is written. A kept HP value comes from the
    // unit and a kept MP value from the bar: with a kept value, a unit at 50 hit points and a
    // maximum of 200, the bar is set to 50 / 200 = 0.25.
    float fValue = static_cast<float>(m_nValue);
    if (m_nValue == kKeepValue)
        fValue = m_eType == HP ? m_pHeroUnit->getHitPoint() : (pBar ? pBar->getHp() : 0.0f);
    float fMax = static_cast<float>(m_nMaxValue);
    if (m_nMaxValue == kKeepValue) fMax = pBar ? pBar->getMaxHp() : 0.0f;

    if (m_eType == HP) {
        if (UnitBloodProgress* pHudBar = battleStage().topHpBar(m_pHeroUnit)) pHudBar->updateBossHP(fValue, fMax, true);
        // The kept marker is INT_MIN and must never be stored as hit points.
        if (m_nValue != kKeepValue) m_pHeroUnit->setHitPoint(m_nValue);
    }
    if (!pBar) return;
    pBar->setHp(fValue);
    pBar->setMaxHp(fMax);
    // Most records carry no mana: a maximum of 0 shows an empty bar, not a division by zero.
    pBar->setPercent(fMax > 0.0f ? fValue / fMax : 0.0f, true);
}

std::string UnitHPMPChange::getStateArguments() const
{
    // Reads like "hp 50/kept" when the record carried a value but no maximum.
    std::string text = describeHeroUnit(m_pHeroUnit) + (m_eType == HP ? ", hp " : ", mp ");
    text += m_nValue == kKeepValue ? std::string("kept") : Utils::convertToString(m_nValue);
    text += "/";
    text += m_nMaxValue == kKeepValue ? std::string("kept") : Utils::convertToString(m_nMaxValue);
    return text;
}

// DelayEffect

DelayEffect::DelayEffect(float fDelay)
    : EffectState(AnyPosition::create(CCPointZero), TOP_LAYER), m_fDelay(fDelay)
{
}

DelayEffect* DelayEffect::create(float fDelay)
{
    return autoreleasedState(new DelayEffect(fDelay));
}

const char* DelayEffect::getStateName()
{
    return "DelayEffect";
}

void DelayEffect::startStateAction()
{
    CCAutoState::startStateAction();
    CCLogDetail("DelayEffect -- %f", m_fDelay);
    // The wait runs as a cocos2d action, handed to the EffectState base together with its end
    // callback.
    bindCallBackAndRunAction(CCDelayTime::create(m_fDelay));
}

std::string DelayEffect::getStateArguments() const
{
    char szText[32];
    // %g leaves out trailing zeros, so 0.50 is written as "0.5" and 2.0 as "2"; its six
    // significant digits fit the buffer easily.
    snprintf(szText, sizeof(szText), "%g", m_fDelay);
    return szText;
}

// BucketMove

BucketMove* BucketMove::create(HeroUnit* pUnit)
{
    return autoreleasedState(new BucketMove(pUnit));
}

const char* BucketMove::getStateName()
{
    return "BucketMove";
}

void BucketMove::startStateAction()
{
    CCAutoState::startStateAction();
    if (!m_pHeroUnit) {
        stateComplete();
        return;
    }
    // Kept in a member because onJerkEnd and stopState both put the unit back on it.
    m_homePoint = m_pHeroUnit->getOrgPosition();
    const CCPoint knocked = awayFromEnemy(m_pHeroUnit, m_homePoint, kKnockDistance);
    m_pHeroUnit->playBodyMovement(BY_ATTACK);
    // The unit is already at the knocked point when the jerk begins, so each repeat goes home
    // first and then out again. The repeats end at the knocked point, which is why the sequence
    // below needs one more move home.
    CCFiniteTimeAction* pJerk = CCSequence::create(EffectShared::easedMove(kJerkStep, m_homePoint, kKnockEaseRate),
                                                   EffectShared::easedMove(kJerkStep, knocked, kKnockEaseRate), NULL);
    m_pHeroUnit->runAction(CCSequence::create(
        EffectShared::easedMove(kKnockDuration, knocked, kKnockEaseRate), CCRepeat::create(pJerk, kJerkRepeats),
        EffectShared::easedMove(kJerkStep, m_homePoint, kKnockEaseRate),
        CCCallFunc::create(this, callfunc_selector(BucketMove::onJerkEnd)), NULL));
}

void BucketMove::onJerkEnd()
{
    m_pHeroUnit->setPosition(m_homePoint);
    // The unit may have died during the knock; standing it up would replace the movement UnitDead
    // gave it.
    if (!m_pHeroUnit->isDead()) m_pHeroUnit->playBodyMovement(STAND);
    stateComplete();
}

void BucketMove::stopState()
{
    if (m_pHeroUnit) {
        // Also removes the pending onJerkEnd call, so it cannot complete the state after the stop.
        m_pHeroUnit->stopAllActions();
        m_pHeroUnit->setPosition(m_homePoint);
    }
    CCAutoState::stopState();
}

std::string BucketMove::getStateArguments() const
{
    return describeHeroUnit(m_pHeroUnit);
}

// EffectRound

EffectRound* EffectRound::create(int nRound)
{
    return autoreleasedState(new EffectRound(nRound));
}

const char* EffectRound::getStateName()
{
    return "EffectRound";
}

void EffectRound::startStateAction()
{
    CCAutoState::startStateAction();
    // The round number is not passed on: downRound does its own counting, and m_nRound appears
    // only in the log text.
    completeAtOnce(this, [this] { Singleton<FightManager>::instance()->downRound(); });
}

std::string EffectRound::getStateArguments() const
{
    return Utils::convertToString(m_nRound);
}

// CallUpUnitsEffect

CallUpUnitsEffect::CallUpUnitsEffect(CCArray* pSites) : m_pSites(NULL)
{
    CCAssert(pSites && pSites->count() > 0, "pArray->count() > 0");
    // The state works on its own array, because onSiteAppeared empties it site by site and the
    // caller's array must stay as it was. A null argument leaves it empty, which startStateAction
    // handles.
    m_pSites = CCArray::create();
    m_pSites->retain();
    if (pSites) m_pSites->addObjectsFromArray(pSites);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pSites, pObject)
    {
        // The text is built now because the array shrinks while the units appear and is empty by
        // the end.
        if (!m_strArguments.empty()) m_strArguments += ", ";
        m_strArguments += siteKey(static_cast<FightSite*>(pObject));
    }
}

CallUpUnitsEffect::~CallUpUnitsEffect()
{
    m_pSites->release();
}

CallUpUnitsEffect* CallUpUnitsEffect::create(CCArray* pSites)
{
    return autoreleasedState(new CallUpUnitsEffect(pSites));
}

const char* CallUpUnitsEffect::getStateName()
{
    return "CallUpUnitsEffect";
}

void CallUpUnitsEffect::prepareSummonedSite(FightSite* pSite)
{
    if (!pSite) return;
    // The site is placed first, then its parts are hidden. Shadow and body are hidden separately,
    // and either may be missing.
    battleStage().placeSite(pSite);
    pSite->getUnitStatusBar()->setVisible(false);
    HeroUnit* pUnit = pSite->getHeroUnit();
    if (!pUnit) return;
    if (pUnit->getShadow()) pUnit->getShadow()->setVisible(false);
    if (pUnit->getBodyArmature()) pUnit->getBodyArmature()->setOpacity(0);
}

void CallUpUnitsEffect::startStateAction()
{
    // Recorded as running, so that leaving the battle reaches it too.
    CCAutoState::startStateAction();
    // Holds the state until all the sites have reported back; finish gives the reference up.
    retain();
    if (m_pSites->count() == 0) {
        finish();
        return;
    }
    // A fade runs only on a node on stage: every site stands in its cell before the first fade starts.
    CCArray* pSites = CCArray::createWithArray(m_pSites);
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pSites, pObject)
    {
        prepareSummonedSite(static_cast<FightSite*>(pObject));
    }
    // Loops over the copy: an appearance that reports back at once removes its site from m_pSites,
    // which would disturb a loop over that array.
    CCARRAY_FOREACH(pSites, pObject)
    {
        FightSite* pSite = static_cast<FightSite*>(pObject);
        pSite->playAppearAnimate(
            CCCallFuncO::create(this, callfuncO_selector(CallUpUnitsEffect::onSiteAppeared), pSite));
    }
}

void CallUpUnitsEffect::onSiteAppeared(CCObject* pSite)
{
    // An empty array means the state has already finished or was stopped, so a late callback must
    // not finish it again.
    if (m_pSites->count() == 0) return;
    m_pSites->removeObject(pSite);
    // With three sites the count falls 2, 1, 0, and the third callback finishes the state,
    // whatever order they appear in.
    if (m_pSites->count() == 0) finish();
}

void CallUpUnitsEffect::finish()
{
    // Completion comes before the release, since the release may destroy this object.
    stateComplete();
    release();
}

void CallUpUnitsEffect::stopState()
{
    // Nothing left to wait for means finish has already run; a second run would release the state
    // once too often.
    if (m_pSites->count() == 0) return;
    // Emptied before finishing, so that appearances still under way find no sites in
    // onSiteAppeared and return.
    m_pSites->removeAllObjects();
    finish();
}

std::string CallUpUnitsEffect::getStateArguments() const
{
    return m_strArguments;
}

// EffectSound

EffectSound* EffectSound::create(int nSoundId)
{
    return autoreleasedState(new EffectSound(nSoundId));
}

const char* EffectSound::getStateName()
{
    return "EffectSound";
}

void EffectSound::startStateAction()
{
    CCAutoState::startStateAction();
    // Nothing here listens for the end of the sound, so later states may start while it is still
    // playing.
    completeAtOnce(this, [this] { Sound::playByType(m_nSoundId); });
}

std::string EffectSound::getStateArguments() const
{
    return Utils::convertToString(m_nSoundId);
}

// ReduceCDEffect

ReduceCDEffect* ReduceCDEffect::create(int nValue, int nAmount)
{
    return autoreleasedState(new ReduceCDEffect(nValue, nAmount));
}

const char* ReduceCDEffect::getStateName()
{
    return "ReduceCDEffect";
}

void ReduceCDEffect::startStateAction()
{
    CCAutoState::startStateAction();
    completeAtOnce(this, [this] {
        // Without a skill bar on stage the reduction is dropped, not saved for a later bar.
        if (SkillOptBar* pBar = skillBar()) pBar->reduceCD(m_nAmount);
    });
}

std::string ReduceCDEffect::getStateArguments() const
{
    // Both numbers are written, value first, though only the amount affects the buttons.
    return joinInts({m_nValue, m_nAmount});
}

// LastFightState

LastFightState* LastFightState::create()
{
    return autoreleasedState(new LastFightState());
}

void LastFightState::startStateAction()
{
    IBattleStage& stage = battleStage();
    for (int nSide = 0; nSide < IBattleStage::kSideCount; ++nSide) {
        for (int nRow = 0; nRow < IBattleStage::kGridSize; ++nRow) {
            for (int nColumn = 0; nColumn < IBattleStage::kGridSize; ++nColumn) {
                // siteAt takes the column before the row, the reverse of the loop nesting. Cells
                // without a site or a unit are skipped.
                FightSite* pSite = stage.siteAt(nSide, nColumn, nRow);
                if (!pSite || !pSite->getHeroUnit()) continue;
                pSite->getHeroUnit()->playBodyMovement(STAND);
                FightSiteNode* pNode = pSite->getFightSiteNode();
                if (pNode) pNode->setPosition(pNode->getOrgPosition());
            }
        }
    }
    // Comes last here, unlike in the other states, so that child states begin with the units
    // already standing in their home cells.
    CCParallelState::startStateAction();
}

// UnitRelive

UnitRelive::UnitRelive(HeroUnit* pUnit) : m_pHeroUnit(pUnit)
{
    CCAssert(m_pHeroUnit, "m_pHeroUnit");
}

UnitRelive* UnitRelive::create(HeroUnit* pUnit)
{
    return autoreleasedState(new UnitRelive(pUnit));
}

const char* UnitRelive::getStateName()
{
    return "Relive";
}

void UnitRelive::startStateAction()
{
    // Calls the CCAutoState start directly and so bypasses CCParallelState, which is why added
    // children are not started.
    CCAutoState::startStateAction();
    completeAtOnce(this, [this] {
        FightSite* pSite = m_pHeroUnit ? m_pHeroUnit->getFightSite() : NULL;
        CCAssert(pSite, "pFightSite");
        // In builds without assertions a unit that stands in no site simply stays dead, and the
        // skill buttons are left as they are.
        if (pSite) {
            // Clearing the flag lets buff and bar changes reach the unit again.
            m_pHeroUnit->setDead(false);
            m_pHeroUnit->playBodyMovement(STAND);
            pSite->playAppearAnimate(NULL);
            if (SkillOptBar* pBar = skillBar()) pBar->unlockAllSkillButton();
        }
    });
}

std::string UnitRelive::getStateArguments() const
{
    return describeHeroUnit(m_pHeroUnit);
}

// DodgeMove

DodgeMove* DodgeMove::create(HeroUnit* pUnit)
{
    return autoreleasedState(new DodgeMove(pUnit));
}

const char* DodgeMove::getStateName()
{
    return "DodgeMove";
}

void DodgeMove::startStateAction()
{
    CCAutoState::startStateAction();
    if (!m_pHeroUnit) {
        stateComplete();
        return;
    }
    m_homePoint = m_pHeroUnit->getOrgPosition();
    const CCPoint dodged = awayFromEnemy(m_pHeroUnit, m_homePoint, kDodgeDistance);
    m_pHeroUnit->playBodyMovement(STAND);
    // Starts the dodge from the home point even if an earlier movement left the unit somewhere
    // else.
    m_pHeroUnit->setPosition(m_homePoint);
    m_pHeroUnit->runAction(
        CCSequence::create(CCMoveTo::create(kDodgeStep, dodged), CCDelayTime::create(kDodgeWait),
                           CCMoveTo::create(kDodgeStep, m_homePoint),
                           CCCallFunc::create(this, callfunc_selector(DodgeMove::onDodgeEnd)), NULL));
}

void DodgeMove::onDodgeEnd()
{
    // Sets the exact home point after the last move, then stands the unit up unless it died while
    // dodging.
    m_pHeroUnit->setPosition(m_homePoint);
    if (!m_pHeroUnit->isDead()) m_pHeroUnit->playBodyMovement(STAND);
    stateComplete();
}

void DodgeMove::stopState()
{
    if (m_pHeroUnit) m_pHeroUnit->setPosition(m_homePoint);
    CCAutoState::stopState();
}

std::string DodgeMove::getStateArguments() const
{
    return describeHeroUnit(m_pHeroUnit);
}

// JiNengMingZiState

JiNengMingZiState* JiNengMingZiState::create(FightSite* pSite, int nSkillId, bool bRight)
{
    return autoreleasedState(new JiNengMingZiState(pSite, nSkillId, bRight));
}

void JiNengMingZiState::startStateAction()
{
    CCAutoState::startStateAction();
    completeAtOnce(this, [this] {
        // The side comes from the caller's flag and is not worked out from the site.
        battleStage().showSkillName(m_pSite, m_nSkillId, m_bRight);
    });
}

std::string JiNengMingZiState::getStateArguments() const
{
    return siteKey(m_pSite) + ", skill " + Utils::convertToString(m_nSkillId) +
           (m_bRight ? ", right" : ", left");
}

// AttackSiteState

AttackSiteState* AttackSiteState::create()
{
    return autoreleasedState(new AttackSiteState());
}

void AttackSiteState::startStateAction()
{
    CCAutoState::startStateAction();
    // The check takes no arguments, so the moment at which this state runs decides which battle
    // situation it sees.
    completeAtOnce(this, [this] { Singleton<FightManager>::instance()->onCheckAttackSite(); });
}
