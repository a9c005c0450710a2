#ifndef GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONMANAGER_H
#define GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/NetEvent.h"
#include "CoreNetwork/NetEventJoin.h"
#include "CoreNetwork/Protocol/TimeDungeonProtocol.h"
#include "GameModule/GameLimitActivity/TimeDungeonEvent.h"

class TimeDungeonConfigVo;

// The time-limited dungeons: whether a dungeon is open now and the text of its opening times (server
// clock, server zone), the player's progress in the stages of the dungeons whose lists have arrived,
// whether a stage is unlocked, and the fight request of a stage.
class TimeDungeonManager : public IModule, public INetEvent
{
public:
    // What checkTimeDungenCustom answers.
    enum CustomState
    {
        kCustomPlayable = 0,
        kCustomPreviousNotOpen = 1,
        kCustomLevelTooLow = 2,
    };

    TimeDungeonManager() = default;
    ~TimeDungeonManager();
    TimeDungeonManager(const TimeDungeonManager&) = delete;
    TimeDungeonManager& operator=(const TimeDungeonManager&) = delete;

    std::string getModuleName() override { return "TimeDungeonManager"; }
    void startRun() override;
    void stopRun() override;
    // Replies to requests sent before the connection was reset are never filed.
    void onNetReset() override;

    // A dungeon whose list has arrived is told at once; otherwise its list is asked for, and its reply,
    // empty or not, is told under the dungeon it was asked for.
    void reqSendListCustoms(int nDungeonId);
    // The server refuses what it must (stamina, wins, cooldown) with its tip.
    void reqSendFight(int nStageId);

    // The first stored record of the stage, or one with only the stage id (no wins, never fought, not
    // open).
    TimeDungeonProtocol::TimeDungeonCustomVO getTimeDungeonCustomDataById(int nStageId) const;
    // A CustomState. The level is tested first; a stage without its table row is logged and too low.
    int checkTimeDungenCustom(int nStageId) const;
    // Open now by the server's clock; a dungeon without its table row is logged and closed.
    bool checkTimeDungen(int nDungeonId) const;
    std::string combinationStr(const TimeDungeonConfigVo* pDungeon) const;
    // Forgets the stage records and the loaded dungeons; requests on their way still file their replies.
    void clearTimeDungenData();

    const std::vector<TimeDungeonProtocol::TimeDungeonCustomVO>& getCustoms() const { return m_customs; }
    // The dungeons whose list requests are on their way, in sending order.
    const std::vector<int>& getPendingDungeons() const { return m_pendingDungeons; }
    bool isDungeonLoaded(int nDungeonId) const;

    NotifyContainer<ITimeDungeonEvent> m_timeDungeonEvents;

private:
    void onListCustoms(int nDungeonId, unsigned nGeneration,
                       const std::vector<TimeDungeonProtocol::TimeDungeonCustomVO>& customs);
    void onListCustomsFailed(int nDungeonId, unsigned nGeneration);
    // Takes the dungeon off the pending list; false for a reply from before the last reset.
    bool takePending(int nDungeonId, unsigned nGeneration);
    void onFight(int nResult);
    void onFightUnreadable(int nStageId);

    std::vector<TimeDungeonProtocol::TimeDungeonCustomVO> m_customs;
    std::vector<int> m_pendingDungeons;
    std::vector<int> m_loadedDungeons;
    // Counts connection resets; each list request carries the count it was sent under.
    unsigned m_nGeneration = 0;
    bool m_bRunning = false;
    NetEventJoin m_netJoin;
};

#endif
