/*
 * Builds the note for a locked seat from its layout, writes the opening level into it and closes
 * it on confirmation. A failed base init or a missing widget makes create return null.
 */
#include "GameModule/GameGoldMonster/View/MstSiteOpenTip.h"

#include <string>

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

MstSiteOpenTip* MstSiteOpenTip::create(int nOpenLevel)
{
    MstSiteOpenTip* pTip = new MstSiteOpenTip();
    pTip->autorelease();
    return pTip->init(nOpenLevel) ? pTip : nullptr;
}

bool MstSiteOpenTip::init(int nOpenLevel)
{
    if (!FloatTouchBoard::init()) return false;
    setWidgetLayer(CCWidgetBgLayer::create("Monster/MstSitLockTip.ExportJson", this,
                                           initbuttoneventselector(MstSiteOpenTip::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    Widget* pClick = nullptr;
    if (!bindWidgets(pRoot, {{"Label_OpenLev", m_pOpenLevLabel}, {"Panel_click", pClick}})) return false;
    setCheckNode(pClick);
    m_pOpenLevLabel->setText(std::to_string(nOpenLevel));
    return true;
}

void MstSiteOpenTip::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_Confirm", this, uibuttoneventselector(MstSiteOpenTip::clickConfirmBtn));
}

void MstSiteOpenTip::clickConfirmBtn(Button*)
{
    // Closing may drop the last reference while this handler still runs; the extra one, given back
    // later by the autorelease pool, keeps the object until the handler has returned.
    retain();
    autorelease();
    close();
}
