/*
 * Keeps the hero roster keyed by base id and moves server records into it. Replies and pushes meet
 * in applyPetRecord, which finds or builds the entry; formation state, the speed helper and the
 * listeners follow from its callers. While a battle runs, pushed and listed records wait in
 * m_pendingPets, and a timer that reaches the manager through PetEnlistMgrHelper flushes them.
 * Growth requests change nothing in the roster themselves: their reply handlers do, after checking
 * the result code. startRun has to come before pushes are heard, and stopRun empties what the
 * account filled.
 */
#include "GameModule/GameTeam/PetEnlistManager.h"

#include <algorithm>

#include "CCActionInstant.h"
#include "CCConsole.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameFight/FightRunning.h"
#include "SharedModule/GameMainUI/HomeScreen.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistMgrHelper.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/TeamOthers.h"
#include "GameModule/GameWorldMap/CustomSecondTimer.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/GoodsInfo/GoodsCardLinks.h"

namespace {
// Shown after a successful recruit, in addition to the tip for the reply's own result code.
const int kTipRecruited = 300;
// 120 ticks of 0.5 s: held-back records apply 60 s after the first at the latest.
const int kAfterBattleTicks = 120;
const float kAfterBattleTick = 0.5f;

// Push 101 reaches the roster through it.
class PetEventSkin : public PetProtocol::IMsgEvent
{
public:
    void msgSendPushPet(const PetProtocol::PetVO& pet) override
    {
        Singleton<PetEnlistManager>::instance()->pushPetData(pet);
    }
};
// Defined ahead of the listener that points to it: statics of one file are destroyed in reverse
// order, so the listener goes first and never holds a dead pointer.
PetEventSkin s_petEventSkin;
ProcessListener<PetProtocol::IMsgEvent> s_pushListener(&s_petEventSkin, &PetProtocol::msgContainer);
// Made when first asked for and never destroyed, as the other loading tasks.
TaskPetLoad& petLoadTask()
{
    static TaskPetLoad* s_pTask = new TaskPetLoad();
    return *s_pTask;
}

// A soul stone's goods card asks the roster whether the stone's hero is owned.
class PetCardAnswers : public IPetEnlistCalls
{
public:
    bool checkSoulStonePetSummoned(int nStoneId) override
    {
        return Singleton<PetEnlistManager>::instance()->checkSoulStonePetSummoned(nStoneId);
    }
};
// Made when the roster first runs and never destroyed.
PetCardAnswers& petCardAnswers()
{
    static PetCardAnswers* s_pAnswers = new PetCardAnswers();
    return *s_pAnswers;
}

bool isFighting()
{
    return IFightRunning::now();
}

void showPetTip(int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Pet, nCode, -1);
}

// A reply without its record is a refusal: logged, nothing changes.
bool replyHolds(const PetProtocol::PetDataVO& reply, const char* pszRequest)
{
    if (reply.present && reply.pet.present) return true;
    cocos2d::CCLog("%s: the reply holds no hero record; nothing changes", pszRequest);
    return false;
}
}  // namespace

// Called with the manager at construction and with null at its destruction. From then on both
// timer callbacks do nothing, even if a call action still keeps this helper alive.
bool PetEnlistMgrHelper::init(PetEnlistManager* pManager)
{
    m_pManager = pManager;
    return true;
}

void PetEnlistMgrHelper::onDelayTimeSecondCallback()
{
    if (m_pManager) m_pManager->onCountDownSecondCallback();
}

void PetEnlistMgrHelper::onDelayTimeCompleteCallback()
{
    if (m_pManager) m_pManager->handlerPetVoList();
}

// Sends the list request with two handlers, one for a readable list and one for a failed one. Both
// end in completeTask, so the load sequence moves on either way.
void TaskPetLoad::startTaskAction()
{
    PetProtocol::SendListAllPet().send(protocol::replyTo(&PetEnlistManager::respLoadPets),
                                       protocol::replyTo(&PetEnlistManager::respLoadPetsUnreadable));
}

