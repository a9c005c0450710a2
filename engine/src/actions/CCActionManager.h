#ifndef ENGINE_ACTIONS_CCACTIONMANAGER_H
#define ENGINE_ACTIONS_CCACTIONMANAGER_H

// Runs actions on their nodes. Each tick steps the actions of every unpaused target, targets and their
// actions in the order added, and removes finished ones (after stop()). An action added during a tick to
// the target being stepped, or to a target not yet visited in it, is stepped in that tick (its first step
// takes no time), so a chain started from call actions loses no frame per link; one added to a target
// already visited waits for the next tick. Running actions and their targets are retained; an action may
// stop itself or others, or remove its node, during its own step.

#include "CCObject.h"

#include <unordered_map>
#include <vector>

NS_CC_BEGIN

class CCAction;
class CCNode;

class CCActionManager : public CCObject
{
public:
    CCActionManager();
    ~CCActionManager();

    // Calls action->startWithTarget(pTarget) at once. A paused target's actions wait for resumeTarget.
    void addAction(CCAction* pAction, CCNode* pTarget, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(CCObject* pTarget);
    void removeAction(CCAction* pAction);
    void removeActionByTag(unsigned int tag, CCObject* pTarget);
    CCAction* getActionByTag(unsigned int tag, CCObject* pTarget);
    unsigned int numberOfRunningActionsInTarget(CCObject* pTarget);
    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);
    bool isTargetPaused(CCObject* pTarget);

    virtual void update(float dt) override;

private:
    struct Element;

    Element* findElement(const CCObject* pTarget);
    void removeActionAt(Element* pElement, size_t index);
    void stepElement(Element* pElement, float dt);
    // An element without actions leaves the lookup and releases its target (after the tick when one runs);
    // the list drops it at the next compaction, so removing many targets stays linear.
    void dropIfEmpty(Element* pElement);
    void compactElements();

    std::vector<Element*> m_elements;  // in the order targets were first added
    std::unordered_map<const CCObject*, Element*> m_byTarget;
    std::vector<Element*> m_emptiedDuringUpdate;
    bool m_bUpdating;
};

NS_CC_END

#endif
