#include "support/StandInWorld.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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
#include "support/WorldPrices.h"

namespace testsupport {

namespace {

const int kStandInLevelKey = 2006;
const int kCrystalKey = 1801;
const int kExperienceKey = 2004;
const int kStaminaKey = 2012;
const int kStaminaLimitKey = 2014;
const int kVipKey = 2016;
const int kVigourKey = 2017;
const int kKingQualityKey = 1030;
const int kKingStarKey = 2021;
const int kHitPointsKey = 2000;
const int kHitPointsLimitKey = 2001;
// The goods ids of stacks a reward opens, from this on.
const long long kFirstGivenStack = 900100;
// A summon takes ten soul stones of the hero (the hero's row in PetConfig names its gold); the stones'
// goods ids are the hero's less 10000 plus 10000 (Thorn Wolf 10004: 20004).
const int kSummonStones = 10;
const int kSoulStoneOffset = 10000;
const std::pair<int, int> kSummonGold[] = {{10004, 10}};
// The request bodies the world reads: a purchase count (buy type), a purchase (number, buy type), a task
// reward (task id), a summon (PetConfig id), a challenge (stage id).
const char* const kOneField = "i";
const char* const kPurchaseShape = "i i";
// The king's combat attributes before anything is put on (roleAttributesReply's value of most keys).
const int kScriptedKingAttribute = 10;
// The gold each fight of a sweep gives (mapWipeoutReply's).
const int kSweepGold = 100;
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

StandInWorld::StandInWorld(int nRoleLevel, bool bWithRole, int nVipLevel)
    : m_nRoleLevel(nRoleLevel),
      m_bHasRole(bWithRole),
      m_nVipLevel(nVipLevel),
      m_nStamina(staminaLimit(nRoleLevel)),
      m_strRoleName(kScriptedRoleName),
      m_nGold(kScriptedRoleGold)
{
    m_stacks.assign(std::begin(kScriptedSoulStones), std::end(kScriptedSoulStones));
    m_stacks.push_back(kScriptedLuckStones);
    m_claimedChests.assign(std::begin(kScriptedClaimedChests), std::end(kScriptedClaimedChests));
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

Bytes StandInWorld::attributesReply(long long serverMilliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<int, int> values = countersLocked();
    m_told = values;
    values[kSignInCountKey] = m_nSignInCount;
    values[kSignInTodayKey] = m_nSignInToday;
    return roleAttributesReply(serverMilliseconds, m_strRoleName, m_strGuidesPassed, values);
}

void StandInWorld::wearOnKing(int nBaseId, int nSign)
{
    // index_key_value, "|" between.
    std::istringstream attributes(scriptedPieceAttributes(nBaseId));
    std::string strAttribute;
    std::lock_guard<std::mutex> lock(m_mutex);
    while (std::getline(attributes, strAttribute, '|')) {
        int nIndex = 0;
        int nKey = 0;
        int nValue = 0;
        if (std::sscanf(strAttribute.c_str(), "%d_%d_%d", &nIndex, &nKey, &nValue) != 3) continue;
        m_kingWorn[nKey] += nSign * nValue;
        // Out of battle the king stands at its most hit points.
        if (nKey == kHitPointsLimitKey) m_kingWorn[kHitPointsKey] += nSign * nValue;
    }
}

std::map<int, int> StandInWorld::countersLocked() const
{
    std::map<int, int> counters = {{kGoldKey, m_nGold},          {kCrystalKey, m_nCrystal},
            {kStaminaKey, m_nStamina},    {kStaminaLimitKey, staminaLimit(m_nRoleLevel)},
            {kExperienceKey, m_nExperience}, {kStandInLevelKey, m_nRoleLevel},
            {kVipKey, m_nVipLevel},       {kVigourKey, m_nVigour},
            {kKingQualityKey, m_nKingQuality}, {kKingStarKey, m_nKingStar}};
    for (const auto& worn : m_kingWorn) counters[worn.first] = kScriptedKingAttribute + worn.second;
    return counters;
}

void StandInWorld::pushChanges(ServerOutput& out)
{
    std::vector<std::pair<int, int>> changed;
    std::vector<ScriptedStack> stacks;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& value : countersLocked()) {
            auto told = m_told.find(value.first);
            if (told == m_told.end() || told->second != value.second) changed.push_back(value);
        }
        // A role the client has not heard of yet is told all with its attributes.
        if (m_told.empty()) changed.clear();
        for (const auto& value : changed) m_told[value.first] = value.second;
        for (const ScriptedStack& stack : m_stacks)
            if (m_changedStacks.count(stack.goodsId) != 0) stacks.push_back(stack);
        m_changedStacks.clear();
    }
    if (!stacks.empty()) out.frame(Module_Item, kPushBackpack, stacksPush(stacks));
    if (!changed.empty()) out.frame(Module_User, kPushAttributes, roleValuesPush(changed));
}

ScriptedGameServer::Responder withChangePushes(const std::shared_ptr<StandInWorld>& pWorld,
                                               ScriptedGameServer::Responder responder)
{
    return [pWorld, responder](const ClientFrame& request, ServerOutput& out) {
        responder(request, out);
        pWorld->pushChanges(out);
    };
}

bool StandInWorld::pay(const WorldPrice& price)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nGold < price.gold || m_nCrystal < price.crystal || m_nStamina < price.stamina) return false;
    for (const auto& goods : price.goods) {
        const ScriptedStack* pStack = stackLocked(goods.first);
        if (!pStack || pStack->count < goods.second) return false;
    }
    m_nGold -= price.gold;
    m_nCrystal -= price.crystal;
    m_nStamina -= price.stamina;
    for (const auto& goods : price.goods) {
        ScriptedStack* pStack = stackLocked(goods.first);
        pStack->count -= goods.second;
        m_changedStacks.insert(pStack->goodsId);
    }
    return true;
}

