/*
 * Checks using and selling goods from the main package, from the refusals made before anything is
 * sent to the tips, sounds and reward boards that follow a reply. Each test fills the package with
 * records, calls the package, compares the request bytes and then answers that request by its
 * index. Goods are found by a key made of a kind, 0 for items and 1 for equipment, and the goods
 * id, so 0_5 is the item with id 5. The manager is started in the fixture before any request is
 * made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GoodsWorld.h"
#include "SimpleAudioEngine.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"
#include "testing/Harness.h"

using goodstest::backpackOf;
using goodstest::equipRecord;
using goodstest::itemRecord;
using testsupport::fromHex;

namespace {

class UseAndSaleTest : public ::testing::Test
{
protected:
    UseAndSaleTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        m_pManager = Singleton<BackpackManager>::instance();
        m_pManager->startRun();
        m_pMain = m_pManager->getPackage(kPackageMain);
        testsupport::setOwnAttributes(
            {{RoleKey::kLevel, 29}, {RoleKey::kStamina, 10}, {RoleKey::kStaminaMax, 100}});
        // The audio engine is shared by the whole process, so its log is emptied to keep sounds of
        // earlier tests out of the counts.
        CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    }
    ~UseAndSaleTest() override
    {
        m_pManager->stopRun();
    }

    // The grid of the goods held under the key.
    int gridOf(const std::string& strKey) { return m_pMain->getGoodsByKey(strKey)->getGridIndex(); }
    // Steps three frames before counting, so a board that opens a little after the reply is
    // included.
    int rewardBoards()
    {
        m_harness.step(3);
        return testsupport::boardsOf<GainRewarAct>();
    }
    // Counts log lines containing the name, so a line counts once however often the name occurs in
    // it.
    int played(const std::string& strSound)
    {
        int nCount = 0;
        for (const std::string& strLine : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
            nCount += strLine.find(strSound) != std::string::npos;
        return nCount;
    }

    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    BackpackManager* m_pManager = nullptr;
    GridBackpack* m_pMain = nullptr;
};

TEST_F(UseAndSaleTest, UsesRefusedBeforeSendingShowTheirTip)
{
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1001, 5, 3), itemRecord(0, 1003, 6, 1)}));
    // Stamina equals its maximum of 100. Below it is 99, so the second item can be refused only
    // for its level.
    testsupport::setOwnAttributes({{RoleKey::kStamina, 100}});
    m_pMain->useItem(gridOf("0_5"), 1);
    EXPECT_EQ(testsupport::takeShownTip(), "Stamina is already full.");
    // Level 30 needed at level 29.
    testsupport::setOwnAttributes({{RoleKey::kStamina, 99}});
    m_pMain->useItem(gridOf("0_6"), 1);
    EXPECT_EQ(testsupport::takeShownTip(), "Reach level 30 first.");
    EXPECT_TRUE(m_sink.requests().empty());
    // An empty grid does nothing.
    m_pMain->useItem(10, 1);
    EXPECT_TRUE(m_sink.requests().empty());
}

TEST_F(UseAndSaleTest, TheStaminaGainShowsWhenTheUseIsAnswered)
{
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1002, 5, 3)}));
    m_pManager->setUseNum(2);
    m_pMain->useItem(gridOf("0_5"), 2);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().method, 22);
    // Goods id 5, count 2.
    EXPECT_EQ(m_sink.last().body(), fromHex("05 02"));
    // The sound and the remembered item come with the sending; the reward board waits for the
    // reply.
    EXPECT_EQ(played("item_used.mp3"), 1);
    EXPECT_EQ(m_pManager->getItemIdLastUse(), 1002);
    EXPECT_EQ(rewardBoards(), 0);

    // present, result 0, no rewards.
    m_sink.deliverReply(0, fromHex("16 01 00 00"));
    // 0x16 is method 22. An accepted reply opens the board even without rewards, then sets the use
    // number back to 1 and the remembered item to 0.
    EXPECT_EQ(rewardBoards(), 1);
    EXPECT_EQ(m_pManager->getUseNum(), 1);
    EXPECT_EQ(m_pManager->getItemIdLastUse(), 0);
}

TEST_F(UseAndSaleTest, ARefusedUseShowsNoGain)
{
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1002, 5, 3)}));
    m_pMain->useItem(gridOf("0_5"), 1);
    // The third byte is the result, here 7 instead of 0, and the gain is not shown.
    m_sink.deliverReply(0, fromHex("16 01 07 00"));
    EXPECT_EQ(rewardBoards(), 0);
}

TEST_F(UseAndSaleTest, AGiftBoxShowsItsRewardsAndAnEmptyOneShowsNothing)
{
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1004, 5, 3)}));
    m_pMain->useItem(gridOf("0_5"), 1);
    // Unlike the stamina item, a gift box accepted with no rewards opens no board.
    m_sink.deliverReply(0, fromHex("16 01 00 00"));
    EXPECT_EQ(rewardBoards(), 0);
    m_pMain->useItem(gridOf("0_5"), 1);
    // One reward: present, item 1001, count 2, kind 0, star 0.
    m_sink.deliverReply(1, fromHex("16 01 00 01 01 e9 07 02 00 00"));
    // The item id is a varint: e9 07 is 105 + 7 x 128 = 1001.
    EXPECT_EQ(rewardBoards(), 1);
}

TEST_F(UseAndSaleTest, SellingWholeStacksSendsEachCountAndShowsTheGoldOfAll)
{
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1001, 5, 3), itemRecord(0, 10007, 6, 7)}));
    // A count of -1 sells each stack whole. The body lists two ids, 5 and 6, then two counts, 3
    // and 7.
    m_pMain->sellGoods({m_pMain->getGoodsByKey("0_5"), m_pMain->getGoodsByKey("0_6")}, -1);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    EXPECT_EQ(m_sink.last().method, 23);
    EXPECT_EQ(m_sink.last().body(), fromHex("02 05 06 02 03 07"));
    // 20 x 3 + 10 x 7.
    EXPECT_EQ(m_pMain->getLastSellGold(), 130);
    EXPECT_EQ(m_pMain->getLastSellCrystal(), 0);
    m_sink.deliverReply(0, fromHex("17 00"));
    // Formula 1036 takes 40 per cent.
    EXPECT_EQ(testsupport::takeShownTip(), "Sold for 52 gold.");
    EXPECT_EQ(played("sale.mp3"), 1);
}

TEST_F(UseAndSaleTest, SellingSelectedGoodsWithACountSendsThatCountForEach)
{
    m_pMain->updateBackpack(backpackOf({}, {itemRecord(0, 1001, 5, 3), itemRecord(0, 10007, 6, 7), itemRecord(0, 1002, 7, 4)}));
    // With nothing selected no request goes out.
    m_pMain->sellSelectedGoods(2);
    EXPECT_TRUE(m_sink.requests().empty());
    for (const char* pszKey : {"0_5", "0_6"}) m_pMain->getGoodsByKey(pszKey)->getGoodsGrid()->setIsSelected(true);
    m_pMain->sellSelectedGoods(2);
    ASSERT_EQ(m_sink.requests().size(), 1u);
    // The count of 2 goes out for both selected stacks, and id 7 is left out as it is not
    // selected. The gold is 20 x 2 + 10 x 2 = 60.
    EXPECT_EQ(m_sink.last().body(), fromHex("02 05 06 02 02 02"));
    EXPECT_EQ(m_pMain->getLastSellGold(), 60);
    // A refusal shows its own tip and nothing else.
    m_sink.deliverReply(0, fromHex("17 01"));
    EXPECT_EQ(played("sale.mp3"), 0);
}

TEST_F(UseAndSaleTest, PiecesSellForTheirGoldenPriceAndTheSilverOfTheirStars)
{
    struct Row
    {
        int nBaseId;
        int nStar;
        int nGold;
        int nCrystal;
    };
    // Level 1 star rules: 500, 1000, 1500 silver; sale rows for level 1 qualities 1 to 3, none at level 40.
    for (const Row& row : {Row{30001, 0, 300, 10}, Row{30001, 2, 1800, 10}, Row{30003, 3, 3300, 30},
                           Row{30103, 0, 5000, -1}}) {
        ItemProtocol::EquipVO record = equipRecord(0, row.nBaseId, 40 + row.nStar, 1);
        record.starLevel = static_cast<signed char>(row.nStar);
        m_pMain->updateBackpack(backpackOf({record}));
        Goods* pPiece = m_pMain->getGoodsByKey("1_" + std::to_string(40 + row.nStar));
        SCOPED_TRACE(row.nBaseId);
        EXPECT_EQ(m_pMain->selleGoodsPrice(pPiece), row.nGold);
        EXPECT_EQ(m_pMain->getCrystalPrice(pPiece), row.nCrystal);
        // The first and last rows both use goods id 40, so the package is emptied between rows.
        m_pMain->removeAllGoods();
    }
}

TEST_F(UseAndSaleTest, APieceWithoutASaleRowIsReportedAfterTheSale)
{
    m_pMain->updateBackpack(backpackOf({equipRecord(0, 30103, 8), equipRecord(0, 30001, 9)}, {itemRecord(0, 1001, 5, 1)}));
    m_pMain->sellGoods({m_pMain->getGoodsByKey("1_8"), m_pMain->getGoodsByKey("1_9"), m_pMain->getGoodsByKey("0_5")}, 1);
    // Equipment and items go out as separate requests, the equipment first and by ids alone.
    ASSERT_EQ(m_sink.requests().size(), 2u);
    EXPECT_EQ(m_sink.requests()[0].module, 13);
    EXPECT_EQ(m_sink.requests()[0].method, 8);
    EXPECT_EQ(m_sink.requests()[0].body(), fromHex("02 08 09"));
    // One piece without a row turns the whole sum into -1, although 30001 has a price of 10.
    EXPECT_EQ(m_pMain->getLastSellCrystal(), -1);
    // The tip follows the reply to the item request, index 1; the equipment request is left
    // unanswered.
    m_sink.deliverReply(1, fromHex("17 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "This piece has no crystal price.");

    // With rows, the crystal of every piece adds up.
    m_pMain->sellGoods({m_pMain->getGoodsByKey("1_9"), m_pMain->getGoodsByKey("0_5")}, 1);
    EXPECT_EQ(m_pMain->getLastSellCrystal(), 10);
    // The second sale made requests 2 and 3, so its item reply goes to index 3. The item adds no
    // crystals to the 10.
    m_sink.deliverReply(3, fromHex("17 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "Sold for 10 crystals.");
}

}  // namespace
