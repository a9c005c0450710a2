/*
 * Keeps the account's pet achievement state and carries claims through it. A claim marks its step
 * as received at once, sends the request with a snapshot of that change attached to the reply
 * callbacks, and on the answer either keeps the change (code 0) or takes it back and asks for the
 * whole state again. A hero's received steps live in its server record when there is one,
 * otherwise in a client entry keyed by base id, and claiming, undoing and the new-reward checks
 * all follow that split. Crystal amounts and the order of steps come from the game tables.
 */
#include "GameModule/GameAchievement/AchievementManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameModule/GameAchievement/AchievementShared.h"

namespace {
// The task module's tip of a reward received.
const int kRewardReceivedTip = 600;

}  // namespace

// Row kinds and request kinds number quality and star the other way round, so a row kind must not
// be sent as it is. For example, a quality row (kind 2) with target 7 gives {3, 7}, a star row
// (kind 3) with target 4 gives {2, 4}, and a gain row gives {1, -1} whatever the target.
AchievementClaimKind achievementClaimOf(int nRowKind, int nTarget)
{
    struct Row
    {
        int nRowKind;
        int nRequestKind;
        // The request carries the target, or -1 when it carries none.
        bool bTarget;
    };
    static const Row kRows[] = {
        {RewardOrderVo::kGain, 1, false},
        {RewardOrderVo::kQuality, 3, true},
        {RewardOrderVo::kStar, 2, true},
    };
    for (const Row& row : kRows)
        if (row.nRowKind == nRowKind) return {row.nRequestKind, row.bTarget ? nTarget : -1};
    return {};
}

void AchievementManager::stopRun()
{
    // The state is the player's: the next session starts without it.
    m_account = AccountState();
}

void AchievementManager::reqSendGetPetAchievements()
{
    PetProtocol::SendGetPetAchievements().send(protocol::replyTo(&AchievementManager::respPetAchievements));
}

void AchievementManager::respPetAchievements(const PetProtocol::PlayerPetAchievementsVO& state)
{
    if (!state.present) {
        CCLOG("AchievementManager: the achievement state came absent; kept the one held");
        return;
    }
    // The reply replaces these three whole. The client entries in noRecordPets are not part of it
    // and stay as they are.
    m_account.achievements = state.achievements;
    m_account.receivedCombinations = state.receivedCombinationIds;
    m_account.nReceiveCrystalTotal = state.crystalReceived;
    m_achievementEvents.notifyInterface([](IGameAchievementsEvent* p) { p->onUpdatePetAchievementsList(); });
}

// Sends a claim without touching the local state: bChanged stays false, so a refusal has nothing
// to undo. The crystal reported on success is the one last set as the gain crystal, which
// therefore has to be set before this call.
void AchievementManager::reqSendReceivePetAchievement(long long llServerId, int nKind, int nIdentity)
{
    PendingClaim claim;
    claim.llServerId = llServerId;
    claim.nCrystal = m_account.nGainCrystalNum;
    sendPetClaim(claim, nKind, nIdentity);
}

// The claim travels with both callbacks, so each answer meets the change it belongs to even when
// several claims are under way. The last bound argument is bCombination.
void AchievementManager::sendPetClaim(const PendingClaim& claim, int nKind, int nIdentity)
{
    PetProtocol::SendReceivePetAchievement request;
    request.petId = claim.llServerId;
    request.achievementType = nKind;
    request.rewardLevel = nIdentity;
    request.send(protocol::replyTo(&AchievementManager::onClaimAnswered, claim, false),
                 protocol::replyTo(&AchievementManager::onClaimUnread, claim, false));
}

void AchievementManager::reqSendReceiveCombinationAchievement(int nCombinationId)
{
    PendingClaim claim;
    claim.nCrystal = m_account.nGainCrystalNum;
    sendCombinationClaim(claim, nCombinationId);
}

