/*
 * Keeps the logged-in player's arena state and passes server replies on to the arena listeners. A
 * request method sends a message and names the method here that takes its reply; that method
 * checks the reply, updates the stored state and then notifies, so listeners reading the getters
 * see the new values. Replies that carry a result code show a tip for a refusal in most cases,
 * while the challenge, the fightable check and the fight log go to the listeners unfiltered.
 * Reward counts by rank are not stored but looked up in a config table on demand.
 */
#include "GameModule/GameArena/ArenaManager.h"

#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/FormulaNumber.h"
#include "GameModule/GameArena/ArenaMgrEventSkin.h"
#include "GameModule/GameArena/ArenaModel.h"
#include "GameModule/GameRanking/RankingModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos2d.h"
#include "GameModule/GameArena/ArenaShared.h"

using namespace ArenaProtocol;

namespace {
// Used locally, without a server round trip, when the stored counts show no fights left.
const int kNoFightsLeftCode = -10008;
// Shown after a bought fight, beside the reply's own tip.
const int kFightBoughtCode = 400;
const int kBaseFightsFormula = 10012;
// Divides the cool-down cost to get the number that goes into the analytics item name.
const int kCdUnitFormula = 10035;
const cocos2d::ccColor3B kSloganTipColor = {169, 255, 0};

// The n-th reward count (from 0) of the first band of the table that holds the rank; 0 when none does
// or the band carries fewer counts.
int rewardCountOfRank(int nRank, std::size_t nIndex)
{
    // The walk over the table has no early exit here, so bFound makes the later bands do nothing.
    // The first matching band decides even when it is too short: with counts {50, 3}, index 1
    // gives 3, while index 2 logs the gap and gives 0.
    int nCount = 0;
    bool bFound = false;
    forEachGameRecord<RankArenaVo>(ArenaRankRewardConfig, [&](RankArenaVo* pBand) {
        if (bFound || !pBand->holdsRank(nRank)) return;
        bFound = true;
        const std::vector<int> counts = pBand->getCountVec();
        if (nIndex < counts.size()) {
            nCount = counts[nIndex];
        } else {
            cocos2d::CCLog("%s id = %d carries %d reward counts; rank %d reads count %d as 0", ArenaRankRewardConfig,
                           pBand->getId(), static_cast<int>(counts.size()), nRank, static_cast<int>(nIndex) + 1);
        }
    });
    return nCount;
}
}  // namespace

ArenaManager::~ArenaManager()
{
    stopRun();
}

void ArenaManager::startRun()
{
    // The flag keeps registration and removal paired: a second start adds no second listener, and
    // a stop without a start removes nothing.
    if (!m_bRunning) msgContainer().addNotifyInterface(&ArenaMgrEventSkin::shared(), false);
    m_bRunning = true;
}

void ArenaManager::stopRun()
{
    if (m_bRunning) msgContainer().removeNotifyInterface(&ArenaMgrEventSkin::shared());
    m_bRunning = false;
    // All of it is the account's: the next login's arena page brings its own.
    m_account = AccountState();
    // These are the config table's own records, not copies, so the progress written by
    // respDailyTask would outlive the list. It is reset while the pointers are still at hand.
    for (ArenaTaskVo* pTask : m_dailyTasks) {
        pTask->setFinishNum(0);
        pTask->setReCeived(false);
    }
    m_dailyTasks.clear();
}

void ArenaManager::showArenaTip(int nCode) const
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Arena, nCode, -1);
}

void ArenaManager::reqArenaPage()
{
    SendArenaPage().send(protocol::replyTo(&ArenaManager::respArenaPage));
}

void ArenaManager::reqChangeFightPlayers()
{
    SendChangeFightPlayers().send(protocol::replyTo(&ArenaManager::respChangeFightPlayers));
}

void ArenaManager::reqAddFightNum()
{
    SendAddFightNum().send(protocol::replyTo(&ArenaManager::respAddFightNum));
}

