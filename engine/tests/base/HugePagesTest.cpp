#include "CCHugePages.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The flags /proc/self/smaps gives the mapping that holds `address` ("" when none does).
std::string mappingFlags(uintptr_t address)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t begin = 0;
        uintptr_t end = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = address >= begin && address < end;
        } else if (inside && line.compare(0, 8, "VmFlags:") == 0) {
            return line;
        }
    }
    return "";
}

// Under the address and thread sanitizers malloc is theirs, and the break never moves.
bool heapIsNotTheLibrarys()
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return true;
#else
    return false;
#endif
}

// The heap grows by the span asked for, advised huge from the first huge page boundary past its old end,
// and blocks taken afterwards come from it, none from the new stretch below that boundary. Under the
// sanitizers the heap is theirs: nothing is reserved.
TEST(HugePagesTest, ReservedHeapSpanIsAdvisedHugeAndServesBlocks)
{
    // Blocks freed by the tests before may lie anywhere below the span: more is taken below than they
    // and the piece of the span before its first huge page can hold, so some must come from the span.
    const size_t freeBefore = mallinfo2().fordblks;
    const size_t wanted = freeBefore + 2 * kHugePageBytes;
    const size_t bytes = ccHugePagesSpanned(wanted) + 4 * kHugePageBytes;
    if (heapIsNotTheLibrarys()) {
        EXPECT_FALSE(ccReserveHugeHeap(bytes));
        GTEST_SKIP() << "the sanitizer's allocator holds the heap here: nothing to reserve";
    }
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) {
        GTEST_SKIP() << "this system has no transparent huge pages";
    }
    // Blocks of up to 32 MB from the heap, as in the start-up heap: the stretch below the first huge page
    // is taken as one such block.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const uintptr_t before = reinterpret_cast<uintptr_t>(sbrk(0));
    ASSERT_TRUE(ccReserveHugeHeap(bytes));
    const uintptr_t after = reinterpret_cast<uintptr_t>(sbrk(0));
    ASSERT_GE(after - before, bytes);
    const uintptr_t firstHuge = (before + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    EXPECT_NE(mappingFlags(firstHuge).find(" hg"), std::string::npos) << mappingFlags(firstHuge);
    EXPECT_NE(mappingFlags(after - 1).find(" hg"), std::string::npos) << mappingFlags(after - 1);
    // Small blocks land inside the span without growing the heap, and freeing them leaves it in place.
    const size_t kBlock = 32000;
    std::vector<char*> blocks;
    for (size_t taken = 0; taken < wanted; taken += kBlock) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
        std::memset(blocks.back(), 0x5a, kBlock);
    }
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [&](char* block) {
        return reinterpret_cast<uintptr_t>(block) >= firstHuge && reinterpret_cast<uintptr_t>(block) < after;
    }));
    // None comes from the new stretch below the first huge page, which would fault page by page.
    EXPECT_FALSE(std::any_of(blocks.begin(), blocks.end(), [&](char* block) {
        return reinterpret_cast<uintptr_t>(block) >= before && reinterpret_cast<uintptr_t>(block) < firstHuge;
    }));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(sbrk(0)), after);
    for (char* block : blocks) std::free(block);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(sbrk(0)), after);
}

}  // namespace
