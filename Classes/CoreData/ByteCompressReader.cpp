#include "CoreData/ByteCompressReader.h"

#include <cstdint>

#include "CoreData/ByteCompressStream.h"

ByteCompressReader::ByteCompressReader(const char* data, std::size_t length)
    : m_pData(reinterpret_cast<const unsigned char*>(data)), m_nLength(data != nullptr ? length : 0)
{
}

bool ByteCompressReader::readVarint(int maxBytes, unsigned long long& value)
{
    value = 0;
    if (m_bFailed) {
        return false;
    }
    const unsigned char* pos = m_pData + m_nPosition;
    std::uint64_t decoded = 0;
    if (ByteCompressDetail::decodeVarint(pos, m_pData + m_nLength, maxBytes, decoded) !=
        ByteCompressDetail::VarintStatus::Ok) {
        m_bFailed = true;
        return false;
    }
    m_nPosition = static_cast<std::size_t>(pos - m_pData);
    value = decoded;
    return true;
}

unsigned char ByteCompressReader::readByte()
{
    if (m_bFailed || getRemaining() < 1) {
        m_bFailed = true;
        return 0;
    }
    return m_pData[m_nPosition++];
}

std::string ByteCompressReader::readString()
{
    // A string's byte count obeys the same bound as a list's element count.
    const int count = readCount();
    if (count < 1) {
        return std::string();
    }
    std::string text(reinterpret_cast<const char*>(m_pData + m_nPosition), static_cast<std::size_t>(count));
    m_nPosition += static_cast<std::size_t>(count);
    return text;
}

int ByteCompressReader::readCount()
{
    const std::size_t start = m_nPosition;
    const short count = readInt16();
    if (m_bFailed || count < 1) {
        return 0;
    }
    if (static_cast<std::size_t>(count) > getRemaining()) {
        m_nPosition = start;
        m_bFailed = true;
        return 0;
    }
    return count;
}
