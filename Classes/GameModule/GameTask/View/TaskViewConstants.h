#ifndef GAMEMODULE_GAMETASK_VIEW_TASKVIEWCONSTANTS_H
#define GAMEMODULE_GAMETASK_VIEW_TASKVIEWCONSTANTS_H

// The values several of the views of this folder share.
namespace TaskViewConstants {

const int kTurnSound = 118;

}  // namespace TaskViewConstants

#endif
