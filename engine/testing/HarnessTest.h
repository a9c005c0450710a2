#ifndef ENGINE_TESTING_HARNESSTEST_H
#define ENGINE_TESTING_HARNESSTEST_H

// GoogleTest fixture base giving each test a fresh engine harness.

#include "testing/Harness.h"

#include <gtest/gtest.h>

namespace cocos2d {
namespace testing {

class HarnessTest : public ::testing::Test
{
protected:
    Harness m_harness;
};

}  // namespace testing
}  // namespace cocos2d

#endif
