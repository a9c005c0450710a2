#include "GameData/TableText.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "GameData/RecordName.h"

namespace {

// Up to eight bytes of a text of 1 to 8 bytes, every byte taken: by two overlapping words of four from
// four bytes on, else its first, middle and last byte. A loop over the bytes had been a third of the time
// spent here.
std::uint64_t shortWord(const char* pText, std::size_t nLength)
{
    if (nLength >= 4) {
        std::uint32_t uFirst;
        std::uint32_t uLast;
        std::memcpy(&uFirst, pText, 4);
        std::memcpy(&uLast, pText + nLength - 4, 4);
        return uFirst | static_cast<std::uint64_t>(uLast) << 32;
    }
    if (nLength == 0) return 0;
    return static_cast<std::uint64_t>(static_cast<unsigned char>(pText[0])) |
           static_cast<std::uint64_t>(static_cast<unsigned char>(pText[nLength / 2])) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(pText[nLength - 1])) << 16;
}

// The hash of a text past 16 bytes, eight bytes at a time: table texts are short, and the library's
// string hash with the bucket walk and the division of a node-based set had been a seventh of loading the
// tables (perf, 2,000 rows per table).
std::uint64_t longHash(const char* pText, std::size_t nLength)
{
    std::uint64_t uHash = 0x9E3779B97F4A7C15ull ^ nLength;
    std::size_t i = 0;
    for (; i + 8 <= nLength; i += 8) {
        std::uint64_t uWord;
        std::memcpy(&uWord, pText + i, 8);
        uHash = (uHash ^ uWord) * 0xFF51AFD7ED558CCDull;
        uHash ^= uHash >> 32;
    }
    if (i < nLength) {
        // The last eight bytes, overlapping the words before.
        std::uint64_t uWord;
        std::memcpy(&uWord, pText + nLength - 8, 8);
        uHash = (uHash ^ uWord) * 0xC4CEB9FE1A85EC53ull;
    }
    return uHash ^ (uHash >> 29);
}

