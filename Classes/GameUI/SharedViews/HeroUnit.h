#ifndef GAMEMODULE_GAMEFIGHT_VIEW_HEROUNIT_H
#define GAMEMODULE_GAMEFIGHT_VIEW_HEROUNIT_H

#include <string>

#include "Common/Notify.h"
#include "GameUI/Figure/GameUnit.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class FightSite;
class HeroUnit;

// Indices of a battle skin's movements.
enum UnitBodyMovement
{
    STAND = 0,
    BY_ATTACK = 2,
    ATTACK = 3,
    ATTACK_STUNT = 4,
};

// A floating label the unit paces: it starts when its turn comes. The battle's effects make them; the
// label must be a cocos2d object, which the unit holds while the label waits.
class IUnitLabel
{
public:
    virtual void triggerAnimation() = 0;

protected:
    ~IUnitLabel() = default;
};

// Told when a unit's "attack" movement has played to its end.
class IEvBodyMovement
{
public:
    virtual void onBodyMovementStart(HeroUnit*) {}
    virtual void onAttackMovementComplete(HeroUnit* pUnit) = 0;

protected:
    ~IEvBodyMovement() = default;
};

// One fighter on the battlefield: the figure with the battle's identity and state of the unit, the grid
// cell that holds it, and the queue that starts its floating labels one after another, 0.3 s apart in
// real time whatever the battle speed, so that the labels of one unit do not overlap.
class HeroUnit : public GameUnit
{
public:
    HeroUnit();
    virtual ~HeroUnit();

    static HeroUnit* create() { return createKept(new HeroUnit()); }

    virtual void loadSkin(const std::string& strSkinPath, const std::string& strSkinName) override;
    // A skin whose attack carries no "attack" event is logged and kept: its attacks then strike no one.
    virtual void loadSkin(cocos2d::extension::CCArmature* pBody) override;
    virtual void unloadSkin() override;
    virtual void onAnimationFrame(cocos2d::extension::CCBone* pBone, const char* pszEvent, int nOriginFrame,
                                  int nCurrentFrame) override;
    virtual void onMovementEvent(cocos2d::extension::CCArmature* pArmature,
                                 cocos2d::extension::MovementEventType eType,
                                 const char* pszMovement) override;

    void playBodyMovement(UnitBodyMovement eMovement);
    // The unit hears its body's events again, after a state that listened to them in its place.
    void restoreBodyHandlers();

    void setFightSite(FightSite* pSite) { m_pFightSite = pSite; }
    FightSite* getFightSite() const { return m_pFightSite; }
    void setDead(bool bDead) { m_bDead = bDead; }
    bool isDead() const { return m_bDead; }
    void setUnitId(long long llUnitId, int nType);
    long long getId() const { return m_llUnitId; }
    int getType() const { return m_nUnitType; }
    void setMonsterId(long long llMonsterId) { m_llMonsterId = llMonsterId; }
    long long getMonsterId() const { return m_llMonsterId; }
    void flagBoss() { m_bBoss = true; }
    bool isBoss() const { return m_bBoss; }
    void setLevel(int nLevel) { m_nLevel = nLevel; }
    int getLevel() const { return m_nLevel; }
    void setName(const std::string& strName) { m_strName = strName; }
    std::string getName() const { return m_strName; }
    void setEyesId(const std::string& strEyesId) { m_strEyesId = strEyesId; }
    std::string getEyesId() const { return m_strEyesId; }
    void setAttackBind(bool bBound) { m_bAttackBind = bBound; }
    bool isAttackBind() const { return m_bAttackBind; }
    void setHitPoint(int nHitPoint) { m_nHitPoint = nHitPoint; }
    int getHitPoint() const { return m_nHitPoint; }

    NotifyContainer<IEvBodyMovement>& getBodyMovementNotify() { return m_bodyMovementNotify; }

    // Starts the label at once when none is pacing, else queues it behind the others.
    void pushEffect(IUnitLabel* pLabel);
    void onEffectTiming(float fElapsed);
    bool isLabelTiming() const { return m_bLabelTiming; }
    unsigned int getQueuedLabelCount() const;

    // Strips the unit when the battlefield is emptied: skin, content, actions and timers.
    void cleanHeroUnit();

private:
    void stopLabelTimer();

    NotifyContainer<IEvBodyMovement> m_bodyMovementNotify;
    int m_nHitPoint;
    bool m_bLabelTiming;
    cocos2d::CCArray* m_pLabelQueue;
    // The scheduler the label timer runs on: the director's at the time the first label came.
    cocos2d::CCScheduler* m_pLabelScheduler;
    FightSite* m_pFightSite;
    bool m_bDead;
    long long m_llUnitId;
    long long m_llMonsterId;
    int m_nUnitType;
    bool m_bBoss;
    std::string m_strName;
    std::string m_strEyesId;
    int m_nLevel;
    bool m_bAttackBind;
};

#endif
