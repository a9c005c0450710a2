#ifndef ENGINE_ACTIONS_CCACTIONINSTANT_H
#define ENGINE_ACTIONS_CCACTIONINSTANT_H

// Actions without duration: the first step calls update(1) and they are done. A call action run alone
// therefore executes on the next action-manager tick, not inside runAction. Call actions retain their
// selector target until they are destroyed; execute() may also be called directly.

#include "CCAction.h"

NS_CC_BEGIN

class CCActionInstant : public CCFiniteTimeAction
{
public:
    // An instant that does nothing.
    static CCActionInstant* create();

    virtual bool isDone(void) override;
    virtual void step(float dt) override;
    virtual void update(float time) override;
    virtual CCFiniteTimeAction* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

class CCShow : public CCActionInstant
{
public:
    static CCShow* create();
    virtual void update(float time) override;
    virtual CCFiniteTimeAction* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

class CCHide : public CCActionInstant
{
public:
    static CCHide* create();
    virtual void update(float time) override;
    virtual CCFiniteTimeAction* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

class CCRemoveSelf : public CCActionInstant
{
public:
    static CCRemoveSelf* create(bool isNeedCleanUp = true);
    bool init(bool isNeedCleanUp);
    virtual void update(float time) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    bool m_bIsNeedCleanUp;
};

// (target->*selector)()
class CCCallFunc : public CCActionInstant
{
public:
    CCCallFunc();
    virtual ~CCCallFunc();

    static CCCallFunc* create(CCObject* pSelectorTarget, SEL_CallFunc selector);
    virtual bool initWithTarget(CCObject* pSelectorTarget);

    virtual void execute();
    virtual void update(float time) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

    CCObject* getTargetCallback() { return m_pSelectorTarget; }
    // Retains the new selector target.
    void setTargetCallback(CCObject* pSel);

protected:
    CCObject* m_pSelectorTarget;
    SEL_CallFunc m_pCallFunc;
    SEL_CallFuncN m_pCallFuncN;
    SEL_CallFuncND m_pCallFuncND;
    SEL_CallFuncO m_pCallFuncO;
};

// (target->*selector)(getTarget()): the node run on, or the node given to setTarget before execute().
class CCCallFuncN : public CCCallFunc
{
public:
    static CCCallFuncN* create(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncN selector);
    virtual void execute() override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

// (target->*selector)(getTarget(), data)
class CCCallFuncND : public CCCallFuncN
{
public:
    static CCCallFuncND* create(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncND selector, void* d);
    virtual void execute() override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    void* m_pData = NULL;
};

// (target->*selector)(object); the object is retained.
class CCCallFuncO : public CCCallFunc
{
public:
    CCCallFuncO();
    virtual ~CCCallFuncO();

    static CCCallFuncO* create(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
    virtual bool initWithTarget(CCObject* pSelectorTarget, SEL_CallFuncO selector, CCObject* pObject);
    virtual void execute() override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

    CCObject* getObject() { return m_pObject; }
    void setObject(CCObject* pObj);

protected:
    CCObject* m_pObject;
};

NS_CC_END

#endif
