#pragma once

// The touch sweep: every control the player sees on the running screen (button, check box, text box, a
// widget that hears its touches such as a tab, list cell, picker item, link, and a node of its own drawing
// that its feature marks as a control (ControlMark.h), such as a king's skin head or a map's stage marker,
// which hears its touches itself or through the node that draws it) is pressed at the pixel of its centre
// through the screen, as a finger would: put down, and lifted again (a node marked as swiped slides a third
// of its width to the left before it is lifted).
//
// Down, the control must take the touch itself: the dispatch decides who takes it by its own road, and the
// sweep reads the takers while the finger is down. A control that another node takes the touch of is a
// fault, named with what took it; then the finger is taken away (a cancel tells every taker that nothing
// was pressed), and a cancelled press that changed the game is a fault too. So is a node that hears
// touches from the dispatcher itself (before the scene decides who lies on top) under a board drawn above
// it, or under a control of another board.
//
// Lifted, the press must do something the player can tell: a request sent, a board opened or closed, a
// scene switched, the keyboard up or down, or the screen changed (a page or tab shown, a text, picture or
// state changed, a tip). A button, check box, text box, menu item, link or marked control after whose
// release nothing changed fails, and so does a control whose release logs "unhandler button event".
// Panels and pictures that take touches (a plate may take them only to keep them from what lies under it)
// and the cells of a list are pressed for the touch alone.
//
// A release is made in a copy of the process (fork), which reports what became of it and ends: what the
// release opened, sent or switched dies with the copy, so every control is pressed from the screen as the
// scenario left it, and the scenario goes on from there (the finger put down here is taken away). The
// copy catches the requests the press sends before they reach the network, and lets a few frames pass for
// a release that acts late, watching the control itself then too (a switch's knob slides); the scenario
// spends no frame. A node of its own drawing, which may act as the
// finger goes down, is pressed wholly in a copy. To keep the sweep cheap, a control lifted once in a run
// is not lifted again where it stands, and a list's cell or a plate is not lifted at all.
//
// Not pressed, and not counted as faults: controls whose centre lies off the window or clipped away by
// the list or panel that holds them (the player does not see them there), and controls outside a pop-up
// that closes on a tap outside it (a press would close it). Controls that a board drawn above takes the
// touches of, and those covered on purpose (CoveredControls.h), are pressed and counted as covered.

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
