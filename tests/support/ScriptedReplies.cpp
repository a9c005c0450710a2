#include "support/ScriptedReplies.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "support/ActivityReplies.h"
#include "support/WorldPrices.h"

namespace testsupport {

namespace {

// Room for a list of rows holding names of thousands of characters.
const std::size_t kBodyCapacity = 256 * 1024;

}  // namespace

ReplyBody::ReplyBody() : m_buffer(new char[kBodyCapacity]), m_writer(m_buffer.get(), kBodyCapacity) {}

ReplyBody& ReplyBody::int8(signed char value)
{
    m_writer.writeInt8(value);
    return *this;
}

ReplyBody& ReplyBody::int32(int value)
{
    m_writer.writeInt32(value);
    return *this;
}

ReplyBody& ReplyBody::int64(long long value)
{
    m_writer.writeInt64(value);
    return *this;
}

ReplyBody& ReplyBody::string(const std::string& text)
{
    m_writer.writeString(text);
    return *this;
}

ReplyBody& ReplyBody::count(std::size_t count)
{
    m_writer.writeCount(count);
    return *this;
}

Bytes ReplyBody::bytes() const
{
    return Bytes(m_buffer.get(), m_buffer.get() + m_writer.getSize());
}

namespace {

// A role: present, value1, playerId, value2, roleName, value3, value4.
ReplyBody& scriptedRole(ReplyBody& body, const std::string& strName = kScriptedRoleName)
{
    return body.int8(1).int32(1).int64(kScriptedRoleId).int32(1).string(strName).int32(0).int32(0);
}

}  // namespace

Bytes accountReply(int result, const std::string& userName, const std::string& roleName)
{
    // present, userName, roles, result, loginKey
    ReplyBody body;
    scriptedRole(body.int8(1).string(userName).count(1), roleName);
    return body.int32(result).string("").bytes();
}

Bytes roleLessAccountReply(int result, const std::string& userName)
{
    return ReplyBody().int8(1).string(userName).count(0).int32(result).string("").bytes();
}

Bytes createPlayerReply(int result, const std::string& roleName)
{
    // present, roles, result
    ReplyBody body;
    scriptedRole(body.int8(1).count(1), roleName);
    return body.int32(result).bytes();
}

long long serverNowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Bytes bindPlayerReply(long long serverMilliseconds, int result)
{
    // present, serverTime, result, timeZoneDiff
    return ReplyBody().int8(1).int64(serverMilliseconds).int32(result).int32(0).bytes();
}

Bytes heartBeatReply(long long serverMilliseconds)
{
    return ReplyBody().int64(serverMilliseconds).bytes();
}

Bytes kickOffBody(int code)
{
    return ReplyBody().int32(code).bytes();
}

Bytes lastTaskReply(int taskId, int state)
{
    // present, doneNum, state (8-bit), taskId
    return ReplyBody().int8(1).int32(0).int8(static_cast<signed char>(state)).int32(taskId).bytes();
}

Bytes taskUnitsReply(int kind)
{
    struct Unit
    {
        int doneNum;
        int state;
        int taskId;
    };
    static const std::map<int, std::vector<Unit>> units = {
        {0, {{1, 3, 81009}, {0, 1, 81003}}},
        {1, {{1, 7, 80001}, {1, 3, 80002}, {0, 1, 80003}, {0, 1, 80015}}},
        {2, {{1, 7, 83001}, {1, 3, 83002}}},
        {5, {{2, 7, 84001}, {3, 7, 84002}, {1, 7, 84003}, {2, 7, 84004}, {3, 7, 84005}, {1, 3, 84006}, {1, 1, 84007}}},
    };
    auto found = units.find(kind);
    ReplyBody body;
    body.count(found == units.end() ? 0 : found->second.size());
    if (found == units.end()) return body.bytes();
    // present, doneNum, state (8-bit), taskId
    for (const Unit& unit : found->second)
        body.int8(1).int32(unit.doneNum).int8(static_cast<signed char>(unit.state)).int32(unit.taskId);
    return body.bytes();
}

Bytes loopTaskInfoReply()
{
    const int kRoundTasks = 15;
    const int kFirstLoopTask = 84001;
    ReplyBody body;
    // present, roundCount, drawnPhaseIds, taskIds
    body.int8(1).int32(1).count(0).count(kRoundTasks);
    for (int i = 0; i < kRoundTasks; ++i) body.int32(kFirstLoopTask + i);
    return body.bytes();
}

Bytes noticesReply(long long serverMilliseconds)
{
    const long long day = 24LL * 3600 * 1000;
    ReplyBody body;
    body.count(2);
    // present, endTime, noticeId, intervalTime, message, priority, startTime, title, noticeType
    body.int8(1).int64(serverMilliseconds + day).int64(1).int32(60).string("Welcome to the game!").int32(1);
    body.int64(serverMilliseconds - day).string("").int32(2);
    body.int8(1).int64(serverMilliseconds + day).int64(2).int32(0).string("New heroes arrived.").int32(1);
    body.int64(serverMilliseconds - day).string("Update").int32(4);
    return body.bytes();
}

namespace {
// present, baseId, attributes (each present, key, value), petId, modelId, ownerId, qualityIdentity, star,
// talents; the model is the hero's own. Physical attack, defence, hit, dodge, critical, critical resist, block
// and focus are the same for every scripted hero.
// The figure a hero is shown with, as the sample PetConfig gives it: the wolf, the owl and the viper have
// no armature of their own and wear the fox's.
int heroModel(int nBaseId)
{
    const int borrowsFox[] = {10004, 10005, 10006};
    return std::find(std::begin(borrowsFox), std::end(borrowsFox), nBaseId) != std::end(borrowsFox) ? 10001
                                                                                                       : nBaseId;
}

ReplyBody& heroRecord(ReplyBody& body, const HeroState& hero)
{
    const std::pair<int, int> attributes[] = {{2006, kScriptedHeroLevel}, {2000, hero.hitPoints},
                                              {2001, hero.hitPoints}, {3002, 80}, {3004, 40}, {3000, 100},
                                              {3001, 20}, {3006, 15}, {3007, 10}, {3012, 5}, {3013, 5},
                                              {3008, hero.speed}};
    body.int8(1).int32(hero.baseId).count(std::size(attributes));
    for (const auto& attribute : attributes) body.int8(1).int32(attribute.first).int32(attribute.second);
    body.int64(hero.serverId).int32(heroModel(hero.baseId)).int64(kScriptedRoleId);
    return body.int32(hero.quality).int32(hero.star).string(hero.talents);
}
}  // namespace

std::vector<HeroState> scriptedHeroStates()
{
    // Maximum hit points and speed as the sample rows give them.
    const int hitPoints[] = {1300, 1400, 1500};
    const int speeds[] = {101, 102, 103};
    std::vector<HeroState> heroes;
    for (std::size_t i = 0; i < std::size(kScriptedHeroes); ++i)
        heroes.push_back({kScriptedHeroes[i].baseId, kScriptedHeroes[i].serverId, hitPoints[i], speeds[i], 1, 1, ""});
    return heroes;
}

HeroState heroState(const ScriptedHero& hero)
{
    return {hero.baseId, hero.serverId, 1300, 100, 1, 1, ""};
}

HeroState recruitState(int nBaseId)
{
    return heroState({nBaseId, kRecruitedServerIdBase + nBaseId});
}

Bytes heroesReply(const std::vector<HeroState>& heroes)
{
    ReplyBody body;
    body.count(heroes.size());
    for (const HeroState& hero : heroes) heroRecord(body, hero);
    return body.bytes();
}

Bytes heroListReply(const std::vector<int>& recruited)
{
    std::vector<HeroState> heroes = scriptedHeroStates();
    for (int nBaseId : recruited) heroes.push_back(recruitState(nBaseId));
    return heroesReply(heroes);
}

Bytes ownHeroListReply(const std::vector<ScriptedHero>& heroes)
{
    std::vector<HeroState> states;
    for (const ScriptedHero& hero : heroes) states.push_back(heroState(hero));
    return heroesReply(states);
}

Bytes heroPush(const ScriptedHero& hero)
{
    return heroPush(heroState(hero));
}

Bytes heroPush(const HeroState& hero)
{
    ReplyBody body;
    return heroRecord(body, hero).bytes();
}

Bytes heroDataReply(const HeroState& hero, int result)
{
    ReplyBody body;
    // present, the hero, result
    heroRecord(body.int8(1), hero);
    return body.int32(result).bytes();
}

Bytes recruitReply(const Bytes& request, int result)
{
    const std::vector<long long> values = requestVarints(request);
    return heroDataReply(recruitState(values.empty() ? 0 : static_cast<int>(values[0])), result);
}

Bytes kingEvolutionReply(int result)
{
    return kingQualityReply(result == 0 ? 2 : 1, result);
}

Bytes kingQualityReply(int quality, int result)
{
    // present, the scripted king, its quality identity, result
    return ReplyBody().int8(1).int32(1).int32(quality).int32(result).bytes();
}

Bytes formationsReply(const std::vector<std::pair<int, long long>>& placed)
{
    // Each site's unit and its kind: 0 the king, 2 a hero, -1 none.
    std::map<int, std::string> sites = {{11, std::to_string(kScriptedHeroes[0].serverId) + "_2"},
                                        {22, std::to_string(kScriptedRoleId) + "_0"},
                                        {33, std::to_string(kScriptedHeroes[1].serverId) + "_2"}};
    for (const auto& unit : placed) {
        if (unit.second == 0)
            sites.erase(unit.first);
        else
            sites[unit.first] = std::to_string(unit.second) + (unit.second == kScriptedRoleId ? "_0" : "_2");
    }
    std::string state;
    for (int nSite : {11, 12, 13, 21, 22, 23, 31, 32, 33}) {
        const auto found = sites.find(nSite);
        state += (state.empty() ? "" : "#") + std::to_string(nSite) + "_" + (found == sites.end() ? "0_-1" : found->second);
    }
    // present, formationId, formationLevel, formationStates
    return ReplyBody().int8(1).int32(1).int32(1).string("1:1:" + state).bytes();
}

Bytes currentFormationReply(long long llOwnerId)
{
    // present; combination ids; units (present, baseId, fightCapacity, targetId, petModel, qualityId, site,
    // speedValue, starCount, targetType); formationId, formationLevel
    return ReplyBody()
        .int8(1)
        .count(1)
        .int32(1)
        .count(1)
        .int8(1)
        .int32(1)
        .int32(0)
        .int64(llOwnerId)
        .int32(1)
        .int32(1)
        .int8(22)
        .int32(10)
        .int32(1)
        .int8(0)
        .int32(1)
        .int32(1)
        .bytes();
}

Bytes guardFormationReply(long long llOwnerId)
{
    // present; combination ids; units (present, baseId, fightCapacity, targetId, petModel, qualityId, site,
    // speedValue, starCount, targetType); formationId, formationLevel
    ReplyBody reply;
    reply.int8(1).count(1).int32(1).count(2);
    reply.int8(1).int32(1).int32(0).int64(llOwnerId).int32(1).int32(1).int8(22).int32(10).int32(1).int8(0);
    reply.int8(1).int32(kScriptedHeroes[0].baseId).int32(300).int64(kScriptedHeroes[0].serverId).int32(1).int32(1);
    reply.int8(11).int32(10).int32(1).int8(2);
    return reply.int32(1).int32(1).bytes();
}

Bytes guardSavedReply()
{
    // present, combination ids, result
    return ReplyBody().int8(1).count(1).int32(1).int32(0).bytes();
}

StageStars scriptedStageStars()
{
    return {{1010, 3}, {1020, 3}, {1030, 2}};
}

int scriptedStageArea(long long llStage)
{
    for (const ScriptedStage& stage : kScriptedStages)
        if (stage.id == llStage) return stage.areaId;
    return 0;
}

Bytes mapEnterReply(const Bytes& requestBody, const StageStars& stars)
{
    // The kind is one varint byte: 0 normal, 1 elite, 2 hell.
    const bool bNormal = !requestBody.empty() && requestBody[0] == 0;
    return ReplyBody().int64(bNormal && !stars.empty() ? stars.rbegin()->first : 0).bytes();
}

Bytes mapStarsReply(const StageStars& stars)
{
    ReplyBody body;
    body.count(stars.size());
    // present, stage id, stars
    for (const auto& stage : stars) body.int8(1).int64(stage.first).int32(stage.second);
    return body.bytes();
}

Bytes mapStarRewardsReply(const StageStars& stars)
{
    return mapStarRewardsReply(stars, {std::begin(kScriptedClaimedChests), std::end(kScriptedClaimedChests)});
}

Bytes mapStarRewardsReply(const StageStars& stars, const std::vector<int>& claimed)
{
    std::map<int, int> areaStars;
    for (const auto& stage : stars) areaStars[scriptedStageArea(stage.first)] += stage.second;
    ReplyBody body;
    body.count(areaStars.size());
    // present, area id, claimed chests, area stars
    for (const auto& area : areaStars) {
        std::vector<int> areaClaimed;
        for (const StarChest& chest : kStarChests)
            if (chest.areaId == area.first && std::find(claimed.begin(), claimed.end(), chest.id) != claimed.end())
                areaClaimed.push_back(chest.id);
        body.int8(1).int32(area.first).count(areaClaimed.size());
        for (int nChest : areaClaimed) body.int32(nChest);
        body.int32(area.second);
    }
    return body.bytes();
}

Bytes varintBody(long long llValue)
{
    Bytes body;
    for (unsigned long long u = static_cast<unsigned long long>(llValue);; u >>= 7) {
        body.push_back(static_cast<unsigned char>((u & 0x7F) | (u >= 0x80 ? 0x80 : 0)));
        if (u < 0x80) break;
    }
    return body;
}

std::vector<long long> requestVarints(const Bytes& body)
{
    std::vector<long long> values;
    unsigned long long value = 0;
    int shift = 0;
    for (char c : body) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (shift < 64) value |= static_cast<unsigned long long>(byte & 0x7f) << shift;
        shift += 7;
        if (byte & 0x80) continue;
        values.push_back(static_cast<long long>(value));
        value = 0;
        shift = 0;
    }
    return values;
}

