#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWMODULEVIEW_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWMODULEVIEW_H

#include "GameUI/CocoStudioUI/CCAutoUILayer.h"

class GameResBar;

// The module list of the lottery window: a card per module the server lists, in its order, in one row
// centred on the layout, rebuilt from the stored lottery information each time the list is shown.
class LuckDrawModuleView : public CCAutoUILayer
{
public:
    LuckDrawModuleView() = default;
    ~LuckDrawModuleView() override;

    CREATE_FUNC(LuckDrawModuleView);
    // False (logged) when the layout lacks a widget the list needs.
    bool init() override;
    void onEnter() override;
    virtual void setTouchEnable(bool bEnable);

    void initModuleList();
    // The cards of the list, LuckyDrawItem each.
    cocos2d::CCArray* getCards() const { return m_pCards; }

private:
    void setViewData();

    cocos2d::CCArray* m_pCards = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pTablePanel = nullptr;
    cocos2d::ui::Widget* m_pResPanel = nullptr;
};

#endif
