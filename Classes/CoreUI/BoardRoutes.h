#ifndef COREUI_BOARDROUTES_H
#define COREUI_BOARDROUTES_H

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

class Goods;
class IGameScene;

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

// The boards one feature opens of another. A feature opens another feature's board through its route,
// never through the board's header: it makes the route's argument, one type per route below, and hands
// it to BoardRoutes::open. The composition root, which knows every board, holds a row for each route:
// its name (the scenarios' `open NAME`), how its argument is read from a scenario's text, and what it
// opens. A variant of a route (over the screen that opens it or alone, on another page, closed first)
// is a field of its argument, not another route.
namespace routes {

// The mail window on the system box.
struct Mail
{
};
// The mail window's writing board, to that player.
struct MailWrite
{
    long long llPlayerId = 0;
};
// The activity window over the screen that opens it. On a tab it opens on that tab, and is pushed only
// when it is not open yet; on kLastTab it is pushed again as it was.
struct Activity
{
    static const int kLastTab = -1;
    int nTab = kLastTab;
};
// The seven-day login board over the screen that opens it.
struct WeekLogin
{
};
// The daily tasks, over the screen that opens them or alone (the screen below hidden).
struct DailyTasks
{
    enum Style
    {
        kOver,
        kAlone
    } style = kOver;
};
// The recharge frame: alone, over the screen that opens it (with the loading tip, or quietly without
// it), or closed first if it is open and then over the screen again; on the page it showed last (the VIP
// rights page until the recharge button turns it) or on its recharge page.
struct Charge
{
    enum Style
    {
        kAlone,
        kOver,
        kQuiet,
        kAgain
    } style = kAlone;
    enum Page
    {
        kLastPage,
        kRechargePage
    } page = kLastPage;
};
// The arena window over the screen that opens it; again, it is closed if it is open and its page is
// asked for again: the page's reply opens it.
struct Arena
{
    enum Style
    {
        kOver,
        kAgain
    } style = kOver;
};
// The battle space (arena and gold monsters) with the screen below hidden.
struct Battlespace
{
};
// The backpack over the screen that opens it; from the home screen it hides the screen below and clears
// the backpack's news.
struct Backpack
{
    enum Opener
    {
        kAnyScreen,
        kHomeScreen
    } opener = kAnyScreen;
};
// The monster king's window, over the screen that opens it or alone.
struct MstKing
{
    enum Style
    {
        kOver,
        kAlone
    } style = kOver;
};
// A rise of the own king, over the king's window: its next star, the board of its top star, or its next
// quality.
struct KingRise
{
    int nKingId = 0;
    enum Rise
    {
        kStar,
        kTopStar,
        kQuality
    } rise = kStar;
};
// The time-limited activities, over the screen that opens them or alone; on a tab, or on the one they
// showed last.
struct LimitActivity
{
    static const int kLastTab = -1;
    enum Style
    {
        kOver,
        kAlone
    } style = kOver;
    int nTab = kLastTab;
};
// The talents of the unit the talent manager holds, with the screen below hidden.
struct Potential
{
};
// The equipment window over the screen, entered that way (its enter type), on the piece it was on.
struct Equipment
{
    int nEnterType = 0;
};
// The equipment window entered from the home screen's forge button, with no equipment chosen.
struct Forge
{
};
// The equipment window over the screen on that piece (or none), entered that way. The piece need only
// live through the call.
struct EquipmentPiece
{
    Goods* pPiece = nullptr;
    int nEnterType = 0;
};
// The synthesis window with the screen below hidden.
struct Synthesis
{
};
// The world map on that stage.
struct StageMap
{
    int nStageId = 0;
};
// The world map after the player's enter reply for that position: turned to the stage after it when the
// map is open, else opened with the screen below hidden.
struct MapAfterEnter
{
    long long llPositionId = 0;
};
// The world map again, over the screen, when it was the map that opened the gold monster; nothing opens
// otherwise.
struct MapBackFromMonster
{
};
// The team board as the tasks enter it: the stage entry of the map's current kind is asked for, and its
// reply opens the board.
struct TeamFromTasks
{
};
// The friends' window, over the screen that opens it or alone.
struct Friends
{
    enum Style
    {
        kOver,
        kAlone
    } style = kOver;
};
// The chat over the screen that opens it; over the home screen, that is brought to the top first.
struct Chat
{
    enum Over
    {
        kOpener,
        kHomeScreen
    } over = kOpener;
};
// The player's own leave messages, on the profile panel's list board.
struct OwnMessages
{
};
// The rankings with the screen below hidden.
struct Ranking
{
};
// The achievements with the screen below hidden.
struct Achievements
{
};
// The settings over the screen, without a loading tip.
struct Settings
{
};
// The lottery window over the screen that opens it; it brings the daily tasks back when it closes if
// they opened it.
struct Lottery
{
    enum Back
    {
        kNothing,
        kDailyTasks
    } back = kNothing;
};
// The story tasks with the screen below hidden.
struct StoryTasks
{
};
// The equipment tower's window over the screen that opens it.
struct EquipTower
{
};
// The shop window on the gold-monster shop, the star shop or the mystic shop.
struct Shop
{
    enum Page
    {
        kGoldMonster,
        kStars,
        kMystic
    } page = kMystic;
};
// The shop window on an exchange shop: the tab of the shop window and the exchange shop on it, which
// only go together.
struct ShopExchange
{
    int nTab = 0;
    int nExchange = 0;
};
// The gold-monster window with the screen below hidden; again, it is closed if it is open and opened
// over the screen.
struct GoldMonster
{
    enum Style
    {
        kAlone,
        kAgain
    } style = kAlone;
};
// The gold-monster window on its list of monsters, for the entrance it is opened from (1 the home screen,
// 2 a goods' source, 3 the world map): over the screen, alone, or alone from the home screen (the world
// map no longer counts as its opener).
struct MonsterList
{
    int nEntrance = 0;
    enum Style
    {
        kOver,
        kAlone,
        kAloneFromHome
    } style = kOver;
};
// The gold-monster window on an evil monster's screen, showing the module's fight record (no opener asks
// for that screen; the scenarios that show every board open it).
struct EvilMonsterScreen
{
};
// The profile of the player the profile manager read: the chat gives way to it, also when it is not
// shown; shown, the profile opens, or turns to its friend page when open.
struct PlayerProfile
{
    enum Show
    {
        kChatOnly,
        kShown
    } show = kShown;
};
// The card of any goods, over any screen, on that page (GoodsCardPage). The goods need only live
// through the call: the board keeps what it shows.
struct GoodsCard
{
    int nPage = GoodsCardPage::kItemCard;
    Goods* pGoods = nullptr;
};
// The rise of the player's VIP level, celebrated over the screen.
struct VipLevelUp
{
};
// The opening fight's dialogue of that value, over the screen; onClosed runs when its board closes.
struct StoryBeginPlay
{
    int nDialogue = 0;
    std::function<void()> onClosed;
};
// A task's dialogues replayed over the screen, the trigger ids joined by "|"; onClosed runs when its
// board closes.
struct StoryReplay
{
    std::string strTriggerIds;
    std::function<void()> onClosed;
};
// The dialogue due before the selected stage's fight, with the screen below hidden; nothing opens when
// none is due. onClosed runs when its board closes.
struct StoryBeforeFight
{
    std::function<void()> onClosed;
};
// The dialogue due after the selected stage's win, as StoryBeforeFight.
struct StoryAfterWin
{
    std::function<void()> onClosed;
};
// The short animation between the opening battle and the first home screen, over the screen; the home
// screen's guide starts when it ends.
struct OpenEyes
{
};
// The unlock board of that monster king (no control opens it in play: the king view never shows the box
// of its opener; the scenarios that show every board open it).
struct KingUnlock
{
    int nKingId = 0;
};
// The board of that synthesis recipe (the synthesis screen makes no recipe boxes; opened as KingUnlock).
struct SynthesisRecipe
{
    int nRecipeId = 0;
};

}  // namespace routes

