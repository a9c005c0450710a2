/*
 * Shows two equipment cards side by side as a single page of the pop-up. Touch and visibility are
 * passed on to both cards, while the align node that holds them is handed out as the page's node.
 */
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfoCmpBox.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/GoodsInfo/EquipInfoNodePage.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kCardGap = -5.0f;

}  // namespace

bool GoodsInfoCmpBox::init()
{
    if (!CCNode::init()) return false;
    m_pAlignNode = CCAlignNode::create();
    m_pAlignNode->setAlignMode(kNodeAlignTop);
    m_pAlignNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
    addChild(m_pAlignNode);
    m_pLeft = EquipInfoNodePage::create();
    m_pRight = EquipInfoNodePage::create();
    m_pAlignNode->addChild(m_pLeft);
    m_pAlignNode->addChild(m_pRight);
    return true;
}

void GoodsInfoCmpBox::setGoodsInfo(Goods* pGoods, Goods* pCompared)
{
    m_pLeft->setGoodsInfo(pCompared);
    m_pRight->setGoodsInfo(pGoods);
    // Laid out only after both cards are filled, so that the positions follow their new contents.
    m_pAlignNode->alignItemsHorizontallyWithPadding(kCardGap, true);
    // Repeated on each fill, after the card has received its goods.
    m_pLeft->disableBtnUIWidget();
}

void GoodsInfoCmpBox::setPageTouchEnable(bool bEnable)
{
    m_pLeft->setNodeTouchEnabled(bEnable);
    m_pRight->setNodeTouchEnabled(bEnable);
}

void GoodsInfoCmpBox::setPageVisible(bool bVisible)
{
    m_pLeft->setVisible(bVisible);
    m_pRight->setVisible(bVisible);
}

CCNode* GoodsInfoCmpBox::getPageNode()
{
    return m_pAlignNode;
}
