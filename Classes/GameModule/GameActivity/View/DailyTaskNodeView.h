#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKNODEVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKNODEVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameActivity/View/DialyTaskCell.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/Component/ListTableSource.h"

class TaskConfig;

// The daily page: the daily tasks listed now, receivable first, a row each; above them the crystal and
// experience today's tasks give and what of it was received. It refills when the engine reports a reward
// or an update, reloads when a time window opens (counted down each second from entering), and finishes
// the arena and lottery shortcuts when their replies arrive while it is on stage.
class DailyTaskNodeView : public CCWidgetLayer,
                          public cocos2d::extension::CCTableViewDelegateEx,
                          public IUpdateTaskServeData,
                          public ILoginEvent,
                          public IArenaUpdate,
                          public ILuckDrawEvent
{
public:
    CREATE_FUNC(DailyTaskNodeView);
    ~DailyTaskNodeView() override;
    virtual bool init();
    void onEnter() override;
    void onExit() override;

    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    void getReward(int nResult) override;
    void onTimeToReceive() override;
    void backArenaMainPage() override;
    void backTaskUpdate(int nKind) override;
    void backGetLotteryInfo() override;

    // Lists the engine's daily tasks anew and reloads the table.
    void setTaskVector(const std::vector<TaskConfig*>& tasks);
    void updateRefreshTime(float fDelta);

    const std::vector<TaskConfig*>& getShownTasks() const { return m_rows.getItems(); }
    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }
    int getRefreshCountdown() const { return m_nRefreshCountdown; }

private:
    void refill();
    void checkRewardCount(const std::vector<TaskConfig*>& tasks);
    void listen(bool bOn);

    bool m_bListening = false;

    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    // The daily tasks listed now.
    ListTableSource<DialyTaskCell, TaskConfig*> m_rows;
    cocos2d::ui::Widget* m_pBoxTableView = nullptr;
    cocos2d::ui::Widget* m_pLabelCrystal = nullptr;
    cocos2d::ui::Widget* m_pLabelExp = nullptr;
    cocos2d::ui::Widget* m_pImageGuide = nullptr;
    int m_nRefreshCountdown = -1;
};

#endif
