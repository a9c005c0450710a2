#include "CoreData/ByteCompressReader.h"

#include <cstdint>

#include "CoreData/ByteCompressStream.h"

ByteCompressReader::ByteCompressReader(const char* data, std::size_t length)
    : m_pData(reinterpret_cast<const unsigned char*>(data)), m_nLength(data != nullptr ? length : 0)
{
}

template <int MaxBytes>
unsigned long long ByteCompressReader::readLongVarint()
{
    if (m_bFailed) {
        return 0;
    }
    const unsigned char* pos = m_pData + m_nPosition;
    std::uint64_t decoded = 0;
    if (ByteCompressDetail::decodeVarint(pos, m_pData + m_nLength, MaxBytes, decoded) !=
        ByteCompressDetail::VarintStatus::Ok) {
        m_bFailed = true;
        return 0;
    }
    m_nPosition = static_cast<std::size_t>(pos - m_pData);
    return decoded;
}

template unsigned long long ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt8>();
template unsigned long long ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt16>();
template unsigned long long ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt32>();
template unsigned long long ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt64>();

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
