#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERPANEL_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERPANEL_H

#include "CCConsole.h"
#include "GameUI/CommonUI/FramePanel.h"

// Another player's profile. Its heroes and messages come with the profile screens; until then it opens
// as an empty module window.
class OtherPlayerPanel : public FramePanel
{
public:
    // The player's own leave messages; until they come with the profile screens, the empty window.
    void OpenMyMsgListBoard() { pushUIBoard(true, nullptr, true, true); }
    // Shows the profile of the player just fetched; until the profile view comes the open window
    // stays as it is.
    virtual void openFriendInfoView() { cocos2d::CCLog("OtherPlayerPanel: the profile view shows the player fetched"); }
};

#endif
