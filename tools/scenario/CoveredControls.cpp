/*
 * Keeps tables of interface controls whose failure to react to a touch is expected, and looks them
 * up by board and control name. The lookups at the end tell three cases apart: a control covered
 * by something else, a control idle only in a certain state, and a control that is inert whenever
 * its names match. Each returns a pointer into a constant table, or null when no row fits, so the
 * caller owns nothing. Idle rows carry a predicate that reads the live node tree, the game's
 * models or the keyboard's owner at the moment of the call. A fourth lookup goes by a board's
 * class instead of its name and gives the button that closes it.
 */
#include "CoveredControls.h"

#include <functional>

#include "CCIMEDispatcher.h"
#include "Common/Singleton.h"
#include "CoreUI/UIBoard.h"
#include "GameGuider/GameGuider.h"
#include "GameModule/GameActivity/View/ActivityMainBorad.h"
#include "GameModule/GameArena/View/ArenaConfirmBoards.h"
#include "GameModule/GameArena/View/ArenaPlayer.h"
#include "GameModule/GameClientConfig/view/ClientConfirm.h"
#include "GameModule/GameFriend/View/FriendConfirmBoards.h"
#include "GameModule/GameLogin/View/CreateRoleView.h"
#include "GameModule/GameMail/View/CCFriendTable.h"
#include "GameModule/GameMail/View/MailWriteBoard.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameRanking/View/RankingElement.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameUI/Bubble/BubbleView.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameModule/GameMstKing/View/MstKingSkinComponent.h"
#include "GameModule/GameLimitActivity/View/LimitCell.h"
#include "GameModule/GameTask/View/StoryBook.h"
#include "GameModule/GameTask/View/TaskDetailView.h"
#include "GameModule/GameWorldMap/View/WorldMap.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/InputUI/CCTextInputBox.h"
#include "cocos2d.h"

USING_NS_CC;

