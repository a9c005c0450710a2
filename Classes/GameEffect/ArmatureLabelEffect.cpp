/*
 * Plays an armature that carries a text or picture label on one of its bones, as a state placed at
 * a unit. Starting the state hands it to the unit's effects; the animation begins only when
 * triggerAnimation is called, and its end completes the state. From start to completion the object
 * holds a reference to itself, which stateComplete gives back.
 */
#include "GameEffect/ArmatureLabelEffect.h"

#include "GameEffect/EffectPosition.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kLabelAnimationScale = 0.7f;
const char* const kLabelBone = "animation";
}  // namespace

ArmatureLabelEffect::ArmatureLabelEffect(const char* pszArmatureName, UnitPosition* pPosition, CCNode* pLabel)
    : EffectState(pPosition, TOP_LAYER),
      m_pArmature(createEffectArmature(pszArmatureName)),
      m_pUnitPosition(pPosition),
      m_pLabel(pLabel),
      m_strName(pszArmatureName ? pszArmatureName : ""),
      m_bHoldsSelf(false)
{
    init();
    CCArmatureAnimation* pAnimation = m_pArmature->getAnimation();
    pAnimation->setFrameEventCallFunc(this, frameEvent_selector(ArmatureLabelEffect::onAnimationFrame));
    pAnimation->setMovementEventCallFunc(this, movementEvent_selector(ArmatureLabelEffect::onMovementEvent));
    pAnimation->setAnimationScale(kLabelAnimationScale);
    CCBone* pBone = m_pArmature->getBone(kLabelBone);
    if (pBone && pLabel) {
        // The label becomes display 1 of the bone and is forced on, so it moves with the bone's
        // animation in place of the armature's own picture.
        pBone->addDisplay(pLabel, 1);
        pBone->changeDisplayByIndex(1, true);
    } else if (!pBone) {
        CCLog("ArmatureLabelEffect: armature %s has no bone %s", m_strName.c_str(), kLabelBone);
    }
    addChild(m_pArmature);
}

ArmatureLabelEffect::~ArmatureLabelEffect()
{
    clearHandlers();
}

const char* ArmatureLabelEffect::getStateName()
{
    return "ArmatureLabelEffect";
}

HeroUnit* ArmatureLabelEffect::getHeroUnit() const
{
    return m_pUnitPosition ? m_pUnitPosition->getHeroUnit() : NULL;
}

void ArmatureLabelEffect::startStateAction()
{
    CCAutoState::startStateAction();
    CCAssert(m_pCompleteCallBack, "m_pCompleteCallBack");
    // Kept alive until the label has played, whoever else lets go of it.
    retain();
    // Records that the extra reference is held, so stateComplete releases it exactly once even if
    // completion is reported again.
    m_bHoldsSelf = true;
    HeroUnit* pUnit = getHeroUnit();
    if (pUnit) {
        pUnit->pushEffect(this);
    } else {
        // With no unit there is nowhere to show the label, so it completes at once and the tree
        // goes on.
        stateComplete();
    }
}

void ArmatureLabelEffect::triggerAnimation()
{
    // Nothing to carry the label: it has shown.
    if (m_pArmature->getAnimation()->getMovementCount() > 0) {
        m_pArmature->getAnimation()->playByIndex(0);
    } else if (m_bHoldsSelf) {
        stateComplete();
    }
}

void ArmatureLabelEffect::onMovementEvent(CCArmature*, MovementEventType eType, const char*)
{
    // The end of a loop counts as well, so a looping armature plays one pass and does not hold up
    // the tree.
    if (eType == COMPLETE || eType == LOOP_COMPLETE) stateComplete();
}

void ArmatureLabelEffect::onAnimationFrame(CCBone*, const char*, int, int) {}

void ArmatureLabelEffect::stateComplete()
{
    // Guards this call: completing the state or dropping the self-reference could otherwise
    // destroy the object before the method ends.
    retain();
    EffectState::stateComplete();
    if (m_bHoldsSelf) {
        m_bHoldsSelf = false;
        release();
    }
    release();
}

void ArmatureLabelEffect::stopState()
{
    m_pArmature->getAnimation()->stop();
    // Cleared so that no late animation event completes a state that has been stopped.
    clearHandlers();
    CCAutoState::stopState();
}

std::string ArmatureLabelEffect::getStateArguments() const
{
    return m_strName + ", " + describePlacement();
}

void ArmatureLabelEffect::clearHandlers()
{
    // The armature holds a plain pointer to this object, so the handlers must go before the object
    // does.
    CCArmatureAnimation* pAnimation = m_pArmature->getAnimation();
    pAnimation->setFrameEventCallFunc(NULL, NULL);
    pAnimation->setMovementEventCallFunc(NULL, NULL);
}
