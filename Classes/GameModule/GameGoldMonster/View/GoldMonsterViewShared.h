#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONSTERVIEWSHARED_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONSTERVIEWSHARED_H

#include <string>

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"

// What several of the views of this folder share.
namespace GoldMonsterViewShared {

// The text of a key in the player's language.
inline std::string text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

}  // namespace GoldMonsterViewShared

#endif
