#ifndef GAMEMODULE_GAMEROLE_ROLEDEFAULTSKEY_H
#define GAMEMODULE_GAMEROLE_ROLEDEFAULTSKEY_H

#include <string>

// Suffixes of the per-role user defaults.
extern const char* const kGuiderStepKeySuffix;  // "_GuiderStep": the tutorial step
extern const char* const kOpenFightKeySuffix;   // "_OpenFight": the opening battle is still due
extern const char* const kGuiderArenaKeySuffix;  // "_GuiderAreana": the arena guide was shown
extern const char* const kGuiderEliteKeySuffix;  // "_GuiderElite": the elite-stage guide was shown

// The user-default key of a per-role value: the whole 64-bit player id in decimal, then the suffix.
// Ids below 2^31 give the texts earlier versions wrote, so their values are found again.
std::string makeRoleDefaultsKey(long long llPlayerId, const char* pszSuffix);

#endif
