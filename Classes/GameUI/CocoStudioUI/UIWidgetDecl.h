#ifndef GAMEUI_COCOSTUDIOUI_UIWIDGETDECL_H
#define GAMEUI_COCOSTUDIOUI_UIWIDGETDECL_H

// The layout widgets by name, for a header that holds pointers to them without including their classes.
namespace cocos2d {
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
