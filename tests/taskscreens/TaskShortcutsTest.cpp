// Where each goto value of a daily and a loop cell leads: the request it sends or the board it opens.
#include "TaskScreenWorld.h"

#include <algorithm>
#include <cctype>

#include "Common/Singleton.h"
#include "CoreData/KeyValue.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameActivity/TaskShortcuts.h"
#include "GameModule/GameActivity/View/DailyTaskBoard.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameArena/View/ArenaPanel.h"
#include "GameModule/GameChat/View/ChatPanel.h"
#include "GameModule/GameEquip/View/EquipCtrl.h"
#include "GameModule/GameFriend/View/FriendPanel.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"
#include "GameModule/GameShop/View/ChargePanel.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopExchangeUIBoard.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameWorldMap/View/Map.h"
#include "SharedModule/RecordLookup.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameData/TableNames.h"
#include "support/AudioCalls.h"
#include "support/PostedHooks.h"

namespace {

template <class Board>
bool isOpen()
{
    Board* pBoard = Singleton<Board>::peekInstance();
    return pBoard && pBoard->isOpened();
}

// The boards a shortcut may open, by name, that are open now.
std::string openBoards()
{
    std::string strOpen;
    // Names are joined in the order of the calls below, not of opening, so expected lists must
    // follow it: ChatPanel before MainUIPanel, whichever came first.
    const auto add = [&strOpen](bool bOpen, const char* pszName) {
        if (bOpen) strOpen += (strOpen.empty() ? "" : ",") + std::string(pszName);
    };
    add(isOpen<GoldMonst>(), "GoldMonst");
    add(isOpen<ChargePanel>(), "ChargePanel");
    add(isOpen<EquipCtrl>(), "EquipCtrl");
    add(isOpen<LimitActivity>(), "LimitActivity");
    add(isOpen<Map>(), "Map");
    add(isOpen<Team>(), "Team");
    add(isOpen<FriendPanel>(), "FriendPanel");
    add(isOpen<ChatPanel>(), "ChatPanel");
    add(isOpen<ArenaPanel>(), "ArenaPanel");
    add(isOpen<LuckyDraw>(), "LuckyDraw");
    MallShopPanel* pShops = Singleton<MallShopPanel>::peekInstance();
    const bool bExchange = pShops && pShops->getExchangeBoard() && pShops->getExchangeBoard()->isOpened();
    // The name carries the tab and the exchange type, as in "ExchangeShop2/5", so a shop opened on
    // another tab fails the comparison. It is built even when the shop is closed, since arguments
    // are evaluated before the call; the temporary string lives until add() has returned, and
    // add() copies what it needs.
    add(bExchange, ("ExchangeShop" + std::to_string(Singleton<EquipTowerManager>::instance()->getExchangeTabId()) + "/" +
                    std::to_string(Singleton<EquipTowerManager>::instance()->getShopExchangeType()))
                       .c_str());
    add(isOpen<MainUIPanel>(), "MainUIPanel");
    add(isOpen<DailyTaskBoard>(), "DailyTaskBoard");
    return strOpen;
}

class TaskShortcutsTest : public TaskScreenWorld
{
protected:
    TaskShortcutsTest() { Singleton<GameNotify>::instance()->addNotifyInterface(&m_hooks); }
    // m_hooks is registered by address and ends before the base destructor closes the boards, so
    // it has to leave the list here; a hook posted by that closing would otherwise reach a dead
    // object.
    ~TaskShortcutsTest() override { Singleton<GameNotify>::instance()->removeNotifyInterface(&m_hooks); }

    // The requests and the boards a shortcut leads to, as "requests | boards".
    std::string follow(int nGoto, TaskShortcuts::Owner owner)
    {
        // Drops what earlier steps sent, so the result holds this shortcut's requests alone.
        takeRequests();
        TaskShortcuts::go(nGoto, owner);
        // Twenty frames let a board open and send its own requests, which count too: goto 20 on a
        // loop cell gives "14.1,14.1 | FriendPanel".
        m_harness.step(20);
        std::string strRequests;
        for (const std::string& strRequest : takeRequests()) strRequests += (strRequests.empty() ? "" : ",") + strRequest;
        const std::string strResult = strRequests + " | " + openBoards();
        closeAll();
        return strResult;
    }