void AchievementManager::sendCombinationClaim(const PendingClaim& claim, int nCombinationId)
{
    PetProtocol::SendReceiveCombinationAchievement request;
    request.combinationId = nCombinationId;
    request.send(protocol::replyTo(&AchievementManager::onClaimAnswered, claim, true),
                 protocol::replyTo(&AchievementManager::onClaimUnread, claim, true));
}

void AchievementManager::claimPetReward(long long llServerId, int nBaseId, int nRowKind, int nTarget)
{
    const AchievementClaimKind kind = achievementClaimOf(nRowKind, nTarget);
    // An unknown row kind leaves here, before any local change, so no step is marked without a
    // request behind it.
    if (kind.nRequestKind == 0) return;
    PendingClaim claim;
    claim.nRowKind = nRowKind;
    claim.llServerId = llServerId;
    claim.nBaseId = nBaseId;
    claim.nCrystal = stepCrystal(nRowKind, nBaseId, nTarget);
    // The server record is looked up by the hero's server id, while the client entry below is
    // keyed by base id; the claim carries both so that undoClaim can find either again.
    auto record =
        std::find_if(m_account.achievements.begin(), m_account.achievements.end(),
                     [llServerId](const PetProtocol::PetAchievementVO& r) { return r.petId == llServerId; });
    if (record != m_account.achievements.end()) {
        claim.bRecord = true;
        // The snapshot has to be taken before the field is overwritten below.
        claim.previousRecord = *record;
        if (nRowKind == RewardOrderVo::kGain) record->gainReceived = 1;
        if (nRowKind == RewardOrderVo::kStar) record->starReceived = nTarget;
        if (nRowKind == RewardOrderVo::kQuality) record->qualityReceived = nTarget;
    } else {
        // This lookup must come before noRecordEntry, which creates a missing entry; afterwards
        // there would be no telling whether the claim made it.
        auto entry = m_account.noRecordPets.find(nBaseId);
        claim.bHadMapEntry = entry != m_account.noRecordPets.end();
        if (claim.bHadMapEntry) claim.previousEntry = entry->second;
        HaveNoRecordPet& pet = noRecordEntry(nBaseId);
        if (nRowKind == RewardOrderVo::kGain) pet.gain = 1;
        if (nRowKind == RewardOrderVo::kStar) pet.star = nTarget;
        if (nRowKind == RewardOrderVo::kQuality) pet.qualityIdentity = nTarget;
    }
    claim.bChanged = true;
    // With a total of 300 and a step worth 50, the total shows 350 from now on, and a refusal
    // subtracts the same 50 kept in the claim.
    m_account.nReceiveCrystalTotal += claim.nCrystal;
    m_account.nGainCrystalNum = claim.nCrystal;
    sendPetClaim(claim, kind.nRequestKind, kind.nRequestValue);
}

// The non-zero nCombinationId is what later sends undoClaim down its combination branch; claims of
// hero steps leave it at 0.
void AchievementManager::claimCombination(int nCombinationId)
{
    PendingClaim claim;
    claim.bChanged = true;
    claim.nCombinationId = nCombinationId;
    claim.nCrystal = combinationCrystal(nCombinationId);
    m_account.receivedCombinations.push_back(nCombinationId);
    m_account.nReceiveCrystalTotal += claim.nCrystal;
    m_account.nGainCrystalNum = claim.nCrystal;
    sendCombinationClaim(claim, nCombinationId);
}

// The code -1 is negative, so no server tip is shown, and it is not 0, so the claim is undone.
void AchievementManager::onClaimUnread(const PendingClaim& claim, bool bCombination)
{
    onClaimAnswered(claim, bCombination, -1);
}

