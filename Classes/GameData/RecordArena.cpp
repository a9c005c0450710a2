#include "GameData/RecordArena.h"

#include <algorithm>
#include <vector>

#include "CCHugePages.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GAME_POISON_ROOM(pRoom, nBytes) ASAN_POISON_MEMORY_REGION(pRoom, nBytes)
#define GAME_UNPOISON_ROOM(pRoom, nBytes) ASAN_UNPOISON_MEMORY_REGION(pRoom, nBytes)
#else
#define GAME_UNPOISON_ROOM(pRoom, nBytes) ((void)(pRoom), (void)(nBytes))
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Written before each room for the address sanitizer only, which is told that a room given back may not
// be touched.
struct RoomHeader
{
    std::size_t m_nBytes;
};
const std::size_t kHeaderBytes = sizeof(RoomHeader);
#else
const std::size_t kHeaderBytes = 0;
#endif

const std::size_t kAlign = alignof(void*);
// Blocks double from the first up to this size, so a table of a few rows takes little; from there each
// block is a sixteenth larger than the one before, which keeps the last block about a seventeenth of the
// blocks taken. The room a table leaves in its last block is so at most that block: blocks of 64 kB and,
// past 1 MB of them, mappings of 2 MB had left 1.8 MB of the arenas' 12.7 MB at 100 times the shipped
// rows unfilled (0.55 MB now), and at 1,000 times a huge page touched but mostly unfilled at the end of
// each large table. The start-up heap (CCHugePages.h) hands out these blocks on huge pages.
const std::size_t kGrowingFrom = 8 * 1024;

std::size_t roundUp(std::size_t nBytes)
{
    return (nBytes + kAlign - 1) / kAlign * kAlign;
}

// The blocks of every arena, by address, so that a room's arena is found from where the room is. A few
// hundred blocks at most; rooms are mostly given back in the order they were taken (a table lets its
// records go in row order), so the block found last is asked first.
class BlockList
{
public:
    void add(const char* pBegin, const char* pEnd, RecordArena* pArena)
    {
        const Span span{pBegin, pEnd, pArena};
        m_spans.insert(std::upper_bound(m_spans.begin(), m_spans.end(), span, startsBefore), span);
    }

    void removeAll(const RecordArena* pArena)
    {
        m_spans.erase(std::remove_if(m_spans.begin(), m_spans.end(),
                                     [pArena](const Span& span) { return span.m_pArena == pArena; }),
                      m_spans.end());
        if (m_last.m_pArena == pArena) m_last = Span();
    }

    // Null for an address in no arena's block.
    RecordArena* ownerOf(const char* pRoom)
    {
        if (!m_last.holds(pRoom)) {
            const Span wanted{pRoom, pRoom, nullptr};
            auto after = std::upper_bound(m_spans.begin(), m_spans.end(), wanted, startsBefore);
            if (after == m_spans.begin() || !(after - 1)->holds(pRoom)) return nullptr;
            m_last = *(after - 1);
        }
        return m_last.m_pArena;
    }

private:
    struct Span
    {
        const char* m_pBegin = nullptr;
        const char* m_pEnd = nullptr;
        RecordArena* m_pArena = nullptr;

        bool holds(const char* p) const { return p >= m_pBegin && p < m_pEnd; }
    };

    static bool startsBefore(const Span& left, const Span& right) { return left.m_pBegin < right.m_pBegin; }

    std::vector<Span> m_spans;
    Span m_last;
};

// Never destroyed: records held by singletons are given back during the program's exit.
BlockList& blockList()
{
    static BlockList* pList = new BlockList();
    return *pList;
}

}  // namespace

RecordArena::RecordArena()
    : m_pLast(nullptr), m_pNext(nullptr), m_pEnd(nullptr), m_nNextBlock(2 * kFirstBlock), m_nHolds(1)
{
    useBlock(m_firstBlock, m_firstBlock + kFirstBlock);
}

RecordArena::~RecordArena()
{
    blockList().removeAll(this);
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

void RecordArena::useBlock(char* pBegin, char* pEnd)
{
    blockList().add(pBegin, pEnd, this);
    m_pNext = pBegin;
    m_pEnd = pEnd;
}

void* RecordArena::take(std::size_t nBytes)
{
    // At least one word: a room then always lies inside its block, never at its end.
    const std::size_t nRoom = roundUp(std::max<std::size_t>(nBytes, 1));
    const std::size_t nNeeded = kHeaderBytes + nRoom;
    if (static_cast<std::size_t>(m_pEnd - m_pNext) < nNeeded) {
        std::size_t nBlock = sizeof(Block) + std::max(m_nNextBlock, nNeeded);
        m_nNextBlock = m_nNextBlock < kGrowingFrom ? m_nNextBlock * 2 : m_nNextBlock + m_nNextBlock / 16;
        // A block of a huge page or more (a table of some 30 MB of records, or one room that large) is
        // mapped on its own, whole huge pages.
        const bool bHuge = nBlock >= cocos2d::kHugePageBytes;
        char* pBytes = nullptr;
        if (bHuge) {
            nBlock = cocos2d::ccHugePagesSpanned(nBlock);
            pBytes = static_cast<char*>(cocos2d::ccMapHugePages(nBlock));
            if (!pBytes) throw std::bad_alloc();
        } else {
            pBytes = new char[nBlock];
        }
        m_pLast = new (pBytes) Block{m_pLast, nBlock};
        useBlock(pBytes + sizeof(Block), pBytes + nBlock);
    }
#if defined(__SANITIZE_ADDRESS__)
    new (m_pNext) RoomHeader{nRoom};
#endif
    void* pRoom = m_pNext + kHeaderBytes;
    m_pNext += nNeeded;
    ++m_nHolds;
    return pRoom;
}

void RecordArena::give(void* pRoom)
{
    if (!pRoom) return;
#if defined(__SANITIZE_ADDRESS__)
    GAME_POISON_ROOM(pRoom, (static_cast<RoomHeader*>(pRoom) - 1)->m_nBytes);
#endif
    if (RecordArena* pArena = blockList().ownerOf(static_cast<const char*>(pRoom))) pArena->drop();
}