// The task is completed after the records are handed over, so load steps that follow find the
// owned heroes in the roster, unless a battle made them wait. An empty list completes it too.
void PetEnlistManager::respLoadPets(const std::vector<PetProtocol::PetVO>& pets)
{
    respUpgradeAllPetRecruited(pets);
    petLoadTask().completeTask();
}

void PetEnlistManager::respLoadPetsUnreadable()
{
    cocos2d::CCLog("TaskPetLoad: the hero list did not arrive; loading goes on without it");
    petLoadTask().completeTask();
}

PetEnlistManager::PetEnlistManager() : m_pHelper(new PetEnlistMgrHelper())
{
    m_pHelper->init(this);
}

PetEnlistManager::~PetEnlistManager()
{
    // The timer goes first, because its callbacks target the helper, which is released further
    // down.
    dropTimer();
    // The link is cleared only if it is still this module's own object; one set by somebody else
    // stays in place.
    if (GoodsCardLinks::petEnlist() == &petCardAnswers()) GoodsCardLinks::setPetEnlist(nullptr);
    // Releasing may not destroy the helper, since a CCCallFunc retains its target. Cutting the
    // back pointer first keeps a late callback from reaching a destroyed manager.
    m_pHelper->init(nullptr);
    m_pHelper->release();
    for (auto& entry : m_roster) entry.second->release();
}

CCTask* PetEnlistManager::getLoadTasks()
{
    return &petLoadTask();
}

// Builds the timer ahead of the first battle, though holdBack also makes it on demand. makeTimer
// returns early when a timer exists, so a repeated start does not leak one.
void PetEnlistManager::startRun()
{
    s_pushListener.listen(true);
    makeTimer();
    GoodsCardLinks::setPetEnlist(&petCardAnswers());
}

void PetEnlistManager::stopRun()
{
    s_pushListener.listen(false);
    if (GoodsCardLinks::petEnlist() == &petCardAnswers()) GoodsCardLinks::setPetEnlist(nullptr);
    // Each entry carries one reference from its creation, given back here. The map must be cleared
    // right after, or later lookups would return pointers that may already be destroyed.
    for (auto& entry : m_roster) entry.second->release();
    m_roster.clear();
    // Records of the account that leaves never apply to the next one.
    m_pendingPets.clear();
    dropTimer();
}

void PetEnlistManager::makeTimer()
{
    if (m_pAfterBattleTimer) return;
    m_pAfterBattleTimer = CustomSecondTimer::create(kAfterBattleTicks, kAfterBattleTick);
    // cocos2d create functions return autoreleased objects, so without this reference the timer
    // could vanish at the end of the frame. dropTimer gives it back.
    m_pAfterBattleTimer->retain();
    // The tick callback asks whether the battle is over, while the completion callback applies the
    // records without asking. Together they give an early flush when possible and a fixed upper
    // limit otherwise.
    m_pAfterBattleTimer->setSecondCallBack(cocos2d::CCCallFunc::create(
        m_pHelper, callfunc_selector(PetEnlistMgrHelper::onDelayTimeSecondCallback)));
    m_pAfterBattleTimer->seCompletetCallBack(cocos2d::CCCallFunc::create(
        m_pHelper, callfunc_selector(PetEnlistMgrHelper::onDelayTimeCompleteCallback)));
}

// Callbacks are removed before the release, so a timer that something else still retains can no
// longer call the helper. The null pointer at the end lets makeTimer build a new one.
void PetEnlistManager::dropTimer()
{
    if (!m_pAfterBattleTimer) return;
    m_pAfterBattleTimer->stopTimer();
    m_pAfterBattleTimer->setSecondCallBack(nullptr);
    m_pAfterBattleTimer->seCompletetCallBack(nullptr);
    m_pAfterBattleTimer->release();
    m_pAfterBattleTimer = nullptr;
}

int PetEnlistManager::getMaxStarNormal()
{
    return PetStarConfigTable::maxStarNormal();
}

