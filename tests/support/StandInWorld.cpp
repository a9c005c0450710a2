/*
 * Keeps one in-memory state of a scripted role (counters, stacks, heroes, tasks, stage stars,
 * shops) and answers the game client's requests from it. scriptStandInWorld binds module and
 * method numbers to handlers; a handler reads the request body, checks it, pays through
 * chargeLocked, gives through giveLocked and returns the reply body. Changed counters, stacks,
 * heroes and daily tasks are not part of those replies: withChangePushes has pushChanges send them
 * afterwards, and counter pushes start once attributesReply has told the client its starting
 * values. One std::mutex guards the state, so a method ending in Locked expects its caller to hold
 * it, and a method that locks must not be called while it is held.
 */
#include "support/StandInWorld.h"

#include <algorithm>
#include <atomic>
#include <cmath>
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

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/UserProtocol.h"
#include "support/FriendReplies.h"
#include "support/FriendScript.h"
#include "support/GuideTask.h"
#include "support/LotteryScript.h"
#include "support/ProtocolBody.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"
#include "support/ReplayScript.h"
#include "support/StageBattle.h"
#include "support/StandInArena.h"
#include "support/WorldPrices.h"

namespace testsupport {

namespace {

// Attribute keys the client knows the role's values by. Most are filled in by countersLocked as
// whole numbers; kKingTalentsKey differs, its value being a text that pushChanges compares and
// sends on its own.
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
const int kKingTalentsKey = 1035;
const int kKingPowerKey = 2007;
// The lottery's row 1, the hero it gives.
const int kLotteryHeroRow = 1;
// The base id of the hero row 1 gives; draw looks for it among m_heroes so that the role does not
// get it twice.
const int kLotteryHero = 10001;
// The goods ids of stacks a reward opens, from this on.
const long long kFirstGivenStack = 900100;
// A summon takes ten soul stones of the hero (the hero's row in PetConfig names its gold); the stones'
// goods ids are the hero's less 10000 plus 10000 (Thorn Wolf 10004: 20004).
const int kSummonStones = 10;
// Hero base id and gold. The table also decides who can be summoned: recruit starts from a price
// of -1, and a hero without a row here keeps it and is refused.
const std::pair<int, int> kSummonGold[] = {{10004, 10}};
// The task kinds the world counts (daily, story) and the guide's; a task's states: under way, done,
// received, and that of a task whose progress the world does not count.
const int kDailyKind = 0;
// The story kind is answered from the stages won, the daily kind from the stage fights since a
// task was accepted; taskUnitsReply passes other kinds on to the scripted reply.
const int kStoryKind = 1;
const int kGuideKind = 4;
// The states go out as 8-bit values after the done count. kTaskUncounted is also what
// taskProgressLocked gives a task it knows no progress for, and receiveTaskReward lets such a task
// be received once.
const int kTaskUnderWay = 1;
const int kTaskDone = 3;
const int kTaskReceived = 7;
const int kTaskUncounted = -1;
// The task module's push of tasks that changed.
const int kPushTaskUnits = 101;
// The request bodies the world reads: a purchase count (buy type), a purchase (number, buy type), a task
// reward (task id), a summon (PetConfig id), a challenge (stage id).
const char* const kOneField = "i";
// The number comes first and the type second, so fields[0] is the purchase number and fields[1]
// the buy type in buyWithCrystal.
const char* const kPurchaseShape = "i i";
// The gold each fight of a sweep gives (mapWipeoutReply's).
const int kSweepGold = 100;
// A young role (below this level) has won the road's stages up to its level: each first win of the stage
// of its level rose it one (stageExperience).
const int kLastRisingLevel = 9;
// The sign-in values are not among those of countersLocked, so pushChanges does not send them;
// they travel with attributesReply and signInPush.
const int kSignInCountKey = 1020;
const int kSignInTodayKey = 1021;
const int kGuidesPassedKey = 1025;
// The longest text of guides passed the world keeps: every guide of the tables, with room to spare.
const size_t kMaxGuidesPassed = 4096;
// The create request: account name, login key, head, role name.
const char* const kCreateShape = "s s i s";
// Counted from 0 in kCreateShape: account 0, login key 1, head 2, role name 3. A change of the
// shape has to move this index with it.
const size_t kCreateNameField = 3;
// A hero reward drawn: server id, kind, identity.
const char* const kDrawPetShape = "i i i";
// The pet module's refusal of a reward drawn twice.
const int kRefused = 2;

// The user module's attribute push of the scripted role's values given.
Bytes rolePush(const std::vector<UserProtocol::IkIvVO>& ints, const std::vector<UserProtocol::IkSvVO>& texts = {})
{
    // The target names the scripted role as the owner of the values of both lists. Either list may
    // be empty: signInPush sends no texts and guidesPush no numbers.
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

// Turns key and value pairs into the push's triples with index 1, so {1801, 50} goes out as {1,
// 1801, 50}. It reads nothing of a world, so a caller can push values no StandInWorld holds.
Bytes roleValuesPush(const std::vector<std::pair<int, int>>& values)
{
    std::vector<UserProtocol::IkIvVO> ints;
    for (const auto& value : values) ints.push_back({1, value.first, value.second});
    return rolePush(ints);
}

// Level 1 starts at the guide's first task, other levels with the guide done. Stamina starts at
// the level's limit. The body then loads the stacks and pieces and fits the stage stars to the
// level, which has to agree with the experience the first wins would have given.
StandInWorld::StandInWorld(int nRoleLevel, bool bWithRole, int nVipLevel)
    : m_nRoleLevel(nRoleLevel),
      m_bHasRole(bWithRole),
      m_nVipLevel(nVipLevel),
      m_nStamina(staminaLimit(nRoleLevel)),
      m_strRoleName(kScriptedRoleName),
      m_nGold(kScriptedRoleGold),
      m_nGuideTask(nRoleLevel == 1 ? kGuideFirstTask : kGuideDoneTask)
{
    // No lock is held in this body: wearOnKing, called for the worn pieces below, takes m_mutex
    // itself and would lock it a second time.
    m_stacks.assign(std::begin(kScriptedSoulStones), std::end(kScriptedSoulStones));
    // The qualified name matters. Inside the class a plain packageListReply would find the member,
    // which builds its list from m_pieces, still empty here; the free function gives the scripted
    // list, which is decoded to fill m_pieces.
    const Bytes list = testsupport::packageListReply();
    ByteCompressReader reader(reinterpret_cast<const char*>(list.data()), list.size());
    ItemProtocol::BackpackVO backpack;
    protocol::readValue(reader, backpack);
    for (const ItemProtocol::EquipVO& piece : backpack.equips) {
        // Keyed by the server's goods id, not the base id, so two pieces of the same kind stay
        // apart.
        m_pieces[piece.goods.goodsId] = piece;
        // What the king wears from the start counts in its attributes as what it puts on later does, so
        // taking it off brings them back to the king's own.
        if (piece.wearerId == kScriptedRoleId) wearOnKing(piece.attributes, 1);
    }
    m_stacks.push_back(kScriptedLuckStones);
    m_claimedChests.assign(std::begin(kScriptedClaimedChests), std::end(kScriptedClaimedChests));
    // A role yet to be created has won no stage: its guide starts at the campaign's first. A young role
    // rose one level for each stage it won, so it has won as much of the road as its level tells: the
    // stages past the scripted role's won as a stage battle wins them.
    if (!bWithRole) m_stageStars.clear();
    // From level 9 on the stars stay as they are at this point: the starting ones, or none for a
    // role yet to be created.
    if (nRoleLevel >= kLastRisingLevel) return;
    // A role of level 5 has 4 wins. If more stages are won, the last in the map are erased; if
    // fewer, stages are added below until there are 4. The max keeps level 0 from turning -1 into
    // a huge unsigned count; levels 0 and 1 both end with no stage won.
    const size_t nWins = static_cast<size_t>(std::max(nRoleLevel - 1, 0));
    while (m_stageStars.size() > nWins) m_stageStars.erase(std::prev(m_stageStars.end()));
    // emplace leaves a stage already won as it is, so the map grows just by stages not yet in it
    // and the size test stops at the wanted number.
    for (const ScriptedStage& stage : kScriptedStages)
        if (m_stageStars.size() < nWins) m_stageStars.emplace(stage.id, kStageBattleStars);
}

// Until createRole sets m_bHasRole the account is told without a role. Two login methods share
// this reply, so either one shows the role, under its chosen name, once it is created.
Bytes StandInWorld::accountReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bHasRole ? testsupport::accountReply(0, "player", m_strRoleName) : roleLessAccountReply(0);
}

// Answers success whatever the body holds, and the role exists from then on. Called again, it
// renames the role if the new name is readable and not empty.
Bytes StandInWorld::createRole(const Bytes& request)
{
    // readBodyFields returns an empty text when the body fits the shape. The fields may be indexed
    // only after that test, which is why it stands first in the condition below.
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A body that does not fit is the shape check's to report; the role keeps its name then.
    if (readBodyFields(kCreateShape, request, fields).empty() && !fields[kCreateNameField].empty())
        m_strRoleName = fields[kCreateNameField];
    m_bHasRole = true;
    return createPlayerReply(0, m_strRoleName);
}

// Tells the client the whole state and makes it the baseline of later pushes. Until this has run
// m_told is empty and pushChanges holds back counters and talents, since a difference from nothing
// told would be the whole list again.
Bytes StandInWorld::attributesReply(long long serverMilliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<int, int> values = countersLocked();
    // Copied before the sign-in values are added, so that m_told mirrors what countersLocked
    // gives, the set pushChanges compares it with.
    m_told = values;
    m_strKingTalentsTold = m_strKingTalents;
    values[kSignInCountKey] = m_nSignInCount;
    values[kSignInTodayKey] = m_nSignInToday;
    return roleAttributesReply(serverMilliseconds, m_strRoleName, m_strGuidesPassed, values, m_strKingTalents);
}

// Adds a piece's attributes to m_kingWorn with nSign 1 and takes them off with -1; the same text
// must be used for both, or a remainder stays. "1_2001_300" put on adds 300 to key 2001 and, as
// that is the hit points limit, 300 to key 2000 as well; taken off, both go back.
void StandInWorld::wearOnKing(const std::string& strAttributes, int nSign)
{
    // index_key_value, "|" between.
    std::istringstream attributes(strAttributes);
    std::string strAttribute;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty text gives no round of the loop, so a piece without attributes changes nothing.
    while (std::getline(attributes, strAttribute, '|')) {
        int nIndex = 0;
        int nKey = 0;
        int nValue = 0;
        // sscanf returns how many numbers it read. A part with fewer than three is skipped and the
        // parts after it still count.
        if (std::sscanf(strAttribute.c_str(), "%d_%d_%d", &nIndex, &nKey, &nValue) != 3) continue;
        m_kingWorn[nKey] += nSign * nValue;
        // Out of battle the king stands at its most hit points.
        if (nKey == kHitPointsLimitKey) m_kingWorn[kHitPointsKey] += nSign * nValue;
    }
}

namespace {

// The power FormulaConfig 10014 gives a unit of these combat attributes (a key not given counts 0).
int unitPower(const std::map<int, int>& attributes)
{
    // The weighted values are summed as a double and rounded down once, at the end. Two terms of
    // 0.6 therefore give 1, where rounding each of them would give 0.
    double dSum = 0;
    for (const PowerWeight& weight : kPowerWeights) {
        const auto value = attributes.find(weight.key);
        dSum += weight.weight * (value == attributes.end() ? 0 : value->second);
    }
    return static_cast<int>(std::floor(dSum));
}

}  // namespace

// Works the values out anew on each call and stores none of them. A level, star or worn piece that
// changes thus shows up in the king's attributes and power at the next pushChanges, without the
// code that changed it having to list the keys it touched.
std::map<int, int> StandInWorld::countersLocked() const
{
    std::map<int, int> counters = {{kGoldKey, m_nGold},          {kCrystalKey, m_nCrystal},
            {kStaminaKey, m_nStamina},    {kStaminaLimitKey, staminaLimit(m_nRoleLevel)},
            {kExperienceKey, m_nExperience}, {kStandInLevelKey, m_nRoleLevel},
            {kVipKey, m_nVipLevel},       {kVigourKey, m_nVigour},
            {kKingQualityKey, m_nKingQuality}, {kKingStarKey, m_nKingStar}};
    // The king's own attributes at its level, quality and star, what it wears added; out of battle it
    // stands at its most hit points. Its power weighs them by the formula.
    std::map<int, int> king = kingAttributes(m_nRoleLevel, m_nKingQuality, m_nKingStar);
    // Set before the worn values are added, because m_kingWorn has its own entry for the hit
    // points. With a limit of 1000 and 300 worn, both keys come to 1300; set afterwards, it would
    // overwrite hit points a piece gives directly under key 2000.
    king[kHitPointsKey] = king[kHitPointsLimitKey];
    for (const auto& worn : m_kingWorn) king[worn.first] += worn.second;
    // insert does not replace a key already there, so a value of the role wins over one of the
    // king under the same key. The power is assigned on the next line and so replaces whatever
    // stands under its key.
    counters.insert(king.begin(), king.end());
    counters[kKingPowerKey] = unitPower(king);
    return counters;
}

// The same values as a copy taken under the lock, for callers that do not hold it.
std::map<int, int> StandInWorld::counters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return countersLocked();
}

// Looks by the hero's base id, the kind of hero. heroLocked looks by the server id, which names
// the one hero the role has.
bool StandInWorld::ownsHero(int nBaseId) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::any_of(m_heroes.begin(), m_heroes.end(), [nBaseId](const HeroState& hero) { return hero.baseId == nBaseId; });
}

