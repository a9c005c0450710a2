#ifndef ENGINE_GUI_UIWIDGET_H
#define ENGINE_GUI_UIWIDGET_H

// The base GUI widget: a node with two child lists (widgets and plain nodes), a size that may follow its
// renderer, a recursive enabled state that hides and blocks, a bright style and focus-based touch events.
// Touches reach widgets through the game's route node or a TouchGroup calling the onTouch* handlers.
// Children of a widget (both lists) are placed from its anchor point, as the editor's layouts expect: a
// child at (0, 0) of an image with anchor (0.5, 0.5) sits at the image's centre. Layouts place theirs from
// the bottom-left corner like plain nodes. Renderers, and the widget's own hit test, stay on (0, 0, size).

#include "CCNode.h"

#include <string>

NS_CC_BEGIN

class CCTouch;
class CCEvent;

namespace ui {

enum TouchEventType
{
    TOUCH_EVENT_BEGAN,
    TOUCH_EVENT_MOVED,
    TOUCH_EVENT_ENDED,
    TOUCH_EVENT_CANCELED,
};

typedef void (CCObject::*SEL_TouchEvent)(CCObject*, TouchEventType);
#define toucheventselector(_SELECTOR) (cocos2d::ui::SEL_TouchEvent)(&_SELECTOR)

enum BrightStyle
{
    BRIGHT_NONE = -1,
    BRIGHT_NORMAL,
    BRIGHT_HIGHLIGHT,
};

enum TextureResType
{
    UI_TEX_TYPE_LOCAL,
    UI_TEX_TYPE_PLIST,
};

enum SizeType
{
    SIZE_ABSOLUTE,
    SIZE_PERCENT,
};

enum PositionType
{
    POSITION_ABSOLUTE,
    POSITION_PERCENT,
};

class Widget : public CCNodeRGBA
{
public:
    Widget();
    virtual ~Widget();

    static Widget* create();
    virtual bool init() override;

    // Widget children: addChild asserts that the child is a Widget.
    using CCNodeRGBA::addChild;
    virtual void addChild(CCNode* child, int zOrder) override;
    virtual void addChild(CCNode* child, int zOrder, int tag) override;
    using CCNodeRGBA::removeChild;
    virtual void removeChild(CCNode* child, bool cleanup) override;
    // Removes the widget children only; plain nodes go with removeAllNodes().
    virtual void removeAllChildrenWithCleanup(bool cleanup) override;
    // Widgets only, never NULL.
    virtual CCArray* getChildren() override;
    virtual unsigned int getChildrenCount() const override;
    Widget* getChildByName(const char* name);
    virtual void sortAllChildren() override;

    // Plain (non-widget) nodes drawn and run with the widget.
    void addNode(CCNode* node);
    void addNode(CCNode* node, int zOrder);
    void addNode(CCNode* node, int zOrder, int tag);
    CCNode* getNodeByTag(int tag);
    CCArray* getNodes();
    void removeNode(CCNode* node);
    void removeNodeByTag(int tag);
    void removeAllNodes();

    Widget* getWidgetParent();

    // Identity.
    void setName(const char* name) { m_strName = name ? name : ""; }
    const char* getName() const { return m_strName.c_str(); }
    void setActionTag(int tag) { m_nActionTag = tag; }
    int getActionTag() const { return m_nActionTag; }
    // The exact class name ("Widget", "Button", ...).
    virtual std::string getDescription() const;

