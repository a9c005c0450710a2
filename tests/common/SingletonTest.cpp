#include "Common/Singleton.h"
#include "Common/SingletonList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "testing/Harness.h"

namespace {

// The names of the probes in the order they ended.
std::vector<std::string>& endedProbes()
{
    static std::vector<std::string> names;
    return names;
}

template <int N>
struct Module
{
    ~Module() { endedProbes().push_back("module" + std::to_string(N)); }
};

template <int N>
struct View : public cocos2d::CCNode
{
    ~View() override { endedProbes().push_back("view" + std::to_string(N)); }
};

template <int N>
struct Holder
{
    static constexpr SingletonTeardown kSingletonTeardown = SingletonTeardown::kFirst;
    ~Holder() { endedProbes().push_back("holder" + std::to_string(N)); }
};

// Makes the module it uses in its constructor, as a manager makes the clock it joins.
struct User
{
    User() { Singleton<Module<1>>::instance(); }
    ~User() { endedProbes().push_back("user"); }
};

// Makes the module it uses when initialised.
struct InitUser
{
    void initSingleton() { Singleton<Module<2>>::instance(); }
    ~InitUser() { endedProbes().push_back("initUser"); }
};

// Leaves a module that may already have ended, as a board leaves the manager it listened to.
struct Leaver
{
    ~Leaver()
    {
        Singleton<Module<3>>::instance();
        endedProbes().push_back("leaver");
    }
};

// Tells whether the engine's running scene was still there when it ended.
struct SceneWatcher
{
    ~SceneWatcher()
    {
        const bool bRunning = cocos2d::CCDirector::sharedDirector()->getRunningScene() != nullptr;
        endedProbes().push_back(bRunning ? "watcher saw the scene" : "watcher saw no scene");
    }
};

// Ends the process with a status of its own when deleted: tells a death test whether the process's end
// deleted it.
struct ExitProbe
{
    ~ExitProbe() { std::_Exit(3); }
};

void makeProbeAndExit(bool bLeaveAtExit)
{
    Singleton<ExitProbe>::instance();
    if (bLeaveAtExit) Singleton<ExitProbe>::leaveAtExit();
    std::exit(0);
}

// The order the process's end deleted the exit probes in, as digits: the second deleted ends the process
// with the number it makes.
int& exitOrder()
{
    static int nOrder = 0;
    return nOrder;
}

template <int N>
struct OrderedExitProbe
{
    ~OrderedExitProbe()
    {
        exitOrder() = exitOrder() * 10 + N;
        if (exitOrder() >= 10) std::_Exit(exitOrder());
    }
};

void makeTwoProbesAndExit()
{
    Singleton<OrderedExitProbe<1>>::instance();
    Singleton<OrderedExitProbe<2>>::instance();
    std::exit(0);
}

// Makes itself again as it ends.
struct Phoenix
{
    ~Phoenix() { Singleton<Phoenix>::instance(); }
};

void makePhoenixAndExit()
{
    Singleton<Phoenix>::instance();
    std::exit(0);
}

class SingletonTest : public ::testing::Test
{
protected:
    SingletonTest() { endedProbes().clear(); }

    cocos2d::testing::Harness m_harness;
};

TEST_F(SingletonTest, AllEndNewestFirst)
{
    Module<1>* pFirst = Singleton<Module<1>>::instance();
    Singleton<Module<2>>::instance();
    Singleton<Module<3>>::instance();
    EXPECT_EQ(pFirst, Singleton<Module<1>>::instance());
    ASSERT_EQ(3u, liveSingletonCount());

    destroyAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"module3", "module2", "module1"}), endedProbes());
    EXPECT_EQ(0u, liveSingletonCount());
    EXPECT_EQ(nullptr, Singleton<Module<1>>::peekInstance());
}

TEST_F(SingletonTest, WhatASingletonMakesWhileMadeEndsAfterIt)
{
    Singleton<User>::instance();
    Singleton<InitUser>::instanceInit();

    destroyAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"initUser", "module2", "user", "module1"}), endedProbes());
}

TEST_F(SingletonTest, HoldersEndOldestFirstThenViewsThenTheRest)
{
    Singleton<Module<1>>::instance();
    Singleton<View<1>>::instance();
    Singleton<Holder<1>>::instance();
    Singleton<Module<2>>::instance();
    Singleton<View<2>>::instance();
    Singleton<Holder<2>>::instance();
    Singleton<Module<3>>::instance();

    destroyAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"holder1", "holder2", "view2", "view1", "module3", "module2", "module1"}),
              endedProbes());
}

