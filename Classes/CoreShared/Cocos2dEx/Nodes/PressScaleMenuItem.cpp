/*
 * Shrinks or grows a one-image menu item while it is pressed and brings it back afterwards.
 * selected stores the current scale and starts a tagged action towards that scale times the
 * factor, unselected animates back to the stored scale, and activate and onExit jump to it at
 * once.
 */
#include "CoreShared/Cocos2dEx/Nodes/PressScaleMenuItem.h"

#include "CCActionInterval.h"
#include "ccCreateHelpers.h"

using cocos2d::CCNode;
using cocos2d::CCObject;
using cocos2d::SEL_MenuHandler;

const int PressScaleMenuItem::kScaleActionTag = static_cast<int>(0xCCCB0001u);
const float PressScaleMenuItem::kScaleDuration = 0.07f;

PressScaleMenuItem::PressScaleMenuItem() : m_fRestingScale(1.0f), m_fPressedFactor(1.0f)
{
}

PressScaleMenuItem* PressScaleMenuItem::create(CCNode* image, float pressedFactor, CCObject* target,
                                               SEL_MenuHandler selector)
{
    PressScaleMenuItem* pRet = new PressScaleMenuItem();
    return cocos2d::ccAutoreleaseOrDelete(pRet, pRet->initWithScaleSprite(image, pressedFactor, target, selector));
}

bool PressScaleMenuItem::initWithScaleSprite(CCNode* image, float pressedFactor, CCObject* target,
                                             SEL_MenuHandler selector)
{
    if (!image || !initWithNormalSprite(image, NULL, NULL, target, selector)) return false;
    m_fRestingScale = 1.0f;
    m_fPressedFactor = pressedFactor;
    const cocos2d::CCSize& size = image->getContentSize();
    // The item's size follows the image's own scale: a 100 by 40 image scaled by 0.5 makes an item
    // of 50 by 20.
    setContentSize(cocos2d::CCSize(size.width * image->getScaleX(), size.height * image->getScaleY()));
    return true;
}

void PressScaleMenuItem::scaleTo(float scale)
{
    cocos2d::CCAction* pAction = cocos2d::CCScaleTo::create(kScaleDuration, scale);
    pAction->setTag(kScaleActionTag);
    runAction(pAction);
}

void PressScaleMenuItem::selected()
{
    if (!isEnabled()) return;
    CCMenuItemSprite::selected();
    // Pressed again while still scaling: the scale it rests at is the one stored before.
    if (getActionByTag(kScaleActionTag)) {
        stopActionByTag(kScaleActionTag);
    } else {
        m_fRestingScale = getScale();
    }
    // With a resting scale of 1 and a factor of 0.9, a second press caught at 0.95 still aims at
    // 0.9, not 0.855.
    scaleTo(m_fRestingScale * m_fPressedFactor);
}

void PressScaleMenuItem::unselected()
{
    if (!isEnabled()) return;
    CCMenuItemSprite::unselected();
    stopActionByTag(kScaleActionTag);
    scaleTo(m_fRestingScale);
}

void PressScaleMenuItem::activate()
{
    if (!isEnabled()) return;
    // Ends actions of every tag, not just the scaling. The scale is set before the base call, so
    // the handler finds the item at rest.
    stopAllActions();
    setScale(m_fRestingScale);
    CCMenuItemSprite::activate();
}

void PressScaleMenuItem::onExit()
{
    stopActionByTag(kScaleActionTag);
    setScale(m_fRestingScale);
    CCMenuItemSprite::onExit();
}
