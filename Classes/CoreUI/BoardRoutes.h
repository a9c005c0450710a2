#ifndef COREUI_BOARDROUTES_H
#define COREUI_BOARDROUTES_H

#include <functional>
#include <string>
#include <utility>

class Goods;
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
// The own king's rises, over the king's window, for the king whose id the route is given: kKingStarRise its
// next star, kKingTopStar the board of its top star, kKingQualityRise its next quality.
const char* const kKingStarRise = "mstking.starrise";
const char* const kKingTopStar = "mstking.topstar";
const char* const kKingQualityRise = "mstking.qualityrise";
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
// The world map after the player's enter reply for the position whose id the route is given: turned to the
// stage after it when the map is open, else opened with the screen below hidden.
const char* const kMapAfterEnter = "map.enter";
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
// As kMonsterListAlone, opened from the home screen: the world map no longer counts as its opener.
const char* const kMonsterListFromHome = "goldmonster.list.home";
// The profile of the player the profile manager read: the chat gives way to it, also when the profile is
// not shown; the profile opens, or turns to its friend page when open, if the route is given 1.
const char* const kPlayerProfile = "playerprofile";
// The card of any goods, over any screen: the route takes BoardArg::goodsCard(page, goods).
const char* const kGoodsCard = "goods.card";
// The equipment window over the screen on the piece and for the enter type the route takes
// (BoardArg::equipment).
const char* const kEquipmentOf = "equipment.of";
// The rise of the player's VIP level, celebrated over the screen.
const char* const kVipLevelUp = "vip.levelup";
// The stories. kStoryBeginPlay plays the opening fight's dialogue whose value the route is given, over
// the screen; kStoryReplay replays a task's dialogues, the trigger ids joined by "|" in the route's text.
// kStoryBeforeFight and kStoryAfterWin play the dialogue due before the selected stage's fight or after
// its win, with the screen below hidden, and open nothing when none is due. Each runs the route's
// closing callback when its board closes.
const char* const kStoryBeginPlay = "story.beginplay";
const char* const kStoryReplay = "story.replay";
const char* const kStoryBeforeFight = "story.beforefight";
const char* const kStoryAfterWin = "story.afterwin";
// The world map again, over the screen, when it was the map that opened the gold monster; nothing opens
// otherwise.
const char* const kMapBackFromMonster = "map.back.goldmonster";
// The short animation between the opening battle and the first home screen, over the screen; the home
// screen's guide starts when it ends.
const char* const kOpenEyes = "openeyes";
// Boards that no control opens in play, by name for the scenarios that show every board: the unlock board
// of the monster king whose id the route is given (the king view never shows the box of its opener), the
// board of the synthesis recipe whose id the route is given (the synthesis screen makes no recipe boxes),
// and the gold-monster window on an evil monster's screen, showing the module's fight record (no opener
// asks for that screen).
const char* const kKingUnlock = "mstking.unlock";
const char* const kSynthesisRecipe = "synthesis.recipe";
const char* const kEvilMonsterScreen = "goldmonster.variation";
}  // namespace BoardName

// The pages of the goods card.
namespace GoodsCardPage {
// The player's own goods, with buttons.
const int kItem = 0;
const int kEquip = 1;
// Never asked for: the equipment page turns into it when there is a worn piece to compare with.
const int kCompare = 2;
// Pages without buttons, as links and other players' goods show them.
const int kItemCard = 3;
const int kEquipCard = 4;
}  // namespace GoodsCardPage

// What a route opens its board with: one number (a player's id, a tab, an entrance, a page), for the
// shop's exchange the tab of the shop window and the exchange shop on it, which only go together, the
// goods a board shows, the text of ids a board looks up, and what runs when the board closes. The goods
// need only live through the call: the board keeps what it shows.
struct BoardArg
{
    BoardArg(long long llNumber = 0) : llValue(llNumber) {}
    static BoardArg shopPage(int nTab, int nExchange)
    {
        BoardArg arg(nTab);
        arg.nExchange = nExchange;
        return arg;
    }
    // The goods on a page of the goods card (GoodsCardPage).
    static BoardArg goodsCard(int nPage, Goods* pGoods)
    {
        BoardArg arg(nPage);
        arg.pGoods = pGoods;
        return arg;
    }
    // A piece of equipment (or none) and the way the equipment window is entered.
    static BoardArg equipment(Goods* pEquip, int nEnterType)
    {
        BoardArg arg(nEnterType);
        arg.pGoods = pEquip;
        return arg;
    }
    // The number, and what runs when the opened board closes.
    static BoardArg closing(std::function<void()> onClosed, long long llNumber = 0)
    {
        BoardArg arg(llNumber);
        arg.onClosed = std::move(onClosed);
        return arg;
    }
    static BoardArg text(std::string strText)
    {
        BoardArg arg;
        arg.strText = std::move(strText);
        return arg;
    }

    long long llValue = 0;
    int nExchange = 0;
    Goods* pGoods = nullptr;
    std::string strText;
    std::function<void()> onClosed;
};

namespace BoardRoutes {
// Opens the board the name stands for, with the argument its route takes (0 when it takes none). False,
// with a logged error, for a name no route has; false, quietly, from a route that found nothing due to
// open (the stories before a fight and after a win, the map back from the gold monster).
bool open(const char* pszName, const BoardArg& arg = BoardArg());
// Adds the boards of the main scene to it in their fixed order, the home screen first.
void addMainSceneBoards(IGameScene& scene);
// Switches to the main scene through the game's load; onEntered, when given, runs once on its entry.
void enterMainScene(const std::function<void()>& onEntered = nullptr);
}  // namespace BoardRoutes

#endif
