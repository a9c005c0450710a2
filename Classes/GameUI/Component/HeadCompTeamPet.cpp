/*
 * Adds an on-formation cover and a progress bar to the base head. init(), shared by the
 * subclasses, calls the virtual createExtendsComps(), and setHeadDetail() ends in the virtual
 * updateLoadingBarDetail(), so a subclass swaps parts by overriding these. The soul-stone bar is a
 * child of its plate, so showing or hiding the plate carries the bar with it.
 */
#include "GameUI/Component/HeadCompTeamPet.h"

#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/IconParts.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kBarFrame = "progress_golden.png";

}  // namespace

bool HeadCompForTeamPet::init()
{
    if (!CCNode::init()) return false;
    createBaseComps();
    createExtendsComps();
    return true;
}

CCNode* HeadCompForTeamPet::getBarPlate() const
{
    return m_pBarPlate;
}

void HeadCompForTeamPet::createSoulStoneParts(const char* pszCoverIcon)
{
    m_pCover = HeadCompParts::addCover(this, pszCoverIcon);
    m_pBarPlate = HeadCompParts::addBarPlate(this);
    if (!m_pBarPlate) return;
    // Leaves a margin of 2 at each end: an 80 wide plate holds a 76 wide bar, 4 high within the
    // plate's 8.
    const float fWidth = m_pBarPlate->getContentSize().width - 4;
    loadCommonWidgetFrame(kBarFrame);
    m_pLoadingBar = GameLoadingBar::create(kBarFrame, fWidth, 4);
    if (!m_pLoadingBar) return;
    m_pLoadingBar->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pLoadingBar->setPosition(IconParts::fractionOf(m_pBarPlate, 0.5f, 0.5f));
    m_pBarPlate->addChild(m_pLoadingBar);
}

void HeadCompForTeamPet::createExtendsComps()
{
    createSoulStoneParts("icon_on_format.png");
}

void HeadCompForTeamPet::setHeadDetail(HeadIconData* pData)
{
    if (!pData) return;
    HeadCompBase::setHeadDetail(pData);
    if (m_pCover) m_pCover->setVisible(pData->getIsOnBattle());
    updateLoadingBarDetail(pData);
}

void HeadCompForTeamPet::updateLoadingBarDetail(HeadIconData* pData)
{
    showProgress(!pData->getCanRiseStarMax());
    if (m_pLoadingBar) m_pLoadingBar->setPercent(pData->getCanRiseStarMax() ? 1.0f : pData->getRiseStonePercent());
}

void HeadCompForTeamPet::showProgress(bool bShow)
{
    if (m_pBarPlate) m_pBarPlate->setVisible(bShow);
}

void HeadCompDefentPet::createExtendsComps()
{
    createSoulStoneParts("icon_on_defence.png");
}

void HeadCompForTeamPetWithHp::createExtendsComps()
{
    // Both covers sit at z 1, where the later child draws on top, so the dead cover made by
    // m_hpBar.create() lies over this one. The soul-stone plate and bar stay null in this variant,
    // which makes showProgress() do nothing.
    m_pCover = HeadCompParts::addCover(this, "icon_on_format.png");
    m_hpBar.create(this);
}

void HeadCompForTeamPetWithHp::setHeadDetail(HeadIconData* pData)
{
    if (!pData) return;
    HeadCompBase::setHeadDetail(pData);
    m_pCover->setVisible(pData->getIsOnBattle());
    updateLoadingBarDetail(pData);
}

void HeadCompForTeamPetWithHp::updateLoadingBarDetail(HeadIconData* pData)
{
    m_hpBar.show(pData);
}
