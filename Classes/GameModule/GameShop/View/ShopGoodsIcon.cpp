/*
 * Builds display goods from a base id and puts their icons, names, backpack counts and cards on
 * the shops' views. A cell calls replace first and passes the goods it returns to countedName and
 * showName, which both accept null. Nothing is kept between calls: the icon pointer stays with the
 * caller.
 */
#include "GameModule/GameShop/View/ShopGoodsIcon.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/GoodsIcon.h"
#include "UILabel.h"
#include "UIWidget.h"

namespace ShopGoodsIcon {

Goods* makeDisplayGoods(bool bEquip, int nBaseId)
{
    if (bEquip) return EquipMo::create(nBaseId);
    return ItemMo::create(nBaseId);
}

Goods* replace(cocos2d::ui::Widget* pHolder, GoodsIcon*& pIcon, bool bEquip, int nBaseId, int nCount)
{
    if (pIcon) pIcon->removeFromParent();
    // Cleared before the early return, so the caller is not left with a pointer to the removed
    // icon.
    pIcon = nullptr;
    Goods* pGoods = makeDisplayGoods(bEquip, nBaseId);
    // The goods are returned even without a holder, so the name can still be shown.
    if (!pGoods || !pHolder) return pGoods;
    pGoods->setCount(nCount);
    pIcon = GoodsIcon::create(pGoods);
    if (pIcon) {
        pIcon->setAnchorPoint(cocos2d::CCPointZero);
        pHolder->addNode(pIcon);
    }
    return pGoods;
}

std::string countedName(Goods* pGoods, int nCount)
{
    const std::string strName = pGoods && pGoods->getGoodsVo() ? pGoods->getGoodsVo()->getName() : "";
    // A count of 1 or less gives the bare name; 5 goes through the text template with the name and
    // the count.
    if (nCount < 2) return strName;
    return Singleton<LocalString>::instance()->replaceString("6_itemDropNameLabel", strName, nCount);
}

void showName(cocos2d::ui::Label* pLabel, Goods* pGoods, const std::string& strText)
{
    if (!pLabel) return;
    pLabel->setText(strText);
    if (pGoods && pGoods->getGoodsVo()) pLabel->setColor(ColorUtils::getColor3BByType(pGoods->getGoodsVo()->getQuality()));
}

void showBagCount(cocos2d::ui::Label* pLabel, int nGoodsType, int nBaseId)
{
    if (!pLabel) return;
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    // Without a main backpack the count is 0 and so is shown in red.
    const int nHeld = pMain ? pMain->getGoodsNumBaseId(nGoodsType, nBaseId) : 0;
    pLabel->setText(std::to_string(nHeld));
    pLabel->setColor(nHeld == 0 ? gRedColor : gLightColor);
}

void openCard(bool bEquip, int nBaseId)
{
    Goods* pGoods = makeDisplayGoods(bEquip, nBaseId);
    if (!pGoods) return;
    Sound::playClick();
    BoardRoutes::open(
        routes::GoodsCard{bEquip ? GoodsCardPage::kEquipCard : GoodsCardPage::kItemCard, pGoods});
}

}  // namespace ShopGoodsIcon
