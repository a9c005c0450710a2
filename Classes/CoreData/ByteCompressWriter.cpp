/*
 * Holds the writer's less frequent paths: varints near the end of the buffer, strings, list counts
 * and the error texts. Each write checks its limits before the first byte goes out, so a refusal
 * leaves the cursor where it was. The first refusal's reason is the one kept.
 */
#include "CoreData/ByteCompressWriter.h"

#include <cstdint>
#include <cstring>

#include "CoreData/ByteCompressStream.h"

unsigned char* ByteCompressWriter::writeNearEnd(unsigned long long pattern, unsigned char* cursor,
                                                unsigned char* limit)
{
    // The exact size decides here: 300 takes two bytes, so it still fits when two are left,
    // although a 16-bit value may need three.
    if (static_cast<std::size_t>(ByteCompressStream::varintSize(pattern)) >
        static_cast<std::size_t>(limit - cursor)) {
        return nullptr;
    }
    // The 64-bit bound suits every width, since encoding stops once the remaining value is below
    // 0x80.
    return ByteCompressDetail::encodeVarint<ByteCompressStream::kMaxBytesInt64>(pattern, cursor);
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
    // Count and text are checked together, so a count never goes out without its text: 200 bytes
    // need 202.
    const std::size_t countSize = static_cast<std::size_t>(ByteCompressStream::varintSize(length));
    if (countSize + length > static_cast<std::size_t>(m_pLimit - m_pCursor)) {
        refuse(Error::NoRoom);
        return;
    }
    writeInt16(static_cast<short>(length));
    std::memcpy(m_pCursor, text, length);
    m_pCursor += length;
}

void ByteCompressWriter::writeCount(std::size_t count)
{
    // Checked before the cast to short, which would turn 40000 into a negative count.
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
