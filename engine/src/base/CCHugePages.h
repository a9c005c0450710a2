#ifndef ENGINE_BASE_CCHUGEPAGES_H
#define ENGINE_BASE_CCHUGEPAGES_H

// Memory mapped on its own, starting on a huge page's boundary (2 MB) and advised huge: its first touch
// faults once per 2 MB instead of once per 4 kB page, each fault costing tens of microseconds on a
// virtual machine. Where the system has no huge pages the advice is ignored and the block faults page
// by page. Fresh mappings read as zeros.

#include "CCPlatformMacros.h"

#include <cstddef>

NS_CC_BEGIN

const size_t kHugePageBytes = size_t(2) << 20;

// `bytes` rounded up to whole huge pages.
size_t ccHugePagesSpanned(size_t bytes);
// At least `bytes` (whole huge pages); null when the system has no memory to give.
void* ccMapHugePages(size_t bytes);
// `bytes` as mapped.
void ccUnmapHugePages(void* memory, size_t bytes);

// Grows the C library's heap by `bytes` at once, at the program break, and advises that span huge: the
// many small blocks a start-up takes (records, indexes, texts, parsed files) then fault once per 2 MB
// instead of once per page; where blocks of 2 MB come from the heap (as in the start-up heap below), the
// stretch of the heap below the span's first huge page is taken once and kept, so no block lands on its
// small pages. Memory freed to the heap stays in it while its free top is under twice `bytes`, so the
// span is not given back and grown again page by page. For a program's start, before its threads. False
// where the heap does not grow at the break (another allocator, as under the sanitizers, or a break that
// cannot move) or the system has no huge pages.
bool ccReserveHugeHeap(size_t bytes);

// The heap of a program's start-up, the client's and that of the programs its start-up is measured
// against alike: blocks of up to 32 MB come from the heap and go back to it when freed, rather than
// being mapped on their own, handed back and faulted in afresh by the next taker (start-up reads each
// table file into memory of its own and frees it), and the heap's first 256 MB are reserved huge: at
// 1,000 times the shipped rows the client keeps about 250 MB.
void ccSetUpStartUpHeap();

NS_CC_END

#endif
