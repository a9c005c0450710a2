#include "support/StandInWorld.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/FriendScript.h"
#include "support/ProtocolBody.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"
#include "support/ReplayScript.h"
#include "support/StageBattle.h"
#include "support/StandInArena.h"

namespace testsupport {

namespace {

const int kStandInLevelKey = 2006;
// A young role rises a level with each stage it wins, up to this one.
const int kLastRisingLevel = 9;
const int kSignInCountKey = 1020;
const int kSignInTodayKey = 1021;
const int kGuidesPassedKey = 1025;
// The longest text of guides passed the world keeps: every guide of the tables, with room to spare.
const size_t kMaxGuidesPassed = 4096;
// The create request: account name, login key, head, role name.
const char* const kCreateShape = "s s i s";
const size_t kCreateNameField = 3;
// A hero reward drawn: server id, kind, identity.
const char* const kDrawPetShape = "i i i";
// The pet module's refusal of a reward drawn twice.
const int kRefused = 2;

// The user module's attribute push of the scripted role's values given.
Bytes rolePush(const std::vector<UserProtocol::IkIvVO>& ints, const std::vector<UserProtocol::IkSvVO>& texts = {})
{
    UserProtocol::AttributesVO attributes;
    attributes.present = 1;
    attributes.intAttributes = ints;
    attributes.stringAttributes = texts;
    attributes.target.present = 1;
    attributes.target.targetId = kScriptedRoleId;
    attributes.target.targetType = 0;
    return bodyOf(attributes);
}

}  // namespace

Bytes roleValuesPush(const std::vector<std::pair<int, int>>& values)
{
    std::vector<UserProtocol::IkIvVO> ints;
    for (const auto& value : values) ints.push_back({1, value.first, value.second});
    return rolePush(ints);
}

StandInWorld::StandInWorld(int nRoleLevel, bool bWithRole)
    : m_nRoleLevel(nRoleLevel), m_bHasRole(bWithRole), m_strRoleName(kScriptedRoleName), m_nGold(kScriptedRoleGold)
{
    // A role yet to be created has won no stage: its guide starts at the campaign's first. A young role
    // rose one level for each stage it won, so it has won as much of the road as its level tells: the
    // stages past the scripted role's won as a stage battle wins them.
    if (!bWithRole) m_stageStars.clear();
    if (nRoleLevel >= kLastRisingLevel) return;
    const size_t nWins = static_cast<size_t>(std::max(nRoleLevel - 1, 0));
    while (m_stageStars.size() > nWins) m_stageStars.erase(std::prev(m_stageStars.end()));
    for (const ScriptedStage& stage : kScriptedStages)
        if (m_stageStars.size() < nWins) m_stageStars.emplace(stage.id, kStageBattleStars);
}

Bytes StandInWorld::accountReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bHasRole ? testsupport::accountReply(0, "player", m_strRoleName) : roleLessAccountReply(0);
}

Bytes StandInWorld::createRole(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A body that does not fit is the shape check's to report; the role keeps its name then.
    if (readBodyFields(kCreateShape, request, fields).empty() && !fields[kCreateNameField].empty())
        m_strRoleName = fields[kCreateNameField];
    m_bHasRole = true;
    return createPlayerReply(0, m_strRoleName);
}

Bytes StandInWorld::attributesReply(long long serverMilliseconds) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return roleAttributesReply(serverMilliseconds, m_nRoleLevel, m_strRoleName, m_nGold, 0, m_nSignInCount,
                               m_nSignInToday, m_strGuidesPassed);
}

void StandInWorld::takeRewards(const std::vector<FightProtocol::RewardVO>& rewards)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const FightProtocol::RewardVO& reward : rewards) {
        if (reward.rewardType == kRewardGold) m_nGold += reward.count;
        if (reward.rewardType == kRewardItem && reward.goodsId == kRewardGoods) m_nRewardStack += reward.count;
    }
}

Bytes StandInWorld::backpackPush() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ItemProtocol::BackpackVO backpack;
    backpack.present = 1;
    ItemProtocol::ItemVO item;
    item.present = 1;
    item.goods.present = 1;
    item.goods.baseId = kRewardGoods;
    item.goods.count = static_cast<short>(m_nRewardStack);
    item.goods.goodsId = kRewardStack;
    backpack.items.push_back(item);
    return bodyOf(backpack);
}

