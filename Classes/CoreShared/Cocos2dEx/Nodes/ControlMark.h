#ifndef CORESHARED_COCOS2DEX_NODES_CONTROLMARK_H
#define CORESHARED_COCOS2DEX_NODES_CONTROLMARK_H

namespace cocos2d {
class CCNode;
}

// A node a player presses as one control though it is no widget, menu item or link: a map's stage marker,
// a seat, a figure, a bar's button. It hears its touches itself (its touch on, offered by the scene's
// router as drawn) or through the node that draws it and hits it by its box (a map, a bar, a list that
// hands its touches to its content). The feature that makes the node marks it; the mark is what tools that
// press every shown control find it by, and a press of it must change something a player can tell. A node
// whose press acts only in some states is marked in those (false takes the mark away). The mark holds no
// reference and ends with the node.
//
// Most are tapped. A node that acts only on a finger sliding across it (a sheet paged by a swipe) is
// marked as swiped: a press of it slides from its centre to the left by a third of its width.
enum class ControlPress
{
    kTap,
    kSwipe,
};

void markAsControl(cocos2d::CCNode* pNode, bool bControl = true, ControlPress press = ControlPress::kTap);
bool isMarkedControl(const cocos2d::CCNode* pNode);
// How a marked node is pressed (a tap for a node not marked).
ControlPress markedPress(const cocos2d::CCNode* pNode);

#endif
