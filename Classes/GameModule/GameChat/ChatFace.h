#ifndef GAMEMODULE_GAMECHAT_CHATFACE_H
#define GAMEMODULE_GAMECHAT_CHATFACE_H

// What the other features use of this one: the chat manager and the chat panel. They include this header
// only; the composition root reaches past it.

#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameChat/View/ChatPanel.h"

#endif
