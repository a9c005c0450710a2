// The named record readers of these modules: each reads its record's presence
// flag and fields and stops right after them, also when the record is absent.
#include <gtest/gtest.h>

#include <functional>

#include "CoreNetwork/Protocol/ChargeProtocol.h"
#include "CoreNetwork/Protocol/ChatProtocol.h"
#include "CoreNetwork/Protocol/FriendProtocol.h"
#include "CoreNetwork/Protocol/MailProtocol.h"
#include "CoreNetwork/Protocol/NoticeProtocol.h"
#include "CoreNetwork/Protocol/RankProtocol.h"
#include "CoreNetwork/Protocol/TaskProtocol.h"
#include "support/ExactBuffer.h"
#include "support/Hex.h"

using testsupport::fromHex;

namespace {

// Reads one record with a named reader and gives its presence flag.
using RecordRead = std::function<int(ByteCompressReader&)>;

// Wraps a typed reader so that all readers fit one table; VO is deduced from the function's second
// parameter. Each call reads into a new record, so nothing from an earlier row or from the present
// case can show up in the absent one.
template <class VO>
RecordRead readWith(void (*read)(ByteCompressReader&, VO&))
{
    return [read](ByteCompressReader& reader) {
        VO vo;
        read(reader, vo);
        return vo.present;
    };
}

// The row holds only a pointer to the record text, so that text has to outlive the row.
struct SocialReaderRow
{
    const char* name;
    RecordRead read;
    const char* record;  // a present record, hand-computed
};

// The seven fields that both rank elements begin with, behind the presence flag 01: heroId 91 4E =
// 17 + 78 * 128 = 10001, roleName "Ann", playerId AC 02 = 300, quality 4, rank 1, star 3, vipLevel
// 2.
const char* const kElementHead = "01 91 4E 03 41 6E 6E AC 02 04 01 03 02";  // up to vipLevel 2

TEST(SocialReaders, EachReaderStopsAtTheEndOfItsRecord)
{
    // Several rows hold the six-byte number 80 80 80 80 80 20. Its only set bits are in the last
    // group: 32 shifted left by 35 is 2^40, too large for 32 bits, so a reader that took the field
    // for an int32 would not come out right.
    const SocialReaderRow rows[] = {
        {"TaskUnitsPushVO", readWith(&TaskProtocol::readTaskUnitsPushVO), "01  01 01 0A 01 C9 01  05"},
        {"LoopTaskInfoVO", readWith(&TaskProtocol::readLoopTaskInfoVO), "01  02  02 01 02  03 0F 10 11"},
        {"ChatInfo", readWith(&ChatProtocol::readChatInfo), "01  03  01 78  05  01 42  07  01 43"},
        {"SkIvVO", readWith(&ChatProtocol::readSkIvVO), "01  01 61  2A"},
        {"FriendVO", readWith(&FriendProtocol::readFriendVO),
         "01  01 E8 07 05 91 4E 1E 00  03 41 6E 6E  80 80 80 80 80 20  AC 02 04 01 03 02"},
        {"FriendAgreeInfoVO", readWith(&FriendProtocol::readFriendAgreeInfoVO), "01  02 AC 02 05  00"},
        {"FriendLeaveMsgVO", readWith(&FriendProtocol::readFriendLeaveMsgVO),
         "01  91 4E  02 68 69  03 41 6E 6E  04 03  80 80 80 80 80 20  0C"},
        {"ChargeResultVO", readWith(&ChargeProtocol::readChargeResultVO),
         "01  FF 01  AC 02  80 80 80 80 80 20  01 02 03"},
        {"MailVO", readWith(&MailProtocol::readMailVO),
         "01  00 00 00 07 00  01 01 01 02 03 04  00 05 01 42 00 00 00 02"},
        {"NoticeVO", readWith(&NoticeProtocol::readNoticeVO), "01  0A 05 00 00 01 00 00 03"},
        {"PlayerEventNoticeVO", readWith(&NoticeProtocol::readPlayerEventNoticeVO),
         "01  07  02 03 41 6E 6E 03 33 23 78"},
        {"ArenaAndFCRankVO", readWith(&RankProtocol::readArenaAndFCRankVO), "01  05 09  00"},
        {"EvilMstRankVO", readWith(&RankProtocol::readEvilMstRankVO), "01  05 09  00"},
    };
    // Adds fightCapacity E8 07 = 104 + 7 * 128 = 1000 and level 1E = 30. This string and the next
    // must stay alive and unchanged until the loop ends, because the rows keep their c_str()
    // pointers.
    const std::string arenaElement = std::string(kElementHead) + " E8 07 1E";
    // Adds finishTime 1,700,000,000,000 in six bytes, then value 1000.
    const std::string evilElement = std::string(kElementHead) + " 80 D0 95 FF BC 31 E8 07";
    // Copied into a vector because the two element rows are put together at run time and can't
    // stand in the fixed array.
    std::vector<SocialReaderRow> all(std::begin(rows), std::end(rows));
    all.push_back({"ArenaAndFCRankElementVO", readWith(&RankProtocol::readArenaAndFCRankElementVO),
                   arenaElement.c_str()});
    all.push_back(
        {"EvilMstRankElementVO", readWith(&RankProtocol::readEvilMstRankElementVO), evilElement.c_str()});

    for (const SocialReaderRow& row : all) {
        // In the absent case the whole record is replaced by one 00, so each reader has to stop
        // after the flag whatever its record would hold.
        for (const bool present : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (present ? " present" : " absent"));
            // The record, then an int32 42 that must be left for the next read.
            testsupport::ExactBuffer buffer(
                testsupport::concat({present ? fromHex(row.record) : fromHex("00"), fromHex("2A")}));
            ByteCompressReader reader(buffer.data(), buffer.size());
            EXPECT_EQ(present ? 1 : 0, row.read(reader));
            // Fatal, since position and values mean nothing after a failed read. It ends the whole
            // test, so later rows do not run.
            ASSERT_FALSE(reader.failed());
            // One byte left is the 2A. More would mean the reader stopped early, none that it read
            // into the next value.
            EXPECT_EQ(1u, reader.getRemaining());
            EXPECT_EQ(42, reader.readInt32());
        }
    }
}

}  // namespace