Bytes mapPositionInfoReply(const Bytes& requestBody, const StageStars& stars)
{
    return mapPositionInfoReply(requestBody, stars, 0);
}

Bytes mapPositionInfoReply(const Bytes& requestBody, const StageStars& stars, int nFightsUsed)
{
    const std::vector<long long> request = requestVarints(requestBody);
    const long long stage = request.empty() ? 0 : request[0];
    const auto won = stars.find(stage);
    // present, progress (present, fights used, stage id, purchases, stars), result
    return ReplyBody()
        .int8(1)
        .int8(1)
        .int32(nFightsUsed)
        .int64(stage)
        .int32(0)
        .int32(won == stars.end() ? 0 : won->second)
        .int32(0)
        .bytes();
}

Bytes mapWipeoutReply(const Bytes& requestBody)
{
    const std::vector<long long> request = requestVarints(requestBody);
    const int fights = request.size() < 2 || request[1] < 0 ? 0 : static_cast<int>(std::min(request[1], 10LL));
    ReplyBody body;
    // present, result, fights (present, rewards (present, goods id, count, kind, star))
    body.int8(1).int32(0).count(fights);
    for (int i = 0; i < fights; ++i) {
        body.int8(1).count(2);
        body.int8(1).int32(kSweepRewardGoods).int32(1).int32(0).int32(0);
        body.int8(1).int32(0).int32(100).int32(2).int32(0);
    }
    return body.bytes();
}

