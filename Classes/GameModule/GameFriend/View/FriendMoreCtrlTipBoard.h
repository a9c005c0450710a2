#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDMORECTRLTIPBOARD_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDMORECTRLTIPBOARD_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameFriend/View/FriendConfirmBoards.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "SharedModule/GameWorldMap/EnemyFormationTip.h"

// The action board of a friend row: the friend's name, and buttons to view the friend's profile, fight
// the friend, write a mail or remove the friend. Every button closes the board before its action runs;
// a touch outside "box_touch_check" closes it too.
class FriendMoreCtrlTipBoard : public FriendTipBoard, public IRectTouchCheckEvent
{
public:
    FriendMoreCtrlTipBoard();
    ~FriendMoreCtrlTipBoard() override;
    static FriendMoreCtrlTipBoard* create() { return createKept(new FriendMoreCtrlTipBoard()); }

    void onOpen() override;
    void onClose() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    virtual long long getFriendId() const { return m_lFriendId; }
    virtual void setFriendId(long long llPlayerId) { m_lFriendId = llPlayerId; }
    IEnemyFormationTip* getFormatBoard() const { return m_pFormatBoard.get(); }

protected:
    const char* layoutFile() const override;
    bool bindWidgets(cocos2d::ui::Widget* pRoot) override;

private:
    long long m_lFriendId = 0;
    cocos2d::ui::Label* m_pLabelNameCtrl = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    EnemyFormationTipPtr m_pFormatBoard;
};

#endif