void ArenaManager::repFightWithPlayer(long long llPlayerId, int nRank)
{
    // Compares fights used with fights allowed as last stored. Until a page has arrived both are
    // 0, and 0 >= 0 refuses the challenge too. Accepting a challenge does not raise the used count
    // here; the next arena page brings it.
    if (m_account.nFightNum >= m_account.nFightNumTotal) {
        showArenaTip(kNoFightsLeftCode);
        return;
    }
    SendFightWithPlayer request;
    request.playerId = llPlayerId;
    request.rank = nRank;
    request.send(protocol::replyTo(&ArenaManager::respFightWithPlayer));
}

void ArenaManager::reqSendRemoveFightCd()
{
    SendRemoveFightCd().send(protocol::replyTo(&ArenaManager::repsSendRemoveFightCd));
}

void ArenaManager::reqSendSetSlogan(const std::string& strSlogan)
{
    SendSetSlogan request;
    request.slogan = strSlogan;
    // Held apart from the shown slogan, because the reply brings back only a code and not the
    // text.
    m_account.strPendingSlogan = strSlogan;
    request.send(protocol::replyTo(&ArenaManager::repsSendSetSlogan));
}

void ArenaManager::reqSendCheckFightableWithPlayer(long long llPlayerId)
{
    SendCheckFightableWithPlayer request;
    request.playerId = llPlayerId;
    request.send(protocol::replyTo(&ArenaManager::respCheckFightableWithPlayer));
}

void ArenaManager::respCheckFightableWithPlayer(int nCode)
{
    // The code is passed on as it came, refusals included, and no tip is shown; reacting to it is
    // up to the listeners.
    notify([nCode](IArenaUpdate* pListener) { pListener->backCheckFightableWithPlayer(nCode); });
}

void ArenaManager::reqSendGetFightLog()
{
    SendGetFightLog().send(protocol::replyTo(&ArenaManager::respGetFightLog));
}

void ArenaManager::respGetFightLog(const std::vector<ArenaFightLogVO>& logs)
{
    notify([&logs](IArenaUpdate* pListener) { pListener->backSendGetFightLog(logs); });
}

void ArenaManager::respArenaPage(const ArenaPageVO& page)
{
    // A page without its record is dropped before anything is written, so the earlier state stays
    // whole and no listener is told.
    if (page.present != 1) {
        cocos2d::CCLog("ArenaManager: the arena page came without its record");
        return;
    }
    m_account.nFightNum = page.fightNum;
    m_account.nBuyFightTime = page.buyFightTime;
    // The total is derived, not sent: with 2 fights bought and a formula value of 10 it becomes
    // 12. respAddFightNum keeps the same relation between pages by raising both numbers.
    m_account.nFightNumTotal =
        static_cast<short>(page.buyFightTime + FormulaNumber::plainInt(kBaseFightsFormula));
    m_account.llNextFightTime = page.nextFightTime;
    m_account.nRemoveCdCost = page.removeCdCost;
    m_account.players = page.players;
    m_account.nRank = page.rank;
    m_account.strSlogan = page.slogan;
    notify([](IArenaUpdate* pListener) { pListener->backArenaMainPage(); });
}

void ArenaManager::respViewTargetRewards(const ArenaFightRewardVO& rewards)
{
    if (rewards.present != 1) {
        cocos2d::CCLog("ArenaManager: the target rewards came without their record");
        return;
    }
    m_account.fightReward = rewards;
    notify([](IArenaUpdate* pListener) { pListener->backRewardInfo(); });
}

void ArenaManager::respChangeFightPlayers(const ArenaChangePlayersVO& players)
{
    if (players.present != 1) {
        cocos2d::CCLog("ArenaManager: the new opponents came without their record");
        return;
    }
    // A refusal keeps the opponents already stored and shows only the tip; listeners are not
    // notified.
    if (players.result != 0) {
        showArenaTip(players.result);
        return;
    }
    m_account.players = players.players;
    notify([](IArenaUpdate* pListener) { pListener->backChangePlayer(); });
}

