/*
 * Questions the king manager and its lookups against the fixture tables: whether a star or quality
 * rise can be paid, what the role's attributes lead to, and what a server reply changes and
 * announces. Role attributes and backpack stacks are shared state, so the fixture resets them for
 * each test and the tests adjust them before asking. The reply tests record the outgoing request,
 * deliver reply bytes by hand, and then look at the shown tip, the listener and the changed
 * singletons.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "HeroTestSupport.h"
#include "HeroWorld.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"

using testsupport::fromHex;

namespace {

// Keeps what the manager announces, so that a test can check both the values and that nothing was
// announced. A quality rise is stored as old identity, new identity and king id.
struct KingListener : IMstKingServerNotify
{
    void backUpgradeHero(int nOld, int nNew, int nKingId) override
    {
        m_calls.push_back({nOld, nNew, nKingId});
    }
    void backUpgradeStarHero(const int& nResult) override { m_stars.push_back(nResult); }
    std::vector<std::vector<int>> m_calls;
    std::vector<int> m_stars;
};

// King 101 is current at star 1 and quality identity 1, with no goods and no money.
class MstKingManagerTest : public ::testing::Test
{
protected:
    MstKingManagerTest()
    {
        loadHeroWorld(m_harness);
        // As used here, 2020 is the current king, 2021 its star, 1030 the quality identity, and
        // 1800 and 1801 the two moneys. Later calls name just the attributes they change, and the
        // others keep their values.
        testsupport::setOwnAttributes({{2020, 101}, {2021, 1}, {1030, 1}, {1800, 0}, {1801, 0}});
        herotest::holdItems({});
        m_kings = Singleton<MstKingManager>::instance();
        m_kings->getNotifyContainer().addNotifyInterface(&m_listener);
    }
    ~MstKingManagerTest() override
    {
        // The manager is a singleton that outlives the test, so a listener left registered would
        // be a pointer into a destroyed fixture.
        m_kings->getNotifyContainer().removeNotifyInterface(&m_listener);
    }

    bool hint(int nId)
    {
        std::map<int, bool> tips;
        Singleton<MainUITipManager>::instance()->getMainUITipsMap(tips);
        // Indexing the map adds a missing id as false, so a hint that was not reported reads as
        // off.
        return tips[nId];
    }

    KingListener m_listener;
    cocos2d::testing::Harness m_harness;
    MstKingManager* m_kings = nullptr;
};

// The states are 0 for possible, 1 for money short, 2 for goods short and 3 for beyond the last
// star. Goods are judged before money, so state 1 also says that the goods suffice.
TEST_F(MstKingManagerTest, StarRiseStateFollowsGoodsThenMoney)
{
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 6), 3) << "beyond star 5, no row read";
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 1), 2) << "goods and money short: goods told first";
    herotest::holdItems({{22001, 10}, {22002, 2}});
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 1), 1);
    testsupport::setOwnAttributes({{1800, 5000}});
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 1), 1) << "crystal still short";
    testsupport::setOwnAttributes({{1801, 10}});
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 1), 0);
    // One stone below the 10 needed turns the answer back to goods short, although the money is
    // now there.
    herotest::holdItems({{22001, 9}, {22002, 2}});
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 1), 2);

    // The backpack still holds 9 and 2, so these answers depend on the rows of stars 2 and 3 and
    // not on new goods.
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 2), 0) << "money kinds 1 and 4 never fail";
    EXPECT_EQ(m_kings->checkCanUpgradeMst(101, 3), 0) << "empty costs";
    herotest::holdItems({{22001, 1}});
    testsupport::setOwnAttributes({{1800, 1}});
    EXPECT_EQ(m_kings->checkCanUpgradeMst(102, 5), 0) << "star 5 with enough";
    // An empty cost has no entry that could fail and counts as paid.
    EXPECT_TRUE(m_kings->checkCostItem(""));
    EXPECT_TRUE(m_kings->checkCostMoneys(""));
}

// Entries are read by their first two parts; one the check cannot read is not paid.
TEST_F(MstKingManagerTest, ACostEntryTheCheckCannotReadIsNotPaid)
{
    struct Row
    {
        const char* pszCost;
        bool bPaid;
        const char* pszLogged;  // nullptr: nothing logged
    };
    // With one piece of 22002 held, the first row fails merely for lack of goods, while the
    // unreadable ones fail with a log line. 99999999999 is too large for an int and is refused
    // instead of being cut down. In the sixth row the first entry could be paid, yet the second
    // still fails the whole cost.
    const Row rows[] = {
        {"22001_50_1", false, nullptr},
        {"22001", false, "entry \"22001\" is not two numbers; not paid"},
        {"22001_x", false, "entry \"22001_x\" is not two numbers"},
        {"22001_5x", false, "entry \"22001_5x\" is not two numbers"},
        {"22001_99999999999", false, "entry \"22001_99999999999\" is not two numbers"},
        {"22002_1|22001", false, "entry \"22001\" is not two numbers"},
        {"22002_1", true, nullptr},
    };
    herotest::holdItems({{22002, 1}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszCost);
        m_harness.captureLog().clear();
        EXPECT_EQ(m_kings->checkCostItem(row.pszCost), row.bPaid);
        if (row.pszLogged) {
            EXPECT_TRUE(m_harness.captureLog().contains(row.pszLogged)) << m_harness.captureLog().joined();
        }
    }
    herotest::holdItems({{22001, 50}});
    EXPECT_TRUE(m_kings->checkCostItem("22001_50_1")) << "50 stones of 22001, the third part unread";
    EXPECT_TRUE(m_kings->checkCostMoneys("4_1")) << "kind 4 is never checked";
    EXPECT_FALSE(m_kings->checkCostMoneys("4_x")) << "but an entry it cannot read is not paid";
}

TEST_F(MstKingManagerTest, QualityRiseNeedsTheStonesOfItsGrowRow)
{
    EXPECT_FALSE(m_kings->checkHeroCanUpgrade(101));
    // 20 pieces of 22001 are what the grow row at identity 1 asks for. They stay in the backpack
    // for the checks below, so the later refusals do not come from missing stones.
    herotest::holdItems({{22001, 20}});
    EXPECT_TRUE(m_kings->checkHeroCanUpgrade(101)) << "money of the grow row is not checked";
    testsupport::setOwnAttributes({{1030, 2}});
    EXPECT_FALSE(m_kings->checkHeroCanUpgrade(101)) << "a grow row needing 0 stones never allows a rise";
    testsupport::setOwnAttributes({{1030, 3}});
    EXPECT_TRUE(MstKingLookup::checkHeroUpgradeMax(101));
    EXPECT_FALSE(m_kings->checkHeroCanUpgrade(101));
    // The role's own quality is looked at as well as the identity passed in. At role quality 3 the
    // answer is 0 even for identity 1, and with the role back at 1 the same call gives 2.
    EXPECT_EQ(MstKingLookup::getHeroNextQualityIdentity(101, 1), 0) << "the role's quality is the top one";
    testsupport::setOwnAttributes({{1030, 1}});
    EXPECT_EQ(MstKingLookup::getHeroNextQualityIdentity(101, 1), 2);
    EXPECT_EQ(MstKingLookup::getHeroNextQualityIdentity(101, 3), 0);

    m_harness.captureLog().clear();
    EXPECT_FALSE(m_kings->checkHeroCanUpgrade(999));
    EXPECT_FALSE(MstKingLookup::checkHeroUpgradeMax(999));
    EXPECT_TRUE(m_harness.captureLog().contains("has no king id = 999"));
    // Identity 7 has no grow row, so the rise is refused and the gap is logged.
    testsupport::setOwnAttributes({{1030, 7}});
    EXPECT_FALSE(m_kings->checkHeroCanUpgrade(101));
    EXPECT_TRUE(
        m_harness.captureLog().contains("MstKingGrowConfig has no row of king 101 at quality identity 7"));
}

TEST_F(MstKingManagerTest, LookupsReadTheRoleAndTheTables)
{
    // Starting at -1 shows whether the lookup writes its outputs for an unknown king too. It does,
    // with grade 1 and count 0.
    int nQuality = -1;
    int nCount = -1;
    MstKingLookup::getTargetHeroCurQuality(999, nQuality, nCount);
    EXPECT_EQ(nQuality, 1);
    EXPECT_EQ(nCount, 0);
    testsupport::setOwnAttributes({{1030, 3}});
    MstKingLookup::getTargetHeroCurQuality(101, nQuality, nCount);
    EXPECT_EQ(nQuality, 2);
    EXPECT_EQ(nCount, 1);

    EXPECT_EQ(MstKingLookup::getMaxStarByHeroId(101), 2) << "the first row without cost items";
    EXPECT_EQ(MstKingLookup::getMaxStarByHeroId(999), 0);
    EXPECT_FALSE(MstKingLookup::checkHeroRiseStarMax());
    testsupport::setOwnAttributes({{2021, 2}});
    EXPECT_TRUE(MstKingLookup::checkHeroRiseStarMax());
    testsupport::setOwnAttributes({{2021, 0}});
    int nStone = -1;
    // At star 0 the current king needs 5 pieces of 22001, the same 5 that the king screen shows
    // after the slash.
    MstKingLookup::getHeroRiseStarStoneNum(0, nStone, nCount);
    EXPECT_EQ(nStone, 22001);
    EXPECT_EQ(nCount, 5);
    EXPECT_EQ(MstKingLookup::getMstKingModelBySkinId(3), "k3");
    EXPECT_EQ(MstKingLookup::getMstKingIconByHeroIdAndStar(102, 6), 9106);

    // The null entry shows that the list is replaced and not appended to: king 102 has rows for
    // stars 5 and 6, so two entries remain and the second is star 6.
    std::vector<MstKingStarVo*> stars{nullptr};
    MstKingLookup::getMstKingStarListByHeroId(102, stars);
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[1]->getStar(), 6);

    std::string strSkills;
    testsupport::setOwnAttributes({{1030, 1}});
    MstKingLookup::getMstKingSkillStr(strSkills, 101, 0);
    EXPECT_EQ(strSkills, "101_1|102_1");
    // The string from the call before is passed in again and must be overwritten. Star 2 brings
    // one skill more than star 0.
    MstKingLookup::getMstKingSkillStr(strSkills, 101, 2);
    EXPECT_EQ(strSkills, "101_1|102_1|103_1");
}

TEST_F(MstKingManagerTest, RedDotOfTheKingIsHintThree)
{
    EXPECT_FALSE(m_kings->checkHeroNeedHandle());
    EXPECT_FALSE(hint(3));
    herotest::holdItems({{22001, 20}});
    EXPECT_TRUE(m_kings->checkHeroNeedHandle()) << "the quality rise is possible";
    EXPECT_TRUE(hint(3));
    herotest::holdItems({});
    // The star row at 3 costs nothing, so the dot lights with an empty backpack and no money.
    testsupport::setOwnAttributes({{2021, 3}});
    EXPECT_TRUE(m_kings->checkHeroNeedHandle()) << "a star row without costs";
}

TEST_F(MstKingManagerTest, AttributeTwinGivesBonusesOnHitPointsAndCombatValues)
{
    // The old content, 42, must not survive. Results come in the order of the ids asked for, one
    // per id.
    std::vector<int> values{42};
    // Level 11 at quality 1: hit points 1000 + floor(10 * 2.5), hit 200 + 10, attack 100 + floor(3.0); star 1
    // adds 100 per mille; the skills add 50 per mille on hit.
    MstKingLookup::getBaseAttrMap(values, {2001, 3000, 3002, 3003, 3005, 3012, 3013, 1800}, 101, 11, 1, 1);
    // Hit points are 1025 plus 100 per mille, 1127.5, cut to 1127. Hit is 210 with 100 and 50 per
    // mille added together, 241.5, cut to 241; applying one rate after the other would give 242.
    // Attack is 103 plus 100 per mille, cut to 113. Money 1800 is no value of this calculation and
    // reads 0.
    EXPECT_EQ(values, (std::vector<int>{1127, 241, 113, 0, 0, 10, 20, 0}));
    // Level 1 has no growth steps yet, so the base of 1000 comes back unchanged.
    MstKingLookup::getBaseAttrMap(values, {2001}, 101, 1, 1, 0);
    EXPECT_EQ(values, (std::vector<int>{1000}));
    MstKingLookup::getBaseAttrMap(values, {}, 101, 1, 1, 0);
    EXPECT_TRUE(values.empty());
    m_harness.captureLog().clear();
    MstKingLookup::getBaseAttrMap(values, {2001, 3000}, 101, 1, 9, 0);
    // A missing grow row still gives one 0 per id, so callers may index the result by the position
    // of their ids.
    EXPECT_EQ(values, (std::vector<int>{0, 0}));
    EXPECT_TRUE(m_harness.captureLog().contains("its values read 0"));
}

TEST_F(MstKingManagerTest, QualityRiseReplyTellsTheOldIdentityOfTheRole)
{
    testsupport::RecordingRequestSink sink;
    // Cleared first, so that the flag found set further down must come from the reply.
    Singleton<MainUIPanel>::instanceInit()->setModelListChanged(false);
    m_kings->reqUpgradeHero();
    ASSERT_EQ(sink.requests().size(), 1u);
    EXPECT_EQ(sink.last().module, 21);
    EXPECT_EQ(sink.last().method, 5);
    EXPECT_TRUE(sink.last().body().empty());
    // The role moves to identity 2 between request and reply. The listener then hears 2 as the old
    // identity, which shows that it is read when the reply arrives and not when the request is
    // sent. The new identity 3 and king 101, hex 65, come from the reply itself.
    testsupport::setOwnAttributes({{1030, 2}});
    // command 5: present, king 101, quality identity 3, result 0
    sink.deliverReply(0, fromHex("05 01 65 03 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "King done.");
    ASSERT_EQ(m_listener.m_calls.size(), 1u);
    EXPECT_EQ(m_listener.m_calls[0], (std::vector<int>{2, 3, 101}));
    EXPECT_EQ(MstKingLookup::getMstKingVoByKingId(101)->getQualityIdentity(), 3);
    EXPECT_TRUE(Singleton<FormationManager>::instance()->getFormationChange());
    EXPECT_TRUE(Singleton<MainUIPanel>::instance()->getModelListChanged());
    // The king record is shared with other tests, so the identity written by the reply is put
    // back.
    MstKingLookup::getMstKingVoByKingId(101)->setQualityIdentity(1);

    m_kings->reqUpgradeHero();
    sink.deliverReply(1, fromHex("05 01 65 03 07"));  // result 7
    EXPECT_EQ(testsupport::takeShownTip(), "King refused.");
    // Still the one call from the accepted rise: a refusal shows a tip and announces nothing.
    EXPECT_EQ(m_listener.m_calls.size(), 1u);
}

TEST_F(MstKingManagerTest, StarRiseReplyTellsOnlySuccess)
{
    testsupport::RecordingRequestSink sink;
    m_kings->reqSendRiseStar();
    EXPECT_EQ(sink.last().method, 6);
    // This reply carries just the command and the result. A result other than 0 shows the refusal
    // and never reaches the listener.
    sink.deliverReply(0, fromHex("06 07"));
    EXPECT_EQ(testsupport::takeShownTip(), "King refused.");
    EXPECT_TRUE(m_listener.m_stars.empty());
    m_kings->reqSendRiseStar();
    sink.deliverReply(1, fromHex("06 00"));
    EXPECT_EQ(testsupport::takeShownTip(), "King done.");
    EXPECT_EQ(m_listener.m_stars, (std::vector<int>{0}));
}

}  // namespace
