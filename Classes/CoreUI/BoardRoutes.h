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
}  // namespace BoardName

namespace BoardRoutes {
// Opens the board the name stands for, with the argument its route takes (0 when it takes none). False,
// with a logged error, for a name no route has.
bool open(const char* pszName, long long llArg = 0);
// Adds the boards of the main scene to it in their fixed order, the home screen first.
void addMainSceneBoards(IGameScene& scene);
}  // namespace BoardRoutes

#endif
