#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDPANEL_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

class FriendMainView;
class FriendMoreCtrlTipBoard;

// The friends window: the friends view, made on the first scene load and kept until the scene unloads,
// and the action board of a friend row. It opens with the layout's "Animation0" and closes with
// "Animation1".
class FriendPanel : public FramePanel
{
public:
    FriendPanel() = default;
    ~FriendPanel() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    void _onCloseButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type) override;
    const char* getModeuleName() override { return "ModuleFriendTitle"; }

    // Opens the action board on the friend.
    void openMoreCtrlBoard(long long llPlayerId);
    void playUIActionMainView();
    void playResBarFadeAction();
    void onCloseButton(float fDelay);

private:
    FriendMainView* m_pFriendMainView = nullptr;
    FriendMoreCtrlTipBoard* m_pMoreCtrlBoard = nullptr;
};

#endif