    testsupport::PostedHooks m_hooks;
};

TEST_F(TaskShortcutsTest, EachGotoOfEitherCellLeadsToItsPlace)
{
    const struct
    {
        // Goto 9 is left out, since its daily result hangs on the tutorial and has a test of its
        // own below. The two columns part only at 20, 21 and 22; 0, 23 and -1 lead nowhere on
        // either cell.
        int m_nGoto;
        const char* m_pszDaily;
        const char* m_pszLoop;
    } cases[] = {
        {0, " | ", " | "},
        {1, "1.7 00 | ", "1.7 00 | "},
        // The gold-monster window asks for the tower's state, whose reply opens nothing (below).
        {2, "15.6 | ", "15.6 | "},
        {3, "19.1 | ", "19.1 | "},
        {4, "15.6 | ", "15.6 | "},
        {5, "16.1 | ", "16.1 | "},
        // The recharge window asks for the VIP gift, the time dungeons for their stages.
        {6, "23.3 | ChargePanel", "23.3 | ChargePanel"},
        {7, " | EquipCtrl", " | EquipCtrl"},
        {8, "9.1 01 | ", "9.1 01 | "},
        {10, "9.1 02 | ", "9.1 02 | "},
        {11, "25.1 01 | LimitActivity", "25.1 01 | LimitActivity"},
        {12, " | EquipCtrl", " | EquipCtrl"},
        {13, "26.1 | ", "26.1 | "},
        {14, "26.1 | ", "26.1 | "},
        {15, "26.1 | ", "26.1 | "},
        // With the stage kind last entered (hell, just above).
        {16, "9.1 02 | ", "9.1 02 | "},
        {17, "1.7 01 | ", "1.7 01 | "},
        {18, " | EquipCtrl", " | EquipCtrl"},
        {19, " | ExchangeShop2/5", " | ExchangeShop2/5"},
        {20, " | ", "14.1,14.1 | FriendPanel"},
        // The home screen asks for what it shows; only the boards are compared ("*").
        {21, " | ", "* | ChatPanel,MainUIPanel"},
        {22, " | ", " | DailyTaskBoard"},
        {23, " | ", " | "},
        {-1, " | ", " | "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nGoto);
        EXPECT_EQ(follow(c.m_nGoto, TaskShortcuts::kDailyCell), c.m_pszDaily);
        const std::string strLoop = follow(c.m_nGoto, TaskShortcuts::kLoopCell);
        if (c.m_pszLoop[0] == '*') {
            // Both sides are cut at the separator: "* | ChatPanel,MainUIPanel" without its first
            // character is " | ChatPanel,MainUIPanel", and the result loses all before its first "
            // | ". follow() writes the separator even with no request, so find() succeeds.
            EXPECT_EQ(strLoop.substr(strLoop.find(" | ")), std::string(c.m_pszLoop).substr(1));
        } else {
            EXPECT_EQ(strLoop, c.m_pszLoop);
        }
    }
    // 24 rows on two cells make 48 clicks. Gotos that lead nowhere click as well, and opening or
    // closing the boards must add none of this sound.
    EXPECT_EQ(takeAudioCalls("playEffect", "audio/click.mp3"), 2 * static_cast<int>(std::size(cases)))
        << "every button sounds";
}

TEST_F(TaskShortcutsTest, TheEquipmentShortcutsOpenTheWindowOnTheirOwnTab)
{
    // Each pair is a goto and the enter type it must set. The table above sees EquipCtrl for all
    // three and can't tell them apart.
    const std::pair<int, int> cases[] = {{7, 1}, {12, 3}, {18, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        TaskShortcuts::go(c.first, TaskShortcuts::kLoopCell);
        m_harness.step(20);
        EXPECT_EQ(Singleton<EquipCtrl>::instance()->getEnterType(), c.second);
        closeAll();
    }
}

TEST_F(TaskShortcutsTest, TheLotteryOpensWhenItsInformationArrivesAndItsClosingBringsTheBoardBack)
{
    openDailyBoard();
    takeRequests();
    TaskShortcuts::go(13, TaskShortcuts::kDailyCell);
    // The lottery type is set at once, while the window waits for the reply. With no reply the
    // shortcut ends at "26.1 | ", as in the table above.
    EXPECT_EQ(Singleton<LuckDrawManager>::instance()->getEnterLotteryType(), 3);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"26.1"}));
    EXPECT_FALSE(isOpen<LuckyDraw>()) << "not before the information";
    // The information: present, value 0, result 0, no module.
    reply(26, 1, "01 01 00 00 00");
    m_harness.step(20);
    ASSERT_TRUE(isOpen<LuckyDraw>());
    // The window already knows where its closing leads; the close handler, called here as the
    // button would, has to bring back the daily board.
    EXPECT_EQ(Singleton<LuckyDraw>::instance()->getClosetype(), LuckyDraw::kCloseToDailyTasks);
    Singleton<LuckyDraw>::instance()->onCloseButton(nullptr);
    m_harness.step(20);
    EXPECT_FALSE(isOpen<LuckyDraw>());
    EXPECT_TRUE(isOpen<DailyTaskBoard>());
}

