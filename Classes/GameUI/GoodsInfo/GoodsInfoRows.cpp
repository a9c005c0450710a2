/*
 * Makes two card rows from templates, one for the expire time and one for the price, each as wide
 * as the card and 28 high. create runs init, which loads the template, binds its labels and sizes
 * the row. No text is written here: the caller does that through the label getters.
 */
#include "GameUI/GoodsInfo/GoodsInfoRows.h"

#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/GoodsInfo/GoodsCardAsk.h"
#include "GameUI/GoodsInfo/GoodsInfoStyle.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const float kRowHeight = 28.0f;
}  // namespace GAME_UNITY_ID

template <class T>
T* createRow()
{
    // A row whose init fails is not yet in the autorelease pool, so it is deleted directly and the
    // caller gets null.
    T* pRow = new T();
    if (!pRow->init()) {
        delete pRow;
        return nullptr;
    }
    pRow->autorelease();
    return pRow;
}

// Hangs the template in the row and sizes the row as a card line.
void finishRow(CCNode* pRow, Widget* pRoot)
{
    // The size is set even without a template, so the row still takes up its line in the stack.
    if (pRoot) pRow->addChild(pRoot);
    pRow->setContentSize(CCSize(GoodsInfoStyle::kCardWidth, GAME_UNITY_ID::kRowHeight));
}

}  // namespace

GoodsExpireTimeWidget::GoodsExpireTimeWidget() : m_pLabelTime(nullptr)
{
}

GoodsExpireTimeWidget* GoodsExpireTimeWidget::create()
{
    return createRow<GoodsExpireTimeWidget>();
}

bool GoodsExpireTimeWidget::init()
{
    if (!CCNode::init()) return false;
    Widget* pRoot = GoodsCardAsk::createTemplate("goods_time_limit_node");
    bindWidgets(pRoot, {{"lb_time_value", m_pLabelTime}});
    finishRow(this, pRoot);
    return true;
}

GoodsInfoPriceBar::GoodsInfoPriceBar() : m_pLabelValue(nullptr), m_pLabelState(nullptr), m_pPriceType(nullptr)
{
}

GoodsInfoPriceBar* GoodsInfoPriceBar::create()
{
    return createRow<GoodsInfoPriceBar>();
}

bool GoodsInfoPriceBar::init()
{
    if (!CCNode::init()) return false;
    Widget* pRoot = GoodsCardAsk::createTemplate("goods_price_node");
    bindWidgets(pRoot,
                {{"lb_price", m_pLabelValue}, {"lb_state_price", m_pLabelState}, {"img_type", m_pPriceType}});
    finishRow(this, pRoot);
    return true;
}
