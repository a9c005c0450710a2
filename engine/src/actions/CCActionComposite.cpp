// Sequence, spawn and repeats: actions made of other actions.

#include "CCActionInstant.h"
#include "CCActionInterval.h"
#include "CCArray.h"
#include "CCNode.h"
#include "CCPrefetch.h"

#include <algorithm>
#include <cfloat>
#include <cstdarg>
#include <vector>

NS_CC_BEGIN

namespace {

// An action's fields lie in its first two cache lines.
const size_t kActionBytes = 128;

void prefetchAction(const CCAction* pInner)
{
    if (pInner) ccPrefetch(pInner, kActionBytes);
}

// Zero-length parts count as 0, so composites of them stay zero-length instead of adding up epsilons.
float lengthOf(CCFiniteTimeAction* pAction)
{
    const float d = pAction->getDuration();
    return d <= FLT_EPSILON ? 0.0f : d;
}

// The list ends at the first NULL, so callers must close their arguments with one; otherwise
// va_arg reads past them. A NULL first action gives an empty list.
std::vector<CCFiniteTimeAction*> collectArguments(CCFiniteTimeAction* pFirst, va_list args)
{
    std::vector<CCFiniteTimeAction*> actions;
    for (CCFiniteTimeAction* pAction = pFirst; pAction; pAction = va_arg(args, CCFiniteTimeAction*)) {
        actions.push_back(pAction);
    }
    return actions;
}

// Elements are cast without a check, so the array must hold nothing but finite-time actions.
std::vector<CCFiniteTimeAction*> collectArray(CCArray* pArray)
{
    std::vector<CCFiniteTimeAction*> actions;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pArray, pObject)
    {
        actions.push_back(static_cast<CCFiniteTimeAction*>(pObject));
    }
    return actions;
}

// Folds a list into left-nested pairs; a single action is paired with an empty instant.
template <typename T>
T* chainPairs(const std::vector<CCFiniteTimeAction*>& actions)
{
    CCAssert(!actions.empty(), "at least one action is needed");
    if (actions.empty()) return NULL;
    if (actions.size() == 1) return T::createWithTwoActions(actions[0], CCActionInstant::create());
    CCFiniteTimeAction* pPrevious = actions[0];
    // Three actions A, B and C become ((A, B), C), so every level has just two parts to manage.
    for (size_t i = 1; i < actions.size(); ++i) pPrevious = T::createWithTwoActions(pPrevious, actions[i]);
    // The cast holds because with two or more actions the loop has run, and pPrevious is what
    // T::createWithTwoActions returned.
    return static_cast<T*>(pPrevious);
}

// copy() returns a reference the caller owns. Autoreleasing it leaves the retain in the receiving
// init method as the one that lasts.
template <typename T>
T* copyOf(T* pAction)
{
    return static_cast<T*>(pAction->copy()->autorelease());
}

}  // namespace

// CCSequence

CCSequence::CCSequence() : m_split(0), m_last(-1)
{
    // The destructor and the first init release both slots, so they must be NULL from the start.
    m_pActions[0] = m_pActions[1] = NULL;
}

CCSequence::~CCSequence()
{
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
}

CCSequence* CCSequence::create(CCFiniteTimeAction* pAction1, ...)
{
    va_list args;
    va_start(args, pAction1);
    const std::vector<CCFiniteTimeAction*> actions = collectArguments(pAction1, args);
    va_end(args);
    return chainPairs<CCSequence>(actions);
}

CCSequence* CCSequence::create(CCArray* arrayOfActions)
{
    return chainPairs<CCSequence>(collectArray(arrayOfActions));
}

CCSequence* CCSequence::createWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo)
{
    CCSequence* pSequence = new CCSequence();
    return ccAutoreleaseOrDelete(pSequence, pSequence->initWithTwoActions(pActionOne, pActionTwo));
}

