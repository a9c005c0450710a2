/*
 * Plays a group of ActionNodes as one action and runs an optional call when they have all
 * finished. Loading makes a node for each usable JSON entry and binds it to a widget. play()
 * starts the nodes and, unless looping, schedules update(), which polls them every tick until all
 * are done or one was dropped. The playing flag, the pending call and the watching scheduler make
 * up the state of a play, and stop() clears all three. Watched objects are also listed in a
 * file-wide set through which an engine reset stops them.
 */
#include "UIActionObject.h"

#include "CCActionInstant.h"
#include "CCConsole.h"
#include "CCDirector.h"
#include "CCKeepAlive.h"
#include "CCScheduler.h"
#include "CCSingletonRegistry.h"
#include "UIActionBinding.h"
#include "UIActionNode.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <set>

NS_CC_EXT_BEGIN

namespace {

const float kDefaultUnitTime = 0.1f;

ActionNode* nodeAt(cocos2d::CCArray& nodes, unsigned int i)
{
    return static_cast<ActionNode*>(nodes.objectAtIndex(i));
}

// Objects waiting for their nodes to finish. The scheduler retains them and their widgets retain the
// scheduler: an engine reset stops them first so that neither outlives it.
std::set<ActionObject*>& watchedObjects()
{
    static std::set<ActionObject*> objects;
    return objects;
}

void stopAllWatched()
{
    // Works on a copy, since stop() erases the object from the set and would invalidate the
    // iterator.
    const std::set<ActionObject*> objects = watchedObjects();
    for (ActionObject* pObject : objects) pObject->stop();
}

}  // namespace

ActionObject::ActionObject()
    : m_bLoop(false),
      m_fUnitTime(kDefaultUnitTime),
      m_bPlaying(false),
      m_pWatchScheduler(NULL),
      m_pCallFunc(NULL)
{
    m_actionNodes.init();
}

ActionObject::~ActionObject()
{
    watchedObjects().erase(this);
    CC_SAFE_RELEASE(m_pCallFunc);
}

ActionObject* ActionObject::create()
{
    ActionObject* pObject = new ActionObject();
    pObject->autorelease();
    return pObject;
}

bool ActionObject::initWithDictionary(const JsonValue& dic, cocos2d::CCObject* pRoot)
{
    setName(jsonString(dic, "name").c_str());
    setLoop(jsonBool(dic, "loop", false));
    const float unitTime = jsonFloat(dic, "unittime", kDefaultUnitTime);
    // Written as a negation so that NaN is caught as well as negative values.
    if (!(unitTime >= 0.0f)) CCLOG("UI action %s: negative unittime taken as 0", m_strName.c_str());
    setUnitTime(unitTime);
    const JsonValue& nodes = jsonArray(dic, "actionnodelist");
    for (rapidjson::SizeType i = 0; i < nodes.Size(); ++i) {
        ActionNode* pNode = ActionNode::create();
        // A skipped node needs no release: it is autoreleased, and only adding it to the array
        // keeps it.
        if (!pNode->initWithDictionary(nodes[i], m_fUnitTime)) continue;
        cocos2d::CCNode* pWidget = findActionWidget(pRoot, pNode->getActionTag());
        if (!pWidget) {
            CCLOG("UI action %s: no widget with action tag %d", m_strName.c_str(), pNode->getActionTag());
            continue;
        }
        pNode->setObject(pWidget);
        addActionNode(pNode);
    }
    return true;
}

void ActionObject::setUnitTime(float fTime)
{
    // Negative, NaN and infinite values become 0. A play already under way keeps its speed until
    // the next play().
    m_fUnitTime = fTime >= 0.0f && std::isfinite(fTime) ? fTime : 0.0f;
    for (unsigned int i = 0; i < m_actionNodes.count(); ++i)
        nodeAt(m_actionNodes, i)->setUnitTime(m_fUnitTime);
}

float ActionObject::getTotalTime()
{
    float total = 0.0f;
    for (unsigned int i = 0; i < m_actionNodes.count(); ++i) {
        // Nodes run side by side, so the longest one counts: last frames 10 and 25 at a unit time
        // of 0.1 give 2.5 seconds.
        total = std::max(total, nodeAt(m_actionNodes, i)->getTotalTime());
    }
    return total;
}

