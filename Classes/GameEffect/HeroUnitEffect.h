#ifndef GAMEEFFECT_HEROUNITEFFECT_H
#define GAMEEFFECT_HEROUNITEFFECT_H

#include <climits>
#include <string>

#include "CoreShared/Cocos2dEx/BaseObjcet/CCAutoState.h"
#include "GameEffect/EffectState.h"
#include "GameModule/GameFight/View/FightSite.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "cocos-ext.h"

class FightSite;
class FightSiteNode;
class SkillBaseVo;

// The presentation states that act on a battle unit or on the battle's bookkeeping. Units, sites and
// site nodes are not retained: the battlefield keeps them for the whole battle. States that wait for a
// movement or an action hold themselves until they complete, and put back what they moved when stopped.

// Runs the mover's cell to the front of the target before a melee attack, its status bar hidden.
class MoveToTargetEffect : public CCAutoState
{
public:
    static MoveToTargetEffect* create(FightSiteNode* pMover, FightSiteNode* pTarget);

    virtual void stopState() override;
    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    MoveToTargetEffect(FightSiteNode* pMover, FightSiteNode* pTarget) : m_pMover(pMover), m_pTarget(pTarget)
    {
    }
    void onArrived();

    FightSiteNode* m_pMover;
    FightSiteNode* m_pTarget;
};

// Brings the unit's cell back home after a melee attack and shows its status bar again.
class MoveBackEffect : public CCAutoState
{
public:
    static MoveBackEffect* create(HeroUnit* pUnit);

    virtual void stopState() override;
    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual void stateComplete() override;
    virtual std::string getStateArguments() const override;

private:
    explicit MoveBackEffect(HeroUnit* pUnit) : m_pHeroUnit(pUnit) {}
    void onArrived();
    FightSiteNode* siteNode() const;

    HeroUnit* m_pHeroUnit;
};

// Plays one body movement of the unit; its frame events fire the state events of the same name. While
// it runs the state hears the body in the unit's place; the unit hears it again when the state ends.
class BodyMovementEffect : public CCAutoState
{
public:
    // The frame events of an attack: the blow lands, and a stunt's close-up begins.
    static constexpr const char* kAttackEvent = "attack_0";
    static constexpr const char* kBlackStartEvent = "black_start";

    static BodyMovementEffect* create(HeroUnit* pUnit, UnitBodyMovement eMovement);
    virtual ~BodyMovementEffect();

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual void stopState() override;
    virtual void stateComplete() override;
    virtual std::string getStateArguments() const override;

    // Retained.
    virtual void setSkillBase(SkillBaseVo* pSkill);
    virtual void onMovementStart();
    virtual void onMovementEnd();
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame);
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType, const char* pszMovement);

    HeroUnit* getHeroUnit() const { return m_pHeroUnit; }

protected:
    BodyMovementEffect(HeroUnit* pUnit, UnitBodyMovement eMovement);
    // Listens to the body, plays the movement and holds the state until it ends.
    void playAndListen();
    // Gives the body back to the unit.
    void releaseBody();
    // The skill's effect sound, when there is one, then the event that the hits hang under.
    void fireAttackEvent(const std::string& strEventName);

    HeroUnit* m_pHeroUnit;
    UnitBodyMovement m_eMovement;
    SkillBaseVo* m_pSkillBase;
    bool m_bHoldsSelf;
    bool m_bListening;
};

// An ordinary attack: on the skin's "attack" frame the skill's sound plays and the event name fires, so
// the hits hanging under it start. One unit runs one attack at a time.
class AttackEffect : public BodyMovementEffect
{
public:
    // Null or empty fires "attack_0".
    static AttackEffect* create(HeroUnit* pUnit, const char* pszEventName);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual void stateComplete() override;
    virtual std::string getStateArguments() const override;
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame) override;
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType,
                                 const char* pszMovement) override;

    const std::string& getEventName() const { return m_strEventName; }

private:
    AttackEffect(HeroUnit* pUnit, const char* pszEventName);

    std::string m_strEventName;
    bool m_bBound;
};

// A skill attack: the field darkens from "black_start" to "black_end"; "black_start" fires its own
// event (a close-up hangs under it), "black_end" and "attack" play the sound and fire the event name.
// The skin must carry both darkening events.
class AttackEffectStunt : public BodyMovementEffect
{
public:
    static AttackEffectStunt* create(HeroUnit* pUnit, const char* pszEventName);
    // Whether a skin can play a stunt: its movement 4 carries "black_start" and "black_end".
    static bool canPlayStunt(HeroUnit* pUnit);

    virtual const char* getStateName() override;
    virtual void stopState() override;
    virtual std::string getStateArguments() const override;
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame) override;

    const std::string& getEventName() const { return m_strEventName; }

private:
    AttackEffectStunt(HeroUnit* pUnit, const char* pszEventName);

    std::string m_strEventName;
    std::string m_strBlackEvent;
};

// The unit falls: hidden, its bars emptied, the king's skills locked when it is the player's king.
class UnitDead : public CCAutoState
{
public:
    static UnitDead* create(HeroUnit* pUnit);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    explicit UnitDead(HeroUnit* pUnit) : m_pHeroUnit(pUnit) {}

    HeroUnit* m_pHeroUnit;
};

