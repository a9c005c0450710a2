#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "GameData/DataRecordFactory.h"
#include "GameData/GameData.h"
#include "GameData/RecordArena.h"
#include "GameData/RecordField.h"
#include "GameData/RecordTable.h"
#include "GameData/TableNames.h"
#include "ScopedRecordClass.h"
#include "support/JsonRow.h"
#include "testing/Harness.h"
#include "TestPaths.h"

using namespace cocos2d;

namespace {

// Counts its instances, and keeps a text too long to sit inside the string, so a record destroyed too
// early or never shows.
class CountedRecord : public CCObject
{
public:
    explicit CountedRecord(const RecordRow& row)
        : m_strName(RecordField::readString(row, "name")),
          m_strTitle(m_strName + " of the deep caves, with a title no short string holds")
    {
        ++s_nAlive;
    }
    ~CountedRecord() override { --s_nAlive; }

    std::string m_strName;
    std::string m_strTitle;
    static int s_nAlive;
};

int CountedRecord::s_nAlive = 0;

class CountedTable : public RecordTable<CountedTable, CountedRecord>
{
public:
    using RecordTable::RecordTable;
    CountedRecord* find(int nId) { return recordOfId(nId); }
};

std::string titleOf(CCObject* pRecord)
{
    CountedRecord* pCounted = dynamic_cast<CountedRecord*>(pRecord);
    return pCounted ? pCounted->m_strTitle : "<not a CountedRecord>";
}

// Records made by the loader live in their table's arena; one retained by someone else outlives the
// table and is whole until its last release, and every record is destroyed once.
TEST(RecordArenaTest, ARecordKeptAfterItsTableWentStaysWhole)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(std::string(GAME_TEST_DIR) + "/fixtures/tables/");
    ScopedRecordClass monsterClass("MonsterVo", static_cast<DataRecordFactory::RecordCreator>(nullptr));
    DataRecordFactory::registerRecordClass<CountedRecord>("MonsterVo");
    CCObject* pKept = nullptr;
    {
        GameData data;
        ASSERT_TRUE(data.loadTable(MonsterConfig, "id"));
        // Three rows stored, and the repeated id's record already destroyed.
        EXPECT_EQ(CountedRecord::s_nAlive, 3);
        pKept = data.getRecordFromTableById(MonsterConfig, 9);
        ASSERT_NE(pKept, nullptr);
        pKept->retain();
        EXPECT_EQ(titleOf(data.getRecordFromTableById(MonsterConfig, 7)),
                  "Bramble Imp of the deep caves, with a title no short string holds");
    }
    harness.drainPool();
    EXPECT_EQ(CountedRecord::s_nAlive, 1);
    EXPECT_EQ(titleOf(pKept), "Cave Bat of the deep caves, with a title no short string holds");
    pKept->release();
    EXPECT_EQ(CountedRecord::s_nAlive, 0);
}

// A table class of its own makes its records in its arena too: ids in any order, a repeated id refused,
// and records let go before and after the table.
TEST(RecordArenaTest, ATableOfItsOwnLetsItsRecordsGoInAnyOrder)
{
    cocos2d::testing::Harness harness;
    CountedTable* pTable = static_cast<CountedTable*>(CountedTable::create("MonsterConfig", "id"));
    pTable->retain();
    const int ids[] = {40, 3, 17, 3, -2, 1000};
    for (int nId : ids)
        pTable->makeRecord(jsonRow(R"({"name": "n)" + std::to_string(nId) + "\"}"), nId);
    EXPECT_TRUE(harness.captureLog().contains("MonsterConfig already contain value for key - 3"));
    EXPECT_EQ(CountedRecord::s_nAlive, 5);
    ASSERT_NE(pTable->find(3), nullptr);
    EXPECT_EQ(pTable->find(3)->m_strName, "n3");
    EXPECT_EQ(pTable->find(-2)->m_strName, "n-2");

    CountedRecord* pFirst = pTable->find(40);
    CountedRecord* pLast = pTable->find(1000);
    pFirst->retain();
    pLast->retain();
    pFirst->release();
    pTable->release();
    harness.drainPool();
    EXPECT_EQ(CountedRecord::s_nAlive, 1);
    EXPECT_EQ(pLast->m_strTitle, "n1000 of the deep caves, with a title no short string holds");
    pLast->release();
    EXPECT_EQ(CountedRecord::s_nAlive, 0);
}

typedef std::vector<std::pair<char*, std::size_t>> Rooms;

// No two rooms (start, bytes) overlap.
void expectApart(const Rooms& rooms)
{
    Rooms sorted = rooms;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(sorted[i - 1].first + sorted[i - 1].second, sorted[i].first) << "room " << i << " overlaps";
}

