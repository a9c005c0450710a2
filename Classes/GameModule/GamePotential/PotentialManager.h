#ifndef GAMEMODULE_GAMEPOTENTIAL_POTENTIALMANAGER_H
#define GAMEMODULE_GAMEPOTENTIAL_POTENTIALMANAGER_H

#include <string>
#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"

class PetElementVo;

// Told when a hero's talent rose.
class IGamePotentialUIEvent
{
public:
    virtual void onRiseTalentSuccess() {}

protected:
    ~IGamePotentialUIEvent() = default;
};

// Talent training of a hero or of the monster king. Keeps no talent levels: they come with the
// pushes of the hero and of the role attributes. Holds what the talent screens share: the unit
// being trained, the selected hero and the talent lists of the shown unit.
class PotentialManager : public IModule
{
public:
    std::string getModuleName() override { return "PotentialManager"; }
    void startRun() override;
    void stopRun() override;

    // A hero's server id, or the king's id (role attribute 2020).
    virtual long long getPlayerId() const { return m_account.llPlayerId; }
    virtual void setPlayerId(long long llPlayerId) { m_account.llPlayerId = llPlayerId; }
    // The selected hero; not owned.
    virtual PetElementVo* getPetDetail() const { return m_account.pPetDetail; }
    virtual void setPetDetail(PetElementVo* pPetDetail) { m_account.pPetDetail = pPetDetail; }

    // One level, or as far as gold and level allow, of a hero's talent (Pet module).
    void reqSendRiseTalent(long long llUnitId, int nTalentType);
    void reqSendRiseTalentToMax(long long llUnitId, int nTalentType);
    // The same for the current king (Hero module; the server knows the king).
    void reqMstKingSendRiseTalent(int nTalentType);
    void reqMstKingSendRiseTalentToMax(int nTalentType);

    // The talents of the shown unit, index by index; the talent list fills and reads them.
    std::vector<int>& getQualityIdentityList() { return m_account.qualityIdentities; }
    std::vector<int>& getTalentTypeList() { return m_account.talentTypes; }
    std::vector<int>& getAcquiesceLevelList() { return m_account.acquiesceLevels; }

    NotifyContainer<IGamePotentialUIEvent>& getNotifyContainer() { return m_listeners; }

private:
    // A talent reply of the hero or of the king module, with what was risen for the log.
    void respPetRise(const char* pszWhat, const PetProtocol::RiseTalentVO& reply);
    void respMstKingRise(const char* pszWhat, const HeroProtocol::RiseTalentVO& reply);
    void respPetRiseTalent(int nResult);
    void respMstKingRiseTalent(int nResult);

    NotifyContainer<IGamePotentialUIEvent> m_listeners;
    // What the manager holds of the account; stopRun drops it whole.
    struct AccountState
    {
        long long llPlayerId = 0;
        PetElementVo* pPetDetail = nullptr;
        std::vector<int> qualityIdentities;
        std::vector<int> talentTypes;
        std::vector<int> acquiesceLevels;
    };
    AccountState m_account;
};

#endif
