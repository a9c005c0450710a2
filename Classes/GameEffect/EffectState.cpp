/*
 * Puts a state on its battlefield layer for as long as it runs. startState adds the node, entering
 * the scene places it, and only then does the base class start it. stateComplete goes the other
 * way: the base completes first, then the node leaves the layer. Subclasses take their armatures
 * and their descriptive text from the helpers here.
 */
#include "GameEffect/EffectState.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameEffect/EffectPosition.h"
#include "GameModule/GameFight/BattleStage.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

EffectState::EffectState(IEffectPosition* pPosition, EffectLayer eLayer)
    : m_pPosition(pPosition), m_layerType(eLayer)
{
    CCAssert(m_layerType == TOP_LAYER || m_layerType == BOTTOM_LAYER,
             "m_layerType == TOP_LAYER || m_layerType == BOTTOM_LAYER");
    // Positions are created autoreleased, so the state holds its own reference until its
    // destructor.
    CC_SAFE_RETAIN(m_pPosition);
}

EffectState::~EffectState()
{
    // The node's own destruction lets go of the children and the actions.
    CC_SAFE_RELEASE(m_pPosition);
}

void EffectState::onEnter()
{
    CCAutoState::onEnter();
    // Read on entering and not on each frame: a unit that moves later leaves the effect behind.
    // Without a position the node stays where it was set.
    if (m_pPosition) setPosition(m_pPosition->getPosition());
}

void EffectState::startState(CCCallFunc* pCallBack)
{
    CCNode* pLayer = getEffectLayer();
    // Added before the base starts, because a running layer calls onEnter inside addChild and the
    // action may need the position set there. A node that already has a parent must not be added
    // again.
    if (pLayer && !getParent()) pLayer->addChild(this);
    CCAutoState::startState(pCallBack);
}

const char* EffectState::getStateName()
{
    return "EffectState";
}

void EffectState::stateComplete()
{
    // Leaving the layer may drop the last reference while an armature of this state is still delivering
    // the event that ended it: the state goes at the end of the frame.
    retain();
    CCAutoState::stateComplete();
    removeFromParentAndCleanup(true);
    autorelease();
}

std::string EffectState::getStateArguments() const
{
    return describePlacement();
}

CCNode* EffectState::getEffectLayer()
{
    if (m_layerType == BOTTOM_LAYER) return battleStage().groundLayer();
    if (m_layerType == TOP_LAYER) return battleStage().skyLayer();
    CCLog("Assert failed: %s", "EffectLayer error, find Planners");
    CCAssert(false, "EffectLayer error, find Planners");
    return NULL;
}

CCArmature* EffectState::createEffectArmature(const char* pszName)
{
    const std::string strName = pszName ? pszName : "";
    if (!Utils::isNameInsideFolder(strName)) {
        CCLog("EffectState: armature name '%s' leaves the skill folder; not shown", strName.c_str());
        // An empty armature instead of null spares callers a null check.
        return CCArmature::create();
    }
    return CCArmature::create(strName.c_str());
}

bool EffectState::playFirstMovement(CCArmature* pArmature)
{
    CCArmatureAnimation* pAnimation = pArmature->getAnimation();
    if (pAnimation->getMovementCount() == 0) {
        CCLog("EffectState: armature '%s' has no movement to play", pArmature->getName().c_str());
        return false;
    }
    pAnimation->playByIndex(0);
    return true;
}

std::string EffectState::describePlacement() const
{
    std::string text = m_layerType == TOP_LAYER ? "sky" : "ground";
    // A sky state at point (10, 20) reads "sky, point 10,20".
    if (m_pPosition) text += ", " + m_pPosition->describePosition();
    return text;
}
