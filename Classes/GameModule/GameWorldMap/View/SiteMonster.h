#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_SITEMONSTER_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_SITEMONSTER_H

#include "cocos2d.h"

class PositionVo;
class SiteStarRewardInfo;

// The marker of one stage on the world map: an icon telling boss, limited and ordinary stages apart,
// the drop and stars under it, and on a passed stage a flag with the stage's number. Only the icon
// takes touches, although the marker's own box is twice its size.
class SiteMonster : public cocos2d::CCNode
{
public:
    static SiteMonster* create(PositionVo* pPosition);
    virtual bool init(PositionVo* pPosition);

    // The point is in world space.
    bool isHit(const cocos2d::CCPoint& point);
    PositionVo* getSitePositionVo() const { return m_pPosition; }
    // True adds the flag with the stage's number; false leaves the marker as it is.
    void setSitePass(bool bPassed);

    cocos2d::CCSprite* getIcon() const { return m_pIcon; }
    cocos2d::CCSprite* getFlag() const { return m_pFlag; }
    SiteStarRewardInfo* getStarRewardInfo() const { return m_pInfo; }

    static const char* const kBossIcon;
    static const char* const kLimitIcon;
    static const char* const kNormalIcon;
    static const char* const kRedFlag;
    static const char* const kYellowFlag;

private:
    cocos2d::CCSprite* m_pIcon = nullptr;
    cocos2d::CCSprite* m_pFlag = nullptr;
    // Borrowed from its table, which outlives every marker.
    PositionVo* m_pPosition = nullptr;
    SiteStarRewardInfo* m_pInfo = nullptr;
};

#endif
