/*
 * Drives EquipManager through its public calls and checks what comes out: the request bytes, the
 * state of pieces, the tips on show, the analytics and the listener calls. A test sends a request,
 * which the sink records, then hands a hex reply to that last request, and the manager decodes it
 * and notifies the listener. Replies and pushes begin with the method number, so an upgrade reply
 * starts with 01 and a smelt reply with 06. Pieces are either built loose or put in the main
 * backpack, and table rows are replaced for a scope where a rule needs its own numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GoodsWorld.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "support/ScopedTableRow.h"
#include "support/ShownTip.h"
#include "testing/Harness.h"

using goodstest::backpackOf;
using goodstest::equipRecord;
using testsupport::fromHex;

namespace {

// Every notification of the manager, in order, with what it carried.
struct EquipEvents : IUpdateEquipData
{
    void jewelInfo() override { calls.push_back("jewelInfo"); }
    void backEquipTrepanning() override { calls.push_back("backEquipTrepanning"); }
    // Just the result is kept, not the bless or star fields, so tests check those on the piece
    // itself.
    void backUpgradeNew(const EquipProtocol::StrongResultVO& reply) override
    {
        calls.push_back("backUpgradeNew:" + std::to_string(reply.result));
    }
    void updateSmeltMainView() override { calls.push_back("updateSmeltMainView"); }
    // Adding a piece to the smelt selection and removing one both arrive here, so the recorded
    // text is the same for the two and tests tell them apart by order.
    void alterNewEquip(EquipMo* pPiece) override
    {
        calls.push_back("alterNewEquip:" + std::to_string(pPiece->getId()));
    }
    void backSendSmelt(const EquipProtocol::SmeltVO& reply) override
    {
        calls.push_back("backSendSmelt:" + std::to_string(reply.result));
    }
    void backTransfer(const int& nResult) override
    {
        calls.push_back("backTransfer:" + std::to_string(nResult));
    }
    void backRefine(const int& nResult) override { calls.push_back("backRefine:" + std::to_string(nResult)); }

    // Hands over the calls so far and leaves the list empty, so a later check sees nothing but
    // what happened after this one. Tests also call it just to throw away events from their setup.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
    std::vector<std::string> calls;
};

// The analytics, noting also the tip on show when an item use is reported.
struct TipNotingAnalytics : RecordingAnalytics
{
    // The tip is read at the moment of the report, which lets a test prove the order of report and
    // tip; looking after the reply would show the last tip alone.
    void useItem(std::string strItem, int nCount) override
    {
        RecordingAnalytics::useItem(strItem, nCount);
        tipsAtUse.push_back(testsupport::shownTipText());
    }
    std::vector<std::string> tipsAtUse;
};

// Connects the shared EquipManager to the recorders of one test and disconnects it afterwards. The
// manager and the analytics manager are singletons that hold pointers to members of this fixture,
// so whatever the constructor attaches the destructor must detach.
class EquipManagerTest : public ::testing::Test
{
protected:
    // Tables come first because startRun works out the smelt limit from a formula row. The
    // listener and analytics are attached last, so neither sees anything from the start itself.
    EquipManagerTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        m_pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
        m_pEquip = Singleton<EquipManager>::instance();
        m_pEquip->startRun();
        m_pEquip->m_equipEvents.addNotifyInterface(&m_events);
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    }
    // The body runs before the members are destroyed, so the analytics and the listener are taken
    // out of the singletons while they still exist. Draining the pool last lets go of objects
    // released by closing the boards.
    ~EquipManagerTest() override
    {
        Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
        m_pEquip->m_equipEvents.removeNotifyInterface(&m_events);
        m_pEquip->stopRun();
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
    }

    // A piece of the base with the id, star and refine level, not in any package.
    static EquipMo* piece(int nBaseId, long long llId, int nStar = 0, int nRefine = 0)
    {
        EquipMo* pPiece = EquipMo::create(nBaseId);
        pPiece->setId(llId);
        // The star setter takes a signed char; the stars used here run from 0 to 10, well inside
        // its range.
        pPiece->setStarLevel(static_cast<signed char>(nStar));
        pPiece->setRefineLevel(nRefine);
        return pPiece;
    }
    // Puts pieces of these bases into the main backpack, ids from 1 on.
    void holdPieces(const std::vector<int>& baseIds)
    {
        std::vector<ItemProtocol::EquipVO> records;
        for (std::size_t i = 0; i < baseIds.size(); ++i)
            records.push_back(equipRecord(kPackageMain, baseIds[i], static_cast<long long>(i + 1)));
        // Backpack keys for pieces are "1_" and the id, so the first base given here is found as
        // "1_1". Calling this twice reuses the same ids from 1.
        m_pMain->updateBackpack(backpackOf(records));
    }
    std::vector<int> selectedBases() const
    {
        std::vector<EquipMo*> selected;
        // The list is filled in selection order, and the tests compare that order as well as the
        // contents.
        m_pEquip->getSmeltSelectList(selected);
        std::vector<int> bases;
        for (EquipMo* pPiece : selected) bases.push_back(static_cast<int>(pPiece->getGoodsVo()->getBaseId()));
        return bases;
    }
    // Delivers the reply to the last request sent.
    void reply(const char* pszHex) { m_sink.deliverReply(m_sink.requests().size() - 1, fromHex(pszHex)); }
    // Searches the whole captured log, so text from an earlier step also counts; a test that
    // repeats a check must clear the log in between.
    bool logged(const std::string& strText) { return m_harness.captureLog().contains(strText); }

    testsupport::RecordingRequestSink m_sink;
    TipNotingAnalytics m_analytics;
    EquipEvents m_events;
    // Declared after the sink, analytics and events, so it is built after them and destroyed
    // before them; they are still there while the harness shuts down.
    cocos2d::testing::Harness m_harness;
    // Borrowed from the backpack manager, as the next pointer is from its singleton; the fixture
    // deletes neither.
    GridBackpack* m_pMain = nullptr;
    EquipManager* m_pEquip = nullptr;
};

TEST_F(EquipManagerTest, RequestsCarryTheirExactBodies)
{
    // One piece with id 9 and one item with id 5, so the sell cases can look up "1_9" and "0_5".
    // The prefix is 1 for a piece and 0 for an item.
    m_pMain->updateBackpack(
        backpackOf({equipRecord(kPackageMain, 30001, 9)}, {goodstest::itemRecord(0, 21002, 5, 3)}));
    const struct
    {
        const char* pszName;
        std::function<void(EquipManager*)> send;
        int nModule;
        int nMethod;
        const char* pszBody;
    } cases[] = {
        {"upgrade paying gold",
         [](EquipManager* p) {
             // The payment choice is state on the manager and must be set before the request: it
             // becomes the last byte, 01 for gold and 02 for crystal. The second argument, 7 here,
             // does not appear in the body.
             p->setUpgradeWithCrystal(false);
             p->reqEquipUpgrade(88001, 7);
         },
         13, 1, "C1 AF 05  01"},
        {"upgrade paying crystal",
         [](EquipManager* p) {
             p->setUpgradeWithCrystal(true);
             p->reqEquipUpgrade(88001, 0);
         },
         13, 1, "C1 AF 05  02"},
        {"smelt",
         [](EquipManager* p) {
             // Lists start with their count. Ids are packed seven bits to a byte, low bits first:
             // 88001 is 65 + 47 x 128 + 5 x 16384, giving C1 AF 05, where the high bit marks that
             // more bytes follow. The 5 fits in one byte.
             p->reqSendSmelt({88001, 5});
         },
         13, 6, "02  C1 AF 05  05"},
        {"transfer, source first", [](EquipManager* p) { p->reqTransferEquip(5, 6); }, 13, 7, "05  06"},
        {"sell the pieces among the goods",
         [this](EquipManager* p) {
             // The item is dropped and the piece is sent, hence a count of 1 and id 9. With items
             // alone, as in the next case, the request still goes out with a count of 0.
             p->reqSellEquip({m_pMain->getGoodsByKey("0_5"), m_pMain->getGoodsByKey("1_9")});
         },
         13, 8, "01  09"},
        {"sell items only", [this](EquipManager* p) { p->reqSellEquip({m_pMain->getGoodsByKey("0_5")}); }, 13,
         8, "00"},
        {"refine", [](EquipManager* p) { p->reqRefineEquip(88001); }, 13, 9, "C1 AF 05"},
        {"forge", [](EquipManager* p) { p->reqSendForge(3); }, 4, 80, "03  01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Without this the count below would include the requests of earlier cases.
        m_sink.clear();
        c.send(m_pEquip);
        // Asserted rather than expected, since last() needs a recorded request to read. A failure
        // here ends the whole test, not just this case.
        ASSERT_EQ(m_sink.requests().size(), 1u);
        EXPECT_EQ(m_sink.last().module, c.nModule);
        EXPECT_EQ(m_sink.last().method, c.nMethod);
        EXPECT_EQ(m_sink.last().body(), fromHex(c.pszBody));
    }
}

TEST_F(EquipManagerTest, AnUpgradeReplyRaisesTheStarOrKeepsTheBless)
{
    EquipMo* pPiece = piece(30101, 41, 4);
    pPiece->setBlessValue(30);
    m_pEquip->setEquipMoUpgrade(pPiece);
    m_pEquip->reqEquipUpgrade(41);
    // Present, bless gain 5, bless 0, result 0, star up.
    reply("01  01 05 00 00 01");
    // The star goes up by one from 4. The bless becomes the 0 of the reply, neither the old 30 nor
    // 30 plus the gain of 5.
    EXPECT_EQ(pPiece->getStarLevel(), 5);
    EXPECT_EQ(pPiece->getBlessValue(), 0);
    EXPECT_EQ(m_events.take(), std::vector<std::string>{"backUpgradeNew:0"});
    EXPECT_EQ(testsupport::takeShownTip(), "The star rose!");

    pPiece->setStarLevel(4);
    pPiece->setBlessValue(30);
    m_pEquip->reqEquipUpgrade(41);
    // Bless 45, result 0, no star.
    reply("01  01 0F 2D 00 00");
    // The bytes 0F and 2D are a gain of 15 and a bless of 45. The piece takes the 45 as its new
    // total, and the result 0 by itself does not raise the star.
    EXPECT_EQ(pPiece->getStarLevel(), 4);
    EXPECT_EQ(pPiece->getBlessValue(), 45);
    EXPECT_EQ(m_analytics.m_events, std::vector<std::string>{}) << "no stones were recorded";
}

TEST_F(EquipManagerTest, TheRecordedStonesAreReportedOnceOnSuccess)
{
    // The stone count and name are set before the request and wait on the manager until a reply
    // arrives.
    m_pEquip->setEquipMoUpgrade(piece(30101, 41, 1));
    m_pEquip->setStrenStoneCount(3);
    m_pEquip->setStrenStoneName("Star Stone");
    m_pEquip->reqEquipUpgrade(41);
    reply("01  01 05 00 00 01");
    EXPECT_EQ(m_analytics.m_events, std::vector<std::string>{"useItem:Star Stone:3"});
    // The tip of the code was on show when the stones were reported; the success tip came after.
    EXPECT_EQ(m_analytics.tipsAtUse, std::vector<std::string>{"Done."});
    EXPECT_EQ(testsupport::takeShownTip(), "The star rose!");
    // Count and name are cleared together after the report; otherwise the next success would
    // report the same stones again.
    EXPECT_EQ(m_pEquip->getStrenStoneCount(), 0);
    EXPECT_EQ(m_pEquip->getStrenStoneName(), "");

    m_pEquip->reqEquipUpgrade(41);
    reply("01  01 05 00 00 01");
    // The second upgrade also succeeds, but with no stones recorded since the first, the list
    // stays at one entry.
    EXPECT_EQ(m_analytics.m_events.size(), 1u);
}

TEST_F(EquipManagerTest, AnUpgradeReplyWithoutAPieceStillNotifiesAndTips)
{
    // No piece is set for upgrade here. The listener call and the tip depend on the reply alone,
    // so they must not sit behind a check for the piece.
    m_pEquip->reqEquipUpgrade(41);
    reply("01  01 05 00 00 01");
    EXPECT_EQ(m_events.take(), std::vector<std::string>{"backUpgradeNew:0"});
    EXPECT_EQ(testsupport::takeShownTip(), "The star rose!");
}

TEST_F(EquipManagerTest, AnAbsentUpgradeRecordIsARefusal)
{
    EquipMo* pPiece = piece(30101, 41, 4);
    pPiece->setBlessValue(30);
    m_pEquip->setEquipMoUpgrade(pPiece);
    m_pEquip->setStrenStoneCount(3);
    m_pEquip->setStrenStoneName("Star Stone");
    m_pEquip->reqEquipUpgrade(41);
    // The 00 after the method says that no record follows. Listeners get -1 so they can still
    // react, while the piece, the tip and the recorded stones stay as they were, so the count is
    // still 3.
    reply("01  00");
    EXPECT_EQ(pPiece->getStarLevel(), 4);
    EXPECT_EQ(pPiece->getBlessValue(), 30);
    EXPECT_EQ(m_events.take(), std::vector<std::string>{"backUpgradeNew:-1"});
    EXPECT_EQ(testsupport::takeShownTip(), "");
    EXPECT_TRUE(m_analytics.m_events.empty());
    EXPECT_EQ(m_pEquip->getStrenStoneCount(), 3);
}

TEST_F(EquipManagerTest, TheManagerKeepsThePiecesItHolds)
{
    EquipMo* pPiece = piece(30101, 41);
    const unsigned int nBefore = pPiece->retainCount();
    m_pEquip->setEquipMoUpgrade(pPiece);
    m_pEquip->setEquipToUp(pPiece);
    // The upgrade target and the transfer receiver hold the piece separately, one retain for each.
    EXPECT_EQ(pPiece->retainCount(), nBefore + 2);
    // Setting the same piece again must leave the count unchanged; a retain without the matching
    // release would leak it, and a release done first could free it.
    m_pEquip->setEquipMoUpgrade(pPiece);
    EXPECT_EQ(pPiece->retainCount(), nBefore + 2);
    // Each hold has its own way out: the transfer reset gives back one retain and the null upgrade
    // target the other, which returns the count to its start.
    m_pEquip->resetTransferState();
    m_pEquip->setEquipMoUpgrade(nullptr);
    EXPECT_EQ(pPiece->retainCount(), nBefore);
    EXPECT_TRUE(m_pEquip->getBlessResetTips());
}

TEST_F(EquipManagerTest, TheSmeltLimitComesFromItsFormulaWithinTheSixSlots)
{
    EXPECT_EQ(m_pEquip->getSmeltCountLimit(), 6);
    EXPECT_EQ(m_pEquip->getSmeltQualities(), (std::vector<int>{2, 3}));
    const struct
    {
        const char* pszExpression;
        // 4 is used as it is, 8 is cut to the six slots and 0 is raised to 1, so one piece can
        // still be smelted. An expression with a variable, n1*2, also ends at 1.
        int nLimit;
    } cases[] = {{"4", 4}, {"8", 6}, {"0", 1}, {"n1*2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszExpression);
        // Lives for one turn of the loop, so each case starts from its own replaced row.
        ScopedTableRow formula(FormulaConfig, 10028,
                               std::string("{\"id\": 10028, \"expression\": \"") + c.pszExpression + "\"}");
        m_harness.captureLog().clear();
        // The limit is computed at start and then kept, so the changed formula has no effect until
        // startRun is called again.
        m_pEquip->startRun();
        EXPECT_EQ(m_pEquip->getSmeltCountLimit(), c.nLimit);
        // The log line is expected exactly when the limit differs from the number written. For
        // "n1*2" atoi yields 0, which differs from 1, so a line is expected there too.
        EXPECT_EQ(logged("formula 10028 gives"), c.nLimit != std::atoi(c.pszExpression));
    }
}

TEST_F(EquipManagerTest, OneKeySmeltTakesTheLowestSmeltablePieces)
{
    // Qualities 2 and 3 smelt; 30001, 30005 (quality 1) and 30102 (quality 4) do not.
    holdPieces({30104, 30001, 30003, 30005, 30002, 30102, 30101});
    // Seven pieces are held and four qualify, which is below the limit of six, hence the tip about
    // unfilled slots.
    m_pEquip->autoSelectSmeltEquip();
    // Level 1 before level 20, quality 2 before 3.
    EXPECT_EQ(selectedBases(), (std::vector<int>{30002, 30003, 30104, 30101}));
    EXPECT_EQ(m_events.take(), std::vector<std::string>{"updateSmeltMainView"});
    EXPECT_EQ(testsupport::takeShownTip(), "Not enough pieces to fill every smelt slot.");

    std::vector<int> many;
    for (int i = 0; i < 10; ++i) {
        many.push_back(30104);
        many.push_back(30004);
    }
    // holdPieces numbers from 1 again, so the earlier pieces with ids 1 to 7 have to go first.
    m_pMain->removeAllGoods();
    holdPieces(many);
    m_pEquip->autoSelectSmeltEquip();
    // The two bases were added in turn, so six of the same base shows that the choice follows the
    // sort and not the backpack order. A full selection shows no tip.
    EXPECT_EQ(selectedBases(), std::vector<int>(6, 30004));
    EXPECT_EQ(testsupport::takeShownTip(), "");
}

TEST_F(EquipManagerTest, OnePieceAtATimeUpToTheLimit)
{
    m_pEquip->setSmeltCountLimit(2);
    EquipMo* pFirst = piece(30002, 1);
    m_pEquip->addOneSmeltEquip(pFirst);
    // A different object with an id already selected counts as the same piece: it is neither added
    // nor announced.
    m_pEquip->addOneSmeltEquip(piece(30002, 1));
    m_pEquip->addOneSmeltEquip(piece(30003, 2));
    // Over the limit of 2, so it is ignored without an event.
    m_pEquip->addOneSmeltEquip(piece(30003, 3));
    EXPECT_EQ(m_pEquip->getSmeltListNum(), 2);
    EXPECT_TRUE(m_pEquip->checkEquipMoSameLevelAndQualityWithSelectList(pFirst));
    // The second selected piece has this same base, yet the answer is false: matching a later
    // piece of the selection is not enough.
    EXPECT_FALSE(m_pEquip->checkEquipMoSameLevelAndQualityWithSelectList(piece(30003, 3)));
    // Removal goes by id, so a fresh object with id 1 takes out the first piece. Id 9 is not
    // selected, so the next call does nothing and sends no event.
    m_pEquip->removeOneSmeltEquip(piece(30002, 1));
    m_pEquip->removeOneSmeltEquip(piece(30002, 9));
    std::vector<long long> ids;
    m_pEquip->getSmeltSelectEquipIdList(ids);
    EXPECT_EQ(ids, std::vector<long long>{2});
    EXPECT_EQ(m_events.take(),
              (std::vector<std::string>{"alterNewEquip:1", "alterNewEquip:2", "alterNewEquip:1"}));
}

TEST_F(EquipManagerTest, ASmeltReplyAfterAPushTookThePiecesReadsWhatTheManagerKept)
{
    holdPieces({30002, 30003});
    m_pEquip->autoSelectSmeltEquip();
    std::vector<long long> ids;
    m_pEquip->getSmeltSelectEquipIdList(ids);
    m_pEquip->reqSendSmelt(ids);
    // The server's push takes both pieces out of the backpack before the reply.
    m_pMain->updateBackpack(
        backpackOf({equipRecord(kPackageMain, 30002, 1, 0), equipRecord(kPackageMain, 30003, 2, 0)}));
    // Pieces that left the backpack wait in its recycle list. Clearing that and draining the pool
    // drops those references, so the reply has to work from what the manager itself holds.
    m_pMain->clearRecycle();
    m_harness.drainPool();
    // Proves the setup: if the piece could still be found, the rest of the test would show
    // nothing.
    ASSERT_EQ(m_pMain->getGoodsByKey("1_1"), nullptr);
    m_events.take();
    // Present, result 0, no rewards.
    reply("06  01 00 00");
    // One report for each smelted piece, by name, although the backpack can no longer supply
    // either of them.
    EXPECT_EQ(m_analytics.m_events,
              (std::vector<std::string>{"useItem:Leather Armour:1", "useItem:Quick Ring:1"}));
    EXPECT_EQ(m_events.take(), std::vector<std::string>{"backSendSmelt:0"});
    EXPECT_EQ(testsupport::takeShownTip(), "Done.");
    m_pEquip->resetSmeltState();
    EXPECT_EQ(m_pEquip->getSmeltListNum(), 0);
}

TEST_F(EquipManagerTest, ARefusedOrAbsentSmeltChangesNothing)
{
    holdPieces({30002});
    m_pEquip->autoSelectSmeltEquip();
    m_events.take();
    m_pEquip->reqSendSmelt({1});
    // Unlike an absent upgrade record, an absent smelt record sends nothing to the listeners. The
    // reply further down carries result 7 and is treated the same way, and the selection is kept
    // in both cases.
    reply("06  00");
    m_pEquip->reqSendSmelt({1});
    reply("06  01 07 00");
    EXPECT_TRUE(m_analytics.m_events.empty());
    EXPECT_TRUE(m_events.take().empty());
    EXPECT_EQ(m_pEquip->getSmeltListNum(), 1);
}

TEST_F(EquipManagerTest, WhichPiecesATransferSlotTakes)
{
    // Levels: 30001 1, 30101 20, 30102 30; every star ceiling 10.
    EquipMo* pReceiver = piece(30101, 1, 2);
    // Five stars and refine 1 against the receiver's two stars and none, with ids 2 and 1. Tapped
    // pieces mostly use id 3, so they clash with neither unless the case is about that.
    EquipMo* pSource = piece(30101, 2, 5, 1);
    const struct
    {
        const char* pszName;
        // 1 fills the source slot and 2 the receiver slot; the same piece can be accepted by one
        // and refused by the other.
        int nState;
        // The receiver goes in the up slot and the source in the down slot. Just the opposite side
        // is filled in a case, since the tapped piece is the candidate for the other.
        EquipMo* pUp;
        EquipMo* pDown;
        EquipMo* pTapped;
        // Why the slot refuses it (the key of the text a tap on it shows), or null when it takes it.
        const char* pszWhy;
    } cases[] = {
        {"source, nothing chosen, a bare piece", 1, nullptr, nullptr, piece(30101, 3),
         "20_equipCtrlTransferNothingToGive"},
        {"source, nothing chosen, a starred piece", 1, nullptr, nullptr, piece(30101, 3, 1), nullptr},
        {"source, nothing chosen, a refined piece", 1, nullptr, nullptr, piece(30101, 3, 0, 1), nullptr},
        {"source, no piece", 1, nullptr, nullptr, nullptr, nullptr},
        {"source, more stars than the receiver", 1, pReceiver, nullptr, piece(30101, 3, 3), nullptr},
        {"source, fewer stars and no refine", 1, pReceiver, nullptr, piece(30101, 3, 1),
         "20_equipCtrlTransferNoGain"},
        {"source, more refine at a lower level", 1, pReceiver, nullptr, piece(30001, 3, 0, 1), nullptr},
        {"source above the receiver's level", 1, pReceiver, nullptr, piece(30102, 3, 5),
         "20_equipCtrlTransferLevelAbove"},
        {"source, the receiver itself", 1, pReceiver, nullptr, piece(30101, 1, 9),
         "20_equipCtrlTransferOtherSide"},
        {"receiver, nothing chosen, at its ceiling", 2, nullptr, nullptr, piece(30101, 3, 10),
         "20_equipCtrlTransferTopStar"},
        {"receiver, nothing chosen", 2, nullptr, nullptr, piece(30101, 3), nullptr},
        {"receiver above the source's level with fewer stars", 2, nullptr, pSource, piece(30102, 3, 2),
         nullptr},
        {"receiver below the source's level", 2, nullptr, pSource, piece(30001, 3),
         "20_equipCtrlTransferLevelAbove"},
        {"receiver, the source itself", 2, nullptr, pSource, piece(30101, 2),
         "20_equipCtrlTransferOtherSide"},
        {"receiver level with the source", 2, nullptr, pSource, piece(30101, 3, 5, 1),
         "20_equipCtrlTransferNoGain"},
        {"receiver with less refine", 2, nullptr, pSource, piece(30101, 3, 5, 0), nullptr},
        {"receiver at its ceiling with a source", 2, nullptr, pSource, piece(30102, 3, 10),
         "20_equipCtrlTransferTopStar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pEquip->setTransferState(c.nState);
        m_pEquip->setEquipToUp(c.pUp);
        m_pEquip->setEquipToDown(c.pDown);
        // No piece is the odd case: it cannot be selected, yet there is no refusal text for it, so
        // the expectation needs both conditions.
        EXPECT_EQ(m_pEquip->checkEquipMoTransferSelectable(c.pTapped), c.pTapped && !c.pszWhy);
        // EXPECT_STREQ accepts two null pointers as equal, which covers the cases where the slot
        // takes the piece.
        EXPECT_STREQ(m_pEquip->transferRefusal(c.pTapped), c.pszWhy);
    }
    m_pEquip->setTransferState(kTransferChooseSource);
    // The last case left the source in the down slot and nothing in the up slot, so one side
    // counts as chosen. The next line finds it through another object with the same id 2.
    EXPECT_EQ(m_pEquip->getTransferSelectCount(), 1);
    EXPECT_TRUE(m_pEquip->checkEquipMoTransferSelected(piece(30101, 2)));
    m_pEquip->resetTransferState();
    EXPECT_EQ(m_pEquip->getTransferSelectCount(), 0);
    EXPECT_EQ(m_pEquip->getTransferState(), kTransferChooseSource);
}

TEST_F(EquipManagerTest, TheTransferCostsTheSourceStarsAtTheReceiversLevelBeyondTheirPriceAtItsOwn)
{
    EXPECT_EQ(m_pEquip->countTransferCost(), 0);
    // Level 20 stars cost 800 x star, level 30 stars 1,200 x star: 15 x 400 for stars 1 to 5.
    m_pEquip->setEquipToDown(piece(30101, 1, 5));
    m_pEquip->setEquipToUp(piece(30102, 2, 2));
    // Stars 1 to 5 add up to 15, and 15 x (1,200 - 800) is 6,000. The two stars the receiver
    // already has give no discount.
    EXPECT_EQ(m_pEquip->countTransferCost(), 6000);
    m_pEquip->setEquipToDown(piece(30101, 1, 2));
    m_pEquip->setEquipToUp(piece(30102, 2, 3));
    // The source has two stars and the receiver three, so no stars move and the price is 0 rather
    // than 3 x 400.
    EXPECT_EQ(m_pEquip->countTransferCost(), 0);

    ScopedTable rules(StarRuleConfig);
    // Starting from an empty table makes the gap certain: level 20 gets stars 1 and 2, level 30
    // just star 1.
    rules.removeAllRows();
    for (int nId : {1, 2})
        rules.setRow(nId, "{\"id\": " + std::to_string(nId) +
                              ", \"level\": 20, \"star\": " + std::to_string(nId) + ", \"silverPrice\": 10}");
    rules.setRow(3, "{\"id\": 3, \"level\": 30, \"star\": 1, \"silverPrice\": 40}");
    m_pEquip->setEquipToDown(piece(30101, 1, 2));
    m_pEquip->setEquipToUp(piece(30102, 2, 0));
    // Empty means the price is unknown, which callers must keep apart from 0, a transfer that
    // costs nothing.
    EXPECT_EQ(m_pEquip->countTransferCost(), std::nullopt);
    EXPECT_TRUE(logged("Table StarRuleConfig has no row of level 30 and star 2"));

    // A receiver whose level prices the star one gold lower: -1 is that price, not a missing rule.
    rules.setRow(3, "{\"id\": 3, \"level\": 30, \"star\": 1, \"silverPrice\": 11}");
    // The source is now the level 30 piece and the receiver the level 20 one: star 1 costs 10
    // there against 11 at the source's level, so 10 - 11 gives -1.
    m_pEquip->setEquipToDown(piece(30102, 2, 1));
    m_pEquip->setEquipToUp(piece(30101, 1, 0));
    EXPECT_EQ(m_pEquip->countTransferCost(), std::optional<int>(-1));
}

TEST_F(EquipManagerTest, AttributeGainsByStarAndByRefineLevel)
{
    ScopedTableRow rule(StarRuleConfig, 9001,
                        "{\"id\": 9001, \"level\": 10, \"star\": 1, \"increaseCoefficient\": 1.5}");
    // From star 0 the gain is the full 100 x 1.5. Between two higher stars it is the difference of
    // their coefficients, as below: 50 x (1.6 - 1.5) is 5.
    EXPECT_EQ(m_pEquip->getEquipUpgradeOffsetValue(100, 10, 0, 1), 150);
    // A real step up is worth at least 1, even on a base of 0. With equal stars there is no step,
    // so the next line gets 0.
    EXPECT_EQ(m_pEquip->getEquipUpgradeOffsetValue(0, 10, 0, 1), 1);
    EXPECT_EQ(m_pEquip->getEquipUpgradeOffsetValue(100, 10, 0, 0), 0);
    // Shipped level 1: 1.5 at stars 1 to 3, 1.6 at star 4.
    EXPECT_EQ(m_pEquip->getEquipUpgradeOffsetValue(50, 1, 3, 4), 5);
    // Star 2 has no row at level 10, so the gain is 0 and the minimum of 1 does not apply; the
    // missing row is logged.
    EXPECT_EQ(m_pEquip->getEquipUpgradeOffsetValue(100, 10, 0, 2), 0);
    EXPECT_TRUE(logged("Table StarRuleConfig has no row of level 10 and star 2"));

    EXPECT_EQ(m_pEquip->getEquipRefineOffsetValue(0, 2, 3), 1);
    EXPECT_EQ(m_pEquip->getEquipRefineOffsetValue(100, 2, 0), 0);
    // Shipped refine levels: 1.2, 1.4, 1.6, ...
    EXPECT_EQ(m_pEquip->getEquipRefineOffsetValue(100, 1, 3), 40);
    EXPECT_EQ(m_pEquip->getEquipRefineOffsetValue(100, 0, 9), 0);
    EXPECT_EQ(m_pEquip->getMaxRefineLevel(), 5);
}

TEST_F(EquipManagerTest, NoSynthesisRecipeMeansNoForgeDot)
{
    ScopedTable recipes(ExchangeConfig);
    recipes.removeAllRows();
    recipes.setRow(1, "{\"id\": 1, \"changeTab\": 10, \"sourceStuff\": \"\"}");
    // Switched on beforehand, so the false at the end shows that checkForge turned it off.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipForge, true);
    EXPECT_FALSE(m_pEquip->checkForge());
    std::map<int, bool> tips;
    Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
    EXPECT_FALSE(tips[MainUITipManager::kTipForge]);
}

TEST_F(EquipManagerTest, TransferRefineAndGemRepliesTipAndTell)
{
    m_pEquip->reqTransferEquip(1, 2);
    reply("07  01 00 00 00");
    EXPECT_EQ(testsupport::takeShownTip(), "Done.");
    m_pEquip->reqTransferEquip(1, 2);
    // An absent transfer record is passed on as -1 and a refine reply has no such marker: its
    // single byte is the result, and the 07 sent further down reaches no listener.
    reply("07  00");
    m_pEquip->reqRefineEquip(1);
    reply("09  00");
    EXPECT_EQ(testsupport::takeShownTip(), "Done.");
    m_pEquip->reqRefineEquip(1);
    reply("09  07");
    EXPECT_EQ(m_events.take(),
              (std::vector<std::string>{"backTransfer:0", "backTransfer:-1", "backRefine:0"}));

    // Gem changes come as pushes on module 13 with no request before them. Methods 04 and 05 both
    // end in jewelInfo and 03 in backEquipTrepanning; the last push, with result 7, adds no event.
    testsupport::RecordingRequestSink::deliverPush(13, fromHex("04 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Gem set.");
    testsupport::RecordingRequestSink::deliverPush(13, fromHex("05 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Gem taken out.");
    testsupport::RecordingRequestSink::deliverPush(13, fromHex("03 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "A gem slot opened.");
    testsupport::RecordingRequestSink::deliverPush(13, fromHex("03 07"));
    EXPECT_EQ(m_events.take(), (std::vector<std::string>{"jewelInfo", "jewelInfo", "backEquipTrepanning"}));
}

}  // namespace
