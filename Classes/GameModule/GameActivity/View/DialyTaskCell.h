#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DIALYTASKCELL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DIALYTASKCELL_H

#include "GameModule/GameActivity/View/TaskRowCell.h"

// One row of the daily page: the task's icon, its description with its progress, its rewards, and one of
// four state widgets: the go button, the receive button (with its glow), the finished mark, or the label
// saying when a time-window task opens.
class DialyTaskCell : public TaskRowCell
{
public:
    DialyTaskCell() : TaskRowCell(TaskShortcuts::kDailyCell) {}
    CREATE_FUNC(DialyTaskCell);
    virtual bool init();
    void onEnter() override;

    void setTaskData(TaskConfig* pTask);

private:
    void showState(TaskConfig* pTask);
    void showTimeWindow(TaskConfig* pTask);

    cocos2d::ui::Widget* m_pLabelDate = nullptr;
};

#endif
