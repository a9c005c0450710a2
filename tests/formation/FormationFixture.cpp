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
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/TipNode.h"
#include "GameUI/CommonUI/TipsManager.h"

USING_NS_CC;

FormationFixture::FormationFixture()
{
    testsupport::loadWorldTables(m_harness, GAME_RESOURCE_ROOT);
    setOwnAttribute(RoleKey::kPlayerId, kOwnPlayerId);
    setOwnAttribute(RoleKey::kLevel, 30);
    setOwnAttribute(RoleKey::kKingId, 10101);
    setOwnAttribute(RoleKey::kStar, 1);
    setOwnAttribute(RoleKey::kKingQuality, 1);
    m_harness.captureLog().clear();
}

FormationFixture::~FormationFixture()
{
    if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance()) pFormations->stopRun();
    m_harness.drainPool();
}

void FormationFixture::addPet(long long llServerId, int nBaseId, int nSpeed, int nCapacity)
{
    PetProtocol::PetVO pet;
    pet.present = 1;
    pet.baseId = nBaseId;
    pet.petId = llServerId;
    pet.qualityIdentity = 2;
    pet.star = 3;
    for (const auto& value : {std::make_pair(3008, nSpeed), std::make_pair(2007, nCapacity)}) {
        PetProtocol::IkIvVO attribute;
        attribute.present = 1;
        attribute.key = value.first;
        attribute.value = value.second;
        pet.attributes.push_back(attribute);
    }
    Singleton<PetEnlistManager>::instance()->handlerPushPetVo(pet);
}

void FormationFixture::setOwnAttribute(int nKey, long long llValue)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(nKey), llValue));
}

std::string FormationFixture::shownTip()
{
    TipNode* pTip = Singleton<UIController>::instance()->getTipNode();
    if (!pTip->isVisible() || pTip->getTipContent()->getChildrenCount() == 0) return "";
    CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pTip->getTipContent()->getChildren()->objectAtIndex(0));
    return pLabel ? pLabel->getString() : "";
}

std::vector<std::string> FormationFixture::sentRequests() const
{
    std::vector<std::string> sent;
    for (const testsupport::RecordedRequest& request : m_sink.requests())
        sent.push_back(std::to_string(request.module) + "." + std::to_string(request.method));
    return sent;
}

void RecordingFormationEvents::onUpdatePositionView()
{
    m_events.push_back("positionView");
    if (m_llWatchedId != 0)
        m_events.push_back("speedIndex:" + std::to_string(Singleton<FormationManager>::instance()->getPetTargetSpeedIndex(
                                               m_llWatchedId, kUnitPet)));
}