// Asking is enough to add an entry, so the map also holds heroes nobody owns and walks over it
// have to test ownership. A failed table lookup stores nothing, so the same bad id is looked up
// and logged again next time.
PetElementVo* PetEnlistManager::getPetElementVoById(int nBaseId)
{
    auto found = m_roster.find(nBaseId);
    if (found != m_roster.end()) return found->second;
    PetBaseAttrVo* pClientData = PetBaseAttrTable::indexRecord(nBaseId);
    if (!pClientData) {
        cocos2d::CCLog("Table PetConfig has no hero id = %d", nBaseId);
        return nullptr;
    }
    // The reference that comes with new belongs to the roster; removePetEleByBaseId, stopRun or
    // the destructor releases it. Callers that keep the pointer need their own.
    PetElementVo* pEntry = new PetElementVo(pClientData);
    m_roster.emplace(nBaseId, pEntry);
    return pEntry;
}

// The map is keyed by base id, so a server id takes a walk over the entries. Ownership is tested
// before the ids are compared, so an unowned entry cannot match, whatever id it carries.
PetElementVo* PetEnlistManager::getPetElementVoByTargetIdFromServer(long long llServerId)
{
    for (auto& entry : m_roster)
        if (entry.second->isOwned() && entry.second->pPetServerData->m_llServerId == llServerId)
            return entry.second;
    return nullptr;
}

std::vector<PetElementVo*> PetEnlistManager::getAllPetsRecruited()
{
    std::vector<PetElementVo*> owned;
    for (auto& entry : m_roster)
        if (entry.second->isOwned()) owned.push_back(entry.second);
    return owned;
}

void PetEnlistManager::getPetIdListServer(std::vector<long long>& serverIds)
{
    serverIds.clear();
    for (PetElementVo* pPet : getAllPetsRecruited())
        if (pPet->pPetServerData->m_llServerId >= 1) serverIds.push_back(pPet->pPetServerData->m_llServerId);
}

void PetEnlistManager::getPetListByTabIndex(int nTab, std::vector<long long>& serverIds)
{
    std::vector<PetElementVo*> owned = getAllPetsRecruited();
    // The stable sort keeps base-id order among equal flags: base ids 1, 2 and 3 with flags 5, 9
    // and 5 come out as 2, 1, 3.
    std::stable_sort(owned.begin(), owned.end(), [](PetElementVo* pA, PetElementVo* pB) {
        return pA->getSortFlag() > pB->getSortFlag();
    });
    // Tab 0 takes heroes without looking at their client data; any other tab leaves out a hero
    // that has none, since its genre can't be read.
    for (PetElementVo* pPet : owned)
        if (nTab == 0 || (pPet->pPetClientData && pPet->pPetClientData->getGenre() == nTab))
            serverIds.push_back(pPet->pPetServerData->m_llServerId);
}

PetBaseAttrVo* PetEnlistManager::getPetBaseVoByBaseId(int nBaseId)
{
    return PetBaseAttrTable::indexRecord(nBaseId);
}

bool PetEnlistManager::checkHasPet(int nBaseId)
{
    for (auto& entry : m_roster) {
        PetElementVo* pPet = entry.second;
        if (pPet->pPetServerData->m_llServerId != 0 && pPet->pPetClientData &&
            pPet->pPetClientData->getId() == nBaseId)
            return true;
    }
    return false;
}

bool PetEnlistManager::checkSoulStonePetSummoned(int nStoneId)
{
    for (auto& entry : m_roster) {
        PetElementVo* pPet = entry.second;
        if (pPet->pPetServerData->m_bRecruited && pPet->pPetClientData &&
            pPet->pPetClientData->getSoulStoneId() == nStoneId)
            return true;
    }
    return false;
}

int PetEnlistManager::getPetQualityIdentityByBaseId(int nBaseId)
{
    // Indexing the map would insert a null entry for a missing key, which later walks would
    // dereference. It is done only once checkHasPet has found the hero.
    if (checkHasPet(nBaseId)) return m_roster[nBaseId]->pPetServerData->m_nQualityIdentity;
    PetBaseAttrVo* pRecord = getPetBaseVoByBaseId(nBaseId);
    return pRecord ? pRecord->getIdentity() : 0;
}

