// The named readers of the rank module.
#include <gtest/gtest.h>

#include "CoreNetwork/Protocol/RankProtocol.h"
#include "support/Hex.h"

using namespace RankProtocol;
using testsupport::fromHex;

namespace {

// The two element shapes share their first seven fields; the same bytes after
// vipLevel read differently, and a ten-byte finishTime is read whole.
TEST(RankReaders, ElementShapesDifferAfterTheVipLevel)
{
    const testsupport::Bytes bytes = fromHex(
        "01"                    // present
        "01 00 00 00 00 00 02"  // heroId 1, roleName "", playerId 0, quality 0, rank 0, star 0, vipLevel 2
        "FF FF FF FF FF FF FF FF FF 01"  // evil: finishTime -1, ten bytes
                                         // arena: fightCapacity -1 (five bytes), level 2^29 - 1 (five bytes)
        "2A");                           // evil: value 42; arena: left over
    const char* data = reinterpret_cast<const char*>(bytes.data());

    ByteCompressReader evilReader(data, bytes.size());
    EvilMstRankElementVO evil;
    readEvilMstRankElementVO(evilReader, evil);
    ASSERT_FALSE(evilReader.failed());
    EXPECT_EQ(2, evil.vipLevel);
    EXPECT_EQ(-1, evil.finishTime);
    EXPECT_EQ(42, evil.value);
    EXPECT_EQ(0u, evilReader.getRemaining());

    ByteCompressReader arenaReader(data, bytes.size());
    ArenaAndFCRankElementVO arena;
    readArenaAndFCRankElementVO(arenaReader, arena);
    ASSERT_FALSE(arenaReader.failed());
    EXPECT_EQ(2, arena.vipLevel);
    EXPECT_EQ(-1, arena.fightCapacity);
    EXPECT_EQ((1 << 29) - 1, arena.level);
    EXPECT_EQ(1u, arenaReader.getRemaining());
}

TEST(RankReaders, AbsentPageLeavesTheNextBytesUnread)
{
    const testsupport::Bytes bytes = fromHex("00  2A");
    ByteCompressReader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ArenaAndFCRankVO page;
    readArenaAndFCRankVO(reader, page);
    EXPECT_EQ(0, page.present);
    EXPECT_EQ(1u, reader.getPosition());
    EvilMstRankVO evil;
    ByteCompressReader evilReader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    readEvilMstRankVO(evilReader, evil);
    EXPECT_EQ(0, evil.present);
    EXPECT_EQ(1u, evilReader.getPosition());
}

}  // namespace
