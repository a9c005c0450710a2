#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDVIEWPARTS_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDVIEWPARTS_H

#include <string>

#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendLimit.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class FriendElementVo;

// What the friend screens' rows and boards share, with what the rows and boards of every feature share.
namespace FriendViewParts {

using namespace ::ViewParts;

// A new head of the record's king, quality and stars in place of whatever the head button held. A quality
// identity without its row shows quality 0, logged.
void fillHead(cocos2d::ui::Widget* pHeadButton, const FriendElementVo* pFriend);

// Keeps the record shown in a slot: the new one retained, the old one released.
void holdRecord(FriendElementVo*& pSlot, FriendElementVo* pFriend);

}  // namespace FriendViewParts

#endif
