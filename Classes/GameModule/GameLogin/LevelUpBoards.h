#ifndef GAMEMODULE_GAMELOGIN_LEVELUPBOARDS_H
#define GAMEMODULE_GAMELOGIN_LEVELUPBOARDS_H

#include <vector>

// Told when the new-system board has flown its icons home and closed.
class INewSystemUIAction
{
public:
    virtual void newSystemUIActionOver() = 0;

protected:
    ~INewSystemUIAction() = default;
};

// The two boards that celebrate a rise of the player's level, as the screens that show them see them: the
// level-up board and the board of the game systems the new level opens. Their views are the login
// feature's own (View/UpgradeLevel.h, View/NewSystemUI.h).
namespace LevelUpBoards {
// The ConditionConfig ids of the systems that open at exactly the player's level, in table order.
void newSystems(std::vector<int>& systems);
// Pushes the level-up board over the screen; whether it is open.
void showLevelUp();
bool levelUpOpen();
// Pushes the new-system board over the screen with the icons of those systems.
void showNewSystems(const std::vector<int>& systems);
// The listener hears the new-system board close until it stops; stopping is safe after the board's end.
void listenNewSystems(INewSystemUIAction* pListener);
void stopNewSystems(INewSystemUIAction* pListener);
}  // namespace LevelUpBoards

#endif
