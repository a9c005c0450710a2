#ifndef GAMEUI_COMPONENT_TEAMHEADSUI_H
#define GAMEUI_COMPONENT_TEAMHEADSUI_H

#include "cocos2d.h"

class TeamHeadsVo;

// The portrait of the summon list, the obtain dialog and friend rows: head image and quality frame, with
// marks for being on the formation, being greyed out and being a soul stone, each made on first use.
class TeamHeadsUI : public cocos2d::CCNode
{
public:
    TeamHeadsUI();
    // With bHeadImageId the record's base id is itself a head image id (the king's, another player's).
    static TeamHeadsUI* create(TeamHeadsVo* pHeadVo, bool bHeadImageId);
    static TeamHeadsUI* createWithSoulStone(TeamHeadsVo* pHeadVo);
    virtual bool initWithSoulStone(TeamHeadsVo* pHeadVo);

    bool initCommon(TeamHeadsVo* pHeadVo, bool bHeadImageId);
    void setSoulStone();
    void setHeadIconQuality(const char* pszFrameName);
    void battle();
    void greyLight();
    void highLight();

    cocos2d::CCSprite* getHeadImage() const { return m_pHeadImage; }
    cocos2d::CCSprite* getQualityFrame() const { return m_pQualityFrame; }
    cocos2d::CCSprite* getGrey() const { return m_pGrey; }
    cocos2d::CCSprite* getOnFormation() const { return m_pOnFormation; }
    cocos2d::CCSprite* getSoulStone() const { return m_pSoulStone; }

private:
    // A mark of the team-head folder at z 2, centred; made once, then shown.
    cocos2d::CCSprite* showMark(cocos2d::CCSprite*& pMark, const char* pszFile);

    cocos2d::CCSprite* m_pHeadImage;
    cocos2d::CCSprite* m_pQualityFrame;
    cocos2d::CCSprite* m_pGrey;
    cocos2d::CCSprite* m_pOnFormation;
    cocos2d::CCSprite* m_pSoulStone;
};

#endif
