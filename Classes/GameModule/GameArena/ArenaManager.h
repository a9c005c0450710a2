#ifndef GAMEMODULE_GAMEARENA_ARENAMANAGER_H
#define GAMEMODULE_GAMEARENA_ARENAMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ArenaProtocol.h"

class ArenaTaskVo;

// Told what the arena's replies and pushes changed. Every operation is empty by default.
class IArenaUpdate
{
public:
    virtual void backArenaMainPage() {}
    virtual void backRemoveFightCd() {}
    // The manager never sends it: the arena view calls its own to open the medal board.
    virtual void backMedalRewardAble(const signed char& cAble) { (void)cAble; }
    virtual void backArenaTask() {}
    virtual void backGetArenaTask(int nTaskId) { (void)nTaskId; }
    virtual void backChangePlayer() {}
    virtual void backRewardInfo() {}
    virtual void backBuyFightTime() {}
    // The manager never sends it: the medal board answers it by greying its reward button.
    virtual void backGetMedalRw() {}
    // The answer to a challenge: 0 accepted, above 0 the opponent's new rank, below 0 a refusal.
    virtual void backFightArena(const int& nCode) { (void)nCode; }
    virtual void backCheckFightableWithPlayer(const int& nCode) { (void)nCode; }
    virtual void backSendGetFightLog(const std::vector<ArenaProtocol::ArenaFightLogVO>& logs) { (void)logs; }

protected:
    ~IArenaUpdate() = default;
};

// The arena ladder: the page of the logged-in player (opponents, fights used and allowed, the cool-down
// and its price, rank and slogan), the daily arena tasks and the target rewards the server sends. It
// acts only on calls and on server messages; nothing is cleared at stop or at a new login, the next
// page overwrites it.
class ArenaManager : public IModule
{
public:
    ArenaManager() = default;
    ~ArenaManager();

    void startRun() override;
    void stopRun() override;
    // Replies reach the manager only while it runs.
    bool isRunning() const { return m_bRunning; }

    virtual short getFightNum() const { return m_account.nFightNum; }
    // Fights allowed today: the ones bought plus the daily base of formula 10012.
    virtual short getFightNumTotal() const { return m_account.nFightNumTotal; }
    virtual int getBuyFightTime() const { return m_account.nBuyFightTime; }
    // Server UTC milliseconds from which the next fight is allowed; 0 when there is no cool-down.
    virtual long long getNextFightTime() const { return m_account.llNextFightTime; }
    virtual void setNextFightTime(long long llTime) { m_account.llNextFightTime = llTime; }
    virtual short getRemoveCdCost() const { return m_account.nRemoveCdCost; }
    virtual std::vector<ArenaProtocol::ArenaPlayerVO> getArenaPlayer() const { return m_account.players; }
    // The table's own records, filled with the day's progress.
    virtual std::vector<ArenaTaskVo*> getDailyTask() const { return m_dailyTasks; }
    virtual ArenaProtocol::ArenaFightRewardVO getFightRewardVo() const { return m_account.fightReward; }
    virtual std::string getSlogan() const { return m_account.strSlogan; }
    virtual int getRank() const { return m_account.nRank; }

    // Requests of module 16. The first six answer through the module's listeners, the last two through
    // their reply callbacks.
    void reqArenaPage();
    void reqChangeFightPlayers();
    void reqAddFightNum();
    // Challenges the opponent as the player last saw its rank; with no fights left today it shows the
    // arena tip of code -10008 and sends nothing.
    void repFightWithPlayer(long long llPlayerId, int nRank);
    void reqSendRemoveFightCd();
    void reqSendSetSlogan(const std::string& strSlogan);
    void reqSendCheckFightableWithPlayer(long long llPlayerId);
    void reqSendGetFightLog();

    // Replies and pushes, as the module's listener hands them on.
    void respArenaPage(const ArenaProtocol::ArenaPageVO& page);
    void respCheckFightableWithPlayer(int nCode);
    void respGetFightLog(const std::vector<ArenaProtocol::ArenaFightLogVO>& logs);
    void respViewTargetRewards(const ArenaProtocol::ArenaFightRewardVO& rewards);
    void respChangeFightPlayers(const ArenaProtocol::ArenaChangePlayersVO& players);
    void respAddFightNum(int nCode);
    void respFightWithPlayer(int nCode);
    void respDailyTask(const std::vector<ArenaProtocol::ArenaDailyTaskVO>& tasks);
    void respReceiveDailyTaskReward(int nCode);
    void repsSendRemoveFightCd(int nCode);
    void repsSendSetSlogan(int nCode);

    // The first and second reward counts of the band of "ArenaRankRewardConfig" that holds the rank;
    // 0 when no band does or the band has fewer counts.
    int getRewardNumByRank(int nRank) const;
    int getRewardNumTwoByRank(int nRank) const;

    NotifyContainer<IArenaUpdate>& getArenaNotify() { return m_arenaNotify; }

private:
    template <class Fn>
    void notify(Fn fn)
    {
        m_arenaNotify.notifyInterface(fn);
    }
    void showArenaTip(int nCode) const;

    NotifyContainer<IArenaUpdate> m_arenaNotify;
    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        short nFightNum = 0;
        short nFightNumTotal = 0;
        int nBuyFightTime = 0;
        long long llNextFightTime = 0;
        short nRemoveCdCost = 0;
        std::vector<ArenaProtocol::ArenaPlayerVO> players;
        ArenaProtocol::ArenaFightRewardVO fightReward;
        std::string strSlogan;
        int nRank = 0;
        // The text of the last slogan request, stored when the server confirms it.
        std::string strPendingSlogan;
    };
    AccountState m_account;
    std::vector<ArenaTaskVo*> m_dailyTasks;
    bool m_bRunning = false;
};

#endif
