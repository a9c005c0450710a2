/*
 * Keeps formation records in step with the server: a request notes what it asked for, the matching
 * reply handler changes the records, rebuilds the speed order that depends on them and then tells
 * the listening screens. A reply without a record leaves the formations as they are. The user
 * formation is looked up by id through getFormationDetailById, so site checks, fight totals and
 * unit lists read the same object that replies edit. Site changes wait for the server's answer
 * before the record is touched, and stopRun drops the records and account state together.
 */
#include "GameModule/GameTeam/FormationManager.h"
#include "CCLogDetail.h"

#include <algorithm>

#include "CCConsole.h"
#include "CCDictionary.h"
#include "Common/Units/FieldSplit.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Net.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/GameData.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameMainUI/HomeScreen.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationLoadTask.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameTeam/TeamOthers.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {
// The tip of a site change the client refuses: the role would leave the grid.
const int kRoleLeavesGrid = -10100;
// Tip codes the client raises itself after a success; they go through the same showFormationTip as
// the server's result codes.
const int kRemoved = 6;
const int kPlaced = 7;
const int kLevelRaised = 4;
const int kGuardLevel = 22;
// Combination texts share one map with state texts. The prefix keeps their keys apart: formation 3
// has its state under "3" and its combinations under "combine3".
const char* const kCombinePrefix = "combine";

// One object for the whole run of the program, because the same address must be given to
// addNotifyInterface and later to removeNotifyInterface.
FormationProtocol::FormationEventSkin s_eventSkin;

void showFormationTip(int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Formation, nCode, -1);
}

long long ownPlayerId()
{
    return ownRole()->getLongAttribute(RoleKey::kPlayerId);
}

// Gives null when the table has no row for the level or the row is of another type, so callers
// pass on a possibly null row.
FormationUpgradeVo* upgradeRowOfLevel(int nLevel)
{
    return dynamic_cast<FormationUpgradeVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(FormationUpgradeConfig, nLevel));
}
}  // namespace

namespace FormationProtocol {
void FormationEventSkin::msgSendFormationLevelup(const int& nResult)
{
    Singleton<FormationManager>::instance()->respFormationLevelup(nResult);
}
}  // namespace FormationProtocol

FormationManager::FormationManager()
    : m_nMaxLevel(0),
      m_bUpdatePending(false),
      m_bRemovePending(false),
      m_pGuardFormation(nullptr),
      m_nFormatPetTabIndex(0),
      m_pOtherFormation(nullptr),
      m_pLoadTask(new TaskLoadFormation()),
      m_bRunning(false)
{
}

// After a stopRun the flag is already false, so the skin is not taken off twice. The load task was
// created with new and is reference counted, hence release() rather than delete.
FormationManager::~FormationManager()
{
    if (m_bRunning) FormationProtocol::msgContainer().removeNotifyInterface(&s_eventSkin);
    joinNetEvents(false);
    deleteRecords();
    m_pLoadTask->release();
}

CCTask* FormationManager::getLoadTasks()
{
    return m_pLoadTask;
}

// The skin is added only on the change from stopped to running, so a repeated start does not
// register it a second time.
void FormationManager::startRun()
{
    if (!m_bRunning) FormationProtocol::msgContainer().addNotifyInterface(&s_eventSkin);
    m_bRunning = true;
    joinNetEvents(true);
    getMaxFormationLevelFromConfig();
}

// Formation pointers handed out earlier are dead after this, as deleteRecords frees them. The
// highest level stays, since it comes from the configuration tables and not from the account.
void FormationManager::stopRun()
{
    if (m_bRunning) FormationProtocol::msgContainer().removeNotifyInterface(&s_eventSkin);
    m_bRunning = false;
    joinNetEvents(false);
    m_formationTexts.clear();
    deleteRecords();
    // The formation in use and its level were the account's.
    m_account = AccountState();
}

// The manager owns these records. The guard and other-player pointers are set to null because
// later code tests them to learn whether such a formation was fetched.
void FormationManager::deleteRecords()
{
    delete m_pGuardFormation;
    m_pGuardFormation = nullptr;
    delete m_pOtherFormation;
    m_pOtherFormation = nullptr;
    for (auto& entry : m_formations) delete entry.second;
    m_formations.clear();
}

void FormationManager::joinNetEvents(bool bJoin)
{
    m_netJoin.join(this, bJoin);
}

