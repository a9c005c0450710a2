#ifndef GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSITE_H
#define GAMEMODULE_GAMEFIGHT_VIEW_FIGHTSITE_H

#include "CoreNetwork/Protocol/MapProtocol.h"
#include "cocos-ext.h"
#include "cocos2d.h"

class FightLayer;
class FightSiteNode;
class HeroUnit;
class UnitStatusBar;

// What stands in one grid cell for one unit: the unit between its bottom and top effect layers, the
// target ring that marks the role's target and the combination effect.
class FightSite : public cocos2d::CCNode, public MapProtocol::IMsgEvent
{
public:
    enum SiteType
    {
        SiteTypeLeft = 0,
        SiteTypeRight = 1,
    };

    explicit FightSite(SiteType eType);
    static FightSite* create(SiteType eType);

    // A new unit takes the place of the one standing here; null only clears the site.
    void setHeroUnit(HeroUnit* pUnit);
    HeroUnit* getHeroUnit() const { return m_pHeroUnit; }
    SiteType getSiteType() const { return m_eSiteType; }
    void setFightLayer(FightLayer* pLayer) { m_pFightLayer = pLayer; }
    void setX(int nX) { m_nX = nX; }
    int getX() const { return m_nX; }
    void setY(int nY) { m_nY = nY; }
    int getY() const { return m_nY; }
    // The slot holding this site, or null when it was made without a place (summons).
    FightSiteNode* getFightSiteNode();

    void showTargetRing(bool bShow);
    bool isShowTargetRing() const { return m_bShowRing; }
    cocos2d::extension::CCArmature* getTargetRing() const { return m_pTargetRing; }

    // Where a melee attacker from that site stops in front of this one, in world space.
    cocos2d::CCPoint getFrontSiteWorldPoint(FightSite* pAttacker);
    // This site's position in the battlefield's space; the site must stand in a slot.
    cocos2d::CCPoint getLocationInFightLayer();

    // The body fades in (summons, revivals) or out (deaths) over a second; the call, when given, follows.
    void playAppearAnimate(cocos2d::CCCallFunc* pCall);
    void playDisappearAnimate(cocos2d::CCCallFunc* pCall);

    void addTopEffect(cocos2d::CCNode* pNode);
    void addBottomEffect(cocos2d::CCNode* pNode);
    cocos2d::CCNode* getTopEffectLayer() const { return m_pTopEffectLayer; }
    cocos2d::CCNode* getBottomEffectLayer() const { return m_pBottomEffectLayer; }
    // Shown while a unit stands here; the bars and buff effects of that unit.
    UnitStatusBar* getUnitStatusBar() const { return m_pStatusBar; }

private:
    void onAppearComplete();
    void onDisappearComplete();
    void onCombinationMovement(cocos2d::extension::CCArmature* pArmature,
                               cocos2d::extension::MovementEventType eType, const char* pszMovement);
    void runBodyFade(cocos2d::CCFiniteTimeAction* pFade, cocos2d::SEL_CallFunc completion, cocos2d::CCCallFunc* pCall);

    FightLayer* m_pFightLayer;
    SiteType m_eSiteType;
    HeroUnit* m_pHeroUnit;
    bool m_bShowRing;
    int m_nX;
    int m_nY;
    cocos2d::CCNode* m_pBottomEffectLayer;
    cocos2d::CCNode* m_pUnitLayer;
    cocos2d::CCNode* m_pTopEffectLayer;
    UnitStatusBar* m_pStatusBar;
    cocos2d::extension::CCArmature* m_pTargetRing;
    cocos2d::extension::CCArmature* m_pCombination;
};

#endif
