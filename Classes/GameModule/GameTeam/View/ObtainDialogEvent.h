#ifndef GAMEMODULE_GAMETEAM_VIEW_OBTAINDIALOGEVENT_H
#define GAMEMODULE_GAMETEAM_VIEW_OBTAINDIALOGEVENT_H

// Apart from the dialog, whose header reaches the backpack, so a board that hears it stays light.

// Told when the player follows a way of the source dialog to another screen; closing it otherwise says
// nothing.
class IObtainDialogEvent
{
public:
    virtual void onObtainDialogClose() = 0;

protected:
    ~IObtainDialogEvent() = default;
};

#endif
