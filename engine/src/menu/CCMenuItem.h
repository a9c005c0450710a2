#ifndef ENGINE_MENU_CCMENUITEM_H
#define ENGINE_MENU_CCMENUITEM_H

// Menu items: a target and selector called on activation, a selected state, and images that follow it.

#include "CCNode.h"

#include <cstdarg>

NS_CC_BEGIN

class CCArray;
class CCSpriteFrame;

class CCMenuItem : public CCNodeRGBA
{
public:
    CCMenuItem();
    virtual ~CCMenuItem();

    static CCMenuItem* create();
    // The target is not retained.
    static CCMenuItem* create(CCObject* rec, SEL_MenuHandler selector);
    bool initWithTarget(CCObject* rec, SEL_MenuHandler selector);

    // The item's box in its parent's space.
    CCRect rect();
    // When enabled: (target->*selector)(this).
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual bool isEnabled() { return m_bEnabled; }
    virtual void setEnabled(bool value) { m_bEnabled = value; }
    virtual bool isSelected() { return m_bSelected; }
    void setTarget(CCObject* rec, SEL_MenuHandler selector);

protected:
    bool m_bSelected;
    bool m_bEnabled;
    CCObject* m_pListener;
    SEL_MenuHandler m_pfnSelector;
};

// Three images as children; the one matching the state shows. The content size is the normal image's.
class CCMenuItemSprite : public CCMenuItem
{
public:
    CCMenuItemSprite();

    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite,
                                    CCNode* disabledSprite = NULL);
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCObject* target,
                                    SEL_MenuHandler selector);
    static CCMenuItemSprite* create(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                                    CCObject* target, SEL_MenuHandler selector);
    bool initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite, CCNode* disabledSprite,
                              CCObject* target, SEL_MenuHandler selector);

    CCNode* getNormalImage() { return m_pNormalImage; }
    void setNormalImage(CCNode* pImage);
    CCNode* getSelectedImage() { return m_pSelectedImage; }
    void setSelectedImage(CCNode* pImage);
    CCNode* getDisabledImage() { return m_pDisabledImage; }
    void setDisabledImage(CCNode* pImage);

    virtual void selected() override;
    virtual void unselected() override;
    virtual void setEnabled(bool bEnabled) override;

protected:
    virtual void updateImagesVisibility();
    // Swaps one image slot: the new image becomes a child with the slot's tag, the old one leaves.
    void replaceImage(CCNode*& slot, CCNode* pImage, int tag);

    CCNode* m_pNormalImage;
    CCNode* m_pSelectedImage;
    CCNode* m_pDisabledImage;
};

// Images from files; NULL when the normal image cannot be loaded.
class CCMenuItemImage : public CCMenuItemSprite
{
public:
    static CCMenuItemImage* create();
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage,
                                   const char* disabledImage);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage, CCObject* target,
                                   SEL_MenuHandler selector);
    static CCMenuItemImage* create(const char* normalImage, const char* selectedImage,
                                   const char* disabledImage, CCObject* target, SEL_MenuHandler selector);
    bool init();
    bool initWithNormalImage(const char* normalImage, const char* selectedImage, const char* disabledImage,
                             CCObject* target, SEL_MenuHandler selector);

    void setNormalSpriteFrame(CCSpriteFrame* frame);
    void setSelectedSpriteFrame(CCSpriteFrame* frame);
    void setDisabledSpriteFrame(CCSpriteFrame* frame);
};

// Cycles through sub-items; only the current one is a child. Activation advances the index (wrapping),
// then calls the handler; setSelectedIndex calls nothing.
class CCMenuItemToggle : public CCMenuItem
{
public:
    CCMenuItemToggle();
    virtual ~CCMenuItemToggle();

    // The item list is NULL-terminated.
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item,
                                              ...);
    static CCMenuItemToggle* createWithTarget(CCObject* target, SEL_MenuHandler selector, CCArray* menuItems);
    static CCMenuItemToggle* create();
    static CCMenuItemToggle* create(CCMenuItem* item);
    bool initWithTarget(CCObject* target, SEL_MenuHandler selector, CCMenuItem* item, va_list args);
    bool initWithItem(CCMenuItem* item);

    void addSubItem(CCMenuItem* item);
    CCMenuItem* selectedItem();
    unsigned int getSelectedIndex() const { return m_uSelectedIndex; }
    void setSelectedIndex(unsigned int index);
    CCArray* getSubItems() { return m_pSubItems; }
    void setSubItems(CCArray* items);

    virtual void activate() override;
    virtual void selected() override;
    virtual void unselected() override;
    virtual void setEnabled(bool var) override;

protected:
    unsigned int m_uSelectedIndex;
    CCArray* m_pSubItems;
};

NS_CC_END

#endif
