#include "CoreData/ByteCompressWriter.h"

#include <cstdint>
#include <cstring>

#include "CoreData/ByteCompressStream.h"

ByteCompressWriter::ByteCompressWriter(char* buffer, std::size_t capacity)
    : m_pBuffer(reinterpret_cast<unsigned char*>(buffer)), m_nCapacity(buffer != nullptr ? capacity : 0)
{
}

void ByteCompressWriter::refuse(Error error)
{
    if (m_eError == Error::None) {
        m_eError = error;
    }
}

void ByteCompressWriter::writeLongVarint(unsigned long long pattern)
{
    if (failed()) {
        return;
    }
    // With room for the longest varint, its size need not be counted first.
    const std::size_t room = m_nCapacity - m_nPosition;
    if (room < static_cast<std::size_t>(ByteCompressStream::kMaxBytesInt64) &&
        static_cast<std::size_t>(ByteCompressStream::varintSize(pattern)) > room) {
        refuse(Error::NoRoom);
        return;
    }
    m_nPosition +=
        static_cast<std::size_t>(ByteCompressDetail::encodeVarint(pattern, m_pBuffer + m_nPosition));
}

void ByteCompressWriter::writeString(const std::string& text)
{
    writeString(text.c_str());
}

void ByteCompressWriter::writeString(const char* text)
{
    if (failed()) {
        return;
    }
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(ByteCompressStream::kMaxStringLength)) {
        refuse(Error::StringTooLong);
        return;
    }
    const std::size_t countSize = static_cast<std::size_t>(ByteCompressStream::varintSize(length));
    if (countSize + length > m_nCapacity - m_nPosition) {
        refuse(Error::NoRoom);
        return;
    }
    writeInt16(static_cast<short>(length));
    std::memcpy(m_pBuffer + m_nPosition, text, length);
    m_nPosition += length;
}

void ByteCompressWriter::writeCount(std::size_t count)
{
    if (count > static_cast<std::size_t>(ByteCompressStream::kMaxStringLength)) {
        refuse(Error::ListTooLong);
        return;
    }
    writeInt16(static_cast<short>(count));
}

const char* describeWriterError(ByteCompressWriter::Error error)
{
    switch (error) {
        case ByteCompressWriter::Error::None:
            return "none";
        case ByteCompressWriter::Error::NoRoom:
            return "does not fit in the packet";
        case ByteCompressWriter::Error::StringTooLong:
            return "string longer than 32767 bytes";
        case ByteCompressWriter::Error::ListTooLong:
            return "list longer than 32767 elements";
    }
    return "unknown";
}
