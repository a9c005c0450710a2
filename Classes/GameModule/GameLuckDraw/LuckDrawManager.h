#ifndef GAMEMODULE_GAMELUCKDRAW_LUCKDRAWMANAGER_H
#define GAMEMODULE_GAMELUCKDRAW_LUCKDRAWMANAGER_H

#include "Common/CommonImp.h"
#include "Common/Notify.h"

// What the screens hear of the lottery module.
class ILuckDrawEvent
{
public:
    // The lottery information arrived.
    virtual void backGetLotteryInfo() {}

protected:
    ~ILuckDrawEvent() = default;
};

// The lottery module. Its draws and free periods come with the lottery feature; for now it asks for the
// lottery information, tells its listeners when it arrives and knows of no draw that can be made.
class LuckDrawManager : public IModule
{
public:
    std::string getModuleName() override { return "LuckDrawManager"; }

    // Whether a draw can be made now.
    bool checkCanLotter() const { return false; }
    // Sets red-dot hint 11 to checkCanLotter().
    void checkLuckDrawNeedHandle();
    // Where the lottery board was entered from.
    virtual int getEnterLotteryType() const { return m_nEnterLotteryType; }
    virtual void setEnterLotteryType(int nType) { m_nEnterLotteryType = nType; }
    // Asks for the lottery information; its arrival reaches the ILuckDrawEvent listeners.
    void reqSendGetLotteryInfo();

    NotifyContainer<ILuckDrawEvent> m_luckDrawEvents;

private:
    int m_nEnterLotteryType = 0;
};

#endif
