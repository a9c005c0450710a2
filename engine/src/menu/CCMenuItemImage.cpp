/*
 * Builds sprite menu items from image file names. Every create path ends in initWithNormalImage,
 * which turns names into sprites and hands them to the base class, where they become children. The
 * sprite frame setters replace single images later through the same base setters.
 */
#include "CCMenuItem.h"

#include "CCSprite.h"
#include "ccCreateHelpers.h"

NS_CC_BEGIN

namespace {

// NULL for no name; a name that does not load is reported by the sprite.
CCNode* spriteOrNull(const char* file)
{
    return file ? CCSprite::create(file) : NULL;
}

}  // namespace

CCMenuItemImage* CCMenuItemImage::create()
{
    CCMenuItemImage* pItem = new CCMenuItemImage();
    return ccAutoreleaseOrDelete(pItem, pItem->init());
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage)
{
    return create(normalImage, selectedImage, NULL, NULL, NULL);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage,
                                         const char* disabledImage)
{
    return create(normalImage, selectedImage, disabledImage, NULL, NULL);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage, CCObject* target,
                                         SEL_MenuHandler selector)
{
    return create(normalImage, selectedImage, NULL, target, selector);
}

CCMenuItemImage* CCMenuItemImage::create(const char* normalImage, const char* selectedImage,
                                         const char* disabledImage, CCObject* target,
                                         SEL_MenuHandler selector)
{
    CCMenuItemImage* pItem = new CCMenuItemImage();
    return ccAutoreleaseOrDelete(
        pItem, pItem->initWithNormalImage(normalImage, selectedImage, disabledImage, target, selector));
}

bool CCMenuItemImage::init()
{
    // With no names at all the init can still succeed and gives an enabled item without images, to
    // be filled by the setters later.
    return initWithNormalImage(NULL, NULL, NULL, NULL, NULL);
}

bool CCMenuItemImage::initWithNormalImage(const char* normalImage, const char* selectedImage,
                                          const char* disabledImage, CCObject* target,
                                          SEL_MenuHandler selector)
{
    CCNode* pNormal = spriteOrNull(normalImage);
    // A named normal image that yields no sprite stops the init, while a NULL name passes. The
    // selected and disabled images are not checked: if one is missing, its slot stays empty and
    // the base class shows the normal image in that state.
    if (normalImage && !pNormal) return false;
    return initWithNormalSprite(pNormal, spriteOrNull(selectedImage), spriteOrNull(disabledImage), target,
                                selector);
}

void CCMenuItemImage::setNormalSpriteFrame(CCSpriteFrame* frame)
{
    // Going through setNormalImage also makes the item take the new sprite's size; the selected
    // and disabled setters below leave the size alone.
    setNormalImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setSelectedSpriteFrame(CCSpriteFrame* frame)
{
    setSelectedImage(CCSprite::createWithSpriteFrame(frame));
}

void CCMenuItemImage::setDisabledSpriteFrame(CCSpriteFrame* frame)
{
    setDisabledImage(CCSprite::createWithSpriteFrame(frame));
}

NS_CC_END
