#include "CCPixelMemory.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

NS_CC_BEGIN

namespace {

const size_t kHugePageBytes = size_t(2) << 20;

size_t hugePagesSpanned(size_t bytes)
{
    return (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
}

}  // namespace

void* ccTakePixelMemory(size_t bytes)
{
    // Fresh from the system, the heap's blocks are zero already and calloc does not clear them again.
    if (bytes < kHugePageBytes) return std::calloc(bytes ? bytes : 1, 1);
    const size_t length = hugePagesSpanned(bytes);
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

void ccGivePixelMemory(void* memory, size_t bytes)
{
    if (!memory) return;
    if (bytes < kHugePageBytes) {
        std::free(memory);
    } else {
        munmap(memory, hugePagesSpanned(bytes));
    }
}

NS_CC_END
