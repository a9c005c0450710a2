#ifndef CORECONTROLLER_UICTRL_H
#define CORECONTROLLER_UICTRL_H

// What the game's Lua code may do to the screen: hold and release the board controller's
// interaction lock, which switches touch input off while any hold is taken.
class UICtrl
{
public:
    static void lockScreen();
    // Releases one hold; a release without a hold is the count lock's programming error.
    static void unlockScreen();
};

#endif
