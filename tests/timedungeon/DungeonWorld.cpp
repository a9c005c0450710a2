/*
 * Sets up and takes down the world that the time-dungeon fixtures stand on, and gives them helpers
 * to move the server clock, answer recorded requests and read tips. The constructor starts the
 * harness, then sets the role, zone and clock, and starts the manager with the recording listener
 * attached. The logs are cleared last, so tests see only their own calls and log lines.
 */
#include "DungeonWorld.h"

#include <ctime>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SimpleAudioEngine.h"
#include "support/FeatureWorld.h"
#include "support/ShownTip.h"
#include "TestPaths.h"

USING_NS_CC;

DungeonWorld::DungeonWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, 777);
    setOwnAttribute(RoleKey::kLevel, 20);
    Singleton<Clock>::instance()->setServerTimeZoneDiff(kServerZoneHours);
    setServerTime(2015, 4, 29, 12);
    TimeDungeonManager* pManager = Singleton<TimeDungeonManager>::instance();
    pManager->startRun();
    pManager->m_timeDungeonEvents.addNotifyInterface(&m_events);
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

DungeonWorld::~DungeonWorld()
{
    // The listener is a member of this fixture, so it must leave the manager's list before it is
    // destroyed.
    if (TimeDungeonManager* pManager = Singleton<TimeDungeonManager>::peekInstance())
        pManager->m_timeDungeonEvents.removeNotifyInterface(&m_events);
}

void DungeonWorld::setServerTime(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond)
{
    Singleton<Clock>::instance()->adjustServerTime(
        zoneInstant(kServerZoneHours, nYear, nMonth, nDay, nHour, nMinute, nSecond));
}

void DungeonWorld::replyTo(std::size_t nRequest, const std::string& strHex)
{
    ASSERT_LT(nRequest, m_sink.requests().size());
    m_sink.deliverReply(nRequest, testsupport::fromHex(strHex));
}

std::string DungeonWorld::takeTip()
{
    return testsupport::takeShownTip();
}
