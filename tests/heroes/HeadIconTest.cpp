/*
 * Checks how the hero roster fills the data behind head icons and team heads from owned records,
 * table rows, tower hit points and other players' formations. The fixture sets up the hero world
 * and the player's own king, and the tests then push heroes, stones or formations before asking
 * the roster to fill a head. Most tests reuse one head object across several fills, so they also
 * show which values a later fill overwrites, clears or leaves alone. The last test carries the
 * filled quality on into the view's frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/Component/TeamHeadsUI.h"
#include "HeroTestSupport.h"
#include "HeroWorld.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

const long long kPlayerId = 555;

// The player: king 101 at star 1 and quality identity 1, 900 hit points.
class HeadIconTest : public ::testing::Test
{
protected:
    HeadIconTest()
    {
        loadHeroWorld(m_harness);
        m_roster = Singleton<PetEnlistManager>::instance();
        // Runs after the world is loaded, since a head asked for with kUnitRole is built from
        // these attributes. The id 555 fits the int that the attribute list takes.
        testsupport::setOwnAttributes({{RoleKey::kKingId, 101},
                                       {RoleKey::kStar, 1},
                                       {RoleKey::kKingQuality, 1},
                                       {RoleKey::kHpMax, 900},
                                       {RoleKey::kPlayerId, static_cast<int>(kPlayerId)}});
        m_pData = HeadIconData::create();
        // This reference keeps the head alive between fills and is given back in the destructor.
        m_pData->retain();
    }
    ~HeadIconTest() override
    {
        m_pData->release();
        // The run ends and the pool is drained in the destructor body, while m_harness, a member
        // destroyed only after the body, still exists.
        m_roster->stopRun();
        m_harness.drainPool();
    }

    // An owned hero from a server record.
    void own(int nBaseId, long long llServerId, int nStar, int nQualityIdentity)
    {
        m_roster->handlerPushPetVo(testsupport::petRecord(nBaseId, llServerId, nStar, nQualityIdentity));
    }

    // Quality identity comes before star here, while own() takes star first. Site and type are
    // narrowed to signed char, so they must stay within -128 to 127; sites such as 11 and 22 do.
    static FormationProtocol::FormationUnitVO siteUnit(int nBaseId, long long llTargetId, int nSite,
                                                       int nType, int nQualityIdentity, int nStar)
    {
        FormationProtocol::FormationUnitVO unit;
        unit.present = 1;
        unit.baseId = nBaseId;
        unit.targetId = llTargetId;
        unit.site = static_cast<signed char>(nSite);
        unit.targetType = static_cast<signed char>(nType);
        unit.qualityId = nQualityIdentity;
        unit.starCount = nStar;
        return unit;
    }

    cocos2d::testing::Harness m_harness;
    PetEnlistManager* m_roster = nullptr;
    HeadIconData* m_pData = nullptr;
};

// Hero 10001's grow row at identity 3 costs nothing (its top quality); its star rows ask 10 stones
// 5001 at star 1, 20 at star 2 and nothing at star 3 (its top star).
TEST_F(HeadIconTest, BothStoneBarsShowTheStarRiseStones)
{
    struct Case
    {
        const char* name;
        int nQualityIdentity;
        int nStar;
        int nHeld;
        float fStonePercent;
        float fRiseStonePercent;
    };
    // A share is held stones over asked stones, capped at 1: 15 of 20 gives 0.75 and 30 of 20
    // gives 1. The bars part only at the tops. At top quality the first is full while the second
    // shows 0 of 10; at top star the second is full while the first is empty.
    const Case cases[] = {
        {"top quality without stones", 3, 1, 0, 1.0f, 0.0f},
        {"15 of 20", 1, 2, 15, 0.75f, 0.75f},
        {"30 of 20", 1, 2, 30, 1.0f, 1.0f},
        {"top star asks for no stones", 1, 3, 30, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        herotest::holdItems({{5001, c.nHeld}});
        // Each case pushes server id 77 again, so the new record has to replace the last. With the
        // first case's star 1 kept, 15 stones would be set against 10 and fill the bar instead of
        // giving 0.75.
        own(10001, 77, c.nStar, c.nQualityIdentity);
        m_roster->changePetHeadData(m_pData, 77, kUnitPet, 0);
        EXPECT_FLOAT_EQ(m_pData->getStonePercent(), c.fStonePercent);
        EXPECT_FLOAT_EQ(m_pData->getRiseStonePercent(), c.fRiseStonePercent);
    }
}

TEST_F(HeadIconTest, OwnHeroShowsItsFaceGrowthAndPlace)
{
    own(10001, 77, 1, 3);
    // The middle field is the hero's server id, 77, and it is what puts the hero on the
    // battlefield for the check below.
    Singleton<FormationManager>::instance()->getFormationDetailById(1)->parseFormationStateStr("22_77_2");
    m_roster->changePetHeadData(m_pData, 77, kUnitPet, 0);
    EXPECT_EQ(m_pData->getIconId(), 10001);
    // Quality identity is not the shown quality: identity 3 splits into quality 2 with an upgrade
    // count of 1.
    EXPECT_EQ(m_pData->getQuality(), 2);
    EXPECT_EQ(m_pData->getUpgradeCount(), 1);
    EXPECT_EQ(m_pData->getStarCount(), 1);
    EXPECT_EQ(m_pData->getGenre(), 1);
    EXPECT_TRUE(m_pData->getIsUpgradeMax());
    EXPECT_FALSE(m_pData->getCanRiseStarMax());
    EXPECT_TRUE(m_pData->getIsOnBattle());
    EXPECT_FALSE(m_pData->getHasEquip());

    // A piece worn by the hero; one worn by the role under the same id is not the hero's.
    GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed);
    EquipMo* pPiece = new EquipMo();
    // The creation reference goes to the autorelease pool, so the test must not release the piece
    // itself.
    pPiece->autorelease();
    pPiece->setId(1);
    pPiece->setDeressingId(77);
    pPiece->setUnitType(kUnitRole);
    pWorn->addGoods(pPiece);
    EXPECT_FALSE(m_roster->checkPetHasEquip(77, kUnitPet));
    // The same piece changes its type while already in the package, so the next fill has to read
    // the type as it stands now. Owner id 77 matched before as well; only the type decides.
    pPiece->setUnitType(kUnitPet);
    m_roster->changePetHeadDataWithoutGenre(m_pData, 77, kUnitPet, 0);
    EXPECT_TRUE(m_pData->getHasEquip());
    // The earlier fill left genre 1 in this head, so 0 shows that this variant resets the genre
    // instead of leaving the old one.
    EXPECT_EQ(m_pData->getGenre(), 0);
}

TEST_F(HeadIconTest, MissingHeroIsLoggedAndShownEmpty)
{
    own(10001, 77, 1, 3);
    // Fills the head with a real hero first, so the zeros after the failed lookup prove that old
    // values are cleared.
    m_roster->changePetHeadData(m_pData, 77, kUnitPet, 0);
    ASSERT_EQ(m_pData->getIconId(), 10001);
    m_roster->changePetHeadData(m_pData, 999, kUnitPet, 0);
    EXPECT_TRUE(m_harness.captureLog().contains("no owned hero has id 999"));
    EXPECT_EQ(m_pData->getIconId(), 0);
    EXPECT_EQ(m_pData->getQuality(), 0);
    EXPECT_EQ(m_pData->getStarCount(), 0);
    EXPECT_FALSE(m_pData->getIsUpgradeMax());
    EXPECT_FLOAT_EQ(m_pData->getStonePercent(), 0.0f);

    m_roster->changePetHeadDataByBase(m_pData, 19999);
    EXPECT_TRUE(m_harness.captureLog().contains("table PetConfig has no hero id = 19999"));
    EXPECT_EQ(m_pData->getIconId(), 0);
}

TEST_F(HeadIconTest, KingHeadShowsTheAskedKingWithTheCurrentFaceAndStar)
{
    // One stone is enough to tell the two kings apart: it falls short of king 101's 20 but covers
    // king 102's 1.
    herotest::holdItems({{22001, 1}});
    m_roster->changePetHeadData(m_pData, kPlayerId, kUnitRole, 0);
    EXPECT_EQ(m_pData->getIconId(), 9002) << "king 101's head at star 1";
    EXPECT_EQ(m_pData->getStarCount(), 1);
    EXPECT_EQ(m_pData->getGenre(), 3);
    EXPECT_EQ(m_pData->getQuality(), 1);
    EXPECT_TRUE(m_pData->getIsOnBattle());
    EXPECT_FALSE(m_pData->getCanUpgrade()) << "king 101 needs 20 stones";
    EXPECT_FLOAT_EQ(m_pData->getRiseStonePercent(), 0.1f) << "1 of the 10 stones of star 1";

    // The last argument picks the king, with 0 meaning the current one. Asking for 102 changes
    // genre, battle mark and upgrade mark, while face 9002 and star 1 still come from the current
    // king.
    m_roster->changePetHeadData(m_pData, kPlayerId, kUnitRole, 102);
    EXPECT_EQ(m_pData->getIconId(), 9002);
    EXPECT_EQ(m_pData->getStarCount(), 1);
    EXPECT_EQ(m_pData->getGenre(), 2);
    EXPECT_FALSE(m_pData->getIsOnBattle());
    EXPECT_TRUE(m_pData->getCanUpgrade()) << "king 102 needs 1 stone";
}

TEST_F(HeadIconTest, TowerHeadsShowTheKeptHitPoints)
{
    own(10001, 77, 1, 1);
    own(10002, 78, 1, 1);
    own(10004, 80, 1, 1);
    EquipTowerProtocol::EquipTowerLayerInfoVO floor;
    floor.present = 1;
    floor.roleHp = 400;
    // Hero 77 has a record with 0 of 1000 hit points and hero 80 one with 600 of 1000. Hero 78
    // gets no such record and appears only among the dead ids below, which makes three different
    // cases.
    for (const auto& hp : {std::make_pair(77LL, 0), std::make_pair(80LL, 600)}) {
        EquipTowerProtocol::PetHpVO pet;
        pet.present = 1;
        pet.petId = hp.first;
        pet.maxHp = 1000;
        pet.hp = hp.second;
        floor.petHps.push_back(pet);
    }
    floor.deadPetIds = {78};
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    pTower->keepMyHpRecords(floor);
    auto* pMine = new FormatElementVoForEquipTower();
    // Only hero 80 stands in the tower's own formation, so it is marked as on battle and 77 is
    // not.
    pMine->parseFormationStateStr("11_80_2");
    pTower->setMyFormatElementTower(pMine);

    m_roster->changeTowerPetHeadData(m_pData, 77, kUnitPet, 0);
    EXPECT_EQ(m_pData->getMaxHp(), 1000);
    EXPECT_EQ(m_pData->getCurHp(), 0);
    EXPECT_FLOAT_EQ(m_pData->getHpLeftPercent(), 0.0f);
    EXPECT_TRUE(m_pData->getIsDead());
    EXPECT_FALSE(m_pData->getIsOnBattle());

    m_roster->changeTowerPetHeadData(m_pData, 80, kUnitPet, 0);
    EXPECT_FLOAT_EQ(m_pData->getHpLeftPercent(), 0.6f);
    EXPECT_FALSE(m_pData->getIsDead());
    EXPECT_TRUE(m_pData->getIsOnBattle());

    // A dead hero's record has no maximum: no share to show, and no NaN.
    m_roster->changeTowerPetHeadDataIgnoreUpgradeFlag(m_pData, 78, kUnitPet, 0);
    EXPECT_EQ(m_pData->getMaxHp(), 0);
    EXPECT_FLOAT_EQ(m_pData->getHpLeftPercent(), 0.0f);
    EXPECT_TRUE(m_pData->getIsDead());
    EXPECT_FALSE(m_pData->getCanUpgrade());

    m_roster->changeTowerPetHeadData(m_pData, kPlayerId, kUnitRole, 0);
    // The head takes the 900 from the role's attribute, not the 400 in the floor record; the
    // direct query further down returns the 400.
    EXPECT_EQ(m_pData->getMaxHp(), 900) << "the role enters whole";
    EXPECT_EQ(m_pData->getCurHp(), 900);
    EXPECT_FLOAT_EQ(m_pData->getHpLeftPercent(), 1.0f);
    EXPECT_FALSE(m_pData->getIsDead());

    int nMax = 0;
    int nCur = 0;
    pTower->getPetHpDetail(kPlayerId, kUnitRole, nMax, nCur, true);
    EXPECT_EQ(nCur, 400) << "the tower keeps the role's hit points";
    // Cut to 32 bits this id would be 77 again and find that hero's maximum of 1000. The answer
    // for an unknown id is maximum 1 and current 0, which keeps a later division defined.
    pTower->getPetHpDetail(77 + (1LL << 32), kUnitPet, nMax, nCur, true);
    EXPECT_EQ(nMax, 1) << "ids are told apart at full width: no record";
    EXPECT_EQ(nCur, 0);
}

TEST_F(HeadIconTest, TowerEnemyHeadsReadTheFloorsFormation)
{
    FormationProtocol::FormationInfoVO enemy;
    enemy.units = {siteUnit(10001, 9001, 11, kUnitPet, 1, 2), siteUnit(10003, 9002, 12, kUnitPet, 2, 1)};
    auto* pEnemy = new FormatElementVoForEquipTower();
    Singleton<FormationManager>::instance()->parseFormatElement(pEnemy, enemy);
    EquipTowerManager* pTower = Singleton<EquipTowerManager>::instance();
    pTower->setEnemyFormatTower(pEnemy);
    // Only unit 9001 gets a hit point record, 200 of 800, hence the share of 0.25. Unit 9002 falls
    // back to maximum 1 and current 0 and so counts as dead.
    EquipTowerProtocol::FormationUnitWithHpVO kept;
    kept.present = 1;
    kept.unit.targetId = 9001;
    kept.unit.targetType = kUnitPet;
    kept.maxHp = 800;
    kept.hp = 200;
    pTower->keepEnemyHpRecords({kept});

    // Set beforehand so that a fill which touched this mark would show up as a change.
    m_pData->setCanRiseStarMax(true);
    m_roster->changeTowerEnemyHeadData(m_pData, 9001, kUnitPet, 0);
    EXPECT_EQ(m_pData->getIconId(), 10001);
    EXPECT_EQ(m_pData->getStarCount(), 2);
    EXPECT_EQ(m_pData->getGenre(), 1);
    EXPECT_EQ(m_pData->getQuality(), 1);
    EXPECT_FALSE(m_pData->getIsUpgradeMax());
    EXPECT_FLOAT_EQ(m_pData->getHpLeftPercent(), 0.25f);
    EXPECT_FALSE(m_pData->getIsDead());
    EXPECT_TRUE(m_pData->getCanRiseStarMax()) << "star-rise marks are not the enemy's to write";

    m_roster->changeTowerEnemyHeadData(m_pData, 9002, kUnitPet, 0);
    EXPECT_EQ(m_pData->getGenre(), 2);
    EXPECT_TRUE(m_pData->getIsUpgradeMax()) << "10003 at identity 2 is at its top";
    EXPECT_EQ(m_pData->getMaxHp(), 1) << "no kept record";
    EXPECT_TRUE(m_pData->getIsDead());
}

TEST_F(HeadIconTest, OtherPlayersKingShowsTheSitesKing)
{
    FormationProtocol::FormationInfoVO other;
    other.present = 1;
    other.units = {siteUnit(102, 4242, 22, kUnitRole, 2, 0)};
    Singleton<FormationManager>::instance()->respSendCurrFormation(other);
    // With no king asked for, the king is the site's base id 102, genre 2. The player's own king
    // 101 has genre 3, so a mix-up of the two players would be seen here.
    m_roster->changeOtherPetHeadData(m_pData, 4242, kUnitRole, 0);
    EXPECT_EQ(m_pData->getGenre(), 2) << "king 102, from the site";
    EXPECT_EQ(m_pData->getQuality(), 2);
    EXPECT_FALSE(m_pData->getIsOnBattle());
    m_roster->changeOtherPetHeadData(m_pData, 4242, kUnitRole, 101);
    EXPECT_EQ(m_pData->getGenre(), 3);
}

TEST_F(HeadIconTest, MonsterAndBareHeroHeadsComeFromTheirRows)
{
    m_roster->changeMstHeadData(m_pData, 30001);
    // A monster's icon id is a value of its own row, 3001 for monster 30001, whereas a hero's icon
    // equals its base id. An unknown monster empties the head.
    EXPECT_EQ(m_pData->getIconId(), 3001);
    EXPECT_EQ(m_pData->getQuality(), 3);
    EXPECT_EQ(m_pData->getStarCount(), 2);
    EXPECT_EQ(m_pData->getGenre(), 1);
    m_roster->changeMstHeadData(m_pData, 39999);
    EXPECT_EQ(m_pData->getIconId(), 0);

    m_roster->changePetHeadDataByBase(m_pData, 10003);
    EXPECT_EQ(m_pData->getIconId(), 10003);
    EXPECT_EQ(m_pData->getQuality(), 2);
    EXPECT_EQ(m_pData->getStarCount(), 2);
    EXPECT_EQ(m_pData->getGenre(), 0);
}

TEST_F(HeadIconTest, TeamHeads)
{
    TeamHeadsVo* pHead = TeamHeadsVo::create();
    // The marker -1 shows whether the fill wrote anything at all.
    pHead->setBaseId(-1);
    m_roster->changeTeamHeadVoByBaseId(10002, pHead);
    EXPECT_EQ(pHead->getBaseId(), -1) << "a hero the roster never saw leaves the head untouched";

    own(10002, 78, 1, 3);
    m_roster->changeTeamHeadVoByServerId(78, pHead);
    EXPECT_EQ(pHead->getBaseId(), 10002);
    EXPECT_EQ(pHead->getQuality(), 2);
    EXPECT_EQ(pHead->getGenre(), 2) << "the hero's job";
    EXPECT_EQ(pHead->getId(), 78);
    EXPECT_FALSE(pHead->getIsRole());

    m_roster->changeTeamHeadVoByServerId(99, pHead);
    EXPECT_TRUE(m_harness.captureLog().contains("no owned hero has id 99"));
    // A failed lookup leaves a team head as it was, unlike the head icons, which are cleared to 0.
    EXPECT_EQ(pHead->getBaseId(), 10002);

    m_roster->changeTeamHeadVoByMstKingId(102, pHead);
    EXPECT_EQ(pHead->getBaseId(), 8) << "king 102's default model";
    // For a king the base id holds the model, so the king's own id travels in the collect count,
    // and the id is the player's. Only the current king, 101, is marked as in battle.
    EXPECT_EQ(pHead->getCollectCount(), 102);
    EXPECT_EQ(pHead->getGenre(), 1);
    EXPECT_TRUE(pHead->getIsRole());
    EXPECT_FALSE(pHead->getIsBattle());
    EXPECT_EQ(pHead->getId(), kPlayerId);
    m_roster->changeTeamHeadVoByMstKingId(101, pHead);
    EXPECT_TRUE(pHead->getIsBattle());
}

// The fixture's quality identities 3 and 4 are grades 2 and 3: the heads the editor lists carry the grade
// and show its frame.
TEST_F(HeadIconTest, TeamHeadsShowTheFrameOfTheGradeTheFillersWrite)
{
    // The frames must be in the cache before the views are created, because quality frames are
    // found there by name.
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (std::string(GAME_RESOURCE_ROOT) + "/android/ui/Common/Common1.plist").c_str());
    testsupport::setOwnAttributes({{RoleKey::kKingId, 101},
                                   {RoleKey::kKingQuality, 4},
                                   {RoleKey::kPlayerId, static_cast<int>(kPlayerId)}});
    own(10002, 78, 1, 4);
    TeamHeadsVo* pHero = TeamHeadsVo::create();
    m_roster->changeTeamHeadVoByServerId(78, pHero);
    TeamHeadsVo* pKing = TeamHeadsVo::create();
    m_roster->changeTeamHeadVoByMstKingId(101, pKing);
    for (TeamHeadsVo* pHead : {pHero, pKing}) {
        SCOPED_TRACE(pHead->getIsRole() ? "king" : "hero");
        // Identity 4 becomes quality 3 for hero and king alike, and the view turns that into
        // quality_3.png. Using the raw identity would name frame 4.
        EXPECT_EQ(pHead->getQuality(), 3);
        TeamHeadsUI* pView = TeamHeadsUI::create(pHead, pHead->getIsRole());
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(pView->getQualityFrame()->getFrameName(), std::string("quality_3.png"));
    }
}

}  // namespace
