#ifndef GAMEMODULE_GAMEOTHERPLAYER_OTHERPLAYERSHARED_H
#define GAMEMODULE_GAMEOTHERPLAYER_OTHERPLAYERSHARED_H

#include "Common/Singleton.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"

// What several of the sources of this folder share.
namespace OtherPlayerShared {

inline ViewOtherPlayerManager* viewer()
{
    return Singleton<ViewOtherPlayerManager>::instance();
}

}  // namespace OtherPlayerShared

#endif