bool CCSequence::initWithTwoActions(CCFiniteTimeAction* pActionOne, CCFiniteTimeAction* pActionTwo)
{
    CCAssert(pActionOne != NULL && pActionTwo != NULL, "");
    if (!pActionOne || !pActionTwo) return false;
    CCActionInterval::initWithDuration(lengthOf(pActionOne) + lengthOf(pActionTwo));
    // The new parts are retained before the old ones are released, so a part that is passed in
    // again is not destroyed in between.
    pActionOne->retain();
    pActionTwo->retain();
    CC_SAFE_RELEASE(m_pActions[0]);
    CC_SAFE_RELEASE(m_pActions[1]);
    m_pActions[0] = pActionOne;
    m_pActions[1] = pActionTwo;
    return true;
}

void CCSequence::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // The share of the progress at which the second part takes over: parts of 1 and 3 seconds give
    // 0.25.
    m_split = lengthOf(m_pActions[0]) / m_fDuration;
    // -1 means that neither part has started in this run. Both stop() and update() rely on it.
    m_last = -1;
}

void CCSequence::stop()
{
    // At most one part is running, since update() stops the one it leaves. Before the first update
    // there is nothing to stop.
    if (m_last != -1) m_pActions[m_last]->stop();
    CCActionInterval::stop();
}

void CCSequence::prefetchInner() const
{
    // The one that ran last runs next, bar the switch to the second.
    prefetchAction(m_pActions[m_last == 1 ? 1 : 0]);
}

// Finds the part that covers t, closes the other part if the switch was crossed, then starts the
// new part if needed and hands it its own progress. With a split of 0.25, t = 0.5 gives the second
// part (0.5 - 0.25) / 0.75, a third of its way.
void CCSequence::update(float t)
{
    int found = 0;
    float newT = 0.0f;
    if (t < m_split) {
        found = 0;
        // With a split of 0 this branch needs a negative t, which an elastic easing can produce;
        // the test avoids dividing by 0.
        newT = m_split != 0 ? t / m_split : 1;
    } else {
        found = 1;
        // A split of 1 leaves the second part no length, so it gets full progress at once instead
        // of a division by 0.
        newT = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
    }

    if (found == 1) {
        if (m_last == -1) {
            // The first action was skipped over in one tick: it still starts, completes and stops.
            m_pActions[0]->startWithTarget(m_pTarget);
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        } else if (m_last == 0) {
            // Ticks rarely land exactly on the switch, so the first part is brought to its end
            // state before the second one starts from there.
            m_pActions[0]->update(1.0f);
            m_pActions[0]->stop();
        }
    } else if (m_last == 1) {
        // Progress went backwards (a reversed or eased parent).
        m_pActions[1]->update(0);
        // Stopping comes after the rewind, because stop() forgets the target that the rewind works
        // on.
        m_pActions[1]->stop();
    }

    // An instant second action that already ran must not run again.
    if (found == m_last && m_pActions[found]->isDone()) return;
    // m_last still names the previous part here, so a part starts when it becomes current and not
    // on every tick. A part entered again backwards is started afresh.
    if (found != m_last) m_pActions[found]->startWithTarget(m_pTarget);
    m_pActions[found]->update(newT);
    m_last = found;
}

// A then B becomes reversed B then reversed A. If either part cannot be reversed, the whole
// sequence cannot.
CCActionInterval* CCSequence::reverse()
{
    CCFiniteTimeAction* pTwo = m_pActions[1]->reverse();
    CCFiniteTimeAction* pOne = m_pActions[0]->reverse();
    if (!pOne || !pTwo) return NULL;
    return CCSequence::createWithTwoActions(pTwo, pOne);
}

// The parts are copied as well, since an instance runs on one node at a time and shared parts
// would tie the two sequences together.
CCObject* CCSequence::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCSequence, CCActionInterval>(this, pZone, [this](CCSequence* pCopy) {
        pCopy->initWithTwoActions(copyOf(m_pActions[0]), copyOf(m_pActions[1]));
    });
}

// CCSpawn

CCSpawn::CCSpawn() : m_pOne(NULL), m_pTwo(NULL) {}

CCSpawn::~CCSpawn()
{
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
}

CCSpawn* CCSpawn::create(CCFiniteTimeAction* pAction1, ...)
{
    va_list args;
    va_start(args, pAction1);
    const std::vector<CCFiniteTimeAction*> actions = collectArguments(pAction1, args);
    va_end(args);
    return chainPairs<CCSpawn>(actions);
}

CCSpawn* CCSpawn::create(CCArray* arrayOfActions)
{
    return chainPairs<CCSpawn>(collectArray(arrayOfActions));
}

