#include "GameData/TableText.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// Every distinct text, each stored once as its length (4 bytes) then its bytes and a zero, in blocks that
// are never given back: the records holding them live as long as the process, as a rule, and a test that
// loads the tables again finds its texts already kept.
class TextStore
{
public:
    const char* keep(const char* pText, std::size_t nLength)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_texts.find(std::string_view(pText, nLength));
        if (found != m_texts.end()) return found->data();
        char* pKept = room(sizeof(std::uint32_t) + nLength + 1) + sizeof(std::uint32_t);
        const std::uint32_t nStored = static_cast<std::uint32_t>(nLength);
        std::memcpy(pKept - sizeof nStored, &nStored, sizeof nStored);
        if (nLength) std::memcpy(pKept, pText, nLength);
        pKept[nLength] = '\0';
        m_texts.insert(std::string_view(pKept, nLength));
        m_nBytes += nLength;
        return pKept;
    }

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_texts.size();
    }

    std::size_t bytes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nBytes;
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;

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

    std::mutex m_mutex;
    std::unordered_set<std::string_view> m_texts;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_pNext = nullptr;
    std::size_t m_nFree = 0;
    std::size_t m_nBytes = 0;
};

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
