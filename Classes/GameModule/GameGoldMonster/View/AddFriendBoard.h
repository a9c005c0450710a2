#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_ADDFRIENDBOARD_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_ADDFRIENDBOARD_H

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// The tower's recommendation of another player as a friend: the player's monster-king head, name and
// level, with a button that asks for the friendship and one that ignores it; a tap outside closes it.
class AddFriendBoard : public FloatTouchBoard
{
public:
    static const float kGuideDelay;

    // Null (logged) when the layout lacks a widget.
    static AddFriendBoard* create(const GoldMstProtocol::FriendRecommendVO& recommend);
    using FloatTouchBoard::init;
    virtual bool init(const GoldMstProtocol::FriendRecommendVO& recommend);
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onOpen() override;

    void handleIgnore(cocos2d::ui::Button* pButton);
    void handleAddFriend(cocos2d::ui::Button* pButton);
    void delayTimeCallback();

    long long getPlayerId() const { return m_llPlayerId; }
    cocos2d::ui::Label* getNameLabel() const { return m_pNameLabel; }

private:
    cocos2d::ui::Label* m_pNameLabel = nullptr;
    cocos2d::ui::Label* m_pLevelLabel = nullptr;
    cocos2d::ui::Widget* m_pModelLayer = nullptr;
    long long m_llPlayerId = 0;
};

#endif
