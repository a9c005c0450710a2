/*
 * Converts server reward records, drop rows and "|"-joined id strings into CRewardVo entries.
 * Server records are copied field by field, with the base id derived from the kind. The two drop
 * lookups read their own row and then share fillFromRewardRow, which joins it to the reward row; a
 * reward string goes through the task drop lookup once per readable id. The manager keeps nothing
 * between calls: results go into the caller's arguments, and the list builders empty the list
 * first.
 */
#include "SharedModule/GameReward/RewardManager.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameReward/RewardTables.h"
#include "SharedModule/RecordText.h"

using cocos2d::CCLog;

namespace {
// Must name the same kinds as the cases of getBaseIdByKind that return nOwnId. Callers pass 0 as
// the own id for the rest, so a kind added only to that switch would come out with base id 0.
bool keepsOwnId(int nKind)
{
    return nKind == kRewardItem || nKind == kRewardEquip || nKind == kRewardHero;
}

}  // namespace

// Base ids do not follow the kind numbers: gold is kind 2 but id 1, experience is kind 4 but id 2.
// For such resources nOwnId is ignored.
int RewardManager::getBaseIdByKind(int nKind, int nOwnId)
{
    switch (nKind) {
        case kRewardItem:
        case kRewardEquip:
        case kRewardHero:
            return nOwnId;
        case kRewardGold:
            return 1;
        case kRewardCrystal:
            return 3;
        case kRewardExp:
            return 2;
        case kRewardHonour:
            return 4;
        case kRewardCostValue:
            return 5;
        case kRewardStamina:
            return 6;
        case kRewardSoulPoint:
            return 15;
        case kRewardResource16:
            return 16;
        default:
            return 0;
    }
}

void RewardManager::getRewardSet(const ItemProtocol::UseItemResultVO& result,
                                 std::vector<CRewardVo>& vecRewards)
{
    vecRewards.clear();
    // The kind stays as the server sent it, so gold gives base id 1 with kind 2, while
    // fillFromRewardRow would show it as kind 0.
    for (const ItemProtocol::RewardVO& reward : result.rewards) {
        vecRewards.push_back(CRewardVo(getBaseIdByKind(reward.rewardType, reward.id), reward.rewardType,
                                       reward.count, reward.star));
    }
}

void RewardManager::getRewardSetByEquipVO(const std::vector<EquipProtocol::RewardVO>& vecEquipRewards,
                                          std::vector<CRewardVo>& vecRewards)
{
    vecRewards.clear();
    for (const EquipProtocol::RewardVO& reward : vecEquipRewards) {
        vecRewards.push_back(CRewardVo(getBaseIdByKind(reward.rewardType, reward.goodsId), reward.rewardType,
                                       reward.count, reward.starLevel));
    }
}

void RewardManager::clearRewardSet(std::vector<CRewardVo>& vecRewards)
{
    vecRewards.clear();
}

void RewardManager::changeRewardBasedId(std::vector<CRewardVo>& vecRewards)
{
    for (CRewardVo& reward : vecRewards) {
        // Without this test an item would lose its id, because 0 is passed as the own id. A
        // resource already shown as an item is skipped too and keeps its base id.
        if (!keepsOwnId(reward.getKind())) reward.setBaseId(getBaseIdByKind(reward.getKind(), 0));
    }
}

bool RewardManager::getTaskDropRewardsById(int nDropId, CRewardVo& reward)
{
    RewardDropRow drop;
    if (!RewardTables::taskDrop(nDropId, drop)) return false;
    return fillFromRewardRow(TaskDropConfig, nDropId, drop.nRewardId, drop.strNum, reward);
}

bool RewardManager::getMapStarDropRewardsById(int nDropId, CRewardVo& reward)
{
    RewardDropRow drop;
    if (!RewardTables::mapStarDrop(nDropId, drop)) return false;
    return fillFromRewardRow(MapStarRewardsDropConfig, nDropId, drop.nRewardId, drop.strNum, reward);
}

bool RewardManager::fillFromRewardRow(const char* pszDropTable, int nDropId, int nRewardId,
                                      const std::string& strNum, CRewardVo& reward)
{
    RewardBaseRow base;
    if (!RewardTables::rewardBase(nRewardId, base)) return false;

    const int nKind = base.nRewardType;
    int nBaseId = getBaseIdByKind(nKind, 0);
    // Gold from a table ends as base id 1 with kind 0. A kind that getBaseIdByKind does not list
    // keeps its kind and base id 0, and the call still succeeds.
    int nShownKind = nKind;
    int nExtra = 0;
    if (keepsOwnId(nKind)) {
        Utils::StringDeque parts;
        // For equipment, "1203_3" gives base id 1203 and star level 3; for an item or a hero only
        // the first part is read.
        Utils::split(base.strDetail, "_", parts, true);
        // The empty test has to come first, since parts[0] does not exist for an empty list.
        if (parts.empty() || !RecordText::readInt(parts[0], nBaseId)) {
            CCLog("Table %s id = %d: detail \"%s\" has no base id; reward skipped", NewRewardConfig,
                  nRewardId, base.strDetail.c_str());
            return false;
        }
        if (nKind == kRewardEquip && parts.size() >= 2 && !RecordText::readInt(parts[1], nExtra)) {
            CCLog("Table %s id = %d: star level \"%s\" is not a number; 0 used", NewRewardConfig, nRewardId,
                  parts[1].c_str());
            nExtra = 0;
        }
    } else if (nBaseId != 0) {
        // A resource from a table is shown as the item standing for it.
        nShownKind = kRewardItem;
    }

    int nCount = 0;
    // An unreadable amount does not reject the reward as an unreadable base id does; the entry is
    // still delivered, with count 0.
    if (!RecordText::readInt(strNum, nCount)) {
        CCLog("Table %s id = %d: num \"%s\" is not a number; count 0 used", pszDropTable, nDropId,
              strNum.c_str());
        nCount = 0;
    }
    // The caller's reward is written only here, after the last possible failure, so a false result
    // leaves it unchanged.
    reward = CRewardVo(nBaseId, nShownKind, nCount, nExtra);
    return true;
}

bool RewardManager::checkTastDropCondition(int nDropId)
{
    RewardDropRow drop;
    if (!RewardTables::taskDrop(nDropId, drop)) return false;

    const int nKingId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId);
    // Both conditions must hold, and this one is tested first. With hero id 0 and job 2, any king
    // whose job is 2 passes.
    if (drop.nConHeroId != 0 && drop.nConHeroId != nKingId) return false;
    if (drop.nJob == -1) return true;
    int nKingJob = 0;
    // A king without a job row fails a drop that asks for a job.
    return RewardTables::kingJob(nKingId, nKingJob) && nKingJob == drop.nJob;
}

void RewardManager::getRwdListByRwdStr(const std::string& strRewards, std::vector<CRewardVo>& vecRewards)
{
    vecRewards.clear();
    Utils::StringDeque parts;
    Utils::split(strRewards, "|", parts, true);
    // "11|x|12" gives the rewards of 11 and 12, and a repeated id gives a repeated entry. The king
    // and job conditions are not tested here; checkTastDropCondition does that.
    for (const std::string& strPart : parts) {
        int nDropId = 0;
        if (!RecordText::readInt(strPart, nDropId)) {
            CCLog("Reward string \"%s\": \"%s\" is not a drop id; skipped", strRewards.c_str(),
                  strPart.c_str());
            continue;
        }
        CRewardVo reward;
        if (getTaskDropRewardsById(nDropId, reward)) vecRewards.push_back(reward);
    }
}
