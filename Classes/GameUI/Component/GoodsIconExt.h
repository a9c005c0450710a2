#ifndef GAMEUI_COMPONENT_GOODSICONEXT_H
#define GAMEUI_COMPONENT_GOODSICONEXT_H

#include "GameUI/Component/GoodsIcon.h"

// The goods icon of reward lists: white count digits and the goods' name under the icon.
class GoodsIconExt : public GoodsIcon
{
public:
    GoodsIconExt() : m_pExtCountLabel(nullptr) {}
    static GoodsIconExt* create(Goods* pGoods);

    // Nothing for 1; "0" for 0.
    void setCount(int nCount);
    void setGoodsName(const char* pszName);
    void setLv(const char* pszLevel) override;

    cocos2d::CCLabelAtlas* getExtCountLabel() const { return m_pExtCountLabel; }

private:
    cocos2d::CCLabelAtlas* m_pExtCountLabel;
};

#endif