void AchievementManager::onClaimAnswered(const PendingClaim& claim, bool bCombination, int nCode)
{
    TipsManager* pTips = Singleton<TipsManager>::instance();
    if (nCode >= 0) pTips->showNetOptTip(Module_Pet, nCode, -1);
    if (nCode == 0) {
        // Another claim may have changed the gain crystal since this one was sent. It is set again
        // before the listeners are told, because the achievement board reads it to show what was
        // received.
        m_account.nGainCrystalNum = claim.nCrystal;
        pTips->showNetOptTip(Module_Task, kRewardReceivedTip, -1);
        if (bCombination)
            m_achievementEvents.notifyInterface([](IGameAchievementsEvent* p) { p->onUpdateCombinationList(); });
        else
            m_achievementEvents.notifyInterface([](IGameAchievementsEvent* p) { p->onReceiveAchievements(); });
        Singleton<DataAnalysisManager>::instance()->trackFreeCrystal(static_cast<double>(claim.nCrystal), " ");
        return;
    }
    CCLOG("AchievementManager: the %s claim was refused (code %d); its change is undone",
          bCombination ? "combination" : "hero", nCode);
    // The local change is taken back first, then the server is asked for its state. After an
    // unreadable reply the client cannot know whether the claim went through, and the fresh state
    // settles it.
    undoClaim(claim);
    reqSendGetPetAchievements();
}

// Puts back just the field that the claim's row kind marked, in the place the claim marked it: the
// combination list, the server record or the client entry.
void AchievementManager::undoClaim(const PendingClaim& claim)
{
    if (!claim.bChanged) return;
    m_account.nReceiveCrystalTotal -= claim.nCrystal;
    if (claim.nCombinationId != 0) {
        auto id = std::find(m_account.receivedCombinations.begin(), m_account.receivedCombinations.end(),
                            claim.nCombinationId);
        if (id != m_account.receivedCombinations.end()) m_account.receivedCombinations.erase(id);
        return;
    }
    if (claim.bRecord) {
        const PetProtocol::PetAchievementVO& before = claim.previousRecord;
        // The list may have been replaced by a newer server state since the claim, so the record
        // is searched again by id; if it is no longer there, nothing is put back.
        for (PetProtocol::PetAchievementVO& record : m_account.achievements) {
            if (record.petId != claim.llServerId) continue;
            if (claim.nRowKind == RewardOrderVo::kGain) record.gainReceived = before.gainReceived;
            if (claim.nRowKind == RewardOrderVo::kStar) record.starReceived = before.starReceived;
            if (claim.nRowKind == RewardOrderVo::kQuality) record.qualityReceived = before.qualityReceived;
        }
        return;
    }
    auto entry = m_account.noRecordPets.find(claim.nBaseId);
    if (entry == m_account.noRecordPets.end()) return;
    HaveNoRecordPet& pet = entry->second;
    // When the claim had no entry before it, previousEntry holds the defaults (gain 0, star -1,
    // quality -1), so the marked field returns to "not received".
    const HaveNoRecordPet& before = claim.previousEntry;
    if (claim.nRowKind == RewardOrderVo::kGain) pet.gain = before.gain;
    if (claim.nRowKind == RewardOrderVo::kStar) pet.star = before.star;
    if (claim.nRowKind == RewardOrderVo::kQuality) pet.qualityIdentity = before.qualityIdentity;
    // An entry this claim made, and no other claim changed, goes again.
    const HaveNoRecordPet fresh;
    // A refused star claim that created its entry leaves 0, -1, -1 and the entry is erased. Had a
    // gain claim marked it meanwhile, gain would be 1 and the entry stays. The erasing matters
    // because heroHasNewReward compares the size of this map with the number of owned heroes.
    if (!claim.bHadMapEntry && pet.gain == fresh.gain && pet.star == fresh.star && pet.qualityIdentity == fresh.qualityIdentity)
        m_account.noRecordPets.erase(entry);
}

