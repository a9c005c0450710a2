/*
 * Picks the hot lottery rewards to advertise for a king or for the equipment module. kingRows and
 * equipRows each hand hotRows a test on group and condition; hotRows walks the table, keeps the
 * rows that pass, sorts them by rank and cuts the list to kHotPlaces. The rows returned are the
 * table's own records, not copies.
 */
#include "GameModule/GameLuckDraw/LotteryHotRewards.h"

#include <algorithm>

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/RecordLookup.h"

namespace LotteryHotRewards {

namespace {

const int kConditionKing = 1;
const int kConditionJob = 2;
const std::size_t kEquipConditionParts = 3;

bool alwaysPasses(const std::string& strCondition)
{
    return strCondition.empty() || strCondition == "-1";
}

// The hot rows the test keeps, lowest rank first (rows of one rank in table order), cut to the places.
template <class Keep>
std::vector<LuckyDrawConfigVo*> hotRows(Keep keep)
{
    std::vector<LuckyDrawConfigVo*> rows;
    forEachGameRecord<LuckyDrawConfigVo>(LotteryConfig, [&](LuckyDrawConfigVo* pRow) {
        if (pRow->getHot() >= 1 && keep(*pRow)) rows.push_back(pRow);
    });
    // A plain sort could reorder rows of equal rank, and the cut below might then drop a different
    // one of them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LuckyDrawConfigVo* a, const LuckyDrawConfigVo* b) { return a->getHot() < b->getHot(); });
    // Cut only after sorting, so the highest rank numbers go: of eight rows the first six stay.
    if (rows.size() > kHotPlaces) rows.resize(kHotPlaces);
    return rows;
}

}  // namespace

bool kingConditionPasses(const std::string& strCondition, int nKingId, const MstKingVo* pKing)
{
    // Comes before the null check, so that unconditional rows pass even without the king's record.
    if (alwaysPasses(strCondition)) return true;
    if (!pKing) return false;
    Utils::StringDeque parts;
    Utils::split(strCondition, "|", parts, true);
    for (const std::string& strPart : parts) {
        Utils::StringDeque pair;
        Utils::split(strPart, "_", pair, true);
        // A part without both type and value is skipped; the other parts still count.
        if (pair.size() < 2) continue;
        const int nType = Utils::converToInt(pair[0]);
        const int nValue = Utils::converToInt(pair[1]);
        // One matching part is enough: "1_12|2_3" passes for king 12 and also for any king of job
        // 3.
        if ((nType == kConditionKing && nValue == nKingId) || (nType == kConditionJob && nValue == pKing->getJob()))
            return true;
    }
    return false;
}

std::vector<LuckyDrawConfigVo*> kingRows(int nGroup, int nKingId, const MstKingVo* pKing)
{
    return hotRows([&](const LuckyDrawConfigVo& row) {
        return row.getGroup() == nGroup && kingConditionPasses(row.getCondition(), nKingId, pKing);
    });
}

std::vector<LuckyDrawConfigVo*> equipRows(int nRoleLevel)
{
    return hotRows([nRoleLevel](const LuckyDrawConfigVo& row) {
        if (row.getGroup() != kEquipGroup) return false;
        Utils::StringDeque parts;
        Utils::split(row.getCondition(), "_", parts, true);
        // "-1" is no free pass here as it is for kings: it splits into a single part, so its row
        // is logged and left out.
        if (parts.size() < kEquipConditionParts) {
            cocos2d::CCLog("LotteryHotRewards: %s id = %d condition \"%s\" is not three numbers; the row is left out",
                  LotteryConfig, row.getId(), row.getCondition().c_str());
            return false;
        }
        // Both bounds are included and the first part is not read: "0_10_20" holds levels 10 to
        // 20.
        return Utils::converToInt(parts[1]) <= nRoleLevel && nRoleLevel <= Utils::converToInt(parts[2]);
    });
}

}  // namespace LotteryHotRewards
