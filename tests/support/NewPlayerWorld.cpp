#include "support/NewPlayerWorld.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/GuideLateWorld.h"
#include "support/GuideTeamWorld.h"
#include "support/LotteryScript.h"
#include "support/ScriptedReplies.h"
#include "support/StandInWorld.h"

namespace testsupport {

namespace {

const int kSites[] = {11, 12, 13, 21, 22, 23, 31, 32, 33};
// The lottery's free hero draw, and the hero it gives (LotteryConfig's first row): the role's first.
const int kNewPlayerFreeHeroDraw = 1;
const ScriptedHero kDrawnHero = kScriptedHeroes[0];
const ScriptedHero kSummonedHero = {kGuideLateSummoned, kRecruitedServerIdBase + kGuideLateSummoned};

// The role's formation by site (server id of the unit, 0 for none) and the heroes it owns.
class NewRole
{
public:
    NewRole()
    {
        for (int nSite : kSites) m_sites[nSite] = 0;
        m_sites[kNewPlayerKingSite] = kScriptedRoleId;
    }

    Bytes formations() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return formationsReply(std::vector<std::pair<int, long long>>(m_sites.begin(), m_sites.end()));
    }

    // A unit put on a site (6/2: site, unit, kind, formation, equipment switch): it leaves the site it
    // stood on, and a unit it displaces takes that site (none for a unit new to the formation).
    void place(const Bytes& request)
    {
        const std::vector<long long> values = requestVarints(request);
        if (values.size() < 2) return;
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto target = m_sites.find(static_cast<int>(values[0]));
        if (target == m_sites.end()) return;
        const long long llUnit = values[1];
        const long long llDisplaced = target->second;
        for (auto& site : m_sites)
            if (site.second == llUnit) site.second = llDisplaced;
        target->second = llUnit;
    }

    // A unit taken off (6/3: site, formation); the king never leaves.
    void remove(const Bytes& request)
    {
        const std::vector<long long> values = requestVarints(request);
        if (values.empty()) return;
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto site = m_sites.find(static_cast<int>(values[0]));
        if (site != m_sites.end() && site->second != kScriptedRoleId) site->second = 0;
    }

    void gain(const ScriptedHero& hero)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_heroes.push_back(hero);
    }

    Bytes heroes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return ownHeroListReply(m_heroes);
    }

private:
    mutable std::mutex m_mutex;
    std::map<int, long long> m_sites;
    std::vector<ScriptedHero> m_heroes;
};

}  // namespace

void scriptNewPlayerWorld(
    ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    std::shared_ptr<NewRole> pRole = std::make_shared<NewRole>();
    scriptGuideTeamWorld(server, pWorld, wrap, [pRole] { pRole->gain(kSummonedHero); });
    scriptGuideDailyTasks(server, wrap);
    server.on(Module_Pet, 2, wrap([pRole](const ClientFrame& request, ServerOutput& out) {
                  out.frame(request.module, request.method, pRole->heroes());
              }));
    // The free hero draw gives the role its first hero, which the server pushes.
    server.on(Module_Lottery, 2, wrap([pRole](const ClientFrame& request, ServerOutput& out) {
        const int nTypeId = request.body.empty() ? 0 : request.body[0];
        out.frame(request.module, request.method, lotteryDrawReply(nTypeId, serverNowMilliseconds()));
        if (nTypeId != kNewPlayerFreeHeroDraw) return;
        pRole->gain(kDrawnHero);
        out.frame(Module_Pet, kPushHero, heroPush(kDrawnHero));
    }));
    server.on(Module_Formation, 1, wrap([pRole](const ClientFrame& request, ServerOutput& out) {
                  out.frame(request.module, request.method, pRole->formations());
              }));
    server.on(Module_Formation, 2, wrap([pRole](const ClientFrame& request, ServerOutput& out) {
                  pRole->place(request.body);
                  out.frame(request.module, request.method, guardSavedReply());
              }));
    server.on(Module_Formation, 3, wrap([pRole](const ClientFrame& request, ServerOutput& out) {
                  pRole->remove(request.body);
                  out.frame(request.module, request.method, guardSavedReply());
              }));
}

}  // namespace testsupport