// The tower's state reaches the window through the gold-monster module: the tower opens on it.
TEST_F(TaskShortcutsTest, TheGoldMonsterShortcutsAskForTheTowersStateWhoseReplyOpensTheTower)
{
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    pGold->startRun();
    // Gotos 2 and 4 send the same request, so both are taken through the full exchange; the boards
    // are closed in between so that the second round opens the window anew.
    for (int nGoto : {2, 4}) {
        SCOPED_TRACE(nGoto);
        openDailyBoard();
        takeRequests();
        TaskShortcuts::go(nGoto, TaskShortcuts::kDailyCell);
        EXPECT_EQ(takeRequests(), (std::vector<std::string>{"15.6"}));
        // Command 6, present, no evil monster and no lucky draw: monster 0, end 0, hit points 0 of 0,
        // draw end 0.
        reply(15, 6, "06 01 00 00 00 00 00");
        m_harness.step(20);
        EXPECT_TRUE(isOpen<GoldMonst>());
        ASSERT_NE(Singleton<GoldMonst>::peekInstance(), nullptr);
        // The wait for the tower must end with the reply; the window being open would not show
        // that by itself.
        EXPECT_FALSE(Singleton<GoldMonst>::peekInstance()->isTowerPending());
        closeAll();
    }
    pGold->stopRun();
}

