#ifndef GAMEGUIDER_FINGERPLACE_H
#define GAMEGUIDER_FINGERPLACE_H

#include <functional>

#include "CCGeometry.h"
#include "cocos-fwd.h"

// The guide's finger picture is centred on what it points at and draws its arrow in its upper half,
// pointing down (the art tool draws it so). Puts the finger on the point, in its parent's space, so that
// the arrow lies wholly on the screen (a world rectangle): below a target too near the top edge it stands
// under the target pointing up; what still sticks out is pushed back in.
void placeFingerOnScreen(cocos2d::CCNode* pFinger, const cocos2d::CCPoint& point, const cocos2d::CCRect& screen);

// The world rectangle the finger's arrow takes as it stands; empty when the finger draws nothing.
cocos2d::CCRect fingerArrowWorldBox(cocos2d::CCNode* pFinger);

// Turns the finger placed on the point so that its arrow covers no text drawn on the screen (a price by
// the button it points at): standing over the point, under it, or beside it on the left or right, the
// first way that covers none and stays on the screen, else the way that covers least. Text under pSkip
// (the guide's own layer) does not count. With no way better, the finger stays as placeFingerOnScreen put
// it.
void keepFingerOffText(cocos2d::CCNode* pFinger, const cocos2d::CCPoint& point, const cocos2d::CCRect& screen,
                       cocos2d::CCNode* pSkip);

// The unit a guide's drag step moves. The screen that shows such a step names it by a lookup (the node to
// drag now, or null) and clears it as it goes; the step's finger runs from that unit to the place the step
// marks (the guide's special object).
typedef std::function<cocos2d::CCNode*()> FingerDragSource;
void setFingerDragSource(FingerDragSource lookup);
// The node to drag now; null without a source or while the source names none.
cocos2d::CCNode* fingerDragSource();

// The middle of what the node draws, in world space.
cocos2d::CCPoint fingerNodeCentre(cocos2d::CCNode* pNode);

// Runs the finger from one point to the other (its parent's space) over and over: it rests on the first,
// slides to the second, rests there, and starts again. Replaces the drag it ran before.
void runFingerDrag(cocos2d::CCNode* pFinger, const cocos2d::CCPoint& from, const cocos2d::CCPoint& to);
// Ends that drag; the finger stays where it is.
void stopFingerDrag(cocos2d::CCNode* pFinger);

#endif
