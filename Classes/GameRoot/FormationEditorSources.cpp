// The features behind the editor before a fight (GameUI/SharedViews/Formation/SiteFormatComponent.h): the
// formation, world map, arena, backpack, role and battle modules.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/FormationModel.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "GameUI/SharedViews/Formation/FormationEditorSource.h"
#include "SharedModule/GameLogin/LoginEvents.h"

namespace {

// Hands what the modules tell on to one editor; it stands in their lists while the editor listens.
class EditorEventsRelay : public IGameFormationEvent,
                          public IUpdateAttribute,
                          public IBackPackEvent,
                          public IUpdatePetAttribuite
{
public:
    // The editor is held by plain pointer and not owned: it has to call stopEditorEvents before it
    // is destroyed, or the module lists would go on calling through a dangling pointer.
    explicit EditorEventsRelay(IFormationEditorEvents* pEditor) : m_pEditor(pEditor) {}

    void onUpdateFormationMainView() override { m_pEditor->onUpdateFormationMainView(); }
    void onUpdatePositionView() override { m_pEditor->onUpdatePositionView(); }
    void onUpdateFormationError() override { m_pEditor->onUpdateFormationError(); }
    void onRespOtherFormat(const FormationProtocol::FormationInfoVO& info) override { m_pEditor->onRespOtherFormat(info); }
    void onRespDefenseFormat(const FormationProtocol::FormationInfoVO& info) override
    {
        m_pEditor->onRespDefenseFormat(info);
    }
    void updateAttribuite() override { m_pEditor->updateAttribuite(); }
    void onGoodsUpdate(GridBackpack* pPackage) override { m_pEditor->onGoodsUpdate(pPackage); }
    void updatePetAttribute() override { m_pEditor->updatePetAttribute(); }

private:
    IFormationEditorEvents* m_pEditor;
};

// The arena's counterpart of EditorEventsRelay; being separate, it lets an editor start and stop
// arena events independently of the other lists.
class ArenaEventsRelay : public IArenaUpdate
{
public:
    explicit ArenaEventsRelay(IArenaEditorEvents* pEditor) : m_pEditor(pEditor) {}

    void backFightArena(const int& nCode) override { m_pEditor->backFightArena(nCode); }

private:
    IArenaEditorEvents* m_pEditor;
};

// Answers the editor by asking the module singletons at each call, so no game state is cached
// here. What it does hold is the relays: one live relay per listener in the maps, and stopped ones
// in the retired vectors until no module list is being walked.
class ModulesFormationEditorSource : public IFormationEditorSource
{
public:
    int userFormationPower() const override { return formations()->calcTotalFightCapacity(); }

    // Returns false and leaves fill untouched when the user formation is not found, so the caller
    // must check the result before reading it.
    bool userFormationFill(Fill& fill) const override
    {
        FormationElementVo* pFormation = formations()->getFormationDetailById(formations()->getUserFormationId());
        if (!pFormation) return false;
        FormationUpgradeVo* pLevel = pFormation->getFormationUpgradeVo();
        fill.nCount = pFormation->getOnFormationCount();
        // Without upgrade data the limit counts as 0, so three placed units read as 3 of 0.
        fill.nLimit = pLevel ? pLevel->getLimit() : 0;
        return true;
    }

    void removeFromUserFormation(long long llTargetId, int nType) override
    {
        FormationManager* pFormations = formations();
        FormationElementVo* pFormation = pFormations->getFormationDetailById(pFormations->getUserFormationId());
        if (!pFormation) return;
        // The formation is searched by id and type as text, and the site comes back as text too; a
        // result of "4" is sent on as the number 4.
        const std::string strSite =
            pFormation->getSiteByTargetId(std::to_string(llTargetId), Utils::convertToString(nType));
        // An empty site means the target does not stand on the formation, so no request goes out.
        if (strSite.empty()) return;
        pFormations->reqRemoveFormationSite(Utils::converToInt(strSite), pFormations->getUserFormationId());
    }

    PositionVo* stageOf(PositionElementVo* pElement) const override
    {
        return pElement ? pElement->getSelectPositon() : nullptr;
    }

    PositionVo* selectedStage() const override
    {
        // When the map gives a null element, stageOf turns it into a null stage.
        return stageOf(Singleton<MapManager>::instance()->getSelectPositonElement());
    }

    void refreshMonsterSpeeds(PositionVo* pStage) override { formations()->refreshMstSpeedHelper(pStage); }
    void challengeStage(long long llPositionId) override { Singleton<MapManager>::instance()->reqSendChallenge(llPositionId); }
    void answerStageChallenge(int nResult) override { Singleton<PlayFightMode>::instance()->onChallenge(nResult); }

    GridBackpack* wornPackage() const override { return Singleton<BackpackManager>::instance()->getPackage(kPackageDressed); }

    // Each call builds a new element from the message and hands it to the caller; this source
    // keeps no reference, so the result lives as long as the caller holds it.
    std::shared_ptr<FormationElementVo> readFormation(const FormationProtocol::FormationInfoVO& info) override
    {
        auto pFormation = std::make_shared<FormationElementVo>();
        formations()->parseFormationInfoVo(pFormation.get(), info);
        return pFormation;
    }

    int otherFormationPower() const override { return formations()->getOtherFormatFightCapacity(); }

    void challengeArenaPlayer(long long llPlayerId, int nRank) override
    {
        Singleton<ArenaManager>::instance()->repFightWithPlayer(llPlayerId, nRank);
    }