Bytes StandInWorld::goldPush() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return rolePush({{1, kGoldKey, m_nGold}});
}

Bytes StandInWorld::signIn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nSignInToday != 0) return resultReply(0);
    ++m_nSignInCount;
    m_nSignInToday = 1;
    return resultReply(1);
}

Bytes StandInWorld::signInPush() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return rolePush({{1, kSignInCountKey, m_nSignInCount}, {1, kSignInTodayKey, m_nSignInToday}});
}

Bytes StandInWorld::recordGuides(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!readBodyFields("s", request, fields).empty() || fields[0].size() > kMaxGuidesPassed) return resultReply(1);
    m_strGuidesPassed = fields[0];
    return resultReply(0);
}

Bytes StandInWorld::guidesPush() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return rolePush({}, {{1, kGuidesPassedKey, m_strGuidesPassed}});
}

int StandInWorld::getRewardStackCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nRewardStack;
}

int StandInWorld::getGold() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nGold;
}

void StandInWorld::setGold(int nGold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nGold = nGold;
}

bool StandInWorld::payGold(int nGold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nGold < nGold) return false;
    m_nGold -= nGold;
    return true;
}

void StandInWorld::challenge(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_llChallenged = values.empty() ? 0 : values[0];
}

void StandInWorld::winChallenged(int nStars)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A battle started without a challenge (a test's own) wins no stage.
    if (m_llChallenged == 0) return;
    int& nBest = m_stageStars[m_llChallenged];
    nBest = std::max(nBest, nStars);
    if (m_nRoleLevel < kLastRisingLevel) {
        ++m_nRoleLevel;
        m_bLevelRisen = true;
    }
}

Bytes StandInWorld::levelPush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bLevelRisen) return {};
    m_bLevelRisen = false;
    return rolePush({{1, kStandInLevelKey, m_nRoleLevel}});
}

StageStars StandInWorld::getStageStars() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stageStars;
}

Bytes StandInWorld::petAchievementsReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ReplyBody body;
    body.int8(1).count(m_drawnCombinations.size());
    for (int nId : m_drawnCombinations) body.int32(nId);
    // value, crystal received, one record: the first hero, no quality or star drawn, its gain as it stands
    body.int32(0).int32(m_nAchievementCrystal).count(1);
    body.int8(1).int64(kScriptedHeroes[0].serverId).int32(-1).int32(-1).int32(m_bFirstHeroGainDrawn ? 1 : 0);
    return body.bytes();
}

Bytes StandInWorld::drawPetAchievement(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool bFirstGain = readBodyFields(kDrawPetShape, request, fields).empty() &&
                            fields[0] == std::to_string(kScriptedHeroes[0].serverId) && fields[1] == "1";
    if (!bFirstGain || m_bFirstHeroGainDrawn) return resultReply(kRefused);
    m_bFirstHeroGainDrawn = true;
    m_nAchievementCrystal += kScriptedGainCrystal;
    return resultReply(0);
}

Bytes StandInWorld::drawCombination(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!readBodyFields("i", request, fields).empty()) return resultReply(kRefused);
    const int nId = std::atoi(fields[0].c_str());
    if (std::find(m_drawnCombinations.begin(), m_drawnCombinations.end(), nId) != m_drawnCombinations.end())
        return resultReply(kRefused);
    m_drawnCombinations.push_back(nId);
    m_nAchievementCrystal += kScriptedCombinationCrystal;
    return resultReply(0);
}