// The shipped daily and loop tasks once numbered their targets in row order: "Win one arena fight" went to
// the equipment tower. Each task's text names its place, and its goto leads there on its own cell, or is 0
// where no shortcut leads to it (the backpack, the mystical shop, the king, synthesis, and on a daily cell
// the friends, the chat and the daily tasks themselves).
TEST_F(TaskShortcutsTest, EveryShippedTaskGoesWhereItsTextSays)
{
    // Where the words of a task's text send the player, the first that the text holds.
    const std::pair<const char*, const char*> places[] = {
        {"arena", "arena"},
        {"elite stage", "elite stages"},
        {"time dungeon", "time dungeons"},
        {"time-limited dungeon", "time dungeons"},
        {"tower", "equipment tower"},
        {"gold monster", "gold monsters"},
        {"press gold", "gold purchase"},
        {"buy stamina", "stamina purchase"},
        {"send stamina", "friends"},
        {"stamina potion", ""},
        {"mystical shop", ""},
        {"lottery", "lottery"},
        {"chat", "chat"},
        {"say hello", "chat"},
        {"king", ""},
        {"summon", "heroes"},
        {"raise", "heroes"},
        {"synthesise", ""},
        {"recharge", "recharge"},
        {"refine", "equipment refine"},
        {"smelt", "equipment smelt"},
        {"enhance", "equipment upgrade"},
        {"sweep", "normal stages"},
        {"stage", "normal stages"},
        {"monsters", "normal stages"},
        {"daily task", "daily tasks"},
    };
    // Where each goto leads (the shortcut table, checked against the code above).
    const auto screenOf = [](int nGoto, TaskShortcuts::Owner owner) -> std::string {
        // Indexed by goto: 20 entries for 0 to 19, with the empty text at 0 for no shortcut. An
        // entry put in or taken out moves the gotos after it and also the start of the loop-only
        // list, which begins at this table's size.
        static const char* const kShared[] = {"",
                                              "gold purchase",
                                              "gold monsters",
                                              "equipment tower",
                                              "gold monsters",
                                              "arena",
                                              "recharge",
                                              "equipment upgrade",
                                              "elite stages",
                                              "normal stages",
                                              "hell stages",
                                              "time dungeons",
                                              "equipment smelt",
                                              "lottery",
                                              "lottery",
                                              "lottery",
                                              "heroes",
                                              "stamina purchase",
                                              "equipment refine",
                                              "exchange shop"};
        static const char* const kLoopOnly[] = {"friends", "chat", "daily tasks"};
        if (nGoto >= 0 && nGoto < static_cast<int>(std::size(kShared))) return kShared[nGoto];
        // Goto 20 gives 0 (friends), 21 gives 1 (chat), 22 gives 2 (daily tasks). For -1 it is
        // -21, which the range check below turns away; a daily cell gets the empty text for all of
        // these.
        const int nLoop = nGoto - static_cast<int>(std::size(kShared));
        if (owner == TaskShortcuts::kLoopCell && nLoop >= 0 && nLoop < static_cast<int>(std::size(kLoopOnly)))
            return kLoopOnly[nLoop];
        return "";
    };
    const std::pair<const char*, TaskShortcuts::Owner> tables[] = {{DailyTask, TaskShortcuts::kDailyCell},
                                                                   {LoopTaskConfig, TaskShortcuts::kLoopCell}};
    for (const auto& table : tables) {
        int nRows = 0;
        forEachGameRecord<TaskConfig>(table.first, [&](TaskConfig* pTask) {
            ++nRows;
            // Name and description are searched together in lower case, so a key matches whichever
            // of the two holds it.
            std::string strText = pTask->getName() + " " + pTask->getDescribtion();
            // The character goes through unsigned char, as tolower() is undefined for a negative
            // value, which bytes beyond ASCII can have in a plain char.
            std::transform(strText.begin(), strText.end(), strText.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            SCOPED_TRACE(std::string(table.first) + " " + std::to_string(pTask->getTaskId()) + ": " + strText);
            // The first key in table order wins, not the first in the text, so narrow keys must
            // stand before broad ones: a text with "elite stage" also holds "stage" and would
            // otherwise be sent to the normal stages.
            const auto place = std::find_if(std::begin(places), std::end(places), [&strText](const auto& entry) {
                return strText.find(entry.first) != std::string::npos;
            });
            ASSERT_NE(place, std::end(places)) << "no place is known for the text";
            // A place the cell has no shortcut to is left at goto 0.
            std::string strWanted = place->second;
            bool bReachable = false;
            // Tries the gotos from 1 to the last loop-only one. "friends" is found at 20 for a
            // loop cell but nowhere for a daily cell, so there the wanted place is cleared.
            for (int nGoto = 1; nGoto <= 22; ++nGoto) bReachable = bReachable || screenOf(nGoto, table.second) == strWanted;
            if (!bReachable) strWanted.clear();
            // Places are compared, not numbers: gold monsters pass with goto 2 or 4, the lottery
            // with 13, 14 or 15.
            EXPECT_EQ(screenOf(pTask->getGoto(), table.second), strWanted);
            // A goto such as 20 on a daily cell also names the empty place and passes the check
            // above, so the 0 is asked for by itself.
            if (strWanted.empty()) {
                EXPECT_EQ(pTask->getGoto(), 0);
            }
        });
        // Guards against a table that gave no rows, with which the checks above would pass without
        // having run.
        EXPECT_GT(nRows, 0) << table.first << " has rows";
    }
}

TEST_F(TaskShortcutsTest, TheArenaOpensWhenItsPageArrivesWhileTheBoardIsShown)
{
    openDailyBoard();
    takeRequests();
    TaskShortcuts::go(5, TaskShortcuts::kLoopCell);
    EXPECT_EQ(takeRequests(), (std::vector<std::string>{"16.1"}));
    EXPECT_FALSE(isOpen<ArenaPanel>());
    // The page's arrival is told to the listeners directly, with no reply bytes; in the table
    // above goto 5 stops at the request because no page comes.
    Singleton<ArenaManager>::instance()->getArenaNotify().notifyInterface([](IArenaUpdate* p) { p->backArenaMainPage(); });
    m_harness.step(20);
    EXPECT_TRUE(isOpen<ArenaPanel>());
}

TEST_F(TaskShortcutsTest, TheTeamIsReadiedButNotOpenedAndTheStagesEnterWithTheFlag)
{
    follow(16, TaskShortcuts::kDailyCell);
    ASSERT_NE(Singleton<Team>::peekInstance(), nullptr);
    EXPECT_EQ(Singleton<Team>::peekInstance()->getEnterType(), 1);
    EXPECT_FALSE(Singleton<Team>::peekInstance()->isOpened());
}

TEST_F(TaskShortcutsTest, TheDailyCampaignShortcutFollowsTheTutorialUntilItsLastStep)
{
    const struct
    {
        // Step 0 means the guide step is left as the fixture has it. 6017 and 6018 are the two
        // sides of the limit: at 6017 the daily cell opens the map and posts one hook, at 6018 the
        // map stays shut and no hook comes.
        int m_nStep;
        const char* m_pszResult;
        int m_nHooks;
    } cases[] = {{0, "9.1 00 | Map", 1}, {6017, "9.1 00 | Map", 1}, {6018, "9.1 00 | ", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nStep);
        if (c.m_nStep) setGuideStep(c.m_nStep);
        m_hooks.clear();
        EXPECT_EQ(follow(9, TaskShortcuts::kDailyCell), c.m_pszResult);
        EXPECT_EQ(m_hooks.count("DialyTaskCell::onButton-ButtonGo"), c.m_nHooks);
    }
    EXPECT_EQ(follow(9, TaskShortcuts::kLoopCell), "9.1 00 | ") << "the loop cell enters at once";
}

}  // namespace
