/*
 * Keeps a stack of pools whose entries each stand for one release still owed. New entries go to
 * the innermost pool, and clearing a pool pays them. The stack is never empty: the constructor
 * makes the first pool and pop() only clears the last one. Each entry is matched by one count in
 * the object's m_uAutoReleaseCount, so adding and removing must change both.
 */
#include "CCAutoreleasePool.h"

#include "CCSingletonRegistry.h"

#include <algorithm>

NS_CC_BEGIN

namespace {

CCPoolManager* s_pPoolManager = NULL;

}  // namespace

CCAutoreleasePool::CCAutoreleasePool() {}

CCAutoreleasePool::~CCAutoreleasePool()
{
    clear();
}

void CCAutoreleasePool::addObject(CCObject* pObject)
{
    CCAssert(pObject, "autorelease of a NULL object");
    // Still needed after the assertion, since an installed handler may return.
    if (!pObject) return;
    m_pendingObjects.push_back(pObject);
    ++pObject->m_uAutoReleaseCount;
}

void CCAutoreleasePool::removeObject(CCObject* pObject)
{
    const auto oldSize = m_pendingObjects.size();
    m_pendingObjects.erase(std::remove(m_pendingObjects.begin(), m_pendingObjects.end(), pObject),
                           m_pendingObjects.end());
    // An object added three times loses three entries here, and its count falls by 3.
    pObject->m_uAutoReleaseCount -= static_cast<unsigned int>(oldSize - m_pendingObjects.size());
}

void CCAutoreleasePool::clear()
{
    // Newest first; an object released here may autorelease others or die with entries still pending,
    // so the list is re-read after every release.
    while (!m_pendingObjects.empty()) {
        CCObject* pObject = m_pendingObjects.back();
        m_pendingObjects.pop_back();
        // Entry and count are settled before release(), which may destroy the object.
        --pObject->m_uAutoReleaseCount;
        pObject->release();
    }
}

bool CCAutoreleasePool::contains(const CCObject* pObject) const
{
    return std::find(m_pendingObjects.begin(), m_pendingObjects.end(), pObject) != m_pendingObjects.end();
}

CCPoolManager* CCPoolManager::sharedPoolManager()
{
    return sharedSingleton(
        s_pPoolManager, [] { return new CCPoolManager(); }, "CCPoolManager", kCCPurgeOrderPool,
        &CCPoolManager::purgePoolManager);
}

void CCPoolManager::purgePoolManager()
{
    if (!s_pPoolManager) return;
    // Drains while s_pPoolManager is still set, so objects dying here can still drop their other
    // entries through forgetObject.
    s_pPoolManager->drainAll();
    delete takeSingleton(s_pPoolManager);
}

CCPoolManager::CCPoolManager()
{
    m_pools.push_back(new CCAutoreleasePool());
}

CCPoolManager::~CCPoolManager()
{
    for (CCAutoreleasePool* pPool : m_pools) {
        pPool->release();
    }
}

void CCPoolManager::push()
{
    m_pools.push_back(new CCAutoreleasePool());
}

void CCPoolManager::pop()
{
    CCAutoreleasePool* pPool = m_pools.back();
    pPool->clear();
    // Clearing can run code that pushes or pops pools, so pPool is removed only if it is still
    // innermost.
    if (m_pools.size() > 1 && m_pools.back() == pPool) {
        m_pools.pop_back();
        pPool->release();
    }
}

void CCPoolManager::drainAll()
{
    // One pass may not do: clearing an outer pool can autorelease into the inner one already
    // passed. The index is checked again because a release may also pop pools.
    while (pendingCount() > 0) {
        for (size_t i = m_pools.size(); i-- > 0;) {
            if (i < m_pools.size()) m_pools[i]->clear();
        }
    }
}

void CCPoolManager::removeObject(CCObject* pObject)
{
    for (CCAutoreleasePool* pPool : m_pools) {
        pPool->removeObject(pObject);
    }
}

void CCPoolManager::addObject(CCObject* pObject)
{
    m_pools.back()->addObject(pObject);
}

CCAutoreleasePool* CCPoolManager::getCurReleasePool()
{
    return m_pools.back();
}

unsigned int CCPoolManager::pendingCount() const
{
    unsigned int total = 0;
    for (const CCAutoreleasePool* pPool : m_pools) {
        total += pPool->count();
    }
    return total;
}

void CCPoolManager::forgetObject(CCObject* pObject)
{
    // Tests the pointer instead of calling sharedPoolManager(), which would create a manager just
    // because an object died.
    if (s_pPoolManager) {
        s_pPoolManager->removeObject(pObject);
    }
}

NS_CC_END
