/*
 * Gives the battle's effects one object through which they act on the field and the HUD. A call is
 * passed on to the FightLayer or UIFight singleton, fetched at that moment, so the adapter keeps
 * no pointer and no state of its own. As a CCObject that outlives each battle, it can be the
 * target of a tree's step and still reach the layer the singleton then returns.
 */
#include "GameModule/GameFight/BattleStage.h"

#include "Common/Singleton.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "GameUI/SharedViews/HeroUnit.h"

namespace {

// The header only forward-declares the field's types, so it repeats the two sizes as numbers. If
// they drifted apart, a loop over siteAt would miss cells or ask for cells outside the grid.
static_assert(IBattleStage::kSideCount == FightLayer::kSideCount && IBattleStage::kGridSize == FightLayer::kGridSize,
              "the effects walk the field's grid");

// The battle's own field and HUD, looked up when an effect acts, as the effects did themselves.
class FieldAndHud : public IBattleStage
{
public:
    FightSite* siteOfUnit(const std::string& strUnitKey) override { return layer()->findFightSiteByID(strUnitKey); }
    FightSite* siteAt(int nSide, int nColumn, int nRow) override
    {
        return layer()->getFightSiteByIndex(nSide, nColumn, nRow);
    }
    FightSite* makeSite(HeroUnit* pUnit, int nSide, int nColumn, int nRow) override
    {
        return layer()->generateFightSiteByHeroUnit(pUnit, nSide, nColumn, nRow, false);
    }
    void placeSite(FightSite* pSite) override { layer()->placeFightSite(pSite); }

    cocos2d::CCNode* groundLayer() override { return layer()->getGroundLayer(); }
    cocos2d::CCNode* skyLayer() override { return layer()->getSkyLayer(); }
    void shade(bool bShaded) override { layer()->blackLayer(bShaded); }
    cocos2d::CCNode* field() override { return layer(); }
    cocos2d::CCPoint fieldHome() override { return layer()->getOrgPosition(); }

    void leaderAttackStarted() override { layer()->onLeaderAttackStart(); }
    void leaderAttackFinished() override { layer()->onLeaderAttackFinish(); }
    void won() override { layer()->onWin(); }
    void lost() override { layer()->onLost(); }

    SkillOptBar* skillBar() override { return hud()->getSkillOptBar(); }
    UnitBloodProgress* topHpBar(HeroUnit* pUnit) override
    {
        // The type is tested before the boss flag: a boss of type 1 gets the right-hand bar, and
        // the boss bar is left for bosses of other types.
        if (pUnit->getType() == 0) return hud()->getUnitProgressLeft();
        if (pUnit->getType() == 1) return hud()->getUnitProgressRight();
        return pUnit->isBoss() ? hud()->getUnitProgressBoss() : nullptr;
    }
    void showSkillName(FightSite* pSite, int nSkillId, bool bRight) override
    {
        hud()->showSkillName(pSite, nSkillId, bRight, FihtSlideBarSkillName);
    }

private:
    static FightLayer* layer() { return Singleton<FightLayer>::instance(); }
    static UIFight* hud() { return Singleton<UIFight>::instance(); }
};

}  // namespace

IBattleStage& battleStage()
{
    // Never destroyed: trees of the last battle may still hold it as a step's target at exit.
    static FieldAndHud* s_pStage = new FieldAndHud();
    return *s_pStage;
}
