#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

#include "Common/Common.h"
#include "GameUI/CocoStudioUI/WidgetUtils.h"
#include "cocos-ext.h"

#include <typeinfo>

USING_NS_CC;
USING_NS_CC_EXT;
using namespace cocos2d::ui;

CCWidgetLayer::CCWidgetLayer() : m_pTouchLayouts(new CCArray())
{
    m_pTouchLayouts->init();
}

// The node's own destructor lets the children go; removing them here would hold this layer
// again while it is being destroyed.
CCWidgetLayer::~CCWidgetLayer()
{
    m_pTouchLayouts->release();
}

CCWidgetLayer* CCWidgetLayer::create()
{
    CCWidgetLayer* pLayer = new CCWidgetLayer();
    if (pLayer->init()) {
        pLayer->autorelease();
        return pLayer;
    }
    delete pLayer;
    return nullptr;
}

CCWidgetLayer* CCWidgetLayer::create(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
{
    CCWidgetLayer* pLayer = new CCWidgetLayer();
    pLayer->initWidgetLayer(pszFile, pTarget, selector);
    pLayer->autorelease();
    return pLayer;
}

bool CCWidgetLayer::initWidgetLayer(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
{
    if (!CCNode::init()) return false;
    if (selector) m_initButtonEventSelector = selector;
    if (pTarget) m_pTarget = pTarget;
    return initWidgetWithFile(pszFile);
}

bool CCWidgetLayer::initWidgetWithFile(const char* pszFile)
{
    std::string strFile = pszFile ? pszFile : "";
    size_t nSlash = strFile.rfind('/');
    m_strFileName = nSlash == std::string::npos ? strFile : strFile.substr(nSlash + 1);
    m_strFilePath = uiPath + strFile;

    Widget* pWidget = GUIReader::shareReader()->widgetFromJsonFile(m_strFilePath.c_str());
    if (!pWidget) {
        // A broken layout leaves an empty layer: the screen shows less, the client goes on.
        CCLog("Load UI Failed: %s", m_strFilePath.c_str());
        return false;
    }
    setupUIWidget(pWidget);
    layoutUI();
    WidgetUtils::setLayoutNoneColor(m_pUIWidget);
    return true;
}

void CCWidgetLayer::attachToWidget(Widget* pWidget)
{
    CCAssert(!m_pUIWidget, "!m_pUIWidget");
    if (m_pUIWidget || !pWidget) return;
    m_pUIWidget = pWidget;
    m_strName = pWidget->getName();
}

void CCWidgetLayer::bindToWidget(Widget* pWidget)
{
    attachToWidget(pWidget);
    setupTouchEnabled();
}

void CCWidgetLayer::setupTouchEnabled()
{
    if (m_pUIWidget) setupTouchEnabledWidgets(m_pUIWidget);
}

void CCWidgetLayer::setupTouchEnabledWidgets(Widget* pWidget)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pWidget->getChildren(), pObject)
    {
        Widget* pChild = static_cast<Widget*>(pObject);
        if (typeid(*pChild) == typeid(Layout)) m_pTouchLayouts->addObject(pChild);
        setupTouchEnabledWidgets(pChild);
    }
}

void CCWidgetLayer::layoutUI()
{
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(CCPointZero);
    setPosition(CCPointZero);
    if (m_pUIWidget) setContentSize(m_pUIWidget->getSize());
}

void CCWidgetLayer::setupUIWidget(Widget* pWidget)
{
    m_pUIWidget = pWidget;
    m_strName = pWidget->getName();
    CCNode* pHolder = CCNode::create();
    addChild(pHolder);
    pHolder->addChild(pWidget);
    setupButtonEvents();
}

void CCWidgetLayer::setupButtonEvents()
{
    if (m_initButtonEventSelector && m_pTarget) (m_pTarget->*m_initButtonEventSelector)(this);
    initButtonEvents();
}

void CCWidgetLayer::initButtonEvents() {}

void CCWidgetLayer::setVisible(bool bVisible)
{
    CCNode::setVisible(bVisible);
    if (m_pUIWidget) m_pUIWidget->setVisible(bVisible);
}

Widget* CCWidgetLayer::getChildUIWidgetByName(const char* pszName)
{
    if (!m_pUIWidget) return nullptr;
    return UIHelper::seekWidgetByName(m_pUIWidget, pszName);
}

ActionObject* CCWidgetLayer::getActionByName(const char* pszName)
{
    return ActionManager::shareManager()->getActionByName(m_strFileName.c_str(), pszName);
}
