#include "GameUI/InputUI/GameInputBar.h"

#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "cocos-ext.h"

USING_NS_CC;
using cocos2d::ui::Button;
using cocos2d::ui::TextField;
using cocos2d::ui::Widget;

const char* const GameInputBar::kLayoutFile = "InputFrame/InputFrame.ExportJson";

namespace {

const float kFrameHeight = 62.0f;
const float kFieldHeight = 60.0f;
const float kCancelGap = 3.0f;
const float kConfirmGap = 124.0f;

template <class T>
T* findMember(Widget* pRoot, const char* pszName, const char* pszMember)
{
    T* pWidget = dynamic_cast<T*>(UIHelperX::seekWidgetWithLog(pRoot, pszName));
    CCAssert(pWidget, pszMember);
    return pWidget;
}

}  // namespace

GameInputBar::GameInputBar()
    : m_pBg(NULL), m_pInputField(NULL), m_pInputText(NULL), m_pBtnCancel(NULL), m_pBtnConfirm(NULL)
{
}

GameInputBar* GameInputBar::create()
{
    // In the pool before init, so a bar whose layout is broken goes with it, whatever init does.
    GameInputBar* pBar = new GameInputBar();
    pBar->autorelease();
    return pBar->init() ? pBar : NULL;
}

bool GameInputBar::init()
{
    if (!CCNode::init()) return false;
    initWidgetLayer(kLayoutFile, this, initbuttoneventselector(GameInputBar::initButtonEvents));
    Widget* pRoot = getRootUIWidget();
    m_pBg = findMember<Widget>(pRoot, "frame", "m_pBg");
    m_pInputField = findMember<Widget>(pRoot, "bg_input_field", "m_pInputField");
    m_pInputText = findMember<TextField>(pRoot, "text_input_field", "m_pInputText");
    m_pBtnCancel = findMember<Button>(pRoot, "btn_cancel", "m_pBtnCancel");
    m_pBtnConfirm = findMember<Button>(pRoot, "btn_confirm", "m_pBtnConfirm");
    if (!m_pBg || !m_pInputField || !m_pInputText || !m_pBtnCancel || !m_pBtnConfirm) return false;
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
    m_pBg->setSize(CCSize(CCDirector::sharedDirector()->getWinSizeInPixels().width, kFrameHeight));
    m_pInputField->setSize(CCSize(m_pBg->getSize().width, kFieldHeight));
    const float fFieldWidth = m_pInputField->getSize().width;
    m_pBtnCancel->setPositionX(fFieldWidth + kCancelGap);
    m_pBtnConfirm->setPositionX(fFieldWidth + kConfirmGap);
}

void GameInputBar::onClickCancel(Button* pButton)
{
    CC_UNUSED_PARAM(pButton);
    listeners.notifyInterface([](IUpdateInputText* pListener) { pListener->onClickCancel(); });
}

void GameInputBar::onClickConfirm(Button* pButton)
{
    CC_UNUSED_PARAM(pButton);
    listeners.notifyInterface([](IUpdateInputText* pListener) { pListener->onClickConfirm(); });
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
}
