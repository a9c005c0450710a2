/*
 * Builds a running world map for a test and drives it from there. The constructor starts the
 * harness, loads the art and sets the role's attributes before it starts the map manager; the
 * destructor stops that manager before draining the pool. The helpers share this manager, the
 * request sink and the harness.
 */
#include "TestPaths.h"
#include "WorldMapWorld.h"

#include <cmath>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameLogin/View/UpgradeLevel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "SimpleAudioEngine.h"
#include "cocos-ext.h"
#include "support/FeatureWorld.h"

USING_NS_CC;

WorldMapWorld::WorldMapWorld()
{
    testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, kFrame, 1024);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Map/WorldMap0.plist");
    for (const char* pszArmature : {"android/ui/Map/transfer/transfer.ExportJson",
                                    "android/ui/Map/challgePosition/challgePosition.ExportJson",
                                    "android/animation/GuiderAnimation/GuiderAnimation.ExportJson"})
        extension::CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(pszArmature);
    setOwnAttribute(RoleKey::kKingId, 1);
    setOwnAttribute(RoleKey::kStar, 1);
    map()->startRun();
    // Start-up may leave requests, sounds and log lines behind; clearing all three lets a test
    // count only its own.
    m_sink.clear();
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    m_harness.captureLog().clear();
}

WorldMapWorld::~WorldMapWorld()
{
    // The map module leaves the module's listeners before it goes.
    if (MapManager* pMap = Singleton<MapManager>::peekInstance()) pMap->stopRun();
    m_harness.drainPool();
}

MapManager* WorldMapWorld::map()
{
    return Singleton<MapManager>::instance();
}

void WorldMapWorld::passUpTo(long long llPositionId)
{
    // The system bar's quiet look at the last normal stage: an enter reply would open the map's window.
    map()->reqSendPlayerPositon(0);
    testsupport::Bytes reply{0x01};
    // Seven bits a byte, lowest first, the high bit set while more follow: 300 becomes 0xAC 0x02.
    // The unsigned shift brings in zeros, so the loop ends for a negative id too.
    for (unsigned long long llLeft = static_cast<unsigned long long>(llPositionId);; llLeft >>= 7) {
        if (llLeft < 0x80) {
            reply.push_back(static_cast<unsigned char>(llLeft));
            break;
        }
        reply.push_back(static_cast<unsigned char>((llLeft & 0x7F) | 0x80));
    }
    // Answers the newest request, so the look above must have recorded one.
    m_sink.deliverReply(m_sink.requests().size() - 1, reply);
    m_sink.clear();
}

void WorldMapWorld::setStars(int nPositionId, int nStars)
{
    // An unknown id, or an element of another type, is left alone.
    if (auto* pElement = dynamic_cast<PositionElementVo*>(map()->getAllPositioninfo()->objectForKey(nPositionId)))
        pElement->m_nStar = nStars;
}

void WorldMapWorld::stepSeconds(float fSeconds)
{
    // Rounds to whole frames: 0.5 s is 20 steps, 0.01 s none.
    m_harness.step(static_cast<int>(std::lround(fSeconds / kFrame)));
}

bool WorldMapWorld::logged(const std::string& strText)
{
    return m_harness.captureLog().contains(strText);
}
