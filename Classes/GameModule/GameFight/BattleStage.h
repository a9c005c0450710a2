#ifndef GAMEMODULE_GAMEFIGHT_BATTLESTAGE_H
#define GAMEMODULE_GAMEFIGHT_BATTLESTAGE_H

#include <string>

#include "cocos2d.h"

class FightSite;
class HeroUnit;
class SkillOptBar;
class UnitBloodProgress;

// The battle's field and HUD as its effects act on them: the sites of the units, the layers the effects
// are drawn on, the field's shade and shake, the leader's attack and the battle's end, the skill bar, the
// hit-point bars at the top and the skill's name. The battle defines it (BattleStage.cpp); the effects
// reach the field and the HUD through it only. A CCObject, so that a step of an effect's tree can call it.
class IBattleStage : public cocos2d::CCObject
{
public:
    static const int kSideCount = 2;
    static const int kGridSize = 3;

    // The site of the unit with the key (its type and id), of the site at the side, column and row; null
    // when there is none.
    virtual FightSite* siteOfUnit(const std::string& strUnitKey) = 0;
    virtual FightSite* siteAt(int nSide, int nColumn, int nRow) = 0;
    // A site made for a unit called up in the battle, placed later (placeSite).
    virtual FightSite* makeSite(HeroUnit* pUnit, int nSide, int nColumn, int nRow) = 0;
    virtual void placeSite(FightSite* pSite) = 0;

    virtual cocos2d::CCNode* groundLayer() = 0;
    virtual cocos2d::CCNode* skyLayer() = 0;
    // The shade over the field while a skill plays.
    virtual void shade(bool bShaded) = 0;
    // The field as a shake moves it, and where it rests.
    virtual cocos2d::CCNode* field() = 0;
    virtual cocos2d::CCPoint fieldHome() = 0;

    // Steps of an effect's tree (callfunc_selector): the own leader's attack starts and ends, the battle
    // is won or lost.
    virtual void leaderAttackStarted() = 0;
    virtual void leaderAttackFinished() = 0;
    virtual void won() = 0;
    virtual void lost() = 0;

    virtual SkillOptBar* skillBar() = 0;
    // The bar at the top for the unit's side (its type 0 or 1), or the boss's; null for any other unit.
    virtual UnitBloodProgress* topHpBar(HeroUnit* pUnit) = 0;
    // The skill's name slides in beside the site.
    virtual void showSkillName(FightSite* pSite, int nSkillId, bool bRight) = 0;
};

IBattleStage& battleStage();

#endif