// Rooms of every size across several blocks, one larger than any block, all apart and aligned, written
// whole and given back with the maker gone halfway (the sanitizer build sees any overlap or early free).
TEST(RecordArenaTest, RoomsAreApartAlignedAndOutliveTheMaker)
{
    RecordArena* pArena = new RecordArena();
    Rooms rooms;
    for (std::size_t nBytes = 1; nBytes < 3000; nBytes += 37) {
        char* pRoom = static_cast<char*>(pArena->take(nBytes));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pRoom) % alignof(void*), 0u);
        std::memset(pRoom, static_cast<int>(nBytes & 0xff), nBytes);
        rooms.push_back({pRoom, nBytes});
    }
    const std::size_t nLarge = 200 * 1024;
    char* pLarge = static_cast<char*>(pArena->take(nLarge));
    std::memset(pLarge, 0x5a, nLarge);
    rooms.push_back({pLarge, nLarge});

    expectApart(rooms);

    for (std::size_t i = 0; i < rooms.size(); i += 2) RecordArena::give(rooms[i].first);
    pArena->release();
    for (std::size_t i = 1; i < rooms.size(); i += 2) {
        const std::size_t nBytes = rooms[i].second;
        EXPECT_EQ(std::count(rooms[i].first, rooms[i].first + nBytes, static_cast<char>(nBytes & 0xff)),
                  static_cast<std::ptrdiff_t>(nBytes));
        RecordArena::give(rooms[i].first);
    }
}

// Rooms of one size taken one after another lie one after another, but where a block starts.
std::size_t blockStartsIn(const Rooms& rooms, std::size_t nFrom, std::size_t nTo)
{
    const std::ptrdiff_t nStep = rooms[1].first - rooms[0].first;
    std::size_t nStarts = 0;
    for (std::size_t i = nFrom + 1; i < nTo; ++i)
        if (rooms[i].first - rooms[i - 1].first != nStep) ++nStarts;
    return nStarts;
}

// What a table leaves unfilled in its arena is the room left in its last block: a table of any size
// leaves at most a small block's worth, or about a seventeenth of its records when they are many (blocks
// of a fixed size, and past 1 MB huge pages of 2 MB, had left up to a block or a huge page a table). The
// room left is measured by taking more rooms until one starts a block.
TEST(RecordArenaTest, ATablesLastBlockLeavesLittleRoom)
{
    const std::size_t nSize = 136;
    for (std::size_t nRows : {20u, 300u, 1500u, 9000u}) {
        SCOPED_TRACE(nRows);
        RecordArena* pArena = new RecordArena();
        Rooms rooms;
        const auto takeRoom = [&] {
            char* pRoom = static_cast<char*>(pArena->take(nSize));
            std::memset(pRoom, static_cast<int>(rooms.size() & 0xff), nSize);
            rooms.push_back({pRoom, nSize});
        };
        for (std::size_t i = 0; i < nRows; ++i) takeRoom();
        const std::size_t nBlocks = blockStartsIn(rooms, 0, rooms.size());
        std::size_t nFit = 0;
        for (takeRoom(); blockStartsIn(rooms, rooms.size() - 2, rooms.size()) == 0; takeRoom()) ++nFit;
        EXPECT_LE(nFit * nSize, std::max<std::size_t>(20 * 1024, nRows * nSize / 12)) << nBlocks << " blocks";
        // Not a block a room either.
        EXPECT_LE(nBlocks, 5u + nRows / 50);
        expectApart(rooms);
        pArena->release();
        for (std::size_t i = 0; i < rooms.size(); ++i)
            ASSERT_EQ(std::count(rooms[i].first, rooms[i].first + nSize, static_cast<char>(i & 0xff)),
                      static_cast<std::ptrdiff_t>(nSize));
        for (const auto& room : rooms) RecordArena::give(room.first);
    }
}

// A large table's rooms, across many blocks, and a room larger than a huge page, which gets a mapping of
// its own. Every room stays apart and whole, and
// the last given back (after the maker) unmaps them all; the sanitizer build sees any overlap or early
// unmapping.
TEST(RecordArenaTest, ALargeTablesRoomsStayApartAndWholeAcrossMappedBlocks)
{
    RecordArena* pArena = new RecordArena();
    Rooms rooms;
    const std::size_t nSmall = 200;
    for (int i = 0; i < 30000; ++i) {
        char* pRoom = static_cast<char*>(pArena->take(nSmall));
        std::memset(pRoom, i & 0xff, nSmall);
        rooms.push_back({pRoom, nSmall});
    }
    const std::size_t nHuge = (5u << 20) / 2;
    char* pHuge = static_cast<char*>(pArena->take(nHuge));
    std::memset(pHuge, 0x3c, nHuge);
    rooms.push_back({pHuge, nHuge});
    char* pAfter = static_cast<char*>(pArena->take(nSmall));
    std::memset(pAfter, 0x7e, nSmall);
    rooms.push_back({pAfter, nSmall});

    expectApart(rooms);

    pArena->release();
    for (std::size_t i = 0; i < rooms.size(); ++i) {
        const char expected = i < 30000 ? static_cast<char>(i & 0xff) : (i == 30000 ? 0x3c : 0x7e);
        ASSERT_EQ(std::count(rooms[i].first, rooms[i].first + rooms[i].second, expected),
                  static_cast<std::ptrdiff_t>(rooms[i].second))
            << "room " << i;
    }
    for (const auto& room : rooms) RecordArena::give(room.first);
}

}  // namespace
