/*
 * Supplies the defaults for actions: a bare action is done at once, its ticks do nothing, and
 * starting and stopping just set and clear the target.
 */
#include "CCAction.h"

#include "CCNode.h"

NS_CC_BEGIN

CCAction::CCAction() : m_pOriginalTarget(NULL), m_pTarget(NULL), m_nTag(kCCActionTagInvalid) {}

CCAction::~CCAction() {}

CCAction* CCAction::create()
{
    return ccAutoreleaseOrDelete(new CCAction(), true);
}

CCObject* CCAction::copyWithZone(CCZone* pZone)
{
    CCZone* pNewZone = NULL;
    CCAction* pCopy = ccCopyTarget<CCAction>(pZone, pNewZone);
    // The targets are left out, so a fresh copy belongs to no node until it is started.
    pCopy->m_nTag = m_nTag;
    CC_SAFE_DELETE(pNewZone);
    return pCopy;
}

bool CCAction::isDone()
{
    return true;
}

void CCAction::startWithTarget(CCNode* pTarget)
{
    m_pOriginalTarget = m_pTarget = pTarget;
}

void CCAction::stop()
{
    // The original target stays, so it can still be asked for afterwards.
    m_pTarget = NULL;
}

void CCAction::step(float dt)
{
    CC_UNUSED_PARAM(dt);
}

void CCAction::update(float time)
{
    CC_UNUSED_PARAM(time);
}

CCFiniteTimeAction* CCFiniteTimeAction::reverse()
{
    CCLOG("cocos2d: FiniteTimeAction#reverse: Implement me");
    return NULL;
}

NS_CC_END
