#ifndef GAMEUI_COCOSTUDIOUI_CCWIDGETLAYER_H
#define GAMEUI_COCOSTUDIOUI_CCWIDGETLAYER_H

#include <map>
#include <string>
#include <vector>

#include "cocos2d.h"
#include "cocos-fwd.h"

class ButtonEventHelper;
class CCWidgetLayer;

typedef void (cocos2d::CCObject::*SEL_InitButtonEvent)(CCWidgetLayer*);
#define initbuttoneventselector(_SELECTOR) (SEL_InitButtonEvent)(&_SELECTOR)
typedef void (cocos2d::CCObject::*SEL_UIButtonEvent)(cocos2d::ui::Button*);
#define uibuttoneventselector(_SELECTOR) (SEL_UIButtonEvent)(&_SELECTOR)

// A node drawn from one editor layout file: it owns the layout's widget tree (its root widget),
// routes the tree's buttons by widget name and fills its "bind_" placeholders with components.
class CCWidgetLayer : public cocos2d::CCNode
{
public:
    struct _ButtonEventSelector
    {
        cocos2d::CCObject* target;
        SEL_UIButtonEvent selector;
    };

    CCWidgetLayer();
    virtual ~CCWidgetLayer();

    // An empty layer with no layout.
    CREATE_FUNC(CCWidgetLayer);
    // A layer of the layout file (relative to the UI folder). The selector runs on the target
    // with the layer once the layout is installed.
    static CCWidgetLayer* create(const char* pszFile, cocos2d::CCObject* pTarget = nullptr,
                                 SEL_InitButtonEvent selector = nullptr);
    // The first file is the layout; the others are component files whose components fill the
    // layout's placeholders.
    static CCWidgetLayer* create(const std::vector<std::string>& includePaths, cocos2d::CCObject* pTarget = nullptr,
                                 SEL_InitButtonEvent selector = nullptr);
    // A layer around the named widget under the root, or null when there is none.
    static CCWidgetLayer* attachWidgetWithRoot(cocos2d::ui::Widget* pRoot, const char* pszName);

    bool attachToWidgetWithRoot(cocos2d::ui::Widget* pRoot, const char* pszName);
    // Takes the widget as root without adding it to the node tree.
    virtual void attachToWidget(cocos2d::ui::Widget* pWidget);
    // attachToWidget, then collects the tree's layouts: how a component layer takes its tree.
    virtual void bindToWidget(cocos2d::ui::Widget* pWidget);
    // Anchor honoured at (0, 0), at (0, 0), as large as the root widget.
    virtual void layoutUI();
    // Installs a loaded tree as root under a plain node of this layer.
    void setupUIWidget(cocos2d::ui::Widget* pWidget);
    // The layer-wide selector when set, else the handler filed under the button's name.
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    // The first registration of a name wins.
    void registerButtonEvent(const std::string& strName, cocos2d::CCObject* pTarget,
                             SEL_UIButtonEvent selector);
    virtual void initButtonEvents();
    // Wires every plain button below the widget (not the widget itself, nor buttons inside buttons).
    void setupUIButtonSelector(cocos2d::ui::Widget* pWidget);
    // Appends every widget of exact type Layout below the widget, in child order, depth first.
    void setupTouchEnabledWidgets(cocos2d::ui::Widget* pWidget);
    void setupTouchEnabled();
    // Runs the init-button-events selector, then initButtonEvents.
    void setupButtonEvents();
    // Shows the layer and lets it take touches, or hides it and takes none.
    virtual void setEnable(bool bEnable);
    void setLayoutOpacity(int nOpacity);
    // What a page switcher calls on the page it shows and on the page it leaves.
    virtual void onSwitchEnter();
    virtual void onSwitchExit();
    void setInitButtonEventSelector(SEL_InitButtonEvent selector) { m_initButtonEventSelector = selector; }
    void setButtonEventSelector(SEL_UIButtonEvent selector) { m_buttonEventSelector = selector; }
    void makeUILayer() {}

    void setTouchEnable(bool bEnable) { setTouchRouteEnabled(bEnable); }
    void setTarget(cocos2d::CCObject* pTarget) { m_pTarget = pTarget; }

    // Also hides or shows the root widget.
    void setVisible(bool bVisible) override;

    cocos2d::ui::Widget* getRootUIWidget() const { return m_pUIWidget; }
    cocos2d::ui::Widget* getUIWidget() const { return m_pUIWidget; }
    // The first widget of that name under the root (the root itself when it carries it); null
    // without a root.
    cocos2d::ui::Widget* getChildUIWidgetByName(const char* pszName);
    // The bound component filed under the full placeholder name, or null.
    CCWidgetLayer* getWLComponent(const std::string& strName) const;
    // Files a component under its name; false, with a log line, for a name already filed.
    bool addComponent(CCWidgetLayer* pComponent);
    cocos2d::CCArray* getComponents() { return m_pComponents; }
    // The animation of that name in this layer's layout file, or null.
    cocos2d::extension::ActionObject* getActionByName(const char* pszName);

    const std::string& getFileName() const { return m_strFileName; }
    // The root widget's name (a bound component's name).
    const std::string& getName() const { return m_strName; }
    cocos2d::CCArray* getTouchLayouts() { return m_pTouchLayouts; }
    const std::string& getFilePath() const { return m_strFilePath; }
    int getSwitchState() const { return m_nSwitchState; }
    void setSwitchState(int nState) { m_nSwitchState = nState; }

protected:
    // Allocates T, so that T's own layoutUI runs while its layout(s) load, and autoreleases it.
    template <class T, class Files>
    static T* createLayer(const Files& files, cocos2d::CCObject* pTarget, SEL_InitButtonEvent selector)
    {
        T* pLayer = new T();
        pLayer->initWidgetLayer(files, pTarget, selector);
        pLayer->autorelease();
        return pLayer;
    }

    bool initWidgetLayer(const char* pszFile, cocos2d::CCObject* pTarget, SEL_InitButtonEvent selector);
    bool initWidgetLayer(const std::vector<std::string>& includePaths, cocos2d::CCObject* pTarget,
                         SEL_InitButtonEvent selector);
    // False, with a log line, when the file gives no widget tree: the layer stays empty.
    bool initWidgetWithFile(const char* pszFile);
    // Loads the component files after the first path and binds the layout's placeholders.
    void initWidgetWithIncludeFile(const std::vector<std::string>& includePaths);
    // Fills every "bind_<component>[_#<suffix>]" widget below the widget with a fresh component,
    // filed in the host, placeholders inside components included.
    static void setupBindWidgets(CCWidgetLayer* pHost, cocos2d::ui::Widget* pWidget);

    SEL_InitButtonEvent m_initButtonEventSelector = nullptr;
    SEL_UIButtonEvent m_buttonEventSelector = nullptr;
    std::string m_strFileName;
    std::string m_strName;
    cocos2d::CCObject* m_pTarget = nullptr;
    std::string m_strFilePath;
    std::map<std::string, _ButtonEventSelector> m_buttonEventMap;
    ButtonEventHelper* m_pButtonEventHelper = nullptr;
    cocos2d::ui::Widget* m_pUIWidget = nullptr;
    cocos2d::CCArray* m_pComponents = nullptr;
    cocos2d::CCArray* m_pTouchLayouts = nullptr;
    // 0 never switched, 1 switched in, 2 switched out; only the box switch uses it.
    int m_nSwitchState = 0;
    std::map<std::string, CCWidgetLayer*> m_componentMap;
};

#endif
