#ifndef ENGINE_BASE_CCSINGLETONREGISTRY_H
#define ENGINE_BASE_CCSINGLETONREGISTRY_H

// Engine singletons register their purge function when first created, so the test harness can return the
// whole engine to a fresh state without a list of every singleton.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

// Lower runs first: whatever holds objects of others is purged before what it holds.
enum CCPurgeOrder
{
    kCCPurgeOrderDirector = 100,    // running scenes, and with them their nodes
    kCCPurgeOrderScheduling = 200,  // scheduler, action manager, touch dispatch
    kCCPurgeOrderCaches =
        300,  // textures, frames, armature data, readers; also purged by the director's end()
    kCCPurgeOrderServices = 400,  // notification centre, audio, script engines
    kCCPurgeOrderStorage = 500,   // user defaults, file utilities
    kCCPurgeOrderPool = 1000,     // autorelease pools last
};

// Registering the same name again only updates the order and function.
void registerSingletonPurge(const char* name, int order, void (*purge)());

// The shared-instance accessor of a singleton: creates it with make() on first use and registers its purge.
template <typename T, typename Make>
T* sharedSingleton(T*& pInstance, Make make, const char* name, int order, void (*purge)())
{
    if (!pInstance) {
        pInstance = make();
        registerSingletonPurge(name, order, purge);
    }
    return pInstance;
}

// Clears the slot before the caller deletes the instance, so code run by the destructor sees no singleton.
template <typename T>
T* takeSingleton(T*& pInstance)
{
    T* pTaken = pInstance;
    pInstance = NULL;
    return pTaken;
}

// Runs every registered purge in order. A purge of a singleton that was never created must do nothing.
void purgeAllSingletons();
// Runs, in order, the purges registered with an order from firstOrder to lastOrder (both included); the
// director's end() releases the caches band this way.
void purgeSingletonsInOrders(int firstOrder, int lastOrder);

NS_CC_END

#endif
