/*
 * Turns a world's name into answers and role state on a scripted server. The default script goes
 * in first, at the level chosen for the role, and creates the shared state object; the branches
 * for the name then add answers or change that state, so they must run after it. The header's
 * tables decide which names are accepted and which of them resume a guide task. The remaining
 * functions turn module numbers and requests into text for logs.
 */
#include "support/StandInWorlds.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/DefaultScript.h"
#include "support/EdgeWorld.h"
#include "support/GuideLateWorld.h"
#include "support/GuideTeamWorld.h"
#include "support/HostileWorld.h"
#include "support/NewPlayerWorld.h"

namespace testsupport {

namespace {

const char* const kNewPlayerWorld = "new-player";
// A new player's role starts at level 1, which plays the opening battle.
const int kNewPlayerLevel = 1;
// The place of the default formation's first hero, left empty in guide-midway.
const int kMidwayEmptyPlace = 11;

// The result points into the constant table, so it needs no release. Null means that the world has
// no guide entry, which the installer uses to choose the level and to skip the guide task.
const GuideWorld* guideWorld(const std::string& strWorld)
{
    for (const GuideWorld& world : kGuideWorlds)
        if (strWorld == world.name) return &world;
    return nullptr;
}

}  // namespace

std::string standInWorldNames()
{
    std::string strNames;
    // The separator goes in front of a name once strNames holds something, so the text begins
    // "default|new-player" with no bar at either end.
    for (const char* pszWorld : kStandInWorlds) strNames += (strNames.empty() ? "" : "|") + std::string(pszWorld);
    return strNames;
}

bool isStandInWorld(const std::string& strWorld)
{
    // Comparing a const char* element with a std::string compares the characters, not the
    // addresses.
    return std::find(std::begin(kStandInWorlds), std::end(kStandInWorlds), strWorld) != std::end(kStandInWorlds);
}

std::shared_ptr<StandInWorld> installStandInWorld(ScriptedGameServer& server, const std::string& strWorld,
                         const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap,
                         int nRoleLevel)
{
    if (!isStandInWorld(strWorld)) return nullptr;
    const bool bNewPlayer = strWorld == kNewPlayerWorld;
    const GuideWorld* pGuide = guideWorld(strWorld);
    // The new player's level comes first, then the guide table's, then the default script's:
    // "guide-late" gives 6, while "vip" has no guide entry and gets kScriptedRoleLevel.
    const int nWorldLevel = bNewPlayer ? kNewPlayerLevel : pGuide ? pGuide->level : kScriptedRoleLevel;
    // Zero or a negative level keeps the world's own. "guide-team" with 0 plays at 4 and with 10
    // at 10; its guide task stays 6006 in both cases.
    const int nLevel = nRoleLevel > 0 ? nRoleLevel : nWorldLevel;
    // The third argument is false for "new-player" alone, the world whose account has no role yet.
    std::shared_ptr<StandInWorld> pWorld = installDefaultScript(server, nLevel, !bNewPlayer, wrap);
    // A world's own answers push what they change, as the default script's do.
    const auto pushing = [pWorld, wrap](ScriptedGameServer::Responder responder) {
        // The change pushes go on first and wrap outermost, so the caller's wrapper gets a
        // responder that already pushes. The lambda holds its own copies of pWorld and wrap: a
        // script may keep it after this function returns, and it keeps the state alive.
        return wrap(withChangePushes(pWorld, std::move(responder)));
    };
    if (pGuide) pWorld->setGuideTask(pGuide->task);
    // Two of the formation's three places taken, which the third stage's guide step fills.
    if (strWorld == "guide-midway")
        server.on(Module_Formation, 1,
                  pushing(ScriptedGameServer::replyWith(formationsReply({{kMidwayEmptyPlace, 0}}))));
    if (bNewPlayer) scriptNewPlayerWorld(server, pWorld, pushing);
    if (strWorld == "guide-team") scriptGuideTeamWorld(server, pWorld, pushing);
    if (strWorld == "guide-team-short") {
        scriptGuideTeamWorld(server, pWorld, pushing);
        // Shares the script of "guide-team" and differs in its gold, set last so that this amount
        // stands over what the script may have set.
        pWorld->setGold(kGuideTeamShortGold);
    }
    if (strWorld == "guide-late") scriptGuideLateWorld(server, *pWorld, pushing);
    if (strWorld == "edge") scriptEdgeWorld(server, pWorld, pushing);
    if (strWorld == "hostile") {
        pWorld->setVipLevel(kScriptedVipLevel);
        scriptHostileWorld(server, pWorld, pushing);
    }
    if (strWorld == "default") {
        pWorld->setVipLevel(kScriptedVipLevel);
        pWorld->setExperience(kDefaultWorldExperience);
        pWorld->setCrystal(kBoughtCrystal);
    }
    if (strWorld == "vip") {
        pWorld->setVipLevel(kVipWorldLevel);
        pWorld->setCrystal(kBoughtCrystal);
    }
    if (strWorld == "grower") {
        pWorld->setGold(kGrowerGold);
        // One list is built from both tables, the default role's stones first, because the grower
        // holds its own stones besides those.
        std::vector<ScriptedStack> stacks(std::begin(kScriptedSoulStones), std::end(kScriptedSoulStones));
        stacks.insert(stacks.end(), std::begin(kGrowerStacks), std::end(kGrowerStacks));
        pWorld->setStacks(stacks);
    }
    return pWorld;
}

const char* serverModuleName(int nModule)
{
    static const std::pair<int, const char*> kNames[] = {
        {Module_Common, "common"}, {Module_User, "user"},     {Module_Fight, "fight"},
        {Module_Item, "item"},     {Module_Formation, "formation"}, {Module_Chat, "chat"},
        {Module_Shop, "shop"},     {Module_Map, "map"},       {Module_Pet, "pet"},
        {Module_Task, "task"},     {Module_Equip, "equip"},   {Module_Friend, "friend"},
        {Module_GoldMst, "gold monster"}, {Module_Arena, "arena"}, {Module_Mail, "mail"},
        {Module_EquipTower, "equip tower"}, {Module_Notice, "notice"}, {Module_Hero, "hero"},
        {Module_Charge, "charge"}, {Module_Vip, "vip"},       {Module_Rank, "rank"},
        {Module_TimeDungeon, "time dungeon"}, {Module_Lottery, "lottery"}, {Module_Boss, "boss"}};
    // Linear search over a table built once; the names are string literals, so callers may keep
    // the pointer and must not free it.
    for (const auto& name : kNames)
        if (name.first == nModule) return name.second;
    return "unknown";
}

std::string describeRequest(const ClientFrame& request)
{
    return "request " + std::to_string(request.module) + "/" + std::to_string(request.method) + " (" +
           serverModuleName(request.module) + " module; connection " + std::to_string(request.connection) + ", " +
           std::to_string(request.length) + " bytes)";
}

}  // namespace testsupport