// Sends what has changed since the last call and forgets it, so a change goes out once. The
// differences are gathered under the lock and the frames written after it is released. A group
// without a change writes no frame; stacks come first, then daily tasks, attributes and heroes.
void StandInWorld::pushChanges(ServerOutput& out)
{
    std::vector<UserProtocol::IkIvVO> changed;
    std::vector<UserProtocol::IkSvVO> texts;
    std::vector<ScriptedStack> stacks;
    std::vector<HeroState> heroes;
    Bytes dailyPush;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A role the client has not heard of yet is told all with its attributes.
        const bool bTold = !m_told.empty();
        // The new value is sent, not the difference. Gold told as 500 and now 400 goes out as 400,
        // which becomes the baseline; a second call without a change sends nothing. A key not told
        // before counts as changed.
        for (const auto& value : countersLocked()) {
            auto told = m_told.find(value.first);
            if (bTold && (told == m_told.end() || told->second != value.second)) {
                changed.push_back({1, value.first, value.second});
                m_told[value.first] = value.second;
            }
        }
        // The king's talents are found by comparing their text. That is why riseTalent marks a
        // changed hero but makes no mark for the king.
        if (bTold && m_strKingTalents != m_strKingTalentsTold) texts.push_back({1, kKingTalentsKey, m_strKingTalents});
        m_strKingTalentsTold = m_strKingTalents;
        // A stack paid down to 0 is still in m_stacks and is sent with that count, which is how
        // the client learns that it is used up.
        for (const ScriptedStack& stack : m_stacks)
            if (m_changedStacks.count(stack.goodsId) != 0) stacks.push_back(stack);
        m_changedStacks.clear();
        for (const HeroState& hero : m_heroes)
            if (m_changedHeroes.count(hero.serverId) != 0) heroes.push_back(hero);
        m_changedHeroes.clear();
        // This also moves the daily tasks' baseline on, so the body it returns has to be sent
        // below or the change would go untold.
        dailyPush = dailyChangesLocked();
    }
    if (!stacks.empty()) out.frame(Module_Item, kPushBackpack, stacksPush(stacks));
    if (!dailyPush.empty()) out.frame(Module_Task, kPushTaskUnits, dailyPush);
    if (!changed.empty() || !texts.empty()) out.frame(Module_User, kPushAttributes, rolePush(changed, texts));
    for (const HeroState& hero : heroes) out.frame(Module_Pet, kPushHero, heroPush(hero));
}

// Wraps a handler so that its own reply goes out first, then the pushes of what it changed, then
// the world's answered callback. pushChanges takes the lock, so the handler must have let it go by
// the time it returns. The returned function shares ownership of the world and keeps it alive.
ScriptedGameServer::Responder withChangePushes(const std::shared_ptr<StandInWorld>& pWorld,
                                               ScriptedGameServer::Responder responder)
{
    return [pWorld, responder](const ClientFrame& request, ServerOutput& out) {
        responder(request, out);
        pWorld->pushChanges(out);
        pWorld->answered();
    };
}

// For callers that give one refusal of their own whatever was short; charge tells which it was.
bool StandInWorld::pay(const WorldPrice& price)
{
    return charge(price) == 0;
}

int StandInWorld::charge(const WorldPrice& price)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return chargeLocked(price);
}

