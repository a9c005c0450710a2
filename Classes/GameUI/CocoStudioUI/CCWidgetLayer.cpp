/*
 * Turns an editor layout into a node with working buttons and components. initWidgetWithFile loads
 * the tree, setupUIWidget installs it and wires its buttons, and the virtual layoutUI places it.
 * Given several files, setupBindWidgets then fills the placeholders from the component cache. Taps
 * return through ButtonEventHelper to onUIButton, which finds the handler. A layer can also wrap a
 * widget that stays in another tree, through attachToWidget, which wires no buttons.
 */
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

#include "Common/Common.h"
#include "Common/CommonImp.h"
#include "GameCache/GUIFileCache.h"
#include "GameUI/CocoStudioUI/ButtonEventHelper.h"
#include "GameUI/CocoStudioUI/WidgetUtils.h"
#include "cocos-ext.h"

#include <typeinfo>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char kBindPrefix[] = "bind_";
const char kSuffixMark[] = "_#";

}  // namespace

// The helper points back to the layer without retaining it, so the two do not keep each other
// alive.
CCWidgetLayer::CCWidgetLayer()
    : m_pButtonEventHelper(new ButtonEventHelper(this)), m_pComponents(new CCArray()), m_pTouchLayouts(new CCArray())
{
    m_pComponents->init();
    m_pTouchLayouts->init();
}

// The node's own destructor lets the children go; removing them here would hold this layer
// again while it is being destroyed.
CCWidgetLayer::~CCWidgetLayer()
{
    m_pButtonEventHelper->release();
    m_pComponents->release();
    m_pTouchLayouts->release();
}

CCWidgetLayer* CCWidgetLayer::create(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
{
    return createLayer<CCWidgetLayer>(pszFile, pTarget, selector);
}

CCWidgetLayer* CCWidgetLayer::create(const std::vector<std::string>& includePaths, CCObject* pTarget,
                                     SEL_InitButtonEvent selector)
{
    return createLayer<CCWidgetLayer>(includePaths, pTarget, selector);
}

CCWidgetLayer* CCWidgetLayer::attachWidgetWithRoot(Widget* pRoot, const char* pszName)
{
    CCWidgetLayer* pLayer = new CCWidgetLayer();
    // A layer that fails here was not autoreleased yet, so it is deleted directly.
    if (!pLayer->init() || !pLayer->attachToWidgetWithRoot(pRoot, pszName)) {
        delete pLayer;
        return nullptr;
    }
    pLayer->autorelease();
    return pLayer;
}

bool CCWidgetLayer::attachToWidgetWithRoot(Widget* pRoot, const char* pszName)
{
    Widget* pWidget = pRoot ? UIHelper::seekWidgetByName(pRoot, pszName) : nullptr;
    if (!pWidget) return false;
    attachToWidget(pWidget);
    return true;
}

bool CCWidgetLayer::initWidgetLayer(const std::vector<std::string>& includePaths, CCObject* pTarget,
                                    SEL_InitButtonEvent selector)
{
    CCAssert(!includePaths.empty(), "!includePaths.empty()");
    if (includePaths.empty()) return false;
    // The layout has to exist before its placeholders can be filled. The init selector and
    // initButtonEvents run inside this call, so getWLComponent finds no placeholder components yet
    // at that point.
    if (!initWidgetLayer(includePaths.front().c_str(), pTarget, selector)) return false;
    initWidgetWithIncludeFile(includePaths);
    return true;
}

void CCWidgetLayer::initWidgetWithIncludeFile(const std::vector<std::string>& includePaths)
{
    // With a single path nothing is bound, even if the layout has placeholders.
    if (includePaths.size() < 2 || !m_pUIWidget) return;
    Singleton<GuiFileCache>::instance()->addResouces(
        std::vector<std::string>(includePaths.begin() + 1, includePaths.end()));
    setupBindWidgets(this, m_pUIWidget);
}

void CCWidgetLayer::setupBindWidgets(CCWidgetLayer* pHost, Widget* pWidget)
{
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pWidget->getChildren(), pObj)
    {
        Widget* pChild = static_cast<Widget*>(pObj);
        const std::string strName = pChild->getName();
        if (strName.compare(0, sizeof(kBindPrefix) - 1, kBindPrefix) == 0) {
            std::string strComponent = strName.substr(sizeof(kBindPrefix) - 1);
            // The suffix lets one component fill several placeholders: "bind_Head_#1" and
            // "bind_Head_#2" both create "Head" but are filed under their full names.
            const size_t nMark = strComponent.find(kSuffixMark);
            if (nMark != std::string::npos) strComponent.erase(nMark);
            // A layout naming a component the cache lacks is bad input: the cache logs it, the
            // placeholder stays empty.
            CCWidgetLayer* pComponent = Singleton<GuiFileCache>::instance()->createComponent(strComponent.c_str());
            if (pComponent) {
                Widget* pComponentRoot = pComponent->getRootUIWidget();
                if (!pComponentRoot) CCLog("Component %s has no widgets; %s stays empty", strComponent.c_str(), strName.c_str());
                // Set before addComponent, which uses this name as the key.
                pComponent->m_strName = strName;
                // A component without widgets is still filed and can be looked up; only the
                // hanging of its tree is skipped.
                if (pHost->addComponent(pComponent) && pComponentRoot) {
                    pComponentRoot->setPosition(CCPointZero);
                    pChild->addChild(pComponentRoot);
                }
            }
        }
        // Running after the fill, this also visits the component's widgets just added. Nested
        // placeholders go into the same host, so their names must be unique across the whole
        // screen.
        setupBindWidgets(pHost, pChild);
    }
}

