#ifndef GAMEMODULE_GAMEFIGHT_VIEW_UNITBLOODPROGRESS_H
#define GAMEMODULE_GAMEFIGHT_VIEW_UNITBLOODPROGRESS_H

#include "cocos2d.h"

// One of the HUD's large hit-point bars (left king, right king, boss). So far it keeps the values it was
// last given; its layered drawing comes with the rest of the HUD.
class UnitBloodProgress : public cocos2d::CCObject
{
public:
    static UnitBloodProgress* create();

    void updateBossHP(float fHp, float fMaxHp, bool bAnimate);

    float getHp() const { return m_fHp; }
    float getMaxHp() const { return m_fMaxHp; }
    bool wasAnimated() const { return m_bAnimated; }
    // How often the bar was updated, so a change to the same values is seen too.
    int getUpdateCount() const { return m_nUpdates; }

private:
    float m_fHp = 0.0f;
    float m_fMaxHp = 0.0f;
    bool m_bAnimated = false;
    int m_nUpdates = 0;
};

#endif