// Checks the whole price before taking a part of it, so a refusal leaves the role as it was. With
// 50 gold and 4 stones, a price of 10 gold and 10 stones gives kShortOfStones and the gold stays
// 50. The order of the checks decides the answer when several things are short: gold, crystal,
// stamina, then goods.
int StandInWorld::chargeLocked(const WorldPrice& price)
{
    if (m_nGold < price.gold) return kShortOfGold;
    if (m_nCrystal < price.crystal) return kShortOfCrystal;
    if (m_nStamina < price.stamina) return kShortOfStamina;
    for (const auto& goods : price.goods) {
        // Prices name goods by base id. A stack the role does not have counts as too few.
        const ScriptedStack* pStack = stackLocked(goods.first);
        if (!pStack || pStack->count < goods.second) return kShortOfStones;
    }
    m_nGold -= price.gold;
    m_nCrystal -= price.crystal;
    m_nStamina -= price.stamina;
    for (const auto& goods : price.goods) {
        // Not tested for null again: the first loop has found a stack for each of these goods, and
        // nothing between the loops removes one.
        ScriptedStack* pStack = stackLocked(goods.first);
        pStack->count -= goods.second;
        // Marked by goods id, the id pushChanges looks for. The stack itself stays in the list
        // even at 0, and a later reward of the same goods fills it again.
        m_changedStacks.insert(pStack->goodsId);
    }
    return 0;
}

void StandInWorld::give(const WorldReward& reward)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    giveLocked(reward);
}

// Adds one reward to the state. A kind without a case here gives nothing. Counters need no mark,
// as pushChanges finds them by comparison; a stack has to be entered in m_changedStacks.
void StandInWorld::giveLocked(const WorldReward& reward)
{
    switch (reward.kind) {
    case WorldKind::kGold: m_nGold += reward.count; break;
    case WorldKind::kCrystal: m_nCrystal += reward.count; break;
    case WorldKind::kExp:
        // Each level the experience fills rises the role, and its stamina with it.
        m_nExperience += reward.count;
        // One reward may raise several levels. If level 4 needs 100 and level 5 needs 150, 260
        // experience leads to level 6 with 10 left and gives kLevelStamina twice. A need of 0 ends
        // the loop, as subtracting 0 would go on for ever; experience then just adds up.
        while (levelExperience(m_nRoleLevel) > 0 && m_nExperience >= levelExperience(m_nRoleLevel)) {
            m_nExperience -= levelExperience(m_nRoleLevel);
            ++m_nRoleLevel;
            m_nStamina += kLevelStamina;
        }
        break;
    case WorldKind::kStamina: m_nStamina += reward.count; break;
    case WorldKind::kVigour: m_nVigour += reward.count; break;
    case WorldKind::kItem: {
        ScriptedStack* pStack = stackLocked(reward.baseId);
        if (!pStack) {
            // The goods id comes from the number of stacks before this one is added: with 5 stacks
            // it is 900105. Used-up stacks are not removed, so the count grows with each new stack
            // and the next id differs.
            m_stacks.push_back({reward.baseId, 0, kFirstGivenStack + static_cast<long long>(m_stacks.size())});
            // Taken from the vector after push_back, which may have moved the elements. Pointers
            // that stackLocked gave before it are no longer valid either.
            pStack = &m_stacks.back();
        }
        pStack->count += reward.count;
        m_changedStacks.insert(pStack->goodsId);
        break;
    }
    default: break;
    }
}

// The first stack with that base id, or null. The pointer holds until m_stacks grows or is
// replaced, so it must not be kept beyond the lock.
ScriptedStack* StandInWorld::stackLocked(int nBaseId)
{
    for (ScriptedStack& stack : m_stacks)
        if (stack.baseId == nBaseId) return &stack;
    return nullptr;
}

// Changes the purchases allowed, the shown gift and the sign-in doubling from the next request on;
// the client hears of it with the next pushChanges.
void StandInWorld::setVipLevel(int nVipLevel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nVipLevel = nVipLevel;
}

// The king's attributes and power follow from the star, so the next pushChanges may carry many
// keys for this one value. Nothing is paid, unlike in riseKingStar.
void StandInWorld::setKingStar(int nStar)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nKingStar = nStar;
}

int StandInWorld::getVipLevel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nVipLevel;
}

void StandInWorld::setCrystal(int nCrystal)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nCrystal = nCrystal;
}

// Sets the number without raising the level, even when it fills one. The level rises with the next
// experience reward, whose loop in giveLocked counts the whole sum.
void StandInWorld::setExperience(int nExperience)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nExperience = nExperience;
}

// Replaces the stacks without marking them as changed. The client therefore sees them when it next
// asks for the package list, not through a push.
void StandInWorld::setStacks(const std::vector<ScriptedStack>& stacks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stacks = stacks;
}

// Builds the list from the stacks and pieces as they stand now. The pieces are copied under the
// lock lockPieces gives, and that lock is released before m_mutex is taken, so the two are not
// held together here.
Bytes StandInWorld::packageListReply() const
{
    std::vector<ItemProtocol::EquipVO> pieces;
    {
        std::unique_lock<std::mutex> piecesLock = lockPieces();
        for (const auto& entry : m_pieces) pieces.push_back(entry.second);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<ScriptedStack> soulStones;
    std::vector<ScriptedStack> others;
    for (const ScriptedStack& stack : m_stacks) {
        // A used-up stack stays in m_stacks but is left out of the list.
        if (stack.count <= 0) continue;
        // The free function takes soul stones and other goods as separate lists, so the stacks are
        // sorted by whether their goods id is one of the scripted soul stones. A stack opened by
        // giveLocked has a goods id of its own and goes by the same test.
        const bool bScriptedStones = std::any_of(std::begin(kScriptedSoulStones), std::end(kScriptedSoulStones),
                                                 [&stack](const ScriptedStack& stones) { return stones.goodsId == stack.goodsId; });
        (bScriptedStones ? soulStones : others).push_back(stack);
    }
    // The scripted list's stacks with the pieces as they stand.
    const Bytes list = testsupport::packageListReply(others, soulStones);
    // The scripted reply brings its own pieces, so it is decoded, its pieces are replaced by those
    // copied above, and it is encoded again.
    ByteCompressReader reader(reinterpret_cast<const char*>(list.data()), list.size());
    ItemProtocol::BackpackVO backpack;
    protocol::readValue(reader, backpack);
    backpack.equips = pieces;
    return bodyOf(backpack);
}

// Answers the number of the next purchase, not how many were made: after two purchases of a type
// it is 3. buyWithCrystal accepts exactly that number.
Bytes StandInWorld::purchaseCountReply(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    // An unreadable body becomes type -1, which the range test below keeps away from the array.
    const int nType = readBodyFields(kOneField, request, fields).empty() ? std::atoi(fields[0].c_str()) : -1;
    // A type the world does not sell has had no purchase.
    return ReplyBody().int32(nType >= 0 && nType < kBuyTypes ? m_aPurchases[nType] + 1 : 1).bytes();
}

// Checks in this order: body, number, the day's allowance for the VIP level, then price. The
// crystals are taken and the purchase counted after the last check, so a refusal changes nothing.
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
    // The price list has three steps and stays at the third: purchase 1 reads index 0, purchase 3
    // index 2, and purchase 5 index 2 again. The number equals the count plus one by now, so the
    // index cannot fall below 0.
    const int nPrice = kPurchasePrices[nType][std::min(nNumber, 3) - 1];
    if (m_nCrystal < nPrice) return resultReply(kShortOfCrystal);
    m_nCrystal -= nPrice;
    ++m_aPurchases[nType];
    giveLocked(kPurchaseGives[nType]);
    return resultReply(0);
}

