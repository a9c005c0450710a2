#include "CCActionManager.h"

#include "CCAction.h"
#include "CCKeepAlive.h"
#include "CCNode.h"
#include "CCPrefetch.h"

#include <algorithm>
#include <new>
#include <vector>

NS_CC_BEGIN

// Named, not anonymous: a member of CCActionManager::Element, whose type must not use an anonymous
// namespace when this file is compiled inside another (unity builds warn, -Werror stops them).
namespace actionmanager {

// The actions of one target. Nearly every target runs one or two, kept in the list itself: a tick then
// reads no storage of its own per target, which at thousands of targets is a cache miss each.
class ActionList
{
public:
    ActionList() : m_pItems(m_inline), m_nSize(0), m_nCapacity(kInline) {}
    ~ActionList()
    {
        if (m_pItems != m_inline) delete[] m_pItems;
    }
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;

    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    CCAction* operator[](size_t index) const { return m_pItems[index]; }
    CCAction** begin() { return m_pItems; }
    CCAction** end() { return m_pItems + m_nSize; }

    void push_back(CCAction* pAction)
    {
        if (m_nSize == m_nCapacity) grow();
        m_pItems[m_nSize++] = pAction;
    }
    void erase(size_t index)
    {
        std::copy(m_pItems + index + 1, m_pItems + m_nSize, m_pItems + index);
        --m_nSize;
    }
    // The actions, the list left empty.
    std::vector<CCAction*> takeAll()
    {
        std::vector<CCAction*> actions(begin(), end());
        m_nSize = 0;
        return actions;
    }

private:
    static const size_t kInline = 2;

    void grow()
    {
        const size_t capacity = m_nCapacity * 2;
        CCAction** pItems = new CCAction*[capacity];
        std::copy(begin(), end(), pItems);
        if (m_pItems != m_inline) delete[] m_pItems;
        m_pItems = pItems;
        m_nCapacity = capacity;
    }

    CCAction** m_pItems;
    size_t m_nSize;
    size_t m_nCapacity;
    CCAction* m_inline[kInline];
};

// Elements are handed out from blocks in the order targets come, so that a tick reads them one after
// another rather than wherever the heap had room for each: at thousands of targets, each element read
// was a wait on memory. Every action manager runs on the main thread and takes its elements here; once
// none is left, the first block is handed out from its start again and the others are given back.
class ElementSlots
{
public:
    static const size_t kSlotBytes = 64;

    static ElementSlots& shared()
    {
        // Never destroyed: a manager may be released after the program's statics are gone.
        static ElementSlots* s_pSlots = new ElementSlots();
        return *s_pSlots;
    }

    void* take()
    {
        ++m_nTaken;
        if (!m_free.empty()) {
            void* pSlot = m_free.back();
            m_free.pop_back();
            return pSlot;
        }
        if (m_blocks.empty() || m_nTakenFromLast == kSlotsPerBlock) {
            m_blocks.push_back(static_cast<char*>(::operator new(kBlockBytes, std::align_val_t(kSlotBytes))));
            m_nTakenFromLast = 0;
        }
        return m_blocks.back() + kSlotBytes * m_nTakenFromLast++;
    }

    void give(void* pSlot)
    {
        m_free.push_back(pSlot);
        if (--m_nTaken > 0) return;
        for (size_t i = 1; i < m_blocks.size(); ++i) {
            ::operator delete(m_blocks[i], std::align_val_t(kSlotBytes));
        }
        if (!m_blocks.empty()) m_blocks.resize(1);
        m_nTakenFromLast = 0;
        m_free.clear();
    }

private:
    static const size_t kSlotsPerBlock = 256;
    static const size_t kBlockBytes = kSlotBytes * kSlotsPerBlock;

    std::vector<char*> m_blocks;
    size_t m_nTakenFromLast = 0;
    std::vector<void*> m_free;
    size_t m_nTaken = 0;
};

}  // namespace actionmanager

namespace {

// A tick asks for the elements a few targets ahead, for their targets and first actions a little later,
// and, two targets ahead, for the action the first one runs inside (a repeat's sequence), once the first
// action itself has come: at thousands of targets these lie all over the heap, and waiting for each in
// turn is most of what a tick costs. Asking for the level below as well (a sequence's move) was slower:
// the tick then waited on the sequence to read where its move lies.
const size_t kElementsAhead = 8;
const size_t kTargetsAhead = 5;
const size_t kInnerAhead = 2;

// The target's first 64 bytes, where a node keeps its position, and the first action's 128.
template <typename Element>
void prefetchWork(const Element* pElement)
{
    if (pElement->retired || pElement->actions.empty()) return;
    ccPrefetch(pElement->target, 64);
    ccPrefetch(pElement->actions[0], 128);
}

// The action the first action runs inside it.
template <typename Element>
void prefetchInnerWork(const Element* pElement)
{
    if (pElement->retired || pElement->actions.empty()) return;
    pElement->actions[0]->prefetchInner();
}

}  // namespace

struct CCActionManager::Element
{
    CCObject* target;  // retained; NULL once retired
    actionmanager::ActionList actions;
    bool paused;
    bool retired;  // out of the lookup, waiting for the next compaction
    size_t next;   // during a tick: the index of the next action to step; removals before it move it back

    static void* operator new(size_t bytes)
    {
        static_assert(sizeof(Element) <= actionmanager::ElementSlots::kSlotBytes, "one slot an element");
        CC_UNUSED_PARAM(bytes);
        return actionmanager::ElementSlots::shared().take();
    }
    static void operator delete(void* pSlot) { actionmanager::ElementSlots::shared().give(pSlot); }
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
    pElement->actions.erase(index);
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
    const std::vector<CCAction*> actions = pElement->actions.takeAll();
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
    // Every element not retired is in the lookup: equal counts leave nothing to drop, and a tick then
    // reads no element twice.
    if (m_byTarget.size() == m_elements.size()) return;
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
        if (e + kElementsAhead < m_elements.size()) ccPrefetch(m_elements[e + kElementsAhead], sizeof(Element));
        if (e + kTargetsAhead < m_elements.size()) prefetchWork(m_elements[e + kTargetsAhead]);
        if (e + kInnerAhead < m_elements.size()) prefetchInnerWork(m_elements[e + kInnerAhead]);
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
    // The element keeps its target retained until the tick is over (dropIfEmpty waits for its end), so a
    // step that removes the node or empties the element leaves the target alive without a hold of its own.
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
