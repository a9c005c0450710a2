#ifndef GAMEMODULE_GAMETASK_VIEW_TASK_H
#define GAMEMODULE_GAMETASK_VIEW_TASK_H

#include "GameUI/CommonUI/FramePanel.h"

// The story task book. Its tasks and rewards come with the task screens; until then it opens as an empty
// module window.
class Task : public FramePanel
{
};

#endif
