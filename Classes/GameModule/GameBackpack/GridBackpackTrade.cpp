/*
 * Handles using and selling backpack goods: it makes the checks that need no server, sends the
 * request and keeps what was asked for. A use goes from useItem to BackpackManager, which also
 * remembers it until the reply. The sale methods lead to the one taking a list, which prices goods
 * through selleGoodsPrice and getCrystalPrice, stores the totals in members and sends items and
 * equipment as separate requests.
 */
#include "GameModule/GameBackpack/GridBackpack.h"

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {

const int kFirstStaminaItem = 1001;
const int kLastStaminaItem = 1003;
const int kUsedSound = 116;

bool isStaminaItem(long long llBaseId)
{
    // Both ends belong to the range: 1001 and 1003 count as stamina items, 1004 does not.
    return llBaseId >= kFirstStaminaItem && llBaseId <= kLastStaminaItem;
}

// Units of the goods a sale of that count takes: -1 the whole stack.
int unitsSold(Goods* pGoods, int nCount)
{
    return nCount == -1 ? pGoods->getCount() : nCount;
}

}  // namespace

void GridBackpack::useItem(int nGridIndex, int nCount)
{
    Goods* pGoods = getGoodsByGridIndex(nGridIndex);
    // A grid index without goods and goods that carry no ItemVo both leave pVo null, so the call
    // ends without a tip or a request.
    ItemVo* pVo = pGoods ? dynamic_cast<ItemVo*>(pGoods->getGoodsVo()) : nullptr;
    if (!pVo) return;
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    if (pVo->getLevel() > pRole->getIntAttribute(RoleKey::kLevel)) {
        Singleton<TipsManager>::instance()->showNetOptTipWithRegex(0, -22, {pVo->getLevel()});
        return;
    }
    const bool bStamina = isStaminaItem(pVo->getBaseId());
    // A full bar stops the use before anything is sent. At 100 of 100 the tip shows; at 99 of 100
    // the request goes out.
    if (bStamina && pRole->getIntAttribute(RoleKey::kStamina) >= pRole->getIntAttribute(RoleKey::kStaminaMax)) {
        Singleton<TipsManager>::instance()->showTipsByModuleAndResultCode(4, 8, -1);
        return;
    }
    ItemProtocol::SendUseItem request;
    request.goodsId = pGoods->getId();
    request.count = nCount;
    request.send(protocol::replyTo(&BackpackManager::respUseItem));

    BackpackManager* pManager = Singleton<BackpackManager>::instance();
    int nStamina = 0;
    // The sound plays at once, without waiting for the server's answer.
    if (pVo->getType() == ItemVo::kTypeUseSound) {
        Sound::play(kUsedSound);
        if (pVo->getUsageType() == ItemVo::kUsageStamina && bStamina)
            nStamina = Utils::converToInt(pVo->getEffectParam()) * pManager->getUseNum();
    }
    // The gain shows when the server has answered, so a refused use shows none.
    pManager->rememberUse(static_cast<int>(pVo->getBaseId()), nCount, nStamina);
}

void GridBackpack::sellSelectedGoods(int nCount)
{
    std::vector<Goods*> goods;
    getGoodsSelected(goods);
    if (!goods.empty()) sellGoods(goods, nCount);
}

void GridBackpack::sellGoods(Goods* pGoods, int nCount)
{
    if (pGoods) sellGoods(std::vector<Goods*>{pGoods}, nCount);
}

void GridBackpack::sellGoods(const std::vector<Goods*>& goods, int nCount)
{
    if (goods.empty()) return;
    ItemProtocol::SendSellGoods itemSale;
    std::vector<Goods*> pieces;
    int nGold = 0;
    int nCrystal = 0;
    int nUnits = 0;
    bool bPieceWithoutRow = false;
    for (Goods* pGoods : goods) {
        if (!pGoods || !pGoods->getGoodsVo()) continue;
        const int nType = pGoods->getGoodsVo()->getGoodsType();
        if (nType == kGoodsTypeItem) {
            // The same nCount applies to each stack in the list. With -1, stacks of 20 and 5 at 3
            // gold a unit add 25 units and 75 gold.
            const int nSold = unitsSold(pGoods, nCount);
            itemSale.goodsIds.push_back(pGoods->getId());
            itemSale.counts.push_back(nSold);
            nGold += selleGoodsPrice(pGoods) * nSold;
            nUnits += nSold;
        } else if (nType == kGoodsTypeEquip) {
            // A piece is sold whole.
            pieces.push_back(pGoods);
            nGold += selleGoodsPrice(pGoods) * pGoods->getCount();
            nUnits += pGoods->getCount();
            const int nPieceCrystal = getCrystalPrice(pGoods);
            if (nPieceCrystal < 0) bPieceWithoutRow = true;
            nCrystal += nPieceCrystal < 0 ? 0 : nPieceCrystal;
        }
    }
    m_nLastSellGold = nGold;
    // One piece without a price row makes the whole crystal total -1, meaning unknown, though it
    // added 0 to the sum. Prices of 5 and -1 are stored as -1, not 5; the gold total is
    // unaffected.
    m_nLastSellCrystal = bPieceWithoutRow ? -1 : nCrystal;
    m_nSelectLastSellNum = nUnits;
    // A mixed selection leaves as two independent requests, each answered on its own. The totals
    // above cover both and are stored before either is sent.
    if (!pieces.empty()) Singleton<EquipManager>::instance()->reqSellEquip(pieces);
    if (!itemSale.goodsIds.empty()) itemSale.send(protocol::replyTo(&BackpackManager::respSellGoods));
}

// Gives the gold for one unit and, as a side effect, records the goods' name. After a sale of
// several goods the name of the last one priced remains; null goods clear it.
int GridBackpack::selleGoodsPrice(Goods* pGoods)
{
    GoodsVo* pVo = pGoods ? pGoods->getGoodsVo() : nullptr;
    m_strLastSellName = pVo ? pVo->getName() : "";
    if (!pVo) return 0;
    if (pVo->getGoodsType() == kGoodsTypeItem) return pVo->getGoldenPrice();
    EquipMo* pPiece = dynamic_cast<EquipMo*>(pGoods);
    if (!pPiece) return 0;
    pPiece->calcSellPrice();
    return pPiece->getSellPrice();
}

// Tells three cases apart: 0 for goods that are not equipment, the row's price for equipment with
// a match, and -1 for equipment without one. Callers must test for -1 before adding.
int GridBackpack::getCrystalPrice(Goods* pGoods) const
{
    GoodsVo* pVo = pGoods ? pGoods->getGoodsVo() : nullptr;
    if (!pVo || pVo->getGoodsType() != kGoodsTypeEquip) return 0;
    cocos2d::CCDictionary* pRows =
        Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(EquipSaleConfig);
    if (pRows) {
        cocos2d::CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(pRows, pElement)
        {
            EquipSaleVo* pRow = dynamic_cast<EquipSaleVo*>(pElement->getObject());
            // Level and quality must both match exactly; there is no fallback to a near level. The
            // first matching row ends the walk.
            if (pRow && pRow->getEquipLevel() == pVo->getLevel() && pRow->getEquipQuality() == pVo->getQuality())
                return pRow->getCrystalPrice();
        }
    }
    return -1;
}
