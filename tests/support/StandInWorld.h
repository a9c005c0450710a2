#pragma once

// The state behind the default script: the account's one role (none until the create request makes
// it, with the name the player chose) with its counters (gold, crystal, stamina, experience, level, VIP
// level, the king's quality, star and talents), the counted stacks of its backpack (soul stones, Luck
// Stones and the goods rewards and purchases bring), its heroes (quality, star and talents), the goods the
// stage battle's reward adds to the backpack, the stars won on the campaign's stages (a stage challenged
// and won gets the battle's), the shops' offers bought, the lottery's free draw, the VIP gift, the tasks
// received, the daily tasks and the stage fights of the day. Every purchase, fight, rise and reward of
// every answer reads and writes these numbers, by the same rules in every world: rewards join the counters,
// a stage's first win gives the experience of its level and the level table rises the role (stamina with
// it), tasks count what the role did, the king's attributes and power follow its level, quality, star and
// what it wears, and the rankings carry the role's own row. After each answer that changed them the server
// pushes the attributes, stacks and heroes that changed (withChangePushes). The responders share one
// world per script.

#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "support/ScriptedGameServer.h"
#include "support/ActivityReplies.h"
#include "support/ScriptedReplies.h"
#include "support/ShopReplies.h"
#include "support/WorldPrices.h"

namespace testsupport {

// The goods of the stage battle's reward (a small stamina drink), held from the start as package list's
// stack 900004 of two.
const int kRewardGoods = 1001;
const long long kRewardStack = 900004;
const int kRewardStackStart = 2;

// What the role pays for something: gold, crystal, stamina and goods (base id, count).
struct WorldPrice
{
    int gold = 0;
    int crystal = 0;
    int stamina = 0;
    std::vector<std::pair<int, int>> goods;
};

// The VIP level of the default world's role, which buys gold and stamina once a day (a role of the
// default script is at 0, as a new one is); the scripted role's crystal.
const int kScriptedVipLevel = 1;
const int kScriptedRoleCrystal = 10;
// The Luck Stones the role holds, for the king's first quality rise.
const ScriptedStack kScriptedLuckStones = {21002, 1, 900022};

// Refusals: the common module's "Not enough gold." and "The server refused it."; "Not enough crystals." and
// "No more purchases of this kind today." (the user, shop and arena modules' rows); "Not enough soul
// stones." and "Not enough Luck Stones." (the pet and hero modules' rows); the task module's reward that
// cannot be received; the map module's "Not enough stamina."; the pet module's talent refusals ("Not enough
// gold to train the talent.", "A talent cannot rise above the role's level."); the VIP gift's ("Not enough
// crystals for the VIP gift.", "Today's VIP gift was bought already.", "This is not the gift of your VIP
// level."); the shop's "This offer is sold out." and "The shop's goods changed."; the user module's "No more
// of this star item today.".
const int kShortOfGold = -17;
const int kRefusedRequest = -1;
const int kShortOfCrystal = -10021;
const int kNoPurchaseLeft = -10022;
const int kShortOfStones = -10023;
const int kTaskRewardRefused = -1;
const int kShortOfStamina = 4;
const int kTalentShortOfGold = 5;
const int kTalentAboveLevel = 6;
const int kVipGiftShortOfCrystal = -1;
const int kVipGiftBought = -2;
const int kVipGiftNotOwnLevel = -3;
const int kShopSoldOut = 3;
const int kShopChanged = -10010;
const int kNoStarItemLeft = -10020;

// A daily task of the role: its id, its progress at the start, and the task whose reward received
// accepts it (0: accepted from the start). A task that counts the stage fights counts those since it was
// accepted.
struct DailyTask
{
    int taskId;
    int done;
    int after;
};

class StandInWorld
{
public:
    StandInWorld(int nRoleLevel, bool bWithRole, int nVipLevel = 0);

    // The login reply of the account (1/1 and 1/26), with the role once it exists.
    Bytes accountReply() const;
    // The create request (1/2) makes the role with the name it carries.
    Bytes createRole(const Bytes& request);
    // The attributes reply of the role, which tells the client every counter.
    Bytes attributesReply(long long serverMilliseconds);
    // A battle's rewards: gold, crystals and experience join the role's, the reward's goods their stack;
    // other kinds change nothing here.
    void takeRewards(const std::vector<FightProtocol::RewardVO>& rewards);
    // The item module's backpack push with the reward's stack as it stands.
    Bytes backpackPush() const;
    int getRewardStackCount() const;

