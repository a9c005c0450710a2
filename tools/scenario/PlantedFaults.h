#pragma once

// Faults planted on the top layout shown, for the touch sweep's own tests: each is a control a player
// would press that does nothing, or a node that hears touches where it should not, and the sweep must
// fail on it.
//
//   idle-row        a list whose one row has no size of its own (the list gives it its place) and whose
//                   touches go to a handler that does nothing
//   idle-tab        two tabs of a tab bar whose choice shows nothing (no one hears the bar)
//   idle-figure     a node with no size, marked as a control and drawn by its child, that takes the touches
//                   on its child and does nothing with them
//   delegate-under  a node with no size under the boards that hears every touch from the dispatcher itself
//   idle-question   a button that asks a question whose answer does nothing
//   idle-board-question  the same with a question board of its own (a friend screen's) instead of the
//                   shared question box

#include <string>

namespace scenario {

// True when the word names a fault above.
bool isPlantedFault(const std::string& strWhat);

// Plants the fault; false, with why in strWhy, when no layout is shown to plant it on.
bool plantFault(const std::string& strWhat, std::string& strWhy);

}  // namespace scenario
