#include "CCHugePages.h"

#include <sys/mman.h>

#include <cstdint>

NS_CC_BEGIN

size_t ccHugePagesSpanned(size_t bytes)
{
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

void* ccMapHugePages(size_t bytes)
{
    const size_t length = ccHugePagesSpanned(bytes ? bytes : 1);
    // A huge page more than needed, its ends then cut so that the block starts on a boundary.
    void* mapped = mmap(nullptr, length + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const uintptr_t at = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t start = (at + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    if (start > at) munmap(mapped, start - at);
    const size_t tail = kHugePageBytes - (start - at);
    if (tail > 0) munmap(reinterpret_cast<void*>(start + length), tail);
    void* block = reinterpret_cast<void*>(start);
    madvise(block, length, MADV_HUGEPAGE);
    return block;
}

void ccUnmapHugePages(void* memory, size_t bytes)
{
    if (memory) munmap(memory, ccHugePagesSpanned(bytes ? bytes : 1));
}

NS_CC_END
