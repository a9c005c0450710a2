/*
 * Asks an OK / Cancel question over a black veil and reports the answer. initSingleton builds the
 * layout and binds its widgets, after which the setters can fill in text and titles. A button
 * stores its answer in m_bOkPressed before it calls close(); onClose reads it and tells the
 * listener, then the callback.
 */
#include "GameUI/CommonUI/AlertBoard.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CommonUI/CommonUIConstants.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

AlertBoard::AlertBoard() = default;

AlertBoard::~AlertBoard() = default;

void AlertBoard::initSingleton()
{
    getBackLayer()->addChild(BoardWidgets::createVeil(CommonUIConstants::kVeilOpacity));
    CCAutoUILayer* pLayer = CCAutoUILayer::create("TipBoard/TipBoard.ExportJson", this,
                                                  initbuttoneventselector(AlertBoard::initButtons));
    setWidgetLayer(pLayer);
    // The result of the binding is not used: a widget that is not found leaves its member null,
    // and the setters check for that.
    Widget* pRoot = pLayer->getRootUIWidget();
    ::bindWidgets(pRoot, {{"box_content", m_pBoxContent}, {"btn_ok", m_pBtnOk}, {"btn_cancel", m_pBtnCancel}});
}

void AlertBoard::initButtons(CCWidgetLayer* pLayer)
{
    // Registered by widget name, so this does not depend on m_pBtnOk and m_pBtnCancel, which are
    // bound only after the layer is created.
    pLayer->registerButtonEvent("btn_ok", this, uibuttoneventselector(AlertBoard::onButtonOK));
    pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(AlertBoard::onButtonCancel));
}

void AlertBoard::setCallback(const AlertCallback& callback)
{
    m_callback = callback;
}

IAlertBoard* AlertBoard::getDelegate()
{
    return m_pDelegate;
}

void AlertBoard::setDelegate(IAlertBoard* pDelegate)
{
    m_pDelegate = pDelegate;
}

void AlertBoard::setContentText(const char* pszText, DataEntry* pValues)
{
    if (!m_pBoxContent) return;
    m_symbolParser.getSymbolEditor()->setAlignMode(kNodeAlignCenter);
    CCNode* pText = m_symbolParser.parseSymbolFromString(pszText ? pszText : "",
                                                         static_cast<int>(m_pBoxContent->getSize().width), pValues, false);
    // Done before the null check, so a text that parses to nothing leaves the box empty instead of
    // showing the previous one.
    m_pBoxContent->removeAllNodes();
    if (!pText) return;
    // Centred in the box, whatever the box's own anchor.
    const CCSize box = m_pBoxContent->getSize();
    pText->setAnchorPoint(ccp(0.5f, 0.5f));
    pText->setPosition(ccp(box.width / 2, box.height / 2));
    m_pBoxContent->addNode(pText);
}

void AlertBoard::setContentText(const std::string& strText, DataEntry* pValues)
{
    setContentText(strText.c_str(), pValues);
}

void AlertBoard::setBtnOKTitle(const std::string& strTitle)
{
    if (m_pBtnOk) m_pBtnOk->setTitleText(strTitle);
}

void AlertBoard::setBtnCancelTitle(const std::string& strTitle)
{
    if (m_pBtnCancel) m_pBtnCancel->setTitleText(strTitle);
}

void AlertBoard::onButtonOK(Button*)
{
    m_bOkPressed = true;
    Sound::playClick();
    close();
}

void AlertBoard::onButtonCancel(Button*)
{
    m_bOkPressed = false;
    Sound::play(Sound::kCancel);
    close();
}

void AlertBoard::onClose()
{
    UIBoard::onClose();
    // The listener goes first and may replace m_callback; the copy is taken afterwards, so the new
    // one is called.
    if (m_pDelegate) m_pDelegate->onAlert(this, m_bOkPressed);
    // A copy: the callback may set the next one.
    AlertCallback callback = m_callback;
    if (callback) callback(this, m_bOkPressed);
}

void AlertBoard::onSceneLoad()
{
    UIBoard::onSceneLoad();
    // No loading is started here, so the load is reported complete in the same call.
    UIBoard::loadComplete();
}

void AlertBoard::onSceneUnload()
{
    getBackLayer()->removeAllChildren();
    UIBoard::onSceneUnload();
}
