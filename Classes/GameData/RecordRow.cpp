#include "GameData/RecordRow.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "GameData/RecordName.h"

namespace {

// Past this many comparisons of a search per column, the members' names are put in a table first.
const std::size_t kSearchedOneByOne = 64;

// Of a member's name: its length and up to its first and last eight bytes.
std::size_t nameHash(const char* pszName, std::size_t nLength)
{
    std::uint64_t uFirst = 0;
    std::uint64_t uLast = 0;
    if (nLength >= 8) {
        std::memcpy(&uFirst, pszName, 8);
        std::memcpy(&uLast, pszName + nLength - 8, 8);
    } else {
        std::memcpy(&uFirst, pszName, nLength);
    }
    std::uint64_t uHash = (uFirst ^ (nLength * 0x9E3779B97F4A7C15ull)) * 0xFF51AFD7ED558CCDull;
    uHash = (uHash ^ (uHash >> 29) ^ uLast) * 0xC4CEB9FE1A85EC53ull;
    return static_cast<std::size_t>(uHash ^ (uHash >> 32));
}

}  // namespace

CSJson::Value RecordCell::toValue() const
{
    switch (m_type) {
    case CSJson::intValue:
        return CSJson::Value(m_nInt);
    case CSJson::uintValue:
        return CSJson::Value(m_nUInt);
    case CSJson::realValue:
        return CSJson::Value(m_dReal);
    case CSJson::stringValue:
        return CSJson::Value(std::string(m_pszText, m_nLength));
    case CSJson::booleanValue:
        return CSJson::Value(m_bFlag);
    default:
        return CSJson::Value(m_type);
    }
}

RecordRow::RecordRow()
    : m_pMembers(nullptr),
      m_nCount(0),
      m_bObject(false),
      m_nShape(0),
      m_nReads(0),
      m_nReadShape(0),
      m_nNextPlaced(0)
{
}

RecordRow::RecordRow(const CSJson::Value& row) : RecordRow()
{
    m_source = row;
    if (!row.isObject()) return;
    const CSJson::Value::Members names = row.getMemberNames();
    // Reserved first: the members point into these strings.
    m_texts.reserve(names.size() * 2);
    m_ownMembers.reserve(names.size());
    for (const std::string& strName : names) {
        const CSJson::Value& value = row[strName];
        m_texts.push_back(strName);
        RecordMember member;
        member.m_pszName = m_texts.back().c_str();
        member.m_nNameLength = static_cast<unsigned int>(strName.size());
        member.m_value.m_type = value.type();
        member.m_value.m_nLength = 0;
        member.m_value.m_dReal = 0;
        switch (value.type()) {
        case CSJson::intValue:
            member.m_value.m_nInt = value.asInt();
            break;
        case CSJson::uintValue:
            member.m_value.m_nUInt = value.asUInt();
            break;
        case CSJson::realValue:
            member.m_value.m_dReal = value.asDouble();
            break;
        case CSJson::stringValue:
            m_texts.push_back(value.asString());
            member.m_value.m_pszText = m_texts.back().c_str();
            member.m_value.m_nLength = static_cast<unsigned int>(m_texts.back().size());
            break;
        case CSJson::booleanValue:
            member.m_value.m_bFlag = value.asBool();
            break;
        default:
            break;
        }
        m_ownMembers.push_back(member);
    }
    // A value's names are distinct.
    assign(m_ownMembers.data(), m_ownMembers.size(), true, 0);
}

void RecordRow::assign(const RecordMember* pMembers, std::size_t nCount, bool bObject, unsigned int nShape)
{
    m_pMembers = pMembers;
    m_nCount = nCount;
    m_bObject = bObject;
    m_nShape = nShape;
    m_nReads = 0;
}

