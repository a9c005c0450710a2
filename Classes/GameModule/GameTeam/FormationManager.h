#ifndef GAMEMODULE_GAMETEAM_FORMATIONMANAGER_H
#define GAMEMODULE_GAMETEAM_FORMATIONMANAGER_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/NetEvent.h"
#include "CoreNetwork/NetEventJoin.h"
#include "GameModule/GameTeam/FormatSpeedHelper.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "SharedModule/GameTeam/UnitType.h"

class FormationElementVo;
class PositionVo;
class TaskLoadFormation;

// The formation module: the player's formations and their level, the guard formation other players
// fight in the arena, the last formation of another player a screen asked for, and the speed orders
// of the formations on show. It refuses locally only what would take the role off the grid; every
// other site change is the server's to answer. Target ids are 64-bit throughout.
class FormationManager : public IModule, public INetEvent
{
public:
    FormationManager();
    ~FormationManager() override;
    FormationManager(const FormationManager&) = delete;
    FormationManager& operator=(const FormationManager&) = delete;

    std::string getModuleName() override { return "FormationManager"; }
    CCTask* getLoadTasks() override;
    void startRun() override;
    void stopRun() override;
    // Replies reach the manager only while it runs.
    bool isRunning() const { return m_bRunning; }
    // Requests whose replies will never come are forgotten.
    void onNetReset() override;

    virtual int getUserFormationId() const { return m_account.nUserFormationId; }
    virtual int getUserFormationLevel() const { return m_account.nUserFormationLevel; }
    virtual bool getFormationChange() const { return m_account.bFormationChange; }
    virtual void setFormationChange(bool bChange) { m_account.bFormationChange = bChange; }
    virtual int getMaxLevel() const { return m_nMaxLevel; }
    virtual int getFormatPetTabIndex() const { return m_nFormatPetTabIndex; }
    virtual void setFormatPetTabIndex(int nTab) { m_nFormatPetTabIndex = nTab; }
    virtual FormationElementVo* getOtherFormatEle() const { return m_pOtherFormation; }

    // The record of a formation id, made on first ask with its "FormationConfig" row.
    FormationElementVo* getFormationDetailById(int nFormationId);
    void getMaxFormationLevelFromConfig();
    // Reads "id:combinations:state" entries joined by "|"; an empty text keeps the texts held.
    void parseFormationStringMap(const std::string& strFormations);
    // The state string the last formation reply gave a formation; "" when none.
    std::string getFormationStateStr(int nFormationId) const;
    std::string getFormatCombinationStr(int nFormationId) const;

    // Whether putting that unit on that site would put a new unit on the role's site.
    bool isOnloadToHero(long long llTargetId, int nSite, int nType);
    // Whether the role stands on the site of the user formation.
    bool isOnUnloadHero(int nSite);

    void reqUpdateFormationSite(int nSite, long long llTargetId, int nType, int nFormationId, bool bFlag);
    void reqRemoveFormationSite(int nSite, int nFormationId);
    // Takes the unit off the site it holds on the user formation; nothing, logged, when it holds none.
    void reqRemoveFormationSiteByTarget(long long llTargetId, UnitType type);
    // The player's current formation; onApplied runs once its reply was applied.
    void reqSendCurrFormation(long long llPlayerId, std::function<void()> onApplied = nullptr);
    void reqSendGuardFormation(long long llPlayerId);
    void reqSendSetGuardFormation(const std::string& strState);

    void respGetFormation(const FormationProtocol::FormationVO& reply);
    // The formations the game load asked for: taken, then the load task ends.
    void respLoadFormation(const FormationProtocol::FormationVO& reply);
    void respdUpdateFormationSite(const FormationProtocol::FormationChangeVO& reply);
    void respRemoveFormationSite(const FormationProtocol::FormationChangeVO& reply);
    void respFormationLevelup(int nResult);
    void respSendCurrFormation(const FormationProtocol::FormationInfoVO& reply);
    // The reply to reqSendCurrFormation: applied as above, then onApplied goes on with the fetch.
    void respCurrFormationOfFetch(const std::function<void()>& onApplied,
                                  const FormationProtocol::FormationInfoVO& reply);
    void respSendGuardFormation(const FormationProtocol::FormationInfoVO& reply);
    void respSendSetGuardFormation(const FormationProtocol::FormationChangeVO& reply);

    // A record from another player's units: units, then the site entry, then the combinations.
    void parseFormatElement(FormationElementVo* pFormation, const FormationProtocol::FormationInfoVO& info);
    // The same into a record the caller keeps, the site entry first; the combinations are left alone.
    void parseFormationInfoVo(FormationElementVo* pFormation, const FormationProtocol::FormationInfoVO& info);

    int calcTotalFightCapacity();
    int getOtherFormatFightCapacity() const;
    FormationElementVo* getDefenseFormationVo() const { return m_pGuardFormation; }
    // The role, the units of the user formation, then the owned heroes of the tab off it.
    void getTargetIdListOwn(std::vector<long long>& targetIds);
    int getTargetIndexFromIdList(const std::vector<long long>& targetIds, long long llTargetId, bool bIsRole) const;
    bool checkPetOnDefenceFormat(long long llTargetId, UnitType type, int nKingId) const;

    void refreshSelfSpeedHelper();
    void refreshMstSpeedHelper(PositionVo* pStage);
    void refreshTowerSelfSpeedHelper();
    void refreshTowerEnemySpeedHelper();
    int getPetTargetSpeedIndex(long long llTargetId, UnitType type) const;
    int getMstTargetSpeedIndex(long long llTargetId, UnitType type) const;
    int getOtherTargetSpeedIndex(long long llTargetId, UnitType type) const;
    int getTowerSelfTargetSpeedIndex(long long llTargetId, UnitType type) const;
    int getTowerEnemyTargetSpeedIndex(long long llTargetId, UnitType type) const;

    bool isUpdatePending() const { return m_bUpdatePending; }
    bool isRemovePending() const { return m_bRemovePending; }

    NotifyContainer<IGameFormationEvent> m_formationEvents;

private:
    FormationElementVo* userFormation() { return getFormationDetailById(m_account.nUserFormationId); }
    // The site's occupant on the user formation as the head lists know units.
    void markOccupantChanged(int nSite);
    void deleteRecords();
    void joinNetEvents(bool bJoin);

    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        int nUserFormationId = 1;
        int nUserFormationLevel = 0;
        bool bFormationChange = false;
        int nPendingSite = 0;
        long long llPendingTargetId = 0;
        int nPendingTargetType = 0;
        long long llGuardRequestId = 0;
    };
    AccountState m_account;
    int m_nMaxLevel;
    std::map<int, FormationElementVo*> m_formations;
    std::map<std::string, std::string> m_formationTexts;
    bool m_bUpdatePending;
    bool m_bRemovePending;
    FormationElementVo* m_pGuardFormation;
    int m_nFormatPetTabIndex;
    FormationElementVo* m_pOtherFormation;
    FormatSpeedHelper m_selfSpeed;
    FormatSpeedHelper m_mstSpeed;
    FormatSpeedHelper m_otherSpeed;
    FormatSpeedHelper m_towerSelfSpeed;
    FormatSpeedHelper m_towerEnemySpeed;
    TaskLoadFormation* m_pLoadTask;
    // The network controller whose resets this module hears; null when none.
    NetEventJoin m_netJoin;
    // The event skin listens from startRun to stopRun.
    bool m_bRunning;
};

#endif
