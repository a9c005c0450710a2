#ifndef GAMEMODULE_GAMEMAIL_VIEW_CCFRIENDTABLE_H
#define GAMEMODULE_GAMEMAIL_VIEW_CCFRIENDTABLE_H

#include <vector>

#include "Common/Notify.h"
#include "cocos-ext.h"

class CCFriendTable;
class CCWidgetLayer;
class FriendElementVo;

// Told which friend the player picked in a friend table.
class IMyFriendTableEvent
{
public:
    virtual ~IMyFriendTableEvent() {}
    virtual void onSelectFriend(CCFriendTable* pTable, long long llPlayerId) = 0;
};

// A row of the friend table: the friend's head, level, VIP level and name, lit when chosen.
class FriendNormalItem : public cocos2d::extension::CCTableViewCell
{
public:
    FriendNormalItem();
    CREATE_FUNC(FriendNormalItem);
    bool init() override;

    virtual FriendElementVo* getFriendData() const { return m_pFriendData; }
    // Not retained: the friend module keeps its records.
    virtual void setFriendData(FriendElementVo* pFriendData);
    void setSelected(bool bSelected);
    bool isSelected() const;

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

    cocos2d::ui::Label* getNameLabel() const { return m_pLabelName; }
    cocos2d::ui::Label* getContentLabel() const { return m_pLabelContent; }
    cocos2d::CCNode* getHeadNode() const { return m_pHeadNode; }

private:
    FriendElementVo* m_pFriendData;
    CCWidgetLayer* m_pWidgetLayer;
    cocos2d::ui::ImageView* m_pImgVip;
    cocos2d::ui::LabelAtlas* m_pLabelVip;
    cocos2d::ui::Label* m_pLabelLevel;
    cocos2d::ui::Label* m_pLabelContent;
    cocos2d::ui::Label* m_pLabelName;
    cocos2d::ui::ImageView* m_pImgSelect;
    cocos2d::CCNode* m_pHeadNode;
};

// The rows of a friend table: one per id, a record of the friend list each.
class FriendNormalDataSource : public cocos2d::extension::CCTableViewDataSource
{
public:
    FriendNormalDataSource() : m_pFriendTable(nullptr) {}

    CCFriendTable* getFriendTable() const { return m_pFriendTable; }
    void setFriendTable(CCFriendTable* pTable) { m_pFriendTable = pTable; }
    void setIds(const std::vector<long long>& vecIds) { m_vecIds = vecIds; }
    const std::vector<long long>& getIds() const { return m_vecIds; }

    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableView* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableView* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableView* pTable) override;

private:
    CCFriendTable* m_pFriendTable;
    std::vector<long long> m_vecIds;
};

// A scrolling list of the player's friends from which one is picked (the mail composer's receiver).
// Only ids with a record in the friend list get a row; the player's own id never does. The chosen
// friend stays lit across scrolling and reloads.
class CCFriendTable : public cocos2d::CCNode, public cocos2d::extension::CCTableViewDelegate
{
public:
    CCFriendTable();
    ~CCFriendTable() override;
    static CCFriendTable* create(std::vector<long long>& vecIds, const cocos2d::CCSize& size);

    virtual bool init(std::vector<long long>& vecIds, const cocos2d::CCSize& size);
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}
    void tableCellTouched(cocos2d::extension::CCTableView* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    virtual void setTouchEnable(bool bEnable);
    virtual long long getFriendIdSelect() const { return m_lFriendIdSelect; }
    virtual void setFriendIdSelect(long long llPlayerId) { m_lFriendIdSelect = llPlayerId; }

    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}
    void ccTouchEnded(cocos2d::CCTouch*, cocos2d::CCEvent*) override {}

    void setSourceFriendsList(std::vector<long long>& vecIds);
    // Redraws the rows after friend records changed.
    void updateFriendTableDetail();

    // A cell the view hands out: kept in the list of cells in use.
    void noteCellInUse(FriendNormalItem* pCell);
    void noteCellTakenBack(FriendNormalItem* pCell);

    const std::vector<long long>& getFriendIds() const { return m_vecFriendIds; }
    cocos2d::extension::CCTableView* getTableView() const { return m_pTableView; }
    cocos2d::CCArray* getCells() const { return m_pCells; }

    NotifyContainer<IMyFriendTableEvent> m_friendTableEvent;

private:
    std::vector<long long> m_vecFriendIds;
    cocos2d::extension::CCTableView* m_pTableView;
    FriendNormalDataSource m_dataSource;
    cocos2d::CCArray* m_pCells;
    long long m_lFriendIdSelect;
};

#endif
