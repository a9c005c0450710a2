/*
 * Decodes the varints that the header's inline one-byte path passes on: longer values and reads
 * that must fail. It works on bounds given by value and returns the decoded value with the
 * position behind it, so only the caller moves the cursor or marks the reader failed.
 */
#include "CoreData/ByteCompressReader.h"

#include <cstdint>

#include "CoreData/ByteCompressStream.h"

template <int MaxBytes>
ByteCompressReader::LongVarint ByteCompressReader::readLongVarint(const unsigned char* cursor,
                                                                  const unsigned char* limit)
{
    const unsigned char* pos = cursor;
    // With MaxBytes bytes left no varint of this width can overrun, so the check per byte is
    // dropped. A 16-bit read with 2 bytes left takes the checked path.
    if (limit - pos >= MaxBytes) {
        const std::uint64_t decoded = ByteCompressDetail::decodeVarintUnchecked<MaxBytes>(pos);
        return {decoded, pos};
    }
    std::uint64_t decoded = 0;
    if (ByteCompressDetail::decodeVarint(pos, limit, MaxBytes, decoded) !=
        ByteCompressDetail::VarintStatus::Ok) {
        return {0, nullptr};
    }
    return {decoded, pos};
}

// The template's body is visible only here, so each width the header reads needs its own
// instantiation.
template ByteCompressReader::LongVarint ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt8>(
    const unsigned char*, const unsigned char*);
template ByteCompressReader::LongVarint
ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt16>(const unsigned char*,
                                                                       const unsigned char*);
template ByteCompressReader::LongVarint
ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt32>(const unsigned char*,
                                                                       const unsigned char*);
template ByteCompressReader::LongVarint
ByteCompressReader::readLongVarint<ByteCompressStream::kMaxBytesInt64>(const unsigned char*,
                                                                       const unsigned char*);
