/*
 * Shows the package size with a confirm button that starts the download, and after the update a
 * close button that ends the process. showFinished switches between the two states; the exit goes
 * through a replaceable function.
 */
#include "GameUpdate/View/UpdateTipBoard.h"

#include <cstdlib>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUpdate/AssetsManager.h"
#include "GameUpdate/UpdateManager.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// Returned by reference, so setExitFunc can replace the one shared function in place.
UpdateTipBoard::ExitFunc& exitFunc()
{
    static UpdateTipBoard::ExitFunc s_exit = []() {
        CCDirector::sharedDirector()->end();
        std::exit(0);
    };
    return s_exit;
}

}  // namespace

UpdateTipBoard::UpdateTipBoard()
{
    initPanel();
}

void UpdateTipBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create("login2/UpdateTipsBoard.ExportJson");
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    if (m_pConfirmBtn) m_pConfirmBtn->addTouchEventListener(this, toucheventselector(UpdateTipBoard::onConfirm));
    if (m_pCloseBtn) m_pCloseBtn->addTouchEventListener(this, toucheventselector(UpdateTipBoard::onCloseBtn));
    if (m_pContenLb) m_pContenLb->setText(packSizeText(Singleton<UpdateManager>::instance()->getPackSize()));
}

std::string UpdateTipBoard::packSizeText(float fKilobytes)
{
    if (fKilobytes < 1024) return std::to_string(static_cast<int>(fKilobytes)) + "K";
    // The digits after the first decimal are cut, not rounded: 1590 kilobytes are about 1.55
    // megabytes, times 10 is 15.5, cut to 15, giving 1.5.
    const float fMegabytes = static_cast<float>(static_cast<int>(fKilobytes / 1024 * 10)) / 10;
    return Utils::converFloatToString(fMegabytes) + "M";
}

void UpdateTipBoard::onConfirm(CCObject*, TouchEventType type)
{
    // Other touch phases are ignored, so one press starts one update.
    if (type != TOUCH_EVENT_ENDED) return;
    Singleton<AssetsManager>::instance()->update();
    setVisible(false);
}

void UpdateTipBoard::onCloseBtn(CCObject*, TouchEventType)
{
    exitFunc()();
}

void UpdateTipBoard::showFinished(bool bFinished)
{
    if (m_pEndBg) m_pEndBg->setVisible(bFinished);
    // The exit button takes touches only in the finished state.
    if (m_pCloseBtn) m_pCloseBtn->setTouchEnabled(bFinished);
}

void UpdateTipBoard::setExitFunc(const ExitFunc& func)
{
    exitFunc() = func;
}
