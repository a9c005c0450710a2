#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERPANEL_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERPANEL_H

#include "CCConsole.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/CommonUI/FramePanel.h"

class MsgListTipsBoard;
class WriteMsgBoard;

// Another player's profile, and the two leave-message boards: the list of a board (the player's own or
// the viewed player's) and the writing board to the viewed player. Its heroes come with the profile
// screens; until then it opens as an empty module window. Closing it ends the viewing, so a later
// message reply fills the player's own board.
class OtherPlayerPanel : public FramePanel, public IViewOtherDetailEvent
{
public:
    OtherPlayerPanel() = default;
    ~OtherPlayerPanel() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;

    // The player's own leave messages; works before any scene load made the list board.
    void OpenMyMsgListBoard();
    // The writing board to the board of the player viewed.
    void openWriteMsgBoard();
    // The viewed player's messages arrived while the profile is open: their list opens.
    void onUpdateLeaveMsgList() override;
    // Shows the profile of the player just fetched; until the profile view comes the open window
    // stays as it is.
    virtual void openFriendInfoView() { cocos2d::CCLog("OtherPlayerPanel: the profile view shows the player fetched"); }

    MsgListTipsBoard* getMsgListBoard() const { return m_pMsgListBoard; }
    WriteMsgBoard* getWriteMsgBoard() const { return m_pWriteMsgBoard; }

private:
    void makeMsgBoards();

    MsgListTipsBoard* m_pMsgListBoard = nullptr;
    WriteMsgBoard* m_pWriteMsgBoard = nullptr;
    bool m_bListening = false;
};

#endif
