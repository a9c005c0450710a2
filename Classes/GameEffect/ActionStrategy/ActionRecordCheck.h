#ifndef GAMEEFFECT_ACTIONSTRATEGY_ACTIONRECORDCHECK_H
#define GAMEEFFECT_ACTIONSTRATEGY_ACTIONRECORDCHECK_H

#include <string>

#include "CoreNetwork/Protocol/FightProtocol.h"

class FightSite;

// A round comes from the server; one malformed unit action must not end the client nor stall the battle.
// The check hands the builders a copy of the action without the parts they cannot show: every part left
// out is logged with the round, the acting unit's key and what is wrong, and the rest of the action plays.
FightProtocol::UnitActionEventVO checkUnitAction(const FightProtocol::UnitActionEventVO& action);

// The site of a unit reference, or null for a unit type the battle does not know or a key without a site.
FightSite* findUnitSite(const FightProtocol::UnitIdVO& unit);
// True for the acting unit of an action that no unit does (over-time effects between turns).
bool isNoUnit(const FightProtocol::UnitIdVO& unit);
// A table name that becomes part of a file path: false (logged with the table's context) when it would
// leave its folder.
bool isUsableArmatureName(const std::string& strName, const char* pszContext, int nId);

#endif
