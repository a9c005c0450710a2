/*
 * Shows one message at a time in a layout that holds three boxes. initSingleton must run first,
 * since it binds the boxes and disables them; showCustom then fills the custom box, lets showBox
 * make it current and pushes the board. The buttons only close the board, and onClose runs the
 * action that showBox stored.
 */
#include "GameUI/CommonUI/NetTipBoard.h"

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kMessageFontSize = 25;
const ccColor4B kMessageColor = {201, 159, 78, 255};

}  // namespace

NetTipBoard::NetTipBoard() = default;

void NetTipBoard::initSingleton()
{
    CCAutoUILayer* pLayer = CCAutoUILayer::create("NetTipBoard/NetTipBoard.json", this,
                                                  initbuttoneventselector(NetTipBoard::initButtons));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    bindWidgets(pRoot, {{"box_retry", m_pBoxRetry},
                        {"box_relogin", m_pBoxRelogin},
                        {"box_custom", m_pBoxCustom},
                        {"lb_btn_custom", m_pCustomBtnLable},
                        {"box_content", m_pCustomContent}});
    for (Widget* pBox : {m_pBoxRetry, m_pBoxRelogin, m_pBoxCustom}) {
        if (pBox) pBox->setEnabled(false);
    }
    m_pCurrentBox = nullptr;
}

void NetTipBoard::initButtons(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_retry", "btn_restart", "btn_relogin"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(NetTipBoard::onButtonClose));
}

void NetTipBoard::onButtonClose(Button*)
{
    close();
}

void NetTipBoard::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc, bool bShowLoading)
{
    UIBoard::pushUIBoard(bHideBelow, pCallFunc, bShowLoading, Push::kLoadNextFrame);
}

void NetTipBoard::showCustom(const std::string& strMessage, const std::string& strButtonLabel,
                             const CloseAction& action)
{
    if (m_pCustomBtnLable) m_pCustomBtnLable->setText(strButtonLabel);
    if (m_pCustomContent) {
        m_pCustomContent->removeAllNodes();
        SymbolMakeState::font_info font;
        font.color = kMessageColor;
        font.fontSize = kMessageFontSize;
        const CCSize box = m_pCustomContent->getSize();
        CCNode* pMessage =
            CCSymbolParser::symbolFromString(strMessage.c_str(), static_cast<int>(box.width), &font, nullptr, false);
        if (pMessage) {
            // Anchored at its top centre, the text hangs from the box's upper edge: in a box of
            // 400 by 200 it is placed at (200, 200) and grows downwards.
            pMessage->setAnchorPoint(ccp(0.5f, 1));
            pMessage->setPosition(ccp(box.width * 0.5f, box.height));
            m_pCustomContent->addNode(pMessage);
        }
    }
    showBox(m_pBoxCustom, action);
    pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading);
}

void NetTipBoard::showBox(Widget* pBox, const CloseAction& action)
{
    // The old box goes off before the new one goes on: when a second message reuses box_custom,
    // the reverse order would leave it disabled.
    if (m_pCurrentBox) m_pCurrentBox->setEnabled(false);
    if (pBox) pBox->setEnabled(true);
    m_closeAction = action;
    m_pCurrentBox = pBox;
}

void NetTipBoard::onClose()
{
    // The base closes first, so a board pushed by the action is not closed by this same call.
    UIBoard::onClose();
    // A copy: the action may show the next message.
    CloseAction action = m_closeAction;
    // An empty action is allowed: the box then just closes.
    if (action) action();
}