// What a thread's recent texts are filed by: the length and at most the first and last eight bytes, the
// rest left to the comparison of a hit. Hashing every byte of each text read had been a third of the
// time spent here (callgrind, 500 rows per table). Inlined where each text is met.
[[gnu::always_inline]] inline std::uint64_t recentKey(const char* pText, std::size_t nLength)
{
    std::uint64_t uFirst;
    std::uint64_t uLast;
    if (nLength >= 8) {
        std::memcpy(&uFirst, pText, 8);
        std::memcpy(&uLast, pText + nLength - 8, 8);
    } else {
        uFirst = shortWord(pText, nLength);
        uLast = 0;
    }
    std::uint64_t uKey = (uFirst ^ (nLength * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
    uKey = (uKey ^ (uKey >> 29) ^ uLast) * 0xC4CEB9FE1A85EC53ull;
    return uKey ^ (uKey >> 32);
}

// The store's hash of a text whose recent key is given. Four table texts in five are of 16 bytes or
// fewer, all of whose bytes their recent key takes: it serves as their hash, and only a longer text is
// hashed again, whole.
std::uint64_t hashOf(const char* pText, std::size_t nLength, std::uint64_t uRecentKey)
{
    return nLength > 16 ? longHash(pText, nLength) : uRecentKey;
}

// Most table texts are a few bytes, compared by words rather than in a call (see RecordName.h).
bool sameBytes(const char* pLeft, const char* pRight, std::size_t nLength)
{
    return isSameName(pLeft, pRight, nLength);
}

std::uint32_t keptLength(const char* pKept)
{
    std::uint32_t nLength;
    std::memcpy(&nLength, pKept - sizeof nLength, sizeof nLength);
    return nLength;
}

// Every distinct text, each stored once as its length (4 bytes) then its bytes and a zero, in blocks that
// are never given back: the records holding them live as long as the process, as a rule, and a test that
// loads the tables again finds its texts already kept. Found through an open table of the kept texts, at
// most half full, which is read without the lock: a kept text never changes or goes, a slot once filled
// keeps its text, and a table outgrown stays readable (kept beside the one that replaced it), so only a
// text not kept yet takes the lock, to be looked for again and kept. The lock had been taken for every
// text a thread had not met lately: a twenty-fifth of the instructions spent here at 2,000 rows per table
// (callgrind).
class TextStore
{
public:
    const char* keep(const char* pText, std::size_t nLength)
    {
        const std::uint64_t uKey = recentKey(pText, nLength);
        const std::uint32_t nRecentTag = static_cast<std::uint32_t>(uKey >> 32);
        // Kept texts never change or go, so a thread may hold on to those it met.
        Recent& recent = t_recent[static_cast<std::size_t>(uKey) & (kRecent - 1)];
        if (recent.m_pKept && recent.m_nTag == nRecentTag && keptLength(recent.m_pKept) == nLength &&
            sameBytes(recent.m_pKept, pText, nLength))
            return recent.m_pKept;
        const std::uint64_t uHash = hashOf(pText, nLength, uKey);
        const std::uint32_t nTag = static_cast<std::uint32_t>(uHash >> 32);
        const char* pKept = lookUp(pText, nLength, uHash, nTag);
        if (!pKept) pKept = find(pText, nLength, uHash, nTag);
        recent = {pKept, nRecentTag};
        return pKept;
    }

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nCount;
    }

    std::size_t bytes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nBytes;
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    static constexpr std::size_t kFirstSlots = 1024;
    // Texts a thread met lately, by recentKey: the shipped tables hold about 1,400 distinct texts.
    static constexpr std::size_t kRecent = 1024;

    // A text a thread met lately, and the high half of its recentKey.
    struct Recent
    {
        const char* m_pKept;
        std::uint32_t m_nTag;
    };

    // A kept text and the high half of its hash: a text of another tag is passed over without reading the
    // kept one, which lies elsewhere in memory. The tag is written before the text is published and never
    // after, so a reader that sees the text reads its tag.
    struct Slot
    {
        std::atomic<const char*> m_pKept{nullptr};
        std::uint32_t m_nTag = 0;
    };

    struct Table
    {
        explicit Table(std::size_t nSlots) : m_nMask(nSlots - 1), m_slots(new Slot[nSlots]) {}

        // The slot where a text of that hash is or goes, the lock held.
        Slot& placeOf(const char* pText, std::size_t nLength, std::uint64_t uHash, std::uint32_t nTag) const
        {
            std::size_t nSlot = static_cast<std::size_t>(uHash) & m_nMask;
            for (;; nSlot = (nSlot + 1) & m_nMask) {
                Slot& slot = m_slots[nSlot];
                const char* pKept = slot.m_pKept.load(std::memory_order_relaxed);
                if (!pKept ||
                    (slot.m_nTag == nTag && keptLength(pKept) == nLength && sameBytes(pKept, pText, nLength)))
                    return slot;
            }
        }

        // A power of two less one.
        const std::size_t m_nMask;
        const std::unique_ptr<Slot[]> m_slots;
    };

    // The kept copy of the text, null when it is not in the newest table, without the lock.
    const char* lookUp(const char* pText, std::size_t nLength, std::uint64_t uHash, std::uint32_t nTag) const
    {
        const Table* pTable = m_pTable.load(std::memory_order_acquire);
        if (!pTable) return nullptr;
        for (std::size_t nSlot = static_cast<std::size_t>(uHash) & pTable->m_nMask;;
             nSlot = (nSlot + 1) & pTable->m_nMask) {
            const Slot& slot = pTable->m_slots[nSlot];
            const char* pKept = slot.m_pKept.load(std::memory_order_acquire);
            if (!pKept) return nullptr;
            if (slot.m_nTag == nTag && keptLength(pKept) == nLength && sameBytes(pKept, pText, nLength))
                return pKept;
        }
    }

    // The kept copy of the text, kept now if it was not.
    const char* find(const char* pText, std::size_t nLength, std::uint64_t uHash, std::uint32_t nTag)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_tables.empty() || (m_nCount + 1) * 2 > m_tables.back()->m_nMask + 1) grow();
        Slot& slot = m_tables.back()->placeOf(pText, nLength, uHash, nTag);
        if (const char* pFound = slot.m_pKept.load(std::memory_order_relaxed)) return pFound;
        char* pKept = room(sizeof(std::uint32_t) + nLength + 1) + sizeof(std::uint32_t);
        const std::uint32_t nStored = static_cast<std::uint32_t>(nLength);
        std::memcpy(pKept - sizeof nStored, &nStored, sizeof nStored);
        if (nLength) std::memcpy(pKept, pText, nLength);
        pKept[nLength] = '\0';
        slot.m_nTag = nTag;
        slot.m_pKept.store(pKept, std::memory_order_release);
        ++m_nCount;
        m_nBytes += nLength;
        return pKept;
    }

    // A table twice as large, filled before it is published; the one it replaces stays for the readers
    // still probing it.
    void grow()
    {
        const std::size_t nSlots = m_tables.empty() ? kFirstSlots : (m_tables.back()->m_nMask + 1) * 2;
        std::unique_ptr<Table> pGrown(new Table(nSlots));
        if (!m_tables.empty()) {
            const Table& old = *m_tables.back();
            for (std::size_t i = 0; i <= old.m_nMask; ++i) {
                const char* pKept = old.m_slots[i].m_pKept.load(std::memory_order_relaxed);
                if (!pKept) continue;
                const std::uint32_t nLength = keptLength(pKept);
                const std::uint64_t uHash = hashOf(pKept, nLength, recentKey(pKept, nLength));
                Slot& slot = pGrown->placeOf(pKept, nLength, uHash, old.m_slots[i].m_nTag);
                slot.m_nTag = old.m_slots[i].m_nTag;
                slot.m_pKept.store(pKept, std::memory_order_relaxed);
            }
        }
        m_tables.push_back(std::move(pGrown));
        m_pTable.store(m_tables.back().get(), std::memory_order_release);
    }

    // Room for nBytes; a text larger than a block has one of its own.
    char* room(std::size_t nBytes)
    {
        if (nBytes > kBlock / 4) {
            m_blocks.emplace_back(new char[nBytes]);
            return m_blocks.back().get();
        }
        if (m_nFree < nBytes) {
            m_blocks.emplace_back(new char[kBlock]);
            m_pNext = m_blocks.back().get();
            m_nFree = kBlock;
        }
        char* pRoom = m_pNext;
        m_pNext += nBytes;
        m_nFree -= nBytes;
        return pRoom;
    }

    static thread_local Recent t_recent[kRecent];
    std::mutex m_mutex;
    // The newest table, read without the lock.
    std::atomic<const Table*> m_pTable{nullptr};
    // Every table made, the newest last.
    std::vector<std::unique_ptr<Table>> m_tables;
    std::size_t m_nCount = 0;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_pNext = nullptr;
    std::size_t m_nFree = 0;
    std::size_t m_nBytes = 0;
};

thread_local TextStore::Recent TextStore::t_recent[TextStore::kRecent];

// Made on first use and kept to the end of the process, so a record destroyed late still reads its texts.
TextStore& store()
{
    static TextStore* s_pStore = new TextStore;
    return *s_pStore;
}

// The empty text with its length in front, aligned like every length.
alignas(std::uint32_t) const char kEmpty[sizeof(std::uint32_t) + 1] = {0, 0, 0, 0, 0};

}  // namespace

TableText::TableText(const char* pText, std::size_t nLength)
    : m_pszText(nLength == 0 ? emptyText() : store().keep(pText, nLength))
{
}

const char* TableText::emptyText()
{
    return kEmpty + sizeof(std::uint32_t);
}

std::size_t TableText::keptCount()
{
    return store().count();
}

std::size_t TableText::keptBytes()
{
    return store().bytes();
}
