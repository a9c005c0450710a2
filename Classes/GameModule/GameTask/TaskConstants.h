#ifndef GAMEMODULE_GAMETASK_TASKCONSTANTS_H
#define GAMEMODULE_GAMETASK_TASKCONSTANTS_H

// The values several of the sources of this folder share.
namespace TaskConstants {

// A task's state once its reward is drawn.
const signed char kStateRewarded = 7;

}  // namespace TaskConstants

#endif
