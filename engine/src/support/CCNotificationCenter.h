#ifndef ENGINE_SUPPORT_CCNOTIFICATIONCENTER_H
#define ENGINE_SUPPORT_CCNOTIFICATIONCENTER_H

// Named notifications between objects that do not know each other. Targets are not retained: an
// observer removes itself before it dies.

#include "CCObject.h"

#include <memory>
#include <string>
#include <vector>

NS_CC_BEGIN

class CCNotificationObserver
{
public:
    CCNotificationObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* sender);

    // Calls the target when the posted name and object match this registration.
    void performSelector(CCObject* obj);

    CCObject* getTarget() const { return m_pTarget; }
    SEL_CallFuncO getSelector() const { return m_pSelector; }
    const std::string& getName() const { return m_strName; }
    CCObject* getObject() const { return m_pSender; }
    bool isRemoved() const { return m_bRemoved; }

private:
    friend class CCNotificationCenter;

    CCObject* m_pTarget;
    SEL_CallFuncO m_pSelector;
    std::string m_strName;
    CCObject* m_pSender;
    bool m_bRemoved;
};

class CCNotificationCenter
{
public:
    static CCNotificationCenter* sharedNotificationCenter();
    static void purgeNotificationCenter();

    // An identical registration (target, selector, name, sender) is ignored.
    void addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* sender);
    void removeObserver(CCObject* target, const char* name);
    // Returns how many registrations were removed.
    int removeAllObservers(CCObject* target);

    // Observers whose name matches and whose sender is NULL, the posted object, or the posted object is
    // NULL, in registration order. Observers removed during the post are skipped if not yet called;
    // observers added during it are first called by the next post.
    void postNotification(const char* name);
    void postNotification(const char* name, CCObject* object);

    // Headless addition: registrations under a name.
    int getObserverCount(const char* name) const;

private:
    CCNotificationCenter();
    ~CCNotificationCenter();
    template <typename Predicate>
    int removeMatching(Predicate matches);

    std::vector<std::shared_ptr<CCNotificationObserver>> m_observers;
};

NS_CC_END

#endif