const RecordCell* RecordRow::findAgain(const char* pszName, std::size_t nLength) const
{
    const std::size_t nPlace = search(pszName, nLength);
    if (m_nShape != 0) {
        if (m_nShape != m_nReadShape) {
            m_reads.clear();
            m_nReadShape = m_nShape;
        }
        const std::size_t nRead = m_nReads++;
        if (nRead < m_reads.size()) {
            m_reads[nRead] = {std::string(pszName, nLength), nPlace};
        } else {
            m_reads.resize(nRead);
            m_reads.push_back({std::string(pszName, nLength), nPlace});
        }
    }
    return nPlace < m_nCount ? &m_pMembers[nPlace].m_value : nullptr;
}

const unsigned int* RecordRow::placeColumns(const RecordColumn* pColumns, std::size_t nColumns) const
{
    if (m_nShape != 0) {
        for (const Placed& placed : m_placed)
            if (placed.m_pColumns == pColumns && placed.m_nShape == m_nShape && placed.m_places.size() == nColumns)
                return placed.m_places.data();
    }
    // A row without a shape uses the next entry too, which no row of a shape then finds.
    Placed& placed = m_placed[m_nNextPlaced];
    m_nNextPlaced = (m_nNextPlaced + 1) % kPlacedLists;
    placed.m_pColumns = pColumns;
    placed.m_nShape = m_nShape;
    placed.m_places.resize(nColumns);
    if (m_nCount * nColumns <= kSearchedOneByOne) {
        for (std::size_t i = 0; i < nColumns; ++i) {
            const RecordColumn& column = pColumns[i];
            placed.m_places[i] = static_cast<unsigned int>(search(column.m_pszName, column.m_nLength));
        }
        return placed.m_places.data();
    }
    // The members' names in an open table, the last of a repeated name kept, so that each column is found
    // in a step or two: searched one by one, every column walked the members from the end, a cost that
    // grows with the columns times the members (rows of 40 members read by records of 30 columns).
    thread_local std::vector<unsigned int> t_names;
    std::size_t nSlots = 16;
    while (nSlots < m_nCount * 2) nSlots *= 2;
    const std::size_t nMask = nSlots - 1;
    const unsigned int nFree = static_cast<unsigned int>(m_nCount);
    t_names.assign(nSlots, nFree);
    // Where the name is held, else the free slot where it goes.
    const auto slotOf = [&](const char* pszName, std::size_t nLength) {
        std::size_t nSlot = nameHash(pszName, nLength) & nMask;
        for (; t_names[nSlot] != nFree; nSlot = (nSlot + 1) & nMask) {
            const RecordMember& held = m_pMembers[t_names[nSlot]];
            if (held.m_nNameLength == nLength && isSameName(held.m_pszName, pszName, nLength)) break;
        }
        return nSlot;
    };
    for (std::size_t i = 0; i < m_nCount; ++i)
        t_names[slotOf(m_pMembers[i].m_pszName, m_pMembers[i].m_nNameLength)] = static_cast<unsigned int>(i);
    for (std::size_t i = 0; i < nColumns; ++i)
        placed.m_places[i] = t_names[slotOf(pColumns[i].m_pszName, pColumns[i].m_nLength)];
    return placed.m_places.data();
}

std::size_t RecordRow::search(const char* pszName, std::size_t nLength) const
{
    // Backwards, so that of a repeated name the last counts.
    for (std::size_t i = m_nCount; i-- > 0;) {
        const RecordMember& member = m_pMembers[i];
        if (member.m_nNameLength == nLength && isSameName(member.m_pszName, pszName, nLength)) return i;
    }
    return m_nCount;
}

CSJson::Value RecordRow::toValue() const
{
    if (!m_source.isNull() || !m_bObject) return m_source;
    CSJson::Value row(CSJson::objectValue);
    for (std::size_t i = 0; i < m_nCount; ++i) {
        const RecordMember& member = m_pMembers[i];
        row[std::string(member.m_pszName, member.m_nNameLength)] = member.m_value.toValue();
    }
    return row;
}