// Gain rewards differ per hero, so only nPetId counts for them; star and quality rewards are the
// same for all heroes and depend on nTarget alone. Matching rows add up, and no match gives 0. A
// cell "1_50" adds 50: the amount is taken whatever kind the cell names.
int AchievementManager::stepCrystal(int nRowKind, int nPetId, int nTarget)
{
    int nCrystal = 0;
    if (nRowKind == RewardOrderVo::kGain) {
        forEachGameRecord<PetGainVo>(PetGainRewardConfig, [&](PetGainVo* pRow) {
            if (pRow->getPetId() == nPetId) nCrystal += parseAchievementReward(pRow->getReward()).nAmount;
        });
    } else if (nRowKind == RewardOrderVo::kStar) {
        forEachGameRecord<PetUpStarRewardVo>(PetUpStarRewardConfig, [&](PetUpStarRewardVo* pRow) {
            if (pRow->getPetStar() == nTarget) nCrystal += parseAchievementReward(pRow->getReward()).nAmount;
        });
    } else if (nRowKind == RewardOrderVo::kQuality) {
        forEachGameRecord<PetUpQualityRewardVo>(PetUpQualityRewardConfig, [&](PetUpQualityRewardVo* pRow) {
            if (pRow->getQualityIdentity() == nTarget) nCrystal += parseAchievementReward(pRow->getReward()).nAmount;
        });
    }
    return nCrystal;
}

int AchievementManager::combinationCrystal(int nCombinationId)
{
    int nCrystal = 0;
    forEachGameRecord<PetAssociationRewardVo>(PetAssociationRewardConfig, [&](PetAssociationRewardVo* pRow) {
        // Rows are matched by their own id, not by the combinationId column.
        if (pRow->getId() == nCombinationId) nCrystal += parseAchievementReward(pRow->getReward()).nAmount;
    });
    return nCrystal;
}

std::vector<PetElementVo*> AchievementManager::getPetRecruited()
{
    m_account.ownedPets = Singleton<PetEnlistManager>::instance()->getAllPetsRecruited();
    return m_account.ownedPets;
}

// The reference stays valid while other entries are added to the map, but not once undoClaim
// erases this entry or stopRun resets the account.
HaveNoRecordPet& AchievementManager::noRecordEntry(int nPetId)
{
    auto entry = m_account.noRecordPets.find(nPetId);
    if (entry == m_account.noRecordPets.end()) {
        HaveNoRecordPet pet;
        pet.petId = nPetId;
        entry = m_account.noRecordPets.emplace(nPetId, pet).first;
    }
    return entry->second;
}

// The pointer leads into the achievements vector, so it must not be kept past the next server
// state or stopRun.
const PetProtocol::PetAchievementVO* AchievementManager::findRecord(long long llServerId) const
{
    for (const PetProtocol::PetAchievementVO& record : m_account.achievements)
        if (record.petId == llServerId) return &record;
    return nullptr;
}

// Callers compare grades rather than identities, so two identities of one grade count as equal.
int AchievementManager::qualityGrade(int nQualityIdentity)
{
    QualityUpgradeClientVo* pQuality = QualityUpgradeClientTable::indexRecord(nQualityIdentity);
    if (!pQuality) {
        CCLOG("AchievementManager: QualityConfig has no quality identity %d", nQualityIdentity);
        return 0;
    }
    return pQuality->getQuality();
}

bool AchievementManager::hasQualityStep(int nQualityIdentity, bool bInclusive)
{
    bool bFound = false;
    forEachGameRecord<RewardOrderVo>(RewardOrderConfig, [&](RewardOrderVo* pRow) {
        // The walk over the table is not stopped from here, so once a step is found the remaining
        // rows are passed over.
        if (bFound || pRow->getRewardType() != RewardOrderVo::kQuality) return;
        // The two modes differ only when the identity equals the row's. With quality rows 10 and
        // 20 in a chain and a hero at 20, the inclusive form still considers row 20, while the
        // strict form skips it.
        if (bInclusive ? nQualityIdentity > pRow->getIdentity() : nQualityIdentity >= pRow->getIdentity()) return;
        RewardOrderVo* pBefore = findGameRecord<RewardOrderVo>(RewardOrderConfig, pRow->getId() - 1);
        // A quality row that follows a gain row does not count, since the step before it is not a
        // quality step. For rows 10 and 20, a hero at 10 is judged by row 20, whose step before is
        // 10 and whose grade the hero has reached.
        if (!pBefore || pBefore->getRewardType() != RewardOrderVo::kQuality) return;
        bFound = qualityGrade(nQualityIdentity) >= qualityGrade(pBefore->getIdentity());
    });
    return bFound;
}

