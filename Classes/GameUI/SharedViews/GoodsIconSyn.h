#ifndef GAMEMODULE_GAMEEQUIP_VIEW_GOODSICONSYN_H
#define GAMEMODULE_GAMEEQUIP_VIEW_GOODSICONSYN_H

#include "GameUI/Component/GoodsIcon.h"

// A material's icon with "have/need": white digits while enough is held, red digits and a dim mark
// otherwise. Synthesis, upgrades and the hero sheet show costs with it.
class GoodsIconSyn : public GoodsIcon
{
public:
    GoodsIconSyn();
    ~GoodsIconSyn() override;
    static GoodsIconSyn* create(GoodsVo* pGoodsVo);

    using GoodsIcon::init;
    bool init(GoodsVo* pGoodsVo) override;
    void setNum(int nHave, int nNeed, bool bUnused = false);
    void showFrameBg(bool bShow);

    int getNeedNum() const { return m_nNeed; }
    cocos2d::CCLabelAtlas* getNumLabel() const { return m_pNumLabel; }
    // The dim mark of a shortage; null while enough is held.
    cocos2d::CCNode* getShortMark() const { return m_pShortMark; }
    GoodsVo* getGoodsVo() const { return m_pGoodsVo; }

private:
    cocos2d::CCLabelAtlas* m_pNumLabel = nullptr;
    cocos2d::CCSprite* m_pFrameBg = nullptr;
    cocos2d::CCSprite* m_pSynImage = nullptr;
    cocos2d::CCNode* m_pShortMark = nullptr;
    int m_nNeed = 0;
    GoodsVo* m_pGoodsVo = nullptr;
};

#endif