void StandInWorld::give(const WorldReward& reward)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    giveLocked(reward);
}

void StandInWorld::giveLocked(const WorldReward& reward)
{
    switch (reward.kind) {
    case WorldKind::kGold: m_nGold += reward.count; break;
    case WorldKind::kCrystal: m_nCrystal += reward.count; break;
    case WorldKind::kExp: m_nExperience += reward.count; break;
    case WorldKind::kStamina: m_nStamina += reward.count; break;
    case WorldKind::kVigour: m_nVigour += reward.count; break;
    case WorldKind::kItem: {
        ScriptedStack* pStack = stackLocked(reward.baseId);
        if (!pStack) {
            m_stacks.push_back({reward.baseId, 0, kFirstGivenStack + static_cast<long long>(m_stacks.size())});
            pStack = &m_stacks.back();
        }
        pStack->count += reward.count;
        m_changedStacks.insert(pStack->goodsId);
        break;
    }
    default: break;
    }
}

ScriptedStack* StandInWorld::stackLocked(int nBaseId)
{
    for (ScriptedStack& stack : m_stacks)
        if (stack.baseId == nBaseId) return &stack;
    return nullptr;
}

void StandInWorld::setVipLevel(int nVipLevel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nVipLevel = nVipLevel;
}

void StandInWorld::setStacks(const std::vector<ScriptedStack>& stacks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stacks = stacks;
}

Bytes StandInWorld::packageListReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ScriptedStack> soulStones;
    std::vector<ScriptedStack> others;
    for (const ScriptedStack& stack : m_stacks) {
        if (stack.count <= 0) continue;
        const bool bScriptedStones = std::any_of(std::begin(kScriptedSoulStones), std::end(kScriptedSoulStones),
                                                 [&stack](const ScriptedStack& stones) { return stones.goodsId == stack.goodsId; });
        (bScriptedStones ? soulStones : others).push_back(stack);
    }
    return testsupport::packageListReply(others, soulStones);
}

Bytes StandInWorld::purchaseCountReply(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int nType = readBodyFields(kOneField, request, fields).empty() ? std::atoi(fields[0].c_str()) : -1;
    // A type the world does not sell has had no purchase.
    return ReplyBody().int32(nType >= 0 && nType < kBuyTypes ? m_aPurchases[nType] + 1 : 1).bytes();
}

Bytes StandInWorld::buyWithCrystal(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!readBodyFields(kPurchaseShape, request, fields).empty()) return resultReply(kRefusedRequest);
    const int nNumber = std::atoi(fields[0].c_str());
    const int nType = std::atoi(fields[1].c_str());
    // The number is the one the count gave: a purchase asked twice, or of another day, is refused.
    if (nType < 0 || nType >= kBuyTypes || nNumber != m_aPurchases[nType] + 1) return resultReply(kRefusedRequest);
    if (m_aPurchases[nType] >= purchasesAllowed(nType, m_nVipLevel)) return resultReply(kNoPurchaseLeft);
    const int nPrice = kPurchasePrices[nType][std::min(nNumber, 3) - 1];
    if (m_nCrystal < nPrice) return resultReply(kShortOfCrystal);
    m_nCrystal -= nPrice;
    ++m_aPurchases[nType];
    giveLocked(kPurchaseGives[nType]);
    return resultReply(0);
}

