#ifndef GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMANAGER_H
#define GAMEMODULE_GAMEACHIEVEMENT_ACHIEVEMENTMANAGER_H

#include <map>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"

class PetElementVo;
class RacePetHead;

// What the screens hear of the pet achievements.
class IGameAchievementsEvent
{
public:
    // The achievement state was replaced by the server's.
    virtual void onUpdatePetAchievementsList() {}
    // The server accepted a hero reward claim.
    virtual void onReceiveAchievements() {}
    // The server accepted a combination reward claim.
    virtual void onUpdateCombinationList() {}

protected:
    ~IGameAchievementsEvent() = default;
};

// What the client knows of an owned hero the server keeps no achievement record for.
struct HaveNoRecordPet
{
    int petId = 0;
    // 0: the gain reward is not received.
    int gain = 0;
    // The star and quality identity whose rewards were received last; -1 none.
    int star = -1;
    int qualityIdentity = -1;
};

// The claim of a reward step of the achievement row: the request kind and value of a "RewardOrderConfig"
// row kind at its target.
struct AchievementClaimKind
{
    int nRequestKind = 0;
    int nRequestValue = 0;
};
// Gain 1 with -1, quality 3 with the target identity, star 2 with the target star; {0, 0} for another kind.
AchievementClaimKind achievementClaimOf(int nRowKind, int nTarget);

// The pet achievements: the state the server reports (rewards received per hero, combinations rewarded,
// crystal received), the three requests of the pet module, and the red-dot checks of the home screen. A
// claim changes the local state at once, so the screens show it received; a refused or lost claim undoes
// exactly its change and asks the server for the state again.
class AchievementManager : public IModule, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
    std::string getModuleName() override { return "AchievementManager"; }
    void stopRun() override;

    virtual int getSelectPetId() const { return m_account.nSelectPetId; }
    virtual void setSelectPetId(int nPetId) { m_account.nSelectPetId = nPetId; }
    virtual int getGainCrystalNum() const { return m_account.nGainCrystalNum; }
    virtual void setGainCrystalNum(int nCrystal) { m_account.nGainCrystalNum = nCrystal; }

    void reqSendGetPetAchievements();
    // The hero's 64-bit server id, the request kind and value (achievementClaimOf).
    void reqSendReceivePetAchievement(long long llServerId, int nKind, int nIdentity);
    void reqSendReceiveCombinationAchievement(int nCombinationId);

    // A hero's reward step claimed: its server record, or else the client map entry of the base id,
    // takes the step (gain 1, the star or the quality identity), the step's crystal joins the total and
    // becomes the claim crystal, and the request goes out.
    void claimPetReward(long long llServerId, int nBaseId, int nRowKind, int nTarget);
    // A combination claimed: the id joins the received list, its crystal the total, and the request goes.
    void claimCombination(int nCombinationId);
    // The crystal a step gives: the amounts of the reward rows of the pet, star or quality identity.
    static int stepCrystal(int nRowKind, int nPetId, int nTarget);
    static int combinationCrystal(int nCombinationId);

    const std::vector<PetProtocol::PetAchievementVO>& getPetAchievements() const
    {
        return m_account.achievements;
    }
    // The owned heroes, asked of the roster anew.
    std::vector<PetElementVo*> getPetRecruited();
    std::map<int, HaveNoRecordPet>& getNoRecordPetListMap() { return m_account.noRecordPets; }
    // The entry of a base id, made with gain 0 and nothing received when missing.
    HaveNoRecordPet& noRecordEntry(int nPetId);
    std::map<int, RacePetHead*>& getPetHeadList() { return m_account.petHeads; }
    std::vector<int>& getReceiveCombinationIdList() { return m_account.receivedCombinations; }
    int& getReceiveCrystalTotal() { return m_account.nReceiveCrystalTotal; }
    // The server record of a hero; null when none.
    const PetProtocol::PetAchievementVO* findRecord(long long llServerId) const;

    // Some owned hero has a gain or quality reward to claim.
    bool checkNewReward();
    // Some combination is complete and not rewarded.
    bool checkNewConbination();

    // Whether a quality step of "RewardOrderConfig" waits above the quality identity: a quality row not
    // below it (inclusive) or above it (strict) whose step before is a quality step of a grade the
    // identity reaches.
    static bool hasQualityStep(int nQualityIdentity, bool bInclusive);
    // The grade of a quality identity; 0, logged, for an identity "QualityConfig" lacks.
    static int qualityGrade(int nQualityIdentity);
    // Owned heroes whose base id is a member, counted over every pair.
    static bool ownsAllMembers(const std::string& strCondition);

    NotifyContainer<IGameAchievementsEvent> m_achievementEvents;

private:
    // The change one claim made, to undo when it is refused.
    struct PendingClaim
    {
        // False for a request sent without a local change.
        bool bChanged = false;
        // The reward step the claim marked: only its field is put back on a refusal, so a claim of another
        // step accepted meanwhile stays.
        int nRowKind = 0;
        long long llServerId = 0;
        int nBaseId = 0;
        bool bRecord = false;
        PetProtocol::PetAchievementVO previousRecord;
        bool bHadMapEntry = false;
        HaveNoRecordPet previousEntry;
        int nCombinationId = 0;
        int nCrystal = 0;
    };

    void sendPetClaim(const PendingClaim& claim, int nKind, int nIdentity);
    void sendCombinationClaim(const PendingClaim& claim, int nCombinationId);
    void respPetAchievements(const PetProtocol::PlayerPetAchievementsVO& state);
    // The server's answer to a claim; one that could not be read is a refusal.
    void onClaimAnswered(const PendingClaim& claim, bool bCombination, int nCode);
    void onClaimUnread(const PendingClaim& claim, bool bCombination);
    void undoClaim(const PendingClaim& claim);
    // Whether the hero's own state (record or client entry) holds a reward to claim.
    bool heroHasNewReward(PetElementVo* pPet, std::size_t nOwned);

    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        std::vector<PetProtocol::PetAchievementVO> achievements;
        std::vector<PetElementVo*> ownedPets;
        std::map<int, HaveNoRecordPet> noRecordPets;
        std::map<int, RacePetHead*> petHeads;
        std::vector<int> receivedCombinations;
        int nReceiveCrystalTotal = 0;
        int nSelectPetId = 0;
        int nGainCrystalNum = 0;
    };
    AccountState m_account;
};

#endif
