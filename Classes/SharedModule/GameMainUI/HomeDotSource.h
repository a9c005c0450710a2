#ifndef GAMEMODULE_GAMEMAINUI_HOMEDOTSOURCE_H
#define GAMEMODULE_GAMEMAINUI_HOMEDOTSOURCE_H

#include <vector>

class MainUITipManager;

// A module that works out dots of the home screen from its own state and sets them.
class IHomeDotSource
{
public:
    virtual void reportHomeDots(MainUITipManager& tips) = 0;

protected:
    ~IHomeDotSource() = default;
};

// The modules whose dots MainUITipManager::checkSystemTipState works out again, in the order it asks
// them. The composition root lists them (GameRoot/HomeDotSources.cpp), so the dots' module names none.
std::vector<IHomeDotSource*> homeDotSources();

#endif
