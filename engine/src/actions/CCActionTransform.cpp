// Moves, jumps, scales and rotations.

#include "CCActionInterval.h"
#include "CCNode.h"

#include <cmath>

NS_CC_BEGIN

namespace {

// Stackable positioning: whatever moved the node since our last update is carried into our start, so
// several moves on one node add up.
CCPoint stackedPosition(CCNode* pTarget, CCPoint& start, CCPoint& previous, const CCPoint& offset)
{
    // Any gap between the node's position and previous came from outside this action. With start
    // (0,0), previous (10,0) and the node found at (10,5), start becomes (0,5), and an offset of
    // (20,0) gives (20,5). The caller must set the returned position on the node, or the next call
    // takes the difference for an outside move.
    start = start + (pTarget->getPosition() - previous);
    previous = start + offset;
    return previous;
}

// The start angle reduced into (-360, 360) and the turn to the destination into [-180, 180].
void shortestTurn(float current, float destination, float& start, float& diff)
{
    start = current > 0 ? fmodf(current, 360.0f) : fmodf(current, -360.0f);
    diff = destination - start;
    // From 350 to 10 the plain difference is -340; adding 360 gives a turn of 20, so the node ends
    // at 370, which looks the same as 10. A difference of exactly 180 or -180 is left as it is.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
}

}  // namespace

// CCMoveBy

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& deltaPosition)
{
    CCMoveBy* pRet = new CCMoveBy();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithDuration(duration, deltaPosition));
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& deltaPosition)
{
    CCActionInterval::initWithDuration(duration);
    m_positionDelta = deltaPosition;
    return true;
}

void CCMoveBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    // Both begin equal to the node's position, so the first update finds no outside move. A
    // previous position left from an earlier run would shift the start.
    m_previousPosition = m_startPosition = pTarget->getPosition();
}

void CCMoveBy::update(float t)
{
    if (!m_pTarget) return;
    // The offset is taken from the whole delta, not added frame by frame: a delta of (100,0) at t
    // = 0.25 gives (25,0), however many updates came before.
    m_pTarget->setPosition(
        stackedPosition(m_pTarget, m_startPosition, m_previousPosition, m_positionDelta * t));
}

CCActionInterval* CCMoveBy::reverse()
{
    return CCMoveBy::create(m_fDuration, -m_positionDelta);
}

CCObject* CCMoveBy::copyWithZone(CCZone* pZone)
{
    // Only the settings are passed on. The start and previous positions belong to one run and are
    // read again by startWithTarget.
    return ccCopyWithZone<CCMoveBy, CCActionInterval>(
        this, pZone, [this](CCMoveBy* pCopy) { pCopy->initWithDuration(m_fDuration, m_positionDelta); });
}

// CCMoveTo

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position)
{
    CCMoveTo* pRet = new CCMoveTo();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithDuration(duration, position));
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position)
{
    CCActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}

void CCMoveTo::startWithTarget(CCNode* pTarget)
{
    CCMoveBy::startWithTarget(pTarget);
    // update() works with a delta, so the destination is turned into one: from (30,0) to (100,0)
    // it is (70,0). Since moves stack, an outside shift of (0,5) during the run makes the node
    // finish at (100,5).
    m_positionDelta = m_endPosition - pTarget->getPosition();
}

CCActionInterval* CCMoveTo::reverse()
{
    CCLOG("cocos2d: CCMoveTo#reverse: not supported");
    // A destination doesn't tell where the node came from, so there is nothing to build a reverse
    // from; callers must handle NULL.
    return NULL;
}

CCObject* CCMoveTo::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCMoveTo, CCMoveBy>(
        this, pZone, [this](CCMoveTo* pCopy) { pCopy->initWithDuration(m_fDuration, m_endPosition); });
}

// CCJumpBy

CCJumpBy* CCJumpBy::create(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCJumpBy* pRet = new CCJumpBy();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithDuration(duration, position, height, jumps));
}

