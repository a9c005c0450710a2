/*
 * Converts integers and strings to little-endian bytes at the caller's cursor and back, whatever
 * the host's byte order, by shifting single bytes. The integer methods share one path: readField
 * or writeField checks the room, converts through a 64-bit value, then moves cursor and count
 * together. The string methods run those steps themselves, because prefix and text must both fit
 * before the cursor moves. Nothing on the wire marks a field's type, so a reader must ask for the
 * same widths in the order they were written.
 */
#include "CoreData/ByteStream.h"

#include <cstdint>
#include <cstring>

namespace {

// The sign is tested first: the cast would turn -1 into the largest size_t, which passes as room
// for any field.
bool fits(int buffLen, std::size_t size)
{
    return buffLen >= 0 && static_cast<std::size_t>(buffLen) >= size;
}

std::uint64_t loadLittleEndian(const unsigned char* p, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Widened before the shift, as shifting an int by 32 or more is undefined. Bytes 34 12
        // give 0x34 | 0x1200 = 0x1234.
        value |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    }
    return value;
}

void storeLittleEndian(std::uint64_t value, unsigned char* p, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        p[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

void advance(void** cursor, int& buffLen, std::size_t size)
{
    *cursor = static_cast<unsigned char*>(*cursor) + size;
    // Callers have already passed fits with this size, so the cast loses nothing and buffLen
    // cannot drop below zero.
    buffLen -= static_cast<int>(size);
}

bool readField(void** cursor, int& buffLen, std::size_t size, std::uint64_t& value)
{
    if (!fits(buffLen, size)) {
        return false;
    }
    value = loadLittleEndian(static_cast<const unsigned char*>(*cursor), size);
    advance(cursor, buffLen, size);
    return true;
}

bool writeField(std::uint64_t value, void** cursor, int& buffLen, std::size_t size)
{
    if (!fits(buffLen, size)) {
        return false;
    }
    storeLittleEndian(value, static_cast<unsigned char*>(*cursor), size);
    advance(cursor, buffLen, size);
    return true;
}

}  // namespace

bool ByteStream::readInt8(void** cursor, int& buffLen, signed char& value)
{
    std::uint64_t raw = 0;
    if (!readField(cursor, buffLen, 1, raw)) return false;
    // The raw value is zero-extended; narrowing it to the field's width first lets the signed cast
    // bring the sign back, so byte 0xFF reads as -1.
    value = static_cast<signed char>(static_cast<std::uint8_t>(raw));
    return true;
}

bool ByteStream::readInt16(void** cursor, int& buffLen, short& value)
{
    std::uint64_t raw = 0;
    if (!readField(cursor, buffLen, 2, raw)) return false;
    value = static_cast<short>(static_cast<std::uint16_t>(raw));
    return true;
}

bool ByteStream::readInt32(void** cursor, int& buffLen, int& value)
{
    std::uint64_t raw = 0;
    if (!readField(cursor, buffLen, 4, raw)) return false;
    value = static_cast<int>(static_cast<std::uint32_t>(raw));
    return true;
}

bool ByteStream::readInt64(void** cursor, int& buffLen, long long& value)
{
    std::uint64_t raw = 0;
    if (!readField(cursor, buffLen, 8, raw)) return false;
    value = static_cast<long long>(raw);
    return true;
}

bool ByteStream::readString(void** cursor, int& buffLen, std::string& value)
{
    if (!fits(buffLen, 2)) {
        return false;
    }
    const unsigned char* p = static_cast<const unsigned char*>(*cursor);
    const short count = static_cast<short>(static_cast<std::uint16_t>(loadLittleEndian(p, 2)));
    // With buffLen 5 and prefix 03 00, count is 3 and the 5 - 2 = 3 bytes left just suffice.
    // Prefix FF FF reads as -1 and is refused.
    if (count < 0 || !fits(buffLen - 2, static_cast<std::size_t>(count))) {
        return false;
    }
    value.assign(reinterpret_cast<const char*>(p + 2), static_cast<std::size_t>(count));
    advance(cursor, buffLen, 2 + static_cast<std::size_t>(count));
    return true;
}

bool ByteStream::writeInt8(signed char value, void** cursor, int& buffLen)
{
    return writeField(static_cast<std::uint8_t>(value), cursor, buffLen, 1);
}

bool ByteStream::writeInt16(short value, void** cursor, int& buffLen)
{
    return writeField(static_cast<std::uint16_t>(value), cursor, buffLen, 2);
}

bool ByteStream::writeInt32(int value, void** cursor, int& buffLen)
{
    return writeField(static_cast<std::uint32_t>(value), cursor, buffLen, 4);
}

bool ByteStream::writeInt64(long long value, void** cursor, int& buffLen)
{
    return writeField(static_cast<std::uint64_t>(value), cursor, buffLen, 8);
}

bool ByteStream::writeString(const std::string& s, void** cursor, int& buffLen)
{
    // The length limit keeps the two-byte prefix within what readString accepts as a non-negative
    // short.
    if (s.length() > static_cast<std::size_t>(kMaxStringLength) || !fits(buffLen, 2 + s.length())) {
        return false;
    }
    unsigned char* p = static_cast<unsigned char*>(*cursor);
    storeLittleEndian(s.length(), p, 2);
    std::memcpy(p + 2, s.data(), s.length());
    advance(cursor, buffLen, 2 + s.length());
    return true;
}
