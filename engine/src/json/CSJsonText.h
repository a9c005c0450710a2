#ifndef ENGINE_JSON_CSJSONTEXT_H
#define ENGINE_JSON_CSJSONTEXT_H

// Bytes of a string compared as std::string compares them: byte by byte as unsigned, shorter first.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace CSJson {

// Up to eight bytes as one number that orders as they do, zeros after count: two names whose heads
// differ are ordered by them, as a name ending early compares as if followed by zeros.
inline std::uint64_t textHead(const char* bytes, std::size_t count)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        word = (word << 8) | (i < count ? static_cast<unsigned char>(bytes[i]) : 0u);
    }
    return word;
}

struct TextView
{
    TextView(const char* pData, std::size_t length) : m_pData(pData), m_nLength(length) {}

    int compare(const TextView& other) const
    {
        const std::size_t common = m_nLength < other.m_nLength ? m_nLength : other.m_nLength;
        // Most names differ in their first byte; that needs no call.
        if (common && m_pData[0] != other.m_pData[0]) {
            return static_cast<unsigned char>(m_pData[0]) < static_cast<unsigned char>(other.m_pData[0]) ? -1
                                                                                                         : 1;
        }
        const int result = common ? std::memcmp(m_pData, other.m_pData, common) : 0;
        if (result != 0) return result;
        return m_nLength < other.m_nLength ? -1 : (m_nLength > other.m_nLength ? 1 : 0);
    }
    bool operator<(const TextView& other) const { return compare(other) < 0; }
    bool operator==(const TextView& other) const
    {
        return m_nLength == other.m_nLength && sameBytes(m_pData, other.m_pData, m_nLength);
    }

    const char* m_pData;
    std::size_t m_nLength;

private:
    // Byte by byte up to a word: text just written byte by byte (as the in-place parse leaves it)
    // would stall a wider load until the writes are done.
    static bool sameBytes(const char* left, const char* right, std::size_t length)
    {
        if (length > 16) return std::memcmp(left, right, length) == 0;
        for (std::size_t i = 0; i < length; ++i) {
            if (left[i] != right[i]) return false;
        }
        return true;
    }
};

}  // namespace CSJson

#endif
