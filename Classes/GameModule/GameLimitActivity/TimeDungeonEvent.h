#ifndef GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONEVENT_H
#define GAMEMODULE_GAMELIMITACTIVITY_TIMEDUNGEONEVENT_H

// Told by the time-dungeon module.
class ITimeDungeonEvent
{
public:
    // The stage list of the dungeon is in the manager.
    virtual void backListCustoms(int) {}
    // The server accepted the last fight request.
    virtual void backTimeDungeonFight() {}

protected:
    ~ITimeDungeonEvent() = default;
};

#endif