Bytes StandInWorld::receiveTaskReward(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!readBodyFields(kOneField, request, fields).empty()) return resultReply(kTaskRewardRefused);
    const int nTask = std::atoi(fields[0].c_str());
    if (!m_receivedTasks.insert(nTask).second) return resultReply(kTaskRewardRefused);
    // The tasks of the lists above give what their rows give; the guide's and the level gifts' chains
    // give nothing this world counts.
    for (const TaskRewards& task : scriptedTaskRewards())
        if (task.taskId == nTask)
            for (const WorldReward& reward : task.rewards) giveLocked(reward);
    return resultReply(0);
}

Bytes StandInWorld::recruit(const Bytes& request)
{
    std::vector<std::string> fields;
    const bool bRead = readBodyFields(kOneField, request, fields).empty();
    const int nHero = bRead ? std::atoi(fields[0].c_str()) : 0;
    int nGold = -1;
    for (const auto& price : kSummonGold)
        if (price.first == nHero) nGold = price.second;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const ScriptedHero& hero : kScriptedHeroes)
            if (hero.baseId == nHero) nGold = -1;
        if (std::find(m_recruited.begin(), m_recruited.end(), nHero) != m_recruited.end()) nGold = -1;
    }
    WorldPrice price;
    price.gold = nGold;
    price.goods = {{nHero + kSoulStoneOffset, kSummonStones}};
    if (nGold < 0) return recruitReply(request, kRefusedRequest);
    if (!pay(price)) return recruitReply(request, kShortOfGold);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recruited.push_back(nHero);
    return recruitReply(request);
}

Bytes StandInWorld::heroListReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return testsupport::heroListReply(m_recruited);
}

namespace {

// The rise from that quality or star, null at the top.
const KingRise* kingRise(const KingRise* pBegin, const KingRise* pEnd, int nFrom)
{
    for (const KingRise* pRise = pBegin; pRise != pEnd; ++pRise)
        if (pRise->from == nFrom) return pRise;
    return nullptr;
}

WorldPrice kingRisePrice(const KingRise& rise)
{
    WorldPrice price;
    price.gold = rise.gold;
    price.goods = {{kLuckStone, rise.stones}};
    return price;
}

}  // namespace

Bytes StandInWorld::riseKingQuality()
{
    int nQuality = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nQuality = m_nKingQuality;
    }
    const KingRise* pRise = kingRise(std::begin(kKingQualityRises), std::end(kKingQualityRises), nQuality);
    if (!pRise) return kingQualityReply(nQuality, kRefusedRequest);
    if (!pay(kingRisePrice(*pRise))) return kingQualityReply(nQuality, kShortOfGold);
    std::lock_guard<std::mutex> lock(m_mutex);
    return kingQualityReply(++m_nKingQuality, 0);
}

Bytes StandInWorld::riseKingStar()
{
    int nStar = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nStar = m_nKingStar;
    }
    const KingRise* pRise = kingRise(std::begin(kKingStarRises), std::end(kKingStarRises), nStar);
    if (!pRise) return resultReply(kRefusedRequest);
    if (!pay(kingRisePrice(*pRise))) return resultReply(kShortOfGold);
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nKingStar;
    return resultReply(0);
}

Bytes StandInWorld::starChestsReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return mapStarRewardsReply(m_stageStars, m_claimedChests);
}

Bytes StandInWorld::claimStarChest(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int nChest = readBodyFields(kOneField, request, fields).empty() ? std::atoi(fields[0].c_str()) : 0;
    for (const StarChest& chest : kStarChests) {
        if (chest.id != nChest) continue;
        int nStars = 0;
        for (const auto& stage : m_stageStars)
            if (scriptedStageArea(stage.first) == chest.areaId) nStars += stage.second;
        const bool bClaimed =
            std::find(m_claimedChests.begin(), m_claimedChests.end(), nChest) != m_claimedChests.end();
        if (bClaimed || nStars < chest.stars) break;
        m_claimedChests.push_back(nChest);
        for (const WorldReward& reward : starChestRewards(nChest)) giveLocked(reward);
        return resultReply(0);
    }
    return resultReply(kRefusedRequest);
}

