/*
 * Carries out one-shot effects: a step ignores its dt and goes straight to update(), where a class
 * changes visibility, detaches the node or makes a call. The call actions add one more hop, since
 * CCCallFunc::update() runs the virtual execute(), and the derived ones override that with their
 * own selector slot and arguments. They share the receiver in m_pSelectorTarget, which is a
 * different object from m_pTarget, the node the action runs on. Copies of call actions go through
 * the init methods again, so each takes its own hold on the receiver.
 */
#include "CCActionInstant.h"

#include "CCNode.h"

NS_CC_BEGIN

CCActionInstant* CCActionInstant::create()
{
    return ccAutoreleaseOrDelete(new CCActionInstant(), true);
}

bool CCActionInstant::isDone()
{
    // True even before the first step, so the caller has to step first and ask afterwards, as the
    // action manager does. Asked the other way round, the action would be dropped without any
    // effect.
    return true;
}

void CCActionInstant::step(float dt)
{
    CC_UNUSED_PARAM(dt);
    update(1);
}

void CCActionInstant::update(float time)
{
    CC_UNUSED_PARAM(time);
}

CCFiniteTimeAction* CCActionInstant::reverse()
{
    // An instant has no direction, so its reverse is a copy. Classes that don't override this,
    // such as CCRemoveSelf and the call actions, get a copy of their own kind through
    // copyWithZone(). The copy comes back owned, and autorelease() passes that hold to the pool.
    return static_cast<CCFiniteTimeAction*>(copy()->autorelease());
}

CCObject* CCActionInstant::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCActionInstant, CCFiniteTimeAction>(this, pZone);
}

CCShow* CCShow::create()
{
    return ccAutoreleaseOrDelete(new CCShow(), true);
}

void CCShow::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget) m_pTarget->setVisible(true);
}

CCFiniteTimeAction* CCShow::reverse()
{
    // The opposite effect, not the earlier state: reversing a show on a node that was already
    // visible hides it.
    return CCHide::create();
}

CCObject* CCShow::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCShow, CCActionInstant>(this, pZone);
}

CCHide* CCHide::create()
{
    return ccAutoreleaseOrDelete(new CCHide(), true);
}

void CCHide::update(float time)
{
    CC_UNUSED_PARAM(time);
    if (m_pTarget) m_pTarget->setVisible(false);
}

CCFiniteTimeAction* CCHide::reverse()
{
    return CCShow::create();
}

CCObject* CCHide::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCHide, CCActionInstant>(this, pZone);
}

CCRemoveSelf* CCRemoveSelf::create(bool isNeedCleanUp)
{
    CCRemoveSelf* pRet = new CCRemoveSelf();
    return ccAutoreleaseOrDelete(pRet, pRet->init(isNeedCleanUp));
}

bool CCRemoveSelf::init(bool isNeedCleanUp)
{
    m_bIsNeedCleanUp = isNeedCleanUp;
    return true;
}

void CCRemoveSelf::update(float time)
{
    CC_UNUSED_PARAM(time);
    // With cleanup on, this also removes the node's running actions, including this one in the
    // middle of its step. Under the action manager both survive until the step returns, because it
    // holds the action during the step and the target until the tick is over.
    if (m_pTarget) m_pTarget->removeFromParentAndCleanup(m_bIsNeedCleanUp);
}

CCObject* CCRemoveSelf::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCRemoveSelf, CCActionInstant>(
        this, pZone, [this](CCRemoveSelf* pCopy) { pCopy->init(m_bIsNeedCleanUp); });
}

// Call actions

CCCallFunc::CCCallFunc()
    : m_pSelectorTarget(NULL), m_pCallFunc(NULL), m_pCallFuncN(NULL), m_pCallFuncND(NULL), m_pCallFuncO(NULL)
{
}

CCCallFunc::~CCCallFunc()
{
    // Balances the retain taken in setTargetCallback().
    CC_SAFE_RELEASE(m_pSelectorTarget);
}

CCCallFunc* CCCallFunc::create(CCObject* pSelectorTarget, SEL_CallFunc selector)
{
    CCCallFunc* pRet = new CCCallFunc();
    const bool ok = pRet->initWithTarget(pSelectorTarget);
    // initWithTarget() takes only the receiver here, so the selector is stored separately; while
    // it is NULL, execute() does nothing.
    pRet->m_pCallFunc = selector;
    return ccAutoreleaseOrDelete(pRet, ok);
}

bool CCCallFunc::initWithTarget(CCObject* pSelectorTarget)
{
    setTargetCallback(pSelectorTarget);
    return true;
}

