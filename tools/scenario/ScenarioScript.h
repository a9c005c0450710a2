#pragma once

// A scenario: a short text file of steps that a player's road through the client takes, one step a
// line. Blank lines and lines starting with "#" are skipped. Each step may end in "within N" (N frames,
// the step's limit); without it the default limit holds. Words are separated by blanks; a word in
// double quotes may hold blanks.
//
//   world default | new-player | vip | grower | guide-midway | guide-late | edge | hostile [LEVEL]
//                                       the stand-in world the server plays (before the first step), as
//                                       support/StandInWorlds.h tells them; with LEVEL its role is of that
//                                       level
//   wait scene NAME                     the running scene is of that class (SceneLogin, SceneMain, ...)
//   wait board LAYOUT                   a layout of that name is shown ("MainUI/MainUI" or "MainUI");
//                                       "A|B" holds when either is
//   wait gone LAYOUT                    no layout of that name is shown
//   wait log TEXT                       a log line holding TEXT came after the last one waited for
//   wait frames N                       N frames pass
//   wait answered                       every request the client sent has its reply handled: none is on
//                                       the wire or waits to go
//   tap WIDGET                          taps the shown widget of that name at its centre
//   tap at X Y                          taps the screen at pixel X, Y from the top left (as on a picture):
//                                       for controls that are no widgets and have no marker (map stages)
//   tap place WIDGET                    taps at the centre of that widget of a shown layout, shown or not
//                                       (a marker of where a control that is no widget stands)
//   tap KIND WHAT                       taps a control that is no named widget by what it stands for, once
//                                       it takes a tap (ShownControls.h): "tap stage 1040" (a world map
//                                       marker), "tap skill 50003" (a skill-bar button), "tap goods 1001",
//                                       "tap link 800001" (a chat line's goods link),
//                                       "tap name Brann" (a chat line's player name), "tap caption 私聊"
//                                       (a menu item by its caption), "tap cell 3" (a picker's cell),
//                                       "tap image btn_return_1_defalut.png" (an unnamed button)
//   drag WIDGET WIDGET                  a finger goes down on the first shown widget's centre, moves over
//                                       a few frames and comes up on the second's (a unit moved on a
//                                       formation grid)
//   drag at X1 Y1 X2 Y2                 the same between two pixels from the top left (a list scrolled)
//   expect request MODULE METHOD        the server received that request, its bytes as it expects
//   expect body MODULE METHOD SHAPE     the same, of a request whose body fits SHAPE ("i=0": the request
//                                       naming 0), e.g. one kind of the lists a method serves
//   expect label WIDGET TEXT            the shown label (or text field) of that name reads TEXT
//   expect greyed WIDGET                the shown widget of that name is greyed and takes no touch (a step
//                                       at its limit, a service the build has not)
//   expect bright WIDGET                the shown widget of that name is bright and takes touches
//   expect goods ID COUNT               a shown backpack cell holds goods ID showing COUNT on its stack
//                                       ("" for a single piece, which shows no count)
//   expect http TARGET                  the local web server was asked for TARGET
//   expect readable                     every shown text stands out from its ground with no other
//                                       lettering under it nor a bar's fill over it, inside its own
//                                       box, its holder and the screen, its letters side by side; frames leave their
//                                       pictures' middles in sight (ReadableScreen.h), and no picture
//                                       lies wholly under a placeholder of its board (CoveredPictures.h)
//   expect touchable                    every control shown takes a press at the pixel of its centre
//                                       itself, or lies under a board above or a cover listed on
//                                       purpose, and its release does something the player can tell
//                                       (what it sends is kept from the server and the screen is put
//                                       back after it) (TouchSweep.h, CoveredControls.h)
//   expect scrolled WIDGET              the list inside the shown widget stands elsewhere than when the
//                                       last drag began
//   shot NAME                           writes the screen to NAME.png in the pictures folder, then
//                                       reads it as expect readable does (within a few frames) and
//                                       sweeps it as expect touchable does (unless the touches are
//                                       locked)
//   type TEXT                           types the text on the keyboard into the field that has it (a
//                                       tap on a text box brings the keyboard up)
//   open ROUTE                          opens the board of that route name (the table in
//                                       GameRoot/BoardRoutes.cpp); its argument follows in the row's form,
//                                       numbers and words after ':' ("map.stage:1040", "charge:recharge",
//                                       "shop.exchange:2:5")
//   home                                closes board after board until the home screen is the top board
//                                       and nothing waits to be shown
//   expect boards-swept                 every layout of the UI folder was shown during a sweep of this
//                                       run, or is listed with why it was not (EveryBoard.h)
//   plant FAULT                         plants a fault on the top layout for the touch sweep's own tests
//                                       (PlantedFaults.h): idle-row, idle-tab, idle-figure,
//                                       delegate-under, idle-question
//   server close                        the server drops the connection
//   server restart                      the server program stops (the connection drops) and starts
//                                       again on the state its world saved (support/WorldStateFile.h)
//   server kick CODE                    the server kicks the player off with that code
//   server expects MODULE METHOD SHAPE  from now on the server holds that request's body to the shape
//                                       (support/RequestShapes.h), e.g. the stage a challenge names
//   server damage MODULE METHOD HOW     the server damages its reply to the next such request: "cut"
//                                       (half its body), "insert" (bytes read as a huge count in the
//                                       middle) or "absent" (an absent record) (support/ReplyDamage.h)
//   server mutate SEED COUNT            from now on the server damages up to COUNT replies at random
//                                       with that seed, and no longer holds requests to their shapes

#include <string>
#include <vector>

namespace scenario {

struct Step
{
    int line = 0;
    // The line as written, for messages.
    std::string text;
    // The words before "within".
    std::vector<std::string> words;
    int frameLimit = 0;
};

const int kDefaultFrameLimit = 300;

// The steps of a scenario, or false with the fault (line and what is wrong) in strError. Each step's
// verb and word count are checked here, so a broken file fails before the client starts.
bool parseScenario(const std::string& strText, std::vector<Step>& steps, std::string& strError);
bool readScenarioFile(const std::string& strPath, std::vector<Step>& steps, std::string& strError);

}  // namespace scenario