Bytes mapViewTipsReply()
{
    ReplyBody body;
    // present, fight capacity, level, name, battle record id, kind
    body.count(3);
    body.int8(1).int32(1200).int32(12).string("Rowan").int64(7001).int32(0);
    body.int8(1).int32(1500).int32(15).string("Mira").int64(7002).int32(1);
    body.int8(1).int32(900).int32(11).string("Tam").int64(7003).int32(2);
    return body.bytes();
}

Bytes resultReply(int result)
{
    return ReplyBody().int32(result).bytes();
}

Bytes useItemReply()
{
    // present, result 0, no rewards
    return ReplyBody().int8(1).int32(0).count(0).bytes();
}

Bytes rankListReply(int nMethod, int nOwnLevel, int nOwnPower)
{
    const int kPlayers = 30;
    if (nMethod == 3 || nMethod == 4) {
        // The evil monsters' lists: ten rivals, the role not among them (rank 0); present, king, name, player
        // id, quality identity, rank, star, VIP, when the result was reached, the damage or the level.
        const int kRivals = 10;
        const long long llDay = 24LL * 3600 * 1000;
        ReplyBody body;
        body.int8(1).int32(0).int32(0).count(kRivals);
        for (int nRank = 1; nRank <= kRivals; ++nRank) {
            body.int8(1).int32(10101 + nRank % 4).string("Rival " + std::to_string(nRank));
            body.int64(kScriptedRankedRival + nRank).int32(1 + nRank % 3).int32(nRank).int32(1 + nRank % 5);
            body.int32(nRank % 4).int64(serverNowMilliseconds() - nRank * llDay);
            body.int32(nMethod == 3 ? 50000 - nRank * 3000 : 31 - nRank);
        }
        return body.bytes();
    }
    const bool bPowerList = nMethod != 1;
    const int nOwnRank = bPowerList ? kScriptedPowerListRank : kScriptedArenaListRank;
    // The rivals' fight capacities stand in steps around the role's, so the capacity list sorts: those
    // above it hold more, those below less (never under 0).
    const int nStep = std::max(nOwnPower / 40, 1);
    ReplyBody body;
    body.int8(1).int32(nOwnRank).int32(0).count(kPlayers);
    for (int nRank = 1; nRank <= kPlayers; ++nRank) {
        const bool bOwn = nRank == nOwnRank;
        const int nRivalPower = bPowerList ? std::max(nOwnPower + (nOwnRank - nRank) * nStep, 0) : 9000 - nRank * 100;
        // present, king, name, player id, quality identity, rank, star, VIP, fight capacity, level
        body.int8(1).int32(10101 + nRank % 4).string(bOwn ? kScriptedRoleName : "Rival " + std::to_string(nRank));
        body.int64(bOwn ? kScriptedRoleId : kScriptedRankedRival + nRank - 3).int32(1 + nRank % 3).int32(nRank);
        body.int32(1 + nRank % 5).int32(nRank % 4).int32(bOwn ? nOwnPower : nRivalPower);
        body.int32(bOwn ? nOwnLevel : 40 - nRank / 2);
    }
    return body.bytes();
}