void ActionObject::addActionNode(ActionNode* pNode)
{
    if (!pNode) return;
    pNode->setUnitTime(m_fUnitTime);
    m_actionNodes.addObject(pNode);
}

void ActionObject::removeActionNode(ActionNode* pNode)
{
    if (!pNode) return;
    // Stopped while still in the array, because stop() reaches only the nodes listed there.
    pNode->stopAction();
    m_actionNodes.removeObject(pNode);
}

void ActionObject::play()
{
    stop();
    for (unsigned int i = 0; i < m_actionNodes.count(); ++i) nodeAt(m_actionNodes, i)->playAction(m_bLoop);
    m_bPlaying = true;
    // A looping action never finishes: nothing to wait for.
    if (m_bLoop) {
        stopWatching();
    } else {
        startWatching();
    }
}

void ActionObject::play(cocos2d::CCCallFunc* pFunc)
{
    // The order matters: play() begins with stop(), which would release a call set before it.
    play();
    setPendingCall(pFunc);
}

void ActionObject::pause()
{
    // Unlike stop(), this leaves the pending call retained; the next play() or stop() releases it
    // unrun.
    for (unsigned int i = 0; i < m_actionNodes.count(); ++i) nodeAt(m_actionNodes, i)->pauseAction();
    m_bPlaying = false;
    stopWatching();
}

void ActionObject::stop()
{
    for (unsigned int i = 0; i < m_actionNodes.count(); ++i) nodeAt(m_actionNodes, i)->stopAction();
    m_bPlaying = false;
    setPendingCall(NULL);
    stopWatching();
}

void ActionObject::update(float)
{
    // setLoop() can change the flag in mid-play, so it is checked again here.
    if (!m_bPlaying || m_bLoop) {
        stopWatching();
        return;
    }
    bool bDone = true;
    for (unsigned int i = 0; i < m_actionNodes.count(); ++i) {
        ActionNode* pNode = nodeAt(m_actionNodes, i);
        if (pNode->isActionDropped()) {
            // Its widgets were cleaned up: the action can never finish, as after stop().
            CCLOG("UI action %s was stopped with its widgets; its call is dropped", m_strName.c_str());
            stop();
            return;
        }
        // No early exit at an unfinished node, as a later one may turn out to be dropped.
        if (!pNode->isActionDoneOnce()) bDone = false;
    }
    if (!bDone) return;
    // The state is cleared before the call runs, so that the call may itself play this object
    // again without its new flag and pending call being overwritten. The local pointer takes over
    // the reference and releases it afterwards.
    m_bPlaying = false;
    cocos2d::CCCallFunc* pFunc = m_pCallFunc;
    m_pCallFunc = NULL;
    // Kept alive through the call: it may release the last owner of this object.
    CCKeepAlive keep(this);
    if (pFunc) {
        pFunc->execute();
        pFunc->release();
    }
    // If the call started a new play, the watch belongs to that play and must stay.
    if (!m_bPlaying) stopWatching();
}

void ActionObject::setPendingCall(cocos2d::CCCallFunc* pFunc)
{
    // Retaining first keeps the call alive when it is the one already pending.
    CC_SAFE_RETAIN(pFunc);
    CC_SAFE_RELEASE(m_pCallFunc);
    m_pCallFunc = pFunc;
}

void ActionObject::startWatching()
{
    if (m_pWatchScheduler) return;
    // Remembered so that stopWatching() unschedules from this same scheduler; a non-null value
    // also marks the object as watched.
    m_pWatchScheduler = cocos2d::CCDirector::sharedDirector()->getScheduler();
    watchedObjects().insert(this);
    cocos2d::registerSingletonPurge("ActionObject watch", cocos2d::kCCPurgeOrderDirector - 10,
                                    &stopAllWatched);
    m_pWatchScheduler->scheduleUpdateForTarget(this, 0, false);
}

void ActionObject::stopWatching()
{
    if (!m_pWatchScheduler) return;
    cocos2d::CCScheduler* pScheduler = m_pWatchScheduler;
    m_pWatchScheduler = NULL;
    watchedObjects().erase(this);
    // The scheduler may hold the last reference: this object stays alive to the end of the frame.
    retain();
    pScheduler->unscheduleUpdateForTarget(this);
    autorelease();
}

NS_CC_EXT_END
