// Request headers with their check byte, and server frames cut from a stream
// whatever the read boundaries.
#include <gtest/gtest.h>

#include "CoreNetwork/Wire/NetFrame.h"
#include "support/Hex.h"
#include "support/ScriptedGameServer.h"

using testsupport::Bytes;
using testsupport::fromHex;
using testsupport::serverFrame;
using testsupport::toHex;

namespace {

struct CheckCase
{
    unsigned char sequence;
    int module;
    int method;
    // Length of the whole packet, header included: a heartbeat has no body and still counts 8.
    std::uint32_t length;
    unsigned char check;
};

TEST(NetFrameTest, CheckByteOfKnownPackets)
{
    // The first two rows differ only in the sequence, which shows that it enters the check byte.
    // In the last row 300 is 0x012C, so its second byte is not zero.
    const CheckCase cases[] = {
        {0, 1, 0, 8, 0xE0},  // heartbeat, first packet
        {1, 1, 0, 8, 0xAD},  // heartbeat, second packet
        {0, 1, 1, 20, 0x71},
        {5, 6, 2, 300, 0xB5},  // the length's second byte enters too
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(c.check, netframe::checkByte(c.sequence, static_cast<unsigned char>(c.module),
                                               static_cast<unsigned char>(c.method), c.length))
            << "sequence " << int(c.sequence) << " length " << c.length;
    }
}

TEST(NetFrameTest, HeartBeatGoesOutWithItsWireHeader)
{
    // As handed over, bytes 0 to 3 hold the length, byte 4 the module and byte 5 the method. On
    // the wire byte 4 is the check, byte 5 the sequence, byte 6 the module and byte 7 the method.
    Bytes packet = fromHex("00 00 00 08 01 00 00 00");  // as the request classes hand it over
    netframe::writeRequestHeader(reinterpret_cast<char*>(packet.data()), 1, 0, 0);
    EXPECT_EQ("00 00 00 08 E0 00 01 00", toHex(packet));
    netframe::writeRequestHeader(reinterpret_cast<char*>(packet.data()), 1, 0, 1);
    EXPECT_EQ("00 00 00 08 AD 01 01 00", toHex(packet));
}

TEST(NetFrameTest, RewritingAHeaderAgainKeepsModuleAndMethod)
{
    // A request kept across a reconnect is sent again with a new sequence.
    Bytes packet = fromHex("00 00 00 0A 06 02 00 00 05 07");
    char* bytes = reinterpret_cast<char*>(packet.data());
    // The first rewrite overwrites bytes 4 and 5, where module and method stood. Both are
    // therefore passed in again each time: read back from those places, they would be the check
    // byte and the sequence.
    netframe::writeRequestHeader(bytes, 6, 2, 9);
    netframe::writeRequestHeader(bytes, 6, 2, 0);
    EXPECT_EQ(0, packet[5]);
    EXPECT_EQ(6, packet[6]);
    EXPECT_EQ(2, packet[7]);
    EXPECT_EQ(netframe::checkByte(0, 6, 2, 10), packet[4]);
}

// Feeds the bytes from `from` up to but not including `to`, then takes out frames until the cutter
// has no complete one. An unfinished frame stays in the cutter for the next call. A refused length
// ends the loop too, so here it looks like a shorter list.
std::vector<netframe::Frame> cutAll(netframe::FrameCutter& cutter, const Bytes& bytes, std::size_t from,
                                    std::size_t to)
{
    cutter.append(reinterpret_cast<const char*>(bytes.data()) + from, to - from);
    std::vector<netframe::Frame> frames;
    netframe::Frame frame;
    while (cutter.next(frame) == netframe::FrameCutter::kFrame) frames.push_back(frame);
    return frames;
}

TEST(NetFrameTest, TwoFramesSplitAtEveryBoundaryGiveTheSameMessages)
{
    const Bytes reply = serverFrame(1, 4, fromHex("01 02 03"));
    const Bytes push = serverFrame(7, 101, fromHex("AA"));
    const Bytes stream = testsupport::concat({reply, push});
    // The stream has 10 + 8 = 18 bytes, which makes 19 cuts. At cut 0 and cut 18 one of the two
    // appends is empty.
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        netframe::FrameCutter cutter;
        std::vector<netframe::Frame> frames = cutAll(cutter, stream, 0, cut);
        for (const netframe::Frame& frame : cutAll(cutter, stream, cut, stream.size()))
            frames.push_back(frame);
        ASSERT_EQ(2u, frames.size()) << "cut at " << cut;
        EXPECT_EQ(1, frames[0].module);
        EXPECT_EQ(4, frames[0].command);
        // A message starts with its command byte, followed by the body; below, command 101 appears
        // as 65 in hex.
        EXPECT_EQ("04 01 02 03", toHex(frames[0].message.data(), frames[0].message.size()));
        EXPECT_EQ(7, frames[1].module);
        EXPECT_EQ(101, frames[1].command);
        EXPECT_EQ("65 AA", toHex(frames[1].message.data(), frames[1].message.size()));
        EXPECT_EQ(0u, cutter.getBufferedSize());
    }
}