CCSpawn* CCSpawn::createWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    CCSpawn* pSpawn = new CCSpawn();
    return ccAutoreleaseOrDelete(pSpawn, pSpawn->initWithTwoActions(pAction1, pAction2));
}

bool CCSpawn::initWithTwoActions(CCFiniteTimeAction* pAction1, CCFiniteTimeAction* pAction2)
{
    CCAssert(pAction1 != NULL && pAction2 != NULL, "");
    if (!pAction1 || !pAction2) return false;
    const float d1 = lengthOf(pAction1);
    const float d2 = lengthOf(pAction2);
    CCActionInterval::initWithDuration(std::max(d1, d2));

    // The shorter one waits out the rest, so both finish together.
    CCFiniteTimeAction* pOne = pAction1;
    CCFiniteTimeAction* pTwo = pAction2;
    // update() gives both parts the same progress, so their lengths must match. Lengths of 2 and 5
    // turn the first into a sequence of itself and a delay of 3; equal lengths need no padding.
    if (d1 > d2) {
        pTwo = CCSequence::createWithTwoActions(pAction2, CCDelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        pOne = CCSequence::createWithTwoActions(pAction1, CCDelayTime::create(d2 - d1));
    }
    // A padded part is an autoreleased sequence, so it is this retain that keeps it, and through
    // it the caller's action, alive.
    pOne->retain();
    pTwo->retain();
    CC_SAFE_RELEASE(m_pOne);
    CC_SAFE_RELEASE(m_pTwo);
    m_pOne = pOne;
    m_pTwo = pTwo;
    return true;
}

// Neither part waits for the other, so both start here and stay started until the spawn stops.
void CCSpawn::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pOne->startWithTarget(pTarget);
    m_pTwo->startWithTarget(pTarget);
}

void CCSpawn::stop()
{
    m_pOne->stop();
    m_pTwo->stop();
    CCActionInterval::stop();
}

void CCSpawn::update(float t)
{
    if (m_pOne) m_pOne->update(t);
    if (m_pTwo) m_pTwo->update(t);
}

// A padded part is reversed together with its delay, which then comes first: the shorter action
// waits and then runs backwards, so the two still line up.
CCActionInterval* CCSpawn::reverse()
{
    CCFiniteTimeAction* pOne = m_pOne->reverse();
    CCFiniteTimeAction* pTwo = m_pTwo->reverse();
    if (!pOne || !pTwo) return NULL;
    return CCSpawn::createWithTwoActions(pOne, pTwo);
}

CCObject* CCSpawn::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCSpawn, CCActionInterval>(
        this, pZone, [this](CCSpawn* pCopy) { pCopy->initWithTwoActions(copyOf(m_pOne), copyOf(m_pTwo)); });
}

// CCRepeat

CCRepeat::CCRepeat() : m_uTimes(0), m_uTotal(0), m_pInnerAction(NULL) {}

CCRepeat::~CCRepeat()
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeat* CCRepeat::create(CCFiniteTimeAction* pAction, unsigned int times)
{
    CCRepeat* pRepeat = new CCRepeat();
    return ccAutoreleaseOrDelete(pRepeat, pRepeat->initWithAction(pAction, times));
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* pAction, unsigned int times)
{
    CCAssert(pAction != NULL, "");
    if (!pAction) return false;
    // Three rounds of a 2-second action last 6 seconds. A zero-length action or zero rounds gives
    // a length of 0.
    CCActionInterval::initWithDuration(lengthOf(pAction) * times);
    m_uTimes = times;
    m_uTotal = 0;
    pAction->retain();
    CC_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = pAction;
    return true;
}

void CCRepeat::startWithTarget(CCNode* pTarget)
{
    // Rounds counted in an earlier run must not shorten this one.
    m_uTotal = 0;
    CCActionInterval::startWithTarget(pTarget);
    // Only the first round starts here; update() starts the later ones.
    m_pInnerAction->startWithTarget(pTarget);
}

void CCRepeat::stop()
{
    m_pInnerAction->stop();
    CCActionInterval::stop();
}

