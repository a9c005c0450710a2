#ifndef GAMEROOT_GAMEDATASETUP_H
#define GAMEROOT_GAMEDATASETUP_H

class GameData;

// Registers the record and table classes of the data layer, the formulas, every feature and the
// screens' shared tips with the record factory, so the catalogue's tables load as those classes. Each folder registers its own
// classes; this is the one place that calls them all. Calling it again changes nothing.
void registerGameRecordClasses();

// The one way to fill a registry with the game's tables: registers the record classes, then loads
// every table the registry lists.
void registerAndLoadTables(GameData& data);

#endif
