#ifndef GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTMANAGER_H
#define GAMEMODULE_GAMEGOLDMONSTER_GOLDMSTMANAGER_H

#include <map>
#include <vector>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "SharedModule/GameGoldMonster/GoldMstRecords.h"

class GoldMstMgrHelper;
class TaskGoldMstLoad;

// What the screens hear of the gold-monster module: showGoldMst from the evil monsters' end time, and the
// tower's interaction state and random rewards as the server sends them; the other calls are the screens'
// answers to server data the module keeps none of.
class IUpdateGoldMstData
{
public:
    virtual void backSiteList() {}
    virtual void backCropGold(int) {}
    virtual void updateSitInfo(int) {}
    virtual void backEvilMst(const GoldMstProtocol::EvilMstInfoVO&) {}
    // The evil monsters the player may fight.
    virtual void backFightMstList(const GoldMstProtocol::EvilMstsShow&) {}
    virtual void backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO&) {}
    virtual void updateMstStone() {}
    virtual void backInterActResult() {}
    virtual void backSiteInfo(int, long long) {}
    virtual void backReceiveEvilMstRewards(long long) {}
    virtual void pushEventLuckyDraw(const long long&) {}
    virtual void backFightLogOfCurEvilMst(const std::vector<GoldMstProtocol::EvilMstFightLogVO>&) {}
    virtual void backFightLogOfHistoryEvilMst(const std::vector<GoldMstProtocol::EvilMstFightLogVO>&) {}
    virtual void pushFriendEvent(GoldMstProtocol::FriendRecommendVO) {}
    virtual void pushEvilMstEvent(const int&) {}
    virtual void pushRankRewardEvent(const std::vector<GoldMstProtocol::RewardVO>&) {}
    virtual void backSelectIHBook() {}
    virtual void backAddInterAct(int) {}
    virtual void backAddPoli(int) {}
    virtual void backAddTili(int) {}
    // Whether an evil monster is in time.
    virtual void showGoldMst(bool) {}

protected:
    ~IUpdateGoldMstData() = default;
};

// The gold-monster module. It keeps no server state: it listens to module 15 and passes on the tower's
// interaction state (the reply to its one request) to the screens, ignoring the rest, and
// keeps the seat table of "MstSitConfig", the handbook's query over "MonsterConfig", the flags the tower's
// screens share, the evil monsters' end time with its one-second tick, and the monster a stage fight woke.
class GoldMstManager : public IModule
{
public:
    // The evil monster a stage fight woke, waiting to appear on the map.
    struct monsterImformation
    {
        int nModelId = 0;
        int nHp = 0;
        int nHpMax = 0;
        int nReserve1 = 0;
        int nReserve2 = 0;
    };

    GoldMstManager();
    ~GoldMstManager();

    std::string getModuleName() override { return "GoldMstManager"; }
    // The one load task, which completes at once.
    CCTask* getLoadTasks() override;
    // Builds the seat table.
    void startRun() override;
    void stopRun() override;
    // Between startRun and stopRun: replies reach the manager only then.
    bool isRunning() const { return m_bRunning; }

    virtual int getDrawLeftTimes() const { return m_account.nDrawLeftTimes; }
    virtual void setDrawLeftTimes(int nTimes) { m_account.nDrawLeftTimes = nTimes; }
    virtual bool getIsSelectMst() const { return m_account.bSelectMst; }
    virtual void setIsSelectMst(bool bSelect) { m_account.bSelectMst = bSelect; }
    virtual bool getIsInterAct() const { return m_account.bInterAct; }
    virtual void setIsInterAct(bool bInterAct) { m_account.bInterAct = bInterAct; }
    virtual bool getOnTimeMst() const { return m_account.bOnTimeMst; }
    virtual void setOnTimeMst(bool bOnTime) { m_account.bOnTimeMst = bOnTime; }

    // Asks for the tower's interaction state (15/6), the module's one request; the reply goes on to the
    // screens (backMstInteractInfo), which open the tower with it. The module keeps nothing of it.
    void reqGetMstInteractInfo();
    void backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO& info);

    // Seats by id; the records belong to the table registry.
    std::map<int, MstSitVo*>* getSitVoMap() { return &m_seats; }
    // Null for a seat the table lacks.
    MstSitVo* getMstSitVo(int nSitId) const;

    // Appends the handbook monsters of the race to out (not cleared first); true when none was appended.
    // Counts the handbook monsters of every race as the total.
    bool getMstStoresByRace(int nRace, std::vector<MstStoreVo>& out);
    int getCollectCount() const { return m_account.nCollectCount; }
    int getTotalCount() const { return m_account.nTotalCount; }

    GoldMstProtocol::EvilMstInfoVO getFightMstInfoVo() const { return m_account.fightMst; }
    GoldMstProtocol::EvilMstVO getFightEvilMstVo() const { return m_account.fightMst.evilMst; }
    // Clears the fight record's monster id, hit points, maximum and fight key.
    void resetFightFightEvilVo();
    void setFightMstInfoVo(const GoldMstProtocol::EvilMstInfoVO& info) { m_account.fightMst = info; }

    // A model id of 1 or more means a monster is pending.
    monsterImformation getMonster() const { return m_account.monster; }
    // 0 clears the pending monster.
    void setMonster(int nModelId) { m_account.monster.nModelId = nModelId; }
    void setMonster(const monsterImformation& monster) { m_account.monster = monster; }
    virtual bool getHasEvilMonster() const { return m_account.bHasEvilMonster; }
    virtual void setHasEvilMonster(bool bHas) { m_account.bHasEvilMonster = bHas; }

    // The evil monster leaving last: a key of 0 or less means none; otherwise the earlier end time is kept
    // and a one-second tick runs until the server time reaches it.
    void repsSendGetLatestEndMst(const GoldMstProtocol::EvilMstDesktopNoticeVO& notice);
    void updateLeftTime(float fDelta);
    // The end time kept, in milliseconds; 0 without one.
    long long getLatestEndTime() const
    {
        return m_account.endTimes.empty() ? 0 : m_account.endTimes.begin()->second;
    }
    bool isTicking() const { return m_bTicking; }

    NotifyContainer<IUpdateGoldMstData> m_goldMstEvents;

private:
    void stopTick();
    void forgetAccount();
    void tellShowGoldMst(bool bShow);
    void buildSeatTable();

    // What the manager holds of the account; forgetAccount drops it whole.
    struct AccountState
    {
        int nDrawLeftTimes = 1;
        std::map<int, MstStoreVo> storedMonsters;
        bool bSelectMst = false;
        bool bInterAct = false;
        bool bOnTimeMst = false;
        int nCollectCount = 0;
        int nTotalCount = 0;
        std::map<long long, long long> endTimes;
        bool bHasEvilMonster = false;
        GoldMstProtocol::EvilMstInfoVO fightMst;
        monsterImformation monster;
    };
    AccountState m_account;
    std::map<int, MstSitVo*> m_seats;
    GoldMstMgrHelper* m_pHelper;
    TaskGoldMstLoad* m_pLoadTask;
    bool m_bTicking = false;
    bool m_bRunning = false;
};

#endif