// The two flags block further site requests until a reply clears them. After a reset that reply
// will not come, so without this the player could place or remove nothing more.
void FormationManager::onNetReset()
{
    m_bUpdatePending = false;
    m_bRemovePending = false;
}

// Does not return null: an unknown id still gets a record, with a null base row, and it stays in
// the map. Later calls return the same object, which the manager owns until deleteRecords. This
// also lets userFormation() work before the first reply, when the id is still the default 1.
FormationElementVo* FormationManager::getFormationDetailById(int nFormationId)
{
    auto found = m_formations.find(nFormationId);
    if (found != m_formations.end()) return found->second;
    FormationElementVo* pFormation = new FormationElementVo();
    pFormation->setFormationBaseVo(dynamic_cast<FormationBaseVo*>(
        Singleton<GameModuleData>::instanceInit()->getRecordFromTableById(FormationConfig, nFormationId)));
    m_formations.emplace(nFormationId, pFormation);
    return pFormation;
}

// Runs through the whole table for the largest level, as a dictionary promises no order by level.
// A value of 1 or more is kept for later starts; when the table is missing the value stays 0 and
// the next start tries again.
void FormationManager::getMaxFormationLevelFromConfig()
{
    if (m_nMaxLevel >= 1) return;
    cocos2d::CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(FormationUpgradeConfig);
    if (!pRows) return;
    cocos2d::CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pRows, pElement)
    {
        FormationUpgradeVo* pRow = dynamic_cast<FormationUpgradeVo*>(pElement->getObject());
        if (pRow) m_nMaxLevel = std::max(m_nMaxLevel, pRow->getLevel());
    }
}

// For "3:12:abc|4::def" the map ends up with "combine3" = "12", "3" = "abc", "combine4" = "" and
// "4" = "def". Fields after the third are ignored, and because emplace does not overwrite, the
// first entry wins when an id occurs twice.
void FormationManager::parseFormationStringMap(const std::string& strFormations)
{
    if (strFormations.empty()) return;
    m_formationTexts.clear();
    Utils::StringDeque entries;
    Utils::split(strFormations, "|", entries, true);
    for (const std::string& strEntry : entries) {
        // Fields keep their places: an empty combination text is a formation without combinations.
        const std::deque<std::string> fields = splitFields(strEntry, ":");
        if (fields.size() < 3) {
            cocos2d::CCLog("Formation text entry \"%s\" has fewer than three fields; skipped", strEntry.c_str());
            continue;
        }
        m_formationTexts.emplace(kCombinePrefix + fields[0], fields[1]);
        m_formationTexts.emplace(fields[0], fields[2]);
    }
}

std::string FormationManager::getFormationStateStr(int nFormationId) const
{
    auto found = m_formationTexts.find(std::to_string(nFormationId));
    return found == m_formationTexts.end() ? std::string() : found->second;
}

std::string FormationManager::getFormatCombinationStr(int nFormationId) const
{
    auto found = m_formationTexts.find(kCombinePrefix + std::to_string(nFormationId));
    return found == m_formationTexts.end() ? std::string() : found->second;
}

// True means the change must be refused. With the role on site 2, a hero not yet on the formation
// sent to site 2 gives true, as the role would be pushed off. A hero already standing on another
// site gives false, as does the role itself, and those moves are left to the server.
bool FormationManager::isOnloadToHero(long long llTargetId, int nSite, int nType)
{
    if (llTargetId == ownPlayerId() && nType == kUnitRole) return false;
    if (userFormation()->isOnFormation(std::to_string(llTargetId), std::to_string(kUnitPet))) return false;
    return isOnUnloadHero(nSite);
}

bool FormationManager::isOnUnloadHero(int nSite)
{
    return userFormation()->getTargetTypeBySite(std::to_string(nSite)) == std::to_string(kUnitRole);
}

// A site takes two entries in the detail record: site 3 has the unit id under "3" and its type
// under "targetType3". This reads the occupant at request time, while the record still holds the
// old unit; an empty site, with id 0, marks nothing.
void FormationManager::markOccupantChanged(int nSite)
{
    DataEntry* pSites = userFormation()->getFormationDetail();
    const std::string strSite = std::to_string(nSite);
    const long long llId = KeyValue::longlongValue(pSites->valueForKey(strSite), 0);
    const int nType = KeyValue::intValue(pSites->valueForKey("targetType" + strSite), 0);
    if (llId > 0) Singleton<PetEnlistManager>::instance()->insertPetListChanged(llId, static_cast<UnitType>(nType));
}

