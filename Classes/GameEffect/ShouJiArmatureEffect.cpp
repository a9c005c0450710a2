/*
 * Builds an armature effect, initialised and autoreleased, and passes both armature callbacks on
 * to ArmatureEffect with their arguments unchanged.
 */
#include "GameEffect/ShouJiArmatureEffect.h"

#include "GameEffect/StateCreate.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

ShouJiArmatureEffect* ShouJiArmatureEffect::create(const char* pszName, IEffectPosition* pPosition,
                                                   bool bFlipped, EffectLayer eLayer, const CCPoint&)
{
    // autoreleasedState leaves the pool as the object's owner, so a caller that needs it beyond
    // the current pool drain must retain it.
    return autoreleasedState(new ShouJiArmatureEffect(pszName, pPosition, bFlipped, eLayer));
}

void ShouJiArmatureEffect::onMovementEvent(CCArmature* pArmature, MovementEventType eType,
                                           const char* pszMovement)
{
    ArmatureEffect::onMovementEvent(pArmature, eType, pszMovement);
}

void ShouJiArmatureEffect::onAnimationFrame(CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                            int nCurrentFrame)
{
    ArmatureEffect::onAnimationFrame(pBone, pszEvent, nOriginFrame, nCurrentFrame);
}