// The outputs stay as they were for an unknown id, so the caller should set them beforehand. With
// a known hero but no table row, the upgrade count becomes 0.
void PetEnlistManager::getPetCurQuality(long long llServerId, int& nQuality, int& nUpgradeCount)
{
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    if (!pPet) return;
    const int nIdentity = pPet->pPetServerData->m_nQualityIdentity;
    QualityUpgradeClientVo* pRow = QualityUpgradeClientTable::indexRecord(nIdentity);
    nQuality = QualityUpgradeClientTable::getQuality(nIdentity);
    nUpgradeCount = pRow ? pRow->getUpgradeCount() : 0;
}

void PetEnlistManager::removePetEleByBaseId(int nBaseId)
{
    auto found = m_roster.find(nBaseId);
    if (found == m_roster.end()) return;
    found->second->release();
    m_roster.erase(found);
}

// Applies regardless of a running battle and tells nobody, so each caller decides on both. Null
// means the base id has no table record, and callers must stop there.
PetElementVo* PetEnlistManager::applyPetRecord(const PetProtocol::PetVO& pet)
{
    PetElementVo* pEntry = getPetElementVoById(pet.baseId);
    if (!pEntry) {
        cocos2d::CCLog("Hero record %lld of base id %d skipped", pet.petId, pet.baseId);
        return nullptr;
    }
    pEntry->applyServerRecord(pet);
    return pEntry;
}

// Does not send updatePetAttribute, which lets a caller apply a whole list and notify once at the
// end.
void PetEnlistManager::handlerPushPetVo(const PetProtocol::PetVO& pet)
{
    PetElementVo* pEntry = applyPetRecord(pet);
    if (!pEntry) return;
    pEntry->updatePetFormatState();
    Singleton<FormationManager>::instance()->refreshSelfSpeedHelper();
    // Has to follow the apply: insertPetListChanged looks the server id up among owned heroes and
    // would stay silent for a hero that is new with this record.
    insertPetListChanged(pet.petId, kUnitPet);
}

void PetEnlistManager::tellAttributesUpdated()
{
    m_attributeEvents.notifyInterface(
        [](IUpdatePetAttribuite* pListener) { pListener->updatePetAttribute(); });
}

// Only the first held record starts the countdown. If a second arrives 50 s later, both still
// apply at 60 s at the latest, because a running timer is not reset.
void PetEnlistManager::holdBack(const PetProtocol::PetVO& pet)
{
    m_pendingPets.push_back(pet);
    // stopRun drops the timer, so it may have to be built again before it is used below.
    makeTimer();
    if (!m_pAfterBattleTimer->isRunning()) {
        m_pAfterBattleTimer->resetTimer(kAfterBattleTicks, kAfterBattleTick);
        m_pAfterBattleTimer->startTimer();
    }
}

void PetEnlistManager::pushPetData(const PetProtocol::PetVO& pet)
{
    if (isFighting()) {
        holdBack(pet);
        return;
    }
    handlerPushPetVo(pet);
    tellAttributesUpdated();
}

// Runs every half second while records wait. If a battle ends 7.2 s after the first record was
// held, the tick at 7.5 s applies them, and handlerPetVoList then stops the timer.
void PetEnlistManager::onCountDownSecondCallback()
{
    if (!isFighting()) handlerPetVoList();
}

// Reached from a tick after the battle or from the end of the countdown, where a battle may still
// be running. It therefore calls handlerPushPetVo directly; pushPetData would hold the records
// back again.
void PetEnlistManager::handlerPetVoList()
{
    // Taken first: applying a record never adds to the list it walks.
    std::vector<PetProtocol::PetVO> pets;
    pets.swap(m_pendingPets);
    for (const PetProtocol::PetVO& pet : pets) handlerPushPetVo(pet);
    tellAttributesUpdated();
    if (m_pAfterBattleTimer) m_pAfterBattleTimer->stopTimer();
}

