/*
 * Puts the map manager into a known state for a test and gives the tests short ways to drive it
 * and read it back. The constructor loads the fixture campaign, sets the own role's id and level,
 * and hooks up the recording analytics and listener; the destructor takes the listener off again.
 * Tests then set progress through enterWithLast, answer sent requests through reply, and compare
 * the texts that the recorders have collected.
 */
#include "MapFixture.h"

#include "support/GameWorld.h"

#include "CCDictionary.h"
#include "CampaignWorld.h"
#include "CoreController/UIController.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameUI/FrameTips/TipNode.h"
#include "support/ShownTip.h"

void RecordingMapAnalytics::useItem(std::string strItem, int nCount)
{
    m_events.push_back("useItem:" + strItem + ":" + std::to_string(nCount));
}

void RecordingMapEvents::onPlayerEnter(long long llPositionId, bool bFlag)
{
    add("enter:" + std::to_string(llPositionId) + (bFlag ? ":true" : ":false"));
}

void RecordingMapEvents::onGetPositionInfo(const MapProtocol::SinglePositionInfoVO& reply)
{
    add("positionInfo:" + std::to_string(reply.positionInfo.positionId));
}

void RecordingMapEvents::onPlayerWipeout(const MapProtocol::WipeoutResultVO& reply)
{
    add("wipeout:" + std::to_string(reply.sweepRewards.size()));
}

void RecordingMapEvents::onViewTips(const std::vector<MapProtocol::MapTipsVO>& tips)
{
    add("tips:" + std::to_string(tips.size()));
}

MapFixture::MapFixture()
{
    loadCampaignWorld(m_harness);
    testsupport::setOwnAttributes({{RoleKey::kPlayerId, 777}, {RoleKey::kLevel, 20}});
    Singleton<DataAnalysisManager>::instance()->setDataAnalysisMode(&m_analytics);
    m_pMap = Singleton<MapManager>::instance();
    m_pMap->m_mapEvents.addNotifyInterface(&m_events);
    // Drops what the set-up logged, so a test finds only its own messages.
    m_harness.captureLog().clear();
}

MapFixture::~MapFixture()
{
    // peekInstance is used so that tearing down does not create a manager just to stop it. The
    // listener is a member of this fixture and must be off the list before it is destroyed.
    if (MapManager* pMap = Singleton<MapManager>::peekInstance()) {
        pMap->m_mapEvents.removeNotifyInterface(&m_events);
        pMap->stopRun();
    }
    m_harness.drainPool();
}

std::string MapFixture::takeTip()
{
    const std::string strTip = testsupport::shownTipText();
    Singleton<UIController>::instance()->getTipNode()->setVisible(false);
    return strTip;
}

void MapFixture::reply(int nMethod, const std::string& strHex)
{
    const std::vector<testsupport::RecordedRequest>& requests = m_sink.requests();
    // Runs from the newest request to the oldest. The test comes before the decrement, so an empty
    // list ends at once and the unsigned index is not used after passing 0.
    for (std::size_t i = requests.size(); i-- > 0;) {
        if (requests[i].module != 9 || requests[i].method != nMethod) continue;
        m_sink.deliverReply(i, testsupport::fromHex(strHex));
        return;
    }
    ADD_FAILURE() << "no request of method " << nMethod << " was sent";
}

void MapFixture::enterWithLast(int nKind, long long llLast)
{
    // The kind goes first because respSendPlayerEnter gets only a stage id, which is then kept as
    // the progress of the current kind.
    m_pMap->setMapCurPositionType(static_cast<GamePositionType>(nKind));
    m_pMap->respSendPlayerEnter(llLast);
}

PositionElementVo* MapFixture::stageElement(long long llPositionId)
{
    return dynamic_cast<PositionElementVo*>(
        m_pMap->getAllPositioninfo()->objectForKey(static_cast<intptr_t>(llPositionId)));
}

MapStarRewardElementVo* MapFixture::areaElement(int nAreaId)
{
    return dynamic_cast<MapStarRewardElementVo*>(m_pMap->getMapStarRewardDic()->objectForKey(nAreaId));
}