void ArenaManager::respAddFightNum(int nCode)
{
    // The reply's own tip is shown for success as well as refusal; what follows it runs only on
    // code 0.
    showArenaTip(nCode);
    if (nCode != 0) return;
    showArenaTip(kFightBoughtCode);
    // The bought count and the total rise together, so the total stays the daily base plus the
    // fights bought. This happens before the notification, and the analytics name below also uses
    // the raised count: the first purchase is reported with 1.
    ++m_account.nBuyFightTime;
    ++m_account.nFightNumTotal;
    notify([](IArenaUpdate* pListener) { pListener->backBuyFightTime(); });
    const std::string strItem =
        Singleton<LocalString>::instance()->replaceString("0_addFightNum", m_account.nBuyFightTime);
    Singleton<DataAnalysisManager>::instance()->trackPointCharge(
        strItem, 1, static_cast<double>(FormulaNumber::plainInt(ArenaShared::kFightPriceFormula)));
}

void ArenaManager::respFightWithPlayer(int nCode)
{
    notify([nCode](IArenaUpdate* pListener) { pListener->backFightArena(nCode); });
}

void ArenaManager::respDailyTask(const std::vector<ArenaDailyTaskVO>& tasks)
{
    // The reply replaces the whole list, so tasks it does not name drop out and the order is the
    // server's.
    m_dailyTasks.clear();
    for (const ArenaDailyTaskVO& task : tasks) {
        // The lookup is made only for an entry that is present; an absent entry and an id without
        // a table row both end up null and are skipped, while the rest of the list still loads.
        ArenaTaskVo* pTask = task.present == 1 ? findGameRecord<ArenaTaskVo>(ArenaTaskConfig, task.taskId) : nullptr;
        if (!pTask) {
            // The registry has named a missing row; an absent entry carries no id to trust.
            cocos2d::CCLog("ArenaManager: daily arena task %d skipped", task.taskId);
            continue;
        }
        // Writes the day's progress straight into the shared table record, so whoever holds the
        // same record sees it too.
        pTask->setFinishNum(task.finishNum);
        pTask->setReCeived(task.received != 0);
        m_dailyTasks.push_back(pTask);
    }
    notify([](IArenaUpdate* pListener) { pListener->backArenaTask(); });
}

void ArenaManager::respReceiveDailyTaskReward(int nCode)
{
    if (nCode != 0) {
        showArenaTip(nCode);
        return;
    }
    // The reply carries no task id, so listeners get 0 and cannot tell from it which task was paid
    // out. The stored tasks are not changed here either.
    notify([](IArenaUpdate* pListener) { pListener->backGetArenaTask(0); });
}

void ArenaManager::repsSendRemoveFightCd(int nCode)
{
    showArenaTip(nCode);
    if (nCode != 0) return;
    // Clears the cool-down before listeners are told, so a view that reads the time in its
    // callback already gets 0.
    setNextFightTime(0);
    notify([](IArenaUpdate* pListener) { pListener->backRemoveFightCd(); });
    // The item name carries the cost in units: a cost of 50 with a unit of 10 gives 5, rounded
    // down when it does not divide evenly. The check on the unit also prevents a division by zero.
    int nUnit = FormulaNumber::plainInt(kCdUnitFormula);
    if (nUnit <= 0) {
        cocos2d::CCLog("ArenaManager: formula %d gives no positive cool-down unit; the cost counts whole", kCdUnitFormula);
        nUnit = 1;
    }
    const std::string strItem =
        Singleton<LocalString>::instance()->replaceString("0_removeCD", m_account.nRemoveCdCost / nUnit);
    // Reports the full cost as last stored from the arena page, not the divided number used in the
    // name.
    Singleton<DataAnalysisManager>::instance()->trackPointCharge(
        strItem, 1, static_cast<double>(m_account.nRemoveCdCost));
}

void ArenaManager::repsSendSetSlogan(int nCode)
{
    showArenaTip(nCode);
    if (nCode != 0) return;
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(
        Singleton<LocalString>::instance()->getStringByKey("7_setSloganTip"), kSloganTipColor);
    // The slogan changes only once the server has accepted it; a refusal returns earlier and
    // leaves the old one in place. No listener is notified, so a view reads the new text through
    // getSlogan.
    m_account.strSlogan = m_account.strPendingSlogan;
}

int ArenaManager::getRewardNumByRank(int nRank) const
{
    return rewardCountOfRank(nRank, 0);
}

int ArenaManager::getRewardNumTwoByRank(int nRank) const
{
    return rewardCountOfRank(nRank, 1);
}