// Updates or adds the heroes in the list and leaves entries it does not mention alone. An empty
// list returns without telling listeners.
void PetEnlistManager::respUpgradeAllPetRecruited(const std::vector<PetProtocol::PetVO>& pets)
{
    if (pets.empty()) return;
    for (const PetProtocol::PetVO& pet : pets) {
        if (!pet.present) continue;
        if (isFighting())
            holdBack(pet);
        else
            handlerPushPetVo(pet);
    }
    // During a battle nothing has been applied yet, so the notice is left to handlerPetVoList.
    if (!isFighting()) tellAttributesUpdated();
}

void PetEnlistManager::insertPetListChanged(long long llTargetId, UnitType type)
{
    if (!getPetElementVoByTargetIdFromServer(llTargetId)) return;
    m_changeEvents.notifyInterface([llTargetId, type](IPetChangeRecordEvent* pListener) {
        pListener->recordPetChangeData(llTargetId, type);
    });
}

void PetEnlistManager::refreshPetDataByFormatChange()
{
    for (auto& entry : m_roster) entry.second->updatePetFormatState();
}

void PetEnlistManager::refreshSinglePetStateByFormat(long long llServerId)
{
    if (PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId)) pPet->updatePetFormatState();
}

void PetEnlistManager::reqRecruitPetById(int nBaseId)
{
    PetProtocol::SendRecruitPet request;
    request.baseId = nBaseId;
    request.send(protocol::replyTo(&PetEnlistManager::respRecruitPetSuccess));
}

void PetEnlistManager::reqUpgradeAllPetRecruited()
{
    PetProtocol::SendListAllPet().send(
        protocol::replyTo(&PetEnlistManager::respUpgradeAllPetRecruited));
}

void PetEnlistManager::reqPetUpgrade(long long llServerId)
{
    PetProtocol::SendEvolution request;
    request.petId = llServerId;
    request.send(protocol::replyTo(&PetEnlistManager::respPetUpgrade));
    // Copied at request time, because applying the reply overwrites the entry's attributes and the
    // values from before the rise would be lost.
    storePetAttrBeforeUpgrade(llServerId, m_attributesBeforeUpgrade);
    insertPetListChanged(llServerId, kUnitPet);
}

void PetEnlistManager::reqSendRiseStar(long long llServerId)
{
    PetProtocol::SendRiseStar request;
    request.petId = llServerId;
    request.send(protocol::replyTo(&PetEnlistManager::respSendRiseStar));
    insertPetListChanged(llServerId, kUnitPet);
}

void PetEnlistManager::reqOtherAllPetList(long long llPlayerId, std::function<void()> onApplied)
{
    PetProtocol::SendListSameOneAllPet request;
    request.playerId = llPlayerId;
    request.send(protocol::replyTo(&PetEnlistManager::respOtherAllPetListOfFetch, std::move(onApplied)));
}

void PetEnlistManager::respOtherAllPetListOfFetch(const std::function<void()>& onApplied,
                                                  const std::vector<PetProtocol::PetVO>& pets)
{
    respOtherAllPetList(pets);
    // Runs even when the heroes were dropped, so the caller's fetch is not left hanging. The test
    // matters because the argument defaults to null, and calling an empty std::function throws.
    if (onApplied) onApplied();
}

void PetEnlistManager::respOtherAllPetList(const std::vector<PetProtocol::PetVO>& pets)
{
    ITeamOthers& others = teamOthers();
    if (!others.profileFetching()) {
        cocos2d::CCLog("Another player's heroes came while no profile is fetched; dropped");
        return;
    }
    others.takeViewedHeroes(pets);
}

// Clearing comes before the lookup, so an id no owned hero has leaves the store empty instead of
// holding another hero's values. Keys and values are decimal texts, such as "2001".
void PetEnlistManager::storePetAttrBeforeUpgrade(long long llServerId, DataEntry& attributes)
{
    attributes.removeAllKeyValue();
    PetElementVo* pPet = getPetElementVoByTargetIdFromServer(llServerId);
    if (!pPet) return;
    for (int nKey : {2001, 3002, 3004})
        attributes.addKeyValue(std::to_string(nKey), std::to_string(pPet->getIntAttribute(nKey)));
}

