#ifndef ENGINE_COCOS_FWD_H
#define ENGINE_COCOS_FWD_H

// Declarations of the engine classes a header names only by pointer or reference, so that the header
// need not pull in the umbrellas.

namespace cocos2d {
class CCArray;
class CCCallFunc;
class CCClippingNode;
class CCDictionary;
class CCDrawNode;
class CCEvent;
class CCFiniteTimeAction;
class CCLabelTTF;
class CCLayerColor;
class CCNode;
class CCObject;
class CCProgressTimer;
class CCScene;
class CCSprite;
class CCTouch;

namespace extension {
class ActionObject;
class CCArmature;
class CCScale9Sprite;
}  // namespace extension

namespace ui {
class Button;
class CheckBox;
class ImageView;
class Label;
class LabelAtlas;
class Layout;
class LoadingBar;
class PageView;
class TextField;
class Widget;
}  // namespace ui
}  // namespace cocos2d

#endif
