#ifndef GAMEUI_GOODSINFO_GOODSINFOROWS_H
#define GAMEUI_GOODSINFO_GOODSINFOROWS_H

#include "cocos2d.h"
#include "cocos-fwd.h"

// The row with a goods' expire time.
class GoodsExpireTimeWidget : public cocos2d::CCNode
{
public:
    GoodsExpireTimeWidget();
    static GoodsExpireTimeWidget* create();

    bool init() override;
    cocos2d::ui::Label* getTimeLabel() const { return m_pLabelTime; }

private:
    cocos2d::ui::Label* m_pLabelTime;
};

// The row with a goods' sale price and, for an expired one, why it is limited.
class GoodsInfoPriceBar : public cocos2d::CCNode
{
public:
    GoodsInfoPriceBar();
    static GoodsInfoPriceBar* create();

    bool init() override;
    cocos2d::ui::Label* getValueLabel() const { return m_pLabelValue; }
    cocos2d::ui::Label* getStateLabel() const { return m_pLabelState; }

private:
    cocos2d::ui::Label* m_pLabelValue;
    cocos2d::ui::Label* m_pLabelState;
    cocos2d::ui::ImageView* m_pPriceType;
};

#endif
