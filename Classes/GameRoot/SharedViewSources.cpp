// The features behind the sources of the views several features embed (GameUI/SharedViews/).

#include <optional>
#include <string>

#include "Common/Singleton.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/OwnUnits.h"
#include "SharedModule/GameTeam/PetModel.h"

namespace {

class TeamOwnUnits : public IOwnUnits
{
public:
    void ownKingQuality(int nKingId, int& nQuality, int& nUpgradeCount) const override
    {
        MstKingLookup::getTargetHeroCurQuality(nKingId, nQuality, nUpgradeCount);
    }

    std::optional<OwnedPet> ownedPet(int nBaseId) const override
    {
        PetElementVo* pPet = roster()->getPetElementVoById(nBaseId);
        if (!pPet) return std::nullopt;
        OwnedPet pet;
        pet.strName = pPet->pPetClientData ? pPet->pPetClientData->getName() : "";
        pet.nQuality = pPet->pPetServerData->m_nQuality;
        pet.nQualityIdentity = pPet->pPetServerData->m_nQualityIdentity;
        return pet;
    }

    int heroQualityIdentity(int nBaseId) const override { return roster()->getPetQualityIdentityByBaseId(nBaseId); }

    int heroNextQualityIdentity(int nBaseId, int nQualityIdentity) const override
    {
        return roster()->getPetNextQualityIdentity(nBaseId, nQualityIdentity);
    }

private:
    static PetEnlistManager* roster() { return Singleton<PetEnlistManager>::instance(); }
};

}  // namespace

// The source is never destroyed, as the widgets' (WidgetSources.cpp): boards kept by singletons that end at
// exit may still ask it.
IOwnUnits& ownUnits()
{
    static TeamOwnUnits* s_pUnits = new TeamOwnUnits();
    return *s_pUnits;
}
