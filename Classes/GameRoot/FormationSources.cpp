// The features behind the formation editor's parts (GameUI/SharedViews/Formation/): the roster and the
// formations of the team.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"

namespace {

// Hands the roster's unit changes on to one listener of the editor's parts.
class UnitChangeRelay : public IPetChangeRecordEvent
{
public:
    explicit UnitChangeRelay(IFormationUnitChanges* pListener) : m_pListener(pListener) {}
    void recordPetChangeData(long long llTargetId, UnitType type) override
    {
        m_pListener->recordPetChangeData(llTargetId, type);
    }

private:
    IFormationUnitChanges* m_pListener;
};

class TeamFormationSource : public IFormationSource
{
public:
    void fillUnitHead(HeadIconData* pData, long long llTargetId, UnitType type) const override
    {
        roster()->changePetHeadDataIgnoreUpgradeFlag(pData, llTargetId, type, 0);
    }

    void fillKingTeamHead(int nKingId, TeamHeadsVo* pRecord) const override
    {
        roster()->changeTeamHeadVoByMstKingId(nKingId, pRecord);
    }

    void fillPetTeamHead(long long llServerId, TeamHeadsVo* pRecord) const override
    {
        roster()->changeTeamHeadVoByServerId(llServerId, pRecord);
    }

    std::vector<long long> ownedPetIds() const override
    {
        std::vector<long long> petIds;
        roster()->getPetListByTabIndex(0, petIds);
        return petIds;
    }

    bool onUserFormation(long long llPetId) const override
    {
        FormationManager* pFormations = Singleton<FormationManager>::instance();
        FormationElementVo* pFormation = pFormations->getFormationDetailById(pFormations->getUserFormationId());
        return pFormation && pFormation->isOnFormation(std::to_string(llPetId), std::to_string(kUnitPet));
    }

    void listenUnitChanges(IFormationUnitChanges* pListener) override
    {
        std::unique_ptr<UnitChangeRelay>& pRelay = m_relays[pListener];
        if (pRelay) return;
        pRelay.reset(new UnitChangeRelay(pListener));
        roster()->m_changeEvents.addNotifyInterface(pRelay.get(), true);
    }

    void stopUnitChanges(IFormationUnitChanges* pListener) override
    {
        auto found = m_relays.find(pListener);
        if (found == m_relays.end()) return;
        // The roster may have ended before a list kept by another singleton.
        if (PetEnlistManager* pRoster = Singleton<PetEnlistManager>::peekInstance())
            pRoster->m_changeEvents.removeNotifyInterface(found->second.get());
        m_relays.erase(found);
    }

private:
    static PetEnlistManager* roster() { return Singleton<PetEnlistManager>::instance(); }

    std::map<IFormationUnitChanges*, std::unique_ptr<UnitChangeRelay>> m_relays;
};

}  // namespace

// Never destroyed, as the other sources of the shared views (SharedViewSources.cpp): boards kept by
// singletons that end at exit may still ask it.
IFormationSource& formationSource()
{
    static TeamFormationSource* s_pSource = new TeamFormationSource();
    return *s_pSource;
}
