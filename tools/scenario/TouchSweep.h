#pragma once

// The touch sweep: every control the player sees on the running screen (button, check box, text box, a
// widget that hears its touches such as a tab, list cell, picker item, link) is pressed at the pixel of
// its centre through the screen, as a finger would, and must take the touch itself.
//
// A press is a finger put down and then taken away (a cancel, as when the system takes the finger for a
// call): the dispatch decides who takes the touch by its own road, the sweep reads the takers while the
// finger is down, and the cancel tells every taker that nothing was pressed, so no button acts. A state
// that a press leaves behind (a board shown or gone, a request sent, the keyboard up, another scene)
// fails the sweep naming the control, for it is what an interrupted press would leave too.
//
// Not pressed, and not counted as faults: controls whose centre lies off the window or clipped away by
// the list or panel that holds them (the player does not see them there), and controls outside a pop-up
// that closes on a tap outside it (a press would close it). Controls that a board drawn above takes the
// touches of, and those covered on purpose (CoveredControls.h), are pressed and counted as covered.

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
    // One line per control that did not take its touch: board, control and the node that took it.
    std::vector<std::string> faults;
};

// Sweeps the running screen. Needs the touches on and no finger down (false otherwise, why in strWhy).
bool sweepTouches(TouchSweep& sweep, std::string& strWhy);

// A line for the log: boards and counts.
std::string sweepSummary(const TouchSweep& sweep);

}  // namespace scenario
