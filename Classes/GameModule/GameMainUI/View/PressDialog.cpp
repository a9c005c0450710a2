/*
 * Builds a prompt with two faces, chosen by its type, and leads on to the recharge board. open()
 * creates and pushes it; init() loads the layout, binds the widgets and shows one of the two
 * panels. The buttons are tied by name to onCancel() and onSubmit(), and the type that init()
 * stores decides whether onSubmit() acts.
 */
#include "GameModule/GameMainUI/View/PressDialog.h"

#include "Common/Singleton.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "MainUI/PressDilaog.ExportJson";
}  // namespace GAME_UNITY_ID

}  // namespace

PressDialog* PressDialog::create(int nType)
{
    PressDialog* pDialog = new PressDialog();
    // The dialog is not yet in the autorelease pool here, so a failed init() is undone with a
    // plain delete. After autorelease() a caller has to push or retain it to keep it.
    if (!pDialog->init(nType)) {
        delete pDialog;
        return nullptr;
    }
    pDialog->autorelease();
    return pDialog;
}

void PressDialog::open(int nType)
{
    if (PressDialog* pDialog = create(nType))
        pDialog->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

bool PressDialog::init(int nType)
{
    if (!FloatTouchBoard::init()) return false;
    CCWidgetBgLayer* pLayer =
        CCWidgetBgLayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(PressDialog::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
    Widget* pClickWidget = nullptr;
    if (!bindWidgets(pRoot, {{"panel_crystal", m_pPanel_crystal},
                             {"panel_count", m_pPanel_count},
                             {"btn_canel", m_pBtnCancel},
                             {"btn_submit", m_pBtnSumbit},
                             {"panel_view", pClickWidget}}))
        return false;
    setCheckNode(pClickWidget);
    // Any type other than kPressesUsedUp gets the crystal panel and keeps the layout's own button
    // titles.
    const bool bUsedUp = nType == kPressesUsedUp;
    m_pPanel_crystal->setVisible(!bUsedUp);
    m_pPanel_count->setVisible(bUsedUp);
    if (bUsedUp) {
        LocalString& texts = *Singleton<LocalString>::instance();
        m_pBtnCancel->setTitleText(texts["11_NoPay"]);
        m_pBtnSumbit->setTitleText(texts["11_ToPay"]);
    }
    m_nType = nType;
    return true;
}

void PressDialog::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_canel", this, uibuttoneventselector(PressDialog::onCancel));
    pLayer->registerButtonEvent("btn_submit", this, uibuttoneventselector(PressDialog::onSubmit));
}

void PressDialog::onCancel(Button*)
{
    close();
}

void PressDialog::onSubmit(Button*)
{
    // The type is stored as a plain int, so values outside the two prompts are turned away here.
    if (m_nType != kCrystalsShort && m_nType != kPressesUsedUp) return;
    close();
    BoardRoutes::open(routes::Charge{routes::Charge::kOver});
}
