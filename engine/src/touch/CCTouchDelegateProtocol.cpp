/*
 * Default handlers that ignore touches, so a delegate overrides only what it needs; since
 * ccTouchBegan answers false here, a delegate without its own version claims nothing and gets no
 * later targeted calls.
 */
#include "CCTouchDelegateProtocol.h"

NS_CC_BEGIN

bool CCTouchDelegate::ccTouchBegan(CCTouch*, CCEvent*)
{
    return false;
}

void CCTouchDelegate::ccTouchMoved(CCTouch*, CCEvent*) {}
void CCTouchDelegate::ccTouchEnded(CCTouch*, CCEvent*) {}
void CCTouchDelegate::ccTouchCancelled(CCTouch*, CCEvent*) {}
void CCTouchDelegate::ccTouchesBegan(CCSet*, CCEvent*) {}
void CCTouchDelegate::ccTouchesMoved(CCSet*, CCEvent*) {}
void CCTouchDelegate::ccTouchesEnded(CCSet*, CCEvent*) {}
void CCTouchDelegate::ccTouchesCancelled(CCSet*, CCEvent*) {}

NS_CC_END
