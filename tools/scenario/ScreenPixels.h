#pragma once

// Pixels of the running screen that the scenarios' checks judge: where a node lies on a frame, what it
// draws and which node of a board is drawn over a set of pixels.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CCRenderImage.h"
#include "ccTypes.h"

namespace cocos2d {
class CCNode;
class CCSize;
}  // namespace cocos2d

namespace scenario {

// A node's content box in frame pixels from the top left, clipped to the image; empty when off it.
struct PixelBox
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right - left < 2 || bottom - top < 2; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

PixelBox pixelBoxOf(cocos2d::CCNode* pNode, const cocos2d::CCSize& size, const cocos2d::CCRenderImage& image);
PixelBox pixelBoxOf(cocos2d::CCNode* pNode, const cocos2d::CCRenderImage& image);

// The part of the node's box that its clipping ancestors (a scroll view, a clipping panel) let show: a
// row scrolled half out of its list is judged on the half that is drawn.
PixelBox shownBoxOf(cocos2d::CCNode* pNode, const cocos2d::CCRenderImage& image);
// The box a node clips what it holds to (a list's view, a clipping panel); false for a node that clips nothing.
bool clipBoxOf(cocos2d::CCNode* pNode, const cocos2d::CCRenderImage& image, PixelBox& clip);

// The largest step between two colours in one channel.
int colourStep(const cocos2d::ccColor4B& a, const cocos2d::ccColor4B& b);

bool isWithin(cocos2d::CCNode* pNode, cocos2d::CCNode* pAncestor);

// The bar (one that draws a track under its fill) the node is a part of: the bar itself, its track, its
// fill or what they are drawn with; null for any other node.
cocos2d::CCNode* barOf(cocos2d::CCNode* pNode);

// A part of an animated figure (a unit, the king): its bones, its frames and the shadow it stands on.
bool isFigure(cocos2d::CCNode* pNode);

// The picture a node draws, by its frame or file name without folders; "" when it draws none of its own.
std::string pictureOf(cocos2d::CCNode* pNode);

// A node for a message: its class, its picture, the widget it belongs to and where it lies on the screen.
std::string describeNode(cocos2d::CCNode* pNode, const cocos2d::CCRenderImage& frame);

// The board the node stands in (the nearest), or the node under the scene.
cocos2d::CCNode* boardOf(cocos2d::CCNode* pNode);

// The node of the board drawn over the given pixels (frame pixels from the top left) among those the
// filter lets be: the one whose leaving out shows most of them again, the smallest of those (the picture
// itself rather than the panel holding it); null when leaving out none of them does (a clip cuts them).
cocos2d::CCNode* coveringNode(cocos2d::CCNode* pBoard, const std::vector<std::pair<int, int>>& covered,
                              const cocos2d::CCRenderImage& frame,
                              const std::function<bool(cocos2d::CCNode*)>& mayCover);

}  // namespace scenario
