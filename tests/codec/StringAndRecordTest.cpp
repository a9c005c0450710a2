// Strings, list counts and presence flags of the message body codec.
#include <gtest/gtest.h>

#include "CoreData/ByteCompressReader.h"
#include "CoreData/ByteCompressStream.h"
#include "support/ExactBuffer.h"
#include "support/Hex.h"

using testsupport::ExactBuffer;
using testsupport::fromHex;
using testsupport::toHex;

namespace {

// Checks text, list counts and presence flags in the varint format, through the static
// ByteCompressStream and the bounded ByteCompressReader. Text is a varint count followed by its
// raw bytes. The static calls get a cursor but no length, so the tests have to supply enough bytes
// themselves. Where both readers go over the same bytes, each keeps its own position and both must
// agree.
struct StringRow
{
    std::string text;
    const char* countHex;
};

TEST(CodecStrings, WriteCountThenBytes)
{
    // The 200 characters need a count of two bytes: 72 + 1 * 128, so C8 01.
    const StringRow rows[] = {
        {"abc", "03"},
        {"", "00"},
        {std::string(200, 'x'), "C8 01"},
    };
    for (const StringRow& row : rows) {
        SCOPED_TRACE(row.countHex);
        // The four extra bytes leave room for the count, which takes at most three.
        std::vector<char> buffer(row.text.size() + 4, 0);
        void* cursor = buffer.data();
        ByteCompressStream::writeString(row.text.c_str(), &cursor);
        const std::size_t written = static_cast<std::size_t>(static_cast<char*>(cursor) - buffer.data());
        const testsupport::Bytes expected = testsupport::concat(
            {fromHex(row.countHex), testsupport::Bytes(row.text.begin(), row.text.end())});
        EXPECT_EQ(toHex(expected), toHex(buffer.data(), written));
    }
}

TEST(CodecStrings, WriteStopsAtTheFirstNul)
{
    char buffer[8] = {};
    void* cursor = buffer;
    // Passed as a C string, the text ends at its first zero byte, so the count is 2 and "cd" is
    // not written.
    ByteCompressStream::writeString("ab\0cd", &cursor);
    EXPECT_EQ("02 61 62", toHex(buffer, static_cast<std::size_t>(static_cast<char*>(cursor) - buffer)));
}

TEST(CodecStrings, TextLongerThanItsCountCanSayIsNotWritten)
{
    const std::string tooLong(32768, 'a');
    std::vector<char> buffer(4, 0);
    void* cursor = buffer.data();
    ByteCompressStream::writeString(tooLong.c_str(), &cursor);
    // The text is far longer than the buffer, so the length has to be checked before the first
    // byte; the unmoved cursor shows the refusal.
    EXPECT_EQ(buffer.data(), cursor);
}

TEST(CodecStrings, ReadKeepsNulBytesAndStopsAtTheCount)
{
    ExactBuffer bytes(fromHex("03 61 00 63 07"));
    void* cursor = bytes.data();
    // Reading goes by the count, so a zero byte is ordinary text. The expected string needs its
    // explicit length 3, or it would end after "a".
    EXPECT_EQ(std::string("a\0c", 3), ByteCompressStream::readString(&cursor));
    EXPECT_EQ(7, ByteCompressStream::readInt8(&cursor));

    ByteCompressReader reader(bytes.data(), bytes.size());
    EXPECT_EQ(std::string("a\0c", 3), reader.readString());
    EXPECT_EQ(7, reader.readInt8());
    EXPECT_FALSE(reader.failed());
}

TEST(CodecStrings, NegativeCountIsEmptyAndLeavesTheCursorBehindTheCount)
{
    // 80 80 02 is the 16-bit pattern 0x8000.
    ExactBuffer bytes(fromHex("80 80 02 05"));
    void* cursor = bytes.data();
    EXPECT_EQ("", ByteCompressStream::readString(&cursor));
    // The count has the value 2 * 16384 = 32768, which is -32768 as an int16. Its three bytes are
    // consumed and no text is, so 05 is the next field.
    EXPECT_EQ(bytes.data() + 3, cursor);

    ByteCompressReader reader(bytes.data(), bytes.size());
    EXPECT_EQ("", reader.readString());
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(5, reader.readInt8());
}

TEST(CodecRecords, AbsentFlagAndEmptyListEachTakeOneByte)
{
    // A record {flag, int32} with flag 0, then a list of count 0, then 2A.
    ExactBuffer bytes(fromHex("00 00 2A"));
    ByteCompressReader reader(bytes.data(), bytes.size());
    // With flag 0 the int32 of the record is not in the message, so it must not be read; doing so
    // would take the list count for it.
    EXPECT_EQ(0, reader.readInt8());
    EXPECT_EQ(0, reader.readCount());
    EXPECT_EQ(42, reader.readInt32());
    EXPECT_FALSE(reader.failed());
}

}  // namespace