// Gives a task's reward once. Receiving it also moves other things on: the guide may step to its
// next task, and daily tasks that name this one in their after field start to count from the
// present number of stage fights.
Bytes StandInWorld::receiveTaskReward(const Bytes& request)
{
    std::vector<std::string> fields;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!readBodyFields(kOneField, request, fields).empty()) return resultReply(kTaskRewardRefused);
    const int nTask = std::atoi(fields[0].c_str());
    // A task whose progress the world counts gives its reward once it is done.
    const std::pair<int, int> progress = taskProgressLocked(nTask);
    // A task under way is refused, and so is one already received, since taskProgressLocked
    // reports kTaskReceived for it whether or not its progress is counted.
    if (progress.second != kTaskDone && progress.second != kTaskUncounted) return resultReply(kTaskRewardRefused);
    // From here on the task counts as received, which also lets lastTaskReply go on to the next
    // story task.
    if (!m_receivedTasks.insert(nTask).second) return resultReply(kTaskRewardRefused);
    // Asked after the reward of whichever task was received; guideTaskAfterReward decides from the
    // guide's present task what comes next.
    m_nGuideTask = guideTaskAfterReward(m_nGuideTask);
    // The daily tasks this one's reward accepts count from now.
    for (const DailyTask& daily : m_dailyTasks)
        if (daily.after == nTask) m_dailyAccepted.emplace(daily.taskId, m_nStageFights);
    // The tasks give what their rows give; the guide's and the level gifts' chains give nothing this world
    // counts.
    for (const TaskRewards& task : scriptedTaskRewards())
        if (task.taskId == nTask)
            for (const WorldReward& reward : task.rewards) giveLocked(reward);
    return resultReply(0);
}

// Gives the done count and the state of a task. nDone stays -1 unless the task is a story task or
// an accepted daily one; that marks a task whose progress is not counted. A received task is told
// with its full number, so its bar does not fall back.
std::pair<int, int> StandInWorld::taskProgressLocked(int nTask) const
{
    const bool bReceived = m_receivedTasks.count(nTask) != 0;
    int nDone = -1;
    int nNum = 1;
    // storyTaskStage gives 0 for a task that is no story task. A story task asks for one win, so
    // it is 0 or 1 of 1, and the number of stars does not matter.
    if (storyTaskStage(nTask) != 0) nDone = m_stageStars.count(storyTaskStage(nTask)) != 0 ? 1 : 0;
    for (const DailyTask& daily : m_dailyTasks) {
        const auto accepted = m_dailyAccepted.find(nTask);
        if (daily.taskId != nTask || accepted == m_dailyAccepted.end()) continue;
        const DailyTaskRow row = dailyTaskRow(nTask);
        nNum = row.num;
        // m_dailyAccepted holds the number of stage fights at acceptance, so earlier fights do not
        // count. A task that starts with 1 done, accepted at fight 4 and needing 5, stands at 3
        // after fight 6 and at 5 after fight 8; further fights leave it at 5.
        nDone = std::min(daily.done + (row.countsStageFights ? m_nStageFights - accepted->second : 0), nNum);
    }
    if (nDone < 0) return {0, bReceived ? kTaskReceived : kTaskUncounted};
    if (bReceived) return {nNum, kTaskReceived};
    return {nDone, nDone >= nNum ? kTaskDone : kTaskUnderWay};
}

// Lists the tasks of the kind in the request's first value. Daily tasks appear once accepted.
// Kinds other than daily and story are answered from the script before the lock is taken, as they
// need nothing of the state.
Bytes StandInWorld::taskUnitsReply(const Bytes& request) const
{
    const std::vector<long long> values = requestVarints(request);
    const int nKind = values.empty() ? -1 : static_cast<int>(values[0]);
    if (nKind != kDailyKind && nKind != kStoryKind) return testsupport::taskUnitsReply(nKind);
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<int> tasks;
    if (nKind == kDailyKind)
        for (const DailyTask& daily : m_dailyTasks)
            if (m_dailyAccepted.count(daily.taskId) != 0) tasks.push_back(daily.taskId);
    // Each story line: the tasks received, then those done, up to the first under way.
    for (const auto& line : {std::make_pair(kFirstStoryTask, kLastMainStoryTask),
                             std::make_pair(kFirstEliteStoryTask, kLastEliteStoryTask)}) {
        // The kind is tested in the loop condition, so a daily request passes both story lines
        // without adding a task. With the first two tasks done and the third under way, the list
        // holds three tasks and the fourth stays hidden.
        for (int nTask = line.first; nKind == kStoryKind && nTask <= line.second; ++nTask) {
            tasks.push_back(nTask);
            if (taskProgressLocked(nTask).second == kTaskUnderWay) break;
        }
    }
    ReplyBody body;
    body.count(tasks.size());
    for (int nTask : tasks) {
        const std::pair<int, int> progress = taskProgressLocked(nTask);
        // present, doneNum, state (8-bit), taskId
        body.int8(1).int32(progress.first).int8(static_cast<signed char>(progress.second)).int32(nTask);
    }
    return body.bytes();
}

// Tells the one task the client is to follow. The guide's comes from m_nGuideTask, the story's
// from what was received; another kind gets a single 0, the mark of no task.
Bytes StandInWorld::lastTaskReply(const Bytes& request) const
{
    const std::vector<long long> values = requestVarints(request);
    const int nKind = values.empty() ? -1 : static_cast<int>(values[0]);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (nKind == kGuideKind) return testsupport::lastTaskReply(m_nGuideTask, guideTaskState(m_nGuideTask));
    if (nKind != kStoryKind) return ReplyBody().int8(0).bytes();
    // The search stops at the last main story task even when that one has been received, so the
    // reply still names a task of the main line, then with the state received. The elite line is
    // not looked at.
    int nTask = kFirstStoryTask;
    while (nTask < kLastMainStoryTask && m_receivedTasks.count(nTask) != 0) ++nTask;
    const std::pair<int, int> progress = taskProgressLocked(nTask);
    return ReplyBody().int8(1).int32(progress.first).int8(static_cast<signed char>(progress.second)).int32(nTask).bytes();
}

// Replaces the daily tasks and starts them afresh. A task whose after field is 0 is accepted at
// once with the present number of stage fights as its starting point; the others wait until the
// reward of the task they name is received.
void StandInWorld::setDailyTasks(const std::vector<DailyTask>& tasks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dailyTasks = tasks;
    m_dailyAccepted.clear();
    for (const DailyTask& task : tasks)
        if (task.after == 0) m_dailyAccepted[task.taskId] = m_nStageFights;
    // The lists tell the tasks as they start.
    m_dailyTold.clear();
    // Called for what it records, not for the body it returns: the starting progress becomes the
    // baseline, so the next push holds just what has moved since.
    dailyChangesLocked();
}

// Compares the accepted daily tasks with m_dailyTold, records the new progress and returns the
// push for those that differ. An empty result means there is nothing to send. As it records while
// it compares, a body thrown away is not offered again.
Bytes StandInWorld::dailyChangesLocked()
{
    std::vector<std::pair<int, std::pair<int, int>>> changed;
    for (const DailyTask& daily : m_dailyTasks) {
        if (m_dailyAccepted.count(daily.taskId) == 0) continue;
        const std::pair<int, int> progress = taskProgressLocked(daily.taskId);
        auto told = m_dailyTold.find(daily.taskId);
        // Both the done count and the state are compared, so receiving a finished task is a change
        // even though its count stays the same.
        if (told != m_dailyTold.end() && told->second == progress) continue;
        m_dailyTold[daily.taskId] = progress;
        changed.push_back({daily.taskId, progress});
    }
    if (changed.empty()) return {};
    // present, the units (present, doneNum, state, taskId), the kind
    ReplyBody body;
    body.int8(1).count(changed.size());
    for (const auto& unit : changed)
        body.int8(1).int32(unit.second.first).int8(static_cast<signed char>(unit.second.second)).int32(unit.first);
    return body.int32(kDailyKind).bytes();
}

// The lock covers only the copying of the values; the reply is built from that copy, with the
// level and power the role has now.
Bytes StandInWorld::rankListReply(int nMethod) const
{
    std::map<int, int> values;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        values = countersLocked();
    }
    return testsupport::rankListReply(nMethod, values[kStandInLevelKey], values[kKingPowerKey]);
}

// Summons a hero for gold and soul stones. nGold doubles as the verdict: it stays -1 for a hero
// without a price and is set back to -1 for one the role has, and both end in the same refusal
// before a charge. An unreadable body asks for hero 0, which has no price.
Bytes StandInWorld::recruit(const Bytes& request)
{
    std::vector<std::string> fields;
    const bool bRead = readBodyFields(kOneField, request, fields).empty();
    const int nHero = bRead ? std::atoi(fields[0].c_str()) : 0;
    int nGold = -1;
    for (const auto& price : kSummonGold)
        if (price.first == nHero) nGold = price.second;
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const HeroState& hero : m_heroes)
        if (hero.baseId == nHero) nGold = -1;
    if (nGold < 0) return recruitReply(request, kRefusedRequest);
    WorldPrice price;
    price.gold = nGold;
    // The stones' base id is derived from the hero's by an offset, the same way riseHero finds
    // them.
    price.goods = {{nHero + kSoulStoneOffset, kSummonStones}};
    const int nResult = chargeLocked(price);
    if (nResult != 0) return recruitReply(request, nResult);
    gainHeroLocked(nHero);
    return recruitReply(request);
}

