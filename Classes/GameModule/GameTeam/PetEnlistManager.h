#ifndef GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H
#define GAMEMODULE_GAMETEAM_PETENLISTMANAGER_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreData/DataStore.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"
#include "SharedModule/GameTeam/PetChangeListener.h"
#include "SharedModule/GameTeam/UnitType.h"

class FormationElementVo;
class HeadIconData;
class PetElementVo;
class PetBaseAttrVo;
class TeamHeadsVo;
class PetEnlistMgrHelper;
class CustomSecondTimer;
class PetGrowUpRateVo;
class PetStarConfigVo;
class SummonPetVo;

// Told of changes of the roster.
class IUpdatePetAttribuite
{
public:
    // A list or a push was applied.
    virtual void updatePetAttribute() {}
    virtual void backRecruitPet(int) {}
    // Old quality identity, new quality identity, base id.
    virtual void backPetUpgrade(int, int, int) {}
    // With the hero's new record.
    virtual void backPetUpgradeStar(const PetProtocol::PetVO&) {}

protected:
    ~IUpdatePetAttribuite() = default;
};

// The hero roster module: one entry per hero base id asked about, owned or not, each held by one
// reference of the roster (a view that keeps an entry retains it). Loads the owned heroes, applies the
// server's pushes (those of a battle once it is over, or after 60 s at the latest), and sends the
// recruit and growth requests of module 10.
class PetEnlistManager : public IModule, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
    PetEnlistManager();
    ~PetEnlistManager();
    PetEnlistManager(const PetEnlistManager&) = delete;
    PetEnlistManager& operator=(const PetEnlistManager&) = delete;

    std::string getModuleName() override { return "PetEnlistManager"; }
    CCTask* getLoadTasks() override;
    // Hears pushes of module 10 from here on.
    void startRun() override;
    // Stops hearing, drops the roster's references and the records held back for a battle.
    void stopRun() override;

    virtual int getPetIdSelect() const { return m_nPetIdSelect; }
    virtual void setPetIdSelect(int nBaseId) { m_nPetIdSelect = nBaseId; }
    virtual long long getTargetPetIdView() const { return m_llTargetPetIdView; }
    virtual void setTargetPetIdView(long long llServerId) { m_llTargetPetIdView = llServerId; }

    // The common top star of heroes: the star of the first "PetStarConfig" row without cost items;
    // 0 when there is none (or the table is not loaded).
    int getMaxStarNormal();
    // Sets red-dot hint 2: a king or hero that can rise or train, or a hero that can be summoned while
    // one is owned.
    void checkPetNeedHandle();

    // Growth of an owned hero by server id; false (0) for an id no owned hero has, and false with a log
    // line when its grow row is missing.
    bool checkPetUpgradeMax(long long llServerId);
    // Enough stones for the next quality (its money is not checked).
    bool checkPetCanUpgrade(long long llServerId);
    // The king (type 0, by role attribute 2020) or an owned hero (type 2) is at its top quality.
    bool checkRoleMaxQuality(long long llTargetId, UnitType type);
    // 0 when the owned hero is at its top quality, else the next quality identity of its table rows.
    int getPetNextQualityIdentity(int nBaseId, int nQualityIdentity);
    // Empties the list, then the skill ids of the text whose "SkillConfig" row is castable.
    void getSkillIdListToShow(std::vector<int>& skillIds, const std::string& strSkills);
    // The skill a quality rise adds: the first of the longer list the shorter lacks; 0 otherwise.
    int getOffsetSkill(const std::string& strBefore, const std::string& strAfter);
    // Append the first number of each entry.
    void getSkillIdsByStr(const std::string& strSkills, std::vector<int>& skillIds);
    void getMstKingSkillIdList(const std::string& strSkills, std::vector<int>& skillIds);
    // The first star row of that hero and star in file order; null when none.
    PetStarConfigVo* getPetStarVoByPetIdAndStar(int nPetId, int nStar);
    // The star of the hero's first row without cost items; 0 when none.
    int getPetMaxStarByPetId(int nPetId);
    bool checkPetMaxStarByPetId(long long llServerId);
    // 0 the star rise can be paid (also without a row), 1 money short, 2 goods short.
    int checkCanPetUpgradeStar(long long llServerId);
    // Empties the list, then one new row (one reference for the caller) per hero no one owns, of that
    // genre (any for 0), with the stones held.
    void getSummonPetList(int nGenre, std::vector<SummonPetVo*>& rows);
    // Some hero not owned has all its stones.
    bool checkSummonPet();
    // Talent training is open and some talent is below the role's level.
    bool checkPotential(const std::string& strTalents);
    // One value per asked key at that level, quality identity and star; 0s (logged) without the rows.
    void getBaseAttrMap(std::vector<int>& values, const std::vector<int>& keys, int nPetId, int nLevel,
                        int nQualityIdentity, int nStar);

    // The entry of a base id, made unowned on first ask; null, logged, for a base id "PetConfig" lacks.
    PetElementVo* getPetElementVoById(int nBaseId);
    // The owned hero of a server id (compared whole); null when none.
    PetElementVo* getPetElementVoByTargetIdFromServer(long long llServerId);
    // The owned heroes in base-id order.
    std::vector<PetElementVo*> getAllPetsRecruited();
    // Empties the list, then the server id of every owned hero in base-id order.
    void getPetIdListServer(std::vector<long long>& serverIds);
    // Appends the server ids of the owned heroes of a genre (every genre for tab 0), highest sort flag
    // first; the list keeps what it held.
    void getPetListByTabIndex(int nTab, std::vector<long long>& serverIds);
    // The "PetConfig" record; null when none.
    PetBaseAttrVo* getPetBaseVoByBaseId(int nBaseId);
    // An owned hero of that base id.
    bool checkHasPet(int nBaseId);
    // An owned hero has that soul stone.
    bool checkSoulStonePetSummoned(int nStoneId);
    // The owned hero's quality identity, else the table's starting one.
    int getPetQualityIdentityByBaseId(int nBaseId);
    // Grade and step of the owned hero's quality identity; untouched when no hero has the id.
    void getPetCurQuality(long long llServerId, int& nQuality, int& nUpgradeCount);

    // Head records. The own fillers take an owned hero's server id (type 2) or the role's id (type 0),
    // shown as the king of the last argument, or as the current king when it is 0; other types are
    // written empty. A hero no one owns is logged and written empty.
    void changePetHeadData(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    // The same for the formation editors: no quality-rise mark.
    void changePetHeadDataIgnoreUpgradeFlag(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    // The same for the equipment views: no class mark.
    void changePetHeadDataWithoutGenre(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    // The same, "in battle" meaning on the defence formation.
    void changeDefencePetHeadData(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    // The same for the equipment tower: its formation, the hit points kept there and its order of action.
    void changeTowerPetHeadData(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    void changeTowerPetHeadDataIgnoreUpgradeFlag(HeadIconData* pData, long long llTargetId, UnitType type,
                                                 int nKingId);
    // A unit of the other player's formation last asked for.
    void changeOtherPetHeadData(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    // A unit of the player whose profile is viewed.
    void changeViewOtherPetHeadData(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    // A unit of the tower floor's enemies, with the hit points it keeps.
    void changeTowerEnemyHeadData(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId);
    // A monster of "MonsterConfig"; a missing row is written empty.
    void changeMstHeadData(HeadIconData* pData, int nMonsterId);
    // A hero known by its base id only, as the table starts it; a missing row is logged and written empty.
    void changePetHeadDataByBase(HeadIconData* pData, int nBaseId);
    // The unit wears some equipment.
    bool checkPetHasEquip(long long llTargetId, UnitType type);
    // The stone and count of the owned hero's next star; 0 and 0 without a cost.
    void getPetRiseStarStone(long long llServerId, int& nStoneId, int& nStoneCount);
    // Team heads. By base id: nothing changes when the roster never saw the hero.
    void changeTeamHeadVoByBaseId(int nBaseId, TeamHeadsVo* pVo);
    // By an owned hero's server id; logged and unchanged when no one owns it.
    void changeTeamHeadVoByServerId(long long llServerId, TeamHeadsVo* pVo);
    void changeTeamHeadVoByMstKingId(int nKingId, TeamHeadsVo* pVo);

    // Takes the entry out of the roster and drops the roster's reference.
    void removePetEleByBaseId(int nBaseId);
    // Applies one hero record from the server: server part, attributes, fight capacity, formation state.
    // A base id "PetConfig" lacks is logged and skipped.
    void handlerPushPetVo(const PetProtocol::PetVO& pet);
    // A pushed record: applied now, or held back while a battle runs.
    void pushPetData(const PetProtocol::PetVO& pet);
    // Applies the held-back records in arrival order and tells the listeners once.
    void handlerPetVoList();
    // The after-battle timer's tick: the held-back records apply once no battle runs.
    void onCountDownSecondCallback();

    // Tells the change listeners when the id is an owned hero's; nothing otherwise (the role included).
    void insertPetListChanged(long long llTargetId, UnitType type);
    // Every entry reads its formation state again.
    void refreshPetDataByFormatChange();
    // The owned hero of that server id reads its formation state again; nothing when none.
    void refreshSinglePetStateByFormat(long long llServerId);

    void reqRecruitPetById(int nBaseId);
    // Asks for every hero again (the role's level rose).
    void reqUpgradeAllPetRecruited();
    void reqPetUpgrade(long long llServerId);
    void reqSendRiseStar(long long llServerId);
    // Asks for another player's heroes; their reply goes to respOtherAllPetList, then to onApplied.
    void reqOtherAllPetList(long long llPlayerId, std::function<void()> onApplied = nullptr);
    // The viewed player's heroes, applied while a profile is fetched and dropped otherwise.
    void respOtherAllPetList(const std::vector<PetProtocol::PetVO>& pets);
    // The reply to reqOtherAllPetList: applied as above, then onApplied goes on with the fetch.
    void respOtherAllPetListOfFetch(const std::function<void()>& onApplied,
                                    const std::vector<PetProtocol::PetVO>& pets);
    void respUpgradeAllPetRecruited(const std::vector<PetProtocol::PetVO>& pets);
    // The game load's hero list: applied as above, then the load task ends (also when it was unreadable).
    void respLoadPets(const std::vector<PetProtocol::PetVO>& pets);
    void respLoadPetsUnreadable();
    void respRecruitPetSuccess(const PetProtocol::PetDataVO& reply);
    void respPetUpgrade(const PetProtocol::PetDataVO& reply);
    void respSendRiseStar(const PetProtocol::PetDataVO& reply);
    // Empties the entry, then the owned hero's hit points, attack and defence (2001, 3002, 3004) as texts.
    void storePetAttrBeforeUpgrade(long long llServerId, DataEntry& attributes);
    // The hero's values kept when its quality rise was asked for.
    const DataEntry& getAttributesBeforeUpgrade() const { return m_attributesBeforeUpgrade; }

    NotifyContainer<IUpdatePetAttribuite> m_attributeEvents;
    NotifyContainer<IPetChangeRecordEvent> m_changeEvents;

private:
    // The server part, attributes and fight capacity of a record; the caller goes on from there.
    PetElementVo* applyPetRecord(const PetProtocol::PetVO& pet);
    // Logged when missing.
    PetGrowUpRateVo* findGrowRow(int nBaseId, int nQualityIdentity);
    PetGrowUpRateVo* findGrowRowOf(PetElementVo* pPet);
    // The grow row costs nothing: the top quality. False, logged, without the row.
    bool isTopQuality(int nBaseId, int nQualityIdentity);
    // Growth, stars and place of an own unit; the star-rise stone and count it needs.
    void fillOwnHead(HeadIconData* pData, long long llTargetId, UnitType type, int nKingId, int& nStoneId,
                     int& nStoneCount);
    // Face, quality and top-quality mark of a unit as another formation's sites describe it; a king shows
    // the last argument, or the site's base id (the site's model with bKingByModel) when it is 0.
    void fillHeadFromFormation(HeadIconData* pData, FormationElementVo* pFormation, long long llTargetId,
                               UnitType type, int nKingId, bool bKingByModel);
    // Face, quality and top-quality mark of a viewed player's hero.
    void fillViewedPetHead(HeadIconData* pData, long long llTargetId);
    void holdBack(const PetProtocol::PetVO& pet);
    void makeTimer();
    void dropTimer();
    void tellAttributesUpdated();

    std::map<int, PetElementVo*> m_roster;
    int m_nPetIdSelect = 0;
    long long m_llTargetPetIdView = 0;
    DataEntry m_attributesBeforeUpgrade;
    std::vector<PetProtocol::PetVO> m_pendingPets;
    CustomSecondTimer* m_pAfterBattleTimer = nullptr;
    PetEnlistMgrHelper* m_pHelper;
};

#endif
