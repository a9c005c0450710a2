#include "CCHugePages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

USING_NS_CC;

namespace {

// Blocks of several sizes start on a huge page's boundary, span whole huge pages, read as zeros and
// take writes to their last byte.
TEST(HugePagesTest, BlocksAreAlignedWholeZeroedAndWritable)
{
    for (size_t bytes : {size_t(1), kHugePageBytes - 1, kHugePageBytes, kHugePageBytes + 1, 3 * kHugePageBytes}) {
        const size_t spanned = ccHugePagesSpanned(bytes);
        EXPECT_EQ(spanned % kHugePageBytes, 0u) << bytes;
        EXPECT_GE(spanned, bytes);
        EXPECT_LT(spanned - bytes, kHugePageBytes) << bytes;
        char* block = static_cast<char*>(ccMapHugePages(bytes));
        ASSERT_NE(block, nullptr) << bytes;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kHugePageBytes, 0u) << bytes;
        EXPECT_TRUE(std::all_of(block, block + spanned, [](char c) { return c == 0; })) << bytes;
        std::memset(block, 0x5a, spanned);
        EXPECT_EQ(block[spanned - 1], 0x5a);
        ccUnmapHugePages(block, bytes);
    }
}

}  // namespace
