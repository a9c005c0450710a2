#ifndef GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERMAINVIEW_H
#define GAMEMODULE_GAMEEQUIPTOWER_VIEW_EQUIPTOWERMAINVIEW_H

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameModule/GameEquipTower/IGameEquipTowerEvent.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class EquipTowerFormatAlterBoard;
class EquipTowerMapComp;
class EquipTowerResetBoard;
class GameSystemBar;
class TowerAllRwdBoardToday;

// The tower's screen: the floor map in a vertical scroll view, the jade rewards of the six elite floors
// with the passed ones marked, the resets left, the module bar, and the exchange, reset and rewards
// buttons. It listens to the tower module while on screen and opens the tower's boards.
class EquipTowerMainView : public CCAutoUILayer, public CCScrollViewDelegateEx, public IGameEquipTowerEvent
{
public:
    static const int kEliteSlots = 6;
    // The map's screens: floors 0-4, 5-9 and from 10 on.
    static const int kScreenHeight = 638;

    EquipTowerMainView();
    ~EquipTowerMainView() override;
    // Null (logged) when the layout lacks a widget.
    static EquipTowerMainView* create() { return createReleasedOnFailure(new EquipTowerMainView()); }
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onEnter() override;
    void onExit() override;

    void scrollViewDidScroll(CCScrollViewEx* pView) override;

    void onUpdateEquipTowerMainView() override;
    void onUpdateFriendTowerDetail() override;
    void onViewEquipTowerCurLayer() override;
    void onViewTowerAllRwdToday(const std::vector<EquipTowerProtocol::RewardVO>& rewards) override;

    void updateMyTowerLayerIndex();
    void updateRwdPanel();
    void updateMyResetCountLeft();
    void updateTowerMapList();
    void onClickBtnReset();
    void onOpenTowerFormat();
    // The map's offset for a floor won: each screen of the map holds five floors, the last one the rest.
    static float mapOffsetOfLayer(int nLayer);

    EquipTowerMapComp* getMap() const { return m_pMap; }
    CCScrollViewTouchContainer* getScrollView() const { return m_pScrollView; }
    EquipTowerResetBoard* getResetBoard() const { return m_pResetBoard; }
    EquipTowerFormatAlterBoard* getFormatBoard() const { return m_pFormatBoard; }
    TowerAllRwdBoardToday* getRewardsBoard() const { return m_pRewardsBoard; }

private:
    // The floor id an elite slot's label shows; 0 (logged) when it is not a floor of the tower.
    int slotFloor(int nSlot) const;
    void showSlot(int nSlot, int nFloor, int nJade);

    cocos2d::ui::LabelAtlas* m_pLayerList[kEliteSlots] = {};
    cocos2d::ui::ImageView* m_pLayerImgFinish[kEliteSlots] = {};
    cocos2d::ui::Label* m_pLabelJadeCount[kEliteSlots] = {};
    cocos2d::ui::Label* m_pLabelResetCount = nullptr;
    cocos2d::ui::Widget* m_pBoxScroll = nullptr;
    CCScrollViewTouchContainer* m_pScrollView = nullptr;
    EquipTowerMapComp* m_pMap = nullptr;
    EquipTowerResetBoard* m_pResetBoard = nullptr;
    EquipTowerFormatAlterBoard* m_pFormatBoard = nullptr;
    TowerAllRwdBoardToday* m_pRewardsBoard = nullptr;
    cocos2d::ui::Widget* m_pResetPanel = nullptr;
    cocos2d::ui::Widget* m_pSystemBarPanel = nullptr;
    GameSystemBar* m_pSystemBar = nullptr;
    bool m_bListening = false;
};

#endif
