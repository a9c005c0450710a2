#ifndef GAMEUI_COMPONENT_ICONPARTS_H
#define GAMEUI_COMPONENT_ICONPARTS_H

#include <string>

#include "cocos2d.h"

// The small pieces icons, heads and star rows are drawn from. A missing picture never stops a screen:
// the piece is made empty (the engine logs the name) and the icon keeps its shape.
namespace IconParts {

// A sprite of the cached sprite frame.
cocos2d::CCSprite* frameSprite(const std::string& strFrameName);
// A sprite of the image file.
cocos2d::CCSprite* fileSprite(const std::string& strPath);
// A digit label over a character map whose first glyph stands for cFirstChar.
cocos2d::CCLabelAtlas* digitLabel(const std::string& strText, const std::string& strCharMap, unsigned int nWidth,
                                  unsigned int nHeight, char cFirstChar);
// The frame of a goods or hero quality 0 to 5 (0 and 1 share the first); any other quality shows the
// first too.
const char* qualityFrameName(int nQuality);
// The point at that fraction of the node's content size.
cocos2d::CCPoint fractionOf(cocos2d::CCNode* pNode, float fX, float fY);

// Fills a child slot anew: the old child leaves its parent, the new one (or none) joins at that z.
template <class Node>
void replaceChild(cocos2d::CCNode* pParent, Node*& pSlot, Node* pChild, int nZOrder)
{
    if (pSlot) pSlot->removeFromParentAndCleanup(true);
    pSlot = pChild;
    if (pChild) pParent->addChild(pChild, nZOrder);
}

}  // namespace IconParts

#endif
