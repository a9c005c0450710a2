/*
 * Prepares the engine for one test on construction and restores the replaced globals on
 * destruction. The clock and the throwing assertion handler go in first; then the engine is reset,
 * given its writable path and frame loop, and the registered hooks run. Teardown resets the engine
 * while both are still installed.
 */
#include "testing/Harness.h"

#include "CCAutoreleasePool.h"
#include "CCFileUtils.h"
#include "CCSingletonRegistry.h"

#include <cstdio>
#include <vector>

namespace cocos2d {
namespace testing {

namespace {

std::vector<std::function<void(Harness&)>>& setUpHooks()
{
    // Built on first use, so hooks can be registered from static initialisers of other files.
    static std::vector<std::function<void(Harness&)>> hooks;
    return hooks;
}

}  // namespace

Harness::Harness()
    : m_pPreviousTimeSource(CCTime::setTimeSource(&m_clock)),
      m_previousAssertHandler(setAssertHandler(&throwAssertionError))
{
    resetEngine();
    CCFileUtils::sharedFileUtils()->setWritablePath(m_tempDir.path());
    setUpFrameLoop();
    for (const auto& hook : setUpHooks()) {
        hook(*this);
    }
}

Harness::~Harness()
{
    // A destructor must not throw: a failed assertion while tearing down is reported and swallowed.
    try {
        resetEngine();
    } catch (const CCAssertionError& error) {
        std::fprintf(stderr, "engine reset after the test failed: %s\n", error.what());
    }
    setAssertHandler(m_previousAssertHandler);
    CCTime::setTimeSource(m_pPreviousTimeSource);
}

void Harness::resetEngine()
{
    // The first drain runs pending releases while the singletons still exist; the second releases
    // what the purge left in the pools.
    drainPool();
    purgeAllSingletons();
    drainPool();
}

void Harness::drainPool()
{
    CCPoolManager::sharedPoolManager()->drainAll();
}

void Harness::setResourceRoot(const std::string& dir)
{
    CCFileUtils::sharedFileUtils()->setResourceRootPath(dir);
}

void Harness::addSetUpHook(const std::function<void(Harness&)>& hook)
{
    setUpHooks().push_back(hook);
}

}  // namespace testing
}  // namespace cocos2d