Bytes StandInWorld::sweep(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const long long llStage = values.empty() ? 0 : values[0];
    const int nFights = values.size() < 2 || values[1] < 0 ? 0 : static_cast<int>(std::min(values[1], 10LL));
    WorldPrice price;
    price.stamina = stageStamina(llStage) * nFights;
    // present, result, no fights
    if (!pay(price)) return ReplyBody().int8(1).int32(kShortOfStamina).count(0).bytes();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < nFights; ++i) {
        giveLocked({WorldKind::kGold, 0, kSweepGold});
        giveLocked({WorldKind::kItem, kSweepRewardGoods, 1});
    }
    return mapWipeoutReply(request);
}

Bytes StandInWorld::challengeStage(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const long long llStage = values.empty() ? 0 : values[0];
    WorldPrice price;
    price.stamina = stageStamina(llStage);
    if (!pay(price)) return resultReply(kShortOfStamina);
    challenge(request);
    return resultReply(0);
}

void StandInWorld::takeRewards(const std::vector<FightProtocol::RewardVO>& rewards)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const FightProtocol::RewardVO& reward : rewards) {
        if (reward.rewardType == kRewardGold) giveLocked({WorldKind::kGold, 0, reward.count});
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

Bytes StandInWorld::signIn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nSignInToday != 0) return resultReply(0);
    ++m_nSignInCount;
    m_nSignInToday = 1;
    const size_t nDay = static_cast<size_t>(m_nSignInCount - 1) % std::size(kSignInDays);
    WorldReward reward = kSignInDays[nDay].reward;
    if (kSignInDays[nDay].doubledFromVip > 0 && m_nVipLevel >= kSignInDays[nDay].doubledFromVip) reward.count *= 2;
    giveLocked(reward);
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
    if (m_nRoleLevel < kLastRisingLevel) ++m_nRoleLevel;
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

void scriptStandInWorld(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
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
    server.on(Module_Map, 9, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->starChestsReply());
    }));
    // The battle of the last challenge. The stage battle's deciding round is followed by its rewards in the
    // backpack and the role's gold, and the stage challenged keeps the battle's stars; the arena battle
    // won moves the role up the ladder.
    std::shared_ptr<StandInArena> pArena = std::make_shared<StandInArena>();
    const LiveBattleAnswers stageBattle =
        liveBattleAnswers(stageBattleStart(), {stageBattleRound(1), stageBattleRound(2)}, [pWorld](ServerOutput& out) {
            pWorld->takeRewards(stageBattleRewards());
            pWorld->winChallenged(kStageBattleStars);
            out.frame(Module_Item, kPushBackpack, pWorld->backpackPush());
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
    // A stage challenged takes its stamina first.
    server.on(Module_Map, 6, wrap([pWorld, pArena](const ClientFrame& request, ServerOutput& out) {
        pArena->dropChallenge();
        out.frame(request.module, request.method, pWorld->challengeStage(request.body));
    }));
    // What the role buys, receives, summons and rises, paid from and given to its counters.
    using Answer = Bytes (StandInWorld::*)(const Bytes&);
    const auto answered = [pWorld](Answer answer) {
        return [pWorld, answer](const ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method, ((*pWorld).*answer)(request.body));
        };
    };
    server.on(Module_User, 7, wrap(answered(&StandInWorld::purchaseCountReply)));
    server.on(Module_User, 8, wrap(answered(&StandInWorld::buyWithCrystal)));
    server.on(Module_Task, 7, wrap(answered(&StandInWorld::receiveTaskReward)));
    server.on(Module_Map, 10, wrap(answered(&StandInWorld::claimStarChest)));
    server.on(Module_Map, 5, wrap(answered(&StandInWorld::sweep)));
    server.on(Module_Pet, 1, wrap(answered(&StandInWorld::recruit)));
    server.on(Module_Pet, 2, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->heroListReply());
    }));
    server.on(Module_Hero, 5, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->riseKingQuality());
    }));
    server.on(Module_Hero, 6, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->riseKingStar());
    }));
    server.on(Module_Item, 1, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->packageListReply());
    }));
}

}  // namespace testsupport