namespace {
// The opponents' count and records: present, capacity, king, level, name, id, prestige, value1, rank,
// slogan, star, value2.
ReplyBody& arenaOpponents(ReplyBody& reply, const std::vector<ScriptedOpponent>& opponents)
{
    reply.count(opponents.size());
    for (const ScriptedOpponent& opponent : opponents)
        reply.int8(1).int32(800 + opponent.rank).int32(opponent.kingId).int32(20).string(opponent.name)
            .int64(opponent.playerId).int32(150).int32(0).int32(opponent.rank).string(opponent.slogan)
            .int32(opponent.star).int32(0);
    return reply;
}
}  // namespace

Bytes arenaPageReply()
{
    return arenaPageReply({std::begin(kScriptedOpponents), std::end(kScriptedOpponents)}, 0, kScriptedArenaRank);
}

Bytes arenaPageReply(const std::vector<ScriptedOpponent>& opponents, int nFightsUsed, int nRank, int nFightsBought,
                     long long llNextFight)
{
    // present, opponents, used, bought, next fight time, rank, cool-down price, slogan
    ReplyBody reply;
    arenaOpponents(reply.int8(1), opponents);
    return reply.int32(nFightsUsed).int32(nFightsBought).int64(llNextFight).int32(nRank).int32(10).string(kScriptedArenaSlogan).bytes();
}

