#ifndef GAMEEFFECT_GAMEEFFECT_H
#define GAMEEFFECT_GAMEEFFECT_H

#include <string>

#include "GameEffect/EffectPosition.h"
#include "GameEffect/EffectState.h"

class HeroUnit;

// An effect armature at a point of the battlefield. It ends when its animation first ends or first
// completes a loop; its frame events fire the state events of the same name.
class ArmatureEffect : public EffectState
{
public:
    // The state event of a bullet that reached its target and of a full-screen effect that played out.
    static constexpr const char* kArrivalEvent = "animation";

    // The point is not used (callers pass the middle).
    static ArmatureEffect* create(const char* pszName, IEffectPosition* pPosition, bool bFlipped,
                                  EffectLayer eLayer, const cocos2d::CCPoint& anchor);
    virtual ~ArmatureEffect();

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType, const char* pszMovement);
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame);

    cocos2d::extension::CCArmature* getArmature() const { return m_pArmature; }

protected:
    ArmatureEffect(const char* pszName, IEffectPosition* pPosition, bool bFlipped, EffectLayer eLayer);

    cocos2d::extension::CCArmature* m_pArmature;
    std::string m_strName;
    bool m_bFlipped;
};

// A bullet flying from one position to another at 1500 points a second, turned towards its target. Its
// own animation may end or loop freely; arrival ends it and fires "animation", under which the hits of a
// ranged attack hang. Never mirrored.
class BulletEffect : public ArmatureEffect
{
public:
    static BulletEffect* create(const char* pszName, IEffectPosition* pFrom, IEffectPosition* pTo,
                                bool bFlipped, EffectLayer eLayer);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual void stateComplete() override;
    virtual std::string getStateArguments() const override;
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType,
                                 const char* pszMovement) override;
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame) override;

    float getFlightTime() const { return m_fFlightTime; }

private:
    BulletEffect(const char* pszName, IEffectPosition* pFrom, IEffectPosition* pTo, EffectLayer eLayer);

    // Both read once, when the tree is built.
    cocos2d::CCPoint m_targetPoint;
    float m_fFlightTime;
};

// An effect over the whole field, on the sky layer; when it ends it fires "animation", unless the battle
// stopped it.
class FullScreenEffect : public ArmatureEffect
{
public:
    // The point is not used.
    static FullScreenEffect* create(const char* pszName, IEffectPosition* pPosition, bool bFlipped,
                                    const cocos2d::CCPoint& anchor);

    virtual const char* getStateName() override;
    virtual void stateComplete() override;

private:
    FullScreenEffect(const char* pszName, IEffectPosition* pPosition, bool bFlipped);
};

// Shakes the battlefield sideways for 0.2 s. However it ends, the battlefield is back on its home point.
class ScreenMove : public CCAutoState
{
public:
    // The unit is kept for the record only.
    static ScreenMove* create(HeroUnit* pUnit);

    virtual void stopState() override;
    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual void stateComplete() override;
    virtual std::string getStateArguments() const override;

private:
    explicit ScreenMove(HeroUnit* pUnit) : m_pHeroUnit(pUnit) {}
    void onShakeEnd();
    void restoreHome();

    cocos2d::CCPoint m_homePosition;
    HeroUnit* m_pHeroUnit;
};

// Calls a member function of a target and completes at once. Neither is retained.
class CallFuncState : public CCAutoState
{
public:
    static CallFuncState* create(cocos2d::CCObject* pTarget, cocos2d::SEL_CallFunc pFunc);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;

private:
    CallFuncState(cocos2d::CCObject* pTarget, cocos2d::SEL_CallFunc pFunc)
        : m_pTarget(pTarget), m_pFunc(pFunc)
    {
    }

    cocos2d::CCObject* m_pTarget;
    cocos2d::SEL_CallFunc m_pFunc;
};

#endif