// One placement may be in flight at a time, and a second call before the reply is dropped without
// a tip. The site, target and type are kept in m_account because respdUpdateFormationSite writes
// them to the record from there. Both the unit leaving the site and the one arriving are marked
// changed for the hero roster.
void FormationManager::reqUpdateFormationSite(int nSite, long long llTargetId, int nType, int nFormationId, bool bFlag)
{
    if (m_bUpdatePending) return;
    if (isOnloadToHero(llTargetId, nSite, nType)) {
        showFormationTip(kRoleLeavesGrid);
        return;
    }
    FormationProtocol::SendUpdateFormationSite request;
    request.site = nSite;
    request.targetId = llTargetId;
    request.targetType = nType;
    request.extraValue = nFormationId;
    request.flag = bFlag ? 1 : 0;
    request.send(protocol::replyTo(&FormationManager::respdUpdateFormationSite));
    m_account.nPendingSite = nSite;
    m_account.llPendingTargetId = llTargetId;
    m_account.nPendingTargetType = nType;
    m_bUpdatePending = true;
    markOccupantChanged(nSite);
    Singleton<PetEnlistManager>::instance()->insertPetListChanged(llTargetId, static_cast<UnitType>(nType));
}

// Refuses only the role's own site, with a tip and before anything is sent. The record itself is
// left alone until respRemoveFormationSite hears that the server agreed.
void FormationManager::reqRemoveFormationSite(int nSite, int nFormationId)
{
    if (m_bRemovePending) return;
    if (isOnUnloadHero(nSite)) {
        showFormationTip(kRoleLeavesGrid);
        return;
    }
    FormationProtocol::SendRemoveFormationSite request;
    request.site = nSite;
    request.formationId = nFormationId;
    request.send(protocol::replyTo(&FormationManager::respRemoveFormationSite));
    m_account.nPendingSite = nSite;
    m_bRemovePending = true;
    markOccupantChanged(nSite);
}

// Turns the unit into its site and goes through reqRemoveFormationSite, so the pending check and
// the refusal to remove the role hold here too.
void FormationManager::reqRemoveFormationSiteByTarget(long long llTargetId, UnitType type)
{
    const std::string strSite = userFormation()->getSiteByTargetId(std::to_string(llTargetId), std::to_string(type));
    if (strSite.empty()) {
        cocos2d::CCLog("Formation %d holds no unit %lld of type %d; nothing to take off",
                       m_account.nUserFormationId, llTargetId, static_cast<int>(type));
        return;
    }
    reqRemoveFormationSite(Utils::converToInt(strSite), m_account.nUserFormationId);
}

void FormationManager::reqSendCurrFormation(long long llPlayerId, std::function<void()> onApplied)
{
    FormationProtocol::SendCurrFormation request;
    request.playerId = llPlayerId;
    request.send(protocol::replyTo(&FormationManager::respCurrFormationOfFetch, std::move(onApplied)));
}

// The continuation also runs when the reply carried no record and respSendCurrFormation ignored
// it, so a chain of fetches goes on. It may be empty, as the request's default is null.
void FormationManager::respCurrFormationOfFetch(const std::function<void()>& onApplied,
                                                const FormationProtocol::FormationInfoVO& reply)
{
    respSendCurrFormation(reply);
    if (onApplied) onApplied();
}

// The asked id is kept because the reply handler compares it with the player's own id to tell the
// player's guard formation from somebody else's.
void FormationManager::reqSendGuardFormation(long long llPlayerId)
{
    m_account.llGuardRequestId = llPlayerId;
    FormationProtocol::SendGuardFormation request;
    request.playerId = llPlayerId;
    request.send(protocol::replyTo(&FormationManager::respSendGuardFormation));
}

void FormationManager::reqSendSetGuardFormation(const std::string& strState)
{
    FormationProtocol::SendSetGuardFormation request;
    request.formationState = strState;
    request.send(protocol::replyTo(&FormationManager::respSendSetGuardFormation));
}

