#ifndef GAMEMODULE_GAMEFIGHT_VIEW_ACTIONSTRATEGY_ACTIONSTRATEGY_H
#define GAMEMODULE_GAMEFIGHT_VIEW_ACTIONSTRATEGY_ACTIONSTRATEGY_H

#include "CoreNetwork/Protocol/FightProtocol.h"

class CCSerialState;

// Turns one unit action of a server round into presentation states appended to the serial state, built
// on the battle's clock. The action is checked first: parts naming what the battle cannot show are
// logged and left out, and the rest still plays.
void doMakeFightEventActionOnce(const FightProtocol::UnitActionEventVO& action, CCSerialState* pSerial);

#endif
