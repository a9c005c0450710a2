#ifndef GAMEMODULE_GAMETASK_VIEW_TASKVIEWSHARED_H
#define GAMEMODULE_GAMETASK_VIEW_TASKVIEWSHARED_H

#include "Common/Singleton.h"
#include "GameModule/GameTask/View/Task.h"

// What several of the views of this folder share.
namespace TaskViewShared {

inline Task* book()
{
    return Singleton<Task>::instance();
}

}  // namespace TaskViewShared

#endif