// Adds the hero in its state at recruitment and marks it, so that pushChanges sends it after the
// reply. It does not look whether the role has the hero; recruit and draw test that before they
// call.
void StandInWorld::gainHeroLocked(int nBaseId)
{
    m_heroes.push_back(recruitState(nBaseId));
    m_changedHeroes.insert(m_heroes.back().serverId);
}

Bytes StandInWorld::heroListReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return heroesReply(m_heroes);
}

// Finds a hero by server id, or null. The pointer holds until m_heroes grows, so it must not be
// used after gainHeroLocked.
HeroState* StandInWorld::heroLocked(long long llServerId)
{
    for (HeroState& hero : m_heroes)
        if (hero.serverId == llServerId) return &hero;
    return nullptr;
}

// Shared by the quality and the star rise, which differ in the field raised and the price table
// asked. The reply carries the hero as it stands at the end: raised after a success, unchanged
// after a refusal.
Bytes StandInWorld::riseHero(const Bytes& request, bool bStar)
{
    const std::vector<long long> values = requestVarints(request);
    std::lock_guard<std::mutex> lock(m_mutex);
    HeroState* pHero = heroLocked(values.empty() ? 0 : values[0]);
    // A hero not the role's: the request's id alone.
    if (!pHero) return heroDataReply(HeroState{0, values.empty() ? 0 : values[0], 0, 0, 0, 0, ""}, kRefusedRequest);
    // A reference to the hero's own field, so that the increment further down raises the star or
    // the quality without a second choice.
    int& nStep = bStar ? pHero->star : pHero->quality;
    const HeroRise rise = bStar ? heroStarRise(nStep) : heroQualityRise(nStep);
    // A rise that asks for no stones stands for no further rise from this step, so the hero is at
    // its top.
    if (rise.stones == 0) return heroDataReply(*pHero, kRefusedRequest);
    WorldPrice price;
    price.gold = rise.gold;
    price.goods = {{pHero->baseId + kSoulStoneOffset, rise.stones}};
    const int nResult = chargeLocked(price);
    if (nResult != 0) return heroDataReply(*pHero, nResult);
    // Raised only after the charge succeeded; the price above was worked out from the step before
    // it.
    ++nStep;
    m_changedHeroes.insert(pHero->serverId);
    return heroDataReply(*pHero, 0);
}

Bytes StandInWorld::riseHeroQuality(const Bytes& request)
{
    return riseHero(request, false);
}

Bytes StandInWorld::riseHeroStar(const Bytes& request)
{
    return riseHero(request, true);
}

namespace {

// A unit's talents: type to level, from and to their text ("type_level" joined by "|").
std::map<int, int> talentLevels(const std::string& strText)
{
    // "1_3|2_5" becomes level 3 for type 1 and level 5 for type 2. A part that does not read as
    // two numbers is dropped, and a type named twice keeps its last level.
    std::map<int, int> levels;
    std::istringstream text(strText);
    std::string strTalent;
    while (std::getline(text, strTalent, '|')) {
        int nType = 0;
        int nLevel = 0;
        if (std::sscanf(strTalent.c_str(), "%d_%d", &nType, &nLevel) == 2) levels[nType] = nLevel;
    }
    return levels;
}

// Writes the talents in the order of their types, as the map keeps them. Reading the text with
// talentLevels gives the same levels back; no talents give an empty text.
std::string talentText(const std::map<int, int>& levels)
{
    std::string strText;
    for (const auto& level : levels)
        strText += (strText.empty() ? "" : "|") + std::to_string(level.first) + "_" + std::to_string(level.second);
    return strText;
}

// A talent rise of a unit (its table id and quality) within the role's level: each level is paid from
// nGold; the levels risen, or the refusal of the first that could not rise.
struct TalentRise
{
    int result;
    int levels;
    // Added up but not yet taken: riseTalentOf works on a copy of the role's gold, and riseTalent
    // subtracts this sum.
    int gold;
};
// Raises one level, or with bToTop as many as the limits allow, and rewrites strTalents in place
// when at least one rose. On a refusal the text is left as it was and the gold is 0.
TalentRise riseTalentOf(int nRoleId, int nQuality, std::string& strTalents, int nType, bool bToTop, int nRoleLevel,
                        int nGold)
{
    // Quality 0 stands for a talent the unit does not have, and a higher quality than the unit's
    // for one still closed. The price table below is indexed by nType - 1, so this test also has
    // to keep out types the table has no row for.
    const TalentOpening opening = talentOpening(nRoleId, nType);
    if (opening.quality == 0 || opening.quality > nQuality) return {kRefusedRequest, 0, 0};
    std::map<int, int> levels = talentLevels(strTalents);
    const auto known = levels.find(nType);
    // A talent missing from the text has not been raised yet and starts from the level its opening
    // names.
    int nLevel = known == levels.end() ? opening.defaultLevel : known->second;
    TalentRise rise = {0, 0, 0};
    // Runs once in any case, then goes on only with bToTop. At level 3 with role level 6, 100 gold
    // and steps of 30, 40 and 50, it pays 30 and 40, finds 30 left for the 50, and stops at level
    // 5 with two levels risen and 70 to pay.
    while (rise.levels == 0 || bToTop) {
        // The order decides which refusal is given when several apply: the top level, then the
        // role's level, then the gold. The top is tested first so that the price table is not read
        // beyond it.
        if (nLevel >= kTopTalentLevel) rise.result = kRefusedRequest;
        else if (nLevel + 1 > nRoleLevel) rise.result = kTalentAboveLevel;
        else if (nGold - rise.gold < kTalentGold[nType - 1][nLevel]) rise.result = kTalentShortOfGold;
        if (rise.result != 0) break;
        // The price of a step stands under the level it starts from, so it is read before nLevel
        // goes up.
        rise.gold += kTalentGold[nType - 1][nLevel];
        ++nLevel;
        ++rise.levels;
    }
    // Rising as far as it goes is done once a level rose.
    if (rise.levels > 0) rise.result = 0;
    levels[nType] = nLevel;
    if (rise.result == 0) strTalents = talentText(levels);
    return rise;
}

Bytes talentReply(const TalentRise& rise, int nType)
{
    // present, result, the type, the levels risen, the gold paid
    return ReplyBody().int8(1).int32(rise.result).int32(nType).int32(rise.levels).int32(rise.gold).bytes();
}

}  // namespace

// Hero id 0 means the king; another id must be one of the role's heroes. Both kinds go through the
// same rules with their own table id, quality and talents text.
Bytes StandInWorld::riseTalent(long long llHero, int nType, bool bToTop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    HeroState* pHero = llHero == 0 ? nullptr : heroLocked(llHero);
    if (llHero != 0 && !pHero) return talentReply({kRefusedRequest, 0, 0}, nType);
    // The king is the table's unit 1.
    const int nRoleId = pHero ? pHero->baseId : 1;
    const int nQuality = pHero ? pHero->quality : m_nKingQuality;
    // A reference to the stored text, so riseTalentOf changes the hero or the king directly.
    std::string& strTalents = pHero ? pHero->talents : m_strKingTalents;
    const TalentRise rise = riseTalentOf(nRoleId, nQuality, strTalents, nType, bToTop, m_nRoleLevel, m_nGold);
    // No test is needed here, as a refused rise has a gold of 0.
    m_nGold -= rise.gold;
    if (pHero && rise.levels > 0) m_changedHeroes.insert(pHero->serverId);
    return talentReply(rise, nType);
}

// The request holds the hero's id and the talent type. An id of 0 is turned away here, because
// riseTalent would take it for the king.
Bytes StandInWorld::riseHeroTalent(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    if (values.size() < 2 || values[0] == 0) return talentReply({kRefusedRequest, 0, 0}, 0);
    return riseTalent(values[0], static_cast<int>(values[1]), false);
}

Bytes StandInWorld::riseHeroTalentToTop(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    if (values.size() < 2 || values[0] == 0) return talentReply({kRefusedRequest, 0, 0}, 0);
    return riseTalent(values[0], static_cast<int>(values[1]), true);
}

// The king's request has no id, so the type is its first value; the 0 passed on selects the king.
Bytes StandInWorld::riseKingTalent(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    return riseTalent(0, values.empty() ? 0 : static_cast<int>(values[0]), false);
}