bool CCJumpBy::initWithDuration(float duration, const CCPoint& position, float height, unsigned int jumps)
{
    CCActionInterval::initWithDuration(duration);
    m_delta = position;
    m_height = height;
    m_nJumps = jumps;
    return true;
}

void CCJumpBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_previousPos = m_startPosition = pTarget->getPosition();
}

void CCJumpBy::update(float t)
{
    if (!m_pTarget) return;
    // Progress within the current hop: with 3 jumps, t = 0.5 gives 1.5 and so 0.5, the top of the
    // second hop. At t = 1 it is 0, so the action ends exactly on its delta, and with 0 jumps the
    // move is a straight line.
    const float frac = fmodf(t * m_nJumps, 1.0f);
    // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so a height of 50
    // gives 37.5 at f = 0.25 and 50 at 0.5. The steady climb to m_delta.y is added on top.
    const float y = m_height * 4 * frac * (1 - frac) + m_delta.y * t;
    const float x = m_delta.x * t;
    m_pTarget->setPosition(stackedPosition(m_pTarget, m_startPosition, m_previousPos, CCPoint(x, y)));
}

CCActionInterval* CCJumpBy::reverse()
{
    // The height keeps its sign, so the way back hops to the same side as the way out.
    return CCJumpBy::create(m_fDuration, -m_delta, m_height, m_nJumps);
}

CCObject* CCJumpBy::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCJumpBy, CCActionInterval>(this, pZone, [this](CCJumpBy* pCopy) {
        pCopy->initWithDuration(m_fDuration, m_delta, m_height, m_nJumps);
    });
}

// CCScaleTo, CCScaleBy

CCScaleTo* CCScaleTo::create(float duration, float s)
{
    return create(duration, s, s);
}

CCScaleTo* CCScaleTo::create(float duration, float sx, float sy)
{
    CCScaleTo* pRet = new CCScaleTo();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithDuration(duration, sx, sy));
}

bool CCScaleTo::initWithDuration(float duration, float s)
{
    return initWithDuration(duration, s, s);
}

bool CCScaleTo::initWithDuration(float duration, float sx, float sy)
{
    CCActionInterval::initWithDuration(duration);
    // CCScaleTo reads these as final scales, CCScaleBy as factors; the difference is settled in
    // each startWithTarget.
    m_fEndScaleX = sx;
    m_fEndScaleY = sy;
    return true;
}

void CCScaleTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartScaleX = pTarget->getScaleX();
    m_fStartScaleY = pTarget->getScaleY();
    m_fDeltaX = m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fEndScaleY - m_fStartScaleY;
}

void CCScaleTo::update(float t)
{
    if (!m_pTarget) return;
    // Written from the stored start without stacking, unlike the moves: a scale set by something
    // else during the run is overwritten at the next update.
    m_pTarget->setScaleX(m_fStartScaleX + m_fDeltaX * t);
    m_pTarget->setScaleY(m_fStartScaleY + m_fDeltaY * t);
}

CCObject* CCScaleTo::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCScaleTo, CCActionInterval>(this, pZone, [this](CCScaleTo* pCopy) {
        pCopy->initWithDuration(m_fDuration, m_fEndScaleX, m_fEndScaleY);
    });
}

CCScaleBy* CCScaleBy::create(float duration, float s)
{
    return create(duration, s, s);
}

CCScaleBy* CCScaleBy::create(float duration, float sx, float sy)
{
    CCScaleBy* pRet = new CCScaleBy();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithDuration(duration, sx, sy));
}

void CCScaleBy::startWithTarget(CCNode* pTarget)
{
    // The factors were stored as the end scale; they multiply the start.
    CCActionInterval::startWithTarget(pTarget);
    m_fStartScaleX = pTarget->getScaleX();
    m_fStartScaleY = pTarget->getScaleY();
    // Start 2 with factor 1.5 gives a delta of 1, so the scale ends at 3.
    m_fDeltaX = m_fStartScaleX * m_fEndScaleX - m_fStartScaleX;
    m_fDeltaY = m_fStartScaleY * m_fEndScaleY - m_fStartScaleY;
}

