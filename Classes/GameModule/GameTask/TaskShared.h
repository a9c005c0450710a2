#ifndef GAMEMODULE_GAMETASK_TASKSHARED_H
#define GAMEMODULE_GAMETASK_TASKSHARED_H

// What several of the sources of this folder share.
namespace TaskShared {

// A task's state once its reward is drawn.
const signed char kStateRewarded = 7;

}  // namespace TaskShared

#endif