Bytes StandInWorld::riseKingTalentToTop(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    return riseTalent(0, values.empty() ? 0 : static_cast<int>(values[0]), true);
}

namespace {

// The rise from that quality or star, null at the top.
const KingRise* kingRise(const KingRise* pBegin, const KingRise* pEnd, int nFrom)
{
    // Rows are found by the step they start from, not by position, so null covers the top as well
    // as a step the table does not name.
    for (const KingRise* pRise = pBegin; pRise != pEnd; ++pRise)
        if (pRise->from == nFrom) return pRise;
    return nullptr;
}

// The king pays with luck stones, where riseHero asks for the soul stones of the hero itself.
WorldPrice kingRisePrice(const KingRise& rise)
{
    WorldPrice price;
    price.gold = rise.gold;
    price.goods = {{kLuckStone, rise.stones}};
    return price;
}

}  // namespace

// The quality is read in a block of its own, so that the lock is free again when charge takes it.
// Refusals are answered with the quality as it was read.
Bytes StandInWorld::riseKingQuality()
{
    int nQuality = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nQuality = m_nKingQuality;
    }
    const KingRise* pRise = kingRise(std::begin(kKingQualityRises), std::end(kKingQualityRises), nQuality);
    if (!pRise) return kingQualityReply(nQuality, kRefusedRequest);
    const int nResult = charge(kingRisePrice(*pRise));
    if (nResult != 0) return kingQualityReply(nQuality, nResult);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Raised before it is passed on, so the reply tells the new quality.
    return kingQualityReply(++m_nKingQuality, 0);
}

// Goes the way of riseKingQuality but answers with a result alone; the new star, attributes and
// power reach the client through pushChanges.
Bytes StandInWorld::riseKingStar()
{
    int nStar = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        nStar = m_nKingStar;
    }
    const KingRise* pRise = kingRise(std::begin(kKingStarRises), std::end(kKingStarRises), nStar);
    if (!pRise) return resultReply(kRefusedRequest);
    const int nResult = charge(kingRisePrice(*pRise));
    if (nResult != 0) return resultReply(nResult);
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nKingStar;
    return resultReply(0);
}

Bytes StandInWorld::starChestsReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return mapStarRewardsReply(m_stageStars, m_claimedChests);
}

// Gives a chest's rewards once, when the stages of its area have enough stars together. A chest of
// 10 stars is refused at 3 + 3 + 3 and opens with one star more. An unreadable body asks for chest
// 0, and an id not in the table ends in the same refusal.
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
        // Leaves the loop for the refusal at the end, so claimed chests and chests short of stars
        // are answered alike.
        if (bClaimed || nStars < chest.stars) break;
        m_claimedChests.push_back(nChest);
        for (const WorldReward& reward : starChestRewards(nChest)) giveLocked(reward);
        return resultReply(0);
    }
    return resultReply(kRefusedRequest);
}

// Fights a stage several times at once without a battle. The stamina for all the fights is charged
// in one sum, so a role that can pay for only part of them gets none.
Bytes StandInWorld::sweep(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const long long llStage = values.empty() ? 0 : values[0];
    // A missing or negative number becomes 0 and one above 10 becomes 10, so 25 asks for 10
    // fights. The limit is applied before the cast, so a very large number cannot be cut into a
    // wrong one.
    const int nFights = values.size() < 2 || values[1] < 0 ? 0 : static_cast<int>(std::min(values[1], 10LL));
    WorldPrice price;
    price.stamina = stageStamina(llStage) * nFights;
    // present, result, no fights
    if (!pay(price)) return ReplyBody().int8(1).int32(kShortOfStamina).count(0).bytes();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Swept fights count towards the daily tasks just as challenged ones do.
    m_nStageFights += nFights;
    for (int i = 0; i < nFights; ++i) {
        giveLocked({WorldKind::kGold, 0, kSweepGold});
        giveLocked({WorldKind::kItem, kSweepRewardGoods, 1});
    }
    return mapWipeoutReply(request);
}

// Takes the stamina, then notes the stage for winChallenged. pay and challenge lock by themselves,
// so the lock for the fight count is taken after both. The fight counts when it is challenged,
// whether or not it is won.
Bytes StandInWorld::challengeStage(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const long long llStage = values.empty() ? 0 : values[0];
    WorldPrice price;
    price.stamina = stageStamina(llStage);
    if (!pay(price)) return resultReply(kShortOfStamina);
    challenge(request);
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_nStageFights;
    return resultReply(0);
}

// Accepts a fight with one of the scripted friends and refuses other ids. It takes no stamina and
// does not count as a stage fight.
Bytes StandInWorld::fightFriend(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const long long llFriend = values.empty() ? 0 : values[0];
    const std::vector<ScriptedFriend>& friends = scriptedFriends();
    const bool bFriend = std::any_of(friends.begin(), friends.end(),
                                     [llFriend](const ScriptedFriend& one) { return one.playerId == llFriend; });
    if (!bFriend) return resultReply(kRefusedRequest);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Forgets the stage challenged before, so that winning this battle gives no stage its stars or
    // experience.
    m_llChallenged = 0;
    return resultReply(0);
}

namespace {

// The shop type of a shop request (its last field), -1 for a body that does not read.
int requestedShop(const std::vector<long long>& values, size_t nFields)
{
    // The number of values must match exactly: a purchase is a place and a shop type, a refresh
    // just the type. The type is the last value in both.
    return values.size() == nFields ? static_cast<int>(values.back()) : -1;
}

}  // namespace

// A shop without purchases or refreshes has no entry in m_shops and is shown as new; looking it up
// does not create one.
Bytes StandInWorld::shopGoodsReply(const Bytes& request) const
{
    const int nShop = requestedShop(requestVarints(request), 1);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto shop = m_shops.find(nShop);
    return shop == m_shops.end() ? mysticalShopReply() : mysticalShopReply(shop->second.bought, shop->second.refreshes);
}

// Sells one place of a shop. A body that does not read, a place out of range and an offer without
// a row in kShopOffers all give kShopChanged; a place bought since the last refresh gives
// kShopSoldOut.
Bytes StandInWorld::buyInShop(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const int nShop = requestedShop(values, 2);
    const long long llPlace = values.empty() ? -1 : values[0];
    if (nShop < 0 || llPlace < 0 || llPlace >= kMysticalOffers) return resultReply(kShopChanged);
    const MysticalOffer offer = mysticalOffer(static_cast<int>(llPlace));
    // The offer names a place's price and number, its row in kShopOffers what is given and which
    // currency is paid.
    const ShopOffer* pRow = nullptr;
    for (const ShopOffer& row : kShopOffers)
        if (row.configId == offer.configId) pRow = &row;
    if (!pRow) return resultReply(kShopChanged);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Creates the shop's state at the first purchase, with nothing bought in it.
    ShopState& shop = m_shops[nShop];
    if (shop.bought.count(static_cast<int>(llPlace)) != 0) return resultReply(kShopSoldOut);
    WorldPrice price;
    (pRow->paidIn == WorldKind::kGold ? price.gold : price.crystal) = offer.price;
    const int nResult = chargeLocked(price);
    if (nResult != 0) return resultReply(nResult);
    shop.bought.insert(static_cast<int>(llPlace));
    // The row's count is multiplied by the offer's, while the price was charged once: a row that
    // gives 5, offered twice over, gives 10 for one offer price.
    giveLocked({pRow->gives.kind, pRow->gives.baseId, pRow->gives.count * offer.count});
    return resultReply(0);
}

// Opens the places for sale again by clearing those bought. The price depends on the refreshes
// made so far, so the count goes up after the charge and the next refresh may cost more.
Bytes StandInWorld::refreshShop(const Bytes& request)
{
    const int nShop = requestedShop(requestVarints(request), 1);
    if (nShop < 0) return resultReply(kRefusedRequest);
    std::lock_guard<std::mutex> lock(m_mutex);
    ShopState& shop = m_shops[nShop];
    WorldPrice price;
    price.crystal = shopRefreshPrice(nShop, shop.refreshes);
    const int nResult = chargeLocked(price);
    if (nResult != 0) return resultReply(nResult);
    ++shop.refreshes;
    shop.bought.clear();
    return resultReply(0);
}

Bytes StandInWorld::lotteryInfoReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return testsupport::lotteryInfoReply(serverNowMilliseconds(), m_llHeroDrawFreeAt);
}

