#include "GameData/RecordArena.h"

#include <algorithm>

#include "CCHugePages.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GAME_POISON_ROOM(pRoom, nBytes) ASAN_POISON_MEMORY_REGION(pRoom, nBytes)
#define GAME_UNPOISON_ROOM(pRoom, nBytes) ASAN_UNPOISON_MEMORY_REGION(pRoom, nBytes)
#else
#define GAME_UNPOISON_ROOM(pRoom, nBytes) ((void)(pRoom), (void)(nBytes))
#endif

namespace {

// Written before each record's room: whose it is, and for the address sanitizer (told that a room given
// back may not be touched) how large. Without the size, 8 bytes a record less: 9 MB at 1,000 times the
// shipped rows.
struct RoomHeader
{
    RecordArena* m_pArena;
#if defined(__SANITIZE_ADDRESS__)
    std::size_t m_nBytes;
#endif
};

const std::size_t kAlign = alignof(void*);
// Blocks double from the first to the largest: a table of a few rows takes little, a large one a block
// per 64 kB of records.
const std::size_t kLargestBlock = 64 * 1024;
// Past about this many bytes of blocks from the heap, an arena's blocks are huge pages of their own
// (CCHugePages.h): at 1,000 times the shipped rows the records had faulted some 30,000 times page by
// page. A block is mapped exactly when it spans a huge page or more, the heap's being smaller.
const std::size_t kHeapBlocksBeforeHuge = 1024 * 1024;

std::size_t roundUp(std::size_t nBytes)
{
    return (nBytes + kAlign - 1) / kAlign * kAlign;
}

}  // namespace

RecordArena::RecordArena()
    : m_pLast(nullptr),
      m_pNext(m_firstBlock),
      m_pEnd(m_firstBlock + kFirstBlock),
      m_nNextBlock(2 * kFirstBlock),
      m_nHolds(1)
{
}

RecordArena::~RecordArena()
{
    GAME_UNPOISON_ROOM(m_firstBlock, kFirstBlock);
    for (Block* pBlock = m_pLast; pBlock;) {
        Block* pPrevious = pBlock->m_pPrevious;
        GAME_UNPOISON_ROOM(pBlock, pBlock->m_nBytes);
        if (pBlock->m_nBytes >= cocos2d::kHugePageBytes) {
            cocos2d::ccUnmapHugePages(pBlock, pBlock->m_nBytes);
        } else {
            delete[] reinterpret_cast<char*>(pBlock);
        }
        pBlock = pPrevious;
    }
}

void RecordArena::release()
{
    drop();
}

void RecordArena::drop()
{
    if (--m_nHolds == 0) delete this;
}

void* RecordArena::take(std::size_t nBytes)
{
    const std::size_t nRoom = roundUp(nBytes);
    const std::size_t nNeeded = sizeof(RoomHeader) + nRoom;
    if (static_cast<std::size_t>(m_pEnd - m_pNext) < nNeeded) {
        std::size_t nBlock = sizeof(Block) + std::max(std::min(m_nNextBlock, kLargestBlock), nNeeded);
        // Past the largest block, m_nNextBlock goes on counting the heap's blocks taken.
        const bool bHuge = nBlock >= cocos2d::kHugePageBytes || m_nNextBlock >= kLargestBlock + kHeapBlocksBeforeHuge;
        m_nNextBlock = m_nNextBlock < kLargestBlock ? m_nNextBlock * 2 : m_nNextBlock + kLargestBlock;
        char* pBytes = nullptr;
        if (bHuge) {
            nBlock = cocos2d::ccHugePagesSpanned(nBlock);
            pBytes = static_cast<char*>(cocos2d::ccMapHugePages(nBlock));
            if (!pBytes) throw std::bad_alloc();
        } else {
            pBytes = new char[nBlock];
        }
        m_pLast = new (pBytes) Block{m_pLast, nBlock};
        m_pNext = pBytes + sizeof(Block);
        m_pEnd = pBytes + nBlock;
    }
#if defined(__SANITIZE_ADDRESS__)
    RoomHeader* pHeader = new (m_pNext) RoomHeader{this, nRoom};
#else
    RoomHeader* pHeader = new (m_pNext) RoomHeader{this};
#endif
    m_pNext += nNeeded;
    ++m_nHolds;
    return pHeader + 1;
}

void RecordArena::give(void* pRoom)
{
    if (!pRoom) return;
    RoomHeader* pHeader = static_cast<RoomHeader*>(pRoom) - 1;
#if defined(__SANITIZE_ADDRESS__)
    GAME_POISON_ROOM(pRoom, pHeader->m_nBytes);
#endif
    pHeader->m_pArena->drop();
}
