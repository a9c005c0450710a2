#pragma once

// What the network controller shows while the player waits on the server:
// the connect tip, the waiting tip of a slow reply, and their end. The board
// controller's tip node implements it; without one nothing is shown.
class INetWaitTip
{
public:
    virtual ~INetWaitTip() = default;
    virtual void showNetWaitForConnect() = 0;
    virtual void showNetWaitREQ() = 0;
    // Ends the wait sign; a tip shown since (a reply's own message) stays.
    virtual void stopNetWait() = 0;
};
