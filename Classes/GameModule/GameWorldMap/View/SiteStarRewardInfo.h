#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_SITESTARREWARDINFO_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_SITESTARREWARDINFO_H

#include <string>

#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class GoodsIcon;
class PositionVo;

// What a stage marker shows under its icon: the goods the stage can drop and, once it is passed, the
// stars earned on it. Built from the model once; the map rebuilds markers to show changes.
class SiteStarRewardInfo : public cocos2d::CCNode
{
public:
    static SiteStarRewardInfo* create() { return createKept(new SiteStarRewardInfo()); }
    bool init() override;

    // The stage is borrowed from its table, which outlives every marker.
    void setPositionVo(PositionVo* pPosition) { m_pPosition = pPosition; }
    void setInfoDetail(PositionVo* pPosition);
    // A drop text is a goods kind (0 item, 1 equipment) and a goods id joined by "_". Returns whether
    // a drop was built; another kind, a missing part or an unknown goods builds nothing and is logged.
    bool setDropItemList(const std::string& strDrop);

    int getStarCount() const { return m_nStars; }
    cocos2d::CCNode* getStarHolder() const { return m_pStarHolder; }
    cocos2d::CCNode* getDropHolder() const { return m_pDropHolder; }
    cocos2d::CCSprite* getDropFrame() const { return m_pDropFrame; }
    GoodsIcon* getGoodsIcon() const { return m_pGoodsIcon; }

private:
    void addStars(int nStars);

    int m_nStars = 0;
    PositionVo* m_pPosition = nullptr;
    GoodsIcon* m_pGoodsIcon = nullptr;
    cocos2d::CCNode* m_pStarHolder = nullptr;
    cocos2d::CCNode* m_pDropHolder = nullptr;
    cocos2d::CCSprite* m_pStars[3] = {nullptr, nullptr, nullptr};
    cocos2d::CCSprite* m_pDropFrame = nullptr;
};

#endif
