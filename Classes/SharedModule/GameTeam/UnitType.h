#ifndef GAMEMODULE_GAMETEAM_UNITTYPE_H
#define GAMEMODULE_GAMETEAM_UNITTYPE_H

// What stands on a formation site, as an integer and as its decimal text; the text "-1" marks an
// empty site.
enum UnitType
{
    kUnitRole = 0,
    kUnitPet = 2,
    kUnitMonster = 4,
};

#endif
