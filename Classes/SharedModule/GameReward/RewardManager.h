#ifndef GAMEMODULE_GAMEREWARD_REWARDMANAGER_H
#define GAMEMODULE_GAMEREWARD_REWARDMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "SharedModule/GameReward/RewardVo.h"

// Server reward kinds.
enum RewardKind
{
    kRewardItem = 0,
    kRewardEquip = 1,
    kRewardGold = 2,
    kRewardCrystal = 3,
    kRewardExp = 4,
    kRewardHonour = 6,
    kRewardCostValue = 8,
    kRewardStamina = 9,
    kRewardHero = 14,
    kRewardSoulPoint = 15,
    kRewardResource16 = 16,
};

// Turns every shape in which rewards arrive (server reward records, drop rows, drop strings) into the
// one list of CRewardVo that every reward display works on.
class RewardManager : public IModule
{
public:
    // The goods base id shown for a reward: items, equipment and heroes keep their own id, each
    // resource is shown as the item row standing for it, and kinds without one give 0.
    static int getBaseIdByKind(int nKind, int nOwnId);

    void getRewardSet(const ItemProtocol::UseItemResultVO& result, std::vector<CRewardVo>& vecRewards);
    void getRewardSetByEquipVO(const std::vector<EquipProtocol::RewardVO>& vecEquipRewards,
                               std::vector<CRewardVo>& vecRewards);
    void clearRewardSet(std::vector<CRewardVo>& vecRewards);
    // Rewrites the base id of every entry from its kind; items, equipment and heroes keep theirs.
    void changeRewardBasedId(std::vector<CRewardVo>& vecRewards);

    // Fill the reward from a drop row and its "NewRewardConfig" row. False (logged, the reward left as
    // it was) when a row is missing or the reward's detail has no usable base id.
    bool getTaskDropRewardsById(int nDropId, CRewardVo& reward);
    bool getMapStarDropRewardsById(int nDropId, CRewardVo& reward);
    // Whether a "TaskDropConfig" drop applies to the player's current monster king.
    bool checkTastDropCondition(int nDropId);
    // One entry per "TaskDropConfig" id of a string such as "11|12|", in order. Parts that are not ids,
    // and ids whose rows are missing or broken, are logged and left out.
    void getRwdListByRwdStr(const std::string& strRewards, std::vector<CRewardVo>& vecRewards);

private:
    bool fillFromRewardRow(const char* pszDropTable, int nDropId, int nRewardId, const std::string& strNum,
                           CRewardVo& reward);
};

#endif
