/*
 * Tests touches against a rectangle or a node and tells a delegate whether they lay inside. An
 * event from the dispatcher passes through checkAnyTouch, which picks one touch, to the virtual
 * checkTouch, and from there to report, which chooses the delegate's method by phase. The
 * registration and the list of set-up checks change together in setupCheck and closeCheck.
 * NodeTouchCheck replaces the checkTouch step, and may also alter the touch for whoever is called
 * next.
 */
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCSet.h"
#include "CCTouch.h"
#include "CCTouchDispatcher.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchChecks.h"
#include "ccCreateHelpers.h"

using cocos2d::CCDirector;
using cocos2d::CCEvent;
using cocos2d::CCNode;
using cocos2d::CCPoint;
using cocos2d::CCRect;
using cocos2d::CCSet;
using cocos2d::CCTouch;

namespace {

// Off screen in view coordinates: no node finds a touch there inside itself.
const float kOffScreen = -100.f;

// A static local is built on first use, so the list exists whenever a check first needs it.
std::vector<RectTouchCheck*>& setUpList()
{
    static std::vector<RectTouchCheck*> checks;
    return checks;
}

// Keeps the other checks in order, and does nothing for a check that is not listed, as when the
// destructor runs after closeCheck.
void dropFromSetUpList(RectTouchCheck* pCheck)
{
    std::vector<RectTouchCheck*>& checks = setUpList();
    checks.erase(std::remove(checks.begin(), checks.end(), pCheck), checks.end());
}

}  // namespace

void IRectTouchCheckEvent::onTouchCheck(RectTouchCheck*, bool, const CCPoint&) {}

void IRectTouchCheckEvent::onTouchMove(RectTouchCheck*, bool, const CCPoint&) {}

void IRectTouchCheckEvent::onTouchEnd(RectTouchCheck*, bool, const CCPoint&) {}

RectTouchCheck::RectTouchCheck() : m_pDelegate(NULL), m_bSetup(false), m_bTouchEnable(true) {}

RectTouchCheck::~RectTouchCheck()
{
    // The dispatcher holds a set-up check: one dies set up only when the dispatcher lets all go.
    dropFromSetUpList(this);
}

// Hands out the live list, not a copy: a setupCheck or closeCheck during a loop over it
// invalidates the loop's iterators.
const std::vector<RectTouchCheck*>& setUpRectTouchChecks()
{
    return setUpList();
}

bool rectTouchCheckHolds(RectTouchCheck* pCheck, const CCPoint& location)
{
    // A node check is created with an empty m_rect, so it has to be told apart before getRect is
    // used.
    if (NodeTouchCheck* pNodeCheck = dynamic_cast<NodeTouchCheck*>(pCheck)) {
        CCNode* pNode = pNodeCheck->getNode();
        return pNode && pNode->isRunning() && Utils::getNodeWorldRect(pNode).containsPoint(location);
    }
    // With a rectangle at (10, 20) sized 100 by 50, the point (110, 70) is still inside and (111,
    // 70) is not.
    return pCheck->getRect().containsPoint(location);
}

RectTouchCheck* RectTouchCheck::create(const CCRect& rect)
{
    RectTouchCheck* pRet = new RectTouchCheck();
    return cocos2d::ccAutoreleaseOrDelete(pRet, pRet->initWithRect(rect));
}

bool RectTouchCheck::initWithRect(const CCRect& rect)
{
    if (!CCNode::init()) return false;
    m_rect = rect;
    return true;
}

void RectTouchCheck::setupCheck()
{
    if (m_bSetup) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->addStandardDelegate(this, 0);
    m_bSetup = true;
    setUpList().push_back(this);
}

void RectTouchCheck::closeCheck()
{
    if (!m_bSetup) return;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_bSetup = false;
    dropFromSetUpList(this);
}

void RectTouchCheck::setRectByNode(CCNode* pNode)
{
    // A snapshot: when the node moves later, m_rect stays as it was until this is called again,
    // whereas NodeTouchCheck measures its node at each touch.
    m_rect = Utils::getNodeWorldRect(pNode);
}

void RectTouchCheck::checkAnyTouch(CCSet* pTouches, CheckPhase phase)
{
    if (!m_bTouchEnable || !pTouches) return;
    // anyObject gives null for an empty set, hence the test that follows.
    CCTouch* pTouch = static_cast<CCTouch*>(pTouches->anyObject());
    if (pTouch) checkTouch(pTouch, phase);
}

void RectTouchCheck::ccTouchesBegan(CCSet* pTouches, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    checkAnyTouch(pTouches, kCheckBegan);
}

void RectTouchCheck::ccTouchesMoved(CCSet* pTouches, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    checkAnyTouch(pTouches, kCheckMoved);
}

void RectTouchCheck::ccTouchesEnded(CCSet* pTouches, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pEvent);
    checkAnyTouch(pTouches, kCheckEnded);
}

void RectTouchCheck::checkTouch(CCTouch* pTouch, CheckPhase phase)
{
    // A plain rectangle reports begins and ends only.
    if (phase == kCheckMoved) return;
    const CCPoint location = pTouch->getLocation();
    report(phase, rectTouchCheckHolds(this, location), location);
}

void RectTouchCheck::report(CheckPhase phase, bool bInside, const CCPoint& location)
{
    if (!m_pDelegate) return;
    switch (phase) {
        case kCheckBegan:
            m_pDelegate->onTouchCheck(this, bInside, location);
            break;
        case kCheckMoved:
            m_pDelegate->onTouchMove(this, bInside, location);
            break;
        case kCheckEnded:
            m_pDelegate->onTouchEnd(this, bInside, location);
            break;
    }
}

NodeTouchCheck::NodeTouchCheck() : m_pNode(NULL), m_bRestrict(true) {}

NodeTouchCheck* NodeTouchCheck::create(CCNode* pNode)
{
    NodeTouchCheck* pRet = new NodeTouchCheck();
    const bool bInitialised = pRet->initWithRect(CCRect());
    pRet->setNode(pNode);
    return cocos2d::ccAutoreleaseOrDelete(pRet, bInitialised);
}

void NodeTouchCheck::checkTouch(CCTouch* pTouch, CheckPhase phase)
{
    const CCPoint location = pTouch->getLocation();
    const bool bInside = rectTouchCheckHolds(this, location);
    // Reported with the true location, before the touch is moved. The delegate may clear the node
    // during this call, so the condition below reads m_pNode afresh and then leaves the touch
    // alone.
    report(phase, bInside, location);
    // A check whose node is gone blocks nothing.
    if (!bInside && m_bRestrict && m_pNode && m_pNode->isRunning())
        pTouch->setTouchInfo(pTouch->getID(), kOffScreen, kOffScreen);
}
