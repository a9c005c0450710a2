#ifndef GAMEEFFECT_ARMATURELABELEFFECT_H
#define GAMEEFFECT_ARMATURELABELEFFECT_H

#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "cocos-ext.h"

class HeroUnit;

// A floating label over a unit, carried by an armature whose bone "animation" shows the label. Started,
// it queues itself on its unit, which plays the labels of one unit one after another; the state ends
// when the carrying animation ends. Its place on the battlefield comes with the effect positions.
class ArmatureLabelEffect : public CCAutoState
{
public:
    // The armature's data must be loaded; the unit is not retained.
    ArmatureLabelEffect(const char* pszArmatureName, HeroUnit* pUnit, cocos2d::CCNode* pLabel);
    virtual ~ArmatureLabelEffect();

    virtual void stopState() override;
    virtual const char* getStateName() override;
    // Needs a completion call; hands the label to its unit's queue.
    virtual void startStateAction() override;
    virtual void stateComplete() override;
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType, const char* pszMovement);
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame);

    // The unit calls it when the label's turn comes.
    void triggerAnimation();

    cocos2d::extension::CCArmature* getArmature() const { return m_pArmature; }
    HeroUnit* getHeroUnit() const { return m_pUnit; }

private:
    void clearHandlers();

    cocos2d::extension::CCArmature* m_pArmature;
    HeroUnit* m_pUnit;
    bool m_bHoldsSelf;
};

#endif
