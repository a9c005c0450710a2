#ifndef ENGINE_RENDER_CCNODEPAINTERS_H
#define ENGINE_RENDER_CCNODEPAINTERS_H

// Painting one node by its class, in its own space. Classes are matched most specific first (a label
// before a sprite); a class that shows a texture or text the renderer does not know is reported once.

#include "CCPlatformMacros.h"

NS_CC_BEGIN

class CCNode;
class CCOffscreenRenderer;

void paintNode(CCOffscreenRenderer& renderer, CCNode* node);

// The painters, each for its class and subclasses.
void paintSprite(CCOffscreenRenderer& renderer, CCNode* node);
void paintLabelTTF(CCOffscreenRenderer& renderer, CCNode* node);
void paintLabelAtlas(CCOffscreenRenderer& renderer, CCNode* node);
void paintScale9Sprite(CCOffscreenRenderer& renderer, CCNode* node);
void paintProgressTimer(CCOffscreenRenderer& renderer, CCNode* node);
void paintLayerColor(CCOffscreenRenderer& renderer, CCNode* node);
void paintDrawNode(CCOffscreenRenderer& renderer, CCNode* node);
void paintLayoutBackground(CCOffscreenRenderer& renderer, CCNode* node);

NS_CC_END

#endif
