#ifndef GAMEMODULE_SHAREDRECORDCLASSES_H
#define GAMEMODULE_SHAREDRECORDCLASSES_H

// Registers the record and table classes of the shared records (role levels, rewards and the drop and
// reward rows they read, monsters and heroes, skills, prestige, unlock conditions, sound) with the
// record factory, so their tables load as those classes.
void registerSharedRecordClasses();

#endif
