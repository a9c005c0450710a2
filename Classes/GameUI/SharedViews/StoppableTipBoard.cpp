#include "GameUI/SharedViews/StoppableTipBoard.h"

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

StoppableTipBoard::StoppableTipBoard(const char* pszLayout, const char* pszFirstButton, const char* pszSecondButton)
    : m_pszLayout(pszLayout), m_pszFirstButton(pszFirstButton), m_pszSecondButton(pszSecondButton)
{
}

StoppableTipBoard::~StoppableTipBoard()
{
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
    return BoardWidgets::requireAll({{m_pBoxCloseTip, "m_pBoxCloseTip"},
                                     {m_pBoxTipsContent, "m_pBoxTipsContent"},
                                     {m_pCbNoTips, "m_pCbNoTips"}},
                                    __FILE__) &&
           m_bOwnWidgets;
}

void StoppableTipBoard::initPanel()
{
    TipPanel::initPanel();
    setWidgetLayer(
        CCWidgetLayer::create(m_pszLayout, this, initbuttoneventselector(StoppableTipBoard::initButtonEvents)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    bindWidgets(pRoot, {{"box_close_tip", m_pBoxCloseTip},
                        {"box_tips_content", m_pBoxTipsContent},
                        {"cb_no_tips", m_pCbNoTips}});
    m_bOwnWidgets = bindOwnWidgets(pRoot);
    if (m_pCbNoTips)
        m_pCbNoTips->addEventListenerCheckBox(this,
                                              checkboxselectedeventselector(StoppableTipBoard::checkBoxSelectState));
    m_pTouchCheck = NodeTouchCheck::create(m_pBoxCloseTip);
    m_pTouchCheck->retain();
    m_pTouchCheck->setRestrict(false);
    m_pTouchCheck->setDelegate(this);
}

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
