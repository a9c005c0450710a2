#ifndef GAMEMODULE_GAMETASK_VIEW_STORYBOOK_H
#define GAMEMODULE_GAMETASK_VIEW_STORYBOOK_H

#include <vector>

#include "CCGeometry.h"

#include "GameModule/GameTask/TaskEvents.h"
#include "cocos-fwd.h"

class TaskConfig;
class NodeTouchCheck;
class IRectTouchCheckEvent;

// What the story book's two pages share: the story lists, the book's page numbers, the tabs' look and
// their "new" badges. The book numbers the type-1 list pages, the type-2 list pages, then one two-page
// spread per type-1 task and per type-2 task.
namespace StoryBook {

const int kTasksPerPage = 12;
const int kBadgeTag = 100;

// The story tasks of a type in ascending id, as the engine gives them.
std::vector<TaskConfig*> tasksOfType(StoryTaskType type);
// List pages of a list of that size (at least 0).
int listPages(int nTasks);
// The total both pages show.
int totalPages(int nType1, int nType2);
// The number of a list page (0-based) of a type.
int listPageNumber(StoryTaskType type, int nPage, int nType2);
// The number of a task's detail page.
int detailPageNumber(const TaskConfig* pTask, const std::vector<TaskConfig*>& type1,
                     const std::vector<TaskConfig*>& type2);
// The index of the task of that id in the list, or -1.
int indexOf(const std::vector<TaskConfig*>& tasks, const TaskConfig* pTask);
// The first waiting task (done, not drawn), else the last task; null for an empty list.
TaskConfig* newestTask(const std::vector<TaskConfig*>& tasks);
TaskConfig* firstWaiting(const std::vector<TaskConfig*>& tasks);
int waitingCount(const std::vector<TaskConfig*>& tasks);

// The chosen tab gets the selected picture and the dark caption, the other the default ones.
void paintTabs(cocos2d::ui::Widget* pChosen, cocos2d::ui::Label* pChosenCaption, cocos2d::ui::Widget* pOther,
               cocos2d::ui::Label* pOtherCaption);
// The "new" badge (tag 100) on a tab while its type has a waiting task.
void showBadge(cocos2d::ui::Widget* pTab, StoryTaskType type);

// The book's scene background in a node at the middle of the design window, added under the view.
cocos2d::CCNode* addSceneBackground(cocos2d::CCNode* pView);
// A kept check of swipes over the page; taps still reach the page's widgets.
NodeTouchCheck* makeSwipeCheck(cocos2d::CCNode* pPage, IRectTouchCheckEvent* pDelegate);
// Unregisters and lets the check go.
void dropSwipeCheck(NodeTouchCheck*& pCheck);
// Registers the check while the page is on the stage (a swipe elsewhere must not turn a hidden page);
// unregisters it when off.
void enableSwipeCheck(NodeTouchCheck* pCheck, cocos2d::CCNode* pView, bool bOn);
// The arrows bob sideways while the page is shown and go back to their laid-out places after.
void startArrowBob(cocos2d::ui::Widget* pLeft, cocos2d::ui::Widget* pRight);
void stopArrowBob(cocos2d::ui::Widget* pLeft, const cocos2d::CCPoint& left, cocos2d::ui::Widget* pRight,
                  const cocos2d::CCPoint& right);
// Both arrows by where the page stands among nCount (disabled both for one page or none).
void enableArrows(cocos2d::ui::Widget* pLeft, cocos2d::ui::Widget* pRight, int nIndex, int nCount);
// Shows the page number and the total on the two digit labels.
void showPageNumbers(cocos2d::ui::Widget* pNumber, cocos2d::ui::Widget* pTotal, int nNumber, int nTotal);
const float kSwipeDistance = 50.0f;

}  // namespace StoryBook

#endif
