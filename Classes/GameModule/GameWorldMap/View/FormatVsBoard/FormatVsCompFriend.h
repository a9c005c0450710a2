#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATVSCOMPFRIEND_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATVSCOMPFRIEND_H

#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/SharedViews/Formation/FormatVsCompArena.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// The editor against a friend's current formation; the position id is the friend's player id. The
// friend screen starts the battle once the server accepts the challenge.
class FormatVsCompFriend : public FormatVsCompArena, public IGameFriendUIEvent
{
public:
    static FormatVsCompFriend* create() { return createKept(new FormatVsCompFriend()); }

    void onEnter() override;
    void onExit() override;
    void onBtnFightClick() override;
    void onChallengeFriend(int nResult) override;
};

#endif