TEST_F(SingletonTest, AKeptSingletonOutlivesTheResetUntilGivenBack)
{
    Module<1>* pKept = Singleton<Module<1>>::instance();
    Singleton<Module<1>>::setTeardown(SingletonTeardown::kKept);
    Singleton<Module<2>>::instance();

    destroyAllSingletons();
    EXPECT_EQ((std::vector<std::string>{"module2"}), endedProbes());
    EXPECT_EQ(pKept, Singleton<Module<1>>::peekInstance());

    Singleton<Module<1>>::resetTeardown();
    destroyAllSingletons();
    EXPECT_EQ((std::vector<std::string>{"module2", "module1"}), endedProbes());
}

TEST_F(SingletonTest, AKeptKindBelongsToTheInstanceNotToTheNextOne)
{
    Singleton<Module<1>>::instance();
    Singleton<Module<1>>::setTeardown(SingletonTeardown::kKept);
    Singleton<Module<1>>::destroyInstance();
    Singleton<Module<1>>::instance();

    destroyAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"module1", "module1"}), endedProbes());
}

TEST_F(SingletonTest, OneLeftAtExitOutlivesTheResetButNotItsOwnEnd)
{
    Singleton<Module<1>>::instance();
    Singleton<Module<1>>::leaveAtExit();
    Singleton<Module<2>>::instance();

    destroyAllSingletons();
    EXPECT_EQ((std::vector<std::string>{"module2"}), endedProbes());

    Singleton<Module<1>>::destroyInstance();
    EXPECT_EQ((std::vector<std::string>{"module2", "module1"}), endedProbes());
    // The next instance is not left.
    Singleton<Module<1>>::instance();
    destroyAllSingletons();
    EXPECT_EQ((std::vector<std::string>{"module2", "module1", "module1"}), endedProbes());
}

// The process's end deletes what is left of the singletons, but not one left to the system, which leak
// checkers still find reachable (with the leak checker on, a leak fails the exit status).
TEST_F(SingletonTest, TheProcessEndDeletesAllButOneLeftAtExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(makeProbeAndExit(false), ::testing::ExitedWithCode(3), "");
    EXPECT_EXIT(makeProbeAndExit(true), ::testing::ExitedWithCode(0), "");
    // Newest first, as when all end during the run.
    EXPECT_EXIT(makeTwoProbesAndExit(), ::testing::ExitedWithCode(21), "");
    // One its own destructor makes again does not hold the exit: each type is ended once.
    EXPECT_EXIT(makePhoenixAndExit(), ::testing::ExitedWithCode(0), "");
}

TEST_F(SingletonTest, OneEndedOnItsOwnLeavesTheList)
{
    Singleton<Module<1>>::instance();
    Singleton<Module<2>>::instance();
    Singleton<Module<2>>::destroyInstance();
    EXPECT_EQ(1u, liveSingletonCount());

    destroyAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"module2", "module1"}), endedProbes());
}

TEST_F(SingletonTest, AfterTheResetANewInstanceIsMadeAndEndsInTheNextOne)
{
    Module<1>* pOld = Singleton<Module<1>>::instance();
    destroyAllSingletons();
    Module<1>* pNew = Singleton<Module<1>>::instance();
    ASSERT_NE(nullptr, pNew);
    EXPECT_EQ(1u, liveSingletonCount());
    (void)pOld;

    destroyAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"module1", "module1"}), endedProbes());
    EXPECT_EQ(0u, liveSingletonCount());
}

TEST_F(SingletonTest, OneADestructorBringsBackEndsToo)
{
    Singleton<Leaver>::instance();
    Singleton<Module<3>>::instance();

    destroyAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"module3", "leaver", "module3"}), endedProbes());
    EXPECT_EQ(0u, liveSingletonCount());
    EXPECT_TRUE(m_harness.captureLog().contains("was made while all end"));
}

TEST_F(SingletonTest, TheEngineResetEndsTheGameSingletonsWhileTheSceneStillRuns)
{
    Singleton<Module<1>>::instance();
    Singleton<SceneWatcher>::instance();
    m_harness.runScene(cocos2d::CCScene::create());

    cocos2d::purgeAllSingletons();

    EXPECT_EQ((std::vector<std::string>{"watcher saw the scene", "module1"}), endedProbes());
    EXPECT_EQ(0u, liveSingletonCount());
}

}  // namespace
