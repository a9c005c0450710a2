#ifndef GAMEUI_COMPONENT_UNITRECORDS_H
#define GAMEUI_COMPONENT_UNITRECORDS_H

#include <optional>
#include <string>

#include "SharedModule/GameTeam/UnitType.h"

class HeadIconData;

// What the unit heads, goods icons and star rows read of the heroes' records; the team feeds it.
class IUnitRecords
{
public:
    virtual ~IUnitRecords() = default;

    // The most stars a hero reaches by the ordinary rise.
    virtual int topNormalStar() const = 0;
    // The head icon of the hero with the base id; none when no hero has it.
    virtual std::optional<std::string> heroHeadIcon(int nBaseId) const = 0;
    // The stars of the hero the soul stone belongs to; none when it belongs to no hero.
    virtual std::optional<int> heroStarsOfStone(int nStoneId) const = 0;
    // The head of the hero with the base id, as a reward shows it.
    virtual void fillHeroHead(HeadIconData* pData, int nBaseId) const = 0;
    // The head of a unit of the player whose details are looked at.
    virtual void fillOtherPlayerHead(HeadIconData* pData, long long llTargetId, UnitType type) const = 0;
};

// Defined by the composition root, which knows the feature behind it.
IUnitRecords& unitRecords();

#endif
