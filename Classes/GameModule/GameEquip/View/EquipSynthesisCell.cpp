/*
 * Builds one grid cell for a recipe: the icon of what it makes, plus a mark when the manager's
 * check passes. The mark is settled once in initCell, while the selection light is created on
 * first use and then only shown or hidden.
 */
#include "GameModule/GameEquip/View/EquipSynthesisCell.h"

#include "Common/Singleton.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameEquip/SynthesisRecipes.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kLightSide = 82;
// A negative anchor shifts a node right and up from its position by that share of its size: 0.12 *
// 82 = 9.84 for the light.
const CCPoint kIconAnchor(-0.12f, -0.12f);

}  // namespace

void EquipSynthesisCell::initCell(ExchangeVo* pRecipe)
{
    m_pRecipe = pRecipe;
    setAnchorPoint(ccp(-0.1f, -0.1f));
    setContentSize(CCSize(kCellSide, kCellSide));
    // A null recipe still leaves a cell of full size, just empty.
    if (!pRecipe) return;
    // Both branches are cast to Goods because the conditional needs one common type.
    Goods* pTarget = SynthesisRecipes::makesEquipment(pRecipe)
                         ? static_cast<Goods*>(EquipMo::create(pRecipe->getTargetId()))
                         : static_cast<Goods*>(ItemMo::create(pRecipe->getTargetId()));
    if (pTarget) {
        GoodsIcon* pIcon = GoodsIcon::create(pTarget);
        pIcon->setAnchorPoint(kIconAnchor);
        addChild(pIcon);
    }
    if (Singleton<EquipManager>::instance()->checkSynthesis(pRecipe) != 1) return;
    CCSprite* pMark = CCSprite::createWithSpriteFrameName("EquipSynthesis/icon_tips.png");
    if (!pMark) return;
    pMark->setAnchorPoint(ccp(0, 1));
    // With anchor (0, 1) this places the mark's top left corner, 17 below the cell's top edge.
    pMark->setPosition(ccp(10, getContentSize().height - 17));
    addChild(pMark);
    m_pCanMakeMark = pMark;
}

void EquipSynthesisCell::highlight()
{
    // Added after the icon and mark, so it draws over them.
    if (!m_pHighlight) {
        m_pHighlight = ComponentFactory::createImage("bg_light_yellow.png", kLightSide, kLightSide);
        if (!m_pHighlight) return;
        m_pHighlight->setAnchorPoint(kIconAnchor);
        addChild(m_pHighlight);
    }
    m_pHighlight->setVisible(true);
}

void EquipSynthesisCell::unhighlight()
{
    if (m_pHighlight) m_pHighlight->setVisible(false);
}

bool EquipSynthesisCell::isHighlighted() const
{
    return m_pHighlight && m_pHighlight->isVisible();
}