Bytes arenaOpponentsReply(const std::vector<ScriptedOpponent>& opponents)
{
    // present, opponents, result
    ReplyBody reply;
    arenaOpponents(reply.int8(1), opponents);
    return reply.int32(0).bytes();
}

Bytes arenaFightLogReply()
{
    // records (present, rank trend, fight id, won, side flag, name, player id, rank)
    return ReplyBody()
        .count(2)
        .int8(1).int32(2).int64(kScriptedArenaFightId).int32(0).int32(2).string(kScriptedOpponents[0].name)
        .int64(kScriptedOpponents[0].playerId).int32(kScriptedOpponents[0].rank)
        .int8(1).int32(1).int64(kScriptedArenaFightId + 1).int32(1).int32(1).string(kScriptedOpponents[1].name)
        .int64(kScriptedOpponents[1].playerId).int32(kScriptedOpponents[1].rank)
        .bytes();
}

namespace {
// present, package, base id, count, expiry, flag, grid index, goods id.
ReplyBody& goods(ReplyBody& body, int package, int baseId, int count, long long goodsId)
{
    return body.int8(1).int8(static_cast<signed char>(package)).int32(baseId).int32(count).int64(0).int8(0).int32(0).int64(
        goodsId);
}

// present, attributes, wearer, fight capacity, goods, gems, new flag, refine, star, wearer type, bless.
ReplyBody& piece(ReplyBody& body, int package, int baseId, long long goodsId, long long wearerId,
                 signed char wearerType = 0)
{
    goods(body.int8(1).string(scriptedPieceAttributes(baseId)).int64(wearerId).int32(50), package, baseId, 1, goodsId);
    return body.count(0).int8(0).int32(0).int8(0).int8(wearerType).int32(0);
}

// The Beast Collar at star 2 with a Life Gem set: its attributes as the server gives them, the gem's hit
// points among them.
ReplyBody& gemmedPiece(ReplyBody& body)
{
    goods(body.int8(1).string("1_3002_132|2_3003_88|3_3004_38|4_2001_100").int64(0).int32(270), 0,
          kScriptedEquipment[2], 1, kScriptedGemmedPiece);
    // One gem: present, gem id, value.
    body.count(1).int8(1).int32(kScriptedItems[2]).int32(0);
    return body.int8(0).int32(0).int8(2).int8(0).int32(0);
}
}  // namespace

