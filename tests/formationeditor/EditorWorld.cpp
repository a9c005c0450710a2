#include "EditorWorld.h"

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SimpleAudioEngine.h"
#include "support/FeatureWorld.h"
#include "support/OwnedPets.h"
#include "TestPaths.h"

USING_NS_CC;

EditorWorld::EditorWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnPlayerId);
    setOwnAttribute(RoleKey::kKingId, kOwnKingId);
    setOwnAttribute(RoleKey::kStar, 1);
    setOwnAttribute(RoleKey::kKingQuality, 1);
    Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

EditorWorld::~EditorWorld()
{
    Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
    if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance()) pFormations->stopRun();
}

void EditorWorld::addPet(long long llServerId, int nBaseId, int nQualityIdentity, int nCapacity)
{
    testsupport::ownFightingPet(llServerId, nBaseId, nQualityIdentity, nCapacity);
}

void EditorWorld::loadFormation(int nLevel, const std::string& strState)
{
    FormationManager* pFormations = Singleton<FormationManager>::instance();
    FormationProtocol::FormationVO reply;
    reply.present = 1;
    reply.formationId = 1;
    reply.formationLevel = nLevel;
    reply.formationStates = "1:1:" + strState;
    pFormations->respGetFormation(reply);
}

