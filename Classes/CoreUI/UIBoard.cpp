/*
 * Builds a board from four layers and keeps its loaded, opened, active, enabled and visible state.
 * Opening, closing and pushing are only forwarded to the UIController singleton; doOpen and
 * doClose play a named action of the widget layer and finish in onOpen or onClose. Enabling and
 * visibility are counts that start at 1, and their do-hooks run on the steps between 0 and 1.
 */
#include "CoreUI/UIBoard.h"
#include "CCLogDetail.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

UIBoard::UIBoard()
{
    m_pTopLayer = CCNode::create();
    m_pContentLayer = CCNode::create();
    m_pBackLayer = CCNode::create();
    m_pUIRootLayer = CCNode::create();
    // Added from bottom to top: children of equal z-order are drawn in the order they were added.
    addChild(m_pBackLayer);
    addChild(m_pContentLayer);
    addChild(m_pUIRootLayer);
    addChild(m_pTopLayer);
}

UIBoard::~UIBoard()
{
    if (m_pWidgetLayer) m_pWidgetLayer->removeFromParentAndCleanup(true);
    // A board released while loaded (a singleton panel at exit) must stop its tree's actions and timers:
    // a running action retains its node, and the node retains the action manager, so neither would be freed.
    cleanup();
}

void UIBoard::open()
{
    Singleton<UIController>::instance()->pushUIBoard(this, Push::kKeepBelow, nullptr, Push::kShowLoading,
                                                     Push::kLoadNextFrame);
}

void UIBoard::close()
{
    Singleton<UIController>::instance()->closeUIBoard(this, true, true);
}

void UIBoard::onOpen()
{
    cocos2d::CCLogDetail("UIBoard Open");
    m_bOpened = true;
}

void UIBoard::onClose()
{
    cocos2d::CCLogDetail("UIBoard Close");
    m_bOpened = false;
}

void UIBoard::showUIBoard(bool bHideBelow, CCCallFunc* pCallFunc)
{
    Singleton<UIController>::instance()->showUIBoard(this, bHideBelow, pCallFunc);
}

void UIBoard::pushUIBoard(bool bHideBelow, CCCallFunc* pCallFunc, bool bShowLoading, bool bDelayShow)
{
    Singleton<UIController>::instance()->pushUIBoard(this, bHideBelow, pCallFunc, bShowLoading, bDelayShow);
}

void UIBoard::pushUIBoard(const std::function<void()>& completion, bool bHideBelow, bool bShowLoading,
                          bool bDelayShow)
{
    Singleton<UIController>::instance()->pushUIBoard(this, completion, bHideBelow, bShowLoading, bDelayShow);
}

void UIBoard::switchTopUIBoard(bool bHideBelow, CCCallFunc* pCallFunc)
{
    Singleton<UIController>::instance()->switchTopUIBoard(this, bHideBelow, pCallFunc);
}

void UIBoard::onSceneLoad()
{
    // Set before the callback runs, so that whoever is told of the load already finds isLoaded()
    // true.
    m_bLoaded = true;
    runLoadCallback();
}

void UIBoard::onSceneUnload()
{
    m_pBackLayer->removeAllChildren();
    m_pContentLayer->removeAllChildren();
    // This drops the root layer's hold on the widget layer, so the pointer is cleared below; the
    // destructor or setWidgetLayer would otherwise use a stale one.
    m_pUIRootLayer->removeAllChildren();
    m_pTopLayer->removeAllChildren();
    // The widget layer was a child of the root layer.
    m_pWidgetLayer = nullptr;
    m_bLoaded = false;
}

CCWidgetLayer* UIBoard::getWidgetLayer()
{
    return m_pWidgetLayer;
}

void UIBoard::setWidgetLayer(CCWidgetLayer* pLayer)
{
    if (m_pWidgetLayer) m_pWidgetLayer->removeFromParentAndCleanup(true);
    m_pWidgetLayer = pLayer;
    if (m_pWidgetLayer) m_pUIRootLayer->addChild(m_pWidgetLayer);
}

void UIBoard::doEnable()
{
    setTouchRouteEnabled(true);
    setViewsTouchEnabled(true);
}

void UIBoard::doDisable()
{
    setTouchRouteEnabled(false);
    setViewsTouchEnabled(false);
}

void UIBoard::setViewsTouchEnabled(bool) {}

void UIBoard::doVisiable()
{
    setVisible(true);
}

void UIBoard::doUnVisiable()
{
    setVisible(false);
}

CCNode* UIBoard::getBackLayer()
{
    return m_pBackLayer;
}

CCNode* UIBoard::getContentLayer()
{
    return m_pContentLayer;
}

CCNode* UIBoard::getUIRootLayer()
{
    return m_pUIRootLayer;
}

CCNode* UIBoard::getTopLayer()
{
    return m_pTopLayer;
}

void UIBoard::onActive()
{
    CCAssert(!m_bIsActived, "!m_bIsActived");
    m_bIsActived = true;
}

void UIBoard::onInactive()
{
    CCAssert(m_bIsActived, "m_bIsActived");
    m_bIsActived = false;
}

void UIBoard::enable()
{
    // After two disables the count has gone 1, 0, -1. The first enable only brings it back to 0;
    // the second finds 0, runs doEnable and restores 1.
    if (m_nEnableCount == 0) doEnable();
    ++m_nEnableCount;
}

void UIBoard::disable()
{
    if (m_nEnableCount == 1) doDisable();
    --m_nEnableCount;
}

void UIBoard::visiable()
{
    // Unlike the enable count, this one may not pass 1, so an unmatched call is caught in debug
    // builds.
    CCAssert(m_nVisiableCount < 1, "m_nVisiableCount < 1");
    if (m_nVisiableCount == 0) doVisiable();
    ++m_nVisiableCount;
}

void UIBoard::unvisiable()
{
    if (m_nVisiableCount == 1) doUnVisiable();
    --m_nVisiableCount;
}

void UIBoard::resetUIBoard()
{
    // Whatever the counts had reached, both return to 1. The hooks are called directly because the
    // edge tests would not fire from an arbitrary count.
    m_nEnableCount = 1;
    m_nVisiableCount = 1;
    doEnable();
    doVisiable();
}

void UIBoard::loadComplete()
{
    runLoadCallback();
}

void UIBoard::runLoadCallback()
{
    if (!m_pLoadCallback) return;
    // A CCCallFuncN passes its target to the function it calls, so this tells the receiver which
    // board has loaded.
    m_pLoadCallback->setTarget(this);
    m_pLoadCallback->execute();
}

ActionObject* UIBoard::getActionByName(const char* pszName)
{
    if (!m_pWidgetLayer) return nullptr;
    return m_pWidgetLayer->getActionByName(pszName);
}

void UIBoard::palyUIAction(ActionObject* pAction, const std::function<void()>& func)
{
    Singleton<UIController>::instance()->palyUIAction(pAction, func);
}

void UIBoard::doOpen()
{
    // Without a widget layer the action is null and _onOpen runs at once. The lambda holds a bare
    // pointer, so the board must live until the action ends.
    palyUIAction(getActionByName("action_open"), [this]() { _onOpen(); });
}

void UIBoard::doClose()
{
    palyUIAction(getActionByName("action_close"), [this]() { _onClose(); });
}

void UIBoard::_onOpen()
{
    onOpen();
}

void UIBoard::_onClose()
{
    // onInactive asserts that the board is active, so one that was never activated skips it.
    if (m_bIsActived) onInactive();
    onClose();
    // Without cleanup the board keeps its actions and timers for another opening. It comes last
    // because leaving the parent may release the board.
    removeFromParentAndCleanup(false);
}
