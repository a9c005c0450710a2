#ifndef TESTS_CAMPAIGN_MAPFIXTURE_H
#define TESTS_CAMPAIGN_MAPFIXTURE_H

// The map module on the fixture campaign (CampaignWorld.h) against the recording request seam, with the
// own role 777 at level 20, recording analytics and a recording listener. Every singleton reached is
// destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataAnalysis/DataAnalysisMode.h"
#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class MapManager;
class PositionElementVo;
class MapStarRewardElementVo;

// Writes the item and task reports as "useItem:<item>:<count>", "taskBegin:<text>", "taskCompleted:<text>".
class RecordingMapAnalytics : public DataAnalysisMode
{
public:
    void startGame() override {}
    void endGame() override {}
    void playerInfo() override {}
    void updatePlayerInfo() override {}
    void requestRecharge(std::string, std::string, double, double) override {}
    void successRecharge(std::string) override {}
    void freeCrystal(double, std::string) override {}
    void pointCharge(std::string, int, double) override {}
    void useItem(std::string strItem, int nCount) override;
    void taskBegin(std::string strTask) override { m_events.push_back("taskBegin:" + strTask); }
    void taskCompleted(std::string strTask) override { m_events.push_back("taskCompleted:" + strTask); }
    void selectRole(std::string) override {}
    void enterBackground() override {}
    void changeAccount() override {}
    void customEvents(std::string) override {}

    std::vector<std::string> m_events;
};

// Writes every map event by its name, with its values.
class RecordingMapEvents : public IGameWorldMapEvent
{
public:
    void onPlayerEnter(long long llPositionId, bool bFlag) override;
    void onGetPositionInfo(const MapProtocol::SinglePositionInfoVO& reply) override;
    void onChallenge(int nResult) override { add("challenge:" + std::to_string(nResult)); }
    void onResetChallengeTime(int nResult) override { add("reset:" + std::to_string(nResult)); }
    void onPlayerWipeout(const MapProtocol::WipeoutResultVO& reply) override;
    void onSweepReturn() override { add("sweepReturn"); }
    void onViewTips(const std::vector<MapProtocol::MapTipsVO>& tips) override;
    void onLastPosition() override { add("lastPosition"); }
    void onReceiveAreaStarReward(int nResult) override { add("chest:" + std::to_string(nResult)); }

    std::vector<std::string> m_events;

private:
    void add(const std::string& strEvent) { m_events.push_back(strEvent); }
};

class MapFixture : public ::testing::Test
{
protected:
    MapFixture();
    ~MapFixture() override;

    // The floating tip on show, hidden once read; "" when none is.
    std::string takeTip();
    // Delivers the reply (command byte, then the body, as hex) to the last request of that method.
    void reply(int nMethod, const std::string& strHex);
    // The last passed stage of the kind, set as the enter reply sets it; the current kind becomes the kind.
    void enterWithLast(int nKind, long long llLast);
    PositionElementVo* stageElement(long long llPositionId);
    MapStarRewardElementVo* areaElement(int nAreaId);

    testsupport::RecordingRequestSink m_sink;
    RecordingMapAnalytics m_analytics;
    RecordingMapEvents m_events;
    cocos2d::testing::Harness m_harness;
    MapManager* m_pMap;
};

#endif
