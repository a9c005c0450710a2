/*
 * Drives the tutorial by named events: a trigger waits for its start name and then its end name,
 * and a group passes events to the front step of its list. Control goes down through
 * postNotification and comes back through the done and let-go callbacks that addTrigger binds, so
 * a call into a step can return with that step, or the whole group, already deleted. A step that
 * gives up either parks its group, to be tried again on the same start name, or ends it.
 */
#include "GameGuider/GuiderAbstract.h"

#include <cstring>

#include "CCConsole.h"
#include "CCObject.h"
#include "ccMacros.h"
#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"

bool GuiderTrigger::isSameName(const char* pszLeft, const char* pszRight)
{
    return pszLeft && pszRight && std::strcmp(pszLeft, pszRight) == 0;
}

void GuiderTrigger::setTrigger(const char* pszStart, const char* pszEnd, ConditionHook condition, BeginHook begin,
                               EndHook end)
{
    m_pszStart = pszStart;
    m_pszEnd = pszEnd;
    m_condition = std::move(condition);
    m_begin = std::move(begin);
    m_end = std::move(end);
}

void GuiderTrigger::postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    if (m_nState == kStateWaitStart) {
        if (!isSameName(pszName, m_pszStart)) return;
        m_pReceived = pObject;
        // Set before onTriggerStart runs: a letGo from inside that call puts the state back to
        // waiting for the start, and a later assignment would overwrite it.
        m_nState = kStateWaitEnd;
        onTriggerStart(pszName, pObject, pData);
        return;
    }
    // With start "a" and end "b", the events b, a, a, b are in turn ignored, taken as the start,
    // ignored, and taken as the end.
    if (!isSameName(pszName, m_pszEnd)) return;
    m_nState = kStateWaitStart;
    // The trigger may be gone once it has finished: nothing of it is used after this call.
    onTriggerEnd();
    // After the whole finishing, a next step's begin included: the widget it designated is done with.
    Singleton<GameGuider>::instance()->setSpecialObject(nullptr);
}

bool GuiderTrigger::isDo()
{
    return m_condition ? m_condition() : true;
}

void GuiderTrigger::onStart()
{
    if (m_begin) m_begin();
}

bool GuiderTrigger::onEnd()
{
    return m_end ? m_end() : false;
}

void GuiderTrigger::onTriggerEnd()
{
    done();
}

void GuiderTrigger::done()
{
    if (m_doneCallback) m_doneCallback(this);
}

void GuiderTrigger::letGo(const std::string& strWhy, bool bMayComeBack)
{
    // The state is reset before the callback, because the owner may delete this trigger in it.
    m_nState = kStateWaitStart;
    m_pReceived = nullptr;
    if (m_letGoCallback)
        m_letGoCallback(this, strWhy, bMayComeBack);
    else
        cocos2d::CCLog("GuiderTrigger: %s lets go (%s) with no owner to tell", m_pszStart ? m_pszStart : "?",
                       strWhy.c_str());
}

std::string GuiderTrigger::startTriggerString() const
{
    return m_pszStart ? std::string(m_pszStart) : std::string();
}

GuiderGroup::~GuiderGroup()
{
    // Must come before the loop, as getLiveStep returns a pointer from the list whose steps are
    // deleted there.
    if (GuiderTrigger* pLive = getLiveStep()) pLive->unload();
    for (GuiderTrigger* pStep : m_steps) delete pStep;
    keepWaitingObject(nullptr);
}

void GuiderGroup::keepWaitingObject(cocos2d::CCObject* pObject)
{
    if (pObject == m_pWaitingObject) return;
    // The new object is retained before the old one is released, in case the old one holds the
    // last reference to it.
    if (pObject) pObject->retain();
    if (m_pWaitingObject) m_pWaitingObject->release();
    m_pWaitingObject = pObject;
}

bool GuiderGroup::isWaitingTargetReady() const
{
    return m_bParked && m_pWaitingObject && !m_steps.empty() &&
           m_steps.front()->whyNotPressable(m_pWaitingObject).empty();
}

void GuiderGroup::addTrigger(GuiderTrigger* pStep)
{
    if (!pStep) return;
    // Both callbacks capture the group as a bare pointer, which holds because the group owns its
    // steps and deletes them in its destructor.
    pStep->setCallBack([this](GuiderTrigger* pDone) { onTriggerDone(pDone); });
    pStep->setLetGoCallBack([this](GuiderTrigger* pDone, const std::string& strWhy, bool bMayComeBack) {
        onTriggerLetGo(pDone, strWhy, bMayComeBack);
    });
    m_steps.push_back(pStep);
}

void GuiderGroup::makeFrontLive()
{
    // Set before the step's hooks run, so that getLiveStep already reports the step to whatever
    // they call.
    m_bLive = true;
    GuiderTrigger* pFront = m_steps.front();
    pFront->doLoad();
    pFront->onStart();
}

