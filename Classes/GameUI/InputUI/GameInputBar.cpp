#include "GameUI/InputUI/GameInputBar.h"
#include "GameUI/InputUI/KeyboardKeys.h"

#include <algorithm>

#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const GameInputBar::kLayoutFile = "InputFrame/InputFrame.ExportJson";

namespace {

const float kFrameHeight = 62.0f;
const float kFieldHeight = 60.0f;
const float kCancelGap = 3.0f;
const float kConfirmGap = 124.0f;

}  // namespace

GameInputBar::GameInputBar()
    : m_pBg(NULL),
      m_pInputField(NULL),
      m_pInputText(NULL),
      m_pBtnCancel(NULL),
      m_pBtnConfirm(NULL),
      m_pRoute(TouchRouteNode::create()),
      m_bTouchRegistered(false)
{
    CC_SAFE_RETAIN(m_pRoute);
}

GameInputBar::~GameInputBar()
{
    CC_SAFE_RELEASE(m_pRoute);
}

bool GameInputBar::init()
{
    if (!CCNode::init()) return false;
    initWidgetLayer(kLayoutFile, this, initbuttoneventselector(GameInputBar::initButtonEvents));
    Widget* pRoot = getRootUIWidget();
    ::bindWidgets(pRoot, {{"frame", m_pBg},
                          {"bg_input_field", m_pInputField},
                          {"text_input_field", m_pInputText},
                          {"btn_cancel", m_pBtnCancel},
                          {"btn_confirm", m_pBtnConfirm}});
    if (!m_pBg || !m_pInputField || !m_pInputText || !m_pBtnCancel || !m_pBtnConfirm) return false;
    // The text keeps its font's size: fitted to the field's box it would be drawn stretched.
    m_pInputText->ignoreContentAdaptWithSize(true);
    // A copy of what the board's own box holds: given the keyboard by a tap, it would take it from that
    // box, whose board then hides the bar, and what is typed next would go nowhere to be seen.
    m_pInputText->setTouchEnabled(false);
    setFrameSize();
    return true;
}

void GameInputBar::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_cancel", this, uibuttoneventselector(GameInputBar::onClickCancel));
    pLayer->registerButtonEvent("btn_confirm", this, uibuttoneventselector(GameInputBar::onClickConfirm));
}

void GameInputBar::setFrameSize()
{
    // The field leaves the buttons the room right of it that the layout gives them, so they stay on
    // screen at any window width.
    const float fButtonRoom = std::max(0.0f, m_pBg->getSize().width - m_pInputField->getSize().width);
    m_pBg->setSize(CCSize(CCDirector::sharedDirector()->getWinSizeInPixels().width, kFrameHeight));
    m_pInputField->setSize(CCSize(std::max(0.0f, m_pBg->getSize().width - fButtonRoom), kFieldHeight));
    const float fFieldWidth = m_pInputField->getSize().width;
    m_pBtnCancel->setPositionX(fFieldWidth + kCancelGap);
    m_pBtnConfirm->setPositionX(fFieldWidth + kConfirmGap);
}

void GameInputBar::onClickCancel(Button* pButton)
{
    CC_UNUSED_PARAM(pButton);
    listeners.notifyInterface([](IUpdateInputText* pListener) { pListener->onClickCancel(); });
    // Whatever its listeners did, the typing is over: a keyboard still up closes.
    KeyboardKeys::escape();
}

void GameInputBar::onClickConfirm(Button* pButton)
{
    CC_UNUSED_PARAM(pButton);
    listeners.notifyInterface([](IUpdateInputText* pListener) { pListener->onClickConfirm(); });
    // The text stays as typed; a keyboard still up closes.
    KeyboardKeys::escape();
}

void GameInputBar::setInputText(const char* pszText)
{
    m_pInputText->setText(pszText ? pszText : "");
}

void GameInputBar::setTextMaxSize(int nMaxSize)
{
    m_pInputText->setMaxLengthEnabled(true);
    m_pInputText->setMaxLength(nMaxSize);
}

void GameInputBar::setBarVisible(bool bVisible)
{
    m_pBg->setVisible(bVisible);
    m_pBtnCancel->setTouchEnabled(bVisible);
    m_pBtnConfirm->setTouchEnabled(bVisible);
    updateTouchRegistration();
}

void GameInputBar::onEnter()
{
    CCWidgetLayer::onEnter();
    updateTouchRegistration();
}

void GameInputBar::onExit()
{
    CCWidgetLayer::onExit();
    updateTouchRegistration();
}

void GameInputBar::updateTouchRegistration()
{
    const bool bWanted = isRunning() && m_pBg && m_pBg->isVisible();
    if (bWanted == m_bTouchRegistered) return;
    CCTouchDispatcher* pDispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
    // Swallowing: the boards' checks and the screen under the bar never hear a touch the bar has.
    if (bWanted)
        pDispatcher->addTargetedDelegate(this, 0, true);
    else
        pDispatcher->removeDelegate(this);
    m_bTouchRegistered = bWanted;
}

bool GameInputBar::isTakingTouches()
{
    if (!isRunning() || !m_pBg) return false;
    for (CCNode* pNode = m_pBg; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible() || !pNode->isTouchRouteEnabled() || !pNode->isTouchCaptureEnabled()) return false;
    }
    return true;
}

bool GameInputBar::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    if (!isTakingTouches() || !m_pBg->hitTest(pTouch->getLocation())) return false;
    m_pRoute->routeTouchBegan(getRootUIWidget(), pTouch, pEvent);
    // The bar is opaque: a touch on it between its controls goes nowhere else either.
    return true;
}

void GameInputBar::ccTouchMoved(CCTouch* pTouch, CCEvent* pEvent)
{
    m_pRoute->ccTouchMoved(pTouch, pEvent);
}

void GameInputBar::ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent)
{
    m_pRoute->ccTouchEnded(pTouch, pEvent);
}

void GameInputBar::ccTouchCancelled(CCTouch* pTouch, CCEvent* pEvent)
{
    m_pRoute->ccTouchCancelled(pTouch, pEvent);
}
