#include "CCActionManager.h"

#include "CCAction.h"
#include "CCNode.h"

#include <algorithm>

NS_CC_BEGIN

struct CCActionManager::Element
{
    CCObject* target;
    std::vector<CCAction*> actions;
    bool paused;
};

CCActionManager::CCActionManager() : m_bUpdating(false) {}

CCActionManager::~CCActionManager()
{
    removeAllActions();
    m_bUpdating = false;
    removeEmptyElements();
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
        pElement = new Element{pTarget, {}, paused};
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
    if (pElement->actions.empty() && !m_bUpdating) removeEmptyElements();
}

void CCActionManager::removeAllActions()
{
    const std::vector<Element*> elements = m_elements;
    for (Element* pElement : elements) removeAllActionsFromTarget(pElement->target);
}

void CCActionManager::removeAllActionsFromTarget(CCObject* pTarget)
{
    Element* pElement = findElement(pTarget);
    if (!pElement) return;
    std::vector<CCAction*> actions;
    actions.swap(pElement->actions);
    for (CCAction* pAction : actions) pAction->release();
    if (!m_bUpdating) removeEmptyElements();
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

void CCActionManager::removeEmptyElements()
{
    // Releasing a target may run destructors that touch this manager again; detach first, release after.
    std::vector<Element*> empty;
    for (auto it = m_elements.begin(); it != m_elements.end();) {
        if ((*it)->actions.empty()) {
            empty.push_back(*it);
            m_byTarget.erase((*it)->target);
            it = m_elements.erase(it);
        } else {
            ++it;
        }
    }
    for (Element* pElement : empty) {
        pElement->target->release();
        delete pElement;
    }
}

void CCActionManager::update(float dt)
{
    const bool bWasUpdating = m_bUpdating;
    m_bUpdating = true;
    const std::vector<Element*> elements = m_elements;
    for (Element* pElement : elements) {
        if (pElement->paused || pElement->actions.empty()) continue;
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
    if (!m_bUpdating) removeEmptyElements();
}

NS_CC_END
