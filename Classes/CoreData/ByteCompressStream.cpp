/*
 * Moves integers and strings between a caller's buffer and their varint form, advancing the
 * caller's cursor past what was read or written. Each integer passes through its unsigned type of
 * the same width and then through one of two shared templates. Strings put a 16-bit count before
 * their bytes. Reads must therefore follow the order and widths of the writes.
 */
#include "CoreData/ByteCompressStream.h"

#include <cstring>

namespace {

// Up to MaxBytes bytes at the cursor must be readable; decoding stops earlier at the first byte
// below 0x80.
template <int MaxBytes>
std::uint64_t readUnchecked(void** cursor)
{
    const unsigned char* p = static_cast<const unsigned char*>(*cursor);
    const std::uint64_t value = ByteCompressDetail::decodeVarintUnchecked<MaxBytes>(p);
    *cursor = const_cast<unsigned char*>(p);
    return value;
}

template <int MaxBytes>
void writeUnchecked(std::uint64_t pattern, void** cursor)
{
    *cursor = ByteCompressDetail::encodeVarint<MaxBytes>(pattern, static_cast<unsigned char*>(*cursor));
}

}  // namespace

signed char ByteCompressStream::readInt8(void** cursor)
{
    // Narrowing drops the bits above the width: the bytes FF 7F decode to 0x3FFF, which becomes
    // 0xFF and so -1.
    return static_cast<signed char>(static_cast<std::uint8_t>(readUnchecked<kMaxBytesInt8>(cursor)));
}

short ByteCompressStream::readInt16(void** cursor)
{
    return static_cast<short>(static_cast<std::uint16_t>(readUnchecked<kMaxBytesInt16>(cursor)));
}

int ByteCompressStream::readInt32(void** cursor)
{
    return static_cast<int>(static_cast<std::uint32_t>(readUnchecked<kMaxBytesInt32>(cursor)));
}

long long ByteCompressStream::readInt64(void** cursor)
{
    unsigned long long value = 0;
    readInt64Byte(&value, cursor);
    return static_cast<long long>(value);
}

void ByteCompressStream::readInt64Byte(unsigned long long* value, void** cursor)
{
    *value = readUnchecked<kMaxBytesInt64>(cursor);
}

std::string ByteCompressStream::readString(void** cursor)
{
    const short count = readInt16(cursor);
    // A zero or negative count gives an empty text and leaves the cursor just behind the count.
    if (count < 1) {
        return std::string();
    }
    const char* p = static_cast<const char*>(*cursor);
    std::string text(p, static_cast<std::size_t>(count));
    *cursor = const_cast<char*>(p + count);
    return text;
}

void ByteCompressStream::writeInt8(signed char value, void** cursor)
{
    // The unsigned cast stops sign extension to 64 bits: -1 becomes 0xFF and is written as the two
    // bytes FF 01.
    writeUnchecked<kMaxBytesInt8>(static_cast<std::uint8_t>(value), cursor);
}

void ByteCompressStream::writeInt16(short value, void** cursor)
{
    writeUnchecked<kMaxBytesInt16>(static_cast<std::uint16_t>(value), cursor);
}

void ByteCompressStream::writeInt32(int value, void** cursor)
{
    writeUnchecked<kMaxBytesInt32>(static_cast<std::uint32_t>(value), cursor);
}

void ByteCompressStream::writeInt64(long long value, void** cursor)
{
    const unsigned long long pattern = static_cast<unsigned long long>(value);
    writeInt64Byte(&pattern, cursor);
}

void ByteCompressStream::writeInt64Byte(const unsigned long long* value, void** cursor)
{
    writeUnchecked<kMaxBytesInt64>(*value, cursor);
}

void ByteCompressStream::writeString(const char* text, void** cursor)
{
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(kMaxStringLength)) {
        return;
    }
    writeInt16(static_cast<short>(length), cursor);
    // Fetched only now, because writeInt16 has moved the cursor past the count's one to three
    // bytes.
    char* p = static_cast<char*>(*cursor);
    std::memcpy(p, text, length);
    *cursor = p + length;
}
