/*
 * Decides which tasks the daily page lists, in what order, with what totals and when to refresh.
 * readNow gathers the hero's levels and the server's hour into a Now, and shownTasks filters by
 * it; the other functions work on the tasks they are given and keep no state. An opening condition
 * is text split at "_": first its kind, then a level or a start and an end hour.
 */
#include "GameModule/GameActivity/View/DailyTaskList.h"

#include <algorithm>

#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "GameModule/GameArena/PrestigeModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/RecordText.h"

namespace DailyTaskList {

namespace {
const int kOpenVip = 2;
const int kOpenWindow = 4;
const int kOpenPrestige = 6;

Utils::StringDeque partsOf(const std::string& strText)
{
    Utils::StringDeque parts;
    Utils::split(strText, "_", parts, true);
    return parts;
}

bool receivable(TaskConfig* pTask)
{
    return pTask->isDoneNotDrawn();
}

// The parts a kind reads are there and hold numbers.
bool wellFormed(TaskConfig* pTask, const Utils::StringDeque& parts, int nKind)
{
    // A window needs kind, start and end, the other two kinds a kind and a level. The loop skips
    // part 0, which the caller has already read.
    const std::size_t nNeeded = nKind == kOpenWindow ? 3 : 2;
    bool bNumbers = parts.size() >= nNeeded;
    int nValue = 0;
    for (std::size_t i = 1; bNumbers && i < nNeeded; ++i) bNumbers = RecordText::readInt(parts[i], nValue);
    if (!bNumbers)
        cocos2d::CCLog("%s id = %d: openLevel \"%s\" lacks what kind %d reads; the task is not listed", DailyTask,
                       pTask->getTaskId(), pTask->getOpenLevel().c_str(), nKind);
    return bNumbers;
}
}  // namespace

Now readNow()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    Now now;
    now.nVipLevel = pHero->getIntAttribute(RoleKey::kVipLevel);
    PrestigeTable* pPrestige = PrestigeTable::sharedTable();
    now.nPrestigeLevel = pPrestige ? pPrestige->getPrestigeLevByValue(pHero->getIntAttribute(RoleKey::kPrestige)) : 0;
    now.nHour = Singleton<Clock>::instance()->getServerZoneDateNow()->tm_hour;
    return now;
}

std::vector<TaskConfig*> shownTasks(const std::vector<TaskConfig*>& tasks, const Now& now)
{
    std::vector<TaskConfig*> shown;
    // Carries over from row to row, so the result depends on the order of the given tasks.
    bool bEarlierWindowDrawn = true;
    for (TaskConfig* pTask : tasks) {
        const Utils::StringDeque parts = partsOf(pTask->getOpenLevel());
        // An empty condition counts as kind 0, and kinds other than 2, 4 and 6 are listed without
        // a test.
        const int nKind = parts.empty() ? 0 : Utils::converToInt(parts[0]);
        if (nKind == kOpenVip || nKind == kOpenPrestige || nKind == kOpenWindow) {
            if (!wellFormed(pTask, parts, nKind)) continue;
        }
        // Equality, not a minimum: at VIP level 3 "2_3" passes and "2_2" does not.
        if (nKind == kOpenVip && Utils::converToInt(parts[1]) != now.nVipLevel) continue;
        if (nKind == kOpenPrestige && Utils::converToInt(parts[1]) != now.nPrestigeLevel) continue;
        if (nKind == kOpenWindow) {
            // At hour 10, "4_12_14" is shown and, while undrawn, holds back an undrawn "4_18_20"
            // after it. At hour 15 the first is over and left out if undrawn, the flag stays true,
            // and "4_18_20" is shown. The start hour plays no part here.
            if (now.nHour < Utils::converToInt(parts[2]) && bEarlierWindowDrawn) {
                shown.push_back(pTask);
                bEarlierWindowDrawn = pTask->isDrawn();
            } else if (pTask->isDrawn()) {
                shown.push_back(pTask);
                bEarlierWindowDrawn = true;
            }
            continue;
        }
        shown.push_back(pTask);
    }
    return shown;
}

bool sortTaskConfig(TaskConfig* pFirst, TaskConfig* pSecond)
{
    // Rewards waiting to be drawn rank first, drawn tasks last and everything else between.
    const auto group = [](TaskConfig* pTask) { return receivable(pTask) ? 0 : pTask->isDrawn() ? 2 : 1; };
    if (group(pFirst) != group(pSecond)) return group(pFirst) < group(pSecond);
    return pFirst->getSort() < pSecond->getSort();
}

Totals rewardTotals(const std::vector<TaskConfig*>& tasks)
{
    Totals totals;
    for (TaskConfig* pTask : tasks) {
        // A task may name several drops, as "7|9", and each is followed through its drop row to a
        // reward row for the type; types other than crystal and experience add nothing.
        Utils::StringDeque drops;
        Utils::split(pTask->getRewardId(), "|", drops, true);
        for (const std::string& strDrop : drops) {
            const int nDropId = Utils::converToInt(strDrop);
            TaskDropConfigVo* pDrop = findGameRecord<TaskDropConfigVo>(TaskDropConfig, nDropId);
            RewardNewBaseVo* pReward = pDrop ? findGameRecord<RewardNewBaseVo>(NewRewardConfig, pDrop->getRewardId()) : nullptr;
            if (!pReward) {
                cocos2d::CCLog("%s id = %d: drop %d or its reward row is missing; left out of the totals", DailyTask,
                               pTask->getTaskId(), nDropId);
                continue;
            }
            const int nAmount = Utils::converToInt(pDrop->getNum());
            if (pReward->getRewardType() == kRewardCrystal) {
                totals.nCrystal += nAmount;
                // The received sum is a part of the total: 10 crystals drawn and 5 not yet drawn
                // give 15 and 10.
                if (pTask->isDrawn()) totals.nCrystalReceived += nAmount;
            } else if (pReward->getRewardType() == kRewardExp) {
                totals.nExp += nAmount;
                if (pTask->isDrawn()) totals.nExpReceived += nAmount;
            }
        }
    }
    return totals;
}

bool timeWindow(const TaskConfig* pTask, std::string& strStart, std::string& strEnd)
{
    const Utils::StringDeque parts = partsOf(const_cast<TaskConfig*>(pTask)->getOpenLevel());
    // The number of parts alone decides, whatever the kind; both strings are left untouched on
    // false.
    if (parts.size() != 3) return false;
    strStart = parts[1];
    strEnd = parts[2];
    return true;
}

int refreshCountdown(const std::vector<TaskConfig*>& rows, const struct tm& serverZoneNow)
{
    struct tm nowCopy = serverZoneNow;
    const long lNow = Clock::calendarToEpoch(nowCopy);
    int nCountdown = -1;
    for (TaskConfig* pTask : rows) {
        std::string strStart;
        std::string strEnd;
        if (!timeWindow(pTask, strStart, strEnd)) continue;
        struct tm start = serverZoneNow;
        start.tm_hour = Utils::converToInt(strStart);
        start.tm_min = 0;
        // The aim is one second past the hour: at 11:59:30 a window from 12 gives 31 seconds.
        start.tm_sec = 1;
        start.tm_isdst = 0;
        const long lDelta = Clock::calendarToEpoch(start) - lNow;
        // Starts already reached are skipped, so the smallest delta is the next start, and -1
        // remains when none is left today.
        if (lDelta < 1) continue;
        if (nCountdown == -1 || lDelta < nCountdown) nCountdown = static_cast<int>(lDelta);
    }
    return nCountdown;
}

}  // namespace DailyTaskList