// The task is completed even when the reply held no record, so the load does not wait for data
// that will not come. The running check covers a reply that arrives when the task is not active.
void FormationManager::respLoadFormation(const FormationProtocol::FormationVO& reply)
{
    respGetFormation(reply);
    if (m_pLoadTask->isRunning()) m_pLoadTask->completeTask();
}

// The texts must be parsed before the loop, which takes each formation's state and combinations
// from that map. Existing records are refilled in place, so pointers to them stay good. Guard rows
// are skipped, as the guard formation has its own record, and the other rows take the one level
// the reply gives.
void FormationManager::respGetFormation(const FormationProtocol::FormationVO& reply)
{
    if (reply.present == 0) {
        cocos2d::CCLog("Formation reply without a record; the formations stay as they are");
        return;
    }
    m_account.nUserFormationId = reply.formationId;
    m_account.nUserFormationLevel = reply.formationLevel;
    parseFormationStringMap(reply.formationStates);
    cocos2d::CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(FormationConfig);
    cocos2d::CCDictElement* pElement = nullptr;
    if (pRows) {
        CCDICT_FOREACH(pRows, pElement)
        {
            FormationBaseVo* pRow = dynamic_cast<FormationBaseVo*>(pElement->getObject());
            if (!pRow || pRow->getGuard()) continue;
            FormationElementVo* pFormation = getFormationDetailById(pRow->getId());
            pFormation->setId(pRow->getId());
            pFormation->setLevel(reply.formationLevel);
            pFormation->parseFormationStateStr(getFormationStateStr(pRow->getId()));
            pFormation->parseFormatCombinationIdList(getFormatCombinationStr(pRow->getId()));
            // Comes after both strings have been parsed, since the state and combinations are per
            // formation and the record must hold this reply's values first.
            pFormation->makeupFormatPetData();
            pFormation->setFormationUpgradeVo(upgradeRowOfLevel(reply.formationLevel));
        }
    }
    cocos2d::CCLogDetail("GetUserFormation Successfully! --id--:%d and --level--%d:",
                         m_account.nUserFormationId, m_account.nUserFormationLevel);
    // The roster and the speed order are brought up to date before the screens hear of the change,
    // so what they read in their callback matches the new formations.
    Singleton<PetEnlistManager>::instance()->refreshPetDataByFormatChange();
    refreshSelfSpeedHelper();
    m_formationEvents.notifyInterface([](IGameFormationEvent* pListener) { pListener->onUpdateFormationMainView(); });
}

// The pending flag is cleared first, so a refused placement does not block the next one. On
// refusal the record keeps its old units and the screens get the error event. On success the noted
// unit is written to the noted site, the combinations come from the reply, and only then are the
// speed order and the screens updated.
void FormationManager::respdUpdateFormationSite(const FormationProtocol::FormationChangeVO& reply)
{
    m_bUpdatePending = false;
    if (reply.present == 0 || reply.result != 0) {
        showFormationTip(reply.result);
        m_formationEvents.notifyInterface([](IGameFormationEvent* pListener) { pListener->onUpdateFormationError(); });
        return;
    }
    showFormationTip(kPlaced);
    FormationElementVo* pFormation = userFormation();
    pFormation->updatePetBySite(std::to_string(m_account.nPendingSite),
                                std::to_string(m_account.llPendingTargetId),
                                std::to_string(m_account.nPendingTargetType));
    pFormation->setCombinationIdList(reply.combinationIds);
    refreshSelfSpeedHelper();
    m_formationEvents.notifyInterface([](IGameFormationEvent* pListener) { pListener->onUpdatePositionView(); });
    m_account.nPendingSite = 0;
    m_account.llPendingTargetId = 0;
    m_account.nPendingTargetType = 0;
    // There may be no home screen at this moment, in which case there is nothing to tell.
    if (IHomeScreen* pHome = IHomeScreen::current()) pHome->setModelListChanged(true);
}

// Follows the same order as a placement: flag, refusal, record, speed order, screens. The site
// comes from m_account, as it was noted when the request went out.
void FormationManager::respRemoveFormationSite(const FormationProtocol::FormationChangeVO& reply)
{
    m_bRemovePending = false;
    if (reply.present == 0 || reply.result != 0) {
        showFormationTip(reply.result);
        m_formationEvents.notifyInterface([](IGameFormationEvent* pListener) { pListener->onUpdateFormationError(); });
        return;
    }
    showFormationTip(kRemoved);
    FormationElementVo* pFormation = userFormation();
    pFormation->removePetBySite(std::to_string(m_account.nPendingSite));
    pFormation->setCombinationIdList(reply.combinationIds);
    refreshSelfSpeedHelper();
    m_formationEvents.notifyInterface([](IGameFormationEvent* pListener) { pListener->onUpdatePositionView(); });
    m_account.nPendingSite = 0;
    if (IHomeScreen* pHome = IHomeScreen::current()) pHome->setModelListChanged(true);
}

