#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPRWDCOMP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_WORLDMAPRWDCOMP_H

#include "cocos2d.h"

class CRewardVo;
class Goods;
class HeadCompBase;
class HeadIconData;
class ResourcesIcon;

// One reward of a chest's preview on its square background: a goods icon for items and equipment, a
// hero head for a hero, a resource icon with its count for anything else.
class WorldMapRwdComp : public cocos2d::CCNode
{
public:
    WorldMapRwdComp() = default;
    ~WorldMapRwdComp() override;
    CREATE_FUNC(WorldMapRwdComp);
    // The cell takes the size of its background frame.
    bool init() override;

    virtual Goods* getRwdGoods() const { return m_pGoods; }
    virtual void setRwdGoods(Goods* pGoods);
    virtual HeadIconData* getPetHeadData() const { return m_pHeadData; }
    virtual void setPetHeadData(HeadIconData* pData);
    virtual ResourcesIcon* getResIcon() const { return m_pResIcon; }
    virtual void setResIcon(ResourcesIcon* pIcon);

    void setRewardsDetail(const CRewardVo& reward);

    // What the cell shows: a goods icon, a head or the resource icon; null before a reward.
    cocos2d::CCNode* getShownIcon() const { return m_pShown; }

private:
    void updateRwdDetail();

    Goods* m_pGoods = nullptr;
    HeadIconData* m_pHeadData = nullptr;
    ResourcesIcon* m_pResIcon = nullptr;
    cocos2d::CCNode* m_pShown = nullptr;
    cocos2d::CCSprite* m_pBackground = nullptr;
};

#endif
