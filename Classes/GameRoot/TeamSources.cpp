// The features whose units the team's modules read: the profile and the equipment tower.

#include "GameModule/GameTeam/TeamOthers.h"

#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"

namespace {

class FeatureTeamOthers : public ITeamOthers
{
public:
    bool profileFetching() const override { return viewer()->getIsReqOtherInfo(); }
    FormationElementVo* viewedFormation() const override { return viewer()->getOtherPlayerFormation(); }
    PetElementVo* viewedHero(long long llServerId) const override { return viewer()->getPetDetailById(llServerId); }
    void takeViewedHeroes(const std::vector<PetProtocol::PetVO>& pets) override { viewer()->respPetListFromOther(pets); }

    FormationElementVo* towerOwnFormation() const override { return tower()->getMyFormatElementTower(); }
    FormationElementVo* towerEnemyFormation() const override { return tower()->getEnemyFormatTower(); }
    void towerUnitHp(long long llTargetId, UnitType type, int& nMaxHp, int& nCurHp, bool bOwn) const override
    {
        tower()->getPetHpDetail(llTargetId, type, nMaxHp, nCurHp, bOwn);
    }

private:
    static ViewOtherPlayerManager* viewer() { return Singleton<ViewOtherPlayerManager>::instance(); }
    static EquipTowerManager* tower() { return Singleton<EquipTowerManager>::instance(); }
};

}  // namespace

// Never destroyed: modules that end at exit, after the statics of this file, may still ask it.
ITeamOthers& teamOthers()
{
    static FeatureTeamOthers* s_pOthers = new FeatureTeamOthers();
    return *s_pOthers;
}
