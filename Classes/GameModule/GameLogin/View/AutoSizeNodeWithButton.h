#ifndef GAMEMODULE_GAMELOGIN_VIEW_AUTOSIZENODEWITHBUTTON_H
#define GAMEMODULE_GAMELOGIN_VIEW_AUTOSIZENODEWITHBUTTON_H

#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

// The framed text of an update notice with one confirm button below it. The frame is at least 640
// points wide and grows with a text wider than 600.
class AutoSizeNodeWithButton : public TowerRewardAutosizeNode
{
public:
    AutoSizeNodeWithButton();
    ~AutoSizeNodeWithButton() override;

    CREATE_FUNC(AutoSizeNodeWithButton);
    bool init() override;

    void createWordBg() override;
    void createNodeBg() override;

    // Runs the close action when the button is released.
    void onBtnClick(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // Kept; null runs nothing.
    void setCloseAction(cocos2d::CCCallFunc* pAction);

    cocos2d::ui::Button* getButton() const { return m_pButton; }

private:
    cocos2d::ui::Button* m_pButton = nullptr;
    cocos2d::CCCallFunc* m_pCloseAction = nullptr;
    cocos2d::extension::CCScale9Sprite* m_pButtonImage = nullptr;
};

#endif
