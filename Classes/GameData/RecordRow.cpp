#include "GameData/RecordRow.h"

#include <cstring>

#include "GameData/RecordName.h"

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

RecordRow::RecordRow() : m_pMembers(nullptr), m_nCount(0), m_bObject(false), m_bRepeats(false), m_nNext(0) {}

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
    assign(m_ownMembers.data(), m_ownMembers.size(), true, false);
}

void RecordRow::assign(const RecordMember* pMembers, std::size_t nCount, bool bObject, bool bRepeats)
{
    m_pMembers = pMembers;
    m_nCount = nCount;
    m_bObject = bObject;
    m_bRepeats = bRepeats;
    m_nNext = 0;
}

const RecordCell* RecordRow::find(const char* pszName) const
{
    return find(pszName, std::strlen(pszName));
}

const RecordCell* RecordRow::find(const char* pszName, std::size_t nLength) const
{
    const auto matches = [this, pszName, nLength](std::size_t i) {
        return m_pMembers[i].m_nNameLength == nLength && isSameName(m_pMembers[i].m_pszName, pszName, nLength);
    };
    if (m_bRepeats) {
        // The last of a repeated name.
        for (std::size_t i = m_nCount; i-- > 0;)
            if (matches(i)) return &m_pMembers[i].m_value;
        return nullptr;
    }
    for (std::size_t n = 0, i = m_nNext; n < m_nCount; ++n, i = i + 1 == m_nCount ? 0 : i + 1) {
        if (matches(i)) {
            m_nNext = i + 1 == m_nCount ? 0 : i + 1;
            return &m_pMembers[i].m_value;
        }
    }
    return nullptr;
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
