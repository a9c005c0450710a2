#include "GameData/RecordRowReader.h"

#include <rapidjson/reader.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

#include "GameData/RecordName.h"

namespace {
// The depth the JSON reader refuses values beyond.
const unsigned int kMaxDepth = 256;
}  // namespace

// Depth 0 is the file's array, 1 its rows, 2 the members of a row object; what lies deeper only counts
// for the depth limit.
class RecordRowHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RecordRowHandler>
{
public:
    explicit RecordRowHandler(RecordRowReader& reader) : m_reader(reader) {}

    bool isArray() const { return m_bArray; }

    bool Null() { return cell(CSJson::nullValue) != nullptr; }
    bool Bool(bool bValue)
    {
        RecordCell* pCell = cell(CSJson::booleanValue);
        if (pCell) pCell->m_bFlag = bValue;
        return pCell != nullptr;
    }
    bool Int(int nValue)
    {
        RecordCell* pCell = cell(CSJson::intValue);
        if (pCell) pCell->m_nInt = nValue;
        return pCell != nullptr;
    }
    bool Uint(unsigned int nValue)
    {
        if (nValue <= static_cast<unsigned int>(INT_MAX)) return Int(static_cast<int>(nValue));
        RecordCell* pCell = cell(CSJson::uintValue);
        if (pCell) pCell->m_nUInt = nValue;
        return pCell != nullptr;
    }
    // Beyond 32 bits an integer is a real, as in CSJson::Value.
    bool Int64(std::int64_t nValue) { return Double(static_cast<double>(nValue)); }
    bool Uint64(std::uint64_t nValue) { return Double(static_cast<double>(nValue)); }
    bool Double(double dValue)
    {
        RecordCell* pCell = cell(CSJson::realValue);
        if (pCell) pCell->m_dReal = dValue;
        return pCell != nullptr;
    }
    bool String(const char* pszText, rapidjson::SizeType nLength, bool)
    {
        RecordCell* pCell = cell(CSJson::stringValue);
        if (pCell) {
            pCell->m_pszText = pszText;
            pCell->m_nLength = nLength;
        }
        return pCell != nullptr;
    }
    bool Key(const char* pszText, rapidjson::SizeType nLength, bool)
    {
        m_pszName = pszText;
        m_nNameLength = nLength;
        return true;
    }
    bool StartObject() { return open(CSJson::objectValue); }
    bool StartArray() { return open(CSJson::arrayValue); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

private:
    // Where a value of that kind at the current depth goes: a member of the row at depth 2, a scratch
    // cell elsewhere (a row that is no object is noted as such); null when it lies too deep.
    RecordCell* cell(CSJson::ValueType type)
    {
        if (m_nDepth > kMaxDepth) return nullptr;
        RecordCell* pCell = &m_scratch;
        if (m_nDepth == 2 && m_bInObject) {
            if (m_bSameShape) m_bSameShape = isPreviousName(m_reader.m_members.size() - m_reader.m_rows.back().m_nFirst);
            m_reader.m_members.push_back({m_pszName, m_nNameLength, RecordCell()});
            pCell = &m_reader.m_members.back().m_value;
        } else if (m_nDepth == 1) {
            m_reader.m_rows.push_back({m_reader.m_members.size(), 0, false, false});
        }
        pCell->m_type = type;
        pCell->m_nLength = 0;
        return pCell;
    }

    bool open(CSJson::ValueType type)
    {
        if (m_nDepth > kMaxDepth) return false;
        if (m_nDepth == 0) {
            m_bArray = type == CSJson::arrayValue;
        } else if (m_nDepth == 1) {
            m_bInObject = type == CSJson::objectValue;
            m_bSameShape = m_bHavePrevious;
            m_reader.m_rows.push_back({m_reader.m_members.size(), 0, m_bInObject, false});
        } else {
            cell(type);
        }
        ++m_nDepth;
        return true;
    }

    bool close()
    {
        if (--m_nDepth == 1) {
            const std::size_t nRow = m_reader.m_rows.size() - 1;
            RecordRowReader::Span& row = m_reader.m_rows.back();
            row.m_nCount = m_reader.m_members.size() - row.m_nFirst;
            if (m_bInObject) {
                // Rows of a table mostly have the names of the row before in its order: then they repeat
                // a name just as it did, and only a row of another shape is looked through.
                row.m_bRepeats = m_bSameShape && row.m_nCount == previous().m_nCount
                                     ? previous().m_bRepeats
                                     : m_reader.hasRepeatedName(row.m_nFirst, row.m_nCount);
                m_nPrevious = nRow;
                m_bHavePrevious = true;
            }
            m_bInObject = false;
        }
        return true;
    }

    // Whether the member at that place of the row being read has the name of the previous row's there.
    bool isPreviousName(std::size_t nPlace)
    {
        if (nPlace >= previous().m_nCount) return false;
        const RecordMember& member = m_reader.m_members[previous().m_nFirst + nPlace];
        return member.m_nNameLength == m_nNameLength && isSameName(member.m_pszName, m_pszName, m_nNameLength);
    }

    const RecordRowReader::Span& previous() const { return m_reader.m_rows[m_nPrevious]; }

    RecordRowReader& m_reader;
    unsigned int m_nDepth = 0;
    bool m_bArray = false;
    bool m_bInObject = false;
    const char* m_pszName = nullptr;
    unsigned int m_nNameLength = 0;
    RecordCell m_scratch = RecordCell();
    // The last row that was an object.
    std::size_t m_nPrevious = 0;
    bool m_bHavePrevious = false;
    // While the row being read has had the previous row's names so far.
    bool m_bSameShape = false;
};

bool RecordRowReader::read(char* text, std::size_t)
{
    m_members.clear();
    m_rows.clear();
    RecordRowHandler handler(*this);
    rapidjson::InsituStringStream stream(text);
    rapidjson::Reader reader;
    const bool bParsed =
        !reader.Parse<rapidjson::kParseInsituFlag | rapidjson::kParseCommentsFlag>(stream, handler).IsError();
    if (bParsed && handler.isArray()) return true;
    m_members.clear();
    m_rows.clear();
    return false;
}

bool RecordRowReader::hasRepeatedName(std::size_t nFirst, std::size_t nCount)
{
    m_byName.clear();
    for (std::size_t i = nFirst; i < nFirst + nCount; ++i) m_byName.push_back(&m_members[i]);
    const auto before = [](const RecordMember* pLeft, const RecordMember* pRight) {
        if (pLeft->m_nNameLength != pRight->m_nNameLength) return pLeft->m_nNameLength < pRight->m_nNameLength;
        return std::memcmp(pLeft->m_pszName, pRight->m_pszName, pLeft->m_nNameLength) < 0;
    };
    std::sort(m_byName.begin(), m_byName.end(), before);
    for (std::size_t i = 1; i < m_byName.size(); ++i)
        if (!before(m_byName[i - 1], m_byName[i])) return true;
    return false;
}

void RecordRowReader::getRow(std::size_t i, RecordRow& row) const
{
    const Span& span = m_rows[i];
    row.assign(m_members.data() + span.m_nFirst, span.m_nCount, span.m_bObject, span.m_bRepeats);
}
