#include "GrowthModule.h"

#include <gtest/gtest.h>

std::vector<const GrowthModule*> growthModules()
{
    return {&itemModule(), &petModule(),     &heroModule(),      &arenaModule(),
            &bossModule(), &goldMstModule(), &equipTowerModule()};
}

void expectSingleCall(const testsupport::CallRecorder& calls, const char* operation)
{
    ASSERT_EQ(1u, calls.size());
    EXPECT_EQ(operation, calls.names()[0]);
}
