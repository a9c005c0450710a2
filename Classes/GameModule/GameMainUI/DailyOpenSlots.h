#ifndef GAMEMODULE_GAMEMAINUI_DAILYOPENSLOTS_H
#define GAMEMODULE_GAMEMAINUI_DAILYOPENSLOTS_H

#include <ctime>
#include <string>

// The date each player last opened the home screen on this device, in the user defaults: slot i holds
// "name<i>" (the player id), "year<i>", "month<i>" and "day<i>" as a broken-down date gives them.
class DailyOpenSlots
{
public:
    // Stores today's date under the player's slot, taking a new slot for a player new to the device.
    // True when the player had opened it on this device before, on another day (or with a slot that
    // kept no date). Writes and flushes only when something changed.
    static bool markOpenToday(const std::string& strPlayerId, const struct tm& today);
};

#endif
