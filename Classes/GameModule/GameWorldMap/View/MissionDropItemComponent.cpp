/*
 * Fills one drop slot with a goods icon and answers hit tests on it. The goods is released in the
 * destructor, while the icon lives as a child of the slot image, so setGoodsDetail takes the old
 * icon off before it forgets the pointer.
 */
#include "GameModule/GameWorldMap/View/MissionDropItemComponent.h"

#include "Common/Units/RetainInto.h"
#include "Common/Units/Utils.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

MissionDropItemComponent::~MissionDropItemComponent()
{
    CC_SAFE_RELEASE(m_pGoods);
}

MissionDropItemComponent* MissionDropItemComponent::create(ImageView* pImgBg, int nIndex)
{
    MissionDropItemComponent* pSlot = new MissionDropItemComponent();
    pSlot->setImgBg(pImgBg);
    pSlot->setImgIndex(nIndex);
    pSlot->init();
    pSlot->autorelease();
    return pSlot;
}

void MissionDropItemComponent::setGoodsDetail(Goods* pGoods)
{
    retainInto(m_pGoods, pGoods);
    if (m_pIcon) m_pIcon->removeFromParentAndCleanup(true);
    m_pIcon = nullptr;
    // The previous icon is already gone here, so null goods leaves an empty slot, and a slot
    // without an image keeps its goods but draws nothing.
    if (!pGoods || !m_pImgBg) return;
    m_pIcon = GoodsIcon::create(pGoods);
    if (!m_pIcon) return;
    m_pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pImgBg->addNode(m_pIcon);
}

void MissionDropItemComponent::setCompVisible(bool bVisible)
{
    if (m_pImgBg) m_pImgBg->setVisible(bVisible);
}

bool MissionDropItemComponent::isHitOnItem(const CCPoint& worldPoint) const
{
    return m_pImgBg && m_pImgBg->isVisible() && Utils::isHitUIWidgetTarget(m_pImgBg, worldPoint);
}