// Condition "101_102_103" with all three owned counts 3 pairs against 3 members. The comparison
// relies on each base id being owned once. An empty condition compares 0 with 0 and counts as
// complete.
bool AchievementManager::ownsAllMembers(const std::string& strCondition)
{
    const std::vector<int> members = combinationMembers(strCondition);
    std::size_t nPairs = 0;
    for (PetElementVo* pPet : Singleton<PetEnlistManager>::instance()->getAllPetsRecruited())
        nPairs += static_cast<std::size_t>(std::count(members.begin(), members.end(), AchievementShared::baseIdOf(pPet)));
    return nPairs == members.size();
}

// The tests run in a fixed order: the server record decides when the hero has one, and the client
// entry is asked only when it has none. The hero must carry its pPetServerData, which is read
// without a check.
bool AchievementManager::heroHasNewReward(PetElementVo* pPet, std::size_t nOwned)
{
    const long long llServerId = pPet->pPetServerData->m_llServerId;
    const int nQuality = pPet->pPetServerData->m_nQualityIdentity;
    // With no server records at all, the answer is the same for every hero: as many client entries
    // as owned heroes means nothing is waiting.
    if (m_account.achievements.empty()) return m_account.noRecordPets.size() != nOwned;
    bool bRecorded = false;
    for (const PetProtocol::PetAchievementVO& record : m_account.achievements) {
        if (record.petId != llServerId) continue;
        if (record.gainReceived == 0) return true;
        // At -1 no quality reward has been received, so there is no grade to compare with and the
        // reward chain decides instead.
        if (record.qualityReceived == -1) return hasQualityStep(nQuality, true);
        if (qualityGrade(nQuality) > qualityGrade(record.qualityReceived)) return true;
        bRecorded = true;
    }
    if (bRecorded) return false;
    if (m_account.noRecordPets.empty()) return true;
    auto entry = m_account.noRecordPets.find(AchievementShared::baseIdOf(pPet));
    // No entry, or one with gain 0, means that the gain reward is still to be claimed.
    if (entry == m_account.noRecordPets.end() || entry->second.gain == 0) return true;
    if (entry->second.qualityIdentity == -1) return hasQualityStep(nQuality, false);
    return qualityGrade(nQuality) > qualityGrade(entry->second.qualityIdentity);
}

bool AchievementManager::checkNewReward()
{
    const std::vector<PetElementVo*> owned = getPetRecruited();
    for (PetElementVo* pPet : owned)
        if (heroHasNewReward(pPet, owned.size())) return true;
    return false;
}

bool AchievementManager::checkNewConbination()
{
    bool bNew = false;
    forEachGameRecord<PetCombinationVo>(PetCombinationConfig, [&](PetCombinationVo* pRow) {
        if (bNew) return;
        if (std::find(m_account.receivedCombinations.begin(), m_account.receivedCombinations.end(),
                      pRow->getId()) != m_account.receivedCombinations.end())
            return;
        bNew = ownsAllMembers(pRow->getCondition());
    });
    return bNew;
}

// Hero rewards and combinations share one dot. The combination check may write it only when no
// hero reward waits; otherwise a false from it would turn off a dot that is rightly on.
void AchievementManager::reportHomeDots(MainUITipManager& tips)
{
    tips.changeTipValue(MainUITipManager::kTipAchievement, checkNewReward());
    if (!checkNewReward()) tips.changeTipValue(MainUITipManager::kTipAchievement, checkNewConbination());
}