    // Geometry. The size is the content size: the custom size, or the renderer's while ignoring it.
    void setSize(const CCSize& size);
    const CCSize& getSize() const { return m_size; }
    const CCSize& getCustomSize() const { return m_customSize; }
    virtual void setContentSize(const CCSize& size) override { setSize(size); }
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return m_bIgnoreSize; }
    CCPoint getWorldPosition();
    // Percent values are fractions of the parent widget's size (1 = all of it); a percent position, like
    // any position, counts from where the parent places its children.
    void setSizeType(SizeType type);
    SizeType getSizeType() const { return m_eSizeType; }
    void setSizePercent(const CCPoint& percent);
    const CCPoint& getSizePercent() const { return m_sizePercent; }
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return m_ePositionType; }
    void setPositionPercent(const CCPoint& percent);
    const CCPoint& getPositionPercent() const { return m_positionPercent; }
    // Applies percent size and position against the given parent size, then lays out the children.
    void updateSizeAndPosition(const CCSize& parentSize);
    virtual void setPosition(const CCPoint& position) override;
    using CCNodeRGBA::setPosition;

    // State. setEnabled sets the flag on the whole widget subtree; a disabled widget is not drawn and
    // takes no touch, while isVisible() stays as it was.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_bEnabled; }
    // [H] Visible and enabled up the whole parent chain.
    bool isDrawn();
    void setBright(bool bright);
    bool isBright() const { return m_bBright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return m_eBrightStyle; }
    // The widget's own hit-test flag; it never registers the node for routing.
    virtual void setTouchEnabled(bool enabled) override { m_bWidgetTouchEnabled = enabled; }
    virtual bool isTouchEnabled() override { return m_bWidgetTouchEnabled; }
    void setFocused(bool focused);
    bool isFocused() const { return m_bFocus; }
    bool isTouchBeganInside() const { return m_bTouchBeganInside; }

    virtual void setColor(const ccColor3B& color) override;
    virtual void setOpacity(GLubyte opacity) override;
    void setFlipX(bool flipX);
    bool isFlipX() const { return m_bFlipX; }
    void setFlipY(bool flipY);
    bool isFlipY() const { return m_bFlipY; }

    // The node that draws the widget, covering (0, 0, size); a layout draws itself.
    virtual CCNode* getVirtualRenderer();

    // Hit tests in world points.
    virtual bool hitTest(const CCPoint& worldPoint);
    bool clippingParentAreaContainPoint(const CCPoint& worldPoint);

    // One listener, replaced by the next; not retained.
    void addTouchEventListener(CCObject* target, SEL_TouchEvent selector);
    // [H] What hears its touches, null for none.
    CCObject* getTouchEventTarget() const { return m_pfnTouchEventSelector ? m_pTouchEventListener : nullptr; }

    virtual bool onTouchBegan(CCTouch* touch, CCEvent* event);
    virtual void onTouchMoved(CCTouch* touch, CCEvent* event);
    virtual void onTouchEnded(CCTouch* touch, CCEvent* event);
    virtual void onTouchCancelled(CCTouch* touch, CCEvent* event);
    // A child's touch phase (0 began, 1 moved, 2 ended, 3 cancelled) passed up to the widget ancestors, so
    // a page view can take over a drag that started on one of its children.
    virtual void checkChildInfo(int handleState, Widget* sender, const CCPoint& touchPoint);

    const CCPoint& getTouchStartPos() const { return m_touchStartPos; }
    const CCPoint& getTouchMovePos() const { return m_touchMovePos; }
    const CCPoint& getTouchEndPos() const { return m_touchEndPos; }

    virtual void visit() override;

protected:
    // The anchor in points for widget children and plain nodes; renderers keep the widget's origin.
    virtual CCPoint getChildPositionOrigin(CCNode* child) override;
    // The renderer's own size, the widget size while ignoring the custom size.
    virtual CCSize getVirtualRendererSize() const { return m_customSize; }
    // Scale-9 images always take the custom size: while locked, ignoreContentAdaptWithSize only keeps
    // the wish for when the lock goes.
    void lockCustomSizeForScale9(bool locked);
    // After a renderer was replaced: colour, opacity and flips reach it again and the size is re-read.
    void refreshRenderers();
    // Re-reads the size from the custom size or the renderer, then onSizeChanged.
    void updateSize();
    // Renderers follow the new size; children with percent size or position follow too.
    virtual void onSizeChanged();
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    // Colour and opacity reaching the renderers.
    virtual void updateRendererColor();
    virtual void updateRendererOpacity();
    virtual void updateRendererFlip() {}
    // Adds an internal node that belongs to neither child list (z below the children).
    void addRendererNode(CCNode* renderer, int zOrder = -1);
    void removeRendererNode(CCNode* renderer);

    void sendTouchEvent(TouchEventType type);
    void pushDownEvent();
    void moveEvent();
    virtual void releaseUpEvent();
    void cancelUpEvent();
    bool isAncestorsVisible();
    bool isAncestorsEnabled();

    std::string m_strName;
    int m_nActionTag;
    CCArray* m_pWidgetChildren;
    CCArray* m_pNodes;

    CCSize m_size;
    CCSize m_customSize;
    bool m_bIgnoreSize;
    bool m_bPrevIgnoreSize;
    bool m_bScale9SizeLocked;
    SizeType m_eSizeType;
    CCPoint m_sizePercent;
    PositionType m_ePositionType;
    CCPoint m_positionPercent;

    bool m_bEnabled;
    bool m_bBright;
    BrightStyle m_eBrightStyle;
    bool m_bWidgetTouchEnabled;
    bool m_bFocus;
    // Whether the last touch began on this widget; subclasses may clear it to ignore that touch's end.
    bool m_bTouchBeganInside;
    bool m_bFlipX;
    bool m_bFlipY;

    CCPoint m_touchStartPos;
    CCPoint m_touchMovePos;
    CCPoint m_touchEndPos;
    CCObject* m_pTouchEventListener;
    SEL_TouchEvent m_pfnTouchEventSelector;
};

}  // namespace ui

NS_CC_END

#endif
