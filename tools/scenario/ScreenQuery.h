#pragma once

// What the player sees of the running client: the scene, the layouts shown and the widgets in them.

#include <functional>
#include <string>
#include <vector>

class CCWidgetLayer;
namespace cocos2d {
class CCNode;
class CCPoint;
namespace ui {
class Widget;
}
}  // namespace cocos2d

namespace scenario {

// A point of the scene (world space) in frame pixels from the top left, as on a screenshot.
cocos2d::CCPoint framePixelOf(const cocos2d::CCPoint& world);

// The class name of the game's running scene ("SceneLogin", "SceneMain", ...), "" when none.
std::string runningSceneName();

// The class of a node as the code names it ("cocos2d::CCSprite", "cocos2d::ui::ImageView").
std::string nodeClassName(cocos2d::CCNode* pNode);

// The class without its namespaces ("ImageView").
std::string shortClassName(cocos2d::CCNode* pNode);

// The layout a node is drawn on, or null for a node on none.
CCWidgetLayer* layoutLayerOf(cocos2d::CCNode* pNode);
// The board a node belongs to, or null for a node of the scene itself. A board may be drawn from several
// layouts.
cocos2d::CCNode* boardNodeOf(cocos2d::CCNode* pNode);
// The board as messages name it: the layout the node is drawn on, or the board's class for a node the code
// made, or the scene's class.
std::string boardNameOf(cocos2d::CCNode* pNode);

// A layout's name: its file under the UI folder without the extension ("MainUI/MainUI").
std::string layoutName(const CCWidgetLayer* pLayer);
// True when the name is the layout's whole name or its last parts ("MainUI" for "MainUI/MainUI").
bool isLayoutNamed(const CCWidgetLayer* pLayer, const std::string& strName);

// Layers of layouts that are shown (visible up to the running scene), in drawing order.
std::vector<CCWidgetLayer*> shownLayouts();
// Their names without repeats, in drawing order, for messages.
std::vector<std::string> shownLayoutNames();

// The widget of that name in the shown layouts that is drawn on top, or null. Only widgets that are
// visible and enabled up their whole parent chain count.
cocos2d::ui::Widget* findShownWidget(const std::string& strName);

// A widget of that name in a shown layout, visible or not: a marker of where something not made of
// widgets stands (a hidden guide image over a skill button). The topmost layout's first, or null.
cocos2d::ui::Widget* findPlaceWidget(const std::string& strName);

// The text a label, number label or text field shows; false for other widgets.
bool widgetText(cocos2d::ui::Widget* pWidget, std::string& strText);

// The texts a shown layout's visible labels read, as NAME "TEXT", in drawing order; at most nMost.
std::vector<std::string> shownTexts(CCWidgetLayer* pLayer, size_t nMost);

// Every node drawn in the running scene (visible, and for widgets enabled, up to the scene), depth first
// in drawing order.
void forEachShownNode(const std::function<void(cocos2d::CCNode*)>& visit);
// The same for the shown nodes of one subtree, from its root.
void forEachShownNodeIn(cocos2d::CCNode* pRoot, const std::function<void(cocos2d::CCNode*)>& visit);

// Taps the widget at the pixel of its centre through the screen, as a finger would: the touch goes
// wherever the dispatch sends it (a board on top takes it first). False, with why in strWhy, when the
// pixel is off the window or the widget takes touches and another node above it took this one.
bool tapWidget(cocos2d::ui::Widget* pWidget, std::string& strWhy);
// The frame pixel of the widget's centre; false (why in strWhy) when it lies off the window.
bool widgetPixel(cocos2d::ui::Widget* pWidget, cocos2d::CCPoint& pixel, std::string& strWhy);
// Taps the pixel of the centre of the node's content box the same way; false when that pixel is off the
// window.
bool tapNodeCentre(cocos2d::CCNode* pNode);
// Taps the screen at a frame pixel from the top left.
void tapPixel(float fX, float fY);
// False while the board controller's interaction lock holds the touches.
bool isTouchDispatchOn();

}  // namespace scenario
