#ifndef TESTS_TIMEDUNGEON_DUNGEONWORLD_H
#define TESTS_TIMEDUNGEON_DUNGEONWORLD_H

// The shipped sample tables, texts, layouts and sheets; a running scene holding the board controller's
// tree; the own role 777 at level 20; the server clock at a chosen instant of a server zone 8 hours
// ahead of UTC; against the recording request seam. Every singleton reached is destroyed after each test.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModule/GameLimitActivity/TimeDungeonEvent.h"
#include "support/Hex.h"
#include "support/RecordingRequestSink.h"
#include "support/ZoneInstant.h"
#include "testing/Harness.h"
#include "support/GameWorld.h"

// The own role's attributes by key (support/GameWorld.h).
using testsupport::setOwnAttribute;

// Writes every time-dungeon event by its name, with its dungeon.
class RecordingDungeonEvents : public ITimeDungeonEvent
{
public:
    void backListCustoms(int nDungeonId) override { m_events.push_back("list:" + std::to_string(nDungeonId)); }
    void backTimeDungeonFight() override { m_events.push_back("fight"); }

    std::vector<std::string> m_events;
};

class DungeonWorld : public ::testing::Test
{
protected:
    static constexpr float kFrame = 1.0f / 40;
    static constexpr int kServerZoneHours = 8;

    DungeonWorld();
    ~DungeonWorld() override;

    // The server clock now reads that calendar time of the server's zone.
    void setServerTime(int nYear, int nMonth, int nDay, int nHour, int nMinute = 0, int nSecond = 0);
    // Delivers the reply (command byte, then the body, as hex) to the request of that index.
    void replyTo(std::size_t nRequest, const std::string& strHex);
    // The text of the floating tip on show, taken off; "" when none is.
    std::string takeTip();

    testsupport::RecordingRequestSink m_sink;
    RecordingDungeonEvents m_events;
    cocos2d::testing::Harness m_harness;
};

#endif
