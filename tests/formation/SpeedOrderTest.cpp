// The speed orders the formation screens show on every head.

#include "FormationFixture.h"

#include <tuple>

#include "CSJsonReader.h"
#include "GameModule/GameTeam/FormatSpeedHelper.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "SharedModule/GameWorldMap/PositionModel.h"

namespace {

class SpeedOrderTest : public FormationFixture
{
protected:
    // A stage row holding only its monster layout.
    PositionVo* stage(const std::string& strLayout)
    {
        CSJson::Value row;
        row["id"] = 9001;
        row["monsterFormation"] = strLayout;
        PositionVo* pStage = new PositionVo(row);
        pStage->autorelease();
        return pStage;
    }
};

struct OwnSpeedCase
{
    const char* m_pszName;
    int m_nSpeedA, m_nCapacityA;  // the pet on site 12
    int m_nSpeedB, m_nCapacityB;  // the pet on site 31
    int m_nIndexA, m_nIndexB;
};

// Each case with a roster of its own.
class OwnSpeedOrderTest : public SpeedOrderTest, public ::testing::WithParamInterface<OwnSpeedCase>
{
};

TEST_P(OwnSpeedOrderTest, OwnFormationRanksBySpeedThenCapacityThenLaterSite)
{
    const OwnSpeedCase& c = GetParam();
    addPet(51, 10001, c.m_nSpeedA, c.m_nCapacityA);
    addPet(52, 10002, c.m_nSpeedB, c.m_nCapacityB);
    FormationElementVo formation;
    formation.parseFormationStateStr("12_51_2#31_52_2");
    FormatSpeedHelper order;
    order.parseFormatSpeedList(&formation);
    EXPECT_EQ(order.getSpeedIndex(51, kUnitPet), c.m_nIndexA);
    EXPECT_EQ(order.getSpeedIndex(52, kUnitPet), c.m_nIndexB);
    EXPECT_EQ(order.getSpeedIndex(51, kUnitRole), 0) << "the right id with the wrong type";
}

const OwnSpeedCase kOwnSpeedCases[] = {
    {"equalKeysTheLaterSiteFirst", 120, 500, 120, 500, 2, 1},
    {"speedBeforeAnyCapacity", 215, 0, 214, 999999, 1, 2},
    {"capacityBetweenEqualSpeeds", 90, 700, 90, 600, 1, 2},
    {"speedsInTheThousands", 4001, 0, 4000, 999999, 1, 2},
};

INSTANTIATE_TEST_SUITE_P(EachCase, OwnSpeedOrderTest, ::testing::ValuesIn(kOwnSpeedCases),
                         [](const ::testing::TestParamInfo<OwnSpeedCase>& info) { return info.param.m_pszName; });

TEST_F(SpeedOrderTest, RoleTakesTheRoleRecordAndStrangersRankLast)
{
    setOwnAttribute(3008, 100);
    setOwnAttribute(2007, 50);
    addPet(51, 10001, 99, 10);
    FormationElementVo formation;
    formation.parseFormationStateStr("11_51_2#21_777_0#33_66_2#13_5_4");
    FormatSpeedHelper order;
    order.parseFormatSpeedList(&formation);
    EXPECT_EQ(order.getSpeedIndex(777, kUnitRole), 1);
    EXPECT_EQ(order.getSpeedIndex(51, kUnitPet), 2);
    // A hero the roster lacks and a unit of another type rank with speed 0, later sites first.
    EXPECT_EQ(order.getSpeedIndex(66, kUnitPet), 3);
    EXPECT_EQ(order.getSpeedIndex(5, kUnitMonster), 4);
    EXPECT_TRUE(m_harness.captureLog().contains("Speed order: hero 66 is not in the roster; ranked with speed 0"));
}

TEST_F(SpeedOrderTest, OtherFormationsRankByTheirSiteRecords)
{
    FormationElementVo formation;
    FormationProtocol::FormationUnitVO unit;
    unit.present = 1;
    for (const auto& value : {std::make_tuple(11, 4294967301LL, 2, 300), std::make_tuple(23, 8LL, 0, 310)}) {
        unit.site = static_cast<signed char>(std::get<0>(value));
        unit.targetId = std::get<1>(value);
        unit.targetType = static_cast<signed char>(std::get<2>(value));
        unit.speedValue = std::get<3>(value);
        formation.addFormatUnitVo(unit);
        formation.addKeyValueBySite(std::to_string(unit.site), std::to_string(unit.targetId),
                                    std::to_string(unit.targetType));
    }
    FormatSpeedHelper order;
    order.parseFormatSpeedOther(&formation);
    EXPECT_EQ(order.getSpeedIndex(8, kUnitRole), 1);
    EXPECT_EQ(order.getSpeedIndex(4294967301LL, kUnitPet), 2);
    EXPECT_EQ(order.getSpeedIndex(5, kUnitPet), 0) << "only the low 32 bits of 4294967301";
}

TEST_F(SpeedOrderTest, StageMonstersFromTheLayout)
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    pFormations->refreshMstSpeedHelper(stage("21_40001_2|21_40001|33_999"));
    EXPECT_EQ(pFormations->getMstTargetSpeedIndex(40001, kUnitPet), 1) << "the monster order ignores the type";
    EXPECT_EQ(pFormations->getMstTargetSpeedIndex(999, kUnitMonster), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("Stage 9001 monster entry \"21_40001_2\" is not site_monster; skipped"));
    EXPECT_TRUE(m_harness.captureLog().contains("Stage 9001 monster entry \"33_999\": no such monster; skipped"));
    EXPECT_EQ(getFormationSiteIndex(21), 4);

    // The shipped third stage: three monsters of speed 90 ranked by power, then by the later site.
    pFormations->refreshMstSpeedHelper(stage("21_40001|22_40003|23_40002"));
    FormatSpeedHelper order;
    order.parseFormatSpeedMonster(stage("21_40001|22_40003|23_40002"));
    ASSERT_EQ(order.getSpeedList().size(), 3u);
    for (FormatSpeedData* pData : order.getSpeedList()) EXPECT_EQ(pData->getSpeedSortKey() / 10000000, 90);

    pFormations->refreshMstSpeedHelper(nullptr);
    EXPECT_EQ(pFormations->getMstTargetSpeedIndex(40001, kUnitMonster), 0);
    pFormations->refreshMstSpeedHelper(stage(""));
    EXPECT_EQ(pFormations->getMstTargetSpeedIndex(40001, kUnitMonster), 0);
}

TEST_F(SpeedOrderTest, EmptyFormationsAnswerZeroEverywhere)
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    pFormations->refreshSelfSpeedHelper();
    pFormations->refreshTowerSelfSpeedHelper();
    pFormations->refreshTowerEnemySpeedHelper();
    for (long long llId : {0LL, 777LL, 51LL}) {
        EXPECT_EQ(pFormations->getPetTargetSpeedIndex(llId, kUnitPet), 0);
        EXPECT_EQ(pFormations->getPetTargetSpeedIndex(llId, kUnitRole), 0);
        EXPECT_EQ(pFormations->getOtherTargetSpeedIndex(llId, kUnitPet), 0);
        EXPECT_EQ(pFormations->getTowerSelfTargetSpeedIndex(llId, kUnitPet), 0);
        EXPECT_EQ(pFormations->getTowerEnemyTargetSpeedIndex(llId, kUnitPet), 0);
        EXPECT_EQ(pFormations->getMstTargetSpeedIndex(llId, kUnitMonster), 0);
    }
}

}  // namespace
