#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_STRATEGYVIEW_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_STRATEGYVIEW_H

#include <vector>

#include "CoreNetwork/Protocol/MapProtocol.h"
#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/FloatTouchBoard.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetBoxSwitch;
class CCWidgetLayer;

// The kinds of a stage's strategy entries, and the rows that take them.
enum StrategyKind
{
    kStrategyFirstClear = 0,
    kStrategyPerfectClear = 1,
    kStrategyLowestCapacity = 2,
};

// One row of the strategy list: the row's title over the clearing player's name, level and power with a
// replay button, or over an empty box.
class StrategyCell : public cocos2d::extension::CCTableViewCell
{
public:
    StrategyCell() = default;
    ~StrategyCell() override;

    // False when the layout lacks a widget the row needs.
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void setStrategyData(const MapProtocol::MapTipsVO& entry);
    // The title of the row's index over the empty box.
    void setDefaultData();
    void replayCallback(cocos2d::ui::Button* pButton);

    CCWidgetLayer* getWidgetLayer() const { return m_pLayer; }
    cocos2d::ui::Label* getTitleLabel() const { return m_pLabelTitle; }
    cocos2d::ui::Label* getNameLabel() const { return m_pLabelName; }
    cocos2d::ui::Label* getLevelLabel() const { return m_pLabelLevel; }
    cocos2d::ui::Button* getReplayButton() const { return m_pButtonReplay; }

private:
    CCWidgetLayer* m_pLayer = nullptr;
    MapProtocol::MapTipsVO m_entry;
    CCWidgetBoxSwitch* m_pBoxSwitch = nullptr;
    WIDGET_TABLE((Label, m_pLabelTitle, "Label_TItle"),
                 (Label, m_pLabelName, "Label_Name"),
                 (Label, m_pLabelLevel, "Label_Level"),
                 (Label, m_pLabelCapacity, "Label_capacity"),
                 (Button, m_pButtonReplay, "Button_Replay"))
};

// The notable clears of a stage that the server keeps: at most one first clear (row 0), one perfect clear
// (row 1) and three lowest-capacity clears (rows 2 to 4), read in that order from the list as given; an
// entry that fits no later row keeps the entries after it from showing. A tap outside closes it.
class StrategyView : public FloatTouchBoard,
                     public cocos2d::extension::CCTableViewDataSourceEx,
                     public cocos2d::extension::CCTableViewDelegateEx
{
public:
    StrategyView() = default;

    static StrategyView* create() { return createKept(new StrategyView()); }
    bool init() override;
    void onEnter() override;

    void setMapTipsViewVos(const std::vector<MapProtocol::MapTipsVO>& entries) { m_entries = entries; }

    cocos2d::CCSize tableCellSizeForIndex(cocos2d::extension::CCTableViewEx* pTable, unsigned int uIndex) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;

    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }

    // Whether an entry of the kind may fill the row.
    static bool rowTakesKind(unsigned int uRow, int nKind);

private:
    cocos2d::ui::Widget* m_pTablePanel = nullptr;
    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    std::vector<MapProtocol::MapTipsVO> m_entries;
    unsigned int m_uNextEntry = 0;
};

#endif
