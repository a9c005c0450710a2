#ifndef ENGINE_ACTIONS_CCACTION_H
#define ENGINE_ACTIONS_CCACTION_H

// Action bases. An action instance runs on one node at a time; run a copy() elsewhere.

#include "CCObject.h"
#include "CCZone.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

class CCNode;

class CCAction : public CCObject
{
public:
    CCAction();
    virtual ~CCAction();

    static CCAction* create();

    virtual CCObject* copyWithZone(CCZone* pZone) override;

    virtual bool isDone(void);
    // Called when the action starts on a node (runAction, or when a sequence reaches it).
    virtual void startWithTarget(CCNode* pTarget);
    // Called once the action is done or removed by its manager; forgets the target.
    virtual void stop(void);
    // Called every tick with the seconds since the last one.
    virtual void step(float dt);
    // Progress from 0 to 1.
    virtual void update(float time);
    // Asks for the memory of the inner action the next step runs, so that a tick over thousands of
    // targets asks ahead instead of waiting for each action in turn. An action without inner actions
    // has nothing to ask for.
    virtual void prefetchInner() const {}

    CCNode* getTarget(void) { return m_pTarget; }
    // Also used before a direct execute() of a call action.
    void setTarget(CCNode* pTarget) { m_pTarget = pTarget; }
    CCNode* getOriginalTarget(void) { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* pOriginalTarget) { m_pOriginalTarget = pOriginalTarget; }
    int getTag(void) { return m_nTag; }
    void setTag(int nTag) { m_nTag = nTag; }

protected:
    CCNode* m_pOriginalTarget;
    CCNode* m_pTarget;
    int m_nTag;
};

class CCFiniteTimeAction : public CCAction
{
public:
    CCFiniteTimeAction() : m_fDuration(0) {}

    float getDuration(void) { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    // NULL, with a log line, for actions that cannot be reversed.
    virtual CCFiniteTimeAction* reverse(void);

protected:
    float m_fDuration;
};

// The object a copyWithZone fills in: the one in the zone when a subclass started the copy, else a new T
// (and a zone for the base classes, which the caller deletes).
template <typename T>
T* ccCopyTarget(CCZone*& pZone, CCZone*& pNewZone)
{
    if (pZone && pZone->m_pCopyObject) return static_cast<T*>(pZone->m_pCopyObject);
    T* pCopy = new T();
    pZone = pNewZone = new CCZone(pCopy);
    return pCopy;
}

// The body of a subclass's copyWithZone: the copy object (the zone's when a subclass started the copy), the
// base class's share of the copy, then this class's own fields.
template <typename T, typename Base, typename F>
CCObject* ccCopyWithZone(T* pSelf, CCZone* pZone, F copyOwnFields)
{
    CCZone* pNewZone = NULL;
    T* pCopy = ccCopyTarget<T>(pZone, pNewZone);
    pSelf->Base::copyWithZone(pZone);
    copyOwnFields(pCopy);
    CC_SAFE_DELETE(pNewZone);
    return pCopy;
}

// The same for a class without fields of its own.
template <typename T, typename Base>
CCObject* ccCopyWithZone(T* pSelf, CCZone* pZone)
{
    return ccCopyWithZone<T, Base>(pSelf, pZone, [](T*) {});
}

NS_CC_END

#endif
