#ifndef GAMEMODULE_GAMERANKING_RANKMANAGER_H
#define GAMEMODULE_GAMERANKING_RANKMANAGER_H

#include <map>
#include <vector>

#include "CCObject.h"
#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/RankProtocol.h"

// One row of a ranking list. Tabs 1 and 2 fill the fight capacity and level, tabs 3 and 4 the finish
// time and value; the other fields stay 0.
class RankElementVo : public cocos2d::CCObject
{
public:
    virtual bool init() { return true; }

    int heroId = 0;
    std::string name;
    long long playerId = 0;
    int rank = 0;
    int star = 0;
    int vipLevel = 0;
    int qualityId = 0;
    int fightCapacity = 0;
    int level = 0;
    // Milliseconds since 1970.
    long long finishTime = 0;
    // Damage (tab 3) or total level (tab 4).
    long long value = 0;
};

// What the ranking screen hears: the list of a tab changed, or a fresh one is at hand.
class IGameRankUIEvent
{
public:
    virtual void onUpdateRankListByTab(int nTab) = 0;

protected:
    ~IGameRankUIEvent() = default;
};

namespace RankProtocol {
// The module's listener of module 24; the lists come through the reply callbacks, so it ignores all.
class RankEvent : public IMsgEvent
{
};
}  // namespace RankProtocol

// The ranking module: the four lists of server module 24 (1 fight capacity, 2 arena, 3 evil-monster
// damage, 4 evil-monster total level), each keyed by rank, and the player's own rank in each. A list is
// asked for again only when its last reply is more than 4 seconds of server time old; a fresher one is
// redrawn from memory. Records are shared: a list holds one reference to each of its records and lets
// them go when a reply rebuilds it, and a row that shows a record holds its own.
class RankManager : public IModule
{
public:
    enum
    {
        kTabFightCapacity = 1,
        kTabArena = 2,
        kTabEvilDamage = 3,
        kTabEvilLevel = 4
    };
    static const int kTabCount = 4;

    RankManager() = default;
    ~RankManager();
    RankManager(const RankManager&) = delete;
    RankManager& operator=(const RankManager&) = delete;

    std::string getModuleName() override { return "RankManager"; }
    void startRun() override;
    void stopRun() override;

    virtual int gettabId() const { return m_nTabId; }
    // Sends the tab's request when its list is stale, else tells the listeners at once.
    virtual void settabId(int nTab);
    // Where the ranking board was entered from: 1 the arena, anything else the home screen.
    virtual int getRankEnter() const { return m_nRankEnter; }
    virtual void setRankEnter(int nEnter) { m_nRankEnter = nEnter; }

    // The ranks of the tab's list, ascending.
    void getRankDataSourceByTab(int nTab, std::vector<int>& ranks) const;
    // Null when the tab's list has no record of that rank.
    RankElementVo* getRankVoByTargetIdAndTab(int nRank, int nTab) const;
    // 0 when the player is not on the list or it never came.
    int getMyMapRankVo(int nTab) const;
    bool checkRankListNeedReq(int nTab) const;

    void respSendArenaRank(const RankProtocol::ArenaAndFCRankVO& reply);
    void respSendFightCapacityRank(const RankProtocol::ArenaAndFCRankVO& reply);
    void respSendEvilDamageRank(const RankProtocol::EvilMstRankVO& reply);
    void respSendEvilLevelRank(const RankProtocol::EvilMstRankVO& reply);

    NotifyContainer<IGameRankUIEvent> m_rankEvents;

private:
    typedef std::map<int, RankElementVo*> RankList;

    template <class Reply>
    void updateListByTab(int nTab, const Reply& reply);
    void clearList(int nTab);
    void finishReply(int nTab);

    int m_nTabId = kTabFightCapacity;
    bool m_bListening = false;
    std::map<int, long long> m_replyTimes;
    int m_nRankEnter = 0;
    std::map<int, RankList> m_lists;
    std::map<int, int> m_myRanks;
};

#endif
