/*
 * Builds the starting state of the stage and dialogue tests in the game's own singletons. The
 * constructor starts the world first, since the helpers write to the package and map managers.
 * selectStage then has to run before a board that reads the selected stage is opened.
 */
#include "ChallengeWorld.h"

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameData/TableNames.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "SharedModule/RecordLookup.h"
#include "SimpleAudioEngine.h"
#include "support/FeatureWorld.h"
#include "TestPaths.h"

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
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, kOwnPlayerId);
    setOwnAttribute(RoleKey::kVipLevel, 0);
    // Sounds and messages are cleared last, so that those of the start-up do not count in the
    // tests.
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

void ChallengeWorld::giveTickets(int nCount)
{
    ItemProtocol::ItemVO ticket;
    ticket.present = 1;
    ticket.goods.present = 1;
    ticket.goods.baseId = 10007;
    // The count travels as a short, so it has to stay within 32767.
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
    // A new element, not the stage's own, so the counters given here leave the map's own elements
    // untouched.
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