namespace BoardRoutes {

// A route's row, as tools and tests see it: its name, the form of its text argument after the name
// ("" for none, else as ":STAGE" or "[:alone]"), and its argument's type.
struct RouteRow
{
    const char* pszName;
    const char* pszForm;
    const std::type_info* type;
};

// What open calls: the route, of that type, opened by the row of its type.
bool openRoute(const std::type_info& type, const void* pRoute);
// Opens the route's board, by the composition root's row of the route's type. False, with a logged error,
// for a type no row has; false, quietly, from a route that found nothing due to open (the stories before
// a fight and after a win, the map back from the gold monster).
template <class Route>
bool open(const Route& route)
{
    return openRoute(typeid(Route), &route);
}

// The route written as a scenario writes it, NAME or NAME:ARG (the row's form), opened: false with why
// for a name no row has, an argument the row cannot read, or a route that opened nothing.
bool openNamed(const std::string& strRoute, std::string& strWhy);
// Whether the row of the route so written can read its argument, without opening anything: false with why.
bool readsNamed(const std::string& strRoute, std::string& strWhy);
// Every row, in the table's order.
std::vector<RouteRow> rows();

// Adds the boards of the main scene to it in their fixed order, the home screen first.
void addMainSceneBoards(IGameScene& scene);

// Switches to the main scene through the game's load; onEntered, when given, runs once on its entry.
void enterMainScene(const std::function<void()>& onEntered = nullptr);
}  // namespace BoardRoutes

#endif
