#pragma once

#include <string>

// Fixed-width little-endian fields at a moving cursor, with the bytes left in
// the buffer (`buffLen`) checked before every field. Serves the chat symbol
// data, which travels between players and so is untrusted when read.
//
// Every operation is all-or-nothing: it returns false, and leaves the cursor
// and buffLen untouched, when the field does not fit (a negative buffLen fits
// nothing), when a string count read is negative or larger than what remains,
// or when a string to write is longer than 32,767 bytes. On success it moves
// the cursor past the field and lowers buffLen by the field's size.
class ByteStream
{
public:
    static const int kMaxStringLength = 32767;

    [[nodiscard]] static bool readInt8(void** cursor, int& buffLen, signed char& value);
    [[nodiscard]] static bool readInt16(void** cursor, int& buffLen, short& value);
    [[nodiscard]] static bool readInt32(void** cursor, int& buffLen, int& value);
    [[nodiscard]] static bool readInt64(void** cursor, int& buffLen, long long& value);
    [[nodiscard]] static bool readString(void** cursor, int& buffLen, std::string& value);

    [[nodiscard]] static bool writeInt8(signed char value, void** cursor, int& buffLen);
    [[nodiscard]] static bool writeInt16(short value, void** cursor, int& buffLen);
    [[nodiscard]] static bool writeInt32(int value, void** cursor, int& buffLen);
    [[nodiscard]] static bool writeInt64(long long value, void** cursor, int& buffLen);
    [[nodiscard]] static bool writeString(const std::string& s, void** cursor, int& buffLen);
};
