#ifndef GAMEMODULE_GAMEFIGHT_VIEW_UNITSTATUSBAR_H
#define GAMEMODULE_GAMEFIGHT_VIEW_UNITSTATUSBAR_H

#include <map>

#include "cocos-ext.h"
#include "cocos2d.h"

class ClipXXProgress;
class FightSite;
class HeroUnit;
class ValueProgress;

// The small bars drawn with the unit of a grid cell (hit points; mana, hidden in battle) and the looping
// effect armatures its buffs put on the cell while they last. The cell owns it.
class UnitStatusBar : public cocos2d::CCNode
{
public:
    // The site is not retained: it owns the bar.
    static UnitStatusBar* create(FightSite* pSite);
    virtual ~UnitStatusBar();

    ValueProgress* getHPProgress() const { return m_pHPProgress; }
    ClipXXProgress* getMPProgress() const { return m_pMPProgress; }

    // A buff shows its effects once however often it is added; its removal takes them all away.
    void setBuffIcon(int nBuffId, bool bAdded, HeroUnit* pUnit);
    // No buff effects left, both bars empty.
    void reset();
    void hideMp();
    void hideHPMP();

    // The effect armatures shown for a buff; null when the buff shows none.
    cocos2d::CCArray* getBuffEffects(int nBuffId) const;
    cocos2d::CCSprite* getHPFrame() const { return m_pHPFrame; }
    cocos2d::CCSprite* getMPFrame() const { return m_pMPFrame; }

private:
    explicit UnitStatusBar(FightSite* pSite);
    bool initStatusBar();
    // The armatures of one buff's effect list, each on the cell's top or bottom layer.
    cocos2d::CCArray* showBuffEffects(const std::string& strEffects);
    cocos2d::extension::CCArmature* createEffectArmature(const std::string& strEntry);
    static void removeEffects(cocos2d::CCArray* pEffects);

    FightSite* m_pFightSite;
    ValueProgress* m_pHPProgress;
    ClipXXProgress* m_pMPProgress;
    // Buff id to its effect armatures (retained).
    std::map<int, cocos2d::CCArray*> m_buffEffects;
    cocos2d::CCSprite* m_pMPFrame;
    cocos2d::CCSprite* m_pHPFrame;
};

#endif
