#pragma once

#include <cstddef>
#include <string>

#include "CoreData/ByteCompressStream.h"

// Bounded writer of a request body in the varint codec of ByteCompressStream.
//
// A field that does not fit before the end of the buffer, a string longer than
// 32,767 bytes or a list of more than 32,767 elements is refused: nothing of it
// is written and the writer is marked failed. Failure is sticky, so a refused
// body is never sent half-written; getError() says why.
class ByteCompressWriter
{
public:
    enum class Error
    {
        None,
        NoRoom,
        StringTooLong,
        ListTooLong,
    };

    // Inline, like every hot write, so that a writer on the stack can live in registers.
    ByteCompressWriter(char* buffer, std::size_t capacity)
        : m_pBegin(reinterpret_cast<unsigned char*>(buffer)),
          m_pCursor(m_pBegin),
          m_pLimit(buffer != nullptr ? m_pBegin + capacity : m_pBegin)
    {
    }

    void writeInt8(signed char value)
    {
        writeVarint<ByteCompressStream::kMaxBytesInt8>(static_cast<unsigned char>(value));
    }
    void writeInt16(short value)
    {
        writeVarint<ByteCompressStream::kMaxBytesInt16>(static_cast<unsigned short>(value));
    }
    void writeInt32(int value)
    {
        writeVarint<ByteCompressStream::kMaxBytesInt32>(static_cast<unsigned int>(value));
    }
    void writeInt64(long long value)
    {
        writeVarint<ByteCompressStream::kMaxBytesInt64>(static_cast<unsigned long long>(value));
    }
    // Writes the text up to its first NUL byte, as the static codec does.
    void writeString(const std::string& text);
    void writeString(const char* text);
    // A list's element count, written as a 16-bit varint.
    void writeCount(std::size_t count);

    bool failed() const { return m_eError != Error::None; }
    Error getError() const { return m_eError; }
    // Bytes written so far.
    std::size_t getSize() const { return static_cast<std::size_t>(m_pCursor - m_pBegin); }

private:
    // A value below 128, most of every body, takes one byte; with room for the longest varint of its
    // width a longer one is written here too, without a call and without counting its size first; near the
    // end of the buffer, and after a refusal, writeNearEnd checks the room. A refused writer has its limit at
    // the cursor, so the room check alone stops every later write. writeNearEnd takes the bounds by value
    // rather than the writer, which thus never escapes.
    template <int MaxBytes>
    void writeVarint(unsigned long long pattern)
    {
        if (pattern < 0x80) {
            if (__builtin_expect(m_pCursor < m_pLimit, 1)) {
                *m_pCursor++ = static_cast<unsigned char>(pattern);
                return;
            }
        } else if (m_pLimit - m_pCursor >= MaxBytes) {
            m_pCursor = ByteCompressDetail::encodeVarint<MaxBytes>(pattern, m_pCursor);
            return;
        }
        unsigned char* next = writeNearEnd(pattern, m_pCursor, m_pLimit);
        if (next == nullptr) {
            refuse(Error::NoRoom);
            return;
        }
        m_pCursor = next;
    }
    // Behind the varint written at `cursor`, or null when it does not fit before `limit`.
    static unsigned char* writeNearEnd(unsigned long long pattern, unsigned char* cursor,
                                       unsigned char* limit);
    void refuse(Error error)
    {
        if (m_eError == Error::None) {
            m_eError = error;
        }
        m_pLimit = m_pCursor;
    }

    unsigned char* m_pBegin;
    unsigned char* m_pCursor;
    // The end of the buffer, or the cursor once a write was refused.
    unsigned char* m_pLimit;
    Error m_eError = Error::None;
};

const char* describeWriterError(ByteCompressWriter::Error error);
