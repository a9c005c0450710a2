#ifndef GAMEMODULE_GAMELOGIN_VIEW_NEWSYSTEMUI_H
#define GAMEMODULE_GAMELOGIN_VIEW_NEWSYSTEMUI_H

#include <vector>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "CoreUI/UIBoard.h"
#include "GameModule/GameLogin/LevelUpBoards.h"

class CCAlignNode;
class CCWidgetLayer;
namespace cocos2d {
namespace ui {
class Button;
class Widget;
}  // namespace ui
}  // namespace cocos2d

// Announces the game systems that opened at the player's new level: their icons in a row over a dimmed
// screen; the button sends each icon to its system's button on the home screen, then the board closes and
// tells its listeners.
class NewSystemUI : public UIBoard
{
public:
    NewSystemUI();
    ~NewSystemUI() override;

    void setContent(const std::vector<int>& systems) { m_systems = systems; }
    const std::vector<int>& getContent() const { return m_systems; }

    void onSceneLoad() override;
    void onSceneUnload() override;
    void onEnter() override;
    void onOpen() override;

    void initButtons(CCWidgetLayer* pLayer);
    void onClickCallback(cocos2d::ui::Button* pButton);
    void showOverCallBack();
    void closeCallBack();
    void callBackGetFunction();
    void moveOverCallBack();

    NotifyContainer<INewSystemUIAction>& getNotifyContainer() { return m_notify; }
    CCAlignNode* getIconRow() const { return m_pIconRow; }
    const CountLock& getFlightLock() const { return m_flightLock; }

private:
    NotifyContainer<INewSystemUIAction> m_notify;
    cocos2d::ui::Widget* m_pContent = nullptr;
    cocos2d::ui::Button* m_pBtnEnter = nullptr;
    CCAlignNode* m_pIconRow = nullptr;
    std::vector<int> m_systems;
    CountLock m_flightLock;
    cocos2d::CCPoint m_targetPoint;
};

#endif
