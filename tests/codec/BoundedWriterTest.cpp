// The bounded writer of request bodies refuses what does not fit or cannot be
// described, writes nothing of a refused field and stays refused.
#include <gtest/gtest.h>

#include "CoreData/ByteCompressWriter.h"
#include "support/Hex.h"

using testsupport::toHex;

namespace {

// Drives ByteCompressWriter over fixed buffers and checks its error, its size and the bytes it
// left. The writer takes a buffer and a capacity and puts fields one behind the other. The first
// refused field sets the error, and from then on size, error and bytes stay as they are.
TEST(BoundedWriter, FieldThatFitsExactlyIsWritten)
{
    char buffer[5];
    ByteCompressWriter writer(buffer, sizeof buffer);
    writer.writeInt32(-1);
    EXPECT_FALSE(writer.failed());
    EXPECT_EQ("FF FF FF FF 0F", toHex(buffer, writer.getSize()));
}

TEST(BoundedWriter, FieldOneByteTooLongIsRefusedWhole)
{
    char buffer[6] = {0x11, 0x11, 0x11, 0x11, 0x11, 0x11};
    // The capacity is 4 although the array has 6 bytes, so a write past the limit would show up in
    // the 11 fill.
    ByteCompressWriter writer(buffer, 4);
    writer.writeInt8(1);
    writer.writeInt32(-1);  // needs 5, 3 left
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(ByteCompressWriter::Error::NoRoom, writer.getError());
    EXPECT_EQ(1u, writer.getSize());
    EXPECT_EQ("01 11 11 11 11 11", toHex(buffer, sizeof buffer));
}

TEST(BoundedWriter, RefusalIsSticky)
{
    char buffer[4] = {};
    ByteCompressWriter writer(buffer, 2);
    writer.writeString("abc");
    // The string needs 1 + 3 bytes and only 2 are there. This value would fit, so a size of 0
    // shows that the earlier refusal holds.
    writer.writeInt8(7);
    EXPECT_TRUE(writer.failed());
    EXPECT_EQ(0u, writer.getSize());
}

TEST(BoundedWriter, RefusalIsStickyWithRoomLeft)
{
    struct Row
    {
        const char* name;
        void (*refused)(ByteCompressWriter&);
        ByteCompressWriter::Error error;
    };
    const Row rows[] = {
        {"string too long", [](ByteCompressWriter& w) { w.writeString(std::string(32768, 'a')); },
         ByteCompressWriter::Error::StringTooLong},
        {"list too long", [](ByteCompressWriter& w) { w.writeCount(32768); },
         ByteCompressWriter::Error::ListTooLong},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        char buffer[64] = {};
        ByteCompressWriter writer(buffer, sizeof buffer);
        writer.writeInt8(5);
        row.refused(writer);
        // Small and large values alike, each with plenty of room.
        writer.writeInt8(7);
        writer.writeInt32(300);
        writer.writeInt64(-1);
        writer.writeString("abc");
        EXPECT_EQ(row.error, writer.getError());
        // Only the 05 from before the refusal is there; the zeros are the initial fill.
        EXPECT_EQ("05 00 00", toHex(buffer, 3));
        EXPECT_EQ(1u, writer.getSize());
    }
}

TEST(BoundedWriter, StringOfTheLongestCountIsWrittenOneLongerIsRefused)
{
    std::vector<char> buffer(40000);
    ByteCompressWriter longest(buffer.data(), buffer.size());
    // 32767 is the largest int16. Its count is 127 + 127 * 128 + 1 * 16384, which gives FF FF 01.
    longest.writeString(std::string(32767, 'a'));
    EXPECT_FALSE(longest.failed());
    EXPECT_EQ(3u + 32767u, longest.getSize());
    EXPECT_EQ("FF FF 01", toHex(buffer.data(), 3));

    ByteCompressWriter tooLong(buffer.data(), buffer.size());
    // The buffer has room for this text, so the refusal comes from the range of the count.
    tooLong.writeString(std::string(32768, 'a'));
    EXPECT_EQ(ByteCompressWriter::Error::StringTooLong, tooLong.getError());
    EXPECT_EQ(0u, tooLong.getSize());
}

TEST(BoundedWriter, StringWhoseBytesDoNotFitWritesNotEvenItsCount)
{
    char buffer[4] = {};
    ByteCompressWriter writer(buffer, sizeof buffer);
    // The field needs 1 + 4 bytes and 4 are there. The count alone would fit, so the writer has to
    // measure the whole field before its first byte; a lone count would make a reader take later
    // fields for text.
    writer.writeString("abcd");
    EXPECT_EQ(ByteCompressWriter::Error::NoRoom, writer.getError());
    EXPECT_EQ(0u, writer.getSize());
}

TEST(BoundedWriter, ListCountAboveTheInt16RangeIsRefused)
{
    char buffer[8] = {};
    ByteCompressWriter writer(buffer, sizeof buffer);
    writer.writeCount(32767);
    EXPECT_FALSE(writer.failed());
    writer.writeCount(32768);
    EXPECT_EQ(ByteCompressWriter::Error::ListTooLong, writer.getError());
    // The size still covers the first count only, since the refused one added nothing.
    EXPECT_EQ("FF FF 01", toHex(buffer, writer.getSize()));
}

}  // namespace
