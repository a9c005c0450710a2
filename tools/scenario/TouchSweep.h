#pragma once

// The touch sweep: every control the player sees on the running screen (button, check box, text box, a
// widget that hears its touches such as a tab, icon or panel, a list's row, a menu item, a link, and a
// node of its own drawing that its feature marks as a control (ControlMark.h), such as a king's skin head
// or an arena opponent's figure, which hears its touches itself or through the node that draws it) is
// pressed at the pixel of its centre through the screen, as a finger would: put down, and lifted again (a
// node marked as swiped slides a third of its width to the left before it is lifted). A row or node with
// no size of its own is pressed at the box its list gives its row, or else at what it draws.
//
// Down, the control must take the touch itself: the dispatch decides who takes it by its own road, and the
// sweep reads the takers while the finger is down. A control that another node takes the touch of is a
// fault, named with what took it; then the finger is taken away (a cancel tells every taker that nothing
// was pressed), and a cancelled press that changed the game is a fault too. So is a node of another board
// drawn under the control that took the touch from the dispatcher itself (before the scene decides who
// lies on top), as the dispatcher's own route tells, whatever that node's box.
//
// Lifted, the press must do something the player can tell: a request sent, a board opened or closed, a
// scene switched, the keyboard up or down, or the screen changed (a page or tab shown, a text, picture or
// state changed, a tip). A button, check box, text box, menu item, link, marked control, a picture, text
// or panel that a listener hears (a tab, an icon), and a row of a list whose delegate hears its rows,
// after whose release nothing changed fails, and so does a control whose release logs "unhandler button
// event". A tab must show more than its bar's own faces; the tab chosen already is only put down. A
// panel or picture no listener hears (a plate that keeps touches from what lies under it) and a row no
// delegate hears are pressed for the touch alone.
//
// A release that opens a question (a box of two buttons) has each of the question's buttons pressed in
// turn: one that only closes the question needs nothing more, but an answer with a call of its own must
// show the player what follows; the question closing, or a request sent that has no answer yet, is no
// proof there.
//
// A release is made in a copy of the process (fork), which reports what became of it and ends: what the
// release opened, sent or switched dies with the copy, so every control is pressed from the screen as the
// scenario left it, and the scenario goes on from there (the finger put down here is taken away). The
// copy catches the requests the press sends before they reach the network, and lets a few frames pass for
// a release that acts late, watching the control itself then too (a switch's knob slides); the scenario
// spends no frame. A node of its own drawing, which may act as the finger goes down, is pressed wholly in
// a copy. A control is lifted again in each new state of its board (the boards held and what its board
// shows), up to a few states a run, so one dead in a later state is seen and the sweep stays cheap.
//
// Not pressed, and not counted as faults: controls whose centre lies off the window or clipped away by
// the list or panel that holds them (the player does not see them there), and controls outside a pop-up
// that closes on a tap outside it (a press would close it). Controls that a board drawn above takes the
// touches of, and those covered on purpose (CoveredControls.h), are pressed and counted as covered; those
// idle on purpose in the state they are in (CoveredControls.h) are pressed and not held to their release.

#include <functional>
#include <string>
#include <vector>

namespace scenario {

struct TouchSweep
{
    // The boards whose controls were pressed, by layout name (or the scene's class for controls on no
    // layout), in drawing order.
    std::vector<std::string> boards;
    int nPressed = 0;
    // Pressed, and taken by a board above or by a cover listed on purpose.
    int nCovered = 0;
    // Left unpressed: out of sight at their centre, or outside a pop-up that closes on a tap outside it.
    int nUnpressed = 0;
    // One line per fault: board, control, pixel and what went wrong.
    std::vector<std::string> faults;
};

// The log lines written since the last call: the sweep reads what each release logged.
using NewLogLines = std::function<std::vector<std::string>()>;

// Sweeps the running screen. Needs the touches on and no finger down (false otherwise, why in strWhy).
bool sweepTouches(TouchSweep& sweep, const NewLogLines& newLogLines, std::string& strWhy);

// A line for the log: boards and counts.
std::string sweepSummary(const TouchSweep& sweep);

}  // namespace scenario
