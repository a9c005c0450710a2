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
//
// It also holds the message's allocation budget: a decoder charges what a
// list will take (count x element size) before sizing it, so that a message
// of absent records cannot claim far more memory than it has bytes. Running
// over the budget fails the reader like an overrun.
class ByteCompressReader
{
public:
    // Inline, like every hot read, so that a reader on the stack can live in registers.
    ByteCompressReader(const char* data, std::size_t length)
        : m_pBegin(reinterpret_cast<const unsigned char*>(data)),
          m_pCursor(m_pBegin),
          m_pLimit(data != nullptr ? m_pBegin + length : m_pBegin),
          m_pEnd(m_pLimit),
          m_nBudget(kBudgetFloor + kBudgetPerByte * static_cast<std::size_t>(m_pEnd - m_pBegin))
    {
    }

    // Heap bytes a message may claim: a small multiple of its size, and room
    // for the small messages whose records are large beside their bytes.
    static constexpr std::size_t kBudgetPerByte = 16;
    static constexpr std::size_t kBudgetFloor = 64 * 1024;

    // Takes `bytes` from the budget; false, and the reader failed, when they
    // are not left.
    bool charge(std::size_t bytes)
    {
        if (bytes > m_nBudget) {
            m_bOverBudget = true;
            failHere();
            return false;
        }
        m_nBudget -= bytes;
        return true;
    }
    bool isOverBudget() const { return m_bOverBudget; }

    // One plain byte, not a varint: the command byte that opens every message.
    unsigned char readByte()
    {
        if (m_pCursor < m_pLimit) {
            return *m_pCursor++;
        }
        failHere();
        return 0;
    }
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
    std::string readString()
    {
        std::string text;
        readString(text);
        return text;
    }
    // The same, assigned into `text` so that its storage is reused; a failed
    // read leaves it empty.
    void readString(std::string& text)
    {
        // A string's byte count obeys the same bound as a list's element count.
        const int count = readCount();
        if (count < 1) {
            text.clear();
            return;
        }
        text.assign(reinterpret_cast<const char*>(m_pCursor), static_cast<std::size_t>(count));
        m_pCursor += count;
    }
    // A list's element count: a 16-bit count below 1 gives 0. Every element
    // takes at least one byte, so a count larger than the bytes left is an
    // overrun and gives 0; callers may allocate from a count that passed.
    int readCount()
    {
        const unsigned char* start = m_pCursor;
        const short count = readInt16();
        if (count < 1) {
            return 0;
        }
        if (static_cast<std::size_t>(count) > static_cast<std::size_t>(m_pLimit - m_pCursor)) {
            m_pCursor = start;
            failHere();
            return 0;
        }
        return count;
    }

    bool failed() const { return m_bFailed; }
    // Marks the message malformed for a reason the reader cannot see itself.
    void fail() { failHere(); }

    std::size_t getPosition() const { return static_cast<std::size_t>(m_pCursor - m_pBegin); }
    std::size_t getRemaining() const { return static_cast<std::size_t>(m_pEnd - m_pCursor); }
    std::size_t getLength() const { return static_cast<std::size_t>(m_pEnd - m_pBegin); }

private:
    struct LongVarint
    {
        unsigned long long value;
        // Behind the varint; null when it overruns `limit`.
        const unsigned char* next;
    };

    // Most values of a message fit in one byte: those are read here, without a call; longer ones and
    // every failure go through readLongVarint, one per width so that its decoding is unrolled.
    // A failed reader has its read limit at the cursor, so the bound check alone stops every read.
    // readLongVarint takes the bounds by value rather than the reader, which thus never escapes.
    template <int MaxBytes>
    unsigned long long readUnsigned()
    {
        if (m_pCursor < m_pLimit && *m_pCursor < 0x80) {
            return *m_pCursor++;
        }
        const LongVarint read = readLongVarint<MaxBytes>(m_pCursor, m_pLimit);
        if (read.next == nullptr) {
            failHere();
            return 0;
        }
        m_pCursor = read.next;
        return read.value;
    }
    template <int MaxBytes>
    static LongVarint readLongVarint(const unsigned char* cursor, const unsigned char* limit);
    void failHere()
    {
        m_bFailed = true;
        m_pLimit = m_pCursor;
    }

    const unsigned char* m_pBegin;
    const unsigned char* m_pCursor;
    // The end of the message, or the cursor once the reader failed.
    const unsigned char* m_pLimit;
    const unsigned char* m_pEnd;
    std::size_t m_nBudget;
    bool m_bFailed = false;
    bool m_bOverBudget = false;
};
