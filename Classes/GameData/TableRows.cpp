#include "GameData/TableRows.h"

#include <rapidjson/reader.h>

#include <climits>
#include <cstring>
#include <memory>

namespace TableRows {
namespace {

// The depth the JSON reader refuses values beyond.
const unsigned int kMaxDepth = 256;

class RowFinder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RowFinder>
{
public:
    RowFinder(rapidjson::InsituStringStream& stream, const std::string& strKeyColumn, std::vector<Row>& rows)
        : m_stream(stream), m_strKeyColumn(strKeyColumn), m_rows(rows)
    {
    }

    bool isArray() const { return m_bArray; }

    // Every scalar; the key column's value when it is one of a row.
    bool Default() { return value(kOtherKey, 0); }
    bool Null() { return value(kNoKey, 0); }
    bool Int(int n) { return value(kIntegerKey, n); }
    bool Uint(unsigned int n)
    {
        return n <= static_cast<unsigned int>(INT_MAX) ? value(kIntegerKey, static_cast<int>(n)) : Default();
    }

    bool StartObject() { return open(true); }
    bool StartArray() { return open(false); }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        m_bAtKey = m_nDepth == 2 && length == m_strKeyColumn.size() &&
                   std::memcmp(text, m_strKeyColumn.data(), length) == 0;
        return true;
    }
    bool EndObject(rapidjson::SizeType)
    {
        if (--m_nDepth == 1) {
            // The reader has just taken the "}".
            m_rows.back().m_nLength = m_stream.Tell() - m_rows.back().m_nOffset;
        }
        return true;
    }
    bool EndArray(rapidjson::SizeType)
    {
        --m_nDepth;
        return true;
    }

private:
    bool value(KeyState state, int nId)
    {
        if (m_nDepth > kMaxDepth) return false;
        if (m_nDepth == 1) {
            m_rows.push_back({kNotAnObject, 0, 0, 0});
        } else if (m_bAtKey) {
            // Of a repeated name the last value counts, as in a row read into values.
            m_rows.back().m_state = state;
            m_rows.back().m_nId = nId;
            m_bAtKey = false;
        }
        return true;
    }

    bool open(bool bObject)
    {
        if (m_nDepth > kMaxDepth) return false;
        if (m_nDepth == 0) {
            m_bArray = !bObject;
        } else if (m_nDepth == 1) {
            // The reader has just taken the "{" or "[".
            m_rows.push_back({bObject ? kNoKey : kNotAnObject, 0, m_stream.Tell() - 1, 0});
        } else if (m_bAtKey) {
            m_rows.back().m_state = kOtherKey;
            m_bAtKey = false;
        }
        ++m_nDepth;
        return true;
    }

    rapidjson::InsituStringStream& m_stream;
    const std::string& m_strKeyColumn;
    std::vector<Row>& m_rows;
    unsigned int m_nDepth = 0;
    bool m_bAtKey = false;
    bool m_bArray = false;
};

}  // namespace

bool scan(const char* text, std::size_t length, const std::string& strKeyColumn, std::vector<Row>& rows)
{
    rows.clear();
    // Read in place in a copy: with the reader copying every string it meets, strings took a quarter of
    // a load's time in a profile at 1,000 rows per table; in place with the copy, a seventh.
    std::unique_ptr<char[]> copy(new char[length + 1]);
    std::memcpy(copy.get(), text, length);
    copy[length] = '\0';
    rapidjson::InsituStringStream stream(copy.get());
    RowFinder finder(stream, strKeyColumn, rows);
    rapidjson::Reader reader;
    const bool bParsed =
        !reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseCommentsFlag>(stream, finder).IsError();
    return bParsed && finder.isArray();
}

}  // namespace TableRows