namespace scenario {

namespace {

// Each row gives board, control, cover and reason. A star in the first two fields fits any name,
// while the cover is compared literally. The first two rows therefore excuse any control on any
// board, but only under that one cover.
const CoveredControl kCovered[] = {
    {"*", "*", "the guide's touch restriction",
     "while the guide points at a control, it keeps every touch elsewhere from the screen"},
    {"*", "*", "InputFrame/InputFrame",
     "while the keyboard is up, the typing bar lies over the top of the screen and takes its touches"},
    {"EquipCtrl/EquipCtrlMainView", "tab_bg", "EquipCtrl/EquipCtrlMainView",
     "the ground of the tabs: the tabs lie on it and take the taps at its middle"},
    {"Shop/ExchangeBuyBoard", "img_input_bg", "Shop/ExchangeBuyBoard",
     "the ground of the count box: the text box on it takes the tap and brings the keyboard"},
    {"login2/CreateRole2", "img_input_bg", "login2/CreateRole2",
     "the plate of the name box: the text box on it takes the tap at its middle, the plate the taps at its rim; "
     "both bring the keyboard"},
    {"EquipCtrl/EquipCtrlRuleRemark", "box_content", "EquipCtrl/EquipCtrlRuleRemark",
     "the ground of the rules: the scrolling text on it takes the touch"},
    {"Activity/WeekLoginMainView", "WeekLoginRwdPanel", "",
     "the reward panel takes taps on its goods only; its middle lies between them"},
};

// The states an idle control is named in.

// The nearest node of that class the control lies in, or null.
template <class T>
T* holderOf(CCNode* pControl)
{
    // The walk starts at the control itself, so a control that is already a T is its own holder. A
    // null control skips the loop and gives null.
    for (CCNode* pUp = pControl; pUp; pUp = pUp->getParent())
        if (T* pHolder = dynamic_cast<T*>(pUp)) return pHolder;
    return nullptr;
}

// Whether the node lies in the other's subtree.
bool liesIn(CCNode* pNode, CCNode* pAncestor)
{
    // A node counts as lying in itself, which lets a text box that is itself the keyboard's
    // delegate pass. A null node gives false, so callers can hand over a failed cast unchecked.
    for (CCNode* pUp = pNode; pUp; pUp = pUp->getParent())
        if (pUp == pAncestor) return true;
    return false;
}

// The keyboard is up for the control itself.
bool keyboardUpForIt(CCNode* pControl)
{
    // The delegate's type is no CCNode, so this is a cast across to the node side of the same
    // object. It gives null when no delegate is attached or the delegate is not a node, and liesIn
    // then answers false.
    return liesIn(dynamic_cast<CCNode*>(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate()),
                  pControl);
}

// The keyboard is up for a box of the control's board (a plate that brings it for the box).
bool keyboardUpOnItsBoard(CCNode* pControl)
{
    // The search widens from the control to its whole board because the box need not be a child of
    // the plate. The keyboard being up for any node on that board is enough.
    UIBoard* pBoard = holderOf<UIBoard>(pControl);
    return pBoard &&
           liesIn(dynamic_cast<CCNode*>(CCIMEDispatcher::sharedDispatcher()->getAttachedDelegate()), pBoard);
}

// The widget of that name drawn in the node's subtree, or null.
ui::Widget* shownWidgetNamed(CCNode* pNode, const char* pszName)
{
    // A hidden node ends the search for its whole subtree, since its children are not drawn even
    // if their own flag says visible. Parents above the starting node are not checked.
    if (!pNode->isVisible()) return nullptr;
    ui::Widget* pWidget = dynamic_cast<ui::Widget*>(pNode);
    if (pWidget && std::string(pWidget->getName()) == pszName) return pWidget;
    CCObject* pObject = nullptr;
    // Depth first, a node before its children, so the first match in child order wins. The macro
    // copes with a node that has no child array.
    CCARRAY_FOREACH(pNode->getChildren(), pObject)
    {
        if (ui::Widget* pFound = shownWidgetNamed(static_cast<CCNode*>(pObject), pszName)) return pFound;
    }
    return nullptr;
}

// The role creation's king says his slogan.
bool kingSaysSlogan(CCNode* pControl)
{
    CreateRoleBoard* pBoard = holderOf<CreateRoleBoard>(pControl);
    // The slogan is read from the screen, not from a flag: it counts as said while the widget of
    // this name is drawn on the board.
    return pBoard && shownWidgetNamed(pBoard, "banboo_Image");
}

// The arena's opponent chosen.
bool opponentChosen(CCNode* pControl)
{
    ArenaPlayerModel* pFigure = dynamic_cast<ArenaPlayerModel*>(pControl);
    return pFigure && pFigure->isSelected();
}

// No guide runs: a row that tells only the guide of its touch is a plate to the player.
bool noGuide(CCNode*)
{
    GameGuider* pGuider = Singleton<GameGuider>::peekInstance();
    // A guider that does not exist counts as no guide running, so the null test must come before
    // the state is asked for.
    return !pGuider || !pGuider->getGuideState();
}

// The activity list's entry shown already.
bool activityShown(CCNode* pControl)
{
    ActivityMainBorad* pBoard = holderOf<ActivityMainBorad>(pControl);
    extension::CCTableViewCell* pRow = dynamic_cast<extension::CCTableViewCell*>(pControl);
    // The row's index is unsigned in the table view, hence the cast before it is compared with the
    // board's selected index.
    return pBoard && pRow && pBoard->getSelectIndex() == static_cast<int>(pRow->getIdx());
}

// The ranking's row of the player.
bool ownRankingRow(CCNode* pControl)
{
    ArenaRankingCell* pRow = dynamic_cast<ArenaRankingCell*>(pControl);
    // The element is tested before its player id is read; a row without one is not taken for the
    // player's own.
    return pRow && pRow->getElement() && isOwnPlayer(pRow->getElement()->playerId);
}

// A stage of the limited activity still locked, or a row with no stage.
bool limitStageLocked(CCNode* pControl)
{
    LimitCell* pRow = dynamic_cast<LimitCell*>(pControl);
    return pRow && (pRow->getIsLock() || !pRow->getStage());
}

// The story book of the tab shows its newest task already.
bool storyBookAtNewest(CCNode* pControl)
{
    TaskDetailView* pPage = holderOf<TaskDetailView>(pControl);
    if (!pPage) return false;
    // The tab's own tag carries the task type, so the tags given to the tabs must stay in step
    // with StoryTaskType.
    const StoryTaskType type = static_cast<StoryTaskType>(pControl->getTag());
    return StoryBook::newestTask(StoryBook::tasksOfType(type)) == pPage->getCurrentTask();
}

// The friend's row of the mail being written to that friend already.
bool mailsFriendChosen(CCNode* pControl)
{
    MailWriteBoard* pBoard = holderOf<MailWriteBoard>(pControl);
    FriendNormalItem* pRow = dynamic_cast<FriendNormalItem*>(pControl);
    // A control of another class leaves the friend null, and the answer is then false, whatever
    // receiver the board holds.
    FriendElementVo* pFriend = pRow ? pRow->getFriendData() : nullptr;
    return pBoard && pFriend && pFriend->m_lPlayerId == pBoard->getReceiverId();
}

// The typing box of the control's board holds no text.
bool lineEmpty(CCNode* pControl)
{
    CCNode* pBoard = holderOf<UIBoard>(pControl);
    if (!pBoard) return false;
    // Starts true and can only fall to false, so text in any one box of the board is enough to
    // make the line not empty. A board without a box counts as empty.
    bool bEmpty = true;
    // A std::function rather than auto, because the lambda has to call itself by name. It holds
    // visit and bEmpty by reference, so it must not outlive this call.
    std::function<void(CCNode*)> visit = [&visit, &bEmpty](CCNode* pNode) {
        if (CCTextInputBox* pBox = dynamic_cast<CCTextInputBox*>(pNode)) {
            const char* pszText = pBox->getString();
            bEmpty = bEmpty && (!pszText || !*pszText);
        }
        CCObject* pObject = nullptr;
        CCARRAY_FOREACH(pNode->getChildren(), pObject) visit(static_cast<CCNode*>(pObject));
    };
    visit(pBoard);
    return bEmpty;
}

// A king's star head beyond the next star the king can rise to.
bool headBeyondNextStar(CCNode* pControl)
{
    MstKingSkinComponent* pHead = dynamic_cast<MstKingSkinComponent*>(pControl);
    MstKingStarVo* pRow = pHead ? pHead->getMstKingStarVo() : nullptr;
    RoleDataEntry* pRole = ownRole();
    // With the king at star 3, the head of star 4 is the next one and gives false, while the head
    // of star 5 gives true (5 > 3 + 1). Once the king reaches 4, star 5 stops being idle.
    return pRow && pRole && pRow->getStar() > pRole->getIntAttribute(RoleKey::kStar) + 1;
}

// The world map that draws the control is moving to another page or walking its hero.
bool mapMoving(CCNode* pControl)
{
    WorldMap* pMap = holderOf<WorldMap>(pControl);
    return pMap && pMap->isMoving();
}

// The figure beside a panel says a line now: a touch may pick the same line again.
bool npcSaysALine(CCNode* pControl)
{
    PanelNpcView* pFigure = dynamic_cast<PanelNpcView*>(pControl);
    // A current id of 0 is read as no line being said, and a figure without a bubble is not idle
    // either.
    return pFigure && pFigure->getBubble() && pFigure->getBubble()->getCurId() != 0;
}

// Each row gives board, control, state in words, the test for that state, and the reason. A row
// applies only while its test holds, so the same control outside that state is not excused. The
// control's name must be exact here; a star works for the board only.
const IdleControl kIdle[] = {
    {"Chat/ChatBoard.json", "btn_send", "while the line is empty", lineEmpty, "an empty line is not sent"},
    {"Chat/ChatBoard.json", "btn_del", "while the line is empty", lineEmpty,
     "an empty line has nothing to delete"},
    {"Chat/ChatBoard.json", "CCTextInputBox", "while the keyboard is up for it", keyboardUpForIt,
     "the keyboard is up for the box already"},
    {"Arena/ArenaSlogan", "CCTextInputBox", "while the keyboard is up for it", keyboardUpForIt,
     "the keyboard is up for the box already"},
    {"MstKing/MstKingMainView", "MstKingSkinComponent", "beyond the next star", headBeyondNextStar,
     "a star's head beyond the next star shows nothing until the king is one star below it"},
    {"Map", "CCMenuItemImage", "while the map moves", mapMoving,
     "the world map's page arrows wait while the map turns a page or walks its hero"},
    {"*", "PanelNpcView", "while it says a line", npcSaysALine,
     "a touch picks one of the figure's lines for the half touched, which may be the one it says"},
    {"Mail/MailWriteBoard", "img_bg_input", "while the keyboard is up for its box", keyboardUpOnItsBoard,
     "the plate brings the keyboard for its box, which has it already"},
    {"OtherPlayer/WriteMsgBoard", "img_word_bg", "while the keyboard is up for its box", keyboardUpOnItsBoard,
     "the plate brings the keyboard for its box, which has it already"},
    {"login2/CreateRole2", "img_male_warrior1", "while the king says his slogan", kingSaysSlogan,
     "the king's figure says his slogan, which shows already"},
    {"login2/CreateRole2", "img_female_warrior1", "while the king says his slogan", kingSaysSlogan,
     "the king's figure says his slogan, which shows already"},
    {"login2/CreateRole2", "img_male_mage1", "while the king says his slogan", kingSaysSlogan,
     "the king's figure says his slogan, which shows already"},
    {"login2/CreateRole2", "img_femal_mage1", "while the king says his slogan", kingSaysSlogan,
     "the king's figure says his slogan, which shows already"},
    {"Arena/ArenaPlayer", "ArenaPlayerModel", "the opponent chosen", opponentChosen,
     "the opponent chosen is chosen already"},
    {"Activity/DailyTaskNode", "DialyTaskCell", "with no guide running", noGuide,
     "a daily task's row tells only the guide of its touch; its buttons act"},
    {"Activity/Activity", "NoticeActivityCell", "the entry shown", activityShown,
     "the entry shown shows already"},
    {"Arena/RankingListBoard", "ArenaRankingCell", "the player's own row", ownRankingRow,
     "the player's own row has no profile to open"},
    {"Mail/MailWriteBoard", "FriendNormalItem", "the friend written to already", mailsFriendChosen,
     "the friend chosen is chosen already: the row is lit and \"To:\" names the friend"},
    {"LimitActivity/LimitActivity", "LimitCell", "a stage still locked", limitStageLocked,
     "a locked stage opens nothing; its lock shows on the row"},
    {"Task/TaskContent", "task_image", "its book at its newest task", storyBookAtNewest,
     "the tab turns to its book's newest task, which shows already"},
    {"Task/TaskContent", "achievement_image", "its book at its newest task", storyBookAtNewest,
     "the tab turns to its book's newest task, which shows already"},
};

// These rows have no state test: a match of both names is enough at any time. Something that is
// inert only now and then belongs in kIdle.
const InertControl kInert[] = {
    {"Team/NewTeamItem", "icon_btn", "a hero row's head: the row takes the press and opens the hero"},
    {"Friend/FriendMainItem", "btn_head_main", "the player's own row: its head has no profile to open"},
};

// Gives every board class a plain function of the same signature, so that class tests can be
// stored in a table. Classes derived from T pass too, and a null board fails.
template <class T>
bool isBoardOf(CCNode* pBoard)
{
    return dynamic_cast<T*>(pBoard) != nullptr;
}

struct QuestionBoard
{
    bool (*isOne)(CCNode* pBoard);
    // The button that only closes the board.
    const char* closer;
};

// The first row whose test passes decides, so a class derived from another one listed here would
// have to stand before it.
const QuestionBoard kQuestions[] = {
    {isBoardOf<FriendRemoveConfirmBoard>, "btn_cancel"},
    {isBoardOf<FriendDenyConfirmBoard>, "btn_cancel"},
    {isBoardOf<ArenaConfirmBoard>, "Button_Cancel"},
    {isBoardOf<ClientConfirm>, "btn_cancel"},
};

bool matches(const char* pszPattern, const std::string& strName)
{
    return std::string(pszPattern) == "*" || strName == pszPattern;
}

}  // namespace

const CoveredControl* coveredOnPurpose(const std::string& strBoard, const std::string& strControl,
                                       const std::string& strCover)
{
    for (const CoveredControl& covered : kCovered) {
        // All three names must agree. For "img_input_bg" on "Shop/ExchangeBuyBoard" the row fits
        // when the cover is that same board; the equally named control on "login2/CreateRole2"
        // falls to its own row.
        if (matches(covered.board, strBoard) && matches(covered.control, strControl) && strCover == covered.cover)
            return &covered;
    }
    return nullptr;
}

const IdleControl* idleOnPurpose(const std::string& strBoard, const std::string& strControl, CCNode* pControl)
{
    for (const IdleControl& idle : kIdle) {
        // The state test comes last, so it runs only for a control whose names fit. When it fails
        // the loop goes on, which allows several rows for one control with different states.
        if (matches(idle.board, strBoard) && strControl == idle.control && idle.inState(pControl))
            return &idle;
    }
    return nullptr;
}

const InertControl* inertOnPurpose(const std::string& strBoard, const std::string& strControl)
{
    for (const InertControl& inert : kInert) {
        if (matches(inert.board, strBoard) && matches(inert.control, strControl)) return &inert;
    }
    return nullptr;
}

const char* questionCloser(CCNode* pBoard)
{
    // Null means the board is none of the listed questions, not that it has no closing button.
    for (const QuestionBoard& question : kQuestions)
        if (question.isOne(pBoard)) return question.closer;
    return nullptr;
}

}  // namespace scenario
