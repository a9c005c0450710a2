// The modules behind the home screen's dots, in the order they are asked.

#include "SharedModule/GameMainUI/HomeDotSource.h"

#include "Common/Singleton.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameEquip/EquipManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

// Builds a new list on each call, but the pointers in it lead to the shared singletons, so the
// caller must not delete them. Asking for the list also creates managers that do not exist yet. A
// further module must implement IHomeDotSource to be listed.
std::vector<IHomeDotSource*> homeDotSources()
{
    return {Singleton<BackpackManager>::instance(), Singleton<LuckDrawManager>::instance(),
            Singleton<TaskManager>::instance(),     Singleton<AchievementManager>::instance(),
            Singleton<MailManager>::instance(),     Singleton<FriendManager>::instance(),
            Singleton<PetEnlistManager>::instance(), Singleton<EquipManager>::instance()};
}
