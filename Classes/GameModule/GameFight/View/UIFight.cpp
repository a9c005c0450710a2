#include "GameModule/GameFight/View/UIFight.h"

#include "GameModule/GameGoldMonster/MonsterModel.h"
#include "UILabel.h"

USING_NS_CC;

UIFight::UIFight() : m_pAutoLayer(nullptr), m_pLableCount(ui::Label::create()), m_pBossMonster(nullptr)
{
    m_pLableCount->retain();
    m_pFaceLayer->addChild(m_pLableCount);
}

UIFight::~UIFight()
{
    m_pLableCount->release();
    CC_SAFE_RELEASE(m_pBossMonster);
}

void UIFight::setCount(const std::string& strText, const ccColor3B& color)
{
    m_pLableCount->setText(strText);
    m_pLableCount->setColor(color);
}

void UIFight::changeToFightBoss(MonsterVo* pMonster)
{
    CC_SAFE_RETAIN(pMonster);
    CC_SAFE_RELEASE(m_pBossMonster);
    m_pBossMonster = pMonster;
    if (pMonster) setRightHeadIcon(pMonster->getHeadIcon());
}
