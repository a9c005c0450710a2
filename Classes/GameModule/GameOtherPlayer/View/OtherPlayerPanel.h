#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERPANEL_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_OTHERPLAYERPANEL_H

#include <string>

#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameUI/CommonUI/FramePanel.h"

class MsgListTipsBoard;
class OtherPlayerDetailPanel;
class OtherPlayerMainView;
class WriteMsgBoard;

// Another player's profile in a module window with two pages, the profile view and the attribute detail
// with its pet tabs, and the two leave-message boards: the list of a board (the player's own or the
// viewed player's) and the writing board to the viewed player. The return button on the detail goes back
// to the profile; on the profile it closes the window. Closing it ends the viewing, so a later message
// reply fills the player's own board.
class OtherPlayerPanel : public FramePanel, public IViewOtherDetailEvent
{
public:
    static const char* const kProfileTitle;
    static const char* const kDetailTitle;

    OtherPlayerPanel() = default;
    ~OtherPlayerPanel() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    const char* getModeuleName() override { return m_strModuleName.c_str(); }
    void setModeuleName(const char* pszName) override { m_strModuleName = pszName ? pszName : ""; }
    virtual void setisShowing(bool bShowing) { m_bShowing = bShowing; }

    // The player's own leave messages; works before any scene load made the list board.
    void OpenMyMsgListBoard();
    // The writing board to the board of the player viewed.
    void openWriteMsgBoard();
    // The viewed player's messages arrived while the profile is open: their list opens.
    void onUpdateLeaveMsgList() override;
    // The profile view of the player viewed.
    void openFriendInfoView();
    // The attribute detail, the sheet starting on the role with the pets of the formation.
    void openOtherAttrPanel();

    MsgListTipsBoard* getMsgListBoard() const { return m_pMsgListBoard; }
    OtherPlayerMainView* getMainView() const { return m_pMainView; }
    OtherPlayerDetailPanel* getDetailPanel() const { return m_pDetailPanel; }

private:
    void makeMsgBoards();
    void showPage(CCWidgetLayer* pPage, const char* pszTitle);

    bool m_bShowing = false;
    std::string m_strModuleName;
    OtherPlayerMainView* m_pMainView = nullptr;
    OtherPlayerDetailPanel* m_pDetailPanel = nullptr;
    MsgListTipsBoard* m_pMsgListBoard = nullptr;
    WriteMsgBoard* m_pWriteMsgBoard = nullptr;
    bool m_bListening = false;
};

#endif
