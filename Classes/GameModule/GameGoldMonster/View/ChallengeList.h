#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_CHALLENGELIST_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_CHALLENGELIST_H

#include <vector>

#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

class CCWidgetLayer;

// One fighter of an evil monster's log: name, challenges, output, the challenge's state and a button that
// asks the player, by the whole 64-bit id the row keeps, for friendship.
class ChallListCell : public cocos2d::extension::CCTableViewCell
{
public:
    static const int kWidth = 700;
    static const int kHeight = 60;

    // Null (logged) when the row's layout lacks a widget.
    static ChallListCell* create(const GoldMstProtocol::EvilMstFightLogVO& log);
    bool initWithLog(const GoldMstProtocol::EvilMstFightLogVO& log);
    // Shows another entry in the same row.
    void setLog(const GoldMstProtocol::EvilMstFightLogVO& log);
    void addFriendCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    long long getPlayerId() const { return m_llPlayerId; }
    cocos2d::ui::Label* getNameLabel() const { return m_pName; }

private:
    void setAddEnabled(bool bEnabled);
    void showApplying(const char* pszKey);

    cocos2d::ui::Label* m_pApplying = nullptr;
    cocos2d::ui::Label* m_pName = nullptr;
    cocos2d::ui::Label* m_pCount = nullptr;
    cocos2d::ui::Label* m_pOutput = nullptr;
    cocos2d::ui::Widget* m_pDelayPic = nullptr;
    cocos2d::ui::Label* m_pChallenge = nullptr;
    cocos2d::ui::Button* m_pAddButton = nullptr;
    cocos2d::ccColor3B m_challengeColour = {255, 255, 255};
    long long m_llPlayerId = 0;
};

// The pop-up log of an evil monster's fights (kind 0 the current monster's, 1 the history), one row per
// fighter in the order received. The close button or a tap outside its panel closes it; a second push
// while it is open does nothing.
class ChallengeList : public TipPanel,
                      public cocos2d::extension::CCTableViewDataSourceEx,
                      public cocos2d::extension::CCTableViewDelegateEx,
                      public IRectTouchCheckEvent
{
public:
    ~ChallengeList() override;
    static ChallengeList* create(int nLogKind, const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs);
    bool initChallenge(int nLogKind, const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs);
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onCloseClick(cocos2d::ui::Button* pButton);

    using TipPanel::pushUIBoard;
    void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc, bool bShowLoading) override;
    void onOpen() override;
    void onClose() override;
    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    cocos2d::CCSize tableCellSizeForIndex(cocos2d::extension::CCTableViewEx* pTable, unsigned int nIndex) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;

    int getLogKind() const { return m_nLogKind; }
    cocos2d::extension::CCTableViewEx* getTableView() const { return m_pTableView; }
    bool isPushed() const { return m_bPushed; }

private:
    cocos2d::ui::Widget* m_TablePanel = nullptr;
    int m_nLogKind = 0;
    std::vector<GoldMstProtocol::EvilMstFightLogVO> m_vecLogs;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    bool m_bPushed = false;
};

#endif
