#pragma once

// Every board a layout defines, swept: a scenario opens board after board by its route name ("open"),
// photographs and sweeps each, and puts the screen back to the home screen ("home") before the next. At
// its end ("expect boards-swept") every layout of the UI folder must have been on screen during a sweep of
// that run, or be listed here with why it was not (and what shows it instead).

#include <set>
#include <string>
#include <vector>

namespace scenario {

struct UnsweptLayout
{
    // The layout as the sweep names it ("MainUI/BuyTiliTipBoard").
    const char* layout;
    const char* reason;
};

// Opens the board of a route, written "NAME" or "NAME:ARG" in the form of the route's row
// (BoardRoutes::openNamed). False, with why in strWhy, for a name no route has, an argument its row
// cannot read, or a route that found nothing to open.
bool openRoute(const std::string& strRoute, std::string& strWhy);

// One step towards the home screen alone: closes the top board when it is not the home screen. True when
// the home screen is the top board and nothing waits to be shown; strWhy says what is still up.
bool closeTowardsHome(std::string& strWhy);

// The layouts of the UI folder, by the sweep's names ("MainUI/MainUI", "Chat/ChatBoard.json"): every file
// there that holds a tree of widgets, not the animations beside them.
std::vector<std::string> uiLayouts();

// The layouts not swept in the every-board run, each with why; the run fails on one that is neither
// swept nor listed, and on one listed that it swept after all.
const std::vector<UnsweptLayout>& unsweptLayouts();

// The faults of a run that swept those layouts: one line per layout neither swept nor listed, or listed
// and swept.
std::vector<std::string> everyBoardFaults(const std::set<std::string>& swept);

}  // namespace scenario
