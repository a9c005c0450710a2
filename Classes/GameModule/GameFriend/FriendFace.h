#ifndef GAMEMODULE_GAMEFRIEND_FRIENDFACE_H
#define GAMEMODULE_GAMEFRIEND_FRIENDFACE_H

// What the other features use of this one: the friend manager, its records, the friend panel and the parts
// its views share. They include this header only; the composition root reaches past it.

#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/LeaveMsgClientVo.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameFriend/View/FriendViewParts.h"

#endif