void CCCallFunc::setTargetCallback(CCObject* pSel)
{
    if (pSel == m_pSelectorTarget) return;
    // Retain comes before release, because releasing the old receiver may destroy it and, with it,
    // the last other hold on the new one.
    CC_SAFE_RETAIN(pSel);
    CC_SAFE_RELEASE(m_pSelectorTarget);
    m_pSelectorTarget = pSel;
}

void CCCallFunc::execute()
{
    // A missing receiver or selector skips the call silently.
    if (m_pSelectorTarget && m_pCallFunc) (m_pSelectorTarget->*m_pCallFunc)();
}

void CCCallFunc::update(float time)
{
    CC_UNUSED_PARAM(time);
    execute();
}

CCObject* CCCallFunc::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCCallFunc, CCActionInstant>(this, pZone, [this](CCCallFunc* pCopy) {
        pCopy->initWithTarget(m_pSelectorTarget);
        pCopy->m_pCallFunc = m_pCallFunc;
    });
}

CCCallFuncN* CCCallFuncN::create(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    CCCallFuncN* pRet = new CCCallFuncN();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithTarget(pSelectorTarget, selector));
}

bool CCCallFuncN::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector)
{
    // The qualified name is needed because the two-argument form hides the base one.
    CCCallFunc::initWithTarget(pSelectorTarget);
    m_pCallFuncN = selector;
    return true;
}

void CCCallFuncN::execute()
{
    CCObject* pReceiver = m_pSelectorTarget;
    const SEL_CallFuncN selector = m_pCallFuncN;
    if (pReceiver && selector) (pReceiver->*selector)(m_pTarget);
}

CCObject* CCCallFuncN::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCCallFuncN, CCCallFunc>(
        this, pZone, [this](CCCallFuncN* pCopy) { pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncN); });
}

CCCallFuncND* CCCallFuncND::create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d)
{
    CCCallFuncND* pRet = new CCCallFuncND();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithTarget(pSelectorTarget, selector, d));
}

bool CCCallFuncND::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d)
{
    // Goes past CCCallFuncN::initWithTarget(), so m_pCallFuncN stays NULL; execute() below reads
    // only the slot set here.
    CCCallFunc::initWithTarget(pSelectorTarget);
    m_pCallFuncND = selector;
    // A raw pointer, neither retained nor freed here. Whoever passes it must keep the data alive
    // as long as this action or a copy of it, which shares the pointer, can still run.
    m_pData = d;
    return true;
}

void CCCallFuncND::execute()
{
    CCObject* pReceiver = m_pSelectorTarget;
    const SEL_CallFuncND selector = m_pCallFuncND;
    if (pReceiver && selector) (pReceiver->*selector)(m_pTarget, m_pData);
}

CCObject* CCCallFuncND::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCCallFuncND, CCCallFunc>(this, pZone, [this](CCCallFuncND* pCopy) {
        pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncND, m_pData);
    });
}

CCCallFuncO::CCCallFuncO() : m_pObject(NULL) {}

CCCallFuncO::~CCCallFuncO()
{
    // Only the argument object is released here; the base destructor runs next and releases the
    // receiver.
    CC_SAFE_RELEASE(m_pObject);
}

CCCallFuncO* CCCallFuncO::create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject)
{
    CCCallFuncO* pRet = new CCCallFuncO();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithTarget(pSelectorTarget, selector, pObject));
}

bool CCCallFuncO::initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject)
{
    CCCallFunc::initWithTarget(pSelectorTarget);
    m_pCallFuncO = selector;
    setObject(pObject);
    return true;
}

void CCCallFuncO::setObject(CCObject* pObj)
{
    if (pObj == m_pObject) return;
    // The same order as in setTargetCallback(), for the same reason.
    CC_SAFE_RETAIN(pObj);
    CC_SAFE_RELEASE(m_pObject);
    m_pObject = pObj;
}

void CCCallFuncO::execute()
{
    CCObject* pReceiver = m_pSelectorTarget;
    const SEL_CallFuncO selector = m_pCallFuncO;
    // The object is passed on unchecked, so a callback must expect NULL if the action was created
    // with it.
    if (pReceiver && selector) (pReceiver->*selector)(m_pObject);
}

CCObject* CCCallFuncO::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCCallFuncO, CCCallFunc>(this, pZone, [this](CCCallFuncO* pCopy) {
        pCopy->initWithTarget(m_pSelectorTarget, m_pCallFuncO, m_pObject);
    });
}

NS_CC_END
