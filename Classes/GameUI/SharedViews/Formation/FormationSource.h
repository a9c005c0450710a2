#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONSOURCE_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONSOURCE_H

#include <vector>

#include "SharedModule/GameTeam/UnitType.h"

class HeadIconData;
class TeamHeadsVo;

// Told that one owned hero (or the unit standing for it) changed its equipment or its site.
class IFormationUnitChanges
{
public:
    virtual void recordPetChangeData(long long llTargetId, UnitType type) = 0;

protected:
    ~IFormationUnitChanges() = default;
};

// What the formation editor's parts read of the roster and the formations beyond their own widgets: the
// heads of the units, the owned heroes in the list's order, the user formation, and the changes of a unit.
// The composition root feeds it from the team's managers.
class IFormationSource
{
public:
    virtual ~IFormationSource() = default;

    // The head of a unit of the own roster (the role or an owned hero), without the upgrade mark.
    virtual void fillUnitHead(HeadIconData* pData, long long llTargetId, UnitType type) const = 0;
    // The team record of the king of that id, or of the owned hero of that server id.
    virtual void fillKingTeamHead(int nKingId, TeamHeadsVo* pRecord) const = 0;
    virtual void fillPetTeamHead(long long llServerId, TeamHeadsVo* pRecord) const = 0;
    // The server ids of the owned heroes, in the order the hero lists show them.
    virtual std::vector<long long> ownedPetIds() const = 0;
    // Whether the hero of that server id stands on the user formation.
    virtual bool onUserFormation(long long llPetId) const = 0;

    // The listener hears every changed unit until it stops; stopping one that never listened does nothing.
    virtual void listenUnitChanges(IFormationUnitChanges* pListener) = 0;
    virtual void stopUnitChanges(IFormationUnitChanges* pListener) = 0;
};

// Defined by the composition root, which knows the features behind it.
IFormationSource& formationSource();

#endif
