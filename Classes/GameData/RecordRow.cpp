#include "GameData/RecordRow.h"

#include <cstring>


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
    for (std::size_t i = 0; i < nColumns; ++i)
        placed.m_places[i] = static_cast<unsigned int>(search(pColumns[i].m_pszName, pColumns[i].m_nLength));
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
