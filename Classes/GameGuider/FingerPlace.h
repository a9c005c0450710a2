#ifndef GAMEGUIDER_FINGERPLACE_H
#define GAMEGUIDER_FINGERPLACE_H

#include "CCGeometry.h"
#include "cocos-fwd.h"

// The guide's finger picture is centred on what it points at and draws its arrow in its upper half,
// pointing down (the art tool draws it so). Puts the finger on the point, in its parent's space, so that
// the arrow lies wholly on the screen (a world rectangle): below a target too near the top edge it stands
// under the target pointing up; what still sticks out is pushed back in.
void placeFingerOnScreen(cocos2d::CCNode* pFinger, const cocos2d::CCPoint& point, const cocos2d::CCRect& screen);

// The world rectangle the finger's arrow takes as it stands; empty when the finger draws nothing.
cocos2d::CCRect fingerArrowWorldBox(cocos2d::CCNode* pFinger);

#endif
