// The features behind the formation editor's parts (GameUI/SharedViews/Formation/): the roster and the
// formations of the team, the kings and the battle.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreData/DataStore.h"
#include "GameModule/GameFight/FightManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/FormationGridParts.h"
#include "GameUI/SharedViews/Formation/FormationSource.h"
#include "SharedModule/GameMstKing/MstKingModel.h"

namespace {

// Answers the views from the roster, the kings' lookup and the formation manager, turning numeric
// ids, types and sites into the text keys the formations use. The only state of its own is the set
// of listeners.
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

    void fillMonsterHead(HeadIconData* pData, int nMonsterId) const override
    {
        roster()->changeMstHeadData(pData, nMonsterId);
    }

    std::optional<int> kingGenre(int nKingId) const override
    {
        MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(nKingId);
        // An unknown king gives an empty optional, which keeps "no such king" apart from a real
        // genre value of 0.
        return pKing ? std::optional<int>(pKing->getGenre()) : std::nullopt;
    }

    FormationElementVo* userFormation() const override
    {
        return formations()->getFormationDetailById(formations()->getUserFormationId());
    }

    int userFormationId() const override { return formations()->getUserFormationId(); }

    // An id without a formation gives null, so callers must check before reading sites.
    DataEntry* formationSites(int nFormationId) const override
    {
        FormationElementVo* pFormation = formations()->getFormationDetailById(nFormationId);
        return pFormation ? pFormation->getFormationDetail() : nullptr;
    }

    // The user formation may be null; formationHolds takes that as not holding the pet.
    bool onUserFormation(long long llPetId) const override { return formationHolds(userFormation(), llPetId, kUnitPet); }

    bool userFormationFull() const override
    {
        // Without a user formation there is no room on it either.
        FormationElementVo* pFormation = userFormation();
        if (!pFormation) return true;
        FormationUpgradeVo* pLevel = pFormation->getFormationUpgradeVo();
        // A missing upgrade record makes the limit 0, which any count reaches, so the formation
        // reads as full. With a limit of 5, 4 units leave room and 5 do not.
        return pFormation->getOnFormationCount() >= (pLevel ? pLevel->getLimit() : 0);
    }

    void placeOnUserFormation(int nSite, long long llTargetId, int nType, bool bFlag) override
    {
        formations()->reqUpdateFormationSite(nSite, llTargetId, nType, formations()->getUserFormationId(), bFlag);
    }

    bool formationHolds(FormationElementVo* pFormation, long long llTargetId, int nType) const override
    {
        return pFormation && pFormation->isOnFormation(std::to_string(llTargetId), std::to_string(nType));
    }

    // A null formation has no taken site, so a false answer does not prove that the formation
    // exists.
    bool formationSiteTaken(FormationElementVo* pFormation, int nSite) const override
    {
        return pFormation && pFormation->hasPetOnSite(std::to_string(nSite));
    }

    // Lists the occupied sites in the order of kSites; a null formation gives an empty list.
    std::vector<SiteUnit> formationUnits(FormationElementVo* pFormation) const override
    {
        std::vector<SiteUnit> units;
        if (!pFormation) return units;
        DataEntry* pSites = pFormation->getFormationDetail();
        for (int nSite : FormationGridParts::kSites) {
            SiteUnit unit;
            unit.strSite = std::to_string(nSite);
            // The site number is the key: for a site 4 the target id stands under "4" and the
            // model under "model4". An id of 0 marks an empty site, which is left out of the list.
            unit.llTargetId = pSites->valueForKeyRF(unit.strSite).longlongValue(0);
            if (unit.llTargetId == 0) continue;
            // Type and base id come through the formation's own getters, while the id and the
            // model are read straight from the site entry.
            unit.nType = Utils::converToInt(pFormation->getTargetTypeBySite(unit.strSite));
            unit.strModel = pSites->valueForKeyRF("model" + unit.strSite).getValue();
            unit.nBaseId = pFormation->getTargetBaseIdBySite(unit.strSite);
            units.push_back(unit);
        }
        return units;
    }

    void handToBattle(FormationElementVo* pFormation) override
    {
        // A null formation leaves the data the battle already has as it was.
        if (pFormation) Singleton<FightManager>::instance()->setFomatDataVo(pFormation->getFormatDataVO());
    }

    int otherUnitQuality(long long llTargetId, int nType) const override
    {
        FormationElementVo* pOther = formations()->getOtherFormatEle();
        // With no other formation to ask, the quality is reported as 0.
        if (!pOther) return 0;
        const std::string strSite = pOther->getSiteByTargetId(std::to_string(llTargetId), std::to_string(nType));
        return pOther->getQualityIdBySite(strSite);
    }

    void fillOtherUnitHead(HeadIconData* pData, long long llTargetId, UnitType type, int nBaseId) const override
    {
        roster()->changeOtherPetHeadData(pData, llTargetId, type, nBaseId);
    }

    void listenUnitChanges(IPetChangeRecordEvent* pListener) override
    {
        // The insert reports false for a listener already in the set, so a repeated start adds no
        // second entry to the roster's list.
        if (!m_listeners.insert(pListener).second) return;
        roster()->m_changeEvents.addNotifyInterface(pListener, true);
    }

    void stopUnitChanges(IPetChangeRecordEvent* pListener) override
    {
        // Only a listener recorded by listenUnitChanges gets further; a stop without a start, or a
        // second stop, does nothing.
        if (m_listeners.erase(pListener) == 0) return;
        // The roster may have ended before a list kept by another singleton.
        if (PetEnlistManager* pRoster = Singleton<PetEnlistManager>::peekInstance())
            pRoster->m_changeEvents.removeNotifyInterface(pListener);
    }

private:
    static PetEnlistManager* roster() { return Singleton<PetEnlistManager>::instance(); }
    static FormationManager* formations() { return Singleton<FormationManager>::instance(); }

    // The pointers are not owned. A start enters the listener both here and in the roster's list,
    // and a stop takes it out again, so a listener must stop before it is destroyed.
    std::set<IPetChangeRecordEvent*> m_listeners;
};

}  // namespace

// Never destroyed, as the other sources of the shared views (SharedViewSources.cpp): boards kept by
// singletons that end at exit may still ask it.
IFormationSource& formationSource()
{
    static TeamFormationSource* s_pSource = new TeamFormationSource();
    return *s_pSource;
}