    void startArenaFight() override { Singleton<PlayFightMode>::instance()->startFight(FightManager::FightTypeArena); }

    void listenEditorEvents(IFormationEditorEvents* pListener) override
    {
        // A second start by the same listener is ignored; otherwise a second relay would join the
        // lists, and storing it in the map would destroy the first one while the lists still point
        // to it.
        if (m_editorRelays.count(pListener)) return;
        dropRetiredRelays();
        std::unique_ptr<EditorEventsRelay> pRelay(new EditorEventsRelay(pListener));
        formations()->m_formationEvents.addNotifyInterface(pRelay.get());
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(pRelay.get());
        // There may be no worn package; the relay then stands in the other three lists only.
        if (GridBackpack* pWorn = wornPackage()) pWorn->m_backPackEvents.addNotifyInterface(pRelay.get());
        Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(pRelay.get());
        // Ownership moves into the map last; the raw pointer given to the lists stays valid,
        // because moving a unique_ptr does not move the relay itself.
        m_editorRelays[pListener] = std::move(pRelay);
    }

    void stopEditorEvents(IFormationEditorEvents* pListener) override
    {
        auto it = m_editorRelays.find(pListener);
        // Stopping without a start, or twice, ends here without touching any module.
        if (it == m_editorRelays.end()) return;
        EditorEventsRelay* pRelay = it->second.get();
        formations()->m_formationEvents.removeNotifyInterface(pRelay);
        Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(pRelay);
        if (GridBackpack* pWorn = wornPackage()) pWorn->m_backPackEvents.removeNotifyInterface(pRelay);
        Singleton<PetEnlistManager>::instance()->m_attributeEvents.removeNotifyInterface(pRelay);
        // The relay is moved out before the map entry is erased, since erasing it with the relay
        // still inside would destroy the relay, even when this call comes from within one of its
        // own callbacks.
        m_retiredEditorRelays.push_back(std::move(it->second));
        m_editorRelays.erase(it);
        // Outside a walk this frees the relay at once; inside one it stays until a later start or
        // stop finds the lists at rest.
        dropRetiredRelays();
    }

    void listenArenaEvents(IArenaEditorEvents* pListener) override
    {
        if (m_arenaRelays.count(pListener)) return;
        dropRetiredRelays();
        std::unique_ptr<ArenaEventsRelay> pRelay(new ArenaEventsRelay(pListener));
        Singleton<ArenaManager>::instance()->getArenaNotify().addNotifyInterface(pRelay.get(), true);
        m_arenaRelays[pListener] = std::move(pRelay);
    }

    void stopArenaEvents(IArenaEditorEvents* pListener) override
    {
        auto it = m_arenaRelays.find(pListener);
        if (it == m_arenaRelays.end()) return;
        Singleton<ArenaManager>::instance()->getArenaNotify().removeNotifyInterface(it->second.get());
        // Same hand-over as in stopEditorEvents: backFightArena may be what led here, so the relay
        // must outlive the walk that is calling it.
        m_retiredArenaRelays.push_back(std::move(it->second));
        m_arenaRelays.erase(it);
        dropRetiredRelays();
    }

private:
    static FormationManager* formations() { return Singleton<FormationManager>::instance(); }

    // Whether one of the lists the relays stand in is being walked.
    bool listsWalked() const
    {
        // The check peeks instead of calling instance(), so it creates no module; one that is
        // absent counts as not walking.
        const FormationManager* pFormations = Singleton<FormationManager>::peekInstance();
        const RoleManager* pRole = Singleton<RoleManager>::peekInstance();
        const PetEnlistManager* pRoster = Singleton<PetEnlistManager>::peekInstance();
        ArenaManager* pArena = Singleton<ArenaManager>::peekInstance();
        const BackpackManager* pPacks = Singleton<BackpackManager>::peekInstance();
        const GridBackpack* pWorn = pPacks ? pPacks->getPackage(kPackageDressed) : nullptr;
        return (pFormations && pFormations->m_formationEvents.isNotifying()) ||
               (pRole && pRole->m_attributeEvents.isNotifying()) ||
               (pRoster && pRoster->m_attributeEvents.isNotifying()) ||
               (pArena && pArena->getArenaNotify().isNotifying()) || (pWorn && pWorn->m_backPackEvents.isNotifying());
    }

    // A list being walked keeps the entry of a relay that stopped until the walk ends, so the relay lives
    // on till then, and a listener that starts again meanwhile gets a new one.
    void dropRetiredRelays()
    {
        // A single walked list, of either kind, holds back both vectors.
        if (listsWalked()) return;
        m_retiredEditorRelays.clear();
        m_retiredArenaRelays.clear();
    }

    // Keyed by the listener's address, which is how a stop finds the relay that the start made. A
    // listener has at most one live relay in each map.
    std::map<IFormationEditorEvents*, std::unique_ptr<EditorEventsRelay>> m_editorRelays;
    std::map<IArenaEditorEvents*, std::unique_ptr<ArenaEventsRelay>> m_arenaRelays;
    std::vector<std::unique_ptr<EditorEventsRelay>> m_retiredEditorRelays;
    std::vector<std::unique_ptr<ArenaEventsRelay>> m_retiredArenaRelays;
};

}  // namespace

// Never destroyed, as the other sources of the shared views (SharedViewSources.cpp): editors kept by
// singletons that end at exit may still stop listening.
IFormationEditorSource& formationEditorSource()
{
    // Built on the first call; all callers share this one object and with it the relay maps.
    static ModulesFormationEditorSource* s_pSource = new ModulesFormationEditorSource();
    return *s_pSource;
}
