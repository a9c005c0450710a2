#ifndef GAMEMODULE_GAMELUCKDRAW_LUCKDRAWMANAGER_H
#define GAMEMODULE_GAMELUCKDRAW_LUCKDRAWMANAGER_H

#include "Common/CommonImp.h"

// The lottery module. Its draws and free periods come with the lottery feature; for now it knows of no
// draw that can be made.
class LuckDrawManager : public IModule
{
public:
    std::string getModuleName() override { return "LuckDrawManager"; }

    // Asks for the lottery information; the reply reaches the lottery module's listeners.
    void reqSendGetLotteryInfo();
    // Whether a draw can be made now.
    bool checkCanLotter() const { return false; }
    // Sets red-dot hint 11 to checkCanLotter().
    void checkLuckDrawNeedHandle();
};

#endif
