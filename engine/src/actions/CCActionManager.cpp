#include "CCActionManager.h"

#include "CCAction.h"
#include "CCKeepAlive.h"
#include "CCNode.h"

#include <algorithm>

NS_CC_BEGIN

struct CCActionManager::Element
{
    CCObject* target;  // retained; NULL once retired
    std::vector<CCAction*> actions;
    bool paused;
    bool retired;  // out of the lookup, waiting for the next compaction
    size_t next;   // during a tick: the index of the next action to step; removals before it move it back
};

CCActionManager::CCActionManager() : m_bUpdating(false) {}

CCActionManager::~CCActionManager()
{
    m_bUpdating = false;
    removeAllActions();
    compactElements();
}

CCActionManager::Element* CCActionManager::findElement(const CCObject* pTarget)
{
    auto found = m_byTarget.find(pTarget);
    return found == m_byTarget.end() ? NULL : found->second;
}

void CCActionManager::addAction(CCAction* pAction, CCNode* pTarget, bool paused)
{
    CCAssert(pAction != NULL, "");
    CCAssert(pTarget != NULL, "");
    if (!pAction || !pTarget) return;

    Element* pElement = findElement(pTarget);
    if (!pElement) {
        pElement = new Element{pTarget, {}, paused, false, 0};
        pTarget->retain();
        m_elements.push_back(pElement);
        m_byTarget[pTarget] = pElement;
    } else if (pElement->actions.empty()) {
        // An element kept only until the end of a tick counts as new.
        pElement->paused = paused;
    }

    const bool alreadyRunning =
        std::find(pElement->actions.begin(), pElement->actions.end(), pAction) != pElement->actions.end();
    CCAssert(!alreadyRunning, "runAction: Action already running");
    if (alreadyRunning) return;

    pAction->retain();
    pElement->actions.push_back(pAction);
    pAction->startWithTarget(pTarget);
}

void CCActionManager::removeActionAt(Element* pElement, size_t index)
{
    CCAction* pAction = pElement->actions[index];
    pElement->actions.erase(pElement->actions.begin() + static_cast<long>(index));
    if (index < pElement->next) --pElement->next;
    pAction->release();
    dropIfEmpty(pElement);
}

void CCActionManager::removeAllActions()
{
    // By target, not by element: releasing one target may retire other elements.
    std::vector<CCObject*> targets;
    for (Element* pElement : m_elements) {
        if (!pElement->retired) targets.push_back(pElement->target);
    }
    for (CCObject* pTarget : targets) removeAllActionsFromTarget(pTarget);
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget)
{
    Element* pElement = findElement(pTarget);
    if (!pElement) return;
    std::vector<CCAction*> actions;
    actions.swap(pElement->actions);
    pElement->next = 0;
    for (CCAction* pAction : actions) pAction->release();
    dropIfEmpty(pElement);
}

void CCActionManager::removeAction(CCAction* pAction)
{
    if (!pAction) return;
    Element* pElement = findElement(pAction->getOriginalTarget());
    if (!pElement) return;
    auto found = std::find(pElement->actions.begin(), pElement->actions.end(), pAction);
    if (found != pElement->actions.end()) {
        removeActionAt(pElement, static_cast<size_t>(found - pElement->actions.begin()));
    }
}

void CCActionManager::removeActionByTag(unsigned int tag, CCObject* pTarget)
{
    Element* pElement = findElement(pTarget);
    if (!pElement) return;
    for (size_t i = 0; i < pElement->actions.size(); ++i) {
        if (static_cast<unsigned int>(pElement->actions[i]->getTag()) == tag) {
            removeActionAt(pElement, i);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(unsigned int tag, CCObject* pTarget)
{
    Element* pElement = findElement(pTarget);
    if (!pElement) return NULL;
    for (CCAction* pAction : pElement->actions) {
        if (static_cast<unsigned int>(pAction->getTag()) == tag) return pAction;
    }
    return NULL;
}

unsigned int CCActionManager::numberOfRunningActionsInTarget(CCObject* pTarget)
{
    Element* pElement = findElement(pTarget);
    return pElement ? static_cast<unsigned int>(pElement->actions.size()) : 0;
}

void CCActionManager::pauseTarget(CCObject* pTarget)
{
    if (Element* pElement = findElement(pTarget)) pElement->paused = true;
}

void CCActionManager::resumeTarget(CCObject* pTarget)
{
    if (Element* pElement = findElement(pTarget)) pElement->paused = false;
}

bool CCActionManager::isTargetPaused(CCObject* pTarget)
{
    Element* pElement = findElement(pTarget);
    return pElement && pElement->paused;
}

void CCActionManager::dropIfEmpty(Element* pElement)
{
    if (pElement->retired || !pElement->actions.empty()) return;
    if (m_bUpdating) {
        // Its target stays retained until the step is over.
        m_emptiedDuringUpdate.push_back(pElement);
        return;
    }
    pElement->retired = true;
    m_byTarget.erase(pElement->target);
    CCObject* pTarget = pElement->target;
    pElement->target = NULL;
    // Last: the release may run destructors that come back to this manager.
    pTarget->release();
}

void CCActionManager::compactElements()
{
    auto firstRetired = std::stable_partition(m_elements.begin(), m_elements.end(),
                                              [](const Element* pElement) { return !pElement->retired; });
    for (auto it = firstRetired; it != m_elements.end(); ++it) delete *it;
    m_elements.erase(firstRetired, m_elements.end());
}

void CCActionManager::update(float dt)
{
    // A step that ticks this manager again would step its own target twice; the outer tick goes on.
    if (m_bUpdating) return;
    compactElements();
    m_bUpdating = true;
    // By index over the live lists: a target first added during the tick is appended and visited in it,
    // and so is an action appended to the target being stepped. Elements are not deleted before the
    // compaction of the next tick.
    for (size_t e = 0; e < m_elements.size(); ++e) {
        Element* pElement = m_elements[e];
        if (pElement->retired || pElement->paused || pElement->actions.empty()) continue;
        stepElement(pElement, dt);
    }
    m_bUpdating = false;
    std::vector<Element*> emptied;
    emptied.swap(m_emptiedDuringUpdate);
    for (Element* pElement : emptied) dropIfEmpty(pElement);
}

void CCActionManager::stepElement(Element* pElement, float dt)
{
    // Kept alive through the steps even when a step removes the node or its element empties.
    CCKeepAlive keepTarget(pElement->target);
    auto& live = pElement->actions;
    for (pElement->next = 0; pElement->next < live.size() && !pElement->paused;) {
        CCAction* pAction = live[pElement->next++];
        CCKeepAlive keepAction(pAction);
        pAction->step(dt);
        if (pAction->isDone()) {
            auto found = std::find(live.begin(), live.end(), pAction);
            if (found != live.end()) {
                pAction->stop();
                // stop() may have removed it already.
                found = std::find(live.begin(), live.end(), pAction);
                if (found != live.end()) removeActionAt(pElement, static_cast<size_t>(found - live.begin()));
            }
        }
    }
}

NS_CC_END
