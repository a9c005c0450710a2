/*
 * Draws one row of an equipment list: icon, name in its quality's colour, a level text and the
 * head of whoever wears the piece. A list first sets the target piece and then calls
 * updateEquipDetail, which the three cell classes override only to choose the level text. That
 * text goes to the shared drawWith, which fills the labels and icon and ends with the wearer's
 * head. Cells are reused for other pieces, so a redraw empties the icon and head boxes before
 * filling them.
 */
#include "GameModule/GameEquip/View/EquipCtrlCompCell.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadCompBase.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "EquipCtrl/EquipCtrlTableCellComp.ExportJson";
}  // namespace GAME_UNITY_ID

LocalString* texts()
{
    return Singleton<LocalString>::instance();
}

}  // namespace

bool EquipCtrlCompCell::init()
{
    m_pWidgetLayer = CCWidgetLayer::create(GAME_UNITY_ID::kLayout);
    if (!m_pWidgetLayer) return false;
    addChild(m_pWidgetLayer);
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    if (!bindWidgets(pRoot, {{"img_select_light", m_pImgSelect},
                             {"img_bg_dark", m_pImgForbid},
                             {"box_goodsicon", m_pBoxGoodsIcon},
                             {"box_pet_head", m_pBoxHeadIcon},
                             {"lb_equip_name", m_pLabelEquipName},
                             {"lb_upgrade_level", m_pLabelUpgradeValue}}))
        return false;
    // Both marks start hidden, since a redraw never touches them; the list that shows the cell
    // sets them.
    m_pImgSelect->setVisible(false);
    m_pImgForbid->setVisible(false);
    return true;
}

// The top star is tested before zero. With a maximum of 10, star 10 gives the top text, star 0 the
// no-star text and star 4 the numbered one; a piece whose maximum is 0 reads as topped out. A null
// piece, or one whose goods data is not equipment data, gives an empty text.
std::string EquipCtrlCompCell::starLevelText(EquipMo* pEquip)
{
    EquipVo* pVo = pEquip ? dynamic_cast<EquipVo*>(pEquip->getGoodsVo()) : nullptr;
    if (!pVo) return "";
    const int nStar = pEquip->getStarLevel();
    if (nStar >= pVo->getStrengtheMaxLevel()) return texts()->getStringByKey("20_equipCtrlUpgradeMax");
    if (nStar == 0) return texts()->getStringByKey("20_equipCtrlUpgradeNone");
    return texts()->replaceString("20_equipCtrlUpgradeNormal", nStar);
}

std::string EquipCtrlCompCell::refineLevelText(EquipMo* pEquip)
{
    if (!pEquip) return "";
    const int nRefine = pEquip->getRefineLevel();
    if (nRefine < 1) return texts()->getStringByKey("20_equipCtrlZeroRefineLevelStr");
    return texts()->replaceString("20_equipCtrlRefineLevelStr", nRefine);
}

void EquipCtrlCompCell::updateEquipDetail()
{
    if (m_pTargetEquipMo) drawWith(starLevelText(m_pTargetEquipMo));
}

// Needs a target piece, which it reads without a check; each updateEquipDetail tests for one
// first.
void EquipCtrlCompCell::drawWith(const std::string& strLevelText)
{
    GoodsVo* pVo = m_pTargetEquipMo->getGoodsVo();
    if (pVo) {
        m_pLabelEquipName->setText(pVo->getName());
        m_pLabelEquipName->setColor(ColorUtils::getColor3BByType(pVo->getQuality()));
    }
    m_pLabelUpgradeValue->setText(strLevelText);
    m_pLabelUpgradeValue->setColor(gLightWhiteLabelContent);

    m_pBoxGoodsIcon->removeAllNodes();
    GoodsIcon* pIcon = GoodsIcon::create(m_pTargetEquipMo);
    if (pIcon) {
        const CCSize box = m_pBoxGoodsIcon->getSize();
        pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        pIcon->setPosition(ccp(box.width / 2, box.height / 2));
        m_pBoxGoodsIcon->addNode(pIcon);
    }
    showWearerHead();
}

void EquipCtrlCompCell::showWearerHead()
{
    // Cleared before the wearer test, so a reused cell that moves from a worn to an unworn piece
    // loses the old head.
    m_pBoxHeadIcon->removeAllNodes();
    const long long llWearer = m_pTargetEquipMo->getDeressingId();
    if (llWearer == 0) return;
    HeadCompBase* pHead = HeadCompBase::create();
    HeadIconData* pData = HeadIconData::create();
    Singleton<PetEnlistManager>::instance()->changePetHeadDataWithoutGenre(
        pData, llWearer, static_cast<UnitType>(m_pTargetEquipMo->getUnitType()), 0);
    pHead->setHeadDetail(pData);
    const CCSize box = m_pBoxHeadIcon->getSize();
    pHead->setAnchorPoint(ccp(0.5f, 0.5f));
    pHead->setPosition(ccp(box.width / 2, box.height / 2));
    const float fWidth = pHead->getContentSize().width;
    // Scales the head to the box's width: a head 120 wide in a box 60 wide gets 0.5. The test
    // above avoids dividing by zero.
    if (fWidth > 0) pHead->setScale(box.width / fWidth);
    m_pBoxHeadIcon->addNode(pHead);
}

void EquipCtrlCompCellRefine::updateEquipDetail()
{
    if (m_pTargetEquipMo) drawWith(refineLevelText(m_pTargetEquipMo));
}

void EquipCtrlCompCellTransfer::updateEquipDetail()
{
    if (m_pTargetEquipMo) drawWith(refineLevelText(m_pTargetEquipMo) + "  " + starLevelText(m_pTargetEquipMo));
}
