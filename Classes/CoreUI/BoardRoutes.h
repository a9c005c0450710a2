#ifndef COREUI_BOARDROUTES_H
#define COREUI_BOARDROUTES_H

class IGameScene;

// The boards one feature opens of another, by name. A feature opens another feature's board through its
// route, never through the board's header; the composition root, which knows every board, defines the
// routes.
namespace BoardName {
// The mail window on the system box.
const char* const kMail = "mail";
// The mail window's writing board, to the player whose id the route is given.
const char* const kMailWrite = "mail.write";
// The activity window over the screen that opens it; kActivityTab opens it on the tab the route is given,
// and pushes it only when it is not open yet.
const char* const kActivity = "activity";
const char* const kActivityTab = "activity.tab";
// The seven-day login board over the screen that opens it.
const char* const kWeekLogin = "weeklogin";
// The daily tasks over the screen that opens them; kDailyTasksAlone hides the screen below.
const char* const kDailyTasks = "dailytasks";
const char* const kDailyTasksAlone = "dailytasks.alone";
// The recharge frame on the page it showed last: the VIP rights page until the recharge button turns it.
const char* const kCharge = "charge";
// The recharge frame on its recharge page, with the screen below hidden.
const char* const kChargeRecharge = "charge.recharge";
// The recharge frame over the screen that opens it; kChargeOverQuiet shows no loading tip, kChargeAgain
// closes the frame first if it is open.
const char* const kChargeOver = "charge.over";
const char* const kChargeOverQuiet = "charge.over.quiet";
const char* const kChargeAgain = "charge.again";
// The arena window over the screen that opens it.
const char* const kArena = "arena";
// The arena window closed if it is open, and its page asked for again: the page's reply opens it.
const char* const kArenaAgain = "arena.again";
// The battle space (arena and gold monsters) with the screen below hidden.
const char* const kBattlespace = "battlespace";
// The backpack over the screen that opens it; kBackpackFromHome hides the screen below and clears the
// backpack's news.
const char* const kBackpack = "backpack";
const char* const kBackpackFromHome = "backpack.home";
// The monster king's window over the screen that opens it; kMstKingAlone hides the screen below.
const char* const kMstKing = "mstking";
const char* const kMstKingAlone = "mstking.alone";
// The time-limited activities over the screen that opens them; kLimitActivityAlone hides the screen below.
const char* const kLimitActivity = "limitactivity";
const char* const kLimitActivityAlone = "limitactivity.alone";
// The time-limited activities on the tab the route is given, with the screen below hidden.
const char* const kLimitActivityTab = "limitactivity.tab";
// The talents of the unit the talent manager holds, with the screen below hidden.
const char* const kPotential = "potential";
// The equipment window over the screen, entered the way the route is given (its enter type); kForge
// enters it from the home screen's forge button with no equipment chosen.
const char* const kEquipment = "equipment";
const char* const kForge = "equipment.forge";
// The synthesis window with the screen below hidden.
const char* const kSynthesis = "synthesis";
// The world map on the stage whose id the route is given.
const char* const kStageMap = "map.stage";
// The team board as the tasks enter it: the stage entry of the map's current kind is asked for, and its
// reply opens the board.
const char* const kTeamFromTasks = "team.tasks";
// The friends' window over the screen that opens it; kFriendsAlone hides the screen below.
const char* const kFriends = "friends";
const char* const kFriendsAlone = "friends.alone";
// The chat over the screen that opens it; kChatOverHome brings the home screen to the top first.
const char* const kChat = "chat";
const char* const kChatOverHome = "chat.home";
// The player's own leave messages, on the profile panel's list board.
const char* const kOwnMessages = "messages.own";
// The rankings with the screen below hidden.
const char* const kRanking = "ranking";
// The achievements with the screen below hidden.
const char* const kAchievements = "achievements";
// The settings over the screen, without a loading tip.
const char* const kSettings = "settings";
// The lottery window over the screen that opens it; kLotteryFromDailyTasks brings the daily tasks back
// when it closes.
const char* const kLottery = "lottery";
const char* const kLotteryFromDailyTasks = "lottery.dailytasks";
// The story tasks with the screen below hidden.
const char* const kStoryTasks = "storytasks";
// The equipment tower's window over the screen that opens it.
const char* const kEquipTower = "equiptower";
// The shop window on the gold-monster shop, the star shop or the mystic shop.
const char* const kShopGoldMonster = "shop.goldmonster";
const char* const kShopStars = "shop.stars";
const char* const kShopMystic = "shop.mystic";
// The shop window on an exchange shop: the route takes BoardArg::shopPage(tab, exchange).
const char* const kShopExchange = "shop.exchange";
// The gold-monster window with the screen below hidden.
const char* const kGoldMonster = "goldmonster";
// The gold-monster window closed if it is open and opened again over the screen.
const char* const kGoldMonsterAgain = "goldmonster.again";
// The gold-monster window on its list of monsters, for the entrance the route is given (1 the home
// screen, 2 a goods' source, 3 the world map); kMonsterListAlone hides the screen below.
const char* const kMonsterList = "goldmonster.list";
const char* const kMonsterListAlone = "goldmonster.list.alone";
// The profile of the player the profile manager read: the chat gives way to it, also when the profile is
// not shown; the profile opens, or turns to its friend page when open, if the route is given 1.
const char* const kPlayerProfile = "playerprofile";
}  // namespace BoardName

// What a route opens its board with: one number (a player's id, a tab, an entrance), or for the shop's
// exchange the tab of the shop window and the exchange shop on it, which only go together.
struct BoardArg
{
    BoardArg(long long llNumber = 0) : llValue(llNumber) {}
    static BoardArg shopPage(int nTab, int nExchange)
    {
        BoardArg arg(nTab);
        arg.nExchange = nExchange;
        return arg;
    }

    long long llValue = 0;
    int nExchange = 0;
};

namespace BoardRoutes {
// Opens the board the name stands for, with the argument its route takes (0 when it takes none). False,
// with a logged error, for a name no route has.
bool open(const char* pszName, const BoardArg& arg = BoardArg());
// Adds the boards of the main scene to it in their fixed order, the home screen first.
void addMainSceneBoards(IGameScene& scene);
}  // namespace BoardRoutes

#endif