// Makes one lottery draw: finds the type, tests whether it is open, charges it, then gives its
// entries. The refusals return before a change to the state, so a refused draw neither moves the
// next free time nor gives goods.
Bytes StandInWorld::draw(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const int nType = values.empty() ? 0 : static_cast<int>(values[0]);
    // Read once, so that the test of the free draw, its next time and the reply agree on the same
    // moment.
    const long long llNow = serverNowMilliseconds();
    const LotteryDrawType* pType = nullptr;
    for (const LotteryDrawType& type : kLotteryDrawTypes)
        if (type.typeId == nType) pType = &type;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The hero module's free draw is the only one open now; the others come back later (lotteryInfoReply).
    const bool bHeroFree = nType == 1;
    // A type with a free period is open only if it is type 1 and its time has come. A type without
    // one passes straight on to the charge, and an unknown type is refused here, before pType is
    // used.
    if (!pType || (pType->freePeriodSeconds > 0 && (!bHeroFree || m_llHeroDrawFreeAt > llNow)))
        return lotteryDrawReply(nType, llNow, kLotteryNotOpen, bHeroFree ? m_llHeroDrawFreeAt : 0);
    WorldPrice price;
    price.crystal = pType->crystal;
    if (pType->keyGoods != 0) price.goods = {{pType->keyGoods, 1}};
    const int nPaid = chargeLocked(price);
    // The lottery has refusals of its own: short of crystals is told as such, and another shortage
    // as one of keys.
    if (nPaid != 0)
        return lotteryDrawReply(nType, llNow, nPaid == kShortOfCrystal ? kLotteryShortOfCrystal : kLotteryShortOfKeys);
    if (bHeroFree) m_llHeroDrawFreeAt = llNow + kLotteryFreePeriodMs;
    for (const auto& entry : lotteryDrawEntries(nType)) {
        const WorldReward reward = lotteryEntryReward(entry.first, entry.second);
        // An entry whose reward has a count of 0 adds nothing to the counters or stacks.
        if (reward.count > 0) giveLocked(reward);
        // Row 1 is Ember Fox, which joins the heroes when the role has none of it.
        const bool bOwned = std::any_of(m_heroes.begin(), m_heroes.end(),
                                        [](const HeroState& hero) { return hero.baseId == kLotteryHero; });
        // Ownership is tested anew for each entry, so a draw that holds row 1 twice still adds the
        // hero once.
        if (entry.first == kLotteryHeroRow && !bOwned) gainHeroLocked(kLotteryHero);
    }
    return lotteryDrawReply(nType, llNow);
}

// The counts go out in the order of starItems, the order m_starItemsBought is indexed by in
// buyStarItem.
Bytes StandInWorld::starItemCountsReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ReplyBody body;
    body.count(m_starItemsBought.size());
    for (int nBought : m_starItemsBought) body.int32(nBought);
    return body.bytes();
}

// The request holds the item's type and the number of the purchase. With a wrong number of values
// the loop does not start, and the request is refused like an unknown type.
Bytes StandInWorld::buyStarItem(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    const std::vector<StarItem>& items = starItems();
    std::lock_guard<std::mutex> lock(m_mutex);
    for (size_t i = 0; i < items.size() && values.size() == 2; ++i) {
        if (items[i].type != values[0]) continue;
        // The number is the one the counts gave: a purchase asked twice is refused.
        if (values[1] != m_starItemsBought[i] + 1) break;
        // Tested after the number, so a client that asks for the right next purchase learns that
        // the day's allowance is used up.
        if (m_starItemsBought[i] >= items[i].perDay) return resultReply(kNoStarItemLeft);
        WorldPrice price;
        // Beyond the end of the price list its last price holds: with prices 20, 40 and 60,
        // purchase 1 costs 20 and purchases 3 and 5 both cost 60. The number is at least 1 here,
        // as it equals the count plus one.
        price.crystal = items[i].prices[std::min(static_cast<size_t>(values[1]), items[i].prices.size()) - 1];
        const int nResult = chargeLocked(price);
        if (nResult != 0) return resultReply(nResult);
        ++m_starItemsBought[i];
        giveLocked({WorldKind::kItem, items[i].goods, items[i].number});
        return resultReply(0);
    }
    return resultReply(kRefusedRequest);
}

Bytes StandInWorld::vipGiftCountReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // present, times bought, result
    return ReplyBody().int8(1).int32(m_nVipGiftsBought).int32(0).bytes();
}

// The request has to name the goods and the count that belong to the present VIP level; a level
// whose gift holds nothing is refused with the same answer. The gift can be bought once, and a
// later VIP level does not open it again.
Bytes StandInWorld::buyVipGift(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The gift asked for is the role's level's: its goods and count.
    if (values.size() != 2 || values[0] != kVipGiftGoods || values[1] != vipGiftCount(m_nVipLevel) || values[1] <= 0)
        return resultReply(kVipGiftNotOwnLevel);
    if (m_nVipGiftsBought > 0) return resultReply(kVipGiftBought);
    WorldPrice price;
    price.crystal = vipGiftPrice(m_nVipLevel);
    // The price holds crystals alone, so a failed charge can only mean too few of them.
    if (chargeLocked(price) != 0) return resultReply(kVipGiftShortOfCrystal);
    ++m_nVipGiftsBought;
    giveLocked({WorldKind::kItem, kVipGiftGoods, vipGiftCount(m_nVipLevel)});
    return resultReply(0);
}

// Takes over a battle's rewards. Gold, crystals and experience go to the counters, where
// experience may raise the role. Of the goods only kRewardGoods is kept, in a count of its own
// apart from m_stacks; other rewards are passed over.
void StandInWorld::takeRewards(const std::vector<FightProtocol::RewardVO>& rewards)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const FightProtocol::RewardVO& reward : rewards) {
        const bool bCounter = reward.rewardType == kRewardGold || reward.rewardType == WorldKind::kCrystal ||
                              reward.rewardType == WorldKind::kExp;
        if (bCounter) giveLocked({reward.rewardType, 0, reward.count});
        if (reward.rewardType == kRewardItem && reward.goodsId == kRewardGoods) m_nRewardStack += reward.count;
    }
}

// Tells the reward stack with its whole count, not the gain of the last battle, so it has to be
// built after takeRewards.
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

// Answers 1 for a sign-in that counted and 0 when today's was made already; the second changes
// nothing.
Bytes StandInWorld::signIn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nSignInToday != 0) return resultReply(0);
    ++m_nSignInCount;
    m_nSignInToday = 1;
    // The calendar starts over after its last day: with 30 days, sign-in 30 reads index 29 and
    // sign-in 31 index 0. The count was raised just before, so the index starts at 0.
    const size_t nDay = static_cast<size_t>(m_nSignInCount - 1) % std::size(kSignInDays);
    WorldReward reward = kSignInDays[nDay].reward;
    // A day with doubledFromVip 0 is not doubled at whatever VIP level. The reward is a copy, so
    // doubling it leaves the table as it is.
    if (kSignInDays[nDay].doubledFromVip > 0 && m_nVipLevel >= kSignInDays[nDay].doubledFromVip) reward.count *= 2;
    giveLocked(reward);
    return resultReply(1);
}

Bytes StandInWorld::signInPush() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return rolePush({{1, kSignInCountKey, m_nSignInCount}, {1, kSignInTodayKey, m_nSignInToday}});
}

// The client sends the whole text of guides passed, which replaces the one kept. A text of 4096
// bytes is still taken and one of 4097 refused. Here 0 means success, the other way round from
// signIn.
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

// Takes the sum or nothing. It tells a shortage just as false, where chargeLocked gives a reason.
bool StandInWorld::payGold(int nGold)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nGold < nGold) return false;
    m_nGold -= nGold;
    return true;
}

// Notes the stage whose battle comes next; a later challenge replaces it, and an empty request
// clears it. It takes no stamina: challengeStage charges that before it calls this.
void StandInWorld::challenge(const Bytes& request)
{
    const std::vector<long long> values = requestVarints(request);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_llChallenged = values.empty() ? 0 : values[0];
}

// Enters a win for the stage challenged last. The stars are the best so far, so a win with 3 after
// one with 2 gives 3, and one with 1 after that leaves 3. Experience comes with the first win
// alone, and the guide is checked against the new stars.
void StandInWorld::winChallenged(int nStars)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A battle started without a challenge (a test's own) wins no stage.
    if (m_llChallenged == 0) return;
    // Has to be read before the next line, where the brackets enter the stage into the map with 0
    // stars.
    const bool bFirstWin = m_stageStars.count(m_llChallenged) == 0;
    int& nBest = m_stageStars[m_llChallenged];
    nBest = std::max(nBest, nStars);
    if (bFirstWin) giveLocked({WorldKind::kExp, 0, stageExperience(m_llChallenged)});
    m_nGuideTask = guideTaskAfterWins(m_nGuideTask, m_stageStars);
}

