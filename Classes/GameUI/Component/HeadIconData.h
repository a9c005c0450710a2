#ifndef GAMEUI_COMPONENT_HEADICONDATA_H
#define GAMEUI_COMPONENT_HEADICONDATA_H

#include "CCObject.h"

// The record every hero, king or monster head is filled from. The roster's fillers write it; views make
// one and fill it before showing it.
class HeadIconData : public cocos2d::CCObject
{
public:
    CREATE_FUNC(HeadIconData);
    virtual bool init() { return true; }

    CC_SYNTHESIZE(int, m_nIconId, IconId);
    CC_SYNTHESIZE(int, m_nQuality, Quality);
    CC_SYNTHESIZE(int, m_nStarCount, StarCount);
    // 1 defence, 2 physical attack, 3 assist, 0 none.
    CC_SYNTHESIZE(int, m_nGenre, Genre);
    CC_SYNTHESIZE(bool, m_bIsUpgradeMax, IsUpgradeMax);
    CC_SYNTHESIZE(int, m_nUpgradeCount, UpgradeCount);
    CC_SYNTHESIZE(bool, m_bCanUpgrade, CanUpgrade);
    CC_SYNTHESIZE(float, m_fStonePercent, StonePercent);
    CC_SYNTHESIZE(bool, m_bCanRiseStarMax, CanRiseStarMax);
    CC_SYNTHESIZE(int, m_nRiseStarCount, RiseStarCount);
    CC_SYNTHESIZE(bool, m_bCanRiseStar, CanRiseStar);
    // 0 to 1 of the soul stones the next star needs.
    CC_SYNTHESIZE(float, m_fRiseStonePercent, RiseStonePercent);
    // Place in the order of action of its formation; 0 for none.
    CC_SYNTHESIZE(int, m_nSpeedCount, SpeedCount);
    CC_SYNTHESIZE(bool, m_bIsOnBattle, IsOnBattle);
    CC_SYNTHESIZE(bool, m_bIsOnDefence, IsOnDefence);
    CC_SYNTHESIZE(float, m_fHpLeftPercent, HpLeftPercent);
    CC_SYNTHESIZE(bool, m_bIsDead, IsDead);
    CC_SYNTHESIZE(int, m_nMaxHp, MaxHp);
    CC_SYNTHESIZE(int, m_nCurHp, CurHp);
    CC_SYNTHESIZE(bool, m_bHasEquip, HasEquip);

protected:
    // Every field starts neutral, so a record shown before it is filled draws an empty head.
    HeadIconData()
        : m_nIconId(0), m_nQuality(0), m_nStarCount(0), m_nGenre(0), m_bIsUpgradeMax(false), m_nUpgradeCount(0),
          m_bCanUpgrade(false), m_fStonePercent(0), m_bCanRiseStarMax(false), m_nRiseStarCount(0),
          m_bCanRiseStar(false), m_fRiseStonePercent(0), m_nSpeedCount(0), m_bIsOnBattle(false),
          m_bIsOnDefence(false), m_fHpLeftPercent(0), m_bIsDead(false), m_nMaxHp(0), m_nCurHp(0), m_bHasEquip(false)
    {
    }
};

// The record of a head in the team lists and of a friend's head.
class TeamHeadsVo : public cocos2d::CCObject
{
public:
    CREATE_FUNC(TeamHeadsVo);
    virtual bool init() { return true; }

    // A "PetConfig" id, the monster king's default model, or a head image id for other players.
    CC_SYNTHESIZE(int, m_nBaseId, BaseId);
    // The quality grade (the frame colour), as the roster's fillers write it and the heads show it; never a
    // quality identity.
    CC_SYNTHESIZE(int, m_nQuality, Quality);
    CC_SYNTHESIZE(int, m_nModel, Model);
    CC_SYNTHESIZE(bool, m_bIsBattle, IsBattle);
    CC_SYNTHESIZE(int, m_nCollectCount, CollectCount);
    CC_SYNTHESIZE(int, m_nGenre, Genre);
    CC_SYNTHESIZE(long long, m_llId, Id);
    CC_SYNTHESIZE(bool, m_bIsRole, IsRole);

protected:
    TeamHeadsVo()
        : m_nBaseId(0), m_nQuality(0), m_nModel(0), m_bIsBattle(false), m_nCollectCount(0), m_nGenre(0), m_llId(0),
          m_bIsRole(false)
    {
    }
};

#endif
