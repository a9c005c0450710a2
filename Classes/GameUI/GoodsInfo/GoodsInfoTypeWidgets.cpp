/*
 * Fills the lines of a card's head that depend on the kind of goods. init binds the labels, then
 * setItemType or setEquipType writes the values once from the goods and their record; a later
 * change shows only after another call. Equipment also asks the pop-up's board whether the
 * player's level suffices and which fight capacity to compare with. Without a board the level is
 * drawn in the red colour and the arrow stays hidden.
 */
#include "GameUI/GoodsInfo/GoodsInfoTypeWidgets.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsPackages.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const ccColor3B kLevelReached = {229, 200, 160};
const ccColor3B kLevelAbove = {229, 70, 70};

void setLabel(Label* pLabel, const std::string& strText)
{
    if (pLabel) pLabel->setText(strText);
}

// The name of an item type; "" (logged by the lookup) for a type without a row.
std::string itemTypeName(int nType)
{
    ItemTypeConfigVo* pRow = ItemTypeConfigVo::sharedVo(nType);
    return pRow ? pRow->getName() : "";
}

}  // namespace

ItemInfoTypeWidget::ItemInfoTypeWidget() : m_pLabelType(nullptr), m_pLabelLevel(nullptr), m_pLabelCount(nullptr)
{
}

bool ItemInfoTypeWidget::init()
{
    if (!CCNode::init()) return false;
    Widget* pRoot = GoodsCardAsk::createTemplate("item_info_head");
    bindWidgets(pRoot, {{"lb_type_name_item", m_pLabelType},
                        {"lb_level_item", m_pLabelLevel},
                        {"lb_count_item", m_pLabelCount}});
    if (pRoot) addChild(pRoot);
    return true;
}

// Null goods, or goods whose record is not an item's, leave the labels as they are.
void ItemInfoTypeWidget::setItemType(ItemMo* pItem)
{
    ItemVo* pVo = pItem ? dynamic_cast<ItemVo*>(pItem->getGoodsVo()) : nullptr;
    if (!pVo) return;
    int nCount = pItem->getCount();
    // A count of 3 is shown as 3. A count of 0 is replaced by the main backpack's number, so with
    // 12 held there the label reads 12.
    if (nCount == 0) {
        nCount = goodsPackages().mainPackageCount(kGoodsTypeItem, static_cast<int>(pVo->getBaseId()));
    }
    setLabel(m_pLabelCount, std::to_string(nCount));
    setLabel(m_pLabelLevel, std::to_string(pVo->getLevel()));
    setLabel(m_pLabelType, itemTypeName(pVo->getType()));
}

const char* const EquipInfoTypeWidget::kLayoutFile = "GoodsInfoNode/EquipInfoHead.ExportJson";

EquipInfoTypeWidget::EquipInfoTypeWidget()
    : m_pLabelType(nullptr), m_pLabelLevel(nullptr), m_pLabelStarlevelMax(nullptr), m_pLabelPower(nullptr), m_pImgState(nullptr)
{
}

bool EquipInfoTypeWidget::init()
{
    if (!CCNode::init()) return false;
    // The layout has to be loaded before its root is asked for and searched for the labels.
    initWidgetWithFile(kLayoutFile);
    Widget* pRoot = getRootUIWidget();
    bindWidgets(pRoot, {{"lb_type_name_equip", m_pLabelType},
                        {"lb_level_equip", m_pLabelLevel},
                        {"lb_starlevel_max", m_pLabelStarlevelMax},
                        {"img_power_state_equip", m_pImgState},
                        {"lb_power_value_equip", m_pLabelPower}});
    return true;
}

// Null goods, or goods whose record is not a piece of equipment's, change nothing.
void EquipInfoTypeWidget::setEquipType(EquipMo* pEquip)
{
    EquipVo* pVo = pEquip ? dynamic_cast<EquipVo*>(pEquip->getGoodsVo()) : nullptr;
    if (!pVo) return;
    IGoodsInfoBoard* pBoard = GoodsCardAsk::board("the piece's level and comparison");
    setLabel(m_pLabelLevel, std::to_string(pVo->getLevel()));
    if (m_pLabelLevel)
        m_pLabelLevel->setColor(pBoard && pBoard->checkEquipMoByLevel(pEquip) ? kLevelReached : kLevelAbove);
    if (m_pLabelPower) m_pLabelPower->setStringValue(std::to_string(pEquip->getFightCapacity()));
    // The type is shown as the localised text followed by its number, so type 3 ends in "3".
    setLabel(m_pLabelType, std::string(Singleton<LocalString>::instance()->getStringByKey("0_equipType")) + std::to_string(pVo->getEquipType()));
    // A piece that cannot be strengthened shows a text here in place of a highest level.
    setLabel(m_pLabelStarlevelMax,
             pVo->getStrengthen()
                 ? std::to_string(pVo->getStrengtheMaxLevel())
                 : std::string(Singleton<LocalString>::instance()->getStringByKey("16_cannotUpgradeLabel")));
    const int nCmpPower = pBoard ? pBoard->getCmpPower() : 0;
    // A compared capacity of 0 means there is nothing to compare with. Against 1000, a piece of
    // 1200 gives 200 and the up arrow, and one of 900 gives -100 and the down arrow. Against 0 the
    // difference is forced to 0, as 1200 would otherwise show as a gain.
    setImgState(nCmpPower != 0 ? pEquip->getFightCapacity() - nCmpPower : 0);
}

void EquipInfoTypeWidget::setImgState(int nDifference)
{
    showComparison(m_pImgState, nDifference);
}

void EquipInfoTypeWidget::showComparison(ImageView* pArrow, int nDifference)
{
    if (!pArrow) return;
    pArrow->setVisible(nDifference != 0);
    // The picture is a sprite frame name, so the sheet that holds it must already be loaded. For a
    // difference of 0 the down picture is set too, but the arrow is hidden.
    pArrow->loadTexture(nDifference >= 1 ? "value_up.png" : "value_down.png", UI_TEX_TYPE_PLIST);
}
