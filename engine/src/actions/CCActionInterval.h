/*
 * Declares the clock shared by timed actions and the actions built on it: composites that drive
 * other actions, and simple ones that change a property of a node. Most of the variety lies in
 * update(), which receives a progress and not a time, so a composite can drive an inner action
 * without knowing what it does. Whatever depends on the node's present state is taken at the
 * start, which lets one action object be run again from a different state. Composites are
 * intervals too and can therefore be nested.
 */
#ifndef ENGINE_ACTIONS_CCACTIONINTERVAL_H
#define ENGINE_ACTIONS_CCACTIONINTERVAL_H

// Actions that take time. The first step sets elapsed to 0 and calls update(0), dropping its dt; later steps
// add dt and call update(min(1, elapsed / duration)); done once elapsed reaches the duration. Start values
// are read in startWithTarget (runAction, or when a sequence reaches the action). A duration of 0 is stored
// as FLT_EPSILON; such an action has nothing to wait for and completes (update(1)) in its first step.

#include "CCAction.h"
#include "CCGeometry.h"
#include "ccTypes.h"

NS_CC_BEGIN

class CCArray;

class CCActionInterval : public CCFiniteTimeAction
{
public:
    CCActionInterval();

    static CCActionInterval* create(float d);
    // Also rewinds the clock. Subclass overloads with more parameters hide this one, so they reach
    // it by its qualified name, as CCFadeTo does.
    bool initWithDuration(float d);

    // May exceed the duration, because only the progress is clamped: at duration 1, an elapsed
    // 0.95 plus a dt of 0.1 gives 1.05.
    float getElapsed(void) { return m_elapsed; }
    // True for a duration given as 0 (or a composite of such).
    bool isZeroLength() const;

    virtual bool isDone(void) override;
    virtual void step(float dt) override;
    virtual void startWithTarget(CCNode* pTarget) override;
    // The base version logs and returns NULL. CCScaleTo, CCRotateTo and CCFadeTo declare no
    // version of their own and so return NULL as well; check the result before using it.
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    float m_elapsed;
    // Set by init and by startWithTarget(), cleared by the first step. Elapsed is 0 both before
    // and after that step, so only this flag tells the two apart.
    bool m_bFirstTick;
};

// Runs its actions one after another; the duration is their sum.
class CCSequence : public CCActionInterval
{
public:
    CCSequence();
    ~CCSequence();

    // The list must end with NULL, because a variadic call carries no count.
    static CCSequence* create(CCFiniteTimeAction* pAction1, ...);
    static CCSequence* create(CCArray* arrayOfActions);
    static CCSequence* createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);
    bool initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo);

    virtual void startWithTarget(CCNode* pTarget) override;
    // The action manager calls stop() on an action that is done, and only on the outer one, so a
    // composite is the one to pass it on. An action removed early is released without a stop().
    virtual void stop(void) override;
    // Here t spans both actions and has to be mapped to the one whose turn it is: with durations 1
    // and 3, t = 0.5 is time 2, a third of the way into the second.
    virtual void update(float t) override;
    // Called by the action manager's tick a few targets ahead of the step. It is a memory hint
    // only and must not change any state.
    virtual void prefetchInner() const override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    // There is room for two, so a longer sequence has to be made of nested ones.
    CCFiniteTimeAction* m_pActions[2];
    float m_split;
    int m_last;
};

// Restarts its action a number of times.
class CCRepeat : public CCActionInterval
{
public:
    CCRepeat();
    ~CCRepeat();

    static CCRepeat* create(CCFiniteTimeAction* pAction, unsigned int times);
    bool initWithAction(CCFiniteTimeAction* pAction, unsigned int times);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void stop(void) override;
    virtual void update(float t) override;
    virtual bool isDone(void) override;
    virtual void prefetchInner() const override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

    // Borrowed, not retained for the caller.
    CCFiniteTimeAction* getInnerAction() { return m_pInnerAction; }

protected:
    unsigned int m_uTimes;
    unsigned int m_uTotal;
    CCFiniteTimeAction* m_pInnerAction;
};

// Restarts its action forever, carrying the overshoot of each round into the next; never done.
class CCRepeatForever : public CCActionInterval
{
public:
    CCRepeatForever();
    ~CCRepeatForever();

    // Takes an interval where CCRepeat accepts any finite action, so a bare call action can't be
    // passed; put it in a sequence first.
    static CCRepeatForever* create(CCActionInterval* pAction);
    bool initWithAction(CCActionInterval* pAction);

    virtual void startWithTarget(CCNode* pTarget) override;
    // Overrides step() and not update(), because a progress clamped to 1 no longer shows the
    // overshoot. An inner action of length 1 that has reached 1.05 leaves 0.05 for the next round.
    virtual void step(float dt) override;
    // As this never turns true, the action manager keeps the action until it or its target's
    // actions are removed.
    virtual bool isDone(void) override;
    virtual void prefetchInner() const override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

    CCActionInterval* getInnerAction() { return m_pInnerAction; }

protected:
    CCActionInterval* m_pInnerAction;
};

// Runs its actions together; the duration is the longest.
class CCSpawn : public CCActionInterval
{
public:
    CCSpawn();
    ~CCSpawn();

