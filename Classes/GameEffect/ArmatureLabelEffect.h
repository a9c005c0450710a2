#ifndef GAMEEFFECT_ARMATURELABELEFFECT_H
#define GAMEEFFECT_ARMATURELABELEFFECT_H

#include <string>

#include "GameEffect/EffectState.h"
#include "GameUI/SharedViews/HeroUnit.h"

class UnitPosition;

// A floating label over a unit, on the sky layer, carried by an armature whose bone "animation" shows
// the label. Started, it queues itself on its unit, which plays the labels of one unit one after
// another; the state ends when the carrying animation ends.
class ArmatureLabelEffect : public EffectState, public IUnitLabel
{
public:
    // The armature's data must be loaded; the position's unit queues the label.
    ArmatureLabelEffect(const char* pszArmatureName, UnitPosition* pPosition, cocos2d::CCNode* pLabel);
    virtual ~ArmatureLabelEffect();

    virtual void stopState() override;
    virtual const char* getStateName() override;
    // Needs a completion call; hands the label to its unit's queue.
    virtual void startStateAction() override;
    virtual void stateComplete() override;
    virtual std::string getStateArguments() const override;
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType, const char* pszMovement);
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame);

    // The unit calls it when the label's turn comes.
    void triggerAnimation() override;

    cocos2d::extension::CCArmature* getArmature() const { return m_pArmature; }
    cocos2d::CCNode* getLabel() const { return m_pLabel; }
    HeroUnit* getHeroUnit() const;

private:
    void clearHandlers();

    cocos2d::extension::CCArmature* m_pArmature;
    // The base's position, with its kind.
    UnitPosition* m_pUnitPosition;
    cocos2d::CCNode* m_pLabel;
    std::string m_strName;
    bool m_bHoldsSelf;
};

#endif