CCActionInterval* CCScaleBy::reverse()
{
    // Reciprocal factors undo the scaling: 2 becomes 0.5. Both factors must be nonzero.
    return CCScaleBy::create(m_fDuration, 1 / m_fEndScaleX, 1 / m_fEndScaleY);
}

CCObject* CCScaleBy::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCScaleBy, CCScaleTo>(this, pZone);
}

// CCRotateTo, CCRotateBy

CCRotateTo* CCRotateTo::create(float duration, float fDeltaAngle)
{
    return create(duration, fDeltaAngle, fDeltaAngle);
}

CCRotateTo* CCRotateTo::create(float duration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCRotateTo* pRet = new CCRotateTo();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithDuration(duration, fDeltaAngleX, fDeltaAngleY));
}

bool CCRotateTo::initWithDuration(float duration, float fDeltaAngle)
{
    return initWithDuration(duration, fDeltaAngle, fDeltaAngle);
}

bool CCRotateTo::initWithDuration(float duration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCActionInterval::initWithDuration(duration);
    // Despite the parameter names, these are angles to arrive at, not amounts to turn by.
    m_fDstAngleX = fDeltaAngleX;
    m_fDstAngleY = fDeltaAngleY;
    return true;
}

void CCRotateTo::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    shortestTurn(pTarget->getRotationX(), m_fDstAngleX, m_fStartAngleX, m_fDiffAngleX);
    shortestTurn(pTarget->getRotationY(), m_fDstAngleY, m_fStartAngleY, m_fDiffAngleY);
}

void CCRotateTo::update(float t)
{
    if (!m_pTarget) return;
    m_pTarget->setRotationX(m_fStartAngleX + m_fDiffAngleX * t);
    m_pTarget->setRotationY(m_fStartAngleY + m_fDiffAngleY * t);
}

CCObject* CCRotateTo::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCRotateTo, CCActionInterval>(this, pZone, [this](CCRotateTo* pCopy) {
        pCopy->initWithDuration(m_fDuration, m_fDstAngleX, m_fDstAngleY);
    });
}

CCRotateBy* CCRotateBy::create(float fDuration, float fDeltaAngle)
{
    return create(fDuration, fDeltaAngle, fDeltaAngle);
}

CCRotateBy* CCRotateBy::create(float fDuration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCRotateBy* pRet = new CCRotateBy();
    return ccAutoreleaseOrDelete(pRet, pRet->initWithDuration(fDuration, fDeltaAngleX, fDeltaAngleY));
}

bool CCRotateBy::initWithDuration(float fDuration, float fDeltaAngle)
{
    return initWithDuration(fDuration, fDeltaAngle, fDeltaAngle);
}

bool CCRotateBy::initWithDuration(float fDuration, float fDeltaAngleX, float fDeltaAngleY)
{
    CCActionInterval::initWithDuration(fDuration);
    // Kept in full and not shortened, so 720 makes two whole turns.
    m_fAngleX = fDeltaAngleX;
    m_fAngleY = fDeltaAngleY;
    return true;
}

void CCRotateBy::startWithTarget(CCNode* pTarget)
{
    CCActionInterval::startWithTarget(pTarget);
    m_fStartAngleX = pTarget->getRotationX();
    m_fStartAngleY = pTarget->getRotationY();
}

void CCRotateBy::update(float t)
{
    if (!m_pTarget) return;
    // Two of these running on one node do not add up; the later update replaces the earlier one's
    // angle.
    m_pTarget->setRotationX(m_fStartAngleX + m_fAngleX * t);
    m_pTarget->setRotationY(m_fStartAngleY + m_fAngleY * t);
}

CCActionInterval* CCRotateBy::reverse()
{
    return CCRotateBy::create(m_fDuration, -m_fAngleX, -m_fAngleY);
}

CCObject* CCRotateBy::copyWithZone(CCZone* pZone)
{
    return ccCopyWithZone<CCRotateBy, CCActionInterval>(this, pZone, [this](CCRotateBy* pCopy) {
        pCopy->initWithDuration(m_fDuration, m_fAngleX, m_fAngleY);
    });
}

NS_CC_END