    // Needs a closing NULL, as CCSequence::create() does.
    static CCSpawn* create(CCFiniteTimeAction* pAction1, ...);
    static CCSpawn* create(CCArray* arrayOfActions);
    static CCSpawn* createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);
    bool initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void stop(void) override;
    virtual void update(float t) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    // Two slots again, so three or more parallel actions mean nested spawns.
    CCFiniteTimeAction* m_pOne;
    CCFiniteTimeAction* m_pTwo;
};

// Only lets time pass, for example between two actions of a sequence. Its reverse is an equal
// delay.
class CCDelayTime : public CCActionInterval
{
public:
    static CCDelayTime* create(float d);
    virtual void update(float t) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

// Moves by a delta. Stackable: position changes made by others meanwhile are kept.
class CCMoveBy : public CCActionInterval
{
public:
    static CCMoveBy* create(float duration, const CCPoint& deltaPosition);
    bool initWithDuration(float duration, const CCPoint& deltaPosition);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    CCPoint m_positionDelta;
    CCPoint m_startPosition;
    // Lets movement by others be told apart from this action's own: if it last set x to 10 and the
    // node is now at 15, the 5 came from elsewhere and has to be kept.
    CCPoint m_previousPosition;
};

// A move by (target - position at start).
class CCMoveTo : public CCMoveBy
{
public:
    static CCMoveTo* create(float duration, const CCPoint& position);
    bool initWithDuration(float duration, const CCPoint& position);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    // The goal is stored apart from the delta, which is known only at the start: to x = 100 from
    // 20 the delta is 80, and a second run from 50 needs 50.
    CCPoint m_endPosition;
};

class CCJumpBy : public CCActionInterval
{
public:
    static CCJumpBy* create(float duration, const CCPoint& position, float height, unsigned int jumps);
    bool initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    CCPoint m_startPosition;
    CCPoint m_delta;
    float m_height;
    unsigned int m_nJumps;
    CCPoint m_previousPos;
};

class CCScaleTo : public CCActionInterval
{
public:
    static CCScaleTo* create(float duration, float s);
    static CCScaleTo* create(float duration, float sx, float sy);
    bool initWithDuration(float duration, float s);
    bool initWithDuration(float duration, float sx, float sy);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void update(float time) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    float m_fScaleX;
    float m_fScaleY;
    float m_fStartScaleX;
    float m_fStartScaleY;
    float m_fEndScaleX;
    float m_fEndScaleY;
    float m_fDeltaX;
    float m_fDeltaY;
};

// Scales to the start scale times the factors.
class CCScaleBy : public CCScaleTo
{
public:
    static CCScaleBy* create(float duration, float s);
    static CCScaleBy* create(float duration, float sx, float sy);

    // The factors become end values only here, once the start scale is known: 1.5 on a start scale
    // of 2 ends at 3, and a second run from there ends at 4.5.
    virtual void startWithTarget(CCNode* pTarget) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

// The shortest turn: the start reduced into (-360, 360), the difference into [-180, 180].
class CCRotateTo : public CCActionInterval
{
public:
    // Despite its name, the parameter is the angle to arrive at, not a change.
    static CCRotateTo* create(float duration, float fDeltaAngle);
    static CCRotateTo* create(float duration, float fDeltaAngleX, float fDeltaAngleY);
    bool initWithDuration(float duration, float fDeltaAngle);
    bool initWithDuration(float duration, float fDeltaAngleX, float fDeltaAngleY);

    // From 350 to 10 the difference is -340, outside the range, so 360 is added and the node turns
    // 20 forward. A start of 730 is first reduced to 10.
    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void update(float time) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    float m_fDstAngleX;
    float m_fStartAngleX;
    float m_fDiffAngleX;
    float m_fDstAngleY;
    float m_fStartAngleY;
    float m_fDiffAngleY;
};

// Turns by the angle given without looking for a shorter way, so 720 makes two full turns.
class CCRotateBy : public CCActionInterval
{
public:
    static CCRotateBy* create(float fDuration, float fDeltaAngle);
    static CCRotateBy* create(float fDuration, float fDeltaAngleX, float fDeltaAngleY);
    bool initWithDuration(float fDuration, float fDeltaAngle);
    bool initWithDuration(float fDuration, float fDeltaAngleX, float fDeltaAngleY);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    float m_fAngleX;
    float m_fStartAngleX;
    float m_fAngleY;
    float m_fStartAngleY;
};

// Runs from 0 to 255 without reading the node's opacity, so a visible node turns transparent
// first. CCFadeTo starts from the present value instead.
class CCFadeIn : public CCActionInterval
{
public:
    static CCFadeIn* create(float d);
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

// The counterpart, from 255 down to 0, again whatever the node's opacity was.
class CCFadeOut : public CCActionInterval
{
public:
    static CCFadeOut* create(float d);
    virtual void update(float time) override;
    virtual CCActionInterval* reverse(void) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;
};

// From the opacity at start to the given one.
class CCFadeTo : public CCActionInterval
{
public:
    static CCFadeTo* create(float duration, GLubyte opacity);
    bool initWithDuration(float duration, GLubyte opacity);

    virtual void startWithTarget(CCNode* pTarget) override;
    virtual void update(float time) override;
    virtual CCObject* copyWithZone(CCZone* pZone) override;

protected:
    GLubyte m_toOpacity;
    // Meaningful only after startWithTarget(), which reads it afresh for each run; the goal above
    // stays as init set it.
    GLubyte m_fromOpacity;
};

NS_CC_END

#endif
