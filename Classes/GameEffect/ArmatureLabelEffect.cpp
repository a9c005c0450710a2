#include "GameEffect/ArmatureLabelEffect.h"

#include "GameModule/GameFight/View/HeroUnit.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace {
const float kLabelAnimationScale = 0.7f;
const char* const kLabelBone = "animation";
}  // namespace

ArmatureLabelEffect::ArmatureLabelEffect(const char* pszArmatureName, HeroUnit* pUnit, CCNode* pLabel)
    : m_pArmature(CCArmature::create(pszArmatureName)), m_pUnit(pUnit), m_bHoldsSelf(false)
{
    CCArmatureAnimation* pAnimation = m_pArmature->getAnimation();
    pAnimation->setFrameEventCallFunc(this, frameEvent_selector(ArmatureLabelEffect::onAnimationFrame));
    pAnimation->setMovementEventCallFunc(this, movementEvent_selector(ArmatureLabelEffect::onMovementEvent));
    pAnimation->setAnimationScale(kLabelAnimationScale);
    CCBone* pBone = m_pArmature->getBone(kLabelBone);
    if (pBone && pLabel) {
        pBone->addDisplay(pLabel, 1);
        pBone->changeDisplayByIndex(1, true);
    } else if (!pBone) {
        CCLog("ArmatureLabelEffect: armature %s has no bone %s", pszArmatureName, kLabelBone);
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

void ArmatureLabelEffect::startStateAction()
{
    CCAutoState::startStateAction();
    CCAssert(m_pCompleteCallBack, "m_pCompleteCallBack");
    // Kept alive until the label has played, whoever else lets go of it.
    retain();
    m_bHoldsSelf = true;
    if (m_pUnit) m_pUnit->pushEffect(this);
}

void ArmatureLabelEffect::triggerAnimation()
{
    if (m_pArmature->getAnimation()->getMovementCount() > 0) m_pArmature->getAnimation()->playByIndex(0);
}

void ArmatureLabelEffect::onMovementEvent(CCArmature*, MovementEventType eType, const char*)
{
    if (eType == COMPLETE || eType == LOOP_COMPLETE) stateComplete();
}

void ArmatureLabelEffect::onAnimationFrame(CCBone*, const char*, int, int) {}

void ArmatureLabelEffect::stateComplete()
{
    CCAutoState::stateComplete();
    removeFromParentAndCleanup(true);
    if (m_bHoldsSelf) {
        m_bHoldsSelf = false;
        release();
    }
}

void ArmatureLabelEffect::stopState()
{
    m_pArmature->getAnimation()->stop();
    clearHandlers();
    CCAutoState::stopState();
}

void ArmatureLabelEffect::clearHandlers()
{
    CCArmatureAnimation* pAnimation = m_pArmature->getAnimation();
    pAnimation->setFrameEventCallFunc(NULL, NULL);
    pAnimation->setMovementEventCallFunc(NULL, NULL);
}
