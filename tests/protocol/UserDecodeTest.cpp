// Decoding of module 1 beyond its module case: list counts, trailing bytes and
// absent records.
#include <gtest/gtest.h>

#include "CoreNetwork/Message.h"
#include "support/RecordingRequestSink.h"
#include "support/RecordingUserListener.h"
#include "testing/LogCapture.h"

using testsupport::fromHex;
using testsupport::RecordingRequestSink;
using testsupport::RecordingUserListener;

namespace {

TEST(UserDecode, NegativeListCountIsAnEmptyList)
{
    RecordingUserListener listener;
    // The count is 2 shifted left by 14 = 32,768, which as a signed 16-bit number is -32,768. The
    // first byte, 16 hex, is command 22.
    RecordingRequestSink::deliverPush(Module_User, fromHex("16  80 80 02"));  // count 0x8000
    // The message still counts as complete: the listener is called once, with no elements.
    ASSERT_EQ(1u, listener.size());
    EXPECT_TRUE(listener.value<std::vector<int>>(0).empty());
}

TEST(UserDecode, BytesAfterACompleteValueAreIgnored)
{
    RecordingUserListener listener;
    // Command 100 with code 2. Both FF bytes announce a further byte, so reading them as a number
    // would run off the end; the call arrives only if they are left alone.
    RecordingRequestSink::deliverPush(Module_User, fromHex("64 02  FF FF"));
    ASSERT_EQ(1u, listener.size());
    EXPECT_EQ(2, listener.value<int>(0));
}

TEST(UserDecode, ListCountBeyondTheMessageIsAnOverrunNotAnAllocation)
{
    RecordingUserListener listener;
    cocos2d::testing::LogCapture log;
    // Star item counts claiming 32,767 elements with one byte behind the count.
    RecordingRequestSink::deliverPush(Module_User, fromHex("16  FF FF 01  05"));
    // FF FF 01 is 127 + 127 * 128 + 16,384 = 32,767 elements, and the single byte 05 can't supply
    // them. The listener must get nothing, not a partly filled list.
    EXPECT_TRUE(listener.empty());
    EXPECT_EQ(1, log.count("UserProtocol: message 22"));
}

TEST(UserDecode, AbsentRecordTakesOneByteAndLeavesTheOtherMembersAsTheyWere)
{
    const testsupport::Bytes bytes = fromHex("00  2A");
    ByteCompressReader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    UserProtocol::AccountVO vo;
    // Set to 1 first, so that the 0 below can only come from the reader.
    vo.present = 1;
    vo.userName = "kept";
    vo.result = 7;
    UserProtocol::readAccountVO(reader, vo);
    EXPECT_EQ(0, vo.present);
    EXPECT_EQ("kept", vo.userName);
    EXPECT_EQ(7, vo.result);
    // Just the flag was consumed, which leaves the 2A for the next read.
    EXPECT_EQ(1u, reader.getPosition());
    EXPECT_EQ(42, reader.readInt32());
    EXPECT_FALSE(reader.failed());
}

}  // namespace