    // The role pays the price whole: false, taking nothing, when it holds less of any part.
    bool pay(const WorldPrice& price);
    // The same with the refusal of the part it lacks first (gold, crystal, stamina, goods), or 0 when paid.
    int charge(const WorldPrice& price);
    // A reward joins the role's counters (gold, crystal, experience, stamina, battle energy; experience that
    // fills the level's, as the level table gives it, rises the role a level and adds its stamina) or its
    // backpack (items join their stack, a new one for goods it holds none of); other kinds change nothing.
    void give(const WorldReward& reward);
    void setVipLevel(int nVipLevel);
    // The king's star, as its rises left it.
    void setKingStar(int nStar);
    int getVipLevel() const;
    void setCrystal(int nCrystal);
    // The experience the role holds in its level.
    void setExperience(int nExperience);
    // The counters as the role holds them now, by attribute key (gold 1800, crystal 1801, experience 2004,
    // level 2006, stamina 2012 and its limit 2014, the king's power 2007, quality 1030 and star 2021...).
    std::map<int, int> counters() const;
    // Whether the role owns a hero of that kind.
    bool ownsHero(int nBaseId) const;
    // The counted stacks of the backpack (soul stones, Luck Stones and the goods given since), in place of
    // the scripted ones.
    void setStacks(const std::vector<ScriptedStack>& stacks);
    // The item module's package list with the counted stacks as they stand.
    Bytes packageListReply() const;
    // The user module's attribute push of the counters (and the king's talents) that changed since the last
    // push or attributes reply, the item module's push of the stacks that changed, the pet module's push
    // of each hero that changed and the task module's push of the daily tasks accepted or moved since;
    // nothing when nothing changed.
    void pushChanges(ServerOutput& out);

    // The purchases of the day (1/7): the number of the next purchase of the type the request names.
    Bytes purchaseCountReply(const Bytes& request);
    // A purchase (1/8) of the number and type the request names, paid in crystals: 0, or a refusal code.
    Bytes buyWithCrystal(const Bytes& request);
    // A task's reward received (11/7): its rewards join the role's, once; a task received already is
    // refused, and so is a task not yet done.
    Bytes receiveTaskReward(const Bytes& request);
    // The task lists (11/1, the kind asked for the first field): the story tasks and the daily tasks as the
    // role's wins, fights and rewards received leave them (storyTaskStage, kDailyTaskRows); the other
    // kinds as the scripted lists hold them.
    Bytes taskUnitsReply(const Bytes& request) const;
    // The last task of a kind (11/2): the guide's (kind 4) as the role's deeds moved it
    // (support/GuideTask.h), the main story line's
    // first task not yet received (kind 1), done or under way; none for another kind.
    Bytes lastTaskReply(const Bytes& request) const;
    // The role's daily tasks in order.
    void setDailyTasks(const std::vector<DailyTask>& tasks);
    // The ranking lists (24/1 arena, 24/2 fight capacity, 24/3 and 24/4 the evil monsters'): the role's own
    // row carries its level and power, and on the capacity list it stands where its power sorts.
    Bytes rankListReply(int nMethod) const;
    // A hero summoned (10/1): the request's hero for its PetConfig gold (Thorn Wolf's 10) and its ten soul
    // stones; the reply carries the hero, or a refusal when the role cannot pay or owns it already.
    Bytes recruit(const Bytes& request);
    // The heroes' list (10/2): the scripted three and those gained since, as they stand.
    Bytes heroListReply() const;
    // A hero's quality rise (10/5) and star rise (10/6), paid from the rise tables: the reply with the hero
    // as it now stands, or as it was with a refusal when the role cannot pay, the hero is at the top or is
    // not the role's.
    Bytes riseHeroQuality(const Bytes& request);
    Bytes riseHeroStar(const Bytes& request);
    // A hero's talent rise (10/11: hero, type) by one level or (10/12) as far as the gold and the role's
    // level go, paid from the talent table; the king's the same (21/7, 21/8: type). The talent must be one
    // the unit has at its quality; a level never rises above the role's.
    Bytes riseHeroTalent(const Bytes& request);
    Bytes riseHeroTalentToTop(const Bytes& request);
    Bytes riseKingTalent(const Bytes& request);
    Bytes riseKingTalentToTop(const Bytes& request);
    // The king's quality rise (21/5) and star rise (21/6), paid from the rise tables: the reply, or a
    // refusal when the role cannot pay or is at the top.
    Bytes riseKingQuality();
    Bytes riseKingStar();
    // A piece put on the king (nSign 1) or taken off it (-1): its attributes as the piece holds them now
    // ("index_key_value", "|" between) join the king's own or leave them, which the role's attributes carry.
    void wearOnKing(const std::string& strAttributes, int nSign);
    // The equipment pieces of the backpack by goods id as they stand: star, refine, attributes and wearer.
    // The forge's and the wearing answers change them and the package list sends them, so a login later
    // reads what the role made of them. Read and changed only while lockPieces holds.
    using Pieces = std::map<long long, ItemProtocol::EquipVO>;
    std::unique_lock<std::mutex> lockPieces() const { return std::unique_lock<std::mutex>(m_piecesMutex); }
    Pieces& heldPieces() { return m_pieces; }
    // The chests of the areas (9/9) with those claimed, and a chest claimed (9/10): once, when its area's
    // stars reach it; its rewards join the role's.
    Bytes starChestsReply() const;
    Bytes claimStarChest(const Bytes& request);
    // A sweep (9/5) of the stage and count the request names takes each fight's stamina and gives each
    // fight's gold and Stamina Potion (mapWipeoutReply); refused as short of stamina when the role holds
    // less.
    Bytes sweep(const Bytes& request);
    // A stage challenged (9/6) takes its stamina: 0, or the map module's refusal when the role holds less.
    Bytes challengeStage(const Bytes& request);
    // A friend fought (14/14): accepted for a friend of the scripted list, whose battle then wins no stage.
    Bytes fightFriend(const Bytes& request);

