#ifndef GAMEMODULE_GAMEARENA_VIEW_ARENAMAINVIEW_H
#define GAMEMODULE_GAMEARENA_VIEW_ARENAMAINVIEW_H

#include <functional>
#include <vector>

#include "Common/Notify.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameArena/View/ArenaPlayer.h"
#include "GameModule/GameArena/View/ArenaRecordView.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "SharedModule/GameWorldMap/EnemyFormationTip.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class ArenaMedalBoard;
class ArenaSloganBoard;
class DefenseFormatView;
class GameResBar;
class GameSystemBar;
class InterActTimeTip;

// What the arena panel hears of its main view; the view never tells it anything yet.
class IArenaMainNotify
{
public:
    virtual void openVsPanel(long long llPlayerId) = 0;

protected:
    ~IArenaMainNotify() = default;
};

// The arena's main screen: the player's rank, its two rewards, the formation's capacity, the honour and
// the fights left; the opponents in an arch, the best placed in the middle and selected; the buttons of
// the medals, the slogan, the exchange shop, new opponents, more fights, the defence editor, the fight
// records and the rankings. A challenge asks the server whether the opponent can be fought and then
// opens the enemy formation board of the arena.
class ArenaMainView : public CCWidgetLayer,
                      public IArenaUpdate,
                      public ISelectArenaPlayer,
                      public IUpdateAttribute,
                      public IGameFormationEvent,
                      public IArenaRecord,
                      public IAlertBoard
{
public:
    // The bubble's roll and pick: a number from 0 below the bound.
    typedef std::function<int(int)> RandomSource;
    static constexpr float kBubbleSeconds = 3.0f;

    ~ArenaMainView() override;

    // Null (logged) when the layout lacks a widget.
    static ArenaMainView* create() { return createReleasedOnFailure(new ArenaMainView()); }
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton) override;
    // The layer's widgets, the opponents, the selected one's challenge button and the resource bar.
    void setTouchEnable(bool bEnable);

    void backRemoveFightCd() override;
    void backChangePlayer() override;
    void backBuyFightTime() override;
    // Opens the medal board; the arena's own call, never the manager's.
    void backMedalRewardAble(const signed char& cAble) override;
    void backCheckFightableWithPlayer(const int& nCode) override;
    void backSendGetFightLog(const std::vector<ArenaProtocol::ArenaFightLogVO>& logs) override;
    void selectPlayer(long long llPlayerId) override;
    void fightPlayer(long long llPlayerId, int nRank) override;
    void updateAttribuite() override;
    void onUpdateFormationMainView() override;
    void onUpdatePositionView() override;
    // The player's own guard formation arrived: the defence board opens on it.
    void onSelfDefenseFormat(const FormationProtocol::FormationInfoVO& info) override;
    // A confirmed revenge: the enemy board opens at once, at rank 0.
    void IRevenge(long long llPlayerId, int nRank) override;
    // The recharge offer's answer.
    void onAlert(AlertBoard* pBoard, bool bOk) override;

    // Shows a bubble on an idle opponent, at the odds their number gives.
    void updatePlayerBubble(float dt);
    void onTouchPrestige(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    void setRandomSource(RandomSource source) { m_random = std::move(source); }

    NotifyContainer<IArenaMainNotify>& getMainNotify() { return m_mainNotifyContainer; }
    GameSystemBar* getSystemBar() const { return m_pSystemBar; }
    IEnemyFormationTip* getEnemyBoard() const { return m_pFormatAlterTipBoard.get(); }
    const std::vector<ArenaPlayer*>& getPlayers() const { return m_vecPlayers; }

private:
    void setMainPage();
    void setPlayerList();
    void leavePlayers();
    void playersTouch(bool bEnable);
    void triggerSloganHandler();
    void triggerAddHandler();
    void triggerReflashHandler();
    void triggerDefendHandler();
    void triggerExchangeHandler();
    void triggerRecordHandler();
    void triggerBillboardHandler();
    void listen(bool bListen);

    NotifyContainer<IArenaMainNotify> m_mainNotifyContainer;
    cocos2d::ui::Label* m_pFightTimeLabel = nullptr;
    cocos2d::ui::Widget* m_pPalyersLayerWidget = nullptr;
    std::vector<ArenaPlayer*> m_vecPlayers;
    cocos2d::ui::Label* m_pPrestigeLabel = nullptr;
    ArenaMedalBoard* m_pMedalBoard = nullptr;
    ArenaSloganBoard* m_pSloganBoard = nullptr;
    int m_nIdlePlayerCount = 0;
    InterActTimeTip* m_pPrestigeTip = nullptr;
    cocos2d::ui::Widget* m_pPrestigeContainer = nullptr;
    cocos2d::CCNode* m_pBgNode = nullptr;
    cocos2d::ui::Widget* m_pLeftDownLayer = nullptr;
    cocos2d::ui::Widget* m_pRightDownLayer = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::LabelAtlas* m_AtlasLabel_Record = nullptr;
    cocos2d::ui::LabelAtlas* m_AtlasLabel_Power = nullptr;
    cocos2d::ui::Label* m_Label_Reward = nullptr;
    cocos2d::ui::Label* m_Label_Two_Reward = nullptr;
    ArenaRecordView* m_pRecordView = nullptr;
    cocos2d::ui::Widget* m_pFlexiblePanel = nullptr;
    GameSystemBar* m_pSystemBar = nullptr;
    ArenaPlayer* m_pSelectedPlayer = nullptr;
    DefenseFormatView* m_pDefenseFormatView = nullptr;
    EnemyFormationTipPtr m_pFormatAlterTipBoard;
    RandomSource m_random;
    bool m_bListening = false;
};

#endif
