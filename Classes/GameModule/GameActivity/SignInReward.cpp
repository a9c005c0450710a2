/*
 * Turns the first entry of a sign-in row's reward text into a kind, an id and a count, and builds
 * the display data from them. readFirst must succeed first, since the other methods only read the
 * fields it fills. After a failed read the fields are back at their defaults, and kind 0 is also
 * the item kind, so callers go by the return value.
 */
#include "GameModule/GameActivity/SignInReward.h"

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"

bool SignInReward::readFirst(const SignInConfigVo* pRow, SignInReward& reward)
{
    reward = SignInReward();
    if (!pRow) return false;
    Utils::StringDeque entries;
    Utils::split(pRow->getRewards(), "|", entries, true);
    Utils::StringDeque parts;
    if (!entries.empty()) Utils::split(entries.front(), "_", parts, true);
    if (parts.size() < 2) {
        cocos2d::CCLog("Table %s id = %d: rewards \"%s\" has no entry of a kind and a count; no reward shown",
                       SignInConfig, pRow->getId(), pRow->getRewards().c_str());
        return false;
    }
    reward.nParts = static_cast<int>(parts.size());
    reward.strCount = parts.back();
    reward.nKind = Utils::converToInt(parts[0]);
    // Two parts carry no id: "3_50" gives kind 3, id 3 and count 50, while "0_1001_5" gives kind
    // 0, id 1001 and count 5.
    reward.nId = reward.nParts >= 3 ? Utils::converToInt(parts[1]) : reward.nKind;
    reward.nCount = Utils::converToInt(reward.nParts >= 3 ? parts[2] : parts[1]);
    return true;
}

CRewardVo SignInReward::toRewardVo(int nMultiplier) const
{
    std::vector<CRewardVo> rewards(1, CRewardVo(nId, nKind, nCount * nMultiplier, 0));
    Singleton<RewardManager>::instance()->changeRewardBasedId(rewards);
    return rewards.front();
}

Goods* SignInReward::createGoods() const
{
    if (nKind == kRewardItem) return ItemMo::create(nId);
    if (nKind == kRewardEquip) return EquipMo::create(nId);
    return nullptr;
}

std::string SignInReward::goodsName() const
{
    Goods* pGoods = createGoods();
    return pGoods && pGoods->getGoodsVo() ? pGoods->getGoodsVo()->getName() : std::string();
}
