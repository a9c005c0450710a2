/*
 * Fills a centred container with the icon of one grid of the current package and takes over that
 * grid's selection flag. The goods are not kept here: a new index clears the container and reads
 * goodsPackages() again.
 */
#include "GameUI/Component/GoodsCell.h"

#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/GoodsPackages.h"
#include "ccCreateHelpers.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// 80 x 80 grown by 1.05.
const float kCellSide = 84.0f;
}  // namespace

bool GoodsGridCell::initCell()
{
    if (!CCNode::init()) return false;
    setContentSize(CCSize(kCellSide, kCellSide));
    m_pContainer = CCNode::create();
    m_pContainer->setPosition(CCPoint(kCellSide / 2, kCellSide / 2));
    addChild(m_pContainer);
    return true;
}

void GoodsGridCell::setIsSelected(bool bSelected)
{
    if (bSelected)
        selected();
    else
        unselected();
}

GoodsCell* GoodsCell::create()
{
    GoodsCell* pCell = new GoodsCell();
    return ccAutoreleaseOrDelete(pCell, pCell->initCell());
}

void GoodsCell::setCellIndex(int nIndex)
{
    // GoodsGridCell's version only stores the index in its own field, so Cell's has to be called
    // as well.
    GoodsGridCell::setCellIndex(nIndex);
    Cell::setCellIndex(nIndex);
    m_pContainer->removeAllChildrenWithCleanup(true);
    m_pGoodsIcon = nullptr;
    if (nIndex < 0) return;
    IGoodsPackages& packages = goodsPackages();
    if (nIndex >= packages.currentGridCount()) return;
    GoodsGrid* pGrid = packages.currentGrid(nIndex);
    if (!pGrid || !pGrid->getGoods()) return;
    m_pGoodsIcon = GoodsIcon::create(nIndex);
    // Replaces the centre anchor that init set: an icon 80 wide then sits 0.08 x 80 = 6.4 right of
    // the cell's centre.
    m_pGoodsIcon->setAnchorPoint(CCPoint(0.42f, 0.5f));
    m_pContainer->addChild(m_pGoodsIcon);
    setIsSelected(pGrid->getIsSelected());
}
