#ifndef CORESHARED_COCOS2DEX_BASEOBJCET_COUNTLOCK_H
#define CORESHARED_COCOS2DEX_BASEOBJCET_COUNTLOCK_H

#include <functional>

// Turns many independent holds into one switch: called with true when the first holder
// arrives and with false when the last one leaves.
class CountLock
{
public:
    typedef std::function<void(bool)> SwitchFunc;

    CountLock() = default;

    // Installs the switch without calling it, whatever the current count.
    void setSwitchFunc(const SwitchFunc& func) { m_switchFunc = func; }

    void lock();
    void unlock();
    // Forced release: switches off now and leaves the count for the holders to count down.
    void freeLock();

    int getRefCount() const { return m_nRefCount; }

private:
    void callSwitch(bool bOn);

    int m_nRefCount = 0;
    SwitchFunc m_switchFunc;
};

#endif
