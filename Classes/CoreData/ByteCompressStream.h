#pragma once

#include <cstdint>
#include <string>

// Codec of game-server message bodies: every integer is an unsigned base-128
// varint of its two's-complement pattern at its own width (low group first, no
// zigzag); strings carry a 16-bit varint byte count.
//
// The static operations work on a caller-owned buffer through a cursor
// (`void**`) and check no bounds: they are for bytes the program produced
// itself. Everything that reads bytes from the server goes through
// ByteCompressReader, and every request body through ByteCompressWriter,
// which know the end of their buffer.
class ByteCompressStream
{
public:
    // Most bytes one varint of each width may occupy.
    static const int kMaxBytesInt8 = 2;
    static const int kMaxBytesInt16 = 3;
    static const int kMaxBytesInt32 = 5;
    static const int kMaxBytesInt64 = 10;
    // A string's count is a signed 16-bit number.
    static const int kMaxStringLength = 32767;

    static signed char readInt8(void** cursor);
    static short readInt16(void** cursor);
    static int readInt32(void** cursor);
    static long long readInt64(void** cursor);
    static void readInt64Byte(unsigned long long* value, void** cursor);
    static std::string readString(void** cursor);

    static void writeInt8(signed char value, void** cursor);
    static void writeInt16(short value, void** cursor);
    static void writeInt32(int value, void** cursor);
    static void writeInt64(long long value, void** cursor);
    static void writeInt64Byte(const unsigned long long* value, void** cursor);
    // A text longer than kMaxStringLength cannot be described by its count: it is
    // refused and nothing is written (the bounded writer reports the refusal).
    static void writeString(const char* text, void** cursor);

    // Bytes that writing `value` as a varint takes (1 to 10).
    static int varintSize(std::uint64_t value);
};

namespace ByteCompressDetail {

enum class VarintStatus
{
    Ok,
    Overrun,
};

// Decodes one varint of at most `maxBytes` bytes starting at `pos`, checking
// each byte against `end`, the first byte that may not be read: the path for the
// last bytes of a buffer. On success `pos` moves behind the last byte taken; on
// overrun it stays. Groups that would land at bit 64 or beyond contribute nothing.
inline VarintStatus decodeVarint(const unsigned char*& pos, const unsigned char* end, int maxBytes,
                                 std::uint64_t& value)
{
    const unsigned char* p = pos;
    std::uint64_t result = 0;
    for (int i = 0; i < maxBytes; ++i) {
        if (p >= end) {
            return VarintStatus::Overrun;
        }
        const unsigned char b = *p++;
        const int shift = 7 * i;
        if (shift < 64) {
            result |= static_cast<std::uint64_t>(b & 0x7F) << shift;
        }
        if ((b & 0x80) == 0) {
            break;
        }
    }
    pos = p;
    value = result;
    return VarintStatus::Ok;
}

// The same for a caller that vouches for MaxBytes (at most 10) readable bytes at
// `pos`: no check per byte, and the loop over a constant count unrolls. Inline:
// it is the inner loop of every message read.
template <int MaxBytes>
inline std::uint64_t decodeVarintUnchecked(const unsigned char*& pos)
{
    static_assert(MaxBytes >= 1 && MaxBytes <= 10, "a varint takes 1 to 10 bytes");
    const unsigned char* p = pos;
    std::uint64_t result = 0;
    for (int i = 0; i < MaxBytes; ++i) {
        const std::uint64_t b = p[i];
        result |= (b & 0x7F) << (7 * i);
        if (b < 0x80) {
            pos = p + i + 1;
            return result;
        }
    }
    pos = p + MaxBytes;
    return result;
}

// Writes `value`, a pattern of at most MaxBytes varint bytes (10 for any
// 64-bit one), as a varint at `pos` and returns the position behind it. The
// caller has checked the room; the loop over a constant count unrolls.
template <int MaxBytes>
inline unsigned char* encodeVarint(std::uint64_t value, unsigned char* pos)
{
    static_assert(MaxBytes >= 1 && MaxBytes <= 10, "a varint takes 1 to 10 bytes");
    for (int i = 1; i < MaxBytes && value >= 0x80; ++i) {
        *pos++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *pos++ = static_cast<unsigned char>(value);
    return pos;
}

}  // namespace ByteCompressDetail

inline int ByteCompressStream::varintSize(std::uint64_t value)
{
    int n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}
