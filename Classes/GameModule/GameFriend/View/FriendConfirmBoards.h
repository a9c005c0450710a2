#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDCONFIRMBOARDS_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDCONFIRMBOARDS_H

#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCAlignNode;
class FriendElementVo;

// What the friend screens' small boards share: the layout built on init, its buttons routed to
// onUIButton, and a close on the next frame for a board whose player is gone.
class FriendTipBoard : public TipPanel
{
public:
    bool init() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton) = 0;

    // False when the layout lacked a widget the board needs.
    bool isComplete() const { return m_bComplete; }

protected:
    virtual const char* layoutFile() const = 0;
    // Finds the widgets after the layout is built; false when one is missing.
    virtual bool bindWidgets(cocos2d::ui::Widget* pRoot) = 0;
    // Logs why and closes the board once its opening is over.
    void closeSoon(const char* pszWhy, long long llPlayerId);
    void closeNow(float);

    bool m_bComplete = false;
};

// Asks before a friend is removed: "<pre> <name> <tail>" in one centred row.
class FriendRemoveConfirmBoard : public FriendTipBoard
{
public:
    static FriendRemoveConfirmBoard* create();
    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    virtual long long getFriendId() const { return m_lFriendId; }
    virtual void setFriendId(long long llPlayerId) { m_lFriendId = llPlayerId; }
    CCAlignNode* getAlignNode() const { return m_pAlignNode; }

protected:
    const char* layoutFile() const override;
    bool bindWidgets(cocos2d::ui::Widget* pRoot) override;

private:
    long long m_lFriendId = 0;
    cocos2d::ui::Label* m_pLabelName = nullptr;
    cocos2d::ui::Widget* m_pBoxLabel = nullptr;
    CCAlignNode* m_pAlignNode = nullptr;
};

// Asks before an application is refused. Keeps the application's record alive while it shows it.
class FriendDenyConfirmBoard : public FriendTipBoard
{
public:
    ~FriendDenyConfirmBoard() override;
    static FriendDenyConfirmBoard* create();
    void onOpen() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

    virtual FriendElementVo* getFriendEleVo() const { return m_pFriendEleVo; }
    virtual void setFriendEleVo(FriendElementVo* pFriend);

protected:
    const char* layoutFile() const override;
    bool bindWidgets(cocos2d::ui::Widget* pRoot) override;

private:
    FriendElementVo* m_pFriendEleVo = nullptr;
    cocos2d::ui::Label* m_pLabelName = nullptr;
};

#endif