TEST(NetFrameTest, OneByteAtATimeDeliversEachFrameOnceWhenComplete)
{
    const Bytes stream = serverFrame(3, 2, fromHex("05 06"));
    netframe::FrameCutter cutter;
    // The frame has 9 bytes: the first 8 calls must give nothing, and the ninth gives the whole
    // frame.
    for (std::size_t i = 0; i + 1 < stream.size(); ++i)
        EXPECT_TRUE(cutAll(cutter, stream, i, i + 1).empty()) << "after byte " << i;
    EXPECT_EQ(1u, cutAll(cutter, stream, stream.size() - 1, stream.size()).size());
}

TEST(NetFrameTest, SevenByteFrameIsAMessageOfItsCommandOnly)
{
    netframe::FrameCutter cutter;
    const std::vector<netframe::Frame> frames = cutAll(cutter, serverFrame(1, 0, Bytes()), 0, 7);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ("00", toHex(frames[0].message.data(), frames[0].message.size()));
}

TEST(NetFrameTest, ModuleByteIsSigned)
{
    netframe::FrameCutter cutter;
    // Byte 5 is the module: 0xFF has to come out as -1, not 255.
    const std::vector<netframe::Frame> frames = cutAll(cutter, fromHex("00 00 00 07 00 FF 64"), 0, 7);
    ASSERT_EQ(1u, frames.size());
    EXPECT_EQ(-1, frames[0].module);
}

TEST(NetFrameTest, ImplausibleLengthsAreRefusedBeforeBuffering)
{
    // 6 is one short of the smallest frame, and the limit plus one is the first length too large.
    // Only the four length bytes are appended, so the refusal cannot wait for a body.
    const std::uint32_t bad[] = {0, 1, 2, 3, 4, 5, 6, netframe::kMaxFrameLength + 1, 0xFFFFFFFFu};
    for (std::uint32_t length : bad) {
        netframe::FrameCutter cutter;
        Bytes header(4);
        netframe::writeLength(reinterpret_cast<char*>(header.data()), length);
        cutter.append(reinterpret_cast<const char*>(header.data()), header.size());
        netframe::Frame frame;
        EXPECT_EQ(netframe::FrameCutter::kBadLength, cutter.next(frame)) << "length " << length;
        EXPECT_EQ(length, cutter.getFrontLength());
    }
    // The largest allowed length only waits for its bytes.
    netframe::FrameCutter cutter;
    Bytes header(4);
    netframe::writeLength(reinterpret_cast<char*>(header.data()), netframe::kMaxFrameLength);
    cutter.append(reinterpret_cast<const char*>(header.data()), header.size());
    netframe::Frame frame;
    EXPECT_EQ(netframe::FrameCutter::kNeedMore, cutter.next(frame));
}

}  // namespace
