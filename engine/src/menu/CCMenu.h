#ifndef ENGINE_MENU_CCMENU_H
#define ENGINE_MENU_CCMENU_H

// A window-sized layer of menu items at the window centre. Touch-enabled (routed) from creation: a touch
// on an enabled, visible item selects it; moving onto another item moves the selection; releasing on the
// item unselects and then activates it.

#include "CCLayer.h"

#include <cstdarg>

NS_CC_BEGIN

class CCMenuItem;

enum
{
    kCCMenuHandlerPriority = -128,
};

typedef enum
{
    kCCMenuStateWaiting,
    kCCMenuStateTrackingTouch,
} tCCMenuState;

class CCMenu : public CCLayerRGBA
{
public:
    CCMenu();
    virtual ~CCMenu();

    static CCMenu* create();
    // NULL-terminated.
    static CCMenu* create(CCMenuItem* item, ...);
    static CCMenu* createWithArray(CCArray* pArrayOfItems);
    static CCMenu* createWithItem(CCMenuItem* item);
    static CCMenu* createWithItems(CCMenuItem* firstItem, va_list args);
    virtual bool init() override;
    bool initWithArray(CCArray* pArrayOfItems);

    // Centred on the menu's origin, in child order; the default padding is 5.
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);

    // Only menu items may be added.
    using CCLayerRGBA::addChild;
    virtual void addChild(CCNode* child, int zOrder) override;
    virtual void addChild(CCNode* child, int zOrder, int tag) override;
    virtual void removeChild(CCNode* child, bool cleanup) override;
    using CCLayerRGBA::removeChild;
    virtual void removeAllChildrenWithCleanup(bool cleanup) override;

    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) override;

    virtual void onExit() override;

    virtual bool isEnabled() { return m_bEnabled; }
    virtual void setEnabled(bool value) { m_bEnabled = value; }
    void setHandlerPriority(int newPriority) { setTouchPriority(newPriority); }

    // [H]
    tCCMenuState getState() const { return m_eState; }
    CCMenuItem* getSelectedItem() { return m_pSelectedItem; }

protected:
    // The first visible, enabled item (in child order) whose box holds the touch.
    CCMenuItem* itemForTouch(CCTouch* touch);
    // Moves the selection to the item under the touch.
    void trackItemUnder(CCTouch* touch);
    bool isVisibleWithAncestors();
    void alignItemsAlong(bool vertical, float padding);

    bool m_bEnabled;
    tCCMenuState m_eState;
    CCMenuItem* m_pSelectedItem;
};

NS_CC_END

#endif
