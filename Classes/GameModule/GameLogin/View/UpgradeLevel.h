#ifndef GAMEMODULE_GAMELOGIN_VIEW_UPGRADELEVEL_H
#define GAMEMODULE_GAMELOGIN_VIEW_UPGRADELEVEL_H

#include "CoreUI/UIBoard.h"

namespace cocos2d {
namespace ui {
class Label;
class LabelAtlas;
class Widget;
}  // namespace ui
}  // namespace cocos2d

// Celebrates a rise of the player's level: the new level and what it brings (stamina added, the rise of
// the stamina cap and of the friend limit), played once; then the board closes and tells the login
// module's listeners of the level-up's end.
// Its openers decide when it shows; the values are those of the moment it enters.
class UpgradeLevel : public UIBoard
{
public:
    void onEnter() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void onOpen() override;

    void showOverCallBack();

private:
    cocos2d::ui::LabelAtlas* m_pLevelLab = nullptr;
    cocos2d::ui::Label* m_pAddTili = nullptr;
    cocos2d::ui::Label* m_pUpTili = nullptr;
    cocos2d::ui::Label* m_pAddFriend = nullptr;
    cocos2d::ui::Label* m_pLuckStone = nullptr;
    cocos2d::ui::Widget* m_pImageAddTili = nullptr;
    cocos2d::ui::Widget* m_pImageUpTili = nullptr;
    cocos2d::ui::Widget* m_ImageAddFriend = nullptr;
    cocos2d::ui::Widget* m_ImageLuckStone = nullptr;
};

#endif
