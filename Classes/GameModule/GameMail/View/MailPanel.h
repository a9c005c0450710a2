#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILPANEL_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILPANEL_H

#include "GameUI/CommonUI/FramePanel.h"

class MailElementVo;
class MailMainView;
class MailWriteBoard;

// Where the mail window opens: on the mail list, or on the writing board.
enum EnterMailBoardTypeClient
{
    kEnterMailList = 0,
    kEnterMailWrite = 1,
};

// The mail window: the mail list or the writing board in its content area, both made on the first scene
// load and kept until the scene unloads. Other screens open it on the list or to write to a player.
class MailPanel : public FramePanel
{
public:
    MailPanel() = default;
    ~MailPanel() override;

    virtual int getEnterMailType() const { return m_nEnterType; }
    virtual void setEnterMailType(int nType) { m_nEnterType = nType; }
    virtual long long getFriendIdInMail() const { return m_llFriendIdInMail; }
    virtual void setFriendIdInMail(long long llPlayerId) { m_llFriendIdInMail = llPlayerId; }

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;
    const char* getModeuleName() override { return "ModuleMail"; }

    void openMainView();
    // A new mail (null), or a reply to the mail's sender.
    void openWriteBoard(MailElementVo* pMail);
    void openWriteBoardByFriendId(long long llPlayerId);
    void openMailBoardWithType(int nEnterType);
    MailMainView* getMailMainView() const { return m_pMailMainView; }
    MailWriteBoard* getWriteBoard() const { return m_pWriteBoard; }
    void playUIActionMainView();
    void playResBarFadeAction();

private:
    // Both made when missing; false when a layout could not be read.
    bool makeViews();

    int m_nEnterType = kEnterMailList;
    long long m_llFriendIdInMail = 0;
    MailMainView* m_pMailMainView = nullptr;
    MailWriteBoard* m_pWriteBoard = nullptr;
};

#endif
