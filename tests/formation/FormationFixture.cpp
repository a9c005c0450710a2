/*
 * Gives formation tests a player with loaded tables and set attributes, pets to own and a recorder
 * of position events. The tables are loaded before the attributes are set, and the log is cleared
 * last, so a test reads only later messages. Teardown stops a running formation manager before the
 * pool is drained.
 */
#include "FormationFixture.h"

#include "CCLabelTTF.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreUI/UIFace.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "support/GameWorld.h"
#include "support/OwnedPets.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameScene/TouchModel.h"
#include "GameUI/FrameTips/TipNode.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "TestPaths.h"

USING_NS_CC;

FormationFixture::FormationFixture()
{
    testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);
    testsupport::setOwnAttributes({{RoleKey::kPlayerId, kOwnPlayerId},
                                   {RoleKey::kLevel, 30},
                                   {RoleKey::kKingId, 10101},
                                   {RoleKey::kStar, 1},
                                   {RoleKey::kKingQuality, 1}});
    m_harness.captureLog().clear();
}

FormationFixture::~FormationFixture()
{
    // peekInstance gives null when no test made the manager; instance() would create one only to
    // stop it.
    if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance()) pFormations->stopRun();
    m_harness.drainPool();
}

void FormationFixture::addPet(long long llServerId, int nBaseId, int nSpeed, int nCapacity)
{
    // Speed travels as attribute 3008 and capacity as 2007 of the pet's record.
    testsupport::ownPetRecord(
        testsupport::petRecord(nBaseId, llServerId, 3, 2, "", {{3008, nSpeed}, {2007, nCapacity}}));
}

void RecordingFormationEvents::onUpdatePositionView()
{
    m_events.push_back("positionView");
    // An id of 0 means that nothing is watched. The index is read inside the callback, so it shows
    // the order as listeners find it at that moment.
    if (m_llWatchedId != 0)
        m_events.push_back("speedIndex:" + std::to_string(Singleton<FormationManager>::instance()->getPetTargetSpeedIndex(
                                               m_llWatchedId, kUnitPet)));
}
