#include "ChallengeWorld.h"

#include <algorithm>

#include "CCLabelTTF.h"
#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Net.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "CoreUI/UIFace.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameDataSetup.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "GameModule/GameRole/RoleDataModel.h"
#include "GameModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameModule/GameWorldMap/PositionModel.h"
#include "GameModule/RecordLookup.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "GameUI/CommonUI/TipNode.h"
#include "GameUI/CommonUI/TipsManager.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"

USING_NS_CC;

MapProtocol::RewardVO sweepReward(int nGoodsId, int nCount, int nKind, int nStar)
{
    MapProtocol::RewardVO vo;
    vo.present = 1;
    vo.goodsId = nGoodsId;
    vo.count = nCount;
    vo.rewardType = nKind;
    vo.starLevel = nStar;
    return vo;
}

ChallengeWorld::ChallengeWorld()
{
    m_harness.setResourceRoot(GAME_RESOURCE_ROOT);
    CCDirector::sharedDirector()->setFixedDeltaTime(kFrame);
    Singleton<GameController>::instance()->autoScreenAdapt();
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const char* pszSheet : {"android/ui/Common/Common0.plist", "android/ui/Common/Common1.plist",
                                 "android/ui/Common/Common2.plist"})
        pFrames->addSpriteFramesWithFile(pszSheet);
    GameModuleData* pData = Singleton<GameModuleData>::instanceInit();
    if (pData->getLoadedTableCount() == 0) registerAndLoadTables(*pData);
    setOwnAttribute(RoleKey::kPlayerId, kOwnPlayerId);
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(RoleKey::kRoleName), "Hero"));
    setOwnAttribute(RoleKey::kLevel, 30);
    setOwnAttribute(RoleKey::kVipLevel, 0);
    CCScene* pScene = CCScene::create();
    TouchRouteNode* pRoute = TouchRouteNode::create();
    pScene->addChild(pRoute);
    Singleton<UIController>::instance()->joinToRootNode(pRoute);
    m_harness.runScene(pScene);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

ChallengeWorld::~ChallengeWorld()
{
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
    Singleton<TipsManager>::destroyInstance();
    Singleton<SoundManager>::destroyInstance();
    Singleton<GameGuider>::destroyInstance();
    Singleton<NetWorkCtrl>::destroyInstance();
    Singleton<RoleManager>::destroyInstance();
    Singleton<LocalString>::destroyInstance();
    m_harness.drainPool();
}

void ChallengeWorld::setOwnAttribute(int nKey, long long llValue)
{
    Singleton<RoleManager>::instance()->getHero()->addKeyValue(KeyValue(KeyValue::IntKey(nKey), llValue));
}

void ChallengeWorld::giveTickets(int nCount)
{
    ItemProtocol::ItemVO ticket;
    ticket.present = 1;
    ticket.goods.present = 1;
    ticket.goods.baseId = 10007;
    ticket.goods.count = static_cast<short>(nCount);
    ticket.goods.goodsId = 9001;
    ItemProtocol::BackpackVO push;
    push.present = 1;
    push.items.push_back(ticket);
    Singleton<BackpackManager>::instance()->updateBackpacks(push);
}

void ChallengeWorld::selectStage(int nStageId, int nStars, int nUsed, int nBought)
{
    MapManager* pMap = Singleton<MapManager>::instance();
    PositionElementVo* pElement = PositionElementVo::create();
    pElement->m_nStar = nStars;
    pElement->m_nChallengeCount = nUsed;
    pElement->m_nResetCount = nBought;
    pMap->setSelectPositonElement(pElement);
    pMap->setSelectPositon(findGameRecord<PositionVo>(PositionConfig, nStageId));
}

bool ChallengeWorld::logged(const std::string& strText)
{
    return m_harness.captureLog().contains(strText);
}
