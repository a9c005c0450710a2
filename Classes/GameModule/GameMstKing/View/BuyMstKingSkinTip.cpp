/*
 * Builds the skin tip from its layout and closes it on either button. create runs init, which
 * starts the base board, loads the widget layer with initButtonEvents as its callback, and then
 * binds the widgets. When one of these steps fails, create returns null.
 */
#include "GameModule/GameMstKing/View/BuyMstKingSkinTip.h"

#include "Common/Units/ColorUtils.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const BuyMstKingSkinTip::kLayoutFile = "MstKing/MstKingSkinBuyTip.ExportJson";

BuyMstKingSkinTip::BuyMstKingSkinTip() : m_nKingId(0), m_nSkinId(0) {}

BuyMstKingSkinTip* BuyMstKingSkinTip::create(int nKingId, int nSkinId)
{
    BuyMstKingSkinTip* pTip = new BuyMstKingSkinTip();
    if (!pTip->init(nKingId, nSkinId)) {
        // The tip is not in the autorelease pool yet, so it is deleted directly. After
        // autorelease, a caller that wants to keep the tip must retain it or put it on screen.
        delete pTip;
        return nullptr;
    }
    pTip->autorelease();
    return pTip;
}

bool BuyMstKingSkinTip::init(int nKingId, int nSkinId)
{
    if (!FloatTouchBoard::init()) return false;
    m_nKingId = nKingId;
    m_nSkinId = nSkinId;
    setWidgetLayer(CCWidgetLayer::create(kLayoutFile, this, initbuttoneventselector(BuyMstKingSkinTip::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    // Binding has to succeed first: m_pFrame and m_pCrystalLabel are used below without a null
    // check.
    if (!bindWidgetTable(pRoot)) return false;
    setCheckNode(m_pFrame);
    // The star row is looked up so that a skin id the table lacks is reported by the table.
    MstKingStarTable* pStars = MstKingStarTable::sharedTable();
    if (pStars) pStars->indexMstKingSkinVoByBaseId(nSkinId);
    m_pCrystalLabel->setColor(gQualityGreen);
    return true;
}

void BuyMstKingSkinTip::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_cancel", this, uibuttoneventselector(BuyMstKingSkinTip::clickCancelBtn));
    pLayer->registerButtonEvent("Button_confirm", this, uibuttoneventselector(BuyMstKingSkinTip::clickConfirmBtn));
}

void BuyMstKingSkinTip::clickCancelBtn(Button* pButton)
{
    CC_UNUSED_PARAM(pButton);
    close();
}

void BuyMstKingSkinTip::clickConfirmBtn(Button* pButton)
{
    CC_UNUSED_PARAM(pButton);
    close();
}
