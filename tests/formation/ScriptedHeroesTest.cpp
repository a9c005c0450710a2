// The hero list the scripted game server answers, read by the roster on the shipped sample tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "FormationFixture.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "support/ScriptedReplies.h"

using testsupport::concat;
using testsupport::fromHex;

namespace {

class ScriptedHeroesTest : public FormationFixture
{
};

TEST_F(ScriptedHeroesTest, TheLoadTaskFillsTheRosterWithTheSampleHeroes)
{
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    CCTask* pTask = pRoster->getLoadTasks();
    pTask->startTask(nullptr);
    ASSERT_EQ(sentRequests(), (std::vector<std::string>{"10.2"}));
    // Thorn Wolf, recruited since, has no armature of its own in the sample: it wears another's figure.
    const int kRecruited = 10004;
    m_sink.deliverReply(0, concat({fromHex("02"), testsupport::heroListReply({kRecruited})}));
    EXPECT_FALSE(pTask->isRunning());

    PetElementVo* pRecruit =
        pRoster->getPetElementVoByTargetIdFromServer(testsupport::kRecruitedServerIdBase + kRecruited);
    ASSERT_NE(pRecruit, nullptr);
    ASSERT_NE(pRecruit->pPetClientData, nullptr);
    EXPECT_EQ(std::to_string(pRecruit->pPetServerData->m_nModel), pRecruit->pPetClientData->getModel())
        << "the server names the model the hero's table row gives";
    EXPECT_NE(pRecruit->pPetServerData->m_nModel, kRecruited);

    int nPrevious = 0;
    for (const testsupport::ScriptedHero& hero : testsupport::kScriptedHeroes) {
        SCOPED_TRACE(hero.baseId);
        PetElementVo* pHero = pRoster->getPetElementVoByTargetIdFromServer(hero.serverId);
        ASSERT_NE(pHero, nullptr);
        EXPECT_TRUE(pHero->isOwned());
        ASSERT_NE(pHero->pPetClientData, nullptr) << "a hero of the sample PetConfig";
        EXPECT_EQ(pHero->pPetClientData->getId(), hero.baseId);
        EXPECT_EQ(std::to_string(pHero->pPetServerData->m_nModel), pHero->pPetClientData->getModel());
        EXPECT_EQ(pHero->pPetServerData->m_nStar, 1);
        EXPECT_EQ(pHero->pPetServerData->m_nQualityIdentity, 1);
        EXPECT_EQ(pHero->getIntAttribute(2006), testsupport::kScriptedHeroLevel);
        EXPECT_GT(pHero->getFightCapacity(), nPrevious) << "hit points grow from one hero to the next";
        nPrevious = pHero->getFightCapacity();
    }
    EXPECT_FALSE(m_harness.captureLog().contains("has no hero id"));
}

}  // namespace
