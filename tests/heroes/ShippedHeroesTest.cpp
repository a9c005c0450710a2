/*
 * Loads the game's real tables and checks that the rows describing a hero fit together across
 * them. For each hero it climbs the quality steps from row to row, looking for a matching skill
 * row at each grade, and then goes through the stars from the first to the top one. The rows are
 * linked by ids and identities, so a gap in one table shows up as a failed lookup from another.
 */
#include <gtest/gtest.h>

#include <string>

#include "CCDictionary.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameRoot/GameDataSetup.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "testing/Harness.h"
#include "TestPaths.h"

namespace {

// Every shipped hero carries its ladders: quality steps from its first identity up to one without cost,
// skills at each grade on the way, stars up to a free top star, and a soul stone that is a goods.
TEST(ShippedHeroesTest, EveryHeroHasItsLadders)
{
    cocos2d::testing::Harness harness;
    harness.setResourceRoot(GAME_RESOURCE_ROOT);
    // The classes are registered before the load, since the typed casts below depend on what the
    // tables and rows were built as.
    registerGameRecordClasses();
    GameData data;
    for (const char* pszTable :
         {PetConfig, PetGrowConfig, PetStarConfig, PetSkillConfig, QualityConfig, ItemConfig})
        data.registerTable(pszTable, "id");
    data.loadTablesData();
    auto* pHeroes = dynamic_cast<PetBaseAttrTable*>(data.getTableByName(PetConfig));
    auto* pGrows = dynamic_cast<PetGrowUpRateTable*>(data.getTableByName(PetGrowConfig));
    auto* pStars = dynamic_cast<PetStarConfigTable*>(data.getTableByName(PetStarConfig));
    auto* pSkills = dynamic_cast<PetSkillClientTable*>(data.getTableByName(PetSkillConfig));
    // A cast gives null for a table that is absent or of another class, and the lookups below
    // would then dereference it.
    ASSERT_TRUE(pHeroes && pGrows && pStars && pSkills);
    // An identity without a row counts as grade 0, so the skill lookup that uses it looks for
    // grade 0 instead of crashing.
    auto gradeOf = [&data](int nIdentity) {
        auto* pRow =
            dynamic_cast<QualityUpgradeClientVo*>(data.getRecordFromTableById(QualityConfig, nIdentity));
        return pRow ? pRow->getQuality() : 0;
    };
    // Searches the whole table for the pair of hero and identity. The return type is spelled out
    // because a row pointer and nullptr would not deduce to the same type.
    auto growRow = [pGrows](int nPetId, int nIdentity) -> PetGrowUpRateVo* {
        cocos2d::CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(pGrows->getDictionary(), pElement)
        {
            auto* pRow = dynamic_cast<PetGrowUpRateVo*>(pElement->getObject());
            if (pRow->getPetBaseId() == nPetId && pRow->getQualityIdentity() == nIdentity) return pRow;
        }
        return nullptr;
    };

    auto hasSkillRow = [pSkills](int nPetId, int nGrade) {
        cocos2d::CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(pSkills->getDictionary(), pElement)
        {
            auto* pRow = dynamic_cast<PetSkillClientVo*>(pElement->getObject());
            if (pRow->getPetBaseId() == nPetId && pRow->getQuality() == nGrade) return true;
        }
        return false;
    };

    int nHeroes = 0;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pHeroes->getDictionary(), pElement)
    {
        auto* pHero = dynamic_cast<PetBaseAttrVo*>(pElement->getObject());
        // Adds the hero's id to any failure message in this round of the loop.
        SCOPED_TRACE(pHero->getId());
        ++nHeroes;
        EXPECT_NE(data.getRecordFromTableById(ItemConfig, pHero->getSoulStoneId()), nullptr);
        EXPECT_GT(pHero->getSoulStoneNum(), 0);
        EXPECT_FALSE(pHero->getModel().empty());
        EXPECT_GT(pHero->getAudioId(), 0);

        int nIdentity = pHero->getIdentity();
        // The limit of ten steps ends the walk even if rows lead back to an earlier identity.
        for (int nStep = 0; nStep < 10 && nIdentity != 0; ++nStep) {
            PetGrowUpRateVo* pGrow = growRow(pHero->getId(), nIdentity);
            // Fatal, because the row is dereferenced right after; the heroes that follow are then
            // not checked.
            ASSERT_NE(pGrow, nullptr) << "no grow row at identity " << nIdentity;
            EXPECT_TRUE(hasSkillRow(pHero->getId(), gradeOf(nIdentity))) << nIdentity;
            // A row without cost items is the end of the ladder, so it needs neither a stone nor a
            // next step.
            if (pGrow->getCostItems().empty()) break;
            EXPECT_EQ(pGrow->getConStoneId(), pHero->getSoulStoneId());
            nIdentity = pGrows->getNextQualityIdentity(pHero->getId(), nIdentity);
            EXPECT_NE(nIdentity, 0) << "a step with a cost and no next step";
        }

        const int nTopStar = pStars->getTopStarOfPet(pHero->getId());
        EXPECT_GT(nTopStar, pHero->getStarCount());
        // Both ends are included: the hero's starting star needs a row as much as the top one.
        for (int nStar = pHero->getStarCount(); nStar <= nTopStar; ++nStar)
            EXPECT_NE(pStars->findRowInFileOrder(pHero->getId(), nStar), nullptr) << "star " << nStar;
    }
    // Without a lower bound an empty hero table would pass, as the loop would not run at all.
    EXPECT_GE(nHeroes, 6);
}

}  // namespace
