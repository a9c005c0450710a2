#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSKILLLAYER_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSKILLLAYER_H

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

class FightSite;
class HeroUnit;

// The unit info panel the battlefield shows while a finger rests on a living unit. So far it keeps which
// site and unit it was given; its head, name, hit points and skill list come with the panel's layout.
class FightSkillLayer : public CCWidgetLayer
{
public:
    FightSkillLayer();
    static FightSkillLayer* create();

    void setHPProgress(FightSite* pSite);
    // Monsters get no panel: it hides for them.
    void setInfoNode(HeroUnit* pUnit, int nSiteType);

    FightSite* getShownSite() const { return m_pShownSite; }
    long long getShownUnitId() const { return m_llUnitId; }
    int getShownUnitType() const { return m_nUnitType; }
    int getShownSiteType() const { return m_nSiteType; }

private:
    // Not retained: the panel only says which site it last read.
    FightSite* m_pShownSite;
    long long m_llUnitId;
    int m_nUnitType;
    int m_nSiteType;
};

#endif
