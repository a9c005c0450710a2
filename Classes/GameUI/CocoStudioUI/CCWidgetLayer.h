#ifndef GAMEUI_COCOSTUDIOUI_CCWIDGETLAYER_H
#define GAMEUI_COCOSTUDIOUI_CCWIDGETLAYER_H

#include <string>

#include "cocos2d.h"

namespace cocos2d {
namespace ui {
class Widget;
}
namespace extension {
class ActionObject;
}
}  // namespace cocos2d

class CCWidgetLayer;

typedef void (cocos2d::CCObject::*SEL_InitButtonEvent)(CCWidgetLayer*);
#define initbuttoneventselector(_SELECTOR) (SEL_InitButtonEvent)(&_SELECTOR)

// A node drawn from one editor layout file: it owns the layout's widget tree (its root widget)
// and finds the file's named widgets and animations.
class CCWidgetLayer : public cocos2d::CCNode
{
public:
    CCWidgetLayer();
    virtual ~CCWidgetLayer();

    // An empty layer with no layout.
    static CCWidgetLayer* create();
    // A layer of the layout file (relative to the UI folder). The selector runs on the target
    // with the layer once the layout is installed.
    static CCWidgetLayer* create(const char* pszFile, cocos2d::CCObject* pTarget = nullptr,
                                 SEL_InitButtonEvent selector = nullptr);

    // Takes the widget as root without adding it to the node tree.
    virtual void attachToWidget(cocos2d::ui::Widget* pWidget);
    // attachToWidget, then collects the tree's layouts: how a component layer takes its tree.
    virtual void bindToWidget(cocos2d::ui::Widget* pWidget);
    // Anchor honoured at (0, 0), at (0, 0), as large as the root widget.
    virtual void layoutUI();
    // Installs a loaded tree as root under a plain node of this layer.
    virtual void setupUIWidget(cocos2d::ui::Widget* pWidget);
    // Runs the init-button-events selector, then initButtonEvents.
    virtual void setupButtonEvents();
    virtual void initButtonEvents();
    // Appends every widget of exact type Layout below the widget, in child order, depth first.
    virtual void setupTouchEnabledWidgets(cocos2d::ui::Widget* pWidget);
    virtual void setupTouchEnabled();

    // Also hides or shows the root widget.
    void setVisible(bool bVisible) override;

    cocos2d::ui::Widget* getRootUIWidget() const { return m_pUIWidget; }
    cocos2d::ui::Widget* getUIWidget() const { return m_pUIWidget; }
    // The first widget of that name under the root (the root itself when it carries it); null
    // without a root.
    cocos2d::ui::Widget* getChildUIWidgetByName(const char* pszName);
    // The animation of that name in this layer's layout file, or null.
    cocos2d::extension::ActionObject* getActionByName(const char* pszName);

    const std::string& getFileName() const { return m_strFileName; }
    // The root widget's name (a bound component's name).
    const std::string& getName() const { return m_strName; }
    cocos2d::CCArray* getTouchLayouts() { return m_pTouchLayouts; }
    const std::string& getFilePath() const { return m_strFilePath; }

protected:
    bool initWidgetLayer(const char* pszFile, cocos2d::CCObject* pTarget, SEL_InitButtonEvent selector);
    // False, with a log line, when the file gives no widget tree.
    bool initWidgetWithFile(const char* pszFile);

    SEL_InitButtonEvent m_initButtonEventSelector = nullptr;
    std::string m_strFileName;
    std::string m_strName;
    cocos2d::CCObject* m_pTarget = nullptr;
    std::string m_strFilePath;
    cocos2d::ui::Widget* m_pUIWidget = nullptr;
    cocos2d::CCArray* m_pTouchLayouts = nullptr;
};

#endif
