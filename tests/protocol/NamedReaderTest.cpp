// The named record readers that features call outside the decoders: each reads
// its record in place and stops right after it.
#include <gtest/gtest.h>

#include <functional>

#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreNetwork/Protocol/BossProtocol.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "support/Hex.h"

using testsupport::fromHex;

namespace {

// One case of the table. The lambda in read owns the record variable, so records of different
// types fit one row type and the loop needs to know nothing of them.
struct ReaderRow
{
    const char* name;
    const char* record;  // the record's bytes; one more byte, 2A, follows on the wire
    // Reads the record and checks one of its fields.
    std::function<void(ByteCompressReader&)> read;
};

TEST(NamedReaders, EachReadsItsRecordAndStopsAfterIt)
{
    // Each checked field has a value that tells it from its neighbours. In the first row petId is
    // the fourth byte, 07, so a reader that is one field off gives 0 instead.
    const ReaderRow rows[] = {
        {"readPetVO", "01 02 00 07 00 00 00 04 00",
         [](ByteCompressReader& reader) {
             PetProtocol::PetVO vo;
             PetProtocol::readPetVO(reader, vo);
             EXPECT_EQ(7, vo.petId);
         }},
        {"readArenaFightLogVO", "01 01 7B 01 02 03 42 6F 62 AC 02 28",
         [](ByteCompressReader& reader) {
             ArenaProtocol::ArenaFightLogVO vo;
             ArenaProtocol::readArenaFightLogVO(reader, vo);
             // The string is a length and its bytes: 03, then 42 6F 62 for "Bob".
             EXPECT_EQ("Bob", vo.roleName);
         }},
        {"readBossDmgRankVO", "01 01 02 03 04 01 78 05",
         [](ByteCompressReader& reader) {
             BossProtocol::BossDmgRankVO vo;
             BossProtocol::readBossDmgRankVO(reader, vo);
             // The last field of the record, behind the string 01 78, so it is 5 only if the
             // string took exactly two bytes.
             EXPECT_EQ(5, vo.value5);
         }},
        {"readEvilMstsShow of an absent record", "00",
         [](ByteCompressReader& reader) {
             GoldMstProtocol::EvilMstsShow vo;
             GoldMstProtocol::readEvilMstsShow(reader, vo);
             // An absent record is the single byte 00, and the 2A behind it must stay unread.
             EXPECT_EQ(0, vo.present);
         }},
        {"readFormationUnitVO", "01 E9 07 90 4E AC 02 0C 0B 16 05 03 02",
         [](ByteCompressReader& reader) {
             EquipTowerProtocol::FormationUnitVO vo;
             EquipTowerProtocol::readFormationUnitVO(reader, vo);
             // Site is 16 hex, that is 22, and sits behind three two-byte numbers: E9 07 is 1001,
             // 90 4E is 10000 and AC 02 is 300.
             EXPECT_EQ(22, vo.site);
         }},
    };
    for (const ReaderRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Held in a named variable because the reader is given a pointer into it.
        const testsupport::Bytes bytes = testsupport::concat({fromHex(row.record), fromHex("2A")});
        ByteCompressReader reader(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        row.read(reader);
        EXPECT_FALSE(reader.failed());
        // 2A is 42 in one byte. A reader that stopped a byte early would give the record's last
        // byte here, 2 for the formation unit; one that went too far would have used up the 2A.
        EXPECT_EQ(42, reader.readInt32());
        EXPECT_FALSE(reader.failed());
    }
}

}  // namespace
