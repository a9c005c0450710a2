/*
 * Joins a player id and a suffix into one key, so roles with different ids keep separate values.
 */
#include "SharedModule/GameRole/RoleDefaultsKey.h"

const char* const kGuiderStepKeySuffix = "_GuiderStep";
const char* const kOpenFightKeySuffix = "_OpenFight";
const char* const kGuiderArenaKeySuffix = "_GuiderAreana";
const char* const kGuiderEliteKeySuffix = "_GuiderElite";

std::string makeRoleDefaultsKey(long long llPlayerId, const char* pszSuffix)
{
    // Id 42 with "_OpenFight" gives "42_OpenFight"; a null suffix gives the bare id, because a
    // null pointer must not be appended to a string.
    return std::to_string(llPlayerId) + (pszSuffix ? pszSuffix : "");
}
