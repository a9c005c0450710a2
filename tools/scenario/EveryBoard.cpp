/*
 * Takes the running game to a named board and back towards the home screen, and checks that the
 * layouts of the UI folder are all accounted for. The layouts on disk are gathered by walking the
 * folder, and their names are held against the names the caller has swept and against a table of
 * layouts left out, each with its reason. The names must be spelled alike in all three, since they
 * are matched as whole strings. Opening and closing act on the game's own board controller and do
 * not wait for the screen to follow, so the caller has to look again afterwards.
 */
#include "EveryBoard.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreUI/BoardRoutes.h"
#include "CoreUI/UIBoard.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "ScreenQuery.h"
#include "cocos2d.h"

USING_NS_CC;

namespace scenario {

namespace {

// Compared with what boardLayout returns, so it is spelled as a layout name, with its folder and
// without the extension.
const char* const kHomeLayout = "MainUI/MainUI";
// A layout the UI folder surely holds, to find the folder by.
const char* const kKnownLayout = "MainUI/MainUI.ExportJson";
// The dot belongs to both extensions, because std::filesystem returns an extension with its dot
// and the comparison is exact, capitals included.
const char* const kExportExtension = ".ExportJson";
const char* const kOldExportExtension = ".json";
// The quotes are part of the text searched for, so only the whole key matches, not a longer word
// that contains it.
const char* const kWidgetTreeKey = "\"widgetTree\"";

// An entry's layout is spelled as uiLayouts gives it: the folder, a forward slash and the file's
// name, with ".json" kept for the old exports, as in "NetTipBoard/NetTipBoard.json".
// everyBoardFaults holds the table to the folder and to the sweep both ways: an entry has to go
// once this run sweeps its layout, and has to follow a layout file that is renamed or deleted. The
// reason is printed in the fault when a listed layout turns out to be swept.
const std::vector<UnsweptLayout> kUnswept = {
    // Swept by the scenarios that reach them, each in the state it needs.
    {"ClientSetConfig/ConfirmDilaog", "its OK leaves this run's world for the login: home-screen.scenario sweeps it"},
    {"AchievementBoard/Combination", "reached by taps from a board, in a state this run does not set up: pet-achievements.scenario sweeps it"},
    {"Activity/LoopTaskItem", "reached by taps from a board, in a state this run does not set up: daily-tasks.scenario sweeps it"},
    {"Activity/LoopTaskNode", "reached by taps from a board, in a state this run does not set up: daily-tasks.scenario sweeps it"},
    {"Arena/ArenaBuyTimes", "reached by taps from a board, in a state this run does not set up: arena-boards.scenario sweeps it"},
    {"Arena/ArenaMedal", "reached by taps from a board, in a state this run does not set up: arena-boards.scenario sweeps it"},
    {"Arena/ArenaMedalWidget", "reached by taps from a board, in a state this run does not set up: arena-boards.scenario sweeps it"},
    {"Arena/ArenaPlayer", "reached by taps from a board, in a state this run does not set up: arena-boards.scenario sweeps it"},
    {"Arena/ArenaSlogan", "reached by taps from a board, in a state this run does not set up: arena-boards.scenario sweeps it"},
    {"ArenaFormat/FormatCompDepense", "reached by taps from a board, in a state this run does not set up: arena-defence.scenario sweeps it"},
    {"ArenaFormat/FormatViewDepense", "reached by taps from a board, in a state this run does not set up: arena-defence.scenario sweeps it"},
    {"BackPackBoard/SellItem", "reached by taps from a board, in a state this run does not set up: backpack-equipment.scenario sweeps it"},
    {"BackPackBoard/UseItemGroupBoard", "reached by taps from a board, in a state this run does not set up: equipment-window.scenario sweeps it"},
    {"EquipCtrl/EquipCtrlRefineComp", "reached by taps from a board, in a state this run does not set up: equipment-upgrade.scenario sweeps it"},
    {"EquipCtrl/EquipCtrlRuleRemark", "reached by taps from a board, in a state this run does not set up: equipment-window.scenario sweeps it"},
    {"EquipCtrl/EquipCtrlSmeltComp", "reached by taps from a board, in a state this run does not set up: equipment-upgrade.scenario sweeps it"},
    {"EquipCtrl/EquipCtrlTransferComp", "reached by taps from a board, in a state this run does not set up: equipment-upgrade.scenario sweeps it"},
    {"EquipTower/EquipTowerFormatAlter", "reached by taps from a board, in a state this run does not set up: equipment-tower-editor.scenario sweeps it"},
    {"EquipTower/EquipTowerFormatMainView", "reached by taps from a board, in a state this run does not set up: equipment-tower-editor.scenario sweeps it"},
    {"EquipTower/EquipTowerResetTip", "reached by taps from a board, in a state this run does not set up: equipment-tower.scenario sweeps it"},
    {"FightUI/FightUI", "shown in a fight, not in the main scene this run plays in: 4-stage-fight.scenario sweeps it"},
    {"Friend/FriendApplyConfirm", "reached by taps from a board, in a state this run does not set up: friends.scenario sweeps it"},
    {"Friend/FriendApplyItem", "reached by taps from a board, in a state this run does not set up: friends.scenario sweeps it"},
    {"Friend/FriendMoreControl", "reached by taps from a board, in a state this run does not set up: friends.scenario sweeps it"},
    {"Friend/FriendRecItem", "reached by taps from a board, in a state this run does not set up: friends.scenario sweeps it"},
    {"Friend/FriendRemoveConfirm", "reached by taps from a board, in a state this run does not set up: friends.scenario sweeps it"},
    {"GoodsInfoNode/EquipInfoHead", "reached by taps from a board, in a state this run does not set up: backpack-equipment.scenario sweeps it"},
    {"GoodsInfoNode/GoodsInfoBtns", "reached by taps from a board, in a state this run does not set up: backpack-equipment.scenario sweeps it"},
    {"GuiderDialogue/GuiderDialogue", "the guide's dialogue, shown while a guide runs: guide-groups-12-17.scenario sweeps it"},
    {"Loading2/SceneSwitchLoad", "shown in a fight, not in the main scene this run plays in: 4-stage-fight.scenario sweeps it"},
    {"LuckyDraw/LuckyDrawDetail", "reached by taps from a board, in a state this run does not set up: lottery.scenario sweeps it"},
    {"LuckyDraw/LuckyDrawModule", "reached by taps from a board, in a state this run does not set up: lottery.scenario sweeps it"},
    {"LuckyDraw/LuckyDrawResult", "reached by taps from a board, in a state this run does not set up: lottery.scenario sweeps it"},
    {"Mail/MailReadTipBoard", "reached by taps from a board, in a state this run does not set up: mail.scenario sweeps it"},
    {"MainUI/BuyTiliTipBoard", "reached by taps from a board, in a state this run does not set up: players-day.scenario sweeps it"},
    {"MainUI/Press", "reached by taps from a board, in a state this run does not set up: players-day.scenario sweeps it"},
    {"NetTipBoard/NetTipBoard.json", "the network box, shown when the server drops the player: relogin.scenario sweeps it"},
    {"OtherPlayer/MsgListItem", "reached by taps from a board, in a state this run does not set up: leave-messages.scenario sweeps it"},
    {"OtherPlayer/OtherMainUI", "reached by taps from a board, in a state this run does not set up: friends.scenario sweeps it"},
    {"OtherPlayer/OtherPlayerDetail", "reached by taps from a board, in a state this run does not set up: hero-sheet-hosts.scenario sweeps it"},
    {"OtherPlayer/ViewMsgBoard", "reached by taps from a board, in a state this run does not set up: leave-messages.scenario sweeps it"},
    {"OtherPlayer/WriteMsgBoard", "reached by taps from a board, in a state this run does not set up: profile.scenario sweeps it"},
    {"ResBar/GainItemAct", "reached by taps from a board, in a state this run does not set up: activity.scenario sweeps it"},
    {"Shop/ExchangeBuyBoard", "reached by taps from a board, in a state this run does not set up: shops.scenario sweeps it"},
    {"Shop/ShopBuyTipBoard", "reached by taps from a board, in a state this run does not set up: shops.scenario sweeps it"},
    {"Task/TaskMain", "reached by taps from a board, in a state this run does not set up: story-tasks.scenario sweeps it"},
    {"Team/Obtain", "reached by taps from a board, in a state this run does not set up: hero-growth.scenario sweeps it"},
    {"Team/ObtainItem", "reached by taps from a board, in a state this run does not set up: hero-growth.scenario sweeps it"},
    {"Team/SummonDialog", "reached by taps from a board, in a state this run does not set up: guide-groups-7-11.scenario sweeps it"},
    {"Team/TeamPlayerPanel", "reached by taps from a board, in a state this run does not set up: guide-groups-12-17.scenario sweeps it"},
    {"Team/UpgradeQuality", "reached by taps from a board, in a state this run does not set up: guide-groups-7-11.scenario sweeps it"},
    {"Team/UpgradeStarItem", "reached by taps from a board, in a state this run does not set up: guide-groups-7-11.scenario sweeps it"},
    {"Team/UpgradeStarNormal", "reached by taps from a board, in a state this run does not set up: hero-growth.scenario sweeps it"},
    {"TipBoard/TipBoard", "reached by taps from a board, in a state this run does not set up: recharge.scenario sweeps it"},
    {"fight/fight_result/FightButton", "shown in a fight, not in the main scene this run plays in: 4-stage-fight.scenario sweeps it"},
    {"fight/fight_result/FightPlayBack", "shown in a fight, not in the main scene this run plays in: 5-replay.scenario sweeps it"},
    {"fight/fight_result/FightResultwin", "shown in a fight, not in the main scene this run plays in: 4-stage-fight.scenario sweeps it"},
    {"login2/login", "the login screen, before the main scene: 1-startup.scenario sweeps it"},
    {"login2/CreateRole2", "role creation, before the main scene: 2-first-login.scenario sweeps it"},
    {"Shop/CrystalCostTipBoard", "a crystal purchase without the crystals, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"Shop/MoneyCostTipBoard", "a gold purchase without the gold, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"MainUI/PressDilaog", "the gold press without the crystals of a press, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"Arena/ArenaRemoveCd", "the arena's cool-down after a fight, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"Team/UpgradeStarMax", "the king's star rise at its top star, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"Upgrade/VIPUpgrade", "a recharge credited while the VIP page is open, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"EquipCtrl/FormatCanUpTips", "a fight with a hero off the formation and a place free, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"Map/BuyExtraCountBoard", "a stage whose fights of the day are spent, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"GuiderDialogue/Dialogue", "a stage's story before its fight, shown in a fight, not in the main scene this run plays in: edge-boards.scenario sweeps it"},
    {"fight/fight_result/FightResultfailure", "a lost stage battle, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"BackPackBoard/SellHighItemConfirm", "goods above purple in the backpack, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"EquipCtrl/UpgradeBlessValueResetTips", "bless on a piece as the forge closes, a state this run does not set up: edge-boards.scenario sweeps it"},
    {"Upgrade/NewSystem", "the systems a level opens, after a level-up this run does not play: edge-boards.scenario sweeps it"},
    // Parts drawn inside a board's own layer (a cell, a row, a sheet), not layers the sweep names: their
    // controls are pressed with the board that draws them.
    {"BackPackBoard/BackPackComponent", "part: the hero sheet inside the backpack and the team"},
    {"BackPackBoard/RoleObtainItem", "part: a row of the hero sheet's ways to obtain"},
    {"Common/FightCapacity", "part: the power figure of several boards"},
    {"Common/TableViewBar", "part: a list's scroll bar"},
    {"FightUI/SkillName", "part: a skill's name over the fight"},
    {"GoodsInfoNode/GoodsInfoComponent", "part: the body of a goods card"},
    {"MainUI/OpenEyes/OpenEyes", "part: the home screen's opening animation"},
    {"Monster/FriendInfo", "part: a friend's row of a gold-monster seat"},
    {"Monster/Illustration/list_item", "part: a row of the evil monsters' fight log"},
    {"Monster/MonsterAnime/MonsterAnime_1", "part: a gold monster's figure"},
    {"Monster/MonsterItem", "part: a row of the evil-monster list, which no reply fills"},
    {"ResBar/ResComponent", "part: a resource box a layout names"},
    {"Shop/ShopStarGoodsItem", "part: a cell of the star shop"},
    {"fight/fight_result/FightFormatInfoNode", "part: a unit's row of a fight's result"},
    {"fight/fight_result/FightSkillTip", "part: a skill's tip in a fight"},
    // Boards no stand-in world can show.
    {"Monster/Illustration/Challenge_list",
     "the evil monsters' fight log, opened by fight-log replies that the gold-monster module tells no screen of; "
     "the gold-monster suite's EvilMonsterLogTest opens it"},
    {"Monster/MstReward",
     "the tower's reward box, opened by a reward push that the gold-monster module tells no screen of; the "
     "gold-monster suite's GoldMstBoardsTest opens it"},
    {"Upgrade/Upgrade",
     "the level-up board plays under the touch lock and closes itself, with no control to press: "
     "edge-boards.scenario and players-day.scenario photograph it"},
    {"UpdateDownloadUI/UpdateDownloadUI_1",
     "the update's download, before the login when the version check offers a newer version, which the runner's "
     "version check never does; the boards suite's UpdateBoardTest shows it"},
    {"login2/UpdateTipsBoard",
     "asked before an update's download, as above; the boards suite's UpdateBoardTest shows it"},
    {"login2/platform_borad",
     "the account form, shown by a relogin asked for while the login scene is up: a refused or damaged login "
     "keeps the login view, and a kick arrives once the scene has left for the loading; the startup suite's "
     "NetErrorBoxTest opens it"},
};

// A layout holds a tree of widgets; an animation's file beside it holds bones.
bool isWidgetTree(const std::string& strPath)
{
    // A file that cannot be opened leaves the text empty, so it counts as no widget tree and its
    // layout is left out of the list.
    std::ifstream file(strPath);
    std::stringstream text;
    text << file.rdbuf();
    // A plain search of the whole text, not a parse: the key counts wherever it stands in the
    // file.
    return text.str().find(kWidgetTreeKey) != std::string::npos;
}

// The layout name of the board, or an empty string for a null board, a board without a widget
// layer and a layer loaded from no file. The caller can therefore pass the top board on without
// checking it first.
std::string boardLayout(UIBoard* pBoard)
{
    CCWidgetLayer* pLayer = pBoard ? pBoard->getWidgetLayer() : nullptr;
    return pLayer && !pLayer->getFilePath().empty() ? layoutName(pLayer) : "";
}

}  // namespace

// True means only that the route was accepted: the board is asked for, and nothing here waits
// until it is on the screen. On a refusal nothing is logged, and strWhy is whatever BoardRoutes
// made of it.
bool openRoute(const std::string& strRoute, std::string& strWhy)
{
    if (!BoardRoutes::openNamed(strRoute, strWhy)) return false;
    CCLog("scenario: the board of route %s is asked for", strRoute.c_str());
    return true;
}

// Takes one step per call and is meant to be called again until it returns true. With two boards
// over the home screen, one call closes the upper, a later call closes the lower, and a further
// one finds the home layout on top and returns true. A call that comes while touches are off
// closes nothing and only tells why. strWhy is written on each false return and left as it was on
// true.
bool closeTowardsHome(std::string& strWhy)
{
    UIController* pBoards = Singleton<UIController>::instance();
    UIBoard* pTop = pBoards->getTopBoard();
    const std::string strTop = boardLayout(pTop);
    // The home layout on top is not enough: a board still waiting or delayed also keeps the answer
    // false. In that case nothing is closed, since the close below spares the home board, and
    // strWhy names the home layout itself.
    if (strTop == kHomeLayout && pBoards->getWaitingBoards().empty() && !pBoards->getDelayUIBoard()) return true;
    // A missing top board is worded the same as a board without a layout, since boardLayout gives
    // an empty name for both.
    strWhy = "the top board is " + (strTop.empty() ? std::string("one without a layout") : strTop);
    // A board closing plays its animation under the interaction lock: the next closes after it.
    if (pTop && strTop != kHomeLayout && isTouchDispatchOn()) pTop->close();
    // False even when a board was just closed: whether home is reached is judged afresh by the
    // next call.
    return false;
}

// The names of the layouts under the UI folder, sorted, read from the disk at each call.
std::vector<std::string> uiLayouts()
{
    namespace fs = std::filesystem;
    const std::string strKnown = CCFileUtils::sharedFileUtils()->fullPathForFilename((uiPath + kKnownLayout).c_str());
    // Two steps up, from the file to its own folder and from there to the UI folder. This holds
    // only while the known layout lies exactly one folder deep.
    const fs::path folder = fs::path(strKnown).parent_path().parent_path();
    std::vector<std::string> layouts;
    std::error_code error;
    // Opening and stepping report through the error code instead of throwing. A folder that cannot
    // be opened ends the loop before its first pass, and the empty list that results is a fault in
    // everyBoardFaults.
    for (fs::recursive_directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
        const std::string strExtension = file->path().extension().string();
        // The content is tested last, because isWidgetTree reads the whole file: files with other
        // extensions are dropped without being opened.
        if (!file->is_regular_file() || (strExtension != kExportExtension && strExtension != kOldExportExtension) ||
            !isWidgetTree(file->path().string()))
            continue;
        // The generic form has forward slashes on every platform, as the table's entries are
        // written. The relative path is worked out from the text of the two paths alone.
        std::string strName = file->path().lexically_relative(folder).generic_string();
        // Only the current extension is cut: "MainUI/MainUI.ExportJson" has 24 characters, and
        // without the 11 of its extension it is "MainUI/MainUI". An old export keeps ".json", so
        // it stays apart from a current one of the same name beside it.
        if (strExtension == kExportExtension) strName.resize(strName.size() - strExtension.size());
        layouts.push_back(strName);
    }
    // A directory walk comes in no particular order; sorting gives the faults the same order on
    // each run.
    std::sort(layouts.begin(), layouts.end());
    return layouts;
}

// A reference to the table itself, which lasts as long as the program, so the caller may keep it.
const std::vector<UnsweptLayout>& unsweptLayouts()
{
    return kUnswept;
}

// Each layout has to be either swept or listed, and not both. The first loop starts from the
// layouts on disk and the second from the table, so a gap on either side gives a line. The result
// is empty when the two agree. A swept name that belongs to no layout file adds nothing.
std::vector<std::string> everyBoardFaults(const std::set<std::string>& swept)
{
    std::vector<std::string> faults;
    const std::vector<std::string> layouts = uiLayouts();
    // With no layouts the first loop has nothing to check, while the second reports each entry of
    // the table; this line comes first and tells the cause.
    if (layouts.empty()) faults.push_back("the UI folder holds no layouts");
    for (const std::string& strLayout : layouts) {
        const bool bSwept = swept.count(strLayout) > 0;
        const auto listed = std::find_if(kUnswept.begin(), kUnswept.end(), [&strLayout](const UnsweptLayout& entry) {
            return strLayout == entry.layout;
        });
        // A new layout file fails here until a scenario step sweeps it or an entry says why it is
        // not swept.
        if (!bSwept && listed == kUnswept.end())
            faults.push_back(strLayout + " was never swept, and is not listed with why");
        // Keeps the reasons true: if "Mail/MailReadTipBoard" is among the swept names, its entry
        // no longer holds and is reported along with the reason it gave.
        if (bSwept && listed != kUnswept.end())
            faults.push_back(strLayout + " was swept, but is listed as never swept (" + listed->reason + ")");
    }
    // The other direction, from the table to the disk. It catches an entry whose file is gone and
    // one that is misspelled: "NetTipBoard/NetTipBoard" without its ".json" would match no layout.
    for (const UnsweptLayout& entry : kUnswept) {
        if (std::find(layouts.begin(), layouts.end(), entry.layout) == layouts.end())
            faults.push_back(std::string(entry.layout) + " is listed, but the UI folder has no such layout");
    }
    return faults;
}

}  // namespace scenario
