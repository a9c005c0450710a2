/*
 * Runs menu items: the base item holds a target and selector and calls them on activation, and the
 * sprite item adds up to three image nodes as children and switches their visibility. The enabled
 * and selected flags are the shared state: setters change a flag first, then the visibility code
 * reads it. Initialisation must therefore set the flags before it installs images. The three image
 * pointers hold no retain of their own, because the child list keeps the images alive.
 */
#include "CCMenuItem.h"

#include "CCArray.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

CCMenuItem::CCMenuItem() : m_bSelected(false), m_bEnabled(false), m_pListener(NULL), m_pfnSelector(NULL) {}

CCMenuItem::~CCMenuItem() {}

CCMenuItem* CCMenuItem::create()
{
    return create(NULL, NULL);
}

CCMenuItem* CCMenuItem::create(CCObject* rec, SEL_MenuHandler selector)
{
    CCMenuItem* pItem = new CCMenuItem();
    return ccAutoreleaseOrDelete(pItem, pItem->initWithTarget(rec, selector));
}

bool CCMenuItem::initWithTarget(CCObject* rec, SEL_MenuHandler selector)
{
    if (!CCNodeRGBA::init()) return false;
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setTarget(rec, selector);
    // The constructor leaves the item disabled, so an item that skipped this init would ignore
    // activate().
    m_bEnabled = true;
    m_bSelected = false;
    return true;
}

void CCMenuItem::setTarget(CCObject* rec, SEL_MenuHandler selector)
{
    // Whoever owns the target must keep it alive while the item can be activated, or detach it
    // with setTarget(NULL, NULL).
    m_pListener = rec;
    m_pfnSelector = selector;
}

CCRect CCMenuItem::rect()
{
    const CCSize& size = getContentSize();
    // Position minus the anchored share of the size gives the lower-left corner: position (100,
    // 50), size 40x20 and anchor (0.5, 0.5) give origin (80, 40). Scale and rotation are not
    // applied.
    return CCRect(m_obPosition.x - size.width * m_obAnchorPoint.x,
                  m_obPosition.y - size.height * m_obAnchorPoint.y, size.width, size.height);
}

void CCMenuItem::activate()
{
    // A disabled item, or one without target or selector, does nothing here. The item passes
    // itself, so one handler can serve several items.
    if (m_bEnabled && m_pListener && m_pfnSelector) (m_pListener->*m_pfnSelector)(this);
}

void CCMenuItem::selected()
{
    m_bSelected = true;
}

void CCMenuItem::unselected()
{
    m_bSelected = false;
}

// CCMenuItemSprite

namespace {

enum
{
    kNormalTag = 0x1,
    kSelectedTag = 0x2,
    kDisableTag = 0x3,
};

// Accepting NULL lets the callers treat each image as optional.
void showIf(CCNode* pNode, bool visible)
{
    if (pNode) pNode->setVisible(visible);
}

}  // namespace

CCMenuItemSprite::CCMenuItemSprite() : m_pNormalImage(NULL), m_pSelectedImage(NULL), m_pDisabledImage(NULL) {}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite,
                                           CCNode* disabledSprite)
{
    return create(normalSprite, selectedSprite, disabledSprite, NULL, NULL);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite, CCObject* target,
                                           SEL_MenuHandler selector)
{
    return create(normalSprite, selectedSprite, NULL, target, selector);
}

CCMenuItemSprite* CCMenuItemSprite::create(CCNode* normalSprite, CCNode* selectedSprite,
                                           CCNode* disabledSprite, CCObject* target, SEL_MenuHandler selector)
{
    CCMenuItemSprite* pItem = new CCMenuItemSprite();
    return ccAutoreleaseOrDelete(
        pItem, pItem->initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, target, selector));
}

bool CCMenuItemSprite::initWithNormalSprite(CCNode* normalSprite, CCNode* selectedSprite,
                                            CCNode* disabledSprite, CCObject* target,
                                            SEL_MenuHandler selector)
{
    // This comes before the images because it enables the item, and each image setter below picks
    // the visible image from that flag.
    if (!initWithTarget(target, selector)) return false;
    setNormalImage(normalSprite);
    setSelectedImage(selectedSprite);
    setDisabledImage(disabledSprite);
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CCMenuItemSprite::replaceImage(CCNode*& slot, CCNode* pImage, int tag)
{
    // Without this check the current image would be added a second time and then removed as the
    // old one.
    if (pImage == slot) return;
    if (pImage) {
        addChild(pImage, 0, tag);
        // A zero anchor puts the image's lower-left corner on its position, so an unmoved image
        // lines up with the item's own box.
        pImage->setAnchorPoint(CCPointZero);
    }
    // Removal may destroy the old image, so the slot is overwritten straight afterwards, before
    // the visibility update reads it.
    if (slot) removeChild(slot, true);
    slot = pImage;
    updateImagesVisibility();
}

void CCMenuItemSprite::setNormalImage(CCNode* pImage)
{
    replaceImage(m_pNormalImage, pImage, kNormalTag);
    // With NULL the item keeps its last size. With an unchanged image this still picks up a new
    // size of that image.
    if (m_pNormalImage) setContentSize(m_pNormalImage->getContentSize());
}

void CCMenuItemSprite::setSelectedImage(CCNode* pImage)
{
    replaceImage(m_pSelectedImage, pImage, kSelectedTag);
}

void CCMenuItemSprite::setDisabledImage(CCNode* pImage)
{
    replaceImage(m_pDisabledImage, pImage, kDisableTag);
}

void CCMenuItemSprite::selected()
{
    CCMenuItem::selected();
    if (!m_pNormalImage) return;
    showIf(m_pDisabledImage, false);
    // The normal image stays visible when there is no selected image to take its place.
    showIf(m_pNormalImage, m_pSelectedImage == NULL);
    showIf(m_pSelectedImage, true);
}

void CCMenuItemSprite::unselected()
{
    CCMenuItem::unselected();
    showIf(m_pNormalImage, true);
    showIf(m_pSelectedImage, false);
    showIf(m_pDisabledImage, false);
}

void CCMenuItemSprite::setEnabled(bool bEnabled)
{
    // An unchanged value leaves the images as they are.
    if (m_bEnabled == bEnabled) return;
    CCMenuItem::setEnabled(bEnabled);
    updateImagesVisibility();
}

void CCMenuItemSprite::updateImagesVisibility()
{
    if (m_bEnabled) {
        showIf(m_pNormalImage, !m_bSelected || !m_pSelectedImage);
        showIf(m_pSelectedImage, m_bSelected);
        showIf(m_pDisabledImage, false);
    } else {
        // A disabled item without a disabled image falls back to the normal one. The selected flag
        // is left alone, so enabling the item again brings its selected image back.
        showIf(m_pNormalImage, m_pDisabledImage == NULL);
        showIf(m_pSelectedImage, false);
        showIf(m_pDisabledImage, true);
    }
}

NS_CC_END
