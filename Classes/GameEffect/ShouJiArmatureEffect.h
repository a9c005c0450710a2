#ifndef GAMEEFFECT_SHOUJIARMATUREEFFECT_H
#define GAMEEFFECT_SHOUJIARMATUREEFFECT_H

#include "GameEffect/GameEffect.h"

// The armature of a skill's effect lists: the hits on struck units and the attacker's own effects. It
// plays exactly like any effect armature.
class ShouJiArmatureEffect : public ArmatureEffect
{
public:
    static ShouJiArmatureEffect* create(const char* pszName, IEffectPosition* pPosition, bool bFlipped,
                                        EffectLayer eLayer, const cocos2d::CCPoint& anchor);

    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType,
                                 const char* pszMovement) override;
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame) override;

private:
    ShouJiArmatureEffect(const char* pszName, IEffectPosition* pPosition, bool bFlipped, EffectLayer eLayer)
        : ArmatureEffect(pszName, pPosition, bFlipped, eLayer)
    {
    }
};

#endif
