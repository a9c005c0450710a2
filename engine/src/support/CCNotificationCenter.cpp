/*
 * Delivers named notifications to registered targets by direct calls, before the post returns.
 * Registrations sit in one vector of shared pointers, and a post walks its own copy of that
 * vector. Removal and destruction therefore set m_bRemoved on the registration itself, which is
 * how a post already under way learns of them. The shared centre is made on first request and
 * destroyed by the purge.
 */
#include "CCNotificationCenter.h"

#include "CCKeepAlive.h"
#include "CCSingletonRegistry.h"

NS_CC_BEGIN

namespace {

CCNotificationCenter* s_pNotificationCenter = NULL;

}  // namespace

// A NULL name is stored as the empty string. Adding, removing, posting and counting convert it the
// same way, so NULL and "" mean the same name.
CCNotificationObserver::CCNotificationObserver(CCObject* target, SEL_CallFuncO selector, const char* name,
                                               CCObject* sender)
    : m_pTarget(target),
      m_pSelector(selector),
      m_strName(name ? name : ""),
      m_pSender(sender),
      m_bRemoved(false)
{
}

// Tests neither name nor sender; postNotification has compared both before it calls this.
void CCNotificationObserver::performSelector(CCObject* obj)
{
    if (m_pTarget && m_pSelector) {
        (m_pTarget->*m_pSelector)(obj);
    }
}

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter()
{
    return sharedSingleton(
        s_pNotificationCenter, [] { return new CCNotificationCenter(); }, "CCNotificationCenter",
        kCCPurgeOrderServices, &CCNotificationCenter::purgeNotificationCenter);
}

void CCNotificationCenter::purgeNotificationCenter()
{
    delete takeSingleton(s_pNotificationCenter);
}

CCNotificationCenter::CCNotificationCenter() {}

CCNotificationCenter::~CCNotificationCenter()
{
    // A purge can come from inside a notification. The copy held by postNotification keeps the
    // observers alive after the vector is gone, and the flag stops the remaining ones from being
    // called.
    for (const auto& pObserver : m_observers) {
        pObserver->m_bRemoved = true;
    }
}

void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const char* name,
                                       CCObject* sender)
{
    const std::string strName(name ? name : "");
    for (const auto& pObserver : m_observers) {
        // All four parts must be equal. The same target and selector with a different sender is a
        // second registration, and a post that matches both calls the target twice.
        if (pObserver->m_pTarget == target && pObserver->m_pSelector == selector &&
            pObserver->m_strName == strName && pObserver->m_pSender == sender) {
            return;
        }
    }
    m_observers.push_back(std::make_shared<CCNotificationObserver>(target, selector, name, sender));
}

template <typename Predicate>
int CCNotificationCenter::removeMatching(Predicate matches)
{
    int removed = 0;
    for (auto it = m_observers.begin(); it != m_observers.end();) {
        if (matches(**it)) {
            (*it)->m_bRemoved = true;
            // erase returns the next position, so the iterator is advanced by hand only when
            // nothing was erased.
            it = m_observers.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void CCNotificationCenter::removeObserver(CCObject* target, const char* name)
{
    const std::string strName(name ? name : "");
    // Selector and sender are not compared: every registration of this target under the name goes.
    removeMatching([&](const CCNotificationObserver& observer) {
        return observer.m_pTarget == target && observer.m_strName == strName;
    });
}

int CCNotificationCenter::removeAllObservers(CCObject* target)
{
    return removeMatching(
        [&](const CCNotificationObserver& observer) { return observer.m_pTarget == target; });
}

void CCNotificationCenter::postNotification(const char* name)
{
    // A NULL object passes every sender filter, so this reaches all registrations under the name.
    postNotification(name, NULL);
}

void CCNotificationCenter::postNotification(const char* name, CCObject* object)
{
    const std::string strName(name ? name : "");
    // A snapshot: observers may add or remove registrations, or purge the centre, from inside a call.
    const std::vector<std::shared_ptr<CCNotificationObserver>> snapshot = m_observers;
    // An observer may release the posted object; the later ones still get it.
    CCKeepAlive keep(object);
    for (const auto& pObserver : snapshot) {
        // The flag is read just before each call, since an earlier observer in this loop may have
        // removed this one.
        if (pObserver->m_bRemoved || pObserver->m_strName != strName) continue;
        // A registration for sender A is called when A or NULL is posted and skipped when B is
        // posted.
        if (pObserver->m_pSender == NULL || pObserver->m_pSender == object || object == NULL) {
            pObserver->performSelector(object);
        }
    }
}

int CCNotificationCenter::getObserverCount(const char* name) const
{
    const std::string strName(name ? name : "");
    int count = 0;
    for (const auto& pObserver : m_observers) {
        if (pObserver->m_strName == strName) ++count;
    }
    return count;
}

NS_CC_END
