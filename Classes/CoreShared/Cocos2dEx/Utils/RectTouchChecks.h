#ifndef CORESHARED_COCOS2DEX_UTILS_RECTTOUCHCHECKS_H
#define CORESHARED_COCOS2DEX_UTILS_RECTTOUCHCHECKS_H

// The rectangle checks that hear touches now, and where a touch would begin for each: for tools that must
// know, before a touch goes down, which pop-up it would close.

#include <vector>

#include "CCGeometry.h"

class RectTouchCheck;

// The checks set up now, oldest first.
const std::vector<RectTouchCheck*>& setUpRectTouchChecks();

// Whether a touch at that world location begins inside the check, as the check finds it: a node check
// against its node while it is on stage (outside otherwise), a plain check against its rectangle.
bool rectTouchCheckHolds(RectTouchCheck* pCheck, const cocos2d::CCPoint& location);

#endif
