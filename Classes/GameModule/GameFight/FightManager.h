#ifndef GAMEMODULE_GAMEFIGHT_FIGHTMANAGER_H
#define GAMEMODULE_GAMEFIGHT_FIGHTMANAGER_H

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "Common/SingletonList.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "SharedModule/GameFight/FightRunning.h"
#include "GameModule/GameFight/IPlayMode.h"
#include "cocos2d.h"

class CCAutoState;
class DataEntry;
class FightSite;
class FormatPetDataVo;
class HeroUnit;

// What every battle shares, whichever mode plays it: its kind, start and end, the queues of server
// rounds and of built actions (one played at a time), the round count, the speed and the battle's own
// clock. Battle nodes are built between beginFightMode and endFightMode so their actions run on that
// clock, whose time scale is the battle speed.
class FightManager : public cocos2d::CCObject, public IModule, public IFightRunning
{
public:
    // A battle's pending states call back into the battlefield and its views: they end before any view.
    static constexpr SingletonTeardown kSingletonTeardown = SingletonTeardown::kFirst;

    enum FightType
    {
        FightTypeOpening = 0,
        FightTypeMapStage = 1,
        FightTypeArena = 2,
        FightTypeEquipTower = 3,
        FightTypeGoldMonster = 4,
        FightTypeFriend = 5,
        FightTypeTimeDungeon = 6,
    };

    // Which enemy sites a highlighted skill marks besides the target; Clear takes the extra marks off.
    enum SkillAttackSiteType
    {
        SkillAttackSiteColumn = 2,
        SkillAttackSiteRow = 3,
        SkillAttackSiteAll = 4,
        SkillAttackSiteClear = 5,
    };

    FightManager();
    virtual ~FightManager();

    virtual void startRun() override {}
    virtual void stopRun() override {}

    virtual bool getBeginPlayBack() { return m_bBeginPlayBack; }
    virtual void setBeginPlayBack(bool bValue) { m_bBeginPlayBack = bValue; }
    virtual bool getIsOpenFight() { return m_bIsOpenFight; }
    virtual void setIsOpenFight(bool bValue) { m_bIsOpenFight = bValue; }
    virtual int getCurrentRound() { return m_nCurrentRound; }
    virtual void setCurrentRound(int nValue) { m_nCurrentRound = nValue; }
    virtual int getStar() { return m_nStar; }
    virtual void setStar(int nValue) { m_nStar = nValue; }
    virtual bool getIsFightProNotify() { return m_bIsFightProNotify; }
    virtual void setIsFightProNotify(bool bValue) { m_bIsFightProNotify = bValue; }

    NotifyContainer<IGameFight>& getFightNotify() { return m_fightNotify; }
    std::map<int, bool>& getAnnouncedRounds() { return m_announcedRounds; }

    void setPlayMode(IPlayMode* pMode) { m_pPlayMode = pMode; }
    IPlayMode* getPlayMode() const { return m_pPlayMode; }
    // Also switches the HUD to the kind's view; kinds outside the enumeration are stored as they are.
    void setFightType(FightType eType);
    FightType getFightType() const { return m_eFightType; }

    // Clears the last battle's result and stop, its grid and its queues.
    void resetFight();
    void startFightTask();
    // The play mode has the battle ready: the battle scene's switch goes on.
    void completeTask();
    void onFightLayerOnEnter();
    void onFightStartAnimationFinish();
    void onFightEndButton();
    void onFightActionsComplete();
    void onWin();
    void onLost();
    void onCheckAttackSite();

    void startFight();
    void startPlayFight();
    // The one way a battle ends; a second call for the same battle only resets the played-action count.
    void finishFight(bool bWin, bool bNotify);
    // Only inside a running battle, once.
    void stopFight(bool bImmediate);
    // Leaves any battle at once, telling no listener (log-out and log-in again).
    void existFight();

    bool isFighting() const override { return m_bFightStarted && !m_bStopFight; }
    bool isStartFight() const { return m_bFightStarted; }
    bool isStopFight() const { return m_bStopFight; }
    bool isFinishFight() const { return m_bFinishFight; }
    bool isImmiStop() const { return m_bImmiStop; }
    void setIsWin(bool bWin) { m_bWin = bWin; }
    bool isWin() const { return m_bWin; }
    bool checkCanAutoFight() const;

    // A present round carries the star rating in its message text.
    void pushFightEventToQueue(const FightProtocol::FightEventVO& event);
    size_t getFightEventCount() const { return m_fightEventQueue.size(); }
    // Starts building the front round unless one is being built; that one's end picks the next up.
    void checkFightEventToMake();
    // The builder's finish: the next queued round is built, one at a time in the order they came.
    void onFightEventActionsAsyncFinish();
    bool isMakingFightEvent() const { return m_bPasering; }

    // Ignored once the battle was stopped; plays at once when nothing plays and the battle has started.
    void pushFightEventAction(CCAutoState* pState);
    void playFrontFightEventAction();
    void onPlayFightEventActionFinish();
    void clearFightActionAndEvents();
    size_t getFightActionCount() const { return m_actionQueue.size(); }
    bool isActionPlaying() const { return m_bActionPlaying; }

