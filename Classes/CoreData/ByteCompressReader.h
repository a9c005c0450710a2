#pragma once

#include <cstddef>
#include <string>

#include "CoreData/ByteCompressStream.h"

// Bounded reader of a message body in the varint codec of ByteCompressStream.
//
// It knows where the message ends. A read that would need a byte at or past
// the end reads nothing, leaves the position where it was and marks the reader
// failed; failure is sticky, so every later read fails too and returns zero or
// empty. Callers read a whole record and then check failed() once before the
// record is used: a failed reader means the record is half-read and must be
// dropped.
class ByteCompressReader
{
public:
    ByteCompressReader(const char* data, std::size_t length);

    // One plain byte, not a varint: the command byte that opens every message.
    unsigned char readByte();
    signed char readInt8()
    {
        return static_cast<signed char>(
            static_cast<unsigned char>(readUnsigned<ByteCompressStream::kMaxBytesInt8>()));
    }
    short readInt16()
    {
        return static_cast<short>(
            static_cast<unsigned short>(readUnsigned<ByteCompressStream::kMaxBytesInt16>()));
    }
    int readInt32()
    {
        return static_cast<int>(
            static_cast<unsigned int>(readUnsigned<ByteCompressStream::kMaxBytesInt32>()));
    }
    long long readInt64()
    {
        return static_cast<long long>(readUnsigned<ByteCompressStream::kMaxBytesInt64>());
    }
    // A count below 1 is an empty string; a count beyond the end is an overrun.
    std::string readString();
    // A list's element count: a 16-bit count below 1 gives 0. Every element
    // takes at least one byte, so a count larger than the bytes left is an
    // overrun and gives 0; callers may allocate from a count that passed.
    int readCount();

    bool failed() const { return m_bFailed; }
    // Marks the message malformed for a reason the reader cannot see itself.
    void fail() { m_bFailed = true; }

    std::size_t getPosition() const { return m_nPosition; }
    std::size_t getRemaining() const { return m_nLength - m_nPosition; }

private:
    // Most values of a message fit in one byte: those are read here, without a call; longer ones and
    // every failure go through readLongVarint, one per width so that its loop is unrolled.
    template <int MaxBytes>
    unsigned long long readUnsigned()
    {
        if (!m_bFailed && m_nPosition < m_nLength && m_pData[m_nPosition] < 0x80) {
            return m_pData[m_nPosition++];
        }
        return readLongVarint<MaxBytes>();
    }
    template <int MaxBytes>
    unsigned long long readLongVarint();

    const unsigned char* m_pData;
    std::size_t m_nLength;
    std::size_t m_nPosition = 0;
    bool m_bFailed = false;
};
