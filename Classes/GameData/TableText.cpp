#include "GameData/TableText.h"

#include <memory>
#include <mutex>
#include <vector>

namespace {

// The bytes' hash, eight at a time: table texts are short, and the library's string hash with the
// bucket walk and the division of a node-based set had been a seventh of loading the tables (perf, 2,000
// rows per table).
std::uint64_t hashOf(const char* pText, std::size_t nLength)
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
        // Byte by byte: a copy of a length not known when compiled was a call of its own, a third of the
        // time spent here.
        std::uint64_t uWord = 0;
        for (int nShift = 0; i < nLength; ++i, nShift += 8)
            uWord |= static_cast<std::uint64_t>(static_cast<unsigned char>(pText[i])) << nShift;
        uHash = (uHash ^ uWord) * 0xC4CEB9FE1A85EC53ull;
    }
    return uHash ^ (uHash >> 29);
}

// Most table texts are a few bytes, compared here rather than in a call.
bool sameBytes(const char* pLeft, const char* pRight, std::size_t nLength)
{
    if (nLength > 16) return std::memcmp(pLeft, pRight, nLength) == 0;
    for (std::size_t i = 0; i < nLength; ++i)
        if (pLeft[i] != pRight[i]) return false;
    return true;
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
// most half full.
class TextStore
{
public:
    const char* keep(const char* pText, std::size_t nLength)
    {
        const std::uint64_t uHash = hashOf(pText, nLength);
        const std::uint32_t nTag = static_cast<std::uint32_t>(uHash >> 32);
        // Kept texts never change or go, so a thread may hold on to those it met without the lock.
        Slot& recent = t_recent[static_cast<std::size_t>(uHash >> 16) & (kRecent - 1)];
        if (recent.m_pKept && recent.m_nTag == nTag && keptLength(recent.m_pKept) == nLength &&
            sameBytes(recent.m_pKept, pText, nLength))
            return recent.m_pKept;
        recent = {find(pText, nLength, uHash, nTag), nTag};
        return recent.m_pKept;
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
    // Texts a thread met lately, by hash: the shipped tables hold about 1,400 distinct texts.
    static constexpr std::size_t kRecent = 1024;

    // A kept text and the high half of its hash: a text of another tag is passed over without reading the
    // kept one, which lies elsewhere in memory.
    struct Slot
    {
        const char* m_pKept;
        std::uint32_t m_nTag;
    };

    // The kept copy of the text, kept now if it was not.
    const char* find(const char* pText, std::size_t nLength, std::uint64_t uHash, std::uint32_t nTag)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if ((m_nCount + 1) * 2 > m_slots.size()) grow();
        const std::size_t nMask = m_slots.size() - 1;
        std::size_t nSlot = static_cast<std::size_t>(uHash) & nMask;
        for (; m_slots[nSlot].m_pKept; nSlot = (nSlot + 1) & nMask) {
            const Slot& slot = m_slots[nSlot];
            if (slot.m_nTag == nTag && keptLength(slot.m_pKept) == nLength &&
                sameBytes(slot.m_pKept, pText, nLength))
                return slot.m_pKept;
        }
        char* pKept = room(sizeof(std::uint32_t) + nLength + 1) + sizeof(std::uint32_t);
        const std::uint32_t nStored = static_cast<std::uint32_t>(nLength);
        std::memcpy(pKept - sizeof nStored, &nStored, sizeof nStored);
        if (nLength) std::memcpy(pKept, pText, nLength);
        pKept[nLength] = '\0';
        m_slots[nSlot] = {pKept, nTag};
        ++m_nCount;
        m_nBytes += nLength;
        return pKept;
    }

    void grow()
    {
        std::vector<Slot> slots(m_slots.empty() ? kFirstSlots : m_slots.size() * 2, Slot{nullptr, 0});
        const std::size_t nMask = slots.size() - 1;
        for (const Slot& slot : m_slots) {
            if (!slot.m_pKept) continue;
            std::size_t nSlot =
                static_cast<std::size_t>(hashOf(slot.m_pKept, keptLength(slot.m_pKept))) & nMask;
            while (slots[nSlot].m_pKept) nSlot = (nSlot + 1) & nMask;
            slots[nSlot] = slot;
        }
        m_slots.swap(slots);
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

    static thread_local Slot t_recent[kRecent];
    std::mutex m_mutex;
    // A power of two long; null where free.
    std::vector<Slot> m_slots;
    std::size_t m_nCount = 0;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_pNext = nullptr;
    std::size_t m_nFree = 0;
    std::size_t m_nBytes = 0;
};

thread_local TextStore::Slot TextStore::t_recent[TextStore::kRecent];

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
