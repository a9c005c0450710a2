#ifndef GAMEMODULE_GAMEEQUIP_VIEW_GOODSICONEX_H
#define GAMEMODULE_GAMEEQUIP_VIEW_GOODSICONEX_H

#include "GameUI/Component/GoodsIcon.h"

// A material's icon with a plain count and a dimming layer for a shortage.
class GoodsIconEx : public GoodsIcon
{
public:
    static GoodsIconEx* create(GoodsVo* pGoodsVo);

    using GoodsIcon::init;
    bool init(GoodsVo* pGoodsVo) override;
    void setNum(int nCount);

    cocos2d::CCLabelTTF* getNumLabel() const { return m_pNumLabel; }
    cocos2d::CCLayerColor* getDimLayer() const { return m_pDimLayer; }

private:
    cocos2d::CCLabelTTF* m_pNumLabel = nullptr;
    cocos2d::CCLayerColor* m_pDimLayer = nullptr;
};

#endif
