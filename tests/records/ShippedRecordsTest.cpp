/*
 * Checks the records under GAME_RESOURCE_ROOT against the rules the game reads them by. A fresh
 * fixture loads the tables into m_data for each test, and forEachRecord walks one table, casts its
 * entries to the record class and hands them to a check. References between tables are followed
 * back through m_data, as from a reward to the item, equipment or pet row it shows. The last test
 * regroups the condition rows by button, so missing, doubled and stray rows show up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CCDictionary.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/AudioModel.h"
#include "SharedModule/GameBattelspace/ConditionModel.h"
#include "GameRoot/GameDataSetup.h"
#include "GameUI/Component/GameSystemBar.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "GameModule/GameWorldMap/WorldMapModel.h"
#include "SharedModule/RecordText.h"
#include "testing/Harness.h"
#include "TestPaths.h"

using namespace cocos2d;

namespace {
// The shipped sample world, read by the shared records' own rules.
class ShippedRecordsTest : public ::testing::Test
{
protected:
    ShippedRecordsTest()
    {
        m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
        registerAndLoadTables(m_data);
    }

    // An entry of another class ends the walk of this table, because ASSERT returns from this
    // helper alone; the caller's next forEachRecord still runs. A failed ASSERT inside check
    // leaves just the check, and the walk goes on.
    template <class Record, class Check>
    void forEachRecord(const char* pszTable, Check check)
    {
        CCDictionary* pRecords = m_data.getTableDictionaryByName(pszTable);
        ASSERT_NE(pRecords, nullptr) << pszTable;
        CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(pRecords, pElement)
        {
            SCOPED_TRACE(::testing::Message() << pszTable << " id = " << pElement->getStrKey());
            Record* pRecord = dynamic_cast<Record*>(pElement->getObject());
            ASSERT_NE(pRecord, nullptr);
            check(*pRecord);
        }
    }

    // The goods a reward shows exists in the table it is shown from.
    void expectRewardGoodsExists(const RewardNewBaseVo& reward)
    {
        const int nKind = reward.getRewardType();
        // For plain resources the kind alone settles the id, looked up in ItemConfig. Item,
        // equipment and hero rewards replace it below with the id in their detail text.
        int nBaseId = RewardManager::getBaseIdByKind(nKind, 0);
        const char* pszTable = ItemConfig;
        if (nKind == kRewardItem || nKind == kRewardEquip || nKind == kRewardHero) {
            // The id is the part of the detail before the first '_': "301_4" gives 301. Without a
            // '_' find returns npos and substr takes the whole text, so "301" gives 301 too.
            ASSERT_TRUE(
                RecordText::readInt(reward.getDetail().substr(0, reward.getDetail().find('_')), nBaseId));
            pszTable = nKind == kRewardEquip ? EquipConfig : nKind == kRewardHero ? PetConfig : ItemConfig;
        }
        ASSERT_NE(nBaseId, 0);
        EXPECT_NE(m_data.getRecordFromTableById(pszTable, nBaseId), nullptr) << pszTable << " " << nBaseId;
    }

    // Declared before m_data, so the harness is built first and destroyed last.
    cocos2d::testing::Harness m_harness;
    GameModuleData m_data;
};

TEST_F(ShippedRecordsTest, EveryResourceKindHasItsItemRow)
{
    for (int nKind : {2, 3, 4, 6, 8, 9, 15, 16}) {
        SCOPED_TRACE(nKind);
        EXPECT_NE(m_data.getRecordFromTableById(ItemConfig, RewardManager::getBaseIdByKind(nKind, 0)),
                  nullptr);
    }
}

TEST_F(ShippedRecordsTest, DropsAndRewardsAreUsable)
{
    forEachRecord<RewardNewBaseVo>(
        NewRewardConfig, [this](const RewardNewBaseVo& reward) { expectRewardGoodsExists(reward); });
    forEachRecord<TaskDropConfigVo>(TaskDropConfig, [](const TaskDropConfigVo& drop) {
        int nCount = 0;
        // The count is text in the row, so an unreadable text fails here just as a readable zero
        // or negative number does.
        EXPECT_TRUE(RecordText::readInt(drop.getNum(), nCount) && nCount > 0) << drop.getNum();
    });
    forEachRecord<MapStarRewardsDropVo>(MapStarRewardsDropConfig, [](const MapStarRewardsDropVo& drop) {
        int nCount = 0;
        EXPECT_TRUE(RecordText::readInt(drop.getNum(), nCount) && nCount > 0) << drop.getNum();
    });
}

TEST_F(ShippedRecordsTest, ConditionsAndSoundsAreWellFormed)
{
    forEachRecord<ConditionVo>(ConditionConfig, [](const ConditionVo& condition) {
        int nLower = 0;
        int nUpper = 0;
        EXPECT_TRUE(condition.getLevelRange(nLower, nUpper)) << condition.getLevel();
        EXPECT_LE(nLower, nUpper);
    });
    forEachRecord<AudioVo>(AudioConfig, [](const AudioVo& audio) {
        EXPECT_TRUE(audio.getAudioType() == kAudioTypeMusic || audio.getAudioType() == kAudioTypeEffect);
        EXPECT_FALSE(audio.getUrl().empty());
    });
}

// Each button the unlock table opens on the system bar has one row: the row of its system, naming the
// button (posIndex, the bar's index plus 1) and its place among the lower slots (posOrder, which is also
// where the new-system board flies the system's icon). No other row names a button.
TEST_F(ShippedRecordsTest, EachSystemBarButtonHasOneRowOfItsSystem)
{
    struct Button
    {
        int nIndex;
        const char* pszModule;
        int nOrder;
    };
    const Button buttons[] = {{GameSystemBar::kBtnArena, "arena", 1},
                              {GameSystemBar::kBtnRelic, "equipTower", 2},
                              {GameSystemBar::kBtnDiary, "dailyTask", 3},
                              {GameSystemBar::kBtnSynthesis, "equipSynthesis", 5},
                              {GameSystemBar::kBtnForge, "equipForge", 6}};
    std::map<int, std::vector<const ConditionVo*>> rowsByButton;
    forEachRecord<ConditionVo>(ConditionConfig, [&rowsByButton](const ConditionVo& condition) {
        // posIndex counts from 1, so 1 is filed under bar index 0, and a row with 0 or less names
        // no button. The pointers stay usable because the records sit in m_data's table, which
        // outlives this map.
        if (condition.getPosIndex() > 0) rowsByButton[condition.getPosIndex() - 1].push_back(&condition);
    });
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.pszModule);
        // operator[] adds an empty list for a button that no row names, so a missing row fails the
        // size check as 0 against 1.
        const std::vector<const ConditionVo*>& rows = rowsByButton[button.nIndex];
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->getModule(), button.pszModule);
        EXPECT_EQ(rows[0]->getPosOrder(), button.nOrder);
        // Erasing the matched entry leaves the strays for the loop below. It has to come last,
        // because rows refers into that entry.
        rowsByButton.erase(button.nIndex);
    }
    for (const auto& stray : rowsByButton)
        for (const ConditionVo* pRow : stray.second)
            ADD_FAILURE() << "ConditionConfig id = " << pRow->getId() << " names bar button " << stray.first;
}
}  // namespace
