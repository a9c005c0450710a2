#include "GameData/RecordArena.h"

#include <algorithm>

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
        delete[] reinterpret_cast<char*>(pBlock);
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
        const std::size_t nBlock = sizeof(Block) + std::max(m_nNextBlock, nNeeded);
        m_nNextBlock = std::min(m_nNextBlock * 2, kLargestBlock);
        char* pBytes = new char[nBlock];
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
