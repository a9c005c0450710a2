/*
 * Builds the world that the team tests share and offers helpers to answer requests and to build
 * lists and cells. The constructor starts the feature world, sets the role's attributes, loads the
 * team's armatures, and fills the backpack and the formations by sending real requests and
 * answering them with scripted replies. It then empties the sink and the log, so a test sees only
 * what it caused. The owned heroes are not loaded here; a test that needs them calls
 * ownScriptedHeroes().
 */
#include "TeamWorld.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "GameData/LanguageManager.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/SummonPetVo.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameTeam/View/NewTeamPanel.h"
#include "GameModule/GameTeam/View/PetItemCell.h"
#include "cocos-ext.h"
#include "support/FeatureWorld.h"
#include "support/Hex.h"
#include "support/ScriptedReplies.h"
#include "TestPaths.h"

TeamWorld::TeamWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, testsupport::kScriptedRoleId);
    Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
    testsupport::setOwnAttributes({{RoleKey::kKingId, 1},
                                   {RoleKey::kStar, 1},
                                   {RoleKey::kKingQuality, 1},
                                   {RoleKey::kGold, testsupport::kScriptedRoleGold}});
    // The armature manager is shared by the whole process, so the destructor removes the same
    // files again.
    for (const std::string& strFile : Team::armatureFiles())
        cocos2d::extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(strFile.c_str());
    // This is request 0 and the formation request below is request 1; the replies go by these
    // indexes, so the order of sending matters.
    ItemProtocol::SendListPackageGoods().send(
        [](const ItemProtocol::BackpackVO& backpack) { Singleton<BackpackManager>::instance()->updateBackpacks(backpack); });
    reply(0, testsupport::packageListReply());
    FormationProtocol::SendGetFormation().send(
        [](const FormationProtocol::FormationVO& formation) { Singleton<FormationManager>::instance()->respGetFormation(formation); });
    reply(1, testsupport::formationsReply());
    m_sink.clear();
    m_harness.captureLog().clear();
}

TeamWorld::~TeamWorld()
{
    // The hooks recorder is a member and dies with the fixture, so the notifier must let go of it
    // first.
    Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
    // Each kept node was retained once by openList() or cellOf(); this release matches that one,
    // after the node has left the scene.
    for (cocos2d::CCNode* pNode : m_kept) {
        pNode->removeFromParent();
        pNode->release();
    }
    for (const std::string& strFile : Team::armatureFiles())
        cocos2d::extension::CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(strFile.c_str());
}

void TeamWorld::reply(std::size_t nIndex, const testsupport::Bytes& body)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_LT(nIndex, m_sink.requests().size());
    // The reply's command byte is its request's method.
    const testsupport::Bytes command{static_cast<unsigned char>(m_sink.requests()[nIndex].method)};
    ASSERT_TRUE(m_sink.deliverReply(nIndex, testsupport::concat({command, body})));
}

void TeamWorld::ownScriptedHeroes()
{
    PetProtocol::SendListAllPet().send([](const std::vector<PetProtocol::PetVO>& pets) {
        Singleton<PetEnlistManager>::instance()->respUpgradeAllPetRecruited(pets);
    });
    // Answers the request just sent, whatever the test sent before it. Clearing the sink
    // afterwards drops those earlier requests too.
    reply(m_sink.requests().size() - 1, testsupport::heroListReply());
    m_sink.clear();
}

std::string TeamWorld::textOf(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

NewTeamPanel* TeamWorld::openList()
{
    NewTeamPanel* pList = NewTeamPanel::create();
    // ASSERT cannot be used in a function that returns a value, so a failure is noted here and
    // null goes back to the caller.
    EXPECT_NE(pList, nullptr);
    if (!pList) return nullptr;
    pList->retain();
    m_kept.push_back(pList);
    cocos2d::CCDirector::sharedDirector()->getRunningScene()->addChild(pList);
    return pList;
}

SummonPetVo* TeamWorld::rowOf(NewTeamPanel* pList, int nPetId)
{
    for (SummonPetVo* pRow : pList->getRows()) {
        // The king's row is known by its king data, since it has no PetConfig id; 0 asks for it.
        // The other rows are matched by id, after a check that they have hero data at all.
        if (nPetId == 0 && pRow->getMstVo()) return pRow;
        if (nPetId != 0 && pRow->getPetVo() && pRow->getPetVo()->getId() == nPetId) return pRow;
    }
    return nullptr;
}

PetItemCell* TeamWorld::cellOf(SummonPetVo* pRow)
{
    PetItemCell* pCell = PetItemCell::create(pRow, nullptr);
    pCell->setValid(true);
    pCell->retain();
    m_kept.push_back(pCell);
    cocos2d::CCDirector::sharedDirector()->getRunningScene()->addChild(pCell);
    return pCell;
}
