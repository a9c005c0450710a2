#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDTABLEVIEWCONTROL_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDTABLEVIEWCONTROL_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class TouchBox;

// The rows of the application table: one per applicant id, ascending from the lowest row.
class ApplyListCellDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    ~ApplyListCellDataSource() override {}
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    virtual void updateList();

    void setTouchBox(TouchBox* pTouchBox) { m_pTouchBox = pTouchBox; }
    const std::vector<long long>& getIds() const { return m_ids; }

protected:
    // Not retained: the control keeps it.
    TouchBox* m_pTouchBox = nullptr;
    std::vector<long long> m_ids;
};

// The rows of the recommendation table, leaving out players already applied to.
class RecommendListCellDataSource : public ApplyListCellDataSource
{
public:
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int nIndex) override;
    void updateList() override;
};

// A table of the make-friends tab on a box of the friends view's layout: its table view, the touch box
// of its rows and an empty page shown when the list is empty.
class FriendTableViewControl : public CCWidgetLayer
{
public:
    ~FriendTableViewControl() override;

    virtual void initControl() = 0;
    virtual void setControlEnable(bool bEnable);
    virtual void updateTable() = 0;
    // Refreshes the one row of the player; an id not shown is logged and changes nothing.
    virtual void updateTableById(long long llPlayerId);
    void startTouch();
    void stopTouch();
    // The rows take touches inside the table's box as it stands on screen now.
    void resetTouchBoxRect();

    cocos2d::extension::CCTableViewEx* getTableView() const { return m_pTableView; }
    TouchBox* getTouchBox() const { return m_pTouchBox; }

protected:
    // Makes the switch, the touch box and the table on the box; false when a widget is missing.
    bool buildTable(const char* pszBox, const char* pszEmpty, ApplyListCellDataSource* pDataSource);
    // Reloads the rows from the data source and shows the table or the empty page.
    void reloadRows(ApplyListCellDataSource* pDataSource, const char* pszBox, const char* pszEmpty);

    TouchBox* m_pTouchBox = nullptr;
    cocos2d::extension::CCTableViewEx* m_pTableView = nullptr;
    bool m_bControlEnable = true;
    cocos2d::ui::Widget* m_pBoxTable = nullptr;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
};

// The applications received, with their count against the fixed maximum of 30.
class FriendApplyTableControl : public FriendTableViewControl
{
public:
    // Null when the box or one of its widgets is missing.
    static FriendApplyTableControl* attachWidgetWithRoot(cocos2d::ui::Widget* pRoot, const char* pszName);
    void initControl() override;
    void updateTable() override;

    ApplyListCellDataSource& getDataSource() { return m_dataSource; }
    cocos2d::ui::Label* getCountLabel() const { return m_pLabelApplyNum; }
    bool isBuilt() const { return m_bBuilt; }

private:
    cocos2d::ui::Label* m_pLabelApplyNum = nullptr;
    ApplyListCellDataSource m_dataSource;
    bool m_bBuilt = false;
};

// The players the server recommends.
class FriendRecTableControl : public FriendTableViewControl
{
public:
    static FriendRecTableControl* attachWidgetWithRoot(cocos2d::ui::Widget* pRoot, const char* pszName);
    void initControl() override;
    void updateTable() override;

    RecommendListCellDataSource& getDataSource() { return m_dataSource; }
    bool isBuilt() const { return m_bBuilt; }

private:
    RecommendListCellDataSource m_dataSource;
    bool m_bBuilt = false;
};

#endif