    // The mystical shops (8/4 goods, 8/5 a purchase, 8/6 a refresh), each type with its own offer: a
    // purchase of a place not bought is paid in its row's gold or crystals and its goods join the backpack;
    // a refresh is paid in crystals, counts and puts every offer back on sale.
    Bytes shopGoodsReply(const Bytes& request) const;
    Bytes buyInShop(const Bytes& request);
    Bytes refreshShop(const Bytes& request);
    // The lottery (26/1, 26/2): a draw of a type is free once a period where it has a free draw, else paid
    // in crystals or keys; what it draws joins the role's (a hero it does not own among its heroes).
    Bytes lotteryInfoReply() const;
    Bytes draw(const Bytes& request);
    // The star shop (1/22 the purchases of the day, 1/23 a purchase of an item type and number): the next
    // purchase of an item with some left today is paid in crystals and its goods join the backpack.
    Bytes starItemCountsReply() const;
    Bytes buyStarItem(const Bytes& request);
    // The VIP gift (23/3 the times bought, 23/2 a purchase): the gift of the role's VIP level, once, for
    // its crystals; its goods join the backpack.
    Bytes vipGiftCountReply() const;
    Bytes buyVipGift(const Bytes& request);

    // A sign-in (1/16): the first of the day signs the next day of the month and gives its reward; the
    // reply's result is 1, or 0 when today is signed already.
    Bytes signIn();
    // The user module's attribute push of the role's sign-in count and today's state as they stand.
    Bytes signInPush() const;
    // A guide recorded (1/18): the request's text of the guides passed is the role's from then on (its
    // attribute 1025); the reply's result is 0, or 1 for a body that is no text.
    Bytes recordGuides(const Bytes& request);
    // The user module's attribute push of the role's guides passed as they stand.
    Bytes guidesPush() const;
    int getGold() const;
    void setGold(int nGold);
    // Gold paid for something the role bought: false, taking nothing, when the role holds less.
    bool payGold(int nGold);
    // The stage challenge (9/6) names the stage the next battle is fought on.
    void challenge(const Bytes& request);
    // The battle on the stage challenged is won with that many stars (a stage keeps its best); a stage's
    // first win gives the role its experience (stageExperience), which rises it by the level table.
    void winChallenged(int nStars);
    StageStars getStageStars() const;
    // The pet achievements (10/8): the first scripted hero holds a record whose gain reward waits until it
    // is drawn; the other heroes have no record; the combinations drawn and the crystal they and the gain
    // gave.
    Bytes petAchievementsReply() const;
    // A hero reward drawn (10/9): the gain of a hero with a record is taken once; anything else refused.
    Bytes drawPetAchievement(const Bytes& request);
    // A combination drawn (10/10): each once.
    Bytes drawCombination(const Bytes& request);

    // The guide's task of a role whose guide was left there.
    void setGuideTask(int nTask);
    // A task's reward received where a world answers it on its own: the guide's task moves on.
    void noteTaskReward();
    // Called after every answer (withChangePushes), as a server that keeps its world saves it.
    void setAnswered(std::function<void()> answered);
    void answered() const;
    // A part of the role's state that a world's own answers keep (the new player's formation and heroes),
    // kept in the state file beside the rest under its name: its text, and its reading back ("" or what is
    // wrong with the text).
    struct StatePart
    {
        std::function<std::string()> save;
        std::function<std::string(const std::string&)> load;
    };
    void keepStatePart(const std::string& strName, StatePart part);

private:
    // Reads and writes the role's state as a state file holds it (support/WorldStateFile.h).
    friend struct WorldStateAccess;

