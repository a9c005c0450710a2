#ifndef GAMEGUIDER_GUIDEMARK_H
#define GAMEGUIDER_GUIDEMARK_H

#include <functional>
#include <utility>

#include "CCObject.h"
#include "cocos-fwd.h"

// What a marker stands for. A screen that gives a guide step a plain node as its target (an image laid
// where a list's cell or a cell's button will stand) names the control a press on it reaches now, so the
// step can tell when nothing there can take the press. The lookup goes with the marker.
class GuideMark : public cocos2d::CCObject
{
public:
    // The control under the marker now, null when there is none. Called only while the marker is in its
    // running scene, so it may read the screen that holds the marker.
    typedef std::function<cocos2d::CCNode*()> ControlLookup;

    // Marks the node (a later mark replaces an earlier one).
    static void standFor(cocos2d::CCNode* pMarker, ControlLookup lookup);
    // Marks the node as standing for the control a press at its centre reaches on the screen that holds
    // it (pScreen, an ancestor of the marker): the topmost shown button there, whatever its state, or else
    // the topmost shown widget that takes touches.
    static void standForControlAt(cocos2d::CCNode* pMarker, cocos2d::CCNode* pScreen);
    // Whether the node is marked.
    static bool isMarked(cocos2d::CCNode* pMarker);
    // The control the marked node stands for now; null when it stands for nothing or is not running.
    static cocos2d::CCNode* controlUnder(cocos2d::CCNode* pMarker);

private:
    explicit GuideMark(ControlLookup lookup) : m_lookup(std::move(lookup)) {}
    static GuideMark* of(cocos2d::CCNode* pMarker);

    ControlLookup m_lookup;
};

#endif
