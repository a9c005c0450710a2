#ifndef GAMEUI_COMPONENT_ACTIONFACTORY_H
#define GAMEUI_COMPONENT_ACTIONFACTORY_H

#include "cocos2d.h"

// The little animations that many screens repeat. Each create returns a new autoreleased action.
class ActionFactory
{
public:
    // Forever 5 points to one side and back, 1 s each way; right first when bRight.
    static cocos2d::CCAction* createLeftRightMove(bool bRight);
    // Forever: rest 3 s, then a short wobble.
    static cocos2d::CCAction* createShake();
    // Forever: a slow tilt from -4 to 4 degrees and back.
    static cocos2d::CCAction* createSwing();
    // A 0.1 s fade on the node and every node below it.
    static void fadeInDiGui(cocos2d::CCNode* pNode);
    static void fadeOutDiGui(cocos2d::CCNode* pNode);
    // A switch knob sliding 142 points with a small bounce at the end.
    static cocos2d::CCAction* runLeft();
    static cocos2d::CCAction* runRight();

private:
    static cocos2d::CCAction* slideWithBounce(float fDirection);
    static void fadeDiGui(cocos2d::CCNode* pNode, bool bIn);
};

#endif
