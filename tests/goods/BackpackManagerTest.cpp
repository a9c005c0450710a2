/*
 * Drives the backpack manager with hand-built wire messages and checks the packages, the requests
 * it sends, the tips and the order in which listeners are told. Small builders encode goods,
 * pieces and whole backpack messages. The fixture delivers them as pushes on module 4 or as
 * replies to recorded requests, which are numbered from 0 in the order they were sent. One
 * listener sits on packages 0, 2 and 3 and on the manager's own events, so a single list shows the
 * order across all of them. Package 0 is the main backpack, 2 the shop's and 3 holds worn pieces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Net.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GoodsWorld.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/ScriptedReplies.h"
#include "support/ShownTip.h"
#include "testing/Harness.h"

using testsupport::Bytes;
using testsupport::concat;
using testsupport::fromHex;

namespace {

// Writes seven bits per byte, lowest group first, with the high bit set while more follow. 300 is
// 2 * 128 + 44, so it becomes AC 02. The do loop makes zero one byte, 00, instead of none.
Bytes varint(long long llValue)
{
    // Shifting an unsigned value brings in zeros, so the loop also ends for a negative number,
    // after ten bytes.
    unsigned long long llBits = static_cast<unsigned long long>(llValue);
    Bytes bytes;
    do {
        unsigned char byte = llBits & 0x7F;
        llBits >>= 7;
        if (llBits) byte |= 0x80;
        bytes.push_back(byte);
    } while (llBits);
    return bytes;
}

// present, package, base id, count, expiry 0, flag 0, grid index 0, goods id.
Bytes goodsBytes(int nPackage, int nBaseId, long long llId, int nCount)
{
    // The id is the third argument but goes last on the wire. Package 0, base id 10007, id 9 and
    // count 5 give 01 00 97 4E 05 00 00 00 09.
    return concat({fromHex("01"), varint(nPackage), varint(nBaseId), varint(nCount), fromHex("00 00 00"), varint(llId)});
}

// present, attributes "", wearer, fight capacity, goods, no gems, not new, refine 0, star 0, wearer type,
// bless 0.
Bytes equipBytes(int nPackage, int nBaseId, long long llId, long long llWearer = 0, int nWearerType = 0,
                 int nFightCapacity = 0, int nCount = 1)
{
    // The goods record sits in the middle, which separates the wearer's id in front from the
    // wearer's type near the end. A type of 0 stands for the role and 2 for a pet.
    return concat({fromHex("01 00"), varint(llWearer), varint(nFightCapacity), goodsBytes(nPackage, nBaseId, llId, nCount),
                   fromHex("00 00 00 00"), varint(nWearerType), fromHex("00")});
}

Bytes itemBytes(int nPackage, int nBaseId, long long llId, int nCount)
{
    // The goods record brings its own present byte, so an item starts with two of them.
    return concat({fromHex("01"), goodsBytes(nPackage, nBaseId, llId, nCount)});
}

// A message of that command holding a BackpackVO.
Bytes backpackMessage(int nCommand, const std::vector<Bytes>& equips, const std::vector<Bytes>& items)
{
    // Each list is preceded by its length, and both lengths are written even when the lists are
    // empty: command 101 with nothing in it is 65 01 00 00.
    Bytes bytes = concat({varint(nCommand), fromHex("01"), varint(static_cast<long long>(equips.size()))});
    for (const Bytes& equip : equips) bytes = concat({bytes, equip});
    bytes = concat({bytes, varint(static_cast<long long>(items.size()))});
    for (const Bytes& item : items) bytes = concat({bytes, item});
    return bytes;
}

// Both interfaces write to one list, so comparing it whole checks the order and also that nobody
// else was told.
struct Listener : IBackPackEvent, IBackServeEvent
{
    void onGoodsUpdate(GridBackpack* pPackage) override { events.push_back("package" + std::to_string(pPackage->getPackageType())); }
    void onDressUpdate() override { events.push_back("dress"); }
    void onUndressUpdate() override { events.push_back("undress"); }
    void backGoodsUpdate() override { events.push_back("goods"); }
    void backQueryEquipUpdate(const std::vector<ItemProtocol::EquipVO>& equips) override
    {
        events.push_back("queryEquip" + std::to_string(equips.size()));
    }
    std::vector<std::string> events;
};

// Counts completions instead of keeping a flag, so a task that ended twice would show.
struct TaskWatch : ITaskMonitor
{
    void onTaskComplete(CCTask*) override { ++nCompleted; }
    int nCompleted = 0;
};

// Role 4242 at level 20 is the wearer and the level that the tests' pieces are measured against.
class BackpackManagerTest : public ::testing::Test
{
protected:
    BackpackManagerTest()
    {
        goodstest::loadTables(m_harness);
        Singleton<NetWorkCtrl>::instance();
        m_pManager = Singleton<BackpackManager>::instance();
        m_pManager->startRun();
        testsupport::setOwnAttributes({{RoleKey::kPlayerId, 4242}, {RoleKey::kLevel, 20}});
        // The packages keep the address of m_listener, so the destructor takes it off each of them
        // again before the member goes away.
        for (int nType : {0, 2, 3}) m_pManager->getPackage(nType)->m_backPackEvents.addNotifyInterface(&m_listener);
        m_pManager->m_backServeEvents.addNotifyInterface(&m_listener);
    }
    ~BackpackManagerTest() override
    {
        for (int nType : {0, 2, 3}) m_pManager->getPackage(nType)->m_backPackEvents.removeNotifyInterface(&m_listener);
        m_pManager->m_backServeEvents.removeNotifyInterface(&m_listener);
        m_pManager->stopRun();
    }

    void push(const Bytes& message) { m_sink.deliverPush(4, message); }
    GridBackpack* package(int nType) { return m_pManager->getPackage(nType); }
    // Holds pieces: in the main backpack (wearer 0) or worn.
    void hold(const std::vector<Bytes>& equips)
    {
        // Delivered as a push, so it adds to what the packages hold, and the listeners hear it.
        // Their events are cleared to leave only what the test itself causes.
        push(backpackMessage(101, equips, {}));
        m_listener.events.clear();
    }
    // Counts by method on module 4, so other requests in the sink do not disturb the number. The
    // comparison adds 1 or 0.
    int sent(int nMethod) const
    {
        int nCount = 0;
        for (const auto& request : m_sink.requests()) nCount += request.module == 4 && request.method == nMethod;
        return nCount;
    }

    // The sink and the listener are declared before the harness and so are destroyed after it,
    // which keeps both alive during its teardown.
    testsupport::RecordingRequestSink m_sink;
    Listener m_listener;
    cocos2d::testing::Harness m_harness;
    BackpackManager* m_pManager = nullptr;
};

TEST_F(BackpackManagerTest, LoginOpensTheGridsAsksForTheListAndEndsOnlyOnItsReply)
{
    // A count of 60 opens grids 0 to 59, which report state 2. Grid 60 is the first closed one,
    // with state 0, and the package has 100 grids either way.
    testsupport::setOwnAttributes({{RoleKey::kGridCount, 60}});
    TaskWatch watch;
    CCTask* pTask = m_pManager->getLoadTasks();
    ASSERT_NE(pTask, nullptr);
    pTask->startTask(&watch);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().module, 4);
    EXPECT_EQ(m_sink.last().method, 1);
    EXPECT_TRUE(m_sink.last().body().empty());
    GridBackpack* pMain = package(0);
    EXPECT_EQ(pMain->getGridCount(), 100);
    EXPECT_EQ(pMain->getGridByIndex(59)->getState(), 2);
    EXPECT_EQ(pMain->getGridByIndex(60)->getState(), 0);
    // Sending the request is not enough to end the task; it has to wait for the list.
    EXPECT_EQ(watch.nCompleted, 0);

    // Package 3 comes first in the message; the main backpack is still updated first.
    m_sink.deliverReply(0, backpackMessage(1, {equipBytes(3, 30002, 7, 4242, 0), equipBytes(0, 30001, 8)},
                                           {itemBytes(0, 10007, 9, 5)}));
    EXPECT_EQ(watch.nCompleted, 1);
    // The reply to the login request tells the packages only. A push of the same kind of list also
    // tells the serve listeners with "goods".
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"package0", "package3"}));
    EXPECT_EQ(pMain->getGoodsNumBaseId(kGoodsTypeItem, 10007), 5);
    // The lookup takes the wearer's type, the wearer's id and the slot; piece 30002 belongs to
    // slot 2.
    EXPECT_NE(package(3)->getEquipMoByIdAndType(0, 4242, 2), nullptr);
}

// The scripted game server answers the running client's load step with this list.
TEST_F(BackpackManagerTest, TheScriptedServersPackageListCompletesTheLoad)
{
    TaskWatch watch;
    m_pManager->getLoadTasks()->startTask(&watch);
    // The scripted reply lacks the command number, so 01 is put in front as on the wire.
    m_sink.deliverReply(0, concat({fromHex("01"), testsupport::packageListReply()}));
    EXPECT_EQ(watch.nCompleted, 1);
    EXPECT_EQ(package(0)->getGoodsNumBaseId(kGoodsTypeItem, 10007), 5);
    EXPECT_EQ(package(0)->getGoodsNumBaseId(kGoodsTypeItem, 1001), 2);
    EXPECT_NE(package(3)->getEquipMoByIdAndType(0, testsupport::kScriptedRoleId, 2), nullptr);
}

// An empty backpack would hide the player's goods: the list the loading screen waits for fails to the
// network's box and relogin, and the task waits for the next load.
TEST_F(BackpackManagerTest, ALoginListThatCannotBeReadIsTheNetworksFailure)
{
    std::vector<int> failed;
    // The handler is global and captures a local vector by reference, so the previous one must be
    // put back before this test returns.
    protocol::ReplyFailure previous =
        protocol::setReplyFailure([&failed](int nModule, int nMethod) { failed = {nModule, nMethod}; });
    TaskWatch watch;
    CCTask* pTask = m_pManager->getLoadTasks();
    pTask->startTask(&watch);
    // Command 1, present, then a length of five pieces with no bytes behind it, so reading runs
    // out at the first piece.
    m_sink.deliverReply(0, fromHex("01 01 05"));
    protocol::setReplyFailure(std::move(previous));
    EXPECT_EQ(failed, (std::vector<int>{Module_Item, 1}));
    EXPECT_EQ(watch.nCompleted, 0);
    EXPECT_EQ(package(0)->getGoodsCount(), 0);
    // The next load's reply would end it.
    pTask->completeTask();
}

TEST_F(BackpackManagerTest, APushOfShopGoodsTellsOnlyTheShopBackpackThenTheServeListeners)
{
    push(backpackMessage(101, {}, {itemBytes(2, 1001, 3, 2)}));
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"package2", "goods"}));
    // One stack of two counts as one: the goods are counted, not their quantity.
    EXPECT_EQ(package(2)->getGoodsCount(), 1);
}

TEST_F(BackpackManagerTest, RecordsNamingNoPackageAndGoodsNotHeldAreDroppedWithALogLine)
{
    // Lines logged during the fixture's setup would otherwise be counted below.
    m_harness.captureLog().clear();
    // Packages 1, 4 and 9 account for the three dropped records. The fourth names the main
    // backpack but has count 0 for goods it never held, which gives the other log line.
    push(backpackMessage(101, {equipBytes(1, 30001, 1), equipBytes(4, 30001, 2)},
                         {itemBytes(9, 1001, 3, 1), itemBytes(0, 1001, 4, 0)}));
    EXPECT_EQ(m_harness.captureLog().count("which does not exist; dropped"), 3);
    EXPECT_EQ(m_harness.captureLog().count("it does not hold; ignored"), 1);
    for (int nType : {0, 2, 3}) EXPECT_EQ(package(nType)->getGoodsCount(), 0);
    m_pManager->getPackage(3)->removeGoodsById(55, kGoodsTypeEquip);
    EXPECT_EQ(m_harness.captureLog().count("nothing removed"), 1);
}

TEST_F(BackpackManagerTest, OnePutOnAtATimeUntilTheReplyOrAReset)
{
    hold({equipBytes(0, 30001, 11), equipBytes(0, 30002, 12)});
    m_pManager->reqDressEquip(0, 11, 0);
    m_pManager->reqDressEquip(0, 12, 0);
    // The second call is held back, so the last body is still that of piece 11.
    EXPECT_EQ(sent(62), 1);
    EXPECT_TRUE(m_harness.captureLog().contains("waiting for last dress operation"));
    // Unit 0 (the role), piece 11.
    EXPECT_EQ(m_sink.last().body(), fromHex("00 0b"));

    // The reply is lost with the connection; after the reset a new put-on goes out.
    Singleton<NetWorkCtrl>::instance()->clearDataQueue();
    m_pManager->reqDressEquip(77, 12, 0);
    EXPECT_EQ(sent(62), 2);
    EXPECT_EQ(m_sink.last().body(), fromHex("4d 0c"));
}

TEST_F(BackpackManagerTest, PutOnRepliesMovePiecesAndTellTheListeners)
{
    // Pieces 11 and 12 wait in the main backpack, while 13 is already worn by the role.
    hold({equipBytes(0, 30001, 11), equipBytes(0, 30002, 12), equipBytes(3, 30003, 13, 4242, 0)});
    m_pManager->reqDressEquip(0, 11, 0);
    // 3e is command 62 and the next byte the result. Each later reply uses the next request
    // number, so it also shows that the request really went out.
    m_sink.deliverReply(0, fromHex("3e 01"));
    EXPECT_EQ(package(0)->getGoodsByKey("1_11"), nullptr);
    EXPECT_EQ(testsupport::takeShownTip(), "Equipment put on.");
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"package0", "dress"}));

    // Result 3 with replaced id 0 takes nothing off the worn package.
    m_listener.events.clear();
    m_pManager->reqDressEquip(0, 12, 0);
    m_sink.deliverReply(1, fromHex("3e 03"));
    EXPECT_EQ(package(0)->getGoodsByKey("1_12"), nullptr);
    // Neither put-on reply adds to this package: it still holds piece 13 alone.
    EXPECT_EQ(package(3)->getGoodsCount(), 1);
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"package0", "dress"}));

    // A refusal keeps the packages and frees the way.
    m_pManager->reqUndressEquip(13);
    m_sink.deliverReply(2, fromHex("3f 09"));
    EXPECT_EQ(package(3)->getGoodsCount(), 1);
    // The second attempt becomes request 3, which proves that the refusal did not leave the
    // manager waiting.
    m_pManager->reqUndressEquip(13);
    m_sink.deliverReply(3, fromHex("3f 02"));
    EXPECT_EQ(package(3)->getGoodsCount(), 0);
    EXPECT_EQ(testsupport::takeShownTip(), "Equipment taken off.");
}

TEST_F(BackpackManagerTest, OneKeyPutOnAsksOnlyWhenABetterPieceCanBeWorn)
{
    struct Row
    {
        const char* pszCase;
        std::vector<Bytes> held;
        long long llUnit;
        int nType;
        const char* pszTip;
        Bytes body;
    };
    // The first row is a tie, 50 against 50, and the second offers 260 in a piece that level 20
    // cannot wear. In the last row the role's worn piece does not count for pet 300, whose slots
    // are empty. An empty body means that no request is expected, which differs from the role's
    // single byte 00.
    const Row rows[] = {
        {"every slot wears its best", {equipBytes(3, 30001, 1, 4242, 0, 50), equipBytes(0, 30001, 2, 0, 0, 50)}, 0, 0,
         "Every slot already wears its best piece.", {}},
        {"better pieces only above the level", {equipBytes(3, 30001, 1, 4242, 0, 50), equipBytes(0, 30102, 2, 0, 0, 260)},
         0, 0, "Better pieces need a higher level.", {}},
        {"an empty slot with a usable piece, for the role", {equipBytes(0, 30002, 2)}, 0, 0, "", fromHex("00")},
        {"a pet's empty slot", {equipBytes(3, 30001, 1, 4242, 0), equipBytes(0, 30002, 2)}, 300, 2, "", varint(300)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCase);
        // Pushes add to the packages, so pieces of the previous row would otherwise take part in
        // this one.
        for (int nType : {0, 3}) package(nType)->removeAllGoods();
        hold(row.held);
        // The sink keeps the requests of earlier rows, so only the growth from here on belongs to
        // this row.
        const std::size_t nBefore = m_sink.requests().size();
        m_pManager->reqOneKeyLoadEquip(row.llUnit, row.nType);
        EXPECT_EQ(testsupport::takeShownTip(), row.pszTip);
        if (row.body.empty()) {
            EXPECT_EQ(m_sink.requests().size(), nBefore);
        } else {
            ASSERT_EQ(m_sink.requests().size(), nBefore + 1);
            EXPECT_EQ(m_sink.last().method, 66);
            EXPECT_EQ(m_sink.last().body(), row.body);
        }
    }
}

TEST_F(BackpackManagerTest, AnEqualScoreIsNotBetter)
{
    hold({equipBytes(3, 30001, 1, 4242, 0, 50), equipBytes(0, 30001, 2, 0, 0, 50), equipBytes(0, 30001, 3, 0, 0, 51)});
    auto* pWorn = package(3)->getEquipMoByIdAndType(0, 4242, 1);
    // The piece with 51 beats the worn 50. Once it is removed, only the equal 50 is left and the
    // answer turns to no.
    EXPECT_TRUE(m_pManager->checkBetterEquipDefaultBackpack(pWorn, 1, true));
    package(0)->removeGoodsById(3, kGoodsTypeEquip);
    EXPECT_FALSE(m_pManager->checkBetterEquipDefaultBackpack(pWorn, 1, true));
    // A null piece stands for an empty slot, where whatever fits is better. Slot 6 has no
    // candidate in the backpack, so it stays false even when empty.
    EXPECT_TRUE(m_pManager->checkBetterEquipDefaultBackpack(nullptr, 1, true));
    EXPECT_FALSE(m_pManager->checkBetterEquipDefaultBackpack(nullptr, 6, true));
}

TEST_F(BackpackManagerTest, OneKeyTakeOffOfAUnitWearingNothingSendsNothing)
{
    m_pManager->reqOneKeyUnloadEquip(0, 0);
    EXPECT_EQ(testsupport::takeShownTip(), "Nothing is worn.");
    // The refused call leaves no request behind, so the take-off that follows is number 0 for its
    // reply.
    EXPECT_TRUE(m_sink.requests().empty());

    hold({equipBytes(3, 30001, 1, 4242, 0), equipBytes(3, 30002, 2, 4242, 0)});
    m_pManager->reqOneKeyUnloadEquip(0, 0);
    ASSERT_EQ(sent(65), 1);
    EXPECT_EQ(m_sink.last().body(), fromHex("00"));
    // Both pieces come off: the reply lists them without a wearer, result 0.
    m_sink.deliverReply(0, concat({fromHex("41 01 02"), equipBytes(0, 30001, 1), equipBytes(0, 30002, 2), fromHex("00")}));
    // The reply names package 0 for the same ids 1 and 2, so they have to leave the worn package
    // as well as appear in the main one.
    EXPECT_EQ(package(3)->getGoodsCount(), 0);
    EXPECT_EQ(package(0)->getGoodsCount(), 2);
    // The dressing is told before the packages, so a sheet redraws its slots on their change.
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"dress", "package0", "package3", "goods"}));
}

TEST_F(BackpackManagerTest, LookupsTellTheServeListenersWithoutChangingThePackages)
{
    m_pManager->reqQueryUserEquip({5, 6});
    EXPECT_EQ(m_sink.last().method, 61);
    // The ids go out as a list with its length in front: two entries, 5 and 6.
    EXPECT_EQ(m_sink.last().body(), fromHex("02 05 06"));
    // Only one of the two pieces asked for comes back, and the listener's count follows the reply.
    // The record names package 0, yet the main backpack stays empty.
    m_sink.deliverReply(0, concat({fromHex("3d 01"), equipBytes(0, 30001, 5)}));
    EXPECT_EQ(m_listener.events, (std::vector<std::string>{"queryEquip1"}));
    EXPECT_EQ(package(0)->getGoodsCount(), 0);
}

TEST_F(BackpackManagerTest, AGridExpansionOpensOneMoreGrid)
{
    testsupport::setOwnAttributes({{RoleKey::kGridCount, 50}});
    // Command 5 with result 0. Starting from 50 open grids, index 50 opens as the 51st and index
    // 51 stays closed.
    push(fromHex("05 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "The backpack has one more grid.");
    EXPECT_EQ(package(0)->getGridCount(), 100);
    EXPECT_EQ(package(0)->getGridByIndex(50)->getState(), 2);
    EXPECT_EQ(package(0)->getGridByIndex(51)->getState(), 0);
}

}  // namespace
