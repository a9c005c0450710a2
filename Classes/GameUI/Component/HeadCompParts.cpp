/*
 * Adds covers and a bar hanging below to a head node passed in, whose content size must already be
 * set, since the cover and the plate are measured from it. The parts become children of the head
 * while HpBar keeps plain pointers to them, so it must not be used once the head is gone. create()
 * has to run before show(), which uses the dead cover unchecked.
 */
#include "GameUI/Component/HeadCompParts.h"

#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/HeadHpBars.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/IconParts.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace HeadCompParts {

CCSprite* addCover(CCNode* pHead, const char* pszIcon)
{
    CCSprite* pCover = IconParts::frameSprite("grid_cover.png");
    pCover->setPosition(IconParts::fractionOf(pHead, 0.5f, 0.5f));
    pHead->addChild(pCover, 1);
    CCSprite* pIcon = IconParts::frameSprite(pszIcon);
    pIcon->setPosition(IconParts::fractionOf(pCover, 0.5f, 0.5f));
    // As a child of the cover, the icon is shown and hidden with it.
    pCover->addChild(pIcon);
    return pCover;
}

CCScale9Sprite* addBarPlate(CCNode* pHead)
{
    const float fWidth = pHead->getContentSize().width;
    CCScale9Sprite* pPlate = ComponentFactory::createImage("upgrade_bar_bg.png", fWidth, 8);
    if (!pPlate) return nullptr;
    pPlate->setAnchorPoint(CCPoint(0.5f, 1));
    pPlate->setPosition(CCPoint(fWidth / 2, 0));
    pHead->addChild(pPlate, 2);
    return pPlate;
}

void HpBar::create(CCNode* pHead)
{
    m_pPlate = addBarPlate(pHead);
    m_pBar = headHpBars().create();
    if (m_pPlate && m_pBar) {
        CCNode* pBar = headHpBars().node(m_pBar);
        pBar->setAnchorPoint(CCPoint(0.5f, 0.5f));
        pBar->setPosition(IconParts::fractionOf(m_pPlate, 0.5f, 0.5f));
        const float fBarWidth = pBar->getContentSize().width;
        // Fits the bar to the plate: a bar 160 wide on an 80 wide plate is scaled by 0.5. A width
        // of zero is left alone, as it cannot be divided by.
        if (fBarWidth > 0) pBar->setScaleX(m_pPlate->getContentSize().width / fBarWidth);
        m_pPlate->addChild(pBar);
    } else {
        // Without a plate the bar has nowhere to hang, and a null m_pBar makes show() skip it.
        m_pBar = nullptr;
    }
    m_pDeadCover = addCover(pHead, "icon_format_dead.png");
}

void HpBar::show(HeadIconData* pData)
{
    if (m_pBar)
        headHpBars().show(m_pBar, static_cast<float>(pData->getCurHp()), static_cast<float>(pData->getMaxHp()),
                         pData->getHpLeftPercent());
    m_pDeadCover->setVisible(pData->getIsDead());
}

}  // namespace HeadCompParts
