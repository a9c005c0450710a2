#include "GameModule/GameFight/View/UIFight.h"

#include "GameModule/GameFight/View/SkillOptBar.h"
#include "GameModule/GameFight/View/UnitBloodProgress.h"
#include "GameModule/GameGoldMonster/MonsterModel.h"
#include "UILabel.h"

USING_NS_CC;

namespace {

template <typename T>
T* retained(T* pObject)
{
    pObject->retain();
    return pObject;
}

}  // namespace

UIFight::UIFight()
    : m_pAutoLayer(nullptr),
      m_pLableCount(ui::Label::create()),
      m_pBossMonster(nullptr),
      m_pSkillOptBar(retained(SkillOptBar::create())),
      m_pProgressLeft(retained(UnitBloodProgress::create())),
      m_pProgressRight(retained(UnitBloodProgress::create())),
      m_pProgressBoss(retained(UnitBloodProgress::create()))
{
    m_pLableCount->retain();
    m_pFaceLayer->addChild(m_pLableCount);
    m_pFaceLayer->addChild(m_pSkillOptBar);
}

UIFight::~UIFight()
{
    m_pLableCount->release();
    CC_SAFE_RELEASE(m_pBossMonster);
    m_pSkillOptBar->release();
    m_pProgressLeft->release();
    m_pProgressRight->release();
    m_pProgressBoss->release();
}

void UIFight::showSkillName(FightSite* pSite, int nSkillId, bool bRight, FihtSlideBarState eState)
{
    SkillNameBanner banner = {pSite, nSkillId, eState};
    (bRight ? m_rightBanners : m_leftBanners).push_back(banner);
}

void UIFight::removeSkillNameBarQueueFront(bool bRight)
{
    std::deque<SkillNameBanner>& banners = bRight ? m_rightBanners : m_leftBanners;
    if (!banners.empty()) banners.pop_front();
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
