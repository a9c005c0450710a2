#ifndef GAMEMODULE_GAMEFRIEND_FRIENDLIMIT_H
#define GAMEMODULE_GAMEFRIEND_FRIENDLIMIT_H

// The friend limit of a level and VIP level: the level's "friendSize" plus the VIP level's "friendNumAdd";
// the level's own part goes to pLevelSize. A level or VIP level without its row counts 0, logged.
int friendLimit(int nLevel, int nVip, int* pLevelSize);

#endif