void StandInWorld::setGuideTask(int nTask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nGuideTask = nTask;
}

void StandInWorld::noteTaskReward()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nGuideTask = guideTaskAfterReward(m_nGuideTask);
}

// The callback runs at the end of each handler wrapped by withChangePushes, once its reply and
// pushes are written.
void StandInWorld::setAnswered(std::function<void()> answered)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answered = std::move(answered);
}

// A part kept under a name already used replaces the earlier one.
void StandInWorld::keepStatePart(const std::string& strName, StatePart part)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stateParts[strName] = std::move(part);
}

// The callback is copied under the lock and run after it is released, so it may call methods of
// the world that lock.
void StandInWorld::answered() const
{
    std::function<void()> answered;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        answered = m_answered;
    }
    if (answered) answered();
}

// Returns a copy, so a reply can be built from it while the world goes on changing.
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

// Accepts one reward, the first hero's of kind 1, and that once; another hero, kind or an
// unreadable body is refused. The fields are compared as texts. The third one, the identity, is
// read but not tested.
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

// Draws each combination id once. The crystals are added to the achievements' own total, which
// petAchievementsReply tells, and not to the role's crystals.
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

// Registers the world's handlers on the server. Each passes through wrap, where the caller can add
// withChangePushes; without it a handler still replies but changed counters are not pushed. The
// handlers hold shared pointers to the world and the arena, so both live as long as the handlers
// do.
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
        // The role's own id skips the lookup. An id the scripted lists do not hold falls back to
        // the role's own attributes.
        const bool bOther = llId != kScriptedRoleId && scriptedPlayerAttributes(llId, serverNowMilliseconds(), other);
        // attributesReply runs only for the role itself. Looking at another player therefore
        // leaves the baseline of the pushes as it was.
        out.frame(request.module, request.method, bOther ? other : pWorld->attributesReply(serverNowMilliseconds()));
    }));
    // The campaign's progress as the stars stand.
    auto progress = [pWorld](Bytes (*reply)(const Bytes&, const StageStars&)) {
        // The stars are fetched when a request comes, not when the handler is registered, so the
        // replies follow the stages won in between.
        return [pWorld, reply](const ClientFrame& request, ServerOutput& out) {
            out.frame(request.module, request.method, reply(request.body, pWorld->getStageStars()));
        };
    };
    server.on(Module_Map, 1, wrap(progress(mapEnterReply)));
    server.on(Module_Map, 2, wrap(progress(mapPositionInfoReply)));
    // mapStarsReply needs no request body, so a lambda without captures brings it to the function
    // pointer type that progress takes.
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
            // The rewards are taken before the backpack push is built, so the push includes them.
            // Gold and experience are not written here; they go out with pushChanges.
            pWorld->takeRewards(stageBattleRewards());
            pWorld->winChallenged(kStageBattleStars);
            out.frame(Module_Item, kPushBackpack, pWorld->backpackPush());
        });
    const FightProtocol::FightPlaybackVO arenaBattle = arenaReplay();
    // Winning the arena battle changes the ladder and writes no frame; the client sees the new
    // order when it next asks for the page.
    const LiveBattleAnswers arenaFight = liveBattleAnswers(arenaBattle.startFight, arenaBattle.fightEvents,
                                                           [pArena](ServerOutput&) { pArena->winBattle(); });
    // Which battle the start chose, for its choices and its end.
    std::shared_ptr<std::atomic<bool>> pArenaBattle = std::make_shared<std::atomic<bool>>(false);
    // startBattle uses up a waiting arena challenge and tells whether there was one; without one
    // the stage battle starts. The answer is kept in the shared flag, as the choices and the end
    // arrive as requests of their own and have to go to the same battle.
    server.on(Module_Fight, 3, wrap([pArena, pArenaBattle, stageBattle, arenaFight](const ClientFrame& request,
                                                                                     ServerOutput& out) {
        *pArenaBattle = pArena->startBattle();
        (*pArenaBattle ? arenaFight : stageBattle).start(request, out);
    }));
    // Takes which of the battle's answers is meant as a pointer to member and picks the battle
    // when the request arrives. Picking it at registration would fix it before a battle had
    // started.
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
        // Pushed here because pushChanges compares the values of countersLocked, and the sign-in
        // count and today's mark are not among them. The same holds for the guides' text below.
        out.frame(Module_User, kPushAttributes, pWorld->signInPush());
    }));
    // A guide recorded answers with its result, then pushes the guides passed as they now stand.
    server.on(Module_User, 18, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->recordGuides(request.body));
        out.frame(Module_User, kPushAttributes, pWorld->guidesPush());
    }));
    // A stage challenged takes its stamina first.
    server.on(Module_Map, 6, wrap([pWorld, pArena](const ClientFrame& request, ServerOutput& out) {
        // Dropped first, so that the next battle start does not find an arena challenge left
        // waiting and play that in place of the stage.
        pArena->dropChallenge();
        out.frame(request.module, request.method, pWorld->challengeStage(request.body));
    }));
    // What the role buys, receives, summons and rises, paid from and given to its counters.
    using Answer = Bytes (StandInWorld::*)(const Bytes&);
    // Makes a handler of a method that takes the request body and returns the reply. The Answer
    // type fits methods that are not const; const ones, and those without a body, are registered
    // with lambdas of their own.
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
    server.on(Module_Pet, 5, wrap(answered(&StandInWorld::riseHeroQuality)));
    server.on(Module_Pet, 6, wrap(answered(&StandInWorld::riseHeroStar)));
    server.on(Module_Pet, 11, wrap(answered(&StandInWorld::riseHeroTalent)));
    server.on(Module_Pet, 12, wrap(answered(&StandInWorld::riseHeroTalentToTop)));
    server.on(Module_Hero, 7, wrap(answered(&StandInWorld::riseKingTalent)));
    server.on(Module_Hero, 8, wrap(answered(&StandInWorld::riseKingTalentToTop)));
    server.on(Module_Shop, 5, wrap(answered(&StandInWorld::buyInShop)));
    server.on(Module_Shop, 6, wrap(answered(&StandInWorld::refreshShop)));
    server.on(Module_Lottery, 2, wrap(answered(&StandInWorld::draw)));
    server.on(Module_Vip, 2, wrap(answered(&StandInWorld::buyVipGift)));
    server.on(Module_User, 23, wrap(answered(&StandInWorld::buyStarItem)));
    server.on(Module_User, 22, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->starItemCountsReply());
    }));
    server.on(Module_Shop, 4, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->shopGoodsReply(request.body));
    }));
    server.on(Module_Lottery, 1, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->lotteryInfoReply());
    }));
    server.on(Module_Vip, 3, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->vipGiftCountReply());
    }));
    // A friend fought: its battle is no stage's and no arena challenge's.
    server.on(Module_Friend, 14, wrap([pWorld, pArena](const ClientFrame& request, ServerOutput& out) {
        // The counterpart of what fightFriend does for the stage: both the arena's and the stage's
        // waiting challenge are gone before the friend's battle starts.
        pArena->dropChallenge();
        out.frame(request.module, request.method, pWorld->fightFriend(request.body));
    }));
    // The arena's purchases, paid in crystals: one more fight, as many a day as the VIP level allows, and the
    // cool-down's removal.
    server.on(Module_Arena, 4, wrap([pWorld, pArena](const ClientFrame& request, ServerOutput& out) {
        // The arena counts the purchases and the world holds the crystals, so the charge is handed
        // over as a function. Its refusal becomes the result, and a fight past the allowance is
        // told with the arena's own refusal.
        const int nResult = pArena->buyFight(arenaFightsToBuy(pWorld->getVipLevel()), [pWorld] {
            WorldPrice price;
            price.crystal = kArenaFightPrice;
            return pWorld->charge(price);
        });
        out.frame(request.module, request.method, resultReply(nResult));
    }));
    server.on(Module_Arena, 10, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        WorldPrice price;
        price.crystal = kArenaCoolDownPrice;
        // Only the price is taken, as no cool-down is kept here that would have to be cleared.
        out.frame(request.module, request.method, resultReply(pWorld->charge(price)));
    }));
    // The two king rises need nothing from the request: the step and its price follow from the
    // king's present quality or star.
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
