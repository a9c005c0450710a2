#ifndef ENGINE_TEXT_INPUT_CCIMEDISPATCHER_H
#define ENGINE_TEXT_INPUT_CCIMEDISPATCHER_H

// Routes keyboard text to the one attached delegate. Tests and tools type through dispatchInsertText and
// dispatchDeleteBackward.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCIMEDelegate;

class CCIMEDispatcher
{
public:
    static CCIMEDispatcher* sharedDispatcher();
    // [H]
    static void purgeSharedDispatcher();

    // Asks the delegate (and the one attached before it) first; true when the delegate is attached.
    bool attachDelegateWithIME(CCIMEDelegate* pDelegate);
    // True when the delegate was attached and agreed to go.
    bool detachDelegateWithIME(CCIMEDelegate* pDelegate);
    // A destroyed delegate leaves without being asked.
    void removeDelegate(CCIMEDelegate* pDelegate);

    // [H] Keyboard input to the attached delegate; nothing when none is attached.
    void dispatchInsertText(const char* pText, int nLen);
    void dispatchDeleteBackward();
    const char* getContentText();
    CCIMEDelegate* getAttachedDelegate() const { return m_pAttached; }

    // Called by a delegate's destructor: forgets it without creating the dispatcher.
    static void forgetDelegate(CCIMEDelegate* pDelegate);

private:
    CCIMEDispatcher() : m_pAttached(NULL), m_pAttaching(NULL) {}

    CCIMEDelegate* m_pAttached;
    // The delegate being attached while callbacks run: cleared should one of them destroy it.
    CCIMEDelegate* m_pAttaching;
};

NS_CC_END

#endif
