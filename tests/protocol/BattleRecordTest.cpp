// The battle record read by its named readers: the fixtures are consumed to
// their last byte, absent records take one byte, and counts the message does
// not back with bytes are overruns.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "protocol/FightFixtures.h"
#include "support/ExactBuffer.h"

using namespace FightProtocol;
using testsupport::Bytes;
using testsupport::ExactBuffer;
using testsupport::fromHex;

namespace {

// Reads the record with its named reader and expects the bytes used up exactly.
template <class Record>
Record readWhole(const Bytes& fixture, void (*read)(ByteCompressReader&, Record&))
{
    ExactBuffer bytes(fixture);
    ByteCompressReader reader(bytes.data(), bytes.size());
    Record vo;
    read(reader, vo);
    EXPECT_FALSE(reader.failed());
    EXPECT_EQ(0u, reader.getRemaining());
    return vo;
}

TEST(BattleRecord, StartOfAFightIsReadToItsLastByte)
{
    expectStartFightFixture(readWhole(startFightFixture(), &readStartFightVO));
}

TEST(BattleRecord, StoredFightIsReadToItsLastByte)
{
    expectPlaybackFixture(readWhole(playbackFixture(), &readFightPlaybackVO));
}

TEST(BattleRecord, AbsentStartOfAFightIsOneByte)
{
    const Bytes bytes = fromHex("00  2A");
    ByteCompressReader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    StartFightVO vo;
    readStartFightVO(reader, vo);
    EXPECT_EQ(0, vo.present);
    EXPECT_TRUE(vo.enemyUnits.empty());
    EXPECT_EQ(0, vo.result);
    EXPECT_EQ(1u, reader.getPosition());
}

// Each effect reader on its own, on the entries of the opening action.
TEST(BattleRecord, EffectReadersReadOneEntryEach)
{
    EXPECT_EQ(
        300,
        readWhole(fromHex("01 03 64 11 AC 02 01 A9 46 04 01 01 D0 0F 64"), &readActionEffectSkillVO).skillId);
    EXPECT_EQ(7001, readWhole(fromHex("01 04 D9 36 01 A9 46 04"), &readActionEffectBuffVO).buffId);
    EXPECT_EQ(25,
              readWhole(fromHex("01 03 19 01 A9 46 04 01 01 D0 0F 00"), &readActionEffectDotVO).damageValue);
    EXPECT_EQ(1234567,
              readWhole(fromHex("01 01 01 E4 32 02 01 87 AD 4B 00"), &readActionEffectAttrVO).target.unitId);
    EXPECT_EQ(
        1, readWhole(fromHex("01 01 01 A9 46 04 01 01 03 49 6D 70 01 AA 46 04 00"), &readActionEffectCallUpVO)
               .ownSide);
    EXPECT_EQ(77, readWhole(fromHex("01 01 4D 02 01 01 D0 0F 32"), &readActionEffectReliveVO).target.unitId);
    EXPECT_EQ(77, readWhole(fromHex("01 00 01 4D 02 01 01 D0 0F 32"), &readUnitAttributesVO).unit.unitId);
}

TEST(BattleRecord, UnitCountBeyondTheMessageIsAnOverrun)
{
    // enemyUnits claims 32,767 units with two bytes behind the count.
    ExactBuffer bytes(fromHex("01  FF FF 01  01 00"));
    ByteCompressReader reader(bytes.data(), bytes.size());
    StartFightVO vo;
    readStartFightVO(reader, vo);
    EXPECT_TRUE(reader.failed());
    EXPECT_TRUE(vo.enemyUnits.empty());
}

}  // namespace
