#ifndef GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONSOURCE_H
#define GAMEUI_SHAREDVIEWS_FORMATION_FORMATIONSOURCE_H

#include <optional>
#include <string>
#include <vector>

#include "SharedModule/GameTeam/PetChangeListener.h"
#include "SharedModule/GameTeam/UnitType.h"

class DataEntry;
class FormationElementVo;
class HeadIconData;
class TeamHeadsVo;

// What the formation editor's parts read and ask of the roster, the formations and the battle beyond their
// own widgets: the heads of the units, the owned heroes in the list's order, the formations the grids show
// and edit, the changes of a unit. A formation is the team's record: the parts only hand it back here. The
// composition root feeds it from the team's, the kings' and the battle's managers.
class IFormationSource
{
public:
    // A unit on a site of a formation, as the enemy grids draw it.
    struct SiteUnit
    {
        std::string strSite;
        long long llTargetId = 0;
        int nType = 0;
        std::string strModel;
        int nBaseId = 0;
    };

    virtual ~IFormationSource() = default;

    // The head of a unit of the own roster (the role or an owned hero), without the upgrade mark.
    virtual void fillUnitHead(HeadIconData* pData, long long llTargetId, UnitType type) const = 0;
    // The team record of the king of that id, or of the owned hero of that server id.
    virtual void fillKingTeamHead(int nKingId, TeamHeadsVo* pRecord) const = 0;
    virtual void fillPetTeamHead(long long llServerId, TeamHeadsVo* pRecord) const = 0;
    // The server ids of the owned heroes, in the order the hero lists show them.
    virtual std::vector<long long> ownedPetIds() const = 0;
    // The head of a monster of the monster table.
    virtual void fillMonsterHead(HeadIconData* pData, int nMonsterId) const = 0;
    // The genre of the king of that id; none for a king of no record.
    virtual std::optional<int> kingGenre(int nKingId) const = 0;

    // The user formation, its id and its sites (null when the player has none), and that of another id.
    virtual FormationElementVo* userFormation() const = 0;
    virtual int userFormationId() const = 0;
    virtual DataEntry* formationSites(int nFormationId) const = 0;
    // Whether the hero of that server id stands on the user formation.
    virtual bool onUserFormation(long long llPetId) const = 0;
    // Whether the user formation holds as many units as its level allows.
    virtual bool userFormationFull() const = 0;
    // Asks the formation module to put the unit on a site of the user formation (bFlag: the new hero takes
    // over the equipment of the one it replaces).
    virtual void placeOnUserFormation(int nSite, long long llTargetId, int nType, bool bFlag) = 0;
    // Whether the formation holds that unit, and whether a unit stands on that site.
    virtual bool formationHolds(FormationElementVo* pFormation, long long llTargetId, int nType) const = 0;
    virtual bool formationSiteTaken(FormationElementVo* pFormation, int nSite) const = 0;

    // Another player's formation: its units in site order, handed to the battle fought against it; the
    // quality of one of its units as last received (0 before), and the head of such a unit.
    virtual std::vector<SiteUnit> formationUnits(FormationElementVo* pFormation) const = 0;
    virtual void handToBattle(FormationElementVo* pFormation) = 0;
    virtual int otherUnitQuality(long long llTargetId, int nType) const = 0;
    virtual void fillOtherUnitHead(HeadIconData* pData, long long llTargetId, UnitType type, int nBaseId) const = 0;

    // The listener hears every changed unit until it stops; stopping one that never listened does nothing.
    virtual void listenUnitChanges(IPetChangeRecordEvent* pListener) = 0;
    virtual void stopUnitChanges(IPetChangeRecordEvent* pListener) = 0;
};

// Defined by the composition root, which knows the features behind it.
IFormationSource& formationSource();

#endif
