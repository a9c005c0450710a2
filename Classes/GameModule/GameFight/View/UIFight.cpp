#include "GameModule/GameFight/View/UIFight.h"

#include "UILabel.h"

USING_NS_CC;

UIFight::UIFight() : m_pAutoLayer(nullptr), m_pLableCount(ui::Label::create())
{
    m_pLableCount->retain();
    m_pFaceLayer->addChild(m_pLableCount);
}

UIFight::~UIFight()
{
    m_pLableCount->release();
}

void UIFight::setCount(const std::string& strText, const ccColor3B& color)
{
    m_pLableCount->setText(strText);
    m_pLableCount->setColor(color);
}
