#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKCELL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKCELL_H

#include "GameModule/GameActivity/View/TaskRowCell.h"

// One row of the loop page: the task's icon, description, progress and its place's rewards, with the
// receive button (glowing) for a done task, the go button and the "new" mark for the task in progress,
// or the shaded "next" mark for the round's task after it.
class LoopTaskCell : public TaskRowCell
{
public:
    LoopTaskCell() : TaskRowCell(TaskShortcuts::kLoopCell) {}
    CREATE_FUNC(LoopTaskCell);
    virtual bool init();

    void setTaskData(TaskConfig* pTask);

private:
    void showState(TaskConfig* pTask);

    cocos2d::ui::Widget* m_pImgNewIcon = nullptr;
};

#endif
