#ifndef TESTS_EQUIPTOWER_TOWERWORLD_H
#define TESTS_EQUIPTOWER_TOWERWORLD_H

// The shipped sample tables, texts, layouts and sheets; a running scene holding the board controller's
// tree; the own role 777 (level 30, king 10101) with hand-made heroes; the tower module running against the
// recording request seam, heard by a recording listener; analytics recorded. Every singleton reached is
// destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "support/Hex.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"
#include "support/GameWorld.h"
#include "support/BoardLooks.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

class UIBoard;

// Writes every tower event by its name.
class RecordingTowerEvents : public IGameEquipTowerEvent
{
public:
    void onEquipTowerChanllenge(int nResult) override { m_events.push_back("challenge:" + std::to_string(nResult)); }
    void onUpdateEquipTowerMainView() override { m_events.push_back("main"); }
    void onViewEquipTowerCurLayer() override { m_events.push_back("floor"); }
    void onViewTowerAllRwdToday(const std::vector<EquipTowerProtocol::RewardVO>& rewards) override
    {
        m_events.push_back("rewards:" + std::to_string(rewards.size()));
    }
    void onCloseExchangeShopBuyPage() override { m_events.push_back("exchanged"); }

    std::vector<std::string> m_events;
};

class TowerWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;
    static const long long kOwnId = 777;
    static const int kOwnKingId = 10101;

    TowerWorld();
    ~TowerWorld() override;

    // An owned hero of a "PetConfig" base id (one hero a base id), applied as a server record is.
    static void addPet(long long llServerId, int nBaseId);
    // Delivers the reply (command byte, then the body, as hex) to the request of that index.
    void replyTo(std::size_t nRequest, const std::string& strHex);
    std::string body(std::size_t nRequest) const { return testsupport::toHex(m_sink.requests().at(nRequest).body()); }
    // The tip text of (module, code); "" when the table has none.
    static std::string tipOf(int nModule, int nCode);
    // A floor reply of the player's formation text with the given kept heroes (id, maximum, current), the
    // dead ids, the role's hit points, and the enemy units (base id, id, site, type, maximum, current).
    struct Kept
    {
        long long id;
        int maxHp;
        int hp;
    };
    struct Enemy
    {
        int baseId;
        long long id;
        int site;
        int type;
        int maxHp;
        int hp;
    };
    static EquipTowerProtocol::EquipTowerLayerInfoVO floorInfo(const std::string& strFormation,
                                                               const std::vector<Kept>& kept,
                                                               const std::vector<long long>& dead, int nRoleHp,
                                                               const std::vector<Enemy>& enemies = {});
    // The player's side of a floor: the formation text and every placed unit alive.
    void loadOwnFloor(const std::string& strFormation, const std::vector<Kept>& kept, int nRoleHp = 1000);

    EquipTowerManager* tower();
    // Whether the board is shown or waits its turn to show.
    static bool pushed(UIBoard* pBoard) { return testsupport::isBoardPushed(pBoard); }

    testsupport::RecordingRequestSink m_sink;
    RecordingTowerEvents m_events;
    RecordingAnalytics m_analytics;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
};

#endif
