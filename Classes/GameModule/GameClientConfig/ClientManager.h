#ifndef GAMEMODULE_GAMECLIENTCONFIG_CLIENTMANAGER_H
#define GAMEMODULE_GAMECLIENTCONFIG_CLIENTMANAGER_H

#include <string>

#include "Common/CommonImp.h"

// The settings module: tells the game server whether the player takes push messages. It keeps no state;
// the switches themselves live in the user defaults.
class ClientManager : public IModule
{
public:
    std::string getModuleName() override { return "ClientManager"; }
    // The user module's replies reach the module's listener, which has nothing to do with them.
    void startRun() override;
    void stopRun() override;

    // 1 turns push messages off, 0 on. Sent without a reply callback.
    void reqSendSetReceivePushMsgState(int nState);
};

#endif