    // Shows the rounds left, counting the current one, then counts one down.
    void downRound();
    int getRoundsLeft() const { return m_nRoundsLeft; }

    // 1 plays at 1.5, 2 and 3 at 2.0; any other index keeps the scale but is stored.
    void changeSpeed(int nIndex);
    int getSpeedIndex() const { return m_nSpeedIndex; }
    void setRecordSpeedIndex(int nIndex) { m_nRecordSpeedIndex = nIndex; }
    int getRecordSpeedIndex() const { return m_nRecordSpeedIndex; }

    // Builds both sides of the start record on the battle's clock. The record is server input: a unit of
    // an unknown type, off the grid, without its table row or with a key already placed is logged with
    // its id, type and reason and left out; the others fight.
    void setUnits(const FightProtocol::StartFightVO& startFight);
    // The unit's skin, eyes, level, players and head icons by its type; false (logged) when the table
    // row its type needs is missing or the type is unknown, and then nothing is changed.
    bool setupHeroUnitModel(HeroUnit* pUnit, int nType, const DataEntry& entry, const char* pszName);
    HeroUnit* getPlayerLeft() const { return m_pPlayerLeft; }
    HeroUnit* getPlayerRight() const { return m_pPlayerRight; }
    // The site of a side's first pet of that base id; null when none.
    FightSite* getOwnPetSite(int nBaseId) const;
    FightSite* getEnemyPetSite(int nBaseId) const;
    // A unit's base id from its own attributes in the start record (a role's: its king's star row id);
    // 0 when that side has no unit of that type and whole id.
    int getDataByUnitAttributes(int nUnitType, bool bEnemySide, long long llUnitId) const;
    // Replaces the formation records kept for the unit info panel, each under its whole target id.
    void setFomatDataVo(const std::map<int, FormatPetDataVo*>& data);
    FormatPetDataVo* getDataByTagetId(long long llTargetId) const;

    // Nested pairs are allowed: only the outermost one swaps the director's pair out and back.
    void beginFightMode();
    void endFightMode();
    void pauseFight();
    void resumeFight();
    cocos2d::CCScheduler* getScheduler() const { return m_pFightScheduler; }
    cocos2d::CCScheduler* getUpdateScheduler() const { return m_pUpdateScheduler; }
    cocos2d::CCActionManager* getActionManager() const { return m_pFightActionManager; }

    // The enemy nearest the role in its own row gets the ring, else the first living enemy column by
    // column; without a living role or a living enemy there is no target.
    void checkHeroAttackSite();
    void checkSkillAttackSite(SkillAttackSiteType eType);
    FightSite* getTargetSite() const { return m_pTargetSite; }
    // The site of the player's own role, set when the units are placed.
    void setRoleSite(FightSite* pSite) { m_pRoleSite = pSite; }
    FightSite* getRoleSite() const { return m_pRoleSite; }

private:
    bool placeUnit(const FightProtocol::UnitAttributesVO& unit, int nSide, DataEntry& entry,
                   std::set<std::string>& placed);
    // The sites and players of the battle that ends; the unit records stay until the next battle.
    void clearUnitIndexes();
    void applySpeed(int nIndex);
    void showRoundCount();
    bool isRoleAlive() const;
    void stopDrivingClock();

    NotifyContainer<IGameFight> m_fightNotify;
    std::map<int, bool> m_announcedRounds;
    IPlayMode* m_pPlayMode;
    cocos2d::CCScheduler* m_pSavedScheduler;
    cocos2d::CCActionManager* m_pSavedActionManager;
    int m_nFightModeDepth;
    cocos2d::CCScheduler* m_pFightScheduler;
    cocos2d::CCActionManager* m_pFightActionManager;
    cocos2d::CCScheduler* m_pUpdateScheduler;
    // The director's scheduler that drives the two battle schedulers while a battle runs.
    cocos2d::CCScheduler* m_pDrivingScheduler;
    bool m_bImmiStop;
    bool m_bStopFight;
    bool m_bFightStarted;
    bool m_bActionPlaying;
    bool m_bFinishFight;
    bool m_bPasering;
    FightType m_eFightType;
    std::deque<CCAutoState*> m_actionQueue;
    std::deque<FightProtocol::FightEventVO> m_fightEventQueue;
    int m_nSpeedIndex;
    int m_nRecordSpeedIndex;
    int m_nRoundsLeft;
    bool m_bWin;
    bool m_bBeginPlayBack;
    bool m_bIsOpenFight;
    int m_nCurrentRound;
    int m_nStar;
    bool m_bIsFightProNotify;
    FightSite* m_pRoleSite;
    FightSite* m_pTargetSite;
    // Retained, by whole target id.
    std::map<long long, FormatPetDataVo*> m_formatData;
    std::vector<FightProtocol::UnitAttributesVO> m_ownUnits;
    std::vector<FightProtocol::UnitAttributesVO> m_enemyUnits;
    std::map<int, FightSite*> m_ownPetSites;
    std::map<int, FightSite*> m_enemyPetSites;
    HeroUnit* m_pPlayerLeft = nullptr;
    HeroUnit* m_pPlayerRight = nullptr;
};

#endif
