#include "CCPixelMemory.h"

#include <cstdlib>

#include "CCHugePages.h"

NS_CC_BEGIN

void* ccTakePixelMemory(size_t bytes)
{
    // Fresh from the system, the heap's blocks are zero already and calloc does not clear them again.
    if (bytes < kHugePageBytes) return std::calloc(bytes ? bytes : 1, 1);
    return ccMapHugePages(bytes);
}

void ccGivePixelMemory(void* memory, size_t bytes)
{
    if (!memory) return;
    if (bytes < kHugePageBytes) {
        std::free(memory);
    } else {
        ccUnmapHugePages(memory, bytes);
    }
}

NS_CC_END
