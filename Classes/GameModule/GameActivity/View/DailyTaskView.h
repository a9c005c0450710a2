#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DAILYTASKVIEW_H

#include <vector>

#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"

class TaskConfig;

// The daily tasks the task engine holds, one row each from top to bottom: the task's name with its
// progress, and a receive button on a finished task whose reward waits. It redraws whenever the engine
// reports daily tasks or a received reward, and only while it is on stage.
class DailyTaskView : public CCAutoUILayer, public IUpdateTaskServeData
{
public:
    static DailyTaskView* create();

    void onEnter() override;
    void onExit() override;

    void backActivityTask() override { refresh(); }
    void backTaskUpdate(int) override { refresh(); }
    void getReward(int) override { refresh(); }

    // Rebuilds the rows from the engine's daily list.
    void refresh();

    // The row layers in list order (none when the layout lacks its box).
    const std::vector<CCWidgetLayer*>& getRows() const { return m_rows; }

private:
    void initRowButtons(CCWidgetLayer* pRow);
    void onReceive(cocos2d::ui::Button* pButton);
    void addRow(TaskConfig* pTask, int nIndex);

    cocos2d::ui::Widget* m_pBoxDailyContainer = nullptr;
    std::vector<CCWidgetLayer*> m_rows;
};

#endif
