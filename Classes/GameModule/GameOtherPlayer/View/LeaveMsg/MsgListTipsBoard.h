#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEW_LEAVEMSG_MSGLISTTIPSBOARD_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEW_LEAVEMSG_MSGLISTTIPSBOARD_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class Head;
class LeaveMsgClientVo;

// Which board a message list shows.
enum MsgListType
{
    kMsgListOwn = 1,
    kMsgListViewed = 2,
};

// Whether the first message was sent before the second: the lists show the oldest first.
bool msgSortByTime(const LeaveMsgClientVo* pFirst, const LeaveMsgClientVo* pSecond);

// One message: the sender's head, name and VIP level, the masked text and the send time.
class MsgItemCell : public cocos2d::extension::CCTableViewCell
{
public:
    static const char* const kLayoutFile;

    // Null when the layout lacks one of the row's widgets.
    CREATE_FUNC(MsgItemCell);
    bool init() override;
    void setMsgDetail(LeaveMsgClientVo* pMessage);
    Head* getHead() const { return m_pHead; }
    cocos2d::ui::Widget* widget(const char* pszName) const;

private:
    CCWidgetLayer* m_pLayer = nullptr;
    cocos2d::ui::Widget* m_pImgVip = nullptr;
    cocos2d::ui::Label* m_pLabelVip = nullptr;
    cocos2d::ui::Label* m_pLabelMsgContent = nullptr;
    cocos2d::ui::Label* m_pLabelName = nullptr;
    cocos2d::ui::Label* m_pLabelMsgSendTime = nullptr;
    cocos2d::ui::Widget* m_pImgHeadIcon = nullptr;
    Head* m_pHead = nullptr;
};

// The rows of a message list: the messages of the board shown, oldest first. The source holds each
// message while it lists it, since its owner replaces its list when a new one arrives.
class MsgListDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    ~MsgListDataSource() override;
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                           unsigned int nIndex) override;

    int getType() const { return m_nType; }
    // Another type than 1 or 2 keeps the type and the list.
    void setType(int nType);
    // The list of the type taken anew from its owner, sorted.
    void refill();
    const std::vector<LeaveMsgClientVo*>& getMessages() const { return m_messages; }

private:
    void hold(const std::vector<LeaveMsgClientVo*>& messages);

    int m_nType = kMsgListOwn;
    std::vector<LeaveMsgClientVo*> m_messages;
};

// The message list on a pop-up: the player's own board (1) or the board of the player whose profile is
// open (2), the count of its messages, or the empty page saying whose board is empty. A touch ended
// outside "box_touch_check" closes it; a new message on the own board refreshes an own list.
class MsgListTipsBoard : public TipPanel,
                         public cocos2d::extension::CCTableViewDelegateEx,
                         public IRectTouchCheckEvent,
                         private IGameFriendUIEvent
{
public:
    static const char* const kLayoutFile;

    MsgListTipsBoard();
    ~MsgListTipsBoard() override;
    static MsgListTipsBoard* create();
    void initPanel() override;
    void onOpen() override;
    void onClose() override;

    void onTouchCheck(RectTouchCheck*, bool, const cocos2d::CCPoint&) override {}
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    void setDataSourceType(int nType);
    void updateMsgList();
    bool isComplete() const { return m_bComplete; }
    MsgListDataSource& getDataSource() { return m_dataSource; }
    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }

private:
    void onUpdateMyMsgList() override;

    bool m_bComplete = false;
    bool m_bListening = false;
    cocos2d::ui::Label* m_pLabelMsgCount = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    MsgListDataSource m_dataSource;
    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    CCWidgetBoxSwitch* m_pSwitch = nullptr;
    cocos2d::ui::Widget* m_pBoxTableView = nullptr;
    cocos2d::ui::Label* m_pLabelMsgListEmpty = nullptr;
};

#endif