// Called by the event skin, whose message carries only a result and no level. Zero therefore means
// one step up from the level held: at 4 the manager goes to 5 and fetches the upgrade row of level
// 5. Any other result shows its tip and changes nothing.
void FormationManager::respFormationLevelup(int nResult)
{
    showFormationTip(nResult);
    if (nResult != 0) return;
    ++m_account.nUserFormationLevel;
    FormationElementVo* pFormation = userFormation();
    pFormation->setLevel(m_account.nUserFormationLevel);
    pFormation->setFormationUpgradeVo(upgradeRowOfLevel(m_account.nUserFormationLevel));
    m_formationEvents.notifyInterface([](IGameFormationEvent* pListener) { pListener->onUpdateLevelUp(); });
    showFormationTip(kLevelRaised);
}

void FormationManager::parseFormatElement(FormationElementVo* pFormation, const FormationProtocol::FormationInfoVO& info)
{
    for (const FormationProtocol::FormationUnitVO& unit : info.units) {
        pFormation->addFormatUnitVo(unit);
        pFormation->addKeyValueBySite(std::to_string(unit.site), std::to_string(unit.targetId),
                                      std::to_string(unit.targetType));
    }
    pFormation->setCombinationIdList(info.values);
}

void FormationManager::parseFormationInfoVo(FormationElementVo* pFormation,
                                             const FormationProtocol::FormationInfoVO& info)
{
    for (const FormationProtocol::FormationUnitVO& unit : info.units) {
        pFormation->addKeyValueBySite(std::to_string(unit.site), std::to_string(unit.targetId),
                                      std::to_string(unit.targetType));
        pFormation->addFormatUnitVo(unit);
    }
}

// One reply can serve two records: the viewed profile kept by the team module, filled only while a
// profile is being fetched, and the manager's own other-player record, which is replaced. A
// pointer obtained earlier from getOtherFormatEle is dead after the replacement.
void FormationManager::respSendCurrFormation(const FormationProtocol::FormationInfoVO& reply)
{
    if (reply.present == 0) {
        cocos2d::CCLog("Current formation reply without a record; ignored");
        return;
    }
    ITeamOthers& others = teamOthers();
    FormationElementVo* pViewed = others.viewedFormation();
    if (others.profileFetching() && pViewed) {
        pViewed->setId(reply.formationId);
        pViewed->setLevel(reply.formationLevel);
        parseFormationInfoVo(pViewed, reply);
        pViewed->setCombinationIdList(reply.values);
    }
    delete m_pOtherFormation;
    m_pOtherFormation = new FormationElementVo();
    parseFormatElement(m_pOtherFormation, reply);
    // The order is built from the units just parsed, so it must follow parseFormatElement and come
    // before the listeners are called.
    m_otherSpeed.parseFormatSpeedOther(m_pOtherFormation);
    m_formationEvents.notifyInterface([&reply](IGameFormationEvent* pListener) { pListener->onRespOtherFormat(reply); });
}

