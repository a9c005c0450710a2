#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDVIEWPARTS_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDVIEWPARTS_H

#include <string>

#include "GameModule/GameAudio/SoundManager.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class FriendElementVo;

// What the friend screens' rows and boards share.
namespace FriendViewParts {

void playSound(int nAudioId);

// The friend limit of a level and VIP level: the level's "friendSize" plus the VIP level's "friendNumAdd";
// the level's own part goes to pLevelSize. A level or VIP level without its row counts 0, logged.
int friendLimit(int nLevel, int nVip, int* pLevelSize);

// A new head of the record's king, quality and stars in place of whatever the head button held. A quality
// identity without its row shows quality 0, logged.
void fillHead(cocos2d::ui::Widget* pHeadButton, const FriendElementVo* pFriend);

// Keeps the record shown in a slot: the new one retained, the old one released.
void holdRecord(FriendElementVo*& pSlot, FriendElementVo* pFriend);

// The player's own role: name, id, level and VIP level.
std::string ownName();
long long ownId();
int ownLevel();
int ownVip();

// The text of a key with its first placeholder filled.
std::string textWith(const char* pszKey, const std::string& strValue);
std::string text(const char* pszKey);

// A retained switch between the two named groups under the root.
CCWidgetBoxSwitch* makeSwitch(cocos2d::ui::Widget* pRoot, const char* pszFirst, const char* pszSecond);

// The world rectangle of a widget; empty without one.
cocos2d::CCRect worldRect(cocos2d::ui::Widget* pWidget);

}  // namespace FriendViewParts

#endif