std::string scriptedPieceAttributes(int baseId)
{
    // index_key_value, as EquipConfig's "attribute" of the piece gives key_value.
    static const std::pair<int, const char*> kAttributes[] = {
        {30001, "1_3002_50"}, {30002, "1_3004_50"},  {30003, "1_3008_50"},
        {30004, "1_2001_120"}, {30104, "1_3004_120|2_2001_300"}, {30107, "1_3008_90"}};
    for (const auto& entry : kAttributes)
        if (entry.first == baseId) return entry.second;
    return std::string();
}

Bytes packageListReply(const std::vector<ScriptedStack>& extraStacks)
{
    return packageListReply(extraStacks, {std::begin(kScriptedSoulStones), std::end(kScriptedSoulStones)});
}

Bytes packageListReply(const std::vector<ScriptedStack>& extraStacks, const std::vector<ScriptedStack>& soulStones)
{
    ReplyBody body;
    body.int8(1).count(3 + std::size(kScriptedSmeltPieces));
    piece(body, 0, kScriptedEquipment[0], 900001, 0);
    piece(body, 3, kScriptedEquipment[1], 900002, kScriptedRoleId);
    gemmedPiece(body);
    for (const ScriptedStack& smelt : kScriptedSmeltPieces) piece(body, 0, smelt.baseId, smelt.goodsId, 0);
    body.count(4 + soulStones.size() + extraStacks.size());
    goods(body.int8(1), 0, kScriptedItems[0], 5, 900003);
    goods(body.int8(1), 0, kScriptedItems[1], 2, 900004);
    goods(body.int8(1), 0, kScriptedItems[2], 3, 900006);
    goods(body.int8(1), 0, kScriptedItems[3], 4, kScriptedChestStack);
    for (const ScriptedStack& stones : soulStones) goods(body.int8(1), 0, stones.baseId, stones.count, stones.goodsId);
    for (const ScriptedStack& stack : extraStacks) goods(body.int8(1), 0, stack.baseId, stack.count, stack.goodsId);
    return body.bytes();
}

Bytes stacksPush(const std::vector<ScriptedStack>& stacks)
{
    ReplyBody body;
    body.int8(1).count(0).count(stacks.size());
    for (const ScriptedStack& stack : stacks) goods(body.int8(1), 0, stack.baseId, stack.count, stack.goodsId);
    return body.bytes();
}

namespace {
// The feast's activity notice of the centre: its icon (row 7), its list title and its page title.
ReplyBody& activityNotice(ReplyBody& body, long long serverMilliseconds)
{
    const long long day = 24LL * 3600 * 1000;
    // present, endTime, noticeId, intervalTime, message, priority, startTime, title, noticeType
    body.int8(1).int64(serverMilliseconds + 7 * day).int64(3).int32(0);
    body.string("[c:0xf2b230 s:24 ]The autumn feast[#:b]\nSign in every day this week: every reward of the calendar "
                "comes with a feast cake.");
    return body.int32(1).int64(serverMilliseconds - day).string("7$$Autumn feast$$The autumn feast").int32(3);
}
}  // namespace

Bytes activityNoticePush(long long serverMilliseconds)
{
    ReplyBody body;
    return activityNotice(body, serverMilliseconds).bytes();
}

Bytes wornEquipmentReply(const std::vector<ScriptedWornPiece>& pieces)
{
    ReplyBody body;
    body.count(pieces.size());
    for (const ScriptedWornPiece& worn : pieces) piece(body, 3, worn.baseId, worn.goodsId, worn.wearerId, worn.wearerType);
    return body.bytes();
}

}  // namespace testsupport
