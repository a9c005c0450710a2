// The map module's progress model and its queries on the fixture campaign.

#include "MapFixture.h"

#include "CCDictionary.h"
#include "CCUserDefault.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"

namespace {

// Starts the manager once the base fixture has loaded the tables and set the role, so each test
// begins with the lists and elements already built. The base destructor stops it again.
class MapQueryTest : public MapFixture
{
protected:
    MapQueryTest() { m_pMap->startRun(); }

    // Gives 0 for a missing record, so the tables of cases can hold a plain number and a null is
    // not followed.
    int nextRecordId()
    {
        PositionVo* pNext = m_pMap->getNexChallengetPosition();
        return pNext ? pNext->getId() : 0;
    }
};

TEST_F(MapQueryTest, StartBuildsTheListsAndOneElementPerStageAndPerNormalOrEliteArea)
{
    EXPECT_EQ(m_pMap->getMapCurPositionType(), kPositionNormal);
    EXPECT_EQ(m_pMap->getAllMapAreas(), (std::vector<int>{11, 21, 12, 22}));
    // Four normal stages, three elite ones and 9010 of kind 5 make 8: a stage gets its element
    // even when its kind has no list.
    EXPECT_EQ(m_pMap->getAllPositioninfo()->count(), 8u);
    // Areas 11 and 12 are normal, 21 and 22 elite; hell area 31 is left out.
    EXPECT_EQ(m_pMap->getMapStarRewardDic()->count(), 4u);
    EXPECT_EQ(areaElement(31), nullptr) << "hell areas keep no chests";
    ASSERT_NE(stageElement(2030), nullptr);
    EXPECT_EQ(stageElement(2030)->getSelectPositon()->getId(), 2030);
    EXPECT_EQ(areaElement(22)->m_nAreaId, 22);

    std::vector<int> mapIds;
    for (MapVo* pMap : m_pMap->getMapVoListByType(MapVo::kMapTypeWorld)) mapIds.push_back(pMap->getId());
    EXPECT_EQ(mapIds, (std::vector<int>{1, 2}));
    EXPECT_EQ(m_pMap->getWorldPositionByAreaId(22)->getSequence(), "2030");
}

TEST_F(MapQueryTest, TheNextStageOfTheNormalKind)
{
    // After the final stage the next id is -1, and the record is then 1040 itself, in line with
    // getPositionById, which takes -1 as the last passed stage. A last passed id that is not in
    // the normal list, such as 2010, gives 0 and no record.
    const struct
    {
        const char* m_pszName;
        long long m_llLast;
        int m_nNext;
        int m_nNextRecord;
    } cases[] = {
        {"nothing passed", 0, 1010, 1010},
        {"in the middle", 1020, 1030, 1030},
        {"the final stage", 1040, -1, 1040},
        {"a stage of another kind", 2010, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        enterWithLast(kPositionNormal, c.m_llLast);
        EXPECT_EQ(m_pMap->nextChallengePositionId(), c.m_nNext);
        EXPECT_EQ(nextRecordId(), c.m_nNextRecord);
        EXPECT_EQ(m_pMap->getCurChallengePositionId(), c.m_llLast);
    }
    // getNextPositionId goes by its argument, not by the progress, which the last case left at
    // 2010. An id of 0 belongs to no stage, so it gives the first stage of the current kind.
    EXPECT_EQ(m_pMap->getNextPositionId(1040), -1);
    EXPECT_EQ(m_pMap->getNextPositionId(1020), 1030);
    EXPECT_EQ(m_pMap->getNextPositionId(2010), 2020) << "in the stage's own kind";
    EXPECT_EQ(m_pMap->getNextPositionId(0), 1010);
    EXPECT_EQ(m_pMap->getNextPositionId(9010), -1) << "a kind without a list";
}

TEST_F(MapQueryTest, AKindWithoutStagesAnswersWithoutReadingAnEntry)
{
    // Hell has a list, but an empty one, and answers 0. Kind 7 further down has no list at all and
    // answers -1.
    enterWithLast(kPositionHell, 0);
    EXPECT_EQ(m_pMap->nextChallengePositionId(), 0);
    EXPECT_EQ(m_pMap->getNextPositionId(0), 0);
    EXPECT_EQ(m_pMap->getNexChallengetPosition(), nullptr);
    // -1 stands for the last passed stage, which is 0 here, so there is no record to return.
    EXPECT_EQ(m_pMap->getPositionById(-1), nullptr);
    EXPECT_EQ(m_pMap->getCurrMapArea(), 31) << "the kind's own first area";

    m_pMap->setMapCurPositionType(static_cast<GamePositionType>(7));
    EXPECT_EQ(m_pMap->nextChallengePositionId(), -1);
    EXPECT_EQ(m_pMap->getNextPositionId(0), -1);
    EXPECT_EQ(m_pMap->getCurChallengePositionId(), 0);
    EXPECT_EQ(m_pMap->getCurrMapArea(), 0);
}

TEST_F(MapQueryTest, StagesAreFoundByTheirLow32BitsAndMinusOneIsTheLastPassed)
{
    enterWithLast(kPositionNormal, 1030);
    EXPECT_EQ(m_pMap->getPositionById(0), nullptr);
    EXPECT_EQ(m_pMap->getPositionById(-1)->getId(), 1030);
    // 4294967296 + 1020 keeps 1020 in its low 32 bits, so the upper half of a long id plays no
    // part in the lookup.
    EXPECT_EQ(m_pMap->getPositionById((1LL << 32) + 1020)->getId(), 1020);
    EXPECT_EQ(m_pMap->getPositionById(4444), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("table PositionConfig, id 4444"));
}

TEST_F(MapQueryTest, APassIsAtMostTheLastPassedStageOfTheStagesOwnKind)
{
    enterWithLast(kPositionNormal, 0);
    for (int nId : {1010, 1020, 1040}) EXPECT_FALSE(m_pMap->checkPositionPass(nId)) << nId;
    enterWithLast(kPositionNormal, 1020);
    // The ids are compared within one kind: 1010 and 1020 are not above the last passed 1020,
    // while 1030 is. For 2010 the elite progress counts, and that is still 0.
    EXPECT_TRUE(m_pMap->checkPositionPass(1010));
    EXPECT_TRUE(m_pMap->checkPositionPass(1020));
    EXPECT_FALSE(m_pMap->checkPositionPass(1030));
    EXPECT_FALSE(m_pMap->checkPositionPass(2010)) << "no elite stage is passed";
    EXPECT_FALSE(m_pMap->checkPositionPass(0));
    EXPECT_FALSE(m_pMap->checkPositionPass(9010)) << "a kind without a last passed stage";
    // The highest normal stage of world map 1 is 1040, so a last passed 1020 is not enough.
    EXPECT_TRUE(m_pMap->checkWorldMapIdPass(1) == false);
    enterWithLast(kPositionNormal, 1040);
    EXPECT_EQ(m_pMap->getMaxPosIdByWorldMapId(1), 1040);
    EXPECT_TRUE(m_pMap->checkWorldMapIdPass(1));
    EXPECT_EQ(m_pMap->getMaxPosIdByWorldMapId(2), 0) << "no normal area on world map 2";
}

TEST_F(MapQueryTest, AnEliteStageNeedsItsPrerequisitesPassedAndItsLevel)
{
    // Both conditions must hold: every stage in the prerequisite list is passed in its own kind,
    // and the player's level is at least the stage's. Stage 2010 needs 1020 and level 10, so level
    // 9 fails with 1020 passed and level 99 fails without it. Stage 2030 needs the elite 2010 and
    // the normal 1040.
    const struct
    {
        const char* m_pszName;
        long long m_llLastNormal;
        long long m_llLastElite;
        int m_nLevel;
        long long m_llStage;
        bool m_bOpen;
    } cases[] = {
        {"prerequisite passed, level above the player's", 1020, 0, 9, 2010, false},
        {"prerequisite passed, level reached", 1020, 0, 10, 2010, true},
        {"prerequisite not passed", 1010, 0, 99, 2010, false},
        {"no prerequisite: only the level", 0, 0, 39, 2020, false},
        {"no prerequisite, level reached", 0, 0, 40, 2020, true},
        {"prerequisites of two kinds, both passed", 1040, 2010, 5, 2030, true},
        {"prerequisites of two kinds, the elite one not passed", 1040, 0, 5, 2030, false},
        {"no stage", 1040, 2010, 99, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        // The elite progress is set first and the normal one second. Both are kept, and normal is
        // left as the current kind, so the answer cannot depend on elite stages being the ones
        // shown.
        enterWithLast(kPositionElite, c.m_llLastElite);
        enterWithLast(kPositionNormal, c.m_llLastNormal);
        setOwnAttribute(RoleKey::kLevel, c.m_nLevel);
        EXPECT_EQ(m_pMap->checkElitePosIdCanFight(c.m_llStage), c.m_bOpen);
    }
    enterWithLast(kPositionNormal, 1010);
    // Level 10 already meets what 2010 asks for, so only the missing pass of 1020 holds the first
    // elite stage back.
    setOwnAttribute(RoleKey::kLevel, 10);
    EXPECT_FALSE(m_pMap->checkMinElitePosIdActive());
    enterWithLast(kPositionNormal, 1020);
    EXPECT_TRUE(m_pMap->checkMinElitePosIdActive());
}

TEST_F(MapQueryTest, ABossFigureStandsOnAnUnpassedBossStageThatIsNotNext)
{
    // With nothing passed the next stage is 1010, so the boss stage 1020 shows its figure. Once
    // 1010 is passed, 1020 is the next stage and loses it, while 1040 further on has one.
    enterWithLast(kPositionNormal, 0);
    EXPECT_TRUE(m_pMap->checkPosIdShowBossModel(1020));
    EXPECT_FALSE(m_pMap->checkPosIdShowBossModel(1010)) << "no boss stage";
    EXPECT_FALSE(m_pMap->checkPosIdShowBossModel(0));
    enterWithLast(kPositionNormal, 1010);
    EXPECT_FALSE(m_pMap->checkPosIdShowBossModel(1020)) << "the next stage";
    EXPECT_TRUE(m_pMap->checkPosIdShowBossModel(1040));
    enterWithLast(kPositionNormal, 1020);
    EXPECT_FALSE(m_pMap->checkPosIdShowBossModel(1020)) << "passed";
}

TEST_F(MapQueryTest, AreasOfAWorldMapInTheCurrentKind)
{
    enterWithLast(kPositionNormal, 0);
    EXPECT_EQ(m_pMap->getCurrMapArea(), 11);
    // The 5 already in the list must survive, as getMapAreaByMapId adds to the caller's list
    // without clearing it.
    std::vector<int> areaIds = {5};
    m_pMap->getMapAreaByMapId(1, areaIds);
    EXPECT_EQ(areaIds, (std::vector<int>{5, 11, 12})) << "appended, in table order";
    // World map 1 has two normal areas, at indexes 0 and 1. Index 2 comes round to the first, 11,
    // and -1 to the last, 12, so stepping past either end still gives an area.
    const struct
    {
        int m_nIndex;
        int m_nArea;
    } indexes[] = {{0, 11}, {1, 12}, {2, 11}, {-1, 12}};
    for (const auto& c : indexes) EXPECT_EQ(m_pMap->getAreaIdByWorldMapIdAndIndex(1, c.m_nIndex), c.m_nArea) << c.m_nIndex;
    EXPECT_EQ(m_pMap->getAreaIdByWorldMapIdAndIndex(2, 0), 0) << "no normal area there";
    EXPECT_EQ(m_pMap->getAreaIndexByWorldMapIdAndAreaId(1, 12), 1);
    EXPECT_EQ(m_pMap->getAreaIndexByWorldMapIdAndAreaId(1, 21), -1) << "an elite area";
    enterWithLast(kPositionNormal, 1030);
    EXPECT_EQ(m_pMap->getCurrMapArea(), 12);

    // The same questions now follow the elite kind: world map 2, which had no normal area, answers
    // 22, and the highest stage of world map 1 becomes 2020.
    enterWithLast(kPositionElite, 0);
    EXPECT_EQ(m_pMap->getCurrMapArea(), 21);
    EXPECT_EQ(m_pMap->getAreaIdByWorldMapIdAndIndex(2, 0), 22);
    EXPECT_EQ(m_pMap->getMaxPosIdByWorldMapId(1), 2020);
}

TEST_F(MapQueryTest, TheHeroWalksOverTheStagesFromTheTensOfOneToTheTensOfTheOther)
{
    enterWithLast(kPositionNormal, 1040);
    // The point put in beforehand must be gone afterwards: unlike getMapAreaByMapId,
    // getHeroMovePath replaces the content of the list it is given.
    std::vector<cocos2d::CCPoint> path = {cocos2d::CCPoint(1, 1)};
    // Only the ids without their last digit count: 1013 gives 101 and 1040 gives 104. The walk
    // takes the stages above 101 up to 104, which are 1020, 1030 and 1040, so 1013 need not be a
    // stage itself.
    m_pMap->getHeroMovePath(path, 1013, 1040);
    ASSERT_EQ(path.size(), 3u);
    // The y of a path point is measured from the other end of a height of 2048: 2048 - 1900 = 148.
    EXPECT_TRUE(path[0].equals(cocos2d::CCPoint(200, 2048 - 1900)));
    EXPECT_TRUE(path[1].equals(cocos2d::CCPoint(300, 2048 - 1800)));
    EXPECT_TRUE(path[2].equals(cocos2d::CCPoint(400, 2048 - 1700)));

    // Both ids give 102, so no stage lies between them and the three points of the former path are
    // dropped.
    m_pMap->getHeroMovePath(path, 1021, 1029);
    EXPECT_TRUE(path.empty()) << "from and to in the same tens";

    // Past the final stage the walk ends on the last passed stage.
    m_pMap->getHeroMovePath(path, 1030, 1090);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_TRUE(path[1].equals(cocos2d::CCPoint(400, 2048 - 1700)));
}

TEST_F(MapQueryTest, WinningMovesTheLastPassedStageOnlyForward)
{
    // A win moves the progress only when the won stage lies past it: 1010 after 1020 changes
    // nothing. The hero walks only if the progress moved and a further stage follows, so winning
    // the final stage 1040 moves the progress without a walk.
    const struct
    {
        const char* m_pszName;
        long long m_llLast;
        int m_nWon;
        bool m_bWon;
        long long m_llLastAfter;
        bool m_bWalks;
    } cases[] = {
        {"a stage already passed", 1020, 1010, true, 1020, false},
        {"the next stage", 1010, 1020, true, 1020, true},
        {"the final stage", 1030, 1040, true, 1040, false},
        {"a lost fight", 1010, 1020, false, 1010, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszName);
        enterWithLast(kPositionNormal, c.m_llLast);
        // Cleared for each case, so that the check at the end shows setHeroUnitMove setting the
        // flag, after a lost fight as well.
        m_pMap->setIsFromFight(false);
        // The stage has to be selected before setHeroUnitMove, which is told only whether the
        // fight was won and takes the stage from the selection.
        m_pMap->setSelectPositon(m_pMap->getPositionById(c.m_nWon));
        m_pMap->setHeroUnitMove(c.m_bWon);
        EXPECT_EQ(m_pMap->getLastPositionId(), c.m_llLastAfter);
        EXPECT_EQ(m_pMap->getHeroUnitMove(), c.m_bWalks);
        EXPECT_TRUE(m_pMap->getIsFromFight());
    }
    m_pMap->setHeroUnitMove(false);
    EXPECT_FALSE(m_pMap->getHeroUnitMove());

    // An elite win moves the elite stages while normal ones are shown.
    enterWithLast(kPositionNormal, 1020);
    m_pMap->setSelectPositon(m_pMap->getPositionById(2010));
    m_pMap->setHeroUnitMove(true);
    EXPECT_EQ(m_pMap->getLastElitePosId(), 2010);
    EXPECT_EQ(m_pMap->getLastPositionId(), 1020);
}

TEST_F(MapQueryTest, TheLastNormalStageIsKeptInThePlayersUserDefault)
{
    // The key starts with the player id, 777 from the fixture, so players on one device do not
    // share their progress.
    const char* const pszKey = "777_NORMAL_LastPositionId";
    cocos2d::CCUserDefault* pDefaults = cocos2d::CCUserDefault::sharedUserDefault();
    enterWithLast(kPositionElite, 0);
    // setLastPosition moves the progress on by one stage of the current kind. From 0 in the elite
    // kind that is the first stage, 2010.
    m_pMap->setLastPosition();
    EXPECT_EQ(m_pMap->getLastElitePosId(), 2010);
    // -5 is the fallback handed to getIntegerForKey; getting it back means that the key holds
    // nothing.
    EXPECT_EQ(pDefaults->getIntegerForKey(pszKey, -5), -5) << "elite stages write nothing";

    enterWithLast(kPositionNormal, 1010);
    m_pMap->setLastPosition();
    EXPECT_EQ(m_pMap->getLastPositionId(), 1020);
    EXPECT_EQ(nextRecordId(), 1030);
    EXPECT_EQ(pDefaults->getIntegerForKey(pszKey, -5), 1020);

    // Nothing lies past the final stage: the progress stays.
    enterWithLast(kPositionNormal, 1040);
    m_pMap->setLastPosition();
    EXPECT_EQ(m_pMap->getLastPositionId(), 1040);
    // The stored 1020 comes from the step before. Setting the progress to 1040 by the enter reply
    // did not write it, and neither did the call at the final stage.
    EXPECT_EQ(pDefaults->getIntegerForKey(pszKey, -5), 1020);
}

TEST_F(MapQueryTest, SweepTicketsAreCountedInTheMainPackage)
{
    EXPECT_EQ(m_pMap->getCurrWipeoutTicket(), 0);
    ItemProtocol::BackpackVO backpack;
    backpack.present = 1;
    // Two stacks of the item lie in grids 0 and 2 with 0 + 2 = 2 and 2 + 2 = 4 pieces, 6 in all.
    // The count adds up the pieces, not the stacks, and goes on past the empty grid 1.
    for (int nGrid : {0, 2}) {
        ItemProtocol::ItemVO item;
        item.present = 1;
        item.goods.present = 1;
        item.goods.baseId = 10007;
        item.goods.count = static_cast<short>(nGrid + 2);
        item.goods.gridIndex = static_cast<short>(nGrid);
        item.goods.goodsId = 500 + nGrid;
        backpack.items.push_back(item);
    }
    Singleton<BackpackManager>::instance()->getPackage(kPackageMain)->updateBackpack(backpack);
    EXPECT_EQ(m_pMap->getCurrWipeoutTicket(), 6);
}

TEST_F(MapQueryTest, TheSelectedElementIsTheManagersOwnCopy)
{
    // Fetched before the selection so that the checks below can tell an element updated in place
    // from one that was exchanged.
    PositionElementVo* pSelected = m_pMap->getSelectPositonElement();
    ASSERT_NE(pSelected, nullptr);
    m_pMap->setSelectPositon(m_pMap->getPositionById(1030));
    EXPECT_EQ(pSelected->getSelectPositon()->getId(), 1030);
    // The selection shows the same stage as the element in the list but is a separate object, so a
    // pointer to one must not be taken for the other.
    EXPECT_NE(pSelected, stageElement(1030));
    // A null is ignored and the former element stays, so a pointer to it held by a caller remains
    // usable.
    m_pMap->setSelectPositonElement(nullptr);
    EXPECT_EQ(m_pMap->getSelectPositonElement(), pSelected);
    EXPECT_EQ(m_pMap->getStar(), 3);
}

}  // namespace