const char* GuiderGroup::offerName() const
{
    return m_bParked && !m_steps.empty() ? m_steps.front()->getStartName() : getStartName();
}

std::string GuiderGroup::describeStep() const
{
    const char* pszStep = m_steps.empty() ? nullptr : m_steps.front()->getStartName();
    // With two steps finished this gives "at step 3".
    return std::string("group ") + (getStartName() ? getStartName() : "?") + " at step " +
           std::to_string(m_nFinishedSteps + 1) + " (" + (pszStep ? pszStep : "?") + ")";
}

void GuiderGroup::postNotification(const char* pszName, cocos2d::CCObject* pObject, void* pData)
{
    if (m_steps.empty()) {
        CCAssert(false, "false");
        return;
    }
    GuiderTrigger* pFront = m_steps.front();
    if (m_bLive) {
        // The live step's start brings its target: kept, so that a step that lets go can be checked again.
        if (pFront->getState() == kStateWaitStart && isSameName(pszName, pFront->getStartName()))
            keepWaitingObject(pObject);
        pFront->postNotification(pszName, pObject, pData);
        return;
    }
    if (!isSameName(pszName, pFront->getStartName())) return;
    // The latest target of a waiting step is the one checked again.
    if (m_bParked) keepWaitingObject(pObject);
    // A waiting step's target is looked at before its condition, whose hook may act.
    const std::string strWhy = m_bParked ? pFront->whyNotPressable(pObject) : std::string();
    if (!strWhy.empty()) {
        cocos2d::CCLog("GuiderGroup: %s keeps waiting: its target is %s", describeStep().c_str(),
                       strWhy.c_str());
        return;
    }
    // A refused condition leaves the group as it was, parked or not, and the next matching event
    // asks again.
    if (!pFront->isDo()) return;
    if (m_bParked) {
        cocos2d::CCLog("GuiderGroup: %s is offered again: its target can be pressed", describeStep().c_str());
        m_bParked = false;
    }
    // For a parked group this object is already held, so the call changes nothing.
    keepWaitingObject(pObject);
    makeFrontLive();
    // The event that made the step live is also its start event. makeFrontLive does not deliver
    // it, so without this call the step would still be waiting for its start.
    pFront->postNotification(pszName, pObject, pData);
}

void GuiderGroup::onTriggerDone(GuiderTrigger* pStep)
{
    const bool bFront = !m_steps.empty() && m_steps.front() == pStep;
    CCAssert(bFront, "triggers.front() == pStep");
    if (!bFront) return;

    // The result is kept in a local because the step is deleted before it is used.
    const bool bBeginNext = pStep->onEnd();
    pStep->unload();
    m_steps.erase(m_steps.begin());
    // Cleared along with the erase, otherwise getLiveStep would report the next step as live
    // before it has been loaded.
    m_bLive = false;
    ++m_nFinishedSteps;
    delete pStep;
    keepWaitingObject(nullptr);
    if (m_steps.empty()) {
        // The controller destroys the group here.
        done();
        return;
    }
    // On true the next step is loaded and begun at once, without its condition being asked, though
    // it still waits for its start event. On false it stays unloaded until its start name arrives
    // and isDo agrees.
    if (bBeginNext) makeFrontLive();
}

void GuiderGroup::onTriggerLetGo(GuiderTrigger* pStep, const std::string& strWhy, bool bMayComeBack)
{
    if (m_steps.empty() || m_steps.front() != pStep) return;
    const std::string strStep = describeStep();
    pStep->unload();
    m_bLive = false;
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    pGuider->unlock();
    pGuider->setSpecialObject(nullptr);
    if (bMayComeBack) {
        cocos2d::CCLog(
            "GuiderGroup: %s lets go: %s; the player is free and the step is offered again once its "
            "target can be pressed",
            strStep.c_str(), strWhy.c_str());
        // The step stays in the list and its object stays retained, since isWaitingTargetReady
        // needs both to check the target again.
        m_bParked = true;
        if (m_parkCallback) m_parkCallback(this);
        return;
    }
    cocos2d::CCLog(
        "GuiderGroup: %s lets go: %s; that cannot come, so the group ends and the later groups start "
        "at their triggers",
        strStep.c_str(), strWhy.c_str());
    keepWaitingObject(nullptr);
    std::vector<GuiderTrigger*> steps;
    // The list is emptied before the deletes, so the group already has no steps while destructors
    // and the give-up hook run. pStep is among those deleted, so its letGo must not use the step
    // after the callback.
    steps.swap(m_steps);
    for (GuiderTrigger* pDropped : steps) delete pDropped;
    if (m_giveUp) m_giveUp();
    // The controller destroys the group here.
    done();
}

void GuiderGroup::unload()
{
    // In the base trigger this leads through done to onTriggerDone, so on return the next step may
    // be live or the group may be gone.
    if (GuiderTrigger* pLive = getLiveStep()) pLive->onTriggerEnd();
}
