#include "EditorWorld.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreUI/UIFace.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameDataSetup.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameSkill/SkillManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/CommonUI/TipNode.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"

USING_NS_CC;

void EditorHookRecorder::postNotification(const char* pszName, CCObject* pObject, void*)
{
    m_hooks.push_back(pszName);
    m_objects.push_back(pObject);
}

EditorWorld::EditorWorld()
{
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    CCDirector::sharedDirector()->setFixedDeltaTime(kFrame);
    GameController* pGame = Singleton<GameController>::instance();
    pGame->autoScreenAdapt();
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const char* pszSheet : {"android/ui/Common/Common0.plist", "android/ui/Common/Common1.plist",
                                 "android/ui/Common/Common2.plist"})
        pFrames->addSpriteFramesWithFile(pszSheet);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) registerAndLoadTables(*pData);
    setOwnAttribute(RoleKey::kPlayerId, kOwnPlayerId);
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(RoleKey::kRoleName), "Hero"));
    setOwnAttribute(RoleKey::kLevel, 30);
    setOwnAttribute(RoleKey::kKingId, kOwnKingId);
    setOwnAttribute(RoleKey::kStar, 1);
    setOwnAttribute(RoleKey::kKingQuality, 1);
    CCScene* pScene = CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    Singleton<UIController>::instance()->joinToRootNode(pRoute);
    m_harness.runScene(pScene);
    Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

EditorWorld::~EditorWorld()
{
    Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks);
    if (FormationManager* pFormations = Singleton<FormationManager>::peekInstance()) pFormations->stopRun();
    Singleton<AlertBoard>::destroyInstance();
    Singleton<GameController>::destroyInstance();
    Singleton<UIController>::destroyInstance();
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
    m_harness.drainPool();
    Singleton<FormationManager>::destroyInstance();
    Singleton<PetEnlistManager>::destroyInstance();
    Singleton<MstKingManager>::destroyInstance();
    Singleton<MapManager>::destroyInstance();
    Singleton<FightManager>::destroyInstance();
    Singleton<BackpackManager>::destroyInstance();
    Singleton<LoginManager>::destroyInstance();
    Singleton<EquipTowerManager>::destroyInstance();
    Singleton<ViewOtherPlayerManager>::destroyInstance();
    Singleton<MainUIPanel>::destroyInstance();
    Singleton<MainUITipManager>::destroyInstance();
    Singleton<TipsManager>::destroyInstance();
    Singleton<SkillManager>::destroyInstance();
    Singleton<SoundManager>::destroyInstance();
    Singleton<GameGuider>::destroyInstance();
    Singleton<NetWorkCtrl>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<LocalString>::destroyInstance();
    m_harness.drainPool();
}

void EditorWorld::addPet(long long llServerId, int nBaseId, int nQualityIdentity, int nCapacity)
{
    PetProtocol::PetVO pet;
    pet.present = 1;
    pet.baseId = nBaseId;
    pet.petId = llServerId;
    pet.qualityIdentity = nQualityIdentity;
    pet.star = 3;
    PetProtocol::IkIvVO attribute;
    attribute.present = 1;
    attribute.key = 2007;
    attribute.value = nCapacity;
    pet.attributes.push_back(attribute);
    Singleton<PetEnlistManager>::instance()->handlerPushPetVo(pet);
}

void EditorWorld::setOwnAttribute(int nKey, long long llValue)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(nKey), llValue));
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

std::string EditorWorld::shownTip()
{
    TipNode* pTip = Singleton<UIController>::instance()->getTipNode();
    if (!pTip->isVisible() || pTip->getTipContent()->getChildrenCount() == 0) return "";
    CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pTip->getTipContent()->getChildren()->objectAtIndex(0));
    return pLabel ? pLabel->getString() : "";
}

bool EditorWorld::shown(UIBoard* pBoard)
{
    const std::vector<UIBoard*> boards = Singleton<UIController>::instance()->getShownBoards();
    return std::find(boards.begin(), boards.end(), pBoard) != boards.end();
}

int EditorWorld::takeEffects(const std::string& strSuffix)
{
    CocosDenshion::SimpleAudioEngine* pEngine = CocosDenshion::SimpleAudioEngine::sharedEngine();
    int nCount = 0;
    for (const std::string& strLine : pEngine->getCallLog())
        if (strLine.rfind("playEffect", 0) == 0 && strLine.find(strSuffix) != std::string::npos) ++nCount;
    pEngine->clearCallLog();
    return nCount;
}

CCPoint EditorWorld::worldCentre(cocos2d::ui::Widget* pWidget)
{
    return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
}
