/*
 * Completes the server's mystical shop offers from the configuration tables and picks their
 * currency icons. Parsing follows a chain: the server record names an offer row, which gives the
 * currency and names a reward row, which gives the goods' kind and detail. It also registers the
 * record classes and answers reward lookups for RewardTables.
 */
#include "GameModule/GameShop/ShopModel.h"

#include "CCConsole.h"
#include "Common/Units/Utils.h"
#include "GameData/DataRecordFactory.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameReward/RewardTables.h"
#include "SharedModule/RecordLookup.h"

bool ShopMstGoodsElementVo::parseMallGoodsElementVoByMst(const ShopProtocol::MysticalShopGoodsVO& goods)
{
    m_nGoodsIdServer = goods.goodsIdServer;
    m_nConfigId = goods.configId;
    m_nNum = goods.num;
    m_nCostCount = goods.costCount;
    m_bIsBought = goods.isBought != 0;

    ShopMstNewBaseVo* pOffer = findGameRecord<ShopMstNewBaseVo>(MysticalShopConfig, goods.configId);
    if (!pOffer) {
        cocos2d::CCLog("ShopMstGoodsElementVo: offer %d names %s id = %d, which has no row; offer left out",
              m_nGoodsIdServer, MysticalShopConfig, goods.configId);
        // The fields set above stay filled after a failure, so the result must be checked before
        // the offer is used.
        return false;
    }
    m_sCostType = static_cast<short>(pOffer->getResourceType());
    RewardNewBaseVo* pReward = findGameRecord<RewardNewBaseVo>(NewRewardConfig, pOffer->getRewardId());
    if (!pReward) {
        cocos2d::CCLog("ShopMstGoodsElementVo: %s id = %d names %s id = %d, which has no row; offer left out",
              MysticalShopConfig, goods.configId, NewRewardConfig, pOffer->getRewardId());
        return false;
    }
    m_sGoodsType = static_cast<short>(pReward->getRewardType());

    Utils::StringDeque parts;
    Utils::split(pReward->getDetail(), "_", parts, true);
    // A detail of "1205_3" gives base id 1205 and star level 3, while "1205" alone gives star
    // level 0. Without any parts both are 0.
    m_nBaseId = parts.empty() ? 0 : Utils::converToInt(parts[0]);
    m_nStarLevel = parts.size() == 2 ? Utils::converToInt(parts[1]) : 0;
    return true;
}

void ShopMstGoodsElementVo::settleCostIcon(std::string& strIcon, const char* pszCrystal, const char* pszGold)
{
    if (m_sCostType == kCostCrystal) {
        strIcon = pszCrystal;
        return;
    }
    // Asking for an icon changes the offer: a cost type of 0, for example, reads as 2 from
    // getCostType afterwards.
    m_sCostType = kCostGold;
    strIcon = pszGold;
}

void ShopMstGoodsElementVo::getCostTypeIcon(std::string& strIcon)
{
    settleCostIcon(strIcon, "icon_res_crystal_small.png", "icon_res_gold_small.png");
}

void ShopMstGoodsElementVo::getCostTypeBigIcon(std::string& strIcon)
{
    settleCostIcon(strIcon, "icon_res_crystal.png", "icon_res_gold.png");
}

void registerShopRecordClasses()
{
    DATA_RECORD_CLASSES(RewardNewBaseVo, ShopMstNewBaseVo, StarItemVo);
}

bool RewardTables::rewardBase(int nRewardId, RewardBaseRow& row)
{
    RewardNewBaseVo* pReward = findGameRecord<RewardNewBaseVo>(NewRewardConfig, nRewardId);
    // On a miss the caller's row is left untouched, so its contents count only after true.
    if (!pReward) return false;
    row.nRewardType = pReward->getRewardType();
    row.strDetail = pReward->getDetail();
    return true;
}
