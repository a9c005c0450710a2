#ifndef GAMEMODULE_GAMELOGIN_VIEW_VIPUPGRADELEVEL_H
#define GAMEMODULE_GAMELOGIN_VIEW_VIPUPGRADELEVEL_H

#include "CoreUI/UIBoard.h"

class CCWidgetLayer;
namespace cocos2d {
namespace ui {
class Button;
class LabelAtlas;
}  // namespace ui
}  // namespace cocos2d

// Celebrates a rise of the VIP level: the new level with its animation, until the player closes it.
class VIPUpgradeLevel : public UIBoard
{
public:
    void onEnter() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void onOpen() override;

    void showOverCallBack();
    void initButtonEvents(CCWidgetLayer* pLayer);
    void closeCallback(cocos2d::ui::Button* pButton);

private:
    cocos2d::ui::LabelAtlas* m_pLevelLab = nullptr;
    cocos2d::ui::Button* m_ButtonSubmit = nullptr;
};

#endif
