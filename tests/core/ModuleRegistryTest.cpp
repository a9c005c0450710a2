/*
 * Checks the order and the once-only rule of a controller's module passes, the registration that
 * happens when a module is constructed or destroyed, and how singletons are created and
 * initialised. Recording modules append each step to one shared log, which a test drains and
 * compares with an exact list. The passes run on the fixture's own controller, so they leave the
 * singleton controller's modules uncalled.
 */
#include "CoreController/GameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Shared by all recording modules. Two of them outlive the tests, so the fixture clears this
// before each test.
std::vector<std::string> g_calls;

class RecordingModule : public IModule
{
public:
    explicit RecordingModule(const char* pszName) : m_strName(pszName) {}

    void load() override { record("load"); }
    void preStart() override { record("preStart"); }
    void startRun() override { record("startRun"); }
    void preStop() override { record("preStop"); }
    void stopRun() override { record("stopRun"); }
    void unload() override { record("unload"); }

private:
    // An entry reads step, colon, name, such as "load:A".
    void record(const char* pszStep) { g_calls.push_back(std::string(pszStep) + ":" + m_strName); }

    std::string m_strName;
};

// Modules live for the process, as the real ones do: the singleton controller keeps them.
RecordingModule& moduleA()
{
    // Created on the first call and never deleted, so the pointer stays valid for each later
    // fixture. Constructing it also lists it with the singleton controller.
    static RecordingModule* pModule = new RecordingModule("A");
    return *pModule;
}

RecordingModule& moduleB()
{
    static RecordingModule* pModule = new RecordingModule("B");
    return *pModule;
}

class ModuleRegistryTest : public ::testing::Test
{
protected:
    ModuleRegistryTest()
    {
        g_calls.clear();
        // The expected logs rely on A being registered before B. This second, explicit
        // registration is for the fixture's controller, which construction does not reach.
        m_controller.registerpModule(&moduleA());
        m_controller.registerpModule(&moduleB());
    }

    std::vector<std::string> takeCalls()
    {
        std::vector<std::string> calls;
        // The swap leaves the log empty, so the next check sees only the calls made after this
        // one.
        calls.swap(g_calls);
        return calls;
    }

    GameController m_controller;
};

TEST_F(ModuleRegistryTest, ConstructingAModuleRegistersItWithTheSingletonController)
{
    // A reference, so it shows later registrations. The count depends on which tests ran earlier,
    // hence the comparison with nBefore instead of a fixed number.
    const std::vector<IModule*>& modules = Singleton<GameController>::instance()->getModules();
    size_t nBefore = modules.size();
    // A new one each run, kept for the process as real modules are.
    static std::vector<RecordingModule*>* s_pLateModules = new std::vector<RecordingModule*>();
    RecordingModule* pLate = new RecordingModule("late");
    s_pLateModules->push_back(pLate);
    ASSERT_EQ(modules.size(), nBefore + 1);
    EXPECT_EQ(modules.back(), pLate);
    EXPECT_EQ(pLate->getModuleName(), "Unknown Module");
    EXPECT_EQ(pLate->getLoadTasks(), nullptr);
}

// A module that goes (tests end theirs) stayed listed, so the next pass called a freed module.
TEST_F(ModuleRegistryTest, AModuleThatGoesLeavesTheSingletonController)
{
    const std::vector<IModule*>& modules = Singleton<GameController>::instance()->getModules();
    const size_t nBefore = modules.size();
    IModule* pGone = nullptr;
    {
        RecordingModule gone("gone");
        // Kept only to be compared as an address; it must not be dereferenced once the block has
        // ended.
        pGone = &gone;
        ASSERT_EQ(modules.size(), nBefore + 1);
    }
    EXPECT_EQ(modules.size(), nBefore);
    EXPECT_EQ(std::find(modules.begin(), modules.end(), pGone), modules.end());
}

TEST_F(ModuleRegistryTest, EachPassRunsOnceInCreationOrder)
{
    // Each pass is called twice, and the second call must add nothing to the log.
    m_controller.loadAllModule();
    m_controller.loadAllModule();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"load:A", "load:B"}));

    m_controller.startAllModule();
    m_controller.startAllModule();
    // preStart runs for all modules before the first startRun, so the order goes step by step, not
    // module by module. Stopping follows the same pattern.
    EXPECT_EQ(takeCalls(),
              (std::vector<std::string>{"preStart:A", "preStart:B", "startRun:A", "startRun:B"}));
    EXPECT_TRUE(m_controller.isModulesStarted());

    m_controller.stopAllModule();
    m_controller.stopAllModule();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"preStop:A", "preStop:B", "stopRun:A", "stopRun:B"}));

    m_controller.unloadAllModule();
    m_controller.unloadAllModule();
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"unload:A", "unload:B"}));
    EXPECT_FALSE(m_controller.isModulesLoaded());
}

TEST_F(ModuleRegistryTest, StopBeforeStartAndUnloadBeforeLoadCallNothing)
{
    m_controller.stopAllModule();
    m_controller.unloadAllModule();
    EXPECT_TRUE(takeCalls().empty());
}

TEST_F(ModuleRegistryTest, SecondReloginUnloadsNothing)
{
    // The first round unloads before it stops, then starts again without a load.
    m_controller.loadAllModule();
    m_controller.startAllModule();
    m_controller.unloadAllModule();
    m_controller.stopAllModule();
    m_controller.startAllModule();
    // The result is dropped on purpose: it discards the first round's records.
    takeCalls();
    m_controller.unloadAllModule();
    m_controller.stopAllModule();
    // No load has run since the first unload, so the second unload records nothing and just the
    // four stop entries remain.
    EXPECT_EQ(takeCalls(), (std::vector<std::string>{"preStop:A", "preStop:B", "stopRun:A", "stopRun:B"}));
}

// A singleton is kept per type, so the test needs two service types, each one not yet created when
// its half begins.
struct PlainService
{
    int m_nInitCalls = 0;
    void initSingleton() { ++m_nInitCalls; }
};

struct LazyService
{
    int m_nInitCalls = 0;
    void initSingleton() { ++m_nInitCalls; }
};

TEST(SingletonTest, InstanceInitInitialisesOnlyWhenItCreates)
{
    PlainService* pPlain = Singleton<PlainService>::instanceInit();
    EXPECT_EQ(Singleton<PlainService>::instanceInit(), pPlain);
    EXPECT_EQ(Singleton<PlainService>::instance(), pPlain);
    EXPECT_EQ(pPlain->m_nInitCalls, 1);

    LazyService* pLazy = Singleton<LazyService>::instance();
    EXPECT_EQ(Singleton<LazyService>::instanceInit(), pLazy);
    // instance() created this object without initialising it, and instanceInit() then found it
    // present, so the count stays 0.
    EXPECT_EQ(pLazy->m_nInitCalls, 0);
}

}  // namespace
