#include "GameUI/Component/HeadCompParts.h"

#include "GameModule/GameFight/View/ValueProgress.h"
#include "GameModule/GameTeam/HeadIconData.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/IconParts.h"
#include "cocos-ext.h"

USING_NS_CC;
USING_NS_CC_EXT;

namespace HeadCompParts {

CCSprite* addCover(CCNode* pHead, const char* pszIcon)
{
    CCSprite* pCover = IconParts::frameSprite("grid_cover.png");
    pCover->setPosition(IconParts::fractionOf(pHead, 0.5f, 0.5f));
    pHead->addChild(pCover, 1);
    CCSprite* pIcon = IconParts::frameSprite(pszIcon);
    pIcon->setPosition(IconParts::fractionOf(pCover, 0.5f, 0.5f));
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
    m_pBar = ValueProgress::create("progress_right.png", "progress_right.png", "progress_right.png", 1.0f, true);
    if (m_pPlate && m_pBar) {
        m_pBar->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pBar->setPosition(IconParts::fractionOf(m_pPlate, 0.5f, 0.5f));
        const float fBarWidth = m_pBar->getContentSize().width;
        if (fBarWidth > 0) m_pBar->setScaleX(m_pPlate->getContentSize().width / fBarWidth);
        m_pPlate->addChild(m_pBar);
    } else {
        m_pBar = nullptr;
    }
    m_pDeadCover = addCover(pHead, "icon_format_dead.png");
}

void HpBar::show(HeadIconData* pData)
{
    if (m_pBar) {
        m_pBar->setHp(static_cast<float>(pData->getCurHp()));
        m_pBar->setMaxHp(static_cast<float>(pData->getMaxHp()));
        m_pBar->setPercent(pData->getHpLeftPercent(), false);
    }
    m_pDeadCover->setVisible(pData->getIsDead());
}

}  // namespace HeadCompParts
