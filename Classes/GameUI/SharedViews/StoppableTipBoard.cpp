/*
 * Base for tips with a check box that turns them off and two buttons. init runs initPanel, which
 * loads the layout, binds the shared widgets and then those of the subclass; the subclass also
 * handles the buttons and stores the player's choice through setTipsStopped.
 */
#include "GameUI/SharedViews/StoppableTipBoard.h"

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// The three names are kept as pointers, not copied, so they must stay valid as long as the board;
// string literals do.
StoppableTipBoard::StoppableTipBoard(const char* pszLayout, const char* pszFirstButton, const char* pszSecondButton)
    : m_pszLayout(pszLayout), m_pszFirstButton(pszFirstButton), m_pszSecondButton(pszSecondButton)
{
}

StoppableTipBoard::~StoppableTipBoard()
{
    // Null when init stopped before initPanel. Otherwise the delegate is cleared before the
    // release, so a check still held elsewhere cannot call back into a destroyed board.
    if (!m_pTouchCheck) return;
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
}

bool StoppableTipBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    return m_bWidgets;
}

void StoppableTipBoard::initPanel()
{
    TipPanel::initPanel();
    setWidgetLayer(
        CCWidgetLayer::create(m_pszLayout, this, initbuttoneventselector(StoppableTipBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    const bool bShared = bindWidgets(pRoot, {{"box_close_tip", m_pBoxCloseTip},
                                             {"box_tips_content", m_pBoxTipsContent},
                                             {"cb_no_tips", m_pCbNoTips}});
    // bindOwnWidgets stands first so that it runs even when a shared widget is missing; with the
    // operands swapped, && would skip it and leave the subclass's pointers unbound.
    m_bWidgets = bindOwnWidgets(pRoot) && bShared;
    if (m_pCbNoTips)
        m_pCbNoTips->addEventListenerCheckBox(this,
                                              checkboxselectedeventselector(StoppableTipBoard::checkBoxSelectState));
    m_pTouchCheck = NodeTouchCheck::create(m_pBoxCloseTip);
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
}

// An override that adds buttons has to call this one too, or the two named buttons no longer reach
// onUIButton.
void StoppableTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent(m_pszFirstButton, this, uibuttoneventselector(StoppableTipBoard::onUIButton));
    pLayer->registerButtonEvent(m_pszSecondButton, this, uibuttoneventselector(StoppableTipBoard::onUIButton));
}

void StoppableTipBoard::checkBoxSelectState(CCObject*, CheckBoxEventType type)
{
    if (type == CHECKBOX_STATE_EVENT_SELECTED)
        setTipsStopped(true);
    else if (type == CHECKBOX_STATE_EVENT_UNSELECTED)
        setTipsStopped(false);
}
