#ifndef GAMEMODULE_GAMECLIENTCONFIG_CLIENTCONFIGFACE_H
#define GAMEMODULE_GAMECLIENTCONFIG_CLIENTCONFIGFACE_H

// What the other features use of this one: the settings board. They include this header only; the
// composition root reaches past it.

#include "GameModule/GameClientConfig/view/ClientSetConfig.h"

#endif
