/*
 * Builds cocos2d actions for views to run, and starts fades on whole node trees. The endless ones
 * repeat a sequence, the two knob slides share one helper that takes the direction as a sign, and
 * the fades recurse through the children.
 */
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kFadeTime = 0.1f;

CCRotateTo* rotateTo(float fDuration, float fAngle)
{
    // The angle is given for both axes; different values would skew the node.
    return CCRotateTo::create(fDuration, fAngle, fAngle);
}

}  // namespace

CCAction* ActionFactory::createLeftRightMove(bool bRight)
{
    const float fStep = bRight ? 5.0f : -5.0f;
    // The two moves cancel out, so the node does not drift however long it repeats.
    return CCRepeatForever::create(
        CCSequence::create(CCMoveBy::create(1.0f, ccp(fStep, 0)), CCMoveBy::create(1.0f, ccp(-fStep, 0)), NULL));
}

CCAction* ActionFactory::createShake()
{
    // The angles are absolute, not steps. A round takes 4.2 s and ends at -3 degrees, where the
    // node rests through the next delay.
    return CCRepeatForever::create(CCSequence::create(CCDelayTime::create(3.0f), rotateTo(0.2f, 10),
                                                      rotateTo(0.4f, -20), rotateTo(0.4f, 20), rotateTo(0.2f, -3),
                                                      NULL));
}

CCAction* ActionFactory::createSwing()
{
    return CCRepeatForever::create(CCSequence::create(rotateTo(1.0f, -4), rotateTo(1.0f, 4), NULL));
}

void ActionFactory::fadeInDiGui(CCNode* pNode)
{
    fadeDiGui(pNode, true);
}

void ActionFactory::fadeOutDiGui(CCNode* pNode)
{
    fadeDiGui(pNode, false);
}

void ActionFactory::fadeDiGui(CCNode* pNode, bool bIn)
{
    if (!pNode) return;
    // An action serves one target, so each node gets a fade of its own.
    pNode->runAction(bIn ? static_cast<CCAction*>(CCFadeIn::create(kFadeTime))
                         : static_cast<CCAction*>(CCFadeOut::create(kFadeTime)));
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pNode->getChildren(), pObj)
    {
        if (!pObj) break;
        fadeDiGui(static_cast<CCNode*>(pObj), bIn);
    }
}

CCAction* ActionFactory::runLeft()
{
    return slideWithBounce(-1.0f);
}

CCAction* ActionFactory::runRight()
{
    return slideWithBounce(1.0f);
}

CCAction* ActionFactory::slideWithBounce(float fDirection)
{
    // To the right the offset runs 0, 142, 128, 142 in 0.5 s; a direction of -1 mirrors it.
    return CCSequence::create(CCMoveBy::create(0.3f, ccp(142 * fDirection, 0)),
                              CCMoveBy::create(0.1f, ccp(-14 * fDirection, 0)),
                              CCMoveBy::create(0.1f, ccp(14 * fDirection, 0)), NULL);
}
