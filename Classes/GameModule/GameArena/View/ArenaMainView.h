#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAMAINVIEW_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAMAINVIEW_H

#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"

class ArenaMedalBoard;
class DefenseFormatView;
class ArenaSloganBoard;
namespace cocos2d {
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace cocos2d

// The arena's main screen. For now it holds the fights left today and the buttons of the arena's
// pop-ups: the slogan, the medals, buying a fight, new opponents and the defence editor, opened once the
// player's guard formation arrives; the ladder, the opponents' figures and the records come with the
// arena screens.
class ArenaMainView : public CCWidgetLayer, public IArenaUpdate, public IGameFormationEvent
{
public:
    ~ArenaMainView() override;

    // Null (logged) when the layout lacks a widget.
    static ArenaMainView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);

    void backBuyFightTime() override;
    void backArenaMainPage() override;
    // Opens the medal board; the arena's own call, never the manager's.
    void backMedalRewardAble(const signed char& cAble) override;
    // The player's own guard formation arrived: the defence board opens on it.
    void onSelfDefenseFormat(const FormationProtocol::FormationInfoVO& info) override;

    cocos2d::ui::Label* getFightTimeLabel() const { return m_pFightTimeLabel; }
    ArenaSloganBoard* getSloganBoard() const { return m_pSloganBoard; }
    ArenaMedalBoard* getMedalBoard() const { return m_pMedalBoard; }
    DefenseFormatView* getDefenseBoard() const { return m_pDefenseBoard; }

private:
    void setMainPage();
    void triggerSloganHandler();
    void triggerAddHandler();
    void triggerReflashHandler();
    void triggerDefendHandler();
    void listen(bool bListen);

    cocos2d::ui::Label* m_pFightTimeLabel = nullptr;
    ArenaSloganBoard* m_pSloganBoard = nullptr;
    ArenaMedalBoard* m_pMedalBoard = nullptr;
    DefenseFormatView* m_pDefenseBoard = nullptr;
    bool m_bListening = false;
};

#endif
