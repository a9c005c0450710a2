#ifndef GAMEEFFECT_EFFECTSHARED_H
#define GAMEEFFECT_EFFECTSHARED_H

#include "cocos2d.h"

// What several of the sources of this folder share.
namespace EffectShared {

// A move to a point that starts slow and speeds up by the rate given.
inline cocos2d::CCFiniteTimeAction* easedMove(float fDuration, const cocos2d::CCPoint& point, float fRate)
{
    return cocos2d::CCEaseIn::create(cocos2d::CCMoveTo::create(fDuration, point), fRate);
}

}  // namespace EffectShared

#endif
