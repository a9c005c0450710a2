#include "CCActionManager.h"

#include "CCAction.h"
#include "CCNode.h"

#include <algorithm>

NS_CC_BEGIN

struct CCActionManager::Element
{
    CCObject* target;  // retained; NULL once retired
    std::vector<CCAction*> actions;
    bool paused;
    bool retired;  // out of the lookup, waiting for the next compaction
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
        pElement = new Element{pTarget, {}, paused, false};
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
    if (!m_bUpdating) compactElements();
    const bool bWasUpdating = m_bUpdating;
    m_bUpdating = true;
    const std::vector<Element*> elements = m_elements;
    for (Element* pElement : elements) {
        if (pElement->retired || pElement->paused || pElement->actions.empty()) continue;
        // Kept alive through the step even when a step removes the node or its element empties.
        CCObject* pTarget = pElement->target;
        pTarget->retain();
        const std::vector<CCAction*> actions = pElement->actions;
        for (CCAction* pAction : actions) {
            if (pElement->paused) break;
            auto& live = pElement->actions;
            if (std::find(live.begin(), live.end(), pAction) == live.end()) continue;
            pAction->retain();
            pAction->step(dt);
            if (pAction->isDone()) {
                auto found = std::find(live.begin(), live.end(), pAction);
                if (found != live.end()) {
                    pAction->stop();
                    // stop() may have removed it already.
                    found = std::find(live.begin(), live.end(), pAction);
                    if (found != live.end())
                        removeActionAt(pElement, static_cast<size_t>(found - live.begin()));
                }
            }
            pAction->release();
        }
        pTarget->release();
    }
    m_bUpdating = bWasUpdating;
    if (m_bUpdating) return;
    std::vector<Element*> emptied;
    emptied.swap(m_emptiedDuringUpdate);
    for (Element* pElement : emptied) dropIfEmpty(pElement);
}

NS_CC_END
