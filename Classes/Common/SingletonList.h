#ifndef COMMON_SINGLETONLIST_H
#define COMMON_SINGLETONLIST_H

#include <cstddef>

// The game's live singletons in the order they were made, so that one call ends them all, the client's
// exit and the test harness's engine reset alike, without a list of who exists. A singleton made while
// another is being made (in its constructor or initSingleton) is noted first: what is made first is what
// later ones use, so the newest ends first.
enum class SingletonTeardown
{
    // Holds the views' tree or calls back into the views (the board controller, the battle's manager): ends
    // before every other singleton, the oldest of these first, so no view is ended while held or called.
    kFirst,
    // An engine node (a board, a panel, a scene): ends after those above and before the modules, whose
    // listeners it leaves in its destructor. The default of a type derived from cocos2d::CCNode.
    kView,
    // Every other singleton (modules, services, the clock): the newest first.
    kInOrder,
    // Outlives destroyAllSingletons(): what a process reads once and keeps (a test program's tables).
    kKept,
};

namespace singletonlist {

// Called by Singleton<T> when it made an instance and when it ended one; destroy ends that instance, and
// endAtExit ends it at process exit, when it is still live then.
void noteMade(void (*destroy)(), void (*endAtExit)(), SingletonTeardown kind, const char* pszName);
void noteEnded(void (*destroy)());
// Changes the kind of a live singleton; nothing when that singleton is not live.
void changeKind(void (*destroy)(), SingletonTeardown kind);
// Holds an instance left to the system at exit from a list never deleted, so that it stays reachable.
void leaveToSystem(const void* pInstance);

}  // namespace singletonlist

// Ends every live singleton that is not kept: first the kFirst ones (oldest first), then the views and then
// the rest (each newest first). One made while they end (a destructor reaching for another) is ended too.
// Registered with the engine's singleton purges the first time a singleton is made, ahead of the
// director, so the harness's engine reset ends the game's singletons while the engine they use lives.
void destroyAllSingletons();

// The number of live singletons, kept ones included.
std::size_t liveSingletonCount();

#endif
