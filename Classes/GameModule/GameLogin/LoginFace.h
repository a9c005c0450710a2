#ifndef GAMEMODULE_GAMELOGIN_LOGINFACE_H
#define GAMEMODULE_GAMELOGIN_LOGINFACE_H

// What the other features use of this one: the login manager with the role's attributes and purchases, the
// crystal cost records, the new-system, level and VIP rise boards, the login scene and board. They include
// this header only; the composition root reaches past it.

#include "GameModule/GameLogin/CrystalCostModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLogin/NewSystemUI.h"
#include "GameModule/GameLogin/UpgradeLevel.h"
#include "GameModule/GameLogin/VIPUpgradeLevel.h"
#include "GameModule/GameLogin/View/Login.h"
#include "GameModule/GameLogin/SceneLogin.h"

#endif
