/*
 * Lays a title label over a menu with a single image item; the item takes the press and calls the
 * target's selector. Both pictures must already be in the sprite frame cache, otherwise init fails
 * and create returns null.
 */
#include "GameUI/Component/GameButton.h"

#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

GameButton* GameButton::create(const char* pszTitle, const char* pszNormalFrame, const char* pszPressedFrame,
                               CCObject* pTarget, SEL_MenuHandler selector, int nFontSize, const ccColor3B& color)
{
    GameButton* pButton = new GameButton();
    if (!pButton->init(pszTitle, pszNormalFrame, pszPressedFrame, pTarget, selector, nFontSize, color)) {
        // Not yet autoreleased, so a failed button is deleted directly.
        delete pButton;
        return nullptr;
    }
    pButton->autorelease();
    return pButton;
}

bool GameButton::init(const char* pszTitle, const char* pszNormalFrame, const char* pszPressedFrame,
                      CCObject* pTarget, SEL_MenuHandler selector, int nFontSize, const ccColor3B& color)
{
    if (!CCNode::init()) return false;
    CCSpriteFrameCache* pFrames = CCSpriteFrameCache::sharedSpriteFrameCache();
    CCSpriteFrame* pNormal = pFrames->spriteFrameByName(pszNormalFrame);
    CCSpriteFrame* pPressed = pFrames->spriteFrameByName(pszPressedFrame);
    if (!pNormal || !pPressed) {
        // The sheet holding the button's pictures was not loaded first.
        CCLog("GameButton: frames %s / %s are not cached", pszNormalFrame, pszPressedFrame);
        return false;
    }
    CCMenuItemImage* pItem = CCMenuItemImage::create();
    pItem->setNormalSpriteFrame(pNormal);
    pItem->setSelectedSpriteFrame(pPressed);
    pItem->setTarget(pTarget, selector);

    m_pMenu = CCMenu::createWithItem(pItem);
    // A new CCMenu covers the window and sits at its centre; these settings shrink it to a point,
    // so the item is centred on the button's origin.
    m_pMenu->ignoreAnchorPointForPosition(false);
    m_pMenu->setContentSize(CCSizeZero);
    m_pMenu->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pMenu->setPosition(CCPointZero);
    addChild(m_pMenu);

    // Added after the menu, the title is drawn over the picture; it takes no touches itself.
    m_pTitle = ComponentFactory::createLabelTTF(pszTitle, CCPointZero, color, nFontSize, kCCTextAlignmentCenter);
    addChild(m_pTitle);
    setContentSize(pItem->getContentSize());
    // Passes opacity on to the children, so a fade covers picture and title together.
    setCascadeOpacityEnabled(true);
    return true;
}

void GameButton::setString(const char* pszText)
{
    m_pTitle->setString(pszText);
}

void GameButton::setTouchEnabled(bool bEnabled)
{
    // Switches only the touches; the picture stays the same.
    m_pMenu->setTouchEnabled(bEnabled);
}