std::shared_ptr<StandInWorld> scriptStandInWorld(
    ScriptedGameServer& server, int nRoleLevel, bool bWithRole,
    const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    std::shared_ptr<StandInWorld> pWorld = std::make_shared<StandInWorld>(nRoleLevel, bWithRole);
    auto account = [pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->accountReply());
    };
    server.on(Module_User, 1, wrap(account));
    server.on(Module_User, 26, wrap(account));
    server.on(Module_User, 2, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->createRole(request.body));
    }));
    // The role's attributes, or those of another player the scripted lists hold.
    server.on(Module_User, 4, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        Bytes other;
        const long long llId = requestedPlayerId("i [i]", request.body);
        const bool bOther = llId != kScriptedRoleId && scriptedPlayerAttributes(llId, serverNowMilliseconds(), other);
        out.frame(request.module, request.method, bOther ? other : pWorld->attributesReply(serverNowMilliseconds()));
    }));
    // The campaign's progress as the stars stand.
    auto progress = [pWorld](Bytes (*reply)(const Bytes&, const StageStars&)) {
        return [pWorld, reply](const ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method, reply(request.body, pWorld->getStageStars()));
        };
    };
    server.on(Module_Map, 1, wrap(progress(mapEnterReply)));
    server.on(Module_Map, 2, wrap(progress(mapPositionInfoReply)));
    server.on(Module_Map, 8, wrap(progress([](const Bytes&, const StageStars& stars) { return mapStarsReply(stars); })));
    server.on(Module_Map, 9,
              wrap(progress([](const Bytes&, const StageStars& stars) { return mapStarRewardsReply(stars); })));
    // The battle of the last challenge. The stage battle's deciding round is followed by its rewards in the
    // backpack and the role's gold, and the stage challenged keeps the battle's stars; the arena battle
    // won moves the role up the ladder.
    std::shared_ptr<StandInArena> pArena = std::make_shared<StandInArena>();
    const LiveBattleAnswers stageBattle =
        liveBattleAnswers(stageBattleStart(), {stageBattleRound(1), stageBattleRound(2)}, [pWorld](ServerOutput& out) {
            pWorld->takeRewards(stageBattleRewards());
            pWorld->winChallenged(kStageBattleStars);
            out.frame(Module_Item, kPushBackpack, pWorld->backpackPush());
            out.frame(Module_User, kPushAttributes, pWorld->goldPush());
            const Bytes level = pWorld->levelPush();
            if (!level.empty()) out.frame(Module_User, kPushAttributes, level);
        });
    const FightProtocol::FightPlaybackVO arenaBattle = arenaReplay();
    const LiveBattleAnswers arenaFight = liveBattleAnswers(arenaBattle.startFight, arenaBattle.fightEvents,
                                                           [pArena](ServerOutput&) { pArena->winBattle(); });
    // Which battle the start chose, for its choices and its end.
    std::shared_ptr<std::atomic<bool>> pArenaBattle = std::make_shared<std::atomic<bool>>(false);
    server.on(Module_Fight, 3, wrap([pArena, pArenaBattle, stageBattle, arenaFight](const ClientFrame& request,
                                                                                     ServerOutput& out) {
        *pArenaBattle = pArena->startBattle();
        (*pArenaBattle ? arenaFight : stageBattle).start(request, out);
    }));
    auto fought = [pArenaBattle, stageBattle, arenaFight](ScriptedGameServer::Responder LiveBattleAnswers::*pAnswer) {
        return [pArenaBattle, stageBattle, arenaFight, pAnswer](const ClientFrame& request, ServerOutput& out) {
            ((*pArenaBattle ? arenaFight : stageBattle).*pAnswer)(request, out);
        };
    };
    server.on(Module_Fight, 4, wrap(fought(&LiveBattleAnswers::choice)));
    server.on(Module_Fight, 5, wrap(fought(&LiveBattleAnswers::end)));
    server.on(Module_Arena, 1, wrap([pArena](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pArena->pageReply());
    }));
    server.on(Module_Arena, 3, wrap([pArena](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pArena->changeOpponents());
    }));
    server.on(Module_Arena, 6, wrap([pArena](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pArena->challenge(request.body));
    }));
    server.on(Module_Pet, 8, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->petAchievementsReply());
    }));
    server.on(Module_Pet, 9, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->drawPetAchievement(request.body));
    }));
    server.on(Module_Pet, 10, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->drawCombination(request.body));
    }));
    // A sign-in answers with its result, then pushes the calendar as it now stands.
    server.on(Module_User, 16, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->signIn());
        out.frame(Module_User, kPushAttributes, pWorld->signInPush());
    }));
    // A guide recorded answers with its result, then pushes the guides passed as they now stand.
    server.on(Module_User, 18, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->recordGuides(request.body));
        out.frame(Module_User, kPushAttributes, pWorld->guidesPush());
    }));
    server.on(Module_Map, 6, wrap([pWorld, pArena](const ClientFrame& request, ServerOutput& out) {
        pArena->dropChallenge();
        pWorld->challenge(request.body);
        out.frame(request.module, request.method, resultReply(0));
    }));
    return pWorld;
}

}  // namespace testsupport
