/*
 * Builds a two-button prompt from a layout, fills its message from markup and reports the answer
 * along two paths. init binds the widgets, so the message and the titles take effect only after
 * it; before that their setters do nothing. A press goes through onUIButton, which records the
 * answer, tells the delegate and closes, and onClose then hands the recorded answer to the
 * callback.
 */
#include "GameUI/SharedViews/ArenaAlertBoard.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlign.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "ArenaFormat/ArenaPrompt.ExportJson";
}  // namespace GAME_UNITY_ID

}  // namespace

ArenaAlertBoard::ArenaAlertBoard() = default;

bool ArenaAlertBoard::init()
{
    if (!FloatTouchBoard::init()) return false;
    setWidgetLayer(CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(ArenaAlertBoard::initButtons)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    Widget* pPanel = nullptr;
    if (!::bindWidgets(pRoot, {{"Panel_89", pPanel},
                               {"box_content", m_pBoxContent},
                               {"btn_confirm", m_pBtnOk},
                               {"btn_cancel", m_pBtnCancel},
                               {"Label_Cancel", m_pCancelLabel},
                               {"Label_Confirm", m_pConfirm}}))
        return false;
    setCheckNode(pPanel);
    return true;
}

void ArenaAlertBoard::initButtons(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_confirm", "btn_cancel"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ArenaAlertBoard::onUIButton));
}

void ArenaAlertBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // Stored before close(), because onClose passes this flag on to the callback. Anything other
    // than the confirm button counts as a refusal.
    m_bConfirmed = pButton == m_pBtnOk;
    if (m_pDelegate) m_pDelegate->onArenaAlert(this, m_bConfirmed);
    close();
}

void ArenaAlertBoard::onClose()
{
    FloatTouchBoard::onClose();
    if (m_callback) m_callback(this, m_bConfirmed);
}

void ArenaAlertBoard::setContentText(const char* pszText, DataEntry* pValues)
{
    if (!m_pBoxContent || !pszText) return;
    CCSymbolParser parser;
    parser.getSymbolEditor()->setAlignMode(kNodeAlignCenter);
    CCNode* pText = parser.parseSymbolFromString(pszText, static_cast<int>(m_pBoxContent->getSize().width), pValues, false);
    // Runs after parsing but before the null check, so a text that parses to nothing leaves the
    // box empty instead of keeping the earlier message.
    m_pBoxContent->removeAllNodes();
    if (!pText) return;
    pText->setAnchorPoint(ccp(0.5f, 0.5f));
    // Nodes are placed from the box's lower-left corner: a box of 300 by 120 puts the text's
    // centre at (150, 60).
    pText->setPosition(ccp(m_pBoxContent->getSize().width / 2, m_pBoxContent->getSize().height / 2));
    m_pBoxContent->addNode(pText);
}

void ArenaAlertBoard::setBtnOKTitle(const std::string& strTitle)
{
    if (m_pConfirm) m_pConfirm->setText(strTitle);
}

void ArenaAlertBoard::setBtnCancelTitle(const std::string& strTitle)
{
    if (m_pCancelLabel) m_pCancelLabel->setText(strTitle);
}
