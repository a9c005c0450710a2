/*
 * The login state is read and cleared on LoginManager; on a long absence the controller's
 * unuseRelogin runs before the clearing.
 */
#include "GameRoot/ClockLoginHandler.h"

#include "CoreController/GameController.h"
#include "GameModule/GameLogin/LoginManager.h"

bool ClockLoginHandler::getLoginState()
{
    return Singleton<LoginManager>::instance()->getLoginState();
}

void ClockLoginHandler::onLongAbsence()
{
    Singleton<GameController>::instance()->unuseRelogin();
    Singleton<LoginManager>::instance()->setLoginState(false);
}