bool CCWidgetLayer::addComponent(CCWidgetLayer* pComponent)
{
    const std::string& strKey = pComponent->m_strName;
    if (m_componentMap.count(strKey)) {
        // A layout fault: the second placeholder stays empty and the screen goes on.
        CCLog("Component already exist: %s", strKey.c_str());
        return false;
    }
    // The map holds a bare pointer; the reference taken by the array below keeps the component
    // alive.
    m_componentMap[strKey] = pComponent;
    m_pComponents->addObject(pComponent);
    return true;
}

CCWidgetLayer* CCWidgetLayer::getWLComponent(const std::string& strName) const
{
    auto found = m_componentMap.find(strName);
    return found == m_componentMap.end() ? nullptr : found->second;
}

bool CCWidgetLayer::initWidgetLayer(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
{
    if (!CCNode::init()) return false;
    // Both are stored before loading because setupButtonEvents uses them during it. A null
    // argument keeps a value set earlier.
    if (selector) m_initButtonEventSelector = selector;
    if (pTarget) m_pTarget = pTarget;
    return initWidgetWithFile(pszFile);
}

bool CCWidgetLayer::initWidgetWithFile(const char* pszFile)
{
    std::string strFile = pszFile ? pszFile : "";
    size_t nSlash = strFile.rfind('/');
    // For "shop/Main.json" this keeps "Main.json", the name getActionByName searches by, while the
    // path keeps the folder.
    m_strFileName = nSlash == std::string::npos ? strFile : strFile.substr(nSlash + 1);
    m_strFilePath = uiPath + strFile;

    Widget* pWidget = GUIReader::shareReader()->widgetFromJsonFile(m_strFilePath.c_str());
    if (!pWidget) {
        // A broken layout leaves an empty layer: the screen shows less, the client goes on.
        CCLog("Load UI Failed: %s", m_strFilePath.c_str());
        return false;
    }
    setupUIWidget(pWidget);
    // Needs the root set by setupUIWidget; being virtual, it lets a subclass place the tree its
    // own way.
    layoutUI();
    WidgetUtils::setLayoutNoneColor(m_pUIWidget);
    return true;
}

void CCWidgetLayer::attachToWidget(Widget* pWidget)
{
    CCAssert(!m_pUIWidget, "!m_pUIWidget");
    // A layer takes a root once; a later widget is ignored. The widget is not retained, so its own
    // tree has to keep it alive.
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
        // The exact type test leaves out classes derived from Layout, such as scroll views, though
        // their children are still searched. setLayoutOpacity works on this list.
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
    setupUIButtonSelector(pWidget);
    setupTouchEnabledWidgets(pWidget);
    // Last, so that the init selector and initButtonEvents meet a complete tree and can look
    // widgets up by name.
    setupButtonEvents();
}

void CCWidgetLayer::setupUIButtonSelector(Widget* pWidget)
{
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pWidget->getChildren(), pObj)
    {
        Widget* pChild = static_cast<Widget*>(pObj);
        // Derived buttons and check boxes handle their own touches; a button's inner parts are its own.
        if (typeid(*pChild) == typeid(Button)) {
            pChild->addTouchEventListener(m_pButtonEventHelper, toucheventselector(ButtonEventHelper::onButtonEvent));
        } else {
            setupUIButtonSelector(pChild);
        }
    }
}

void CCWidgetLayer::onUIButton(Button* pButton)
{
    // Once a layer-wide selector is set the name map is not consulted; without a target the tap is
    // then dropped.
    if (m_buttonEventSelector) {
        if (m_pTarget) (m_pTarget->*m_buttonEventSelector)(pButton);
        return;
    }
    auto found = m_buttonEventMap.find(pButton->getName());
    if (found == m_buttonEventMap.end()) {
        CCLog("unhandler button event: %s", pButton->getName());
        return;
    }
    if (found->second.target && found->second.selector) (found->second.target->*found->second.selector)(pButton);
}

void CCWidgetLayer::registerButtonEvent(const std::string& strName, CCObject* pTarget, SEL_UIButtonEvent selector)
{
    // insert leaves an existing entry untouched. The target is kept as a plain pointer, so it has
    // to outlive the taps that may reach it.
    m_buttonEventMap.insert(std::make_pair(strName, _ButtonEventSelector{pTarget, selector}));
}

void CCWidgetLayer::setEnable(bool bEnable)
{
    setVisible(bEnable);
    setTouchRouteEnabled(bEnable);
}

void CCWidgetLayer::setLayoutOpacity(int nOpacity)
{
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_pTouchLayouts, pObj)
    {
        // The cast keeps the low 8 bits, so values belong in 0 to 255: 256 would turn into 0.
        static_cast<Layout*>(pObj)->setBackGroundColorOpacity(static_cast<GLubyte>(nOpacity));
    }
}

void CCWidgetLayer::onSwitchEnter()
{
    setEnable(true);
}

void CCWidgetLayer::onSwitchExit()
{
    setEnable(false);
}

void CCWidgetLayer::setupButtonEvents()
{
    // The target registers before the subclass hook below, so for the same button name the
    // target's handler wins.
    if (m_initButtonEventSelector && m_pTarget) (m_pTarget->*m_initButtonEventSelector)(this);
    initButtonEvents();
}

void CCWidgetLayer::initButtonEvents() {}

void CCWidgetLayer::setVisible(bool bVisible)
{
    CCNode::setVisible(bVisible);
    // An attached root is not below this node, so hiding the node alone would leave it on screen.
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
