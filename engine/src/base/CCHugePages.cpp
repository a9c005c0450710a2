#include "CCHugePages.h"

#include <sys/mman.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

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

bool ccReserveHugeHeap(size_t bytes)
{
#if defined(__GLIBC__)
    // The C library's own top pad, set back once the heap has grown.
    const int kDefaultTopPad = 128 * 1024;
    // Below the threshold past which a block is mapped on its own, so each comes from the heap's top.
    const size_t kProbe = 64 * 1024 - 64;
    const int kMostProbes = 64;
    free(malloc(1));
    char* const before = static_cast<char*>(sbrk(0));
    // Set first, so that freeing the probes below does not trim the heap straight back.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(std::min<size_t>(2 * bytes, INT_MAX)));
    // The next growth of the heap takes `bytes` more than it needs; blocks are taken until the free
    // top left from before runs out and the heap grows.
    mallopt(M_TOP_PAD, static_cast<int>(std::min<size_t>(bytes, INT_MAX)));
    void* probes[kMostProbes];
    int taken = 0;
    while (taken < kMostProbes && sbrk(0) == before) probes[taken++] = malloc(kProbe);
    while (taken > 0) free(probes[--taken]);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    const uintptr_t start = (reinterpret_cast<uintptr_t>(before) + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(sbrk(0));
    if (end <= start || madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE) != 0) return false;
    // Blocks come from the bottom of the heap's free top, which lies below the first huge page: that
    // stretch, up to 2 MB wherever the system happened to place the heap, stayed on small pages and was
    // faulted in page by page, from none to 512 faults from one run of a program to the next. One block
    // spanning it is taken and kept, written only in the headers at its ends, so that the blocks after
    // it start on huge pages. A probe finds where the free top starts; the block is sized so that the
    // next one's header (two words before its memory) falls on the boundary. Where the block would be
    // mapped on its own or taken elsewhere, it is given back and the stretch stays as it was.
    static void* s_pSkipped = nullptr;
    void* probe = malloc(kProbe);
    const uintptr_t probeAt = reinterpret_cast<uintptr_t>(probe);
    free(probe);
    const uintptr_t topStart = probeAt - 2 * sizeof(size_t);
    if (probeAt && !s_pSkipped && topStart < start) {
        s_pSkipped = malloc(start - topStart - sizeof(size_t));
        if (reinterpret_cast<uintptr_t>(s_pSkipped) != probeAt) {
            free(s_pSkipped);
            s_pSkipped = nullptr;
        }
    }
    return true;
#else
    (void)bytes;
    return false;
#endif
}

void ccSetUpStartUpHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    ccReserveHugeHeap(size_t(256) << 20);
}

NS_CC_END
