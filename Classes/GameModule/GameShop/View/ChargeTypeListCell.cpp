/*
 * Builds one package cell from its layout and writes a package's figures into it. The widgets are
 * bound once when the cell is created; after that setChargeTypeEleVo must come before
 * updateCellContent, which changes nothing when the package or its config row is null.
 */
#include "GameModule/GameShop/View/ChargeTypeListCell.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameShop/ChargeModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// Two cells side by side take 800 of the 808 width of a grid row and fill its height of 130.
const CCSize ChargeTypeListCell::kCellSize = CCSize(400, 130);

namespace {
const int kGiftPackage = 1;
// A word's space between the number and its title.
const float kTitleGap = 10;
}  // namespace

bool ChargeTypeListCell::initContentChildren()
{
    if (!Cell::init()) return false;
    m_pLayer = CCWidgetLayer::create(("Charge/ChargeTypeItem" + ejExtension).c_str());
    if (!m_pLayer) return false;
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    setContentSize(kCellSize);
    // updateCellContent uses all six without a check, so a cell lacking one must not come into
    // use.
    return m_pLabelTypeDesc && m_pLabelCrystalCount && m_pLabelPrice && m_pLabelChargeOffer && m_pImgChargeType &&
           m_pImgIconRec;
}

void ChargeTypeListCell::updateCellContent()
{
    ChargeConfigVo* pRow = m_pChargeTypeEleVo ? m_pChargeTypeEleVo->getChargeBaseVo() : nullptr;
    if (!pRow) return;
    LocalString* pTexts = Singleton<LocalString>::instance();
    m_pLabelCrystalCount->setStringValue(std::to_string(pRow->getCrystalNum()));
    m_pLabelPrice->setText(pTexts->replaceString("22_chargeCostRmb", pRow->getRmbPrice()));
    // Any type other than 1 gets the crystal title and the first-charge bonus.
    const bool bGift = pRow->getType() == kGiftPackage;
    m_pLabelTypeDesc->setText(bGift ? pTexts->getStringByKey("22_chargeGiftTitle")
                                    : pTexts->getStringByKey("22_chargeCrystalTitle"));
    // The title follows the number.
    m_pLabelTypeDesc->setPosition(
        ccp(m_pLabelCrystalCount->getPositionX() + m_pLabelCrystalCount->getSize().width + kTitleGap,
            m_pLabelCrystalCount->getPositionY()));
    m_pLabelChargeOffer->setText(bGift ? pTexts->replaceString("22_chargeGiftContent", pRow->getDailyOffer())
                                       : pTexts->replaceString("22_chargeFirstOfferContent", pRow->getFirstChargeOffer()));
    m_pImgIconRec->setVisible(pRow->getIsRec());
    m_pImgChargeType->loadTexture(("android/goods/item/" + pRow->getIcon() + ".png").c_str());
}