    // The counters by attribute key, as the role holds them now.
    std::map<int, int> countersLocked() const;
    int chargeLocked(const WorldPrice& price);
    void giveLocked(const WorldReward& reward);
    ScriptedStack* stackLocked(int nBaseId);
    HeroState* heroLocked(long long llServerId);
    Bytes riseHero(const Bytes& request, bool bStar);
    // A task's progress and state (1 under way, 3 done, 7 received) as the role's doings leave it.
    std::pair<int, int> taskProgressLocked(int nTask) const;
    // The task module's push body of the daily tasks accepted or moved since last told (empty for none).
    Bytes dailyChangesLocked();
    Bytes riseTalent(long long llHero, int nType, bool bToTop);
    void gainHeroLocked(int nBaseId);

    mutable std::mutex m_mutex;
    // Apart from the counters': a forge's answer pays from the counters while it changes a piece.
    mutable std::mutex m_piecesMutex;
    Pieces m_pieces;
    int m_nRoleLevel;
    bool m_bHasRole;
    int m_nVipLevel;
    int m_nCrystal = kScriptedRoleCrystal;
    int m_nStamina;
    int m_nExperience = 10;
    int m_nVigour = 10;
    int m_nKingQuality = 1;
    int m_nKingStar = 1;
    // The purchases made today by buy type.
    int m_aPurchases[kBuyTypes] = {0, 0, 0};
    // What the pieces put on the king since add to its attributes, by key.
    std::map<int, int> m_kingWorn;
    // The tasks whose rewards were received: the role starts with the main story's first.
    std::set<int> m_receivedTasks = {kFirstStoryTask};
    // The daily tasks, the stage fights of the day when each was accepted (by task; none yet for one
    // that waits for another's reward), the stage fights of the day, the guide's last task.
    std::vector<DailyTask> m_dailyTasks;
    std::map<int, int> m_dailyAccepted;
    // The daily tasks' progress and state as the client last heard them.
    std::map<int, std::pair<int, int>> m_dailyTold;
    int m_nStageFights = 0;
    std::vector<int> m_claimedChests;
    std::vector<HeroState> m_heroes = scriptedHeroStates();
    std::set<long long> m_changedHeroes;
    std::string m_strKingTalents;
    std::string m_strKingTalentsTold;
    // The mystical shops by type: the refreshes made and the places bought.
    struct ShopState
    {
        int refreshes = kMysticalRefreshes;
        std::set<int> bought;
    };
    std::map<int, ShopState> m_shops;
    long long m_llHeroDrawFreeAt = 0;
    int m_nVipGiftsBought = 0;
    std::vector<int> m_starItemsBought = {std::begin(kScriptedStarItemsBought), std::end(kScriptedStarItemsBought)};
    std::vector<ScriptedStack> m_stacks;
    std::set<long long> m_changedStacks;
    // The counters as the client last heard them.
    std::map<int, int> m_told;
    std::string m_strRoleName;
    int m_nRewardStack = kRewardStackStart;
    int m_nGold;
    int m_nSignInCount = kScriptedSignInCount;
    int m_nSignInToday = kScriptedSignInToday;
    std::string m_strGuidesPassed;
    StageStars m_stageStars = scriptedStageStars();
    long long m_llChallenged = 0;
    bool m_bFirstHeroGainDrawn = false;
    std::vector<int> m_drawnCombinations;
    int m_nAchievementCrystal = 0;
    int m_nGuideTask;
    std::function<void()> m_answered;
    std::map<std::string, StatePart> m_stateParts;
};

// The responder with the world's pushes after it: what its answer changed of the role's counters and
// stacks, as a server pushes after every change it accepts.
ScriptedGameServer::Responder withChangePushes(const std::shared_ptr<StandInWorld>& pWorld,
                                               ScriptedGameServer::Responder responder);

// The pet achievement crystal of the sample tables: the gain of a hero, a combination.
const int kScriptedGainCrystal = 10;
const int kScriptedCombinationCrystal = 30;

// The user module's push of the role's attributes, and the attribute key of the role's gold.
const int kPushAttributes = 101;
const int kGoldKey = 1800;
// The user module's attribute push of the scripted role's whole-number values given, by key.
Bytes roleValuesPush(const std::vector<std::pair<int, int>>& values);

// Answers the login, role creation and attributes from the world, the campaign's progress (9/1, 9/2,
// 9/8, 9/9) from its stars, the purchases, task rewards, summons, king's rises and the package list from
// its counters, and fights the stage battle (support/StageBattle.h), taking its rewards and stars and
// pushing the grown backpack after the round that decides it. Each answer goes through wrap.
void scriptStandInWorld(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pWorld,
                        const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap);

}  // namespace testsupport