// Splits on the id noted by reqSendGuardFormation. Another player's guard formation goes into the
// same record that respSendCurrFormation fills, so the later of the two replies is the one held.
// The player's own goes into m_pGuardFormation.
void FormationManager::respSendGuardFormation(const FormationProtocol::FormationInfoVO& reply)
{
    if (reply.present == 0) {
        cocos2d::CCLog("Guard formation reply without a record; ignored");
        return;
    }
    if (m_account.llGuardRequestId != ownPlayerId()) {
        delete m_pOtherFormation;
        m_pOtherFormation = new FormationElementVo();
        parseFormatElement(m_pOtherFormation, reply);
        m_otherSpeed.parseFormatSpeedOther(m_pOtherFormation);
        m_formationEvents.notifyInterface(
            [&reply](IGameFormationEvent* pListener) { pListener->onRespDefenseFormat(reply); });
        return;
    }
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::instance();
    // The units of the old guard formation are marked changed before it is deleted, because
    // afterwards nothing here would know which heroes had stood on it. Empty sites have id 0 and
    // are passed over.
    if (m_pGuardFormation) {
        DataEntry* pSites = m_pGuardFormation->getFormationDetail();
        for (const char* pszSite : kFormationSites) {
            const long long llId = KeyValue::longlongValue(pSites->valueForKey(std::string(pszSite)), 0);
            const int nType = Utils::converToInt(m_pGuardFormation->getTargetTypeBySite(pszSite));
            if (llId != 0) pRoster->insertPetListChanged(llId, static_cast<UnitType>(nType));
        }
        delete m_pGuardFormation;
    }
    m_pGuardFormation = new FormationElementVo();
    // The state text from the language table is parsed first and the reply's units are written
    // over it, so sites the reply does not name keep what that text gave them.
    m_pGuardFormation->parseFormationStateStr(Singleton<LocalString>::instance()->getStringByKey("7_zhenfa"));
    DataEntry* pSites = m_pGuardFormation->getFormationDetail();
    for (const FormationProtocol::FormationUnitVO& unit : reply.units) {
        m_pGuardFormation->addFormatUnitVo(unit);
        const std::string strSite = std::to_string(unit.site);
        pSites->addKeyValue(KeyValue(strSite, unit.targetId));
        pSites->addKeyValue(KeyValue("targetType" + strSite, static_cast<int>(unit.targetType)));
        m_pGuardFormation->addTargetId(unit.targetId);
    }
    m_pGuardFormation->setCombinationIdList(reply.values);
    m_formationEvents.notifyInterface([&reply](IGameFormationEvent* pListener) { pListener->onSelfDefenseFormat(reply); });
}

void FormationManager::respSendSetGuardFormation(const FormationProtocol::FormationChangeVO& reply)
{
    if (m_pGuardFormation)
        m_pGuardFormation->setCombinationIdList(reply.combinationIds);
    else
        cocos2d::CCLog("Guard formation saved before it was fetched; nothing to update");
    // A reply without a record counts as a failure: the listeners receive -1 and the error text is
    // shown.
    const int nResult = reply.present == 0 ? -1 : reply.result;
    const char* pszKey = nResult != 0 ? "7_saveError" : "7_saveSuccess";
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(
        Singleton<LocalString>::instance()->getStringByKey(pszKey), cocos2d::ccc3(169, 255, 0));
    m_formationEvents.notifyInterface([nResult](IGameFormationEvent* pListener) { pListener->onSaveDefenseFormat(nResult); });
}

// Adds up the occupied sites of the user formation. The role's figure comes from the role data and
// a hero's from the roster, so a role of 1200 with heroes of 800 and 650 gives 2650. Both id and
// type are compared for the role, as a hero could carry the same number.
int FormationManager::calcTotalFightCapacity()
{
    FormationElementVo* pFormation = userFormation();
    DataEntry* pSites = pFormation->getFormationDetail();
    const long long llPlayerId = ownPlayerId();
    int nTotal = 0;
    for (const char* pszSite : kFormationSites) {
        const long long llId = KeyValue::longlongValue(pSites->valueForKey(std::string(pszSite)), 0);
        if (llId < 1) continue;
        const int nType = KeyValue::intValue(pSites->valueForKey("targetType" + std::string(pszSite)), 0);
        if (llId == llPlayerId && nType == kUnitRole) {
            nTotal += ownRole()->getIntAttribute(RoleKey::kFightCapacity);
            continue;
        }
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llId);
        if (pPet)
            nTotal += pPet->getFightCapacity();
        else
            cocos2d::CCLog("Formation %d unit %lld is no hero of the roster; counted 0",
                           m_account.nUserFormationId, llId);
    }
    return nTotal;
}

int FormationManager::getOtherFormatFightCapacity() const
{
    return m_pOtherFormation ? m_pOtherFormation->calcTotalFightCapacity() : 0;
}

