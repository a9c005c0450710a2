/*
 * Stores the stage records the server sends per dungeon and answers lock and opening questions
 * from them, the tables and the server clock. A list request runs from reqSendListCustoms over the
 * pending list to onListCustoms, which files the records and then tells the listeners. A loaded id
 * means that its records need no new request. List replies pass takePending first, which compares
 * the reset count they were sent under with the present one.
 */
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLimitActivity/TimeDungeonCycle.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"

using TimeDungeonProtocol::TimeDungeonCustomVO;

TimeDungeonManager::~TimeDungeonManager()
{
    stopRun();
}

void TimeDungeonManager::startRun()
{
    // Every reply comes back to the callback of its request; the module pushes nothing.
    m_bRunning = true;
    m_netJoin.join(this, true);
}

void TimeDungeonManager::stopRun()
{
    m_bRunning = false;
    m_netJoin.join(this, false);
    // The stages and the counts of their fights were the account's.
    m_customs.clear();
    m_loadedDungeons.clear();
    // Raising the count here makes list replies still on their way fail takePending, so they can't
    // refill the emptied vectors.
    onNetReset();
}

void TimeDungeonManager::onNetReset()
{
    // A request sent under 3 is refused once this makes the count 4. Only equality is tested, so
    // unsigned wrap-around needs no special case.
    ++m_nGeneration;
    // takePending returns before its erase for these requests, so their ids would otherwise stay
    // listed.
    m_pendingDungeons.clear();
}

bool TimeDungeonManager::isDungeonLoaded(int nDungeonId) const
{
    return std::find(m_loadedDungeons.begin(), m_loadedDungeons.end(), nDungeonId) != m_loadedDungeons.end();
}

void TimeDungeonManager::reqSendListCustoms(int nDungeonId)
{
    // This answer comes before the method returns, so a caller must have its own state ready
    // before it asks.
    if (isDungeonLoaded(nDungeonId)) {
        m_timeDungeonEvents.notifyInterface(
            [nDungeonId](ITimeDungeonEvent* pListener) { pListener->backListCustoms(nDungeonId); });
        return;
    }
    m_pendingDungeons.push_back(nDungeonId);
    const unsigned nGeneration = m_nGeneration;
    TimeDungeonProtocol::SendListCustoms request;
    request.dungeonId = nDungeonId;
    request.send(protocol::replyTo(&TimeDungeonManager::onListCustoms, nDungeonId, nGeneration),
                 protocol::replyTo(&TimeDungeonManager::onListCustomsFailed, nDungeonId, nGeneration));
}

bool TimeDungeonManager::takePending(int nDungeonId, unsigned nGeneration)
{
    // Tested before the erase, because an old reply must not take off the entry of a newer request
    // for the same dungeon.
    if (nGeneration != m_nGeneration) {
        cocos2d::CCLog("TimeDungeonManager: stage list of dungeon %d asked before the connection was reset; dropped",
                       nDungeonId);
        return false;
    }
    // One entry goes per reply: a dungeon asked for twice stays pending until its second reply.
    auto it = std::find(m_pendingDungeons.begin(), m_pendingDungeons.end(), nDungeonId);
    if (it != m_pendingDungeons.end()) m_pendingDungeons.erase(it);
    return true;
}

void TimeDungeonManager::onListCustoms(int nDungeonId, unsigned nGeneration, const std::vector<TimeDungeonCustomVO>& customs)
{
    if (!takePending(nDungeonId, nGeneration)) return;
    // An empty list marks nothing loaded, so the next visit asks again.
    if (!customs.empty()) {
        // Marked before the listeners run, so one that asks again from its callback is answered
        // from the stored records. A list of nothing but absent records counts as loaded too.
        m_loadedDungeons.push_back(nDungeonId);
        for (const TimeDungeonCustomVO& custom : customs) {
            if (custom.present == 0) {
                cocos2d::CCLog("TimeDungeonManager: an absent stage record in the list of dungeon %d; skipped",
                               nDungeonId);
                continue;
            }
            m_customs.push_back(custom);
        }
    }
    m_timeDungeonEvents.notifyInterface(
        [nDungeonId](ITimeDungeonEvent* pListener) { pListener->backListCustoms(nDungeonId); });
}

