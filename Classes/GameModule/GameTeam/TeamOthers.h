#ifndef GAMEMODULE_GAMETEAM_TEAMOTHERS_H
#define GAMEMODULE_GAMETEAM_TEAMOTHERS_H

#include <vector>

#include "SharedModule/GameTeam/UnitType.h"

class FormationElementVo;
class PetElementVo;
namespace PetProtocol {
struct PetVO;
}

// What the team's modules read of the units other features hold: the profile being fetched (the viewed
// player's formation and heroes) and the equipment tower's two formations with their units' hit points.
// The composition root provides it (GameRoot/TeamSources.cpp), so the team names neither feature.
class ITeamOthers
{
public:
    // The profile: whether a fetch runs, the viewed player's formation, one of the heroes its fetch read,
    // and the heroes its fetch reads now.
    virtual bool profileFetching() const = 0;
    virtual FormationElementVo* viewedFormation() const = 0;
    virtual PetElementVo* viewedHero(long long llServerId) const = 0;
    virtual void takeViewedHeroes(const std::vector<PetProtocol::PetVO>& pets) = 0;
    // The equipment tower: the player's formation, the enemy's, and a unit's hit points in either.
    virtual FormationElementVo* towerOwnFormation() const = 0;
    virtual FormationElementVo* towerEnemyFormation() const = 0;
    virtual void towerUnitHp(long long llTargetId, UnitType type, int& nMaxHp, int& nCurHp, bool bOwn) const = 0;

protected:
    ~ITeamOthers() = default;
};

ITeamOthers& teamOthers();

#endif
