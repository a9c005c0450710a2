// The scripted server's answers to the stage screens' requests decode as the map module reads them.

#include <gtest/gtest.h>

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolValue.h"
#include "CoreNetwork/Protocol/MapProtocol.h"
#include "support/Hex.h"
#include "support/ScriptedReplies.h"

using testsupport::Bytes;
using testsupport::fromHex;

namespace {

template <class T>
T decode(const Bytes& bytes)
{
    ByteCompressReader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    T value{};
    protocol::readValue(reader, value);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(reader.getRemaining(), 0u);
    return value;
}

TEST(ScriptedMapReplies, StageProgressSweepsStrategiesAndResults)
{
    // request: stage 1030 as a varint; it was won with two stars
    const testsupport::StageStars stars = testsupport::scriptedStageStars();
    const auto info =
        decode<MapProtocol::SinglePositionInfoVO>(testsupport::mapPositionInfoReply(fromHex("86 08"), stars));
    EXPECT_EQ(info.present, 1);
    EXPECT_EQ(info.positionInfo.positionId, 1030);
    EXPECT_EQ(info.positionInfo.star, 2);
    EXPECT_EQ(info.result, 0);
    // request: stage 1040, never won, shows no stars
    EXPECT_EQ(decode<MapProtocol::SinglePositionInfoVO>(testsupport::mapPositionInfoReply(fromHex("90 08"), stars))
                  .positionInfo.star,
              0);

    // request: stage 1010, three sweeps
    const auto sweep = decode<MapProtocol::WipeoutResultVO>(testsupport::mapWipeoutReply(fromHex("F2 07 03")));
    EXPECT_EQ(sweep.result, 0);
    ASSERT_EQ(sweep.sweepRewards.size(), 3u);
    ASSERT_EQ(sweep.sweepRewards[2].rewards.size(), 2u);
    EXPECT_EQ(sweep.sweepRewards[2].rewards[0].goodsId, 21001);
    EXPECT_EQ(sweep.sweepRewards[2].rewards[1].rewardType, 2);
    EXPECT_EQ(sweep.sweepRewards[2].rewards[1].count, 100);
    // A request without its count sweeps nothing.
    EXPECT_TRUE(decode<MapProtocol::WipeoutResultVO>(testsupport::mapWipeoutReply(fromHex("F2 07"))).sweepRewards.empty());

    const auto tips = decode<std::vector<MapProtocol::MapTipsVO>>(testsupport::mapViewTipsReply());
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[0].extra, 0);
    EXPECT_EQ(tips[1].roleName, "Mira");
    EXPECT_EQ(tips[2].fightId, 7003);

    EXPECT_EQ(decode<int>(testsupport::resultReply(0)), 0);
}

}  // namespace
