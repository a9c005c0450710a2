/*
 * Gives the keyboard to one delegate at a time, asking before each change and telling afterwards.
 * A delegate's attachWithIME and detachWithIME come here through the shared dispatcher, which
 * calls back that delegate's can and did hooks. Those hooks may destroy delegates, so the plain
 * pointers kept here are compared again after a question, and the delegate's destructor clears
 * them.
 */
#include "CCIMEDispatcher.h"

#include "CCIMEDelegate.h"
#include "CCSingletonRegistry.h"

NS_CC_BEGIN

namespace {

CCIMEDispatcher* s_pSharedDispatcher = NULL;

}  // namespace

CCIMEDelegate::~CCIMEDelegate()
{
    // By now the derived part of the delegate is gone, so its hooks can no longer be reached: the
    // pointers are cleared and nobody is told.
    CCIMEDispatcher::forgetDelegate(this);
}

bool CCIMEDelegate::attachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->attachDelegateWithIME(this);
}

bool CCIMEDelegate::detachWithIME()
{
    return CCIMEDispatcher::sharedDispatcher()->detachDelegateWithIME(this);
}

CCIMEDispatcher* CCIMEDispatcher::sharedDispatcher()
{
    return sharedSingleton(
        s_pSharedDispatcher, [] { return new CCIMEDispatcher(); }, "CCIMEDispatcher", kCCPurgeOrderServices,
        &CCIMEDispatcher::purgeSharedDispatcher);
}

void CCIMEDispatcher::purgeSharedDispatcher()
{
    delete takeSingleton(s_pSharedDispatcher);
}

void CCIMEDispatcher::forgetDelegate(CCIMEDelegate* pDelegate)
{
    if (s_pSharedDispatcher) s_pSharedDispatcher->removeDelegate(pDelegate);
}

bool CCIMEDispatcher::attachDelegateWithIME(CCIMEDelegate* pDelegate)
{
    if (!pDelegate) return false;
    // Attaching twice succeeds without asking again, so a text field still gets to open its
    // keyboard.
    if (m_pAttached == pDelegate) return true;
    if (!pDelegate->canAttachWithIME()) return false;
    if (m_pAttached) {
        CCIMEDelegate* pOld = m_pAttached;
        m_pAttaching = pDelegate;
        const bool bOldLeaves = pOld->canDetachWithIME();
        // Asking may have destroyed either delegate; a destroyed one takes itself off the keyboard.
        const bool bNewAlive = m_pAttaching == pDelegate;
        m_pAttaching = NULL;
        if (!bOldLeaves) return false;
        // pOld is touched only while it is still the attached one; after its own destruction this
        // comparison fails and the hook is skipped.
        if (m_pAttached == pOld) {
            m_pAttached = NULL;
            pOld->didDetachWithIME();
        }
        if (!bNewAlive) return false;
    }
    m_pAttached = pDelegate;
    pDelegate->didAttachWithIME();
    return true;
}

bool CCIMEDispatcher::detachDelegateWithIME(CCIMEDelegate* pDelegate)
{
    if (!pDelegate || m_pAttached != pDelegate) return false;
    if (!pDelegate->canDetachWithIME()) return false;
    // Asking may have destroyed the delegate, which took itself off the keyboard: nothing left to tell.
    if (m_pAttached != pDelegate) return false;
    // Cleared before the hook runs, so a delegate attached from inside didDetachWithIME is not
    // wiped out afterwards.
    m_pAttached = NULL;
    pDelegate->didDetachWithIME();
    return true;
}

void CCIMEDispatcher::removeDelegate(CCIMEDelegate* pDelegate)
{
    if (m_pAttached == pDelegate) m_pAttached = NULL;
    if (m_pAttaching == pDelegate) m_pAttaching = NULL;
}

void CCIMEDispatcher::dispatchInsertText(const char* pText, int nLen)
{
    if (m_pAttached && pText && nLen > 0) m_pAttached->insertText(pText, nLen);
}

void CCIMEDispatcher::dispatchDeleteBackward()
{
    if (m_pAttached) m_pAttached->deleteBackward();
}

const char* CCIMEDispatcher::getContentText()
{
    return m_pAttached ? m_pAttached->getContentText() : "";
}

NS_CC_END
