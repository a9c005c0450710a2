/*
 * Sets up and takes down the world that the tower tests run in, and turns short hand-written rows
 * into the module's reply records. The constructor starts the world, gives the role its
 * attributes, then starts the tower module and joins the recorders to it; the destructor undoes
 * these ties while the recorders still exist. Replies reach the module either as bytes, through
 * replyTo and the request sink, or as records built by floorInfo and handed straight to it.
 */
#include "TestPaths.h"
#include "TowerWorld.h"

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameData/TipVo.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "SimpleAudioEngine.h"
#include "CoreController/UIController.h"
#include "support/BoardLooks.h"
#include <algorithm>
#include "support/FeatureWorld.h"
#include "support/OwnedPets.h"

TowerWorld::TowerWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnId);
    setOwnAttribute(RoleKey::kKingId, kOwnKingId);
    setOwnAttribute(RoleKey::kStar, 1);
    setOwnAttribute(RoleKey::kKingQuality, 1);
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    tower()->startRun();
    // The module now knows the address of a member of this fixture, which is why the destructor
    // has to remove it. Joined after startRun, so events of the start are not recorded.
    tower()->getTowerNotify().addNotifyInterface(&m_events);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

TowerWorld::~TowerWorld()
{
    // A test may end with no tower manager left; then there is nothing to undo.
    if (EquipTowerManager* pTower = Singleton<EquipTowerManager>::peekInstance()) {
        pTower->getTowerNotify().removeNotifyInterface(&m_events);
        pTower->stopRun();
    }
    // The manager outlives this destructor's body, while m_analytics is destroyed right after it.
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(nullptr);
}

EquipTowerManager* TowerWorld::tower()
{
    return Singleton<EquipTowerManager>::instance();
}

void TowerWorld::addPet(long long llServerId, int nBaseId)
{
    testsupport::ownPet(nBaseId, llServerId, 2);
}

void TowerWorld::replyTo(std::size_t nRequest, const std::string& strHex)
{
    // A failed ASSERT returns from this method only; the calling test is marked as failed but goes
    // on.
    ASSERT_LT(nRequest, m_sink.requests().size());
    m_sink.deliverReply(nRequest, testsupport::fromHex(strHex));
}

std::string TowerWorld::tipOf(int nModule, int nCode)
{
    // Tips are keyed by module and code with an underscore between, so (19, -10002) looks up
    // "19_-10002".
    TipVo* pTip = Singleton<TipsManager>::instance()->getTipVoByCode(std::to_string(nModule) + "_" + std::to_string(nCode));
    return pTip ? pTip->getTips() : "";
}

EquipTowerProtocol::EquipTowerLayerInfoVO TowerWorld::floorInfo(const std::string& strFormation,
                                                                const std::vector<Kept>& kept,
                                                                const std::vector<long long>& dead, int nRoleHp,
                                                                const std::vector<Enemy>& enemies)
{
    EquipTowerProtocol::EquipTowerLayerInfoVO info;
    info.present = 1;
    info.formationId = 1;
    info.formationLevel = 1;
    info.roleHp = nRoleHp;
    info.formation = strFormation;
    info.deadPetIds = dead;
    for (const Kept& unit : kept) {
        EquipTowerProtocol::PetHpVO pet;
        pet.present = 1;
        pet.petId = unit.id;
        pet.maxHp = unit.maxHp;
        pet.hp = unit.hp;
        info.petHps.push_back(pet);
    }
    for (const Enemy& enemy : enemies) {
        EquipTowerProtocol::FormationUnitWithHpVO unit;
        unit.present = 1;
        // The unit is a record inside a record, and each of the two has its own present mark to
        // set.
        unit.unit.present = 1;
        unit.unit.baseId = enemy.baseId;
        unit.unit.targetId = enemy.id;
        unit.unit.site = static_cast<signed char>(enemy.site);
        unit.unit.targetType = static_cast<signed char>(enemy.type);
        unit.unit.fightCapacity = 300;
        unit.maxHp = enemy.maxHp;
        unit.hp = enemy.hp;
        info.enemyUnits.push_back(unit);
    }
    return info;
}

void TowerWorld::loadOwnFloor(const std::string& strFormation, const std::vector<Kept>& kept, int nRoleHp)
{
    tower()->respEquipTowerPositionInfo(floorInfo(strFormation, kept, {}, nRoleHp));
    // An accepted floor raises "floor" and shows a tip; both are dropped here, so a test sees only
    // what it causes itself.
    m_events.m_events.clear();
    testsupport::takeShownTip();
}