// A buff's effects shown on (or taken off) a living unit.
class UnitBuffEffect : public CCAutoState
{
public:
    static UnitBuffEffect* create(HeroUnit* pUnit, int nBuffId, bool bAdded);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    UnitBuffEffect(HeroUnit* pUnit, int nBuffId, bool bAdded)
        : m_pHeroUnit(pUnit), m_nBuffId(nBuffId), m_bAdded(bAdded)
    {
    }

    HeroUnit* m_pHeroUnit;
    int m_nBuffId;
    bool m_bAdded;
};

// A living unit's new hit points or mana on its bars; hit points also on the HUD bar of a king or a boss
// and on the unit. A value the record did not carry (kKeepValue) keeps what the unit and bar show, a
// missing maximum keeps the bar's; a maximum of 0 or below shows 0 percent.
class UnitHPMPChange : public CCAutoState
{
public:
    enum ValueType
    {
        HP = 0,
        MP = 1,
    };
    static const int kKeepValue = INT_MIN;

    static UnitHPMPChange* create(HeroUnit* pUnit, ValueType eType, int nValue, int nMaxValue);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    UnitHPMPChange(HeroUnit* pUnit, ValueType eType, int nValue, int nMaxValue)
        : m_pHeroUnit(pUnit), m_eType(eType), m_nValue(nValue), m_nMaxValue(nMaxValue)
    {
    }
    void updateBars();

    HeroUnit* m_pHeroUnit;
    ValueType m_eType;
    int m_nValue;
    int m_nMaxValue;
};

// Waits, on the battle's clock.
class DelayEffect : public EffectState
{
public:
    static DelayEffect* create(float fDelay);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    explicit DelayEffect(float fDelay);

    float m_fDelay;
};

// The knock-back jerk of a hit unit, 30 points away from the enemy, 0.31 s.
class BucketMove : public CCAutoState
{
public:
    static BucketMove* create(HeroUnit* pUnit);

    virtual void stopState() override;
    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    explicit BucketMove(HeroUnit* pUnit) : m_pHeroUnit(pUnit) {}
    void onJerkEnd();

    HeroUnit* m_pHeroUnit;
    cocos2d::CCPoint m_homePoint;
};

// Counts the battle's rounds down, with the round banner.
class EffectRound : public CCAutoState
{
public:
    static EffectRound* create(int nRound);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    explicit EffectRound(int nRound) : m_nRound(nRound) {}

    int m_nRound;
};

// Summoned units fade in; the state ends when the last has appeared. Each site stands in its cell before
// the state starts and stays hidden until its fade.
class CallUpUnitsEffect : public CCAutoState
{
public:
    // At least one site; retained.
    static CallUpUnitsEffect* create(cocos2d::CCArray* pSites);
    virtual ~CallUpUnitsEffect();
    // Stands a summoned site in its cell, its unit hidden until it appears.
    static void prepareSummonedSite(FightSite* pSite);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual void stopState() override;
    virtual std::string getStateArguments() const override;

private:
    explicit CallUpUnitsEffect(cocos2d::CCArray* pSites);
    void onSiteAppeared(cocos2d::CCObject* pSite);
    void finish();

    cocos2d::CCArray* m_pSites;
    std::string m_strArguments;
};

class EffectSound : public CCAutoState
{
public:
    static EffectSound* create(int nSoundId);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    explicit EffectSound(int nSoundId) : m_nSoundId(nSoundId) {}

    int m_nSoundId;
};

// Lowers the cool-downs of the king's skill buttons by the amount; the first value is only kept.
class ReduceCDEffect : public CCAutoState
{
public:
    static ReduceCDEffect* create(int nValue, int nAmount);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    ReduceCDEffect(int nValue, int nAmount) : m_nValue(nValue), m_nAmount(nAmount) {}

    int m_nValue;
    int m_nAmount;
};

// When a battle stops: every unit stands, every cell back home.
class LastFightState : public CCParallelState
{
public:
    static LastFightState* create();

    virtual void startStateAction() override;
};

// A unit comes back: alive, standing, faded in, and the king's skills usable again. Child states added
// to it never run.
class UnitRelive : public CCParallelState
{
public:
    static UnitRelive* create(HeroUnit* pUnit);

    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    explicit UnitRelive(HeroUnit* pUnit);

    HeroUnit* m_pHeroUnit;
};

// A dodge: the unit steps 50 points away from the enemy for 0.7 s and back.
class DodgeMove : public CCAutoState
{
public:
    static DodgeMove* create(HeroUnit* pUnit);

    virtual void stopState() override;
    virtual const char* getStateName() override;
    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    explicit DodgeMove(HeroUnit* pUnit) : m_pHeroUnit(pUnit) {}
    void onDodgeEnd();

    HeroUnit* m_pHeroUnit;
    cocos2d::CCPoint m_homePoint;
};

// The skill-name banner of a caster, on its side of the HUD.
class JiNengMingZiState : public CCAutoState
{
public:
    static JiNengMingZiState* create(FightSite* pSite, int nSkillId, bool bRight);

    virtual void startStateAction() override;
    virtual std::string getStateArguments() const override;

private:
    JiNengMingZiState(FightSite* pSite, int nSkillId, bool bRight)
        : m_pSite(pSite), m_nSkillId(nSkillId), m_bRight(bRight)
    {
    }

    FightSite* m_pSite;
    int m_nSkillId;
    bool m_bRight;
};

// Lets the battle mark the role's target again.
class AttackSiteState : public CCAutoState
{
public:
    static AttackSiteState* create();

    virtual void startStateAction() override;
};

#endif
