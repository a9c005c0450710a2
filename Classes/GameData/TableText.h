#ifndef GAMEDATA_TABLETEXT_H
#define GAMEDATA_TABLETEXT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// A text field of a table record: one pointer to a copy of the text that every record holding the same
// text shares, kept for the whole process and never changed. Table texts repeat a great deal (a picture
// name, a reward list, "0"), and a std::string took 32 bytes a field and a heap block of its own past 15
// bytes: at 1,000 times the shipped rows, the string members alone had been about 130 MB of the tables'
// 250 MB. Only texts read from table rows are kept this way; a record's texts that change at run time
// (the server's) stay std::string, so what the server sends does not pile up here.
class TableText
{
public:
    // "".
    TableText() : m_pszText(emptyText()) {}
    // The shared copy of those bytes (which may hold zeros).
    TableText(const char* pText, std::size_t nLength);

    const char* c_str() const { return m_pszText; }
    const char* data() const { return m_pszText; }
    std::size_t size() const
    {
        std::uint32_t nLength;
        std::memcpy(&nLength, m_pszText - sizeof nLength, sizeof nLength);
        return nLength;
    }
    std::size_t length() const { return size(); }
    bool empty() const { return size() == 0; }
    std::string str() const { return std::string(m_pszText, size()); }
    operator std::string() const { return str(); }

    // Equal texts share their copy.
    bool operator==(const TableText& other) const { return m_pszText == other.m_pszText; }
    bool operator!=(const TableText& other) const { return m_pszText != other.m_pszText; }
    bool operator==(const std::string& other) const
    {
        return other.size() == size() && std::memcmp(other.data(), m_pszText, other.size()) == 0;
    }
    bool operator!=(const std::string& other) const { return !(*this == other); }
    bool operator==(const char* pszOther) const { return *this == std::string(pszOther); }
    bool operator!=(const char* pszOther) const { return !(*this == pszOther); }

    // Distinct texts kept so far and their bytes, for the benchmarks.
    static std::size_t keptCount();
    static std::size_t keptBytes();

private:
    // The empty text, its length (0) in front like every kept text's.
    static const char* emptyText();

    const char* m_pszText;
};

inline bool operator==(const std::string& left, const TableText& right) { return right == left; }
inline bool operator!=(const std::string& left, const TableText& right) { return right != left; }

#endif
