#ifndef ENGINE_BASE_CCAUTORELEASEPOOL_H
#define ENGINE_BASE_CCAUTORELEASEPOOL_H

// Pending releases. The director drains the current pool at the end of every frame; outside the frame
// loop objects from create() stay alive until someone drains it (the test harness does).

#include "CCObject.h"

#include <vector>

NS_CC_BEGIN

class CCAutoreleasePool : public CCObject
{
public:
    CCAutoreleasePool();
    ~CCAutoreleasePool();

    // One pending release per call.
    void addObject(CCObject* pObject);
    // Drops every pending release of the object without releasing it.
    void removeObject(CCObject* pObject);
    // Releases everything pending, including what is autoreleased while clearing.
    void clear();

    unsigned int count() const { return static_cast<unsigned int>(m_pendingObjects.size()); }
    bool contains(const CCObject* pObject) const;

private:
    std::vector<CCObject*> m_pendingObjects;
};

class CCPoolManager
{
public:
    static CCPoolManager* sharedPoolManager();
    // Drains every pool and destroys the manager.
    static void purgePoolManager();

    // Starts a nested pool; autorelease() goes there until pop().
    void push();
    // Releases the current pool's objects and, when nested, returns to the outer pool.
    void pop();
    // Releases the objects of every pool, innermost first, until nothing is pending.
    void drainAll();
    void removeObject(CCObject* pObject);
    void addObject(CCObject* pObject);
    CCAutoreleasePool* getCurReleasePool();
    unsigned int pendingCount() const;

    // Used by ~CCObject: removes a dying object from all pools, if the manager exists.
    static void forgetObject(CCObject* pObject);

private:
    CCPoolManager();
    ~CCPoolManager();

    std::vector<CCAutoreleasePool*> m_pools;
};

NS_CC_END

#endif
