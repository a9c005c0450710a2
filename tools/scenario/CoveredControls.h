#pragma once

// The controls that lie under another node on purpose, each with its reason, in one place: the touch
// sweep (TouchSweep.h) counts a press of one of them that the named cover takes as covered, not as a
// fault. Every other control that does not take its own touch fails the sweep.

#include <string>

namespace cocos2d {
class CCNode;
}

namespace scenario {

struct CoveredControl
{
    // The board the control is on as the sweep names it (its layout, "Chat/ChatPanel"); "*" for any.
    const char* board;
    // The control as the sweep names it (the widget's name, or the class of a control that has none);
    // "*" for any.
    const char* control;
    // The board of the node that takes the touch instead, named the same way.
    const char* cover;
    const char* reason;
};

// The entry for that control of that board under a node of that board, or null when it is not covered
// on purpose.
const CoveredControl* coveredOnPurpose(const std::string& strBoard, const std::string& strControl,
                                       const std::string& strCover);

// The controls whose release changes nothing in a state the scenarios show, each with that state and why,
// in one place: the touch sweep counts a press of one in that state as pressed, not as a fault. Some wait
// for a state the worlds do not reach (a count at its most); others are faults of their screens still to
// mend, named here so the sweep holds every other control, and these in every other state, to its
// release. An entry names one control and one state, never a kind of control in every state.
struct IdleControl
{
    // The board and the control as the sweep names them, as above ("*" for the board only).
    const char* board;
    const char* control;
    // The state in words, and whether the control is in it now.
    const char* state;
    bool (*inState)(cocos2d::CCNode* pControl);
    const char* reason;
};

// The entry for that control of that board in the state it is in now, or null when its release must
// change something.
const IdleControl* idleOnPurpose(const std::string& strBoard, const std::string& strControl,
                                 cocos2d::CCNode* pControl);

struct InertControl
{
    const char* board;
    const char* control;
    const char* reason;
};

// The buttons and check boxes drawn bright whose touch is off on purpose (a picture made of a button's
// face), each with why: every other one fails the sweep, since a player would press it and nothing
// would happen.
const InertControl* inertOnPurpose(const std::string& strBoard, const std::string& strControl);

// The boards beside the shared question box that ask the player a question a press opened (remove a friend,
// pay for an arena fight, leave for the login): the sweep presses their buttons too, as the box's. The name
// of the board's button that only closes it, or null when the board asks no question.
const char* questionCloser(cocos2d::CCNode* pBoard);

}  // namespace scenario