void TimeDungeonManager::onListCustomsFailed(int nDungeonId, unsigned nGeneration)
{
    // The dungeon isn't marked loaded and no listener is told, so the next reqSendListCustoms
    // sends a new request.
    if (!takePending(nDungeonId, nGeneration)) return;
    cocos2d::CCLog("TimeDungeonManager: the stage list of dungeon %d could not be read", nDungeonId);
}

void TimeDungeonManager::reqSendFight(int nStageId)
{
    TimeDungeonProtocol::SendFight request;
    request.customId = nStageId;
    request.send(protocol::replyTo(&TimeDungeonManager::onFight),
                 protocol::replyTo(&TimeDungeonManager::onFightUnreadable, nStageId));
}

void TimeDungeonManager::onFightUnreadable(int nStageId)
{
    cocos2d::CCLog("TimeDungeonManager: the fight reply of stage %d could not be read", nStageId);
}

void TimeDungeonManager::onFight(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_TimeDungeon, nResult, -1);
    if (nResult != 0) return;
    m_timeDungeonEvents.notifyInterface([](ITimeDungeonEvent* pListener) { pListener->backTimeDungeonFight(); });
}

TimeDungeonCustomVO TimeDungeonManager::getTimeDungeonCustomDataById(int nStageId) const
{
    for (const TimeDungeonCustomVO& custom : m_customs) {
        if (custom.customId == nStageId) return custom;
    }
    TimeDungeonCustomVO empty;
    empty.customId = nStageId;
    return empty;
}

int TimeDungeonManager::checkTimeDungenCustom(int nStageId) const
{
    TimeDungeonCustomConfigVo* pStage = findGameRecord<TimeDungeonCustomConfigVo>(TimeDungeonCustomConfig, nStageId);
    if (!pStage) {
        cocos2d::CCLog("TimeDungeonManager: stage %d has no TimeDungeonCustomConfig row; locked", nStageId);
        return kCustomLevelTooLow;
    }
    const int nLevel = Singleton<RoleManager>::instance()->getLevel();
    const int nPreId = pStage->getPreId();
    // With open level 30 and a predecessor, a player at 25 gets kCustomLevelTooLow whether or not
    // the predecessor is passed.
    if (nLevel < pStage->getOpenLevel()) return kCustomLevelTooLow;
    if (nPreId == -1) return kCustomPlayable;
    // Until the list with the predecessor has arrived no record matches, and the stage counts as
    // locked.
    for (const TimeDungeonCustomVO& custom : m_customs) {
        if (custom.customId == nPreId && custom.passed != 0) return kCustomPlayable;
    }
    return kCustomPreviousNotOpen;
}

bool TimeDungeonManager::checkTimeDungen(int nDungeonId) const
{
    TimeDungeonConfigVo* pDungeon = findGameRecord<TimeDungeonConfigVo>(TimeDungeonConfig, nDungeonId);
    if (!pDungeon) {
        cocos2d::CCLog("TimeDungeonManager: dungeon %d has no TimeDungeonConfig row; closed", nDungeonId);
        return false;
    }
    Clock* pClock = Singleton<Clock>::instance();
    return TimeDungeonCycle(*pDungeon, pClock->getServerZoneOffset()).isOpenAt(pClock->getServerUtcTimeNow());
}

std::string TimeDungeonManager::combinationStr(const TimeDungeonConfigVo* pDungeon) const
{
    if (!pDungeon) return "";
    return TimeDungeonCycle(*pDungeon, Singleton<Clock>::instance()->getServerZoneOffset()).describe();
}

void TimeDungeonManager::clearTimeDungenData()
{
    // Both go together: an id left in m_loadedDungeons would stop reqSendListCustoms from asking
    // for the records dropped here.
    m_customs.clear();
    m_loadedDungeons.clear();
}
