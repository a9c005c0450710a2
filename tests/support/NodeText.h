#pragma once

#include <string>

#include "ccTypes.h"

namespace cocos2d {
class CCNode;
namespace ui {
class Widget;
}
}  // namespace cocos2d

namespace testsupport {

// Every text the node tree shows, in tree order.
std::string collectText(cocos2d::CCNode* pNode);
// The texts of the nodes a widget holds (addNode), in order.
std::string collectNodesText(cocos2d::ui::Widget* pWidget);
// A colour as "r,g,b", for messages that show which colour a text has.
std::string rgbText(const cocos2d::ccColor3B& colour);

}  // namespace testsupport