void CCRepeat::update(float t)
{
    // Zero rounds leave nothing to play, and the divisions below need a count above 0.
    if (m_uTimes == 0) return;
    // Finish every round whose end the progress has passed, restarting the inner action for the next.
    while (m_uTotal < m_uTimes && t >= static_cast<float>(m_uTotal + 1) / m_uTimes) {
        // With four rounds, a jump from 0.1 to 0.6 passes the ends at 0.25 and 0.5, so two rounds
        // are completed in this one tick and none is skipped.
        m_pInnerAction->update(1.0f);
        m_pInnerAction->stop();
        ++m_uTotal;
        // The last round is not followed by a restart, so the target keeps the state that round
        // left.
        if (m_uTotal < m_uTimes) m_pInnerAction->startWithTarget(m_pTarget);
    }
    if (m_uTotal < m_uTimes) {
        const float roundStart = static_cast<float>(m_uTotal) / m_uTimes;
        // In the same example the third round gets (0.6 - 0.5) * 4 = 0.4. The cap keeps rounding
        // from pushing a round beyond its end.
        m_pInnerAction->update(std::min(1.0f, (t - roundStart) * m_uTimes));
    }
}

void CCRepeat::prefetchInner() const
{
    prefetchAction(m_pInnerAction);
}

bool CCRepeat::isDone()
{
    // Completion goes by finished rounds and not by elapsed time, so a repeat of zero rounds is
    // done at once.
    return m_uTotal == m_uTimes;
}

CCActionInterval* CCRepeat::reverse()
{
    CCFiniteTimeAction* pReversed = m_pInnerAction->reverse();
    return pReversed ? CCRepeat::create(pReversed, m_uTimes) : NULL;
}

CCObject* CCRepeat::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCRepeat, CCActionInterval>(
        this, pZone, [this](CCRepeat* pCopy) { pCopy->initWithAction(copyOf(m_pInnerAction), m_uTimes); });
}

// CCRepeatForever

CCRepeatForever::CCRepeatForever() : m_pInnerAction(NULL) {}

CCRepeatForever::~CCRepeatForever()
{
    CC_SAFE_RELEASE(m_pInnerAction);
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* pAction)
{
    CCRepeatForever* pRet = new CCRepeatForever();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithAction(pAction));
}

// No duration is set here, because an endless action has no length; step() therefore works in
// seconds and not in progress.
bool CCRepeatForever::initWithAction(CCActionInterval* pAction)
{
    CCAssert(pAction != NULL, "");
    if (!pAction) return false;
    pAction->retain();
    CC_SAFE_RELEASE(m_pInnerAction);
    m_pInnerAction = pAction;
    return true;
}

void CCRepeatForever::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_pInnerAction->startWithTarget(pTarget);
}

// Forwards the tick to the inner action's own step(), which keeps the elapsed time that decides
// when a round is over.
void CCRepeatForever::step(float dt)
{
    m_pInnerAction->step(dt);
    if (!m_pInnerAction->isDone()) return;
    // Carry the overshoot into the next round so the phase does not drift.
    const float overshoot = std::max(0.0f, m_pInnerAction->getElapsed() - m_pInnerAction->getDuration());
    // An inner action of 1 second that has reached 1.05 begins its next round 0.05 seconds in.
    m_pInnerAction->startWithTarget(m_pTarget);
    // The first step after a start resets an interval action's elapsed time and ignores its dt.
    // This empty step uses it up, so the overshoot in the next one counts.
    m_pInnerAction->step(0.0f);
    m_pInnerAction->step(overshoot);
}

void CCRepeatForever::prefetchInner() const
{
    prefetchAction(m_pInnerAction);
}

bool CCRepeatForever::isDone()
{
    // It does not end by itself, so whoever runs it has to remove it.
    return false;
}

CCActionInterval* CCRepeatForever::reverse()
{
    CCActionInterval* pReversed = m_pInnerAction->reverse();
    return pReversed ? CCRepeatForever::create(pReversed) : NULL;
}

// The inner action is copied too, because its elapsed time belongs to a single run.
CCObject* CCRepeatForever::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCRepeatForever, CCActionInterval>(
        this, pZone, [this](CCRepeatForever* pCopy) { pCopy->initWithAction(copyOf(m_pInnerAction)); });
}

NS_CC_END
