#ifndef COMMON_NOTIFY_H
#define COMMON_NOTIFY_H

#include <cstdint>
#include <functional>
#include <map>

#include "ccMacros.h"

// The single listener list of the game: listeners of interface I, called in ascending
// address order. Listeners may register and unregister at any time, also from inside a
// call; such changes never disturb a running walk. A notification started from inside
// another one is allowed: changes stay deferred until the outermost one ends.
template <class I>
class NotifyContainer
{
public:
    typedef std::function<void(I*)> NotifyFunction;

    enum
    {
        kStateAddedLater = 0,  // registered during a notification, active from the next one
        kStateActive = 1,
        kStateRemoved = 2,  // unregistered during a notification, erased when it ends
    };

    struct NotifyInterfacePair
    {
        I* m_pInterface;
        int m_nState;
    };

    // Keys are listener addresses compared as unsigned machine addresses.
    struct AddressLess
    {
        bool operator()(const void* pLeft, const void* pRight) const
        {
            return reinterpret_cast<std::uintptr_t>(pLeft) < reinterpret_cast<std::uintptr_t>(pRight);
        }
    };
    typedef std::map<const void*, NotifyInterfacePair, AddressLess> InterfaceMap;

    NotifyContainer() = default;
    NotifyContainer(const NotifyContainer&) = delete;
    NotifyContainer& operator=(const NotifyContainer&) = delete;

    void addNotifyInterface(I* pInterface, bool bNotifyNow = true)
    {
        const bool bUnknown = m_InterfaceMap.find(pInterface) == m_InterfaceMap.end() &&
                              m_addedInterfaceMap.find(pInterface) == m_addedInterfaceMap.end();
        CCAssert(bUnknown,
                 "m_InterfaceMap.find(pInterface) == m_InterfaceMap.end() && "
                 "m_addedInterfaceMap.find(pInterface) == m_addedInterfaceMap.end()");
        if (!bUnknown) return;

        if (m_bNotifying) {
            m_addedInterfaceMap[pInterface] = {pInterface, bNotifyNow ? kStateActive : kStateAddedLater};
        } else {
            m_InterfaceMap[pInterface] = {pInterface, kStateActive};
        }
    }

    void removeNotifyInterface(I* pInterface)
    {
        typename InterfaceMap::iterator it = m_InterfaceMap.find(pInterface);
        typename InterfaceMap::iterator itAdded = m_addedInterfaceMap.find(pInterface);
        CCAssert(it != m_InterfaceMap.end() || itAdded != m_addedInterfaceMap.end(),
                 "m_InterfaceMap.find(pInterface) != m_InterfaceMap.end() || "
                 "m_addedInterfaceMap.find(pInterface) != m_addedInterfaceMap.end()");
        if (it != m_InterfaceMap.end()) {
            if (m_bNotifying)
                it->second.m_nState = kStateRemoved;
            else
                m_InterfaceMap.erase(it);
        } else if (itAdded != m_addedInterfaceMap.end()) {
            // Entries of the added map may be under a walk even when no first walk runs.
            itAdded->second.m_nState = kStateRemoved;
        }
    }

    // Calls fn once on every active listener: first those registered before the notification
    // began, then those registered during it with the now-flag.
    void notifyInterface(NotifyFunction fn)
    {
        const bool bWasNotifying = m_bNotifying;
        ++m_nNotifyDepth;
        try {
            m_bNotifying = true;
            callActive(m_InterfaceMap, fn);
            // An enclosing first walk may still be running over m_InterfaceMap.
            m_bNotifying = bWasNotifying;
            callActive(m_addedInterfaceMap, fn);
        } catch (...) {
            // A throwing listener must not leave the container stuck in a notification.
            m_bNotifying = bWasNotifying;
            endNotification();
            throw;
        }
        endNotification();
    }

    void addNewInterface()
    {
        for (typename InterfaceMap::iterator it = m_addedInterfaceMap.begin();
             it != m_addedInterfaceMap.end(); ++it) {
            if (it->second.m_nState == kStateAddedLater) it->second.m_nState = kStateActive;
            m_InterfaceMap.insert(*it);
        }
        m_addedInterfaceMap.clear();
    }

    void clearRemovedInterface()
    {
        for (typename InterfaceMap::iterator it = m_InterfaceMap.begin(); it != m_InterfaceMap.end();) {
            if (it->second.m_nState == kStateRemoved)
                it = m_InterfaceMap.erase(it);
            else
                ++it;
        }
    }

    bool isNotifying() const { return m_nNotifyDepth > 0; }
    const InterfaceMap& getInterfaceMap() const { return m_InterfaceMap; }
    const InterfaceMap& getAddedInterfaceMap() const { return m_addedInterfaceMap; }

private:
    void endNotification()
    {
        --m_nNotifyDepth;
        if (m_nNotifyDepth == 0) {
            addNewInterface();
            clearRemovedInterface();
        }
    }

    static void callActive(const InterfaceMap& map, const NotifyFunction& fn)
    {
        // Nothing is erased from a map while a walk runs over it, so the iterator stays valid.
        for (typename InterfaceMap::const_iterator it = map.begin(); it != map.end(); ++it) {
            if (it->second.m_nState == kStateActive) fn(it->second.m_pInterface);
        }
    }

    bool m_bNotifying = false;
    int m_nNotifyDepth = 0;
    InterfaceMap m_InterfaceMap;
    InterfaceMap m_addedInterfaceMap;
};

// A listener object that lives for the whole process while the modules that switch it come and go: it
// joins its list once however often it is switched on, and leaves once.
template <class I>
class ProcessListener
{
public:
    typedef NotifyContainer<I>& (*ContainerFunction)();

    ProcessListener(I* pListener, ContainerFunction container) : m_pListener(pListener), m_container(container) {}

    void listen(bool bListen)
    {
        if (bListen == m_bListening) return;
        m_bListening = bListen;
        if (bListen)
            m_container().addNotifyInterface(m_pListener);
        else
            m_container().removeNotifyInterface(m_pListener);
    }

private:
    I* m_pListener;
    ContainerFunction m_container;
    bool m_bListening = false;
};

#endif
