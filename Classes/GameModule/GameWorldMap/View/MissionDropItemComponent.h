#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_MISSIONDROPITEMCOMPONENT_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_MISSIONDROPITEMCOMPONENT_H

#include "cocos2d.h"
#include "cocos-fwd.h"

class Goods;
class GoodsIcon;

// One slot of the stage's possible drops: a goods icon on a slot image of the info panel's layout.
class MissionDropItemComponent : public cocos2d::CCObject
{
public:
    MissionDropItemComponent() = default;
    ~MissionDropItemComponent() override;

    // Autoreleased; the slot image is not retained (the layout owns it).
    static MissionDropItemComponent* create(cocos2d::ui::ImageView* pImgBg, int nIndex);

    virtual bool init() { return true; }
    virtual cocos2d::ui::ImageView* getImgBg() const { return m_pImgBg; }
    virtual void setImgBg(cocos2d::ui::ImageView* pImgBg) { m_pImgBg = pImgBg; }
    virtual void setImgIndex(int nIndex) { m_nIndex = nIndex; }
    virtual Goods* getGoodsDetail() const { return m_pGoods; }
    // Keeps the goods and shows its icon in the middle of the slot; null empties the slot.
    virtual void setGoodsDetail(Goods* pGoods);

    void setCompVisible(bool bVisible);
    // Whether the world point lies on the slot; never while the slot is hidden.
    bool isHitOnItem(const cocos2d::CCPoint& worldPoint) const;
    GoodsIcon* getGoodsIcon() const { return m_pIcon; }

private:
    cocos2d::ui::ImageView* m_pImgBg = nullptr;
    int m_nIndex = 0;
    Goods* m_pGoods = nullptr;
    GoodsIcon* m_pIcon = nullptr;
};

#endif