// The role is placed first whatever its site, and getTargetIndexFromIdList relies on that. With
// role 100, heroes 7 and 9 on the formation and a tab holding 7 and 12, the list is 100, 7, 9, 12:
// the hero already on the formation is not added again.
void FormationManager::getTargetIdListOwn(std::vector<long long>& targetIds)
{
    targetIds.clear();
    const long long llPlayerId = ownPlayerId();
    targetIds.push_back(llPlayerId);
    FormationElementVo* pFormation = userFormation();
    DataEntry* pSites = pFormation->getFormationDetail();
    for (const char* pszSite : kFormationSites) {
        const long long llId = KeyValue::longlongValue(pSites->valueForKey(std::string(pszSite)), 0);
        if (llId < 1) continue;
        if (llId == llPlayerId && pFormation->getTargetTypeBySite(pszSite) == std::to_string(kUnitRole)) continue;
        targetIds.push_back(llId);
    }
    std::vector<long long> owned;
    Singleton<PetEnlistManager>::instance()->getPetListByTabIndex(m_nFormatPetTabIndex, owned);
    for (long long llId : owned)
        if (!pFormation->isOnFormation(std::to_string(llId), std::to_string(kUnitPet))) targetIds.push_back(llId);
}

// In the list 100, 7, 9, 12 hero 12 has index 3, and an id not found gives -1. The search starts
// at 1 because slot 0 is the role's, so a hero with the role's number is not mistaken for it. For
// the role the list is not looked at, and 0 comes back even when it is empty.
int FormationManager::getTargetIndexFromIdList(const std::vector<long long>& targetIds, long long llTargetId,
                                               bool bIsRole) const
{
    if (bIsRole) return 0;
    if (targetIds.size() < 2) return -1;
    for (std::size_t i = 1; i < targetIds.size(); ++i)
        if (targetIds[i] == llTargetId) return static_cast<int>(i);
    return -1;
}

// Without a fetched guard formation the answer is false for the role as well. The role is not
// looked up on a site: it counts from level 22, so 21 gives false, and a king id of 0 accepts any
// king. Heroes must stand on the guard formation, whatever king id is passed.
bool FormationManager::checkPetOnDefenceFormat(long long llTargetId, UnitType type, int nKingId) const
{
    if (!m_pGuardFormation) return false;
    if (type == kUnitRole) {
        if (ownRole()->getIntAttribute(RoleKey::kLevel) < kGuardLevel) return false;
        return nKingId == 0 || nKingId == ownRole()->getIntAttribute(RoleKey::kKingId);
    }
    if (type == kUnitPet) return m_pGuardFormation->isOnFormation(std::to_string(llTargetId), std::to_string(kUnitPet));
    return false;
}

// Must be called after the user formation has changed, since getPetTargetSpeedIndex answers from
// the order stored here and does not look at the formation again.
void FormationManager::refreshSelfSpeedHelper()
{
    m_selfSpeed.parseFormatSpeedList(userFormation());
}

void FormationManager::refreshMstSpeedHelper(PositionVo* pStage)
{
    m_mstSpeed.parseFormatSpeedMonster(pStage);
}

// When the team module has no such formation, the order computed last stays in place; the enemy
// side below behaves the same way.
void FormationManager::refreshTowerSelfSpeedHelper()
{
    if (FormationElementVo* pTower = teamOthers().towerOwnFormation())
        m_towerSelfSpeed.parseFormatSpeedOther(pTower);
}

void FormationManager::refreshTowerEnemySpeedHelper()
{
    if (FormationElementVo* pTower = teamOthers().towerEnemyFormation())
        m_towerEnemySpeed.parseFormatSpeedOther(pTower);
}

int FormationManager::getPetTargetSpeedIndex(long long llTargetId, UnitType type) const
{
    return m_selfSpeed.getSpeedIndex(llTargetId, type);
}

// The type passed in is ignored, as the stage order is searched for monsters only; the parameter
// keeps the signature like that of the other lookups.
int FormationManager::getMstTargetSpeedIndex(long long llTargetId, UnitType) const
{
    return m_mstSpeed.getSpeedIndex(llTargetId, kUnitMonster);
}

int FormationManager::getOtherTargetSpeedIndex(long long llTargetId, UnitType type) const
{
    return m_otherSpeed.getSpeedIndex(llTargetId, type);
}

int FormationManager::getTowerSelfTargetSpeedIndex(long long llTargetId, UnitType type) const
{
    return m_towerSelfSpeed.getSpeedIndex(llTargetId, type);
}

int FormationManager::getTowerEnemyTargetSpeedIndex(long long llTargetId, UnitType type) const
{
    return m_towerEnemySpeed.getSpeedIndex(llTargetId, type);
}
