#include "GameData/RecordRow.h"

#include <cstring>

namespace {
// Fewest slots of an index, so that small rows need no size arithmetic of their own.
const unsigned int kMinSlotBits = 4;

// Up to eight bytes of a name as one number, zero after its end.
std::uint64_t bytesAt(const char* pszText, std::size_t nLength)
{
    std::uint64_t nBytes = 0;
    std::memcpy(&nBytes, pszText, nLength < 8 ? nLength : 8);
    return nBytes;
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

RecordRow::RecordRow() : m_pMembers(nullptr), m_nCount(0), m_bObject(false), m_nShift(64) {}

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
    assign(m_ownMembers.data(), m_ownMembers.size(), true);
}

std::size_t RecordRow::slotOf(const char* pszName, std::size_t nLength) const
{
    // The first and the last eight bytes and the length tell the names of a row apart.
    const std::uint64_t nHead = bytesAt(pszName, nLength);
    const std::uint64_t nTail = nLength > 8 ? bytesAt(pszName + nLength - 8, 8) : 0;
    const std::uint64_t nMixed = (nHead ^ (nTail * 0xC2B2AE3D27D4EB4Full) ^ nLength) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(nMixed >> m_nShift);
}

void RecordRow::assign(const RecordMember* pMembers, std::size_t nCount, bool bObject)
{
    m_pMembers = pMembers;
    m_nCount = nCount;
    m_bObject = bObject;
    unsigned int nBits = kMinSlotBits;
    while ((std::size_t(1) << nBits) < 2 * nCount) ++nBits;
    m_nShift = 64 - nBits;
    m_slots.assign(std::size_t(1) << nBits, 0);
    const std::size_t nMask = m_slots.size() - 1;
    for (std::size_t i = 0; i < nCount; ++i) {
        const RecordMember& member = pMembers[i];
        std::size_t nSlot = slotOf(member.m_pszName, member.m_nNameLength);
        // Linear probing; a repeated name takes over its earlier slot, so the last value counts.
        while (m_slots[nSlot] != 0) {
            const RecordMember& held = pMembers[m_slots[nSlot] - 1];
            if (held.m_nNameLength == member.m_nNameLength &&
                std::memcmp(held.m_pszName, member.m_pszName, member.m_nNameLength) == 0)
                break;
            nSlot = (nSlot + 1) & nMask;
        }
        m_slots[nSlot] = static_cast<std::uint32_t>(i + 1);
    }
}

const RecordCell* RecordRow::find(const char* pszName) const
{
    return find(pszName, std::strlen(pszName));
}

const RecordCell* RecordRow::find(const char* pszName, std::size_t nLength) const
{
    if (m_nCount == 0) return nullptr;
    const std::size_t nMask = m_slots.size() - 1;
    for (std::size_t nSlot = slotOf(pszName, nLength); m_slots[nSlot] != 0; nSlot = (nSlot + 1) & nMask) {
        const RecordMember& member = m_pMembers[m_slots[nSlot] - 1];
        if (member.m_nNameLength == nLength && std::memcmp(member.m_pszName, pszName, nLength) == 0)
            return &member.m_value;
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
