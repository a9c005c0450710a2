/*
 * Checks the shared store of the player's own attributes: typed reads by key, updates that tell
 * listeners, and the current player id, which depends on a flag. The RoleManager and its one hero
 * record outlive each test, so the fixture clears them first. A recording listener notes what it
 * is told and what it can read at that moment. The last test stands apart and reads upgrade rows
 * straight from JSON.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/Singleton.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "RecordWorld.h"
#include "testing/Harness.h"

namespace {
class RecordingAttributeListener : public IRoleAttributeEvent
{
public:
    // Gold is read during the call itself, because reading it after the test could not tell
    // whether the store had changed before or after the listener was told.
    void onRoleAttributesChanged(RoleDataEntry* pHero, const std::vector<int>& vecKeys) override
    {
        m_vecHeroes.push_back(pHero);
        m_vecKeys.push_back(vecKeys);
        m_vecGoldSeen.push_back(pHero->getIntAttribute(RoleKey::kGold));
    }
    std::vector<RoleDataEntry*> m_vecHeroes;
    std::vector<std::vector<int>> m_vecKeys;
    std::vector<int> m_vecGoldSeen;
};

class RoleStoreTest : public ::testing::Test
{
protected:
    RoleStoreTest() : m_pRole(Singleton<RoleManager>::instance())
    {
        // The store lives all run; every test starts from a record without attributes.
        m_pRole->getHero()->removeAllKeyValue();
        // These three are set through their own calls and not by key, so clearing the attributes
        // above is not relied on to reset them.
        m_pRole->setIsRole(false);
        m_pRole->setCurrentPlayerId(0);
        m_pRole->setPreEquipId(0);
    }

    cocos2d::testing::Harness m_harness;
    RoleManager* m_pRole;
};

TEST_F(RoleStoreTest, BeforeAnyAttributeArrivesEveryReadIsZero)
{
    // Keys that were never set read as 0 or false instead of failing.
    EXPECT_EQ(m_pRole->getGoldNum(), 0);
    EXPECT_EQ(m_pRole->getCrystalNum(), 0);
    EXPECT_EQ(m_pRole->getLevel(), 0);
    EXPECT_EQ(m_pRole->getVipLevel(), 0);
    EXPECT_FALSE(m_pRole->getIsRole());
    EXPECT_EQ(m_pRole->getPreEquipId(), 0);
    EXPECT_EQ(m_pRole->getHero()->getOwnerId(), 0);
    EXPECT_EQ(m_pRole->getHero()->getOwnerValue(), 0);
}

TEST_F(RoleStoreTest, TypedReadsComeFromTheirKeys)
{
    // Every key gets a different value, so a read from the wrong key shows up. The player id
    // 5000000000 does not fit 32 bits and has to come back through the long read.
    m_pRole->updateAttributes({KeyValue("1800", 12345), KeyValue("1801", 77), KeyValue("2006", 31),
                               KeyValue("2016", 4), KeyValue("1005", 5000000000LL)});
    EXPECT_EQ(m_pRole->getGoldNum(), 12345);
    EXPECT_EQ(m_pRole->getCrystalNum(), 77);
    EXPECT_EQ(m_pRole->getLevel(), 31);
    EXPECT_EQ(m_pRole->getVipLevel(), 4);
    EXPECT_EQ(m_pRole->getHero()->getLongAttribute(RoleKey::kPlayerId), 5000000000LL);
}

TEST_F(RoleStoreTest, UpdatesReplaceValuesAndTellListenersOnceWithTheKeys)
{
    // Of the four updates, two are heard: the empty one tells nobody, and the last comes after the
    // listener is removed, though it still sets gold to 99.
    RecordingAttributeListener listener;
    m_pRole->getAttributeNotify().addNotifyInterface(&listener);
    m_pRole->updateAttributes({KeyValue("1800", 10)});
    m_pRole->updateAttributes({KeyValue("1800", 25), KeyValue("2016", 2)});
    m_pRole->updateAttributes({});
    // The listener is a local and the store lives on, so it must be taken off before the test
    // ends.
    m_pRole->getAttributeNotify().removeNotifyInterface(&listener);
    m_pRole->updateAttributes({KeyValue("1800", 99)});

    // Fatal, because the lines below index into these lists.
    ASSERT_EQ(listener.m_vecKeys.size(), 2u);
    EXPECT_EQ(listener.m_vecKeys[0], std::vector<int>({1800}));
    EXPECT_EQ(listener.m_vecKeys[1], std::vector<int>({1800, 2016}));
    // Listeners see the record already changed, and always the one record of the store.
    EXPECT_EQ(listener.m_vecGoldSeen, std::vector<int>({10, 25}));
    EXPECT_EQ(listener.m_vecHeroes[0], m_pRole->getHero());
    EXPECT_EQ(m_pRole->getGoldNum(), 99);
}

TEST_F(RoleStoreTest, CurrentPlayerIsZeroWhileTheRoleIsShown)
{
    m_pRole->setCurrentPlayerId(9000000001LL);
    EXPECT_EQ(m_pRole->getCurrentPlayerId(), 9000000001LL);
    // The flag only hides the id: reads give 0 while it is set, and the old id is back once it is
    // cleared, without being set again.
    m_pRole->setIsRole(true);
    EXPECT_EQ(m_pRole->getCurrentPlayerId(), 0);
    m_pRole->setIsRole(false);
    EXPECT_EQ(m_pRole->getCurrentPlayerId(), 9000000001LL);
}

TEST_F(RoleStoreTest, UpgradeRowsReadIntegersOnly)
{
    UpgradeConfigVo full(jsonRow(R"({"level": 1, "exp": 100, "friendSize": 21, "consValueUpperLimit": 61,
                                     "addConsValue": 5, "exchangeLuckyStoneLimit": 1})"));
    EXPECT_EQ(full.getLevel(), 1);
    EXPECT_EQ(full.getExp(), 100);
    EXPECT_EQ(full.getFriendSize(), 21);
    EXPECT_EQ(full.getConsValueUpperLimit(), 61);
    EXPECT_EQ(full.getAddConsValue(), 5);
    EXPECT_EQ(full.getExchangeLuckyStoneLimit(), 1);

    // The text "400" and the fraction 62.5 are not integers and read as 0, the same as the limit
    // that is missing from the row.
    UpgradeConfigVo broken(jsonRow(R"({"level": 2, "exp": "400", "consValueUpperLimit": 62.5})"));
    EXPECT_EQ(broken.getLevel(), 2);
    EXPECT_EQ(broken.getExp(), 0);
    EXPECT_EQ(broken.getConsValueUpperLimit(), 0);
    EXPECT_EQ(broken.getExchangeLuckyStoneLimit(), 0);
}
}  // namespace