// Applies the record at once, even during a battle, instead of going through pushPetData.
// Listeners get backRecruitPet rather than updatePetAttribute, and a base id without a table
// record ends the handling after the tips.
void PetEnlistManager::respRecruitPetSuccess(const PetProtocol::PetDataVO& reply)
{
    if (!replyHolds(reply, "Recruit")) return;
    showPetTip(reply.result);
    if (reply.result != 0) return;
    showPetTip(kTipRecruited);
    PetElementVo* pEntry = applyPetRecord(reply.pet);
    if (!pEntry) return;
    // These two fields are set after applyPetRecord so that the values here win over whatever the
    // record brought.
    pEntry->pPetServerData->m_nFriendlyLimit = pEntry->pPetClientData->getFriendlyLimit();
    pEntry->pPetServerData->m_nRecruitMark = 0;
    insertPetListChanged(reply.pet.petId, kUnitPet);
    const int nBaseId = reply.pet.baseId;
    m_attributeEvents.notifyInterface(
        [nBaseId](IUpdatePetAttribuite* pListener) { pListener->backRecruitPet(nBaseId); });
}

void PetEnlistManager::respPetUpgrade(const PetProtocol::PetDataVO& reply)
{
    if (!replyHolds(reply, "Quality rise")) return;
    showPetTip(reply.result);
    if (reply.result != 0) return;
    Singleton<FormationManager>::instance()->setFormationChange(true);
    // The home screen may not exist at this moment, so the flag is set only when there is one.
    if (IHomeScreen* pHome = IHomeScreen::current()) pHome->setModelListChanged(true);
    const int nBaseId = reply.pet.baseId;
    auto found = m_roster.find(nBaseId);
    // Read before pushPetData, which can overwrite it with the new identity. It is 0 when the
    // roster has no entry for the hero.
    const int nOldIdentity = found == m_roster.end() ? 0 : found->second->pPetServerData->m_nQualityIdentity;
    pushPetData(reply.pet);

    // The stones spent belong to the row the hero rose from: for a rise from identity 3 to 4, row
    // 3 is read. A missing row or item only skips the tracking.
    PetGrowUpRateVo* pGrow = PetGrowUpRateTable::indexRecord(nBaseId, nOldIdentity);
    ItemVo* pStone = pGrow ? ItemVo::sharedVo(pGrow->getConStoneId()) : nullptr;
    if (pStone)
        Singleton<DataAnalysisManager>::instance()->trackUseItem(pStone->getName(), pGrow->getConStoneNum());

    const int nNewIdentity = reply.pet.qualityIdentity;
    // Both identities travel as arguments, since during a battle the roster still shows the old
    // one when listeners are told. Outside a battle, updatePetAttribute has already reached them
    // through pushPetData.
    m_attributeEvents.notifyInterface([nOldIdentity, nNewIdentity, nBaseId](IUpdatePetAttribuite* pListener) {
        pListener->backPetUpgrade(nOldIdentity, nNewIdentity, nBaseId);
    });
}

void PetEnlistManager::respSendRiseStar(const PetProtocol::PetDataVO& reply)
{
    if (!replyHolds(reply, "Star rise")) return;
    showPetTip(reply.result);
    if (reply.result != 0) return;
    Singleton<FormationManager>::instance()->setFormationChange(true);
    if (IHomeScreen* pHome = IHomeScreen::current()) pHome->setModelListChanged(true);
    // Dropping the entry makes the new record build a fresh PetElementVo instead of updating the
    // old one. A view that retained the old object keeps it, but must ask the roster again to see
    // the new star.
    removePetEleByBaseId(reply.pet.baseId);
    pushPetData(reply.pet);
    const PetProtocol::PetVO& pet = reply.pet;
    // Listeners receive the reply's own record, so they can show the new star without depending on
    // the roster's entry.
    m_attributeEvents.notifyInterface(
        [&pet](IUpdatePetAttribuite* pListener) { pListener->backPetUpgradeStar(pet); });
}

// The tip manager passed in is not used; checkPetNeedHandle takes no argument and works from the
// module's side.
void PetEnlistManager::reportHomeDots(MainUITipManager&)
{
    checkPetNeedHandle();
}
