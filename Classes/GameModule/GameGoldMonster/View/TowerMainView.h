#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_TOWERMAINVIEW_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_TOWERMAINVIEW_H

#include <map>
#include <vector>

#include "Common/Notify.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/GoldMstRewardBoard.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "UIWidget.h"
#include "cocos-ext.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class EvilMonster;
class FingerWave;
class GameResBar;
class GameSystemBar;
class GameUnit;
class InterActTimeTip;
class MstSitVo;
class MstSitWidgetBox;

// The tower screen's wishes, told to the window that shows it.
class ITowerMainCB
{
public:
    // The handbook.
    virtual void openStoneCB() {}
    // The evil-monster list.
    virtual void openFightListCB() {}
    // The evil monster standing in the tower was tapped: the player's own id and the view it came from.
    virtual void openVariation(long long, int) {}

protected:
    ~ITowerMainCB() = default;
};

// The gold-monster tower: its monster seats, the player's gold and interaction points with their tip,
// the shop offer's countdown, the evil monster that may stand in the tower (arriving with an animation
// when it comes on time) with its own countdown, three red dots, the crystal bar, the system bar and the
// screen's buttons. It tells the window through ITowerMainCB and answers the module's notifications.
class TowerMainView : public CCWidgetBgLayer,
                      public IUpdateGoldMstData,
                      public IRectTouchCheckEvent,
                      public IUpdateAttribute,
                      private ILoginEvent,
                      private IUpdateMainUITipsEvent,
                      public IRewarBordEvent
{
public:
    // 0 no evil monster shown, 3 one is shown.
    static constexpr int kEvilMstNone = 0;
    static constexpr int kEvilMstShown = 3;
    static constexpr int kRedDots = 3;

    TowerMainView();
    ~TowerMainView() override;
    static TowerMainView* create() { return createReleasedOnFailure(new TowerMainView()); }
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onEnter() override;
    void onExit() override;

    // Taps on the evil monster and on the screen's controls follow the window's state.
    virtual void setTouchEnable(bool bEnable);

    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void updateSitInfo(int nSitId) override;
    void backCropGold(int nSitId) override;
    void pushEventLuckyDraw(const long long& llEndMillis) override;
    void pushEvilMstEvent(const int&) override;
    void backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO& info) override;
    void backSiteInfo(int nSitId, long long llStartTime) override;
    void pushFriendEvent(GoldMstProtocol::FriendRecommendVO recommend) override;
    // The tower's rewards as a treasure box over a dimmed screen; an empty list shows nothing.
    void pushRankRewardEvent(const std::vector<GoldMstProtocol::RewardVO>& rewards) override;
    // The reward box closed.
    void updateGoldRes() override;
    void backInterActResult() override {}
    void backSelectIHBook() override { selectMstSit(0, 0); }
    void updateAttribuite() override;
    void updateAutoRecoverAttrs() override;
    void onTimeToUpdate() override {}
    void updateMainUITips() override;

    // The monster picked in the handbook (0: none): every seat shows its arrow for it.
    void selectMstSit(int nMonsterId, int nTabType);
    // The evil monster standing in the tower (an id below 1: none) with its hit points and seconds left.
    void showEvilMst(int nMonsterId, int nHp, int nHpMax, long long llLeftSeconds);
    void updateInteractLeftTime(float fDelta);
    void updateGold();
    void onTouchInterAct(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    GameSystemBar* getSystemBar() const { return m_pSystemBar; }
    const std::vector<MstSitWidgetBox*>& getSitBoxes() const { return m_vecSitBoxes; }
    MstSitWidgetBox* getSitBox(int nSitId) const;
    int getEvilMstState() const { return m_nEvilMstState; }
    EvilMonster* getEvilMonster() const { return m_pEvilMonster; }
    long long getEvilMstCountdown() const { return m_lEvilMstCountdown; }
    int getDrawTime() const { return m_nDrawTime; }
    bool isTicking() const { return m_bTicking; }
    bool isArriving() const { return m_bArrivalLocked; }
    RectTouchCheck* getTouchCheck() const { return m_pTouchCheck; }
    cocos2d::ui::Widget* getRedDot(int nTip) const;
    cocos2d::ui::Label* getGoldLabel() const { return m_pGoldLabel; }
    cocos2d::CCLayerColor* getDimLayer() const { return m_pDimLayer; }
    FingerWave* getFingerWave() const { return m_pFingerWave; }
    GameResBar* getResBar() const { return m_pResBar; }
    GoldMstRewardBoard* getRewardBoard() const { return m_pRewardBoard; }

    // The evil monster's seconds left at the last interaction info, kept for the whole process: an info
    // that finds less time than that is the same monster, already there.
    static int savedLastLeftTime;
    static bool isExist;
    static void resetSavedLeftTime();

    NotifyContainer<ITowerMainCB> m_towerMainCBs;

private:
    // The touch check answers a tap on the evil monster and hands taps to the reward box: it listens while
    // either stands, and hears nothing otherwise.
    void listenForFigureOrBox();
    // The lucky draw's button is lit and takes touches only while a draw is offered (its time runs and a
    // draw is left).
    void showDrawOffer();
    void playArrival();
    void becomeBig();
    void callActionAttack();
    void callActionDefault(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                           const char* pszMovement);
    void callDelete(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                    const char* pszMovement);
    void overCropGold(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                      const char* pszMovement);
    // Gives the interaction lock back, once, and ends what the arrival left on screen.
    void endArrival();
    void startTick();
    void stopTick();
    void showSeats(bool bShow);
    void removeDimLayer();
    void removeFingerWave();
    cocos2d::CCLayerColor* addDimLayer(unsigned char opacity);
    void postWithWidget(const char* pszEvent, const char* pszWidget);

    std::vector<MstSitWidgetBox*> m_vecSitBoxes;
    cocos2d::ui::Widget* m_pInterActPanel = nullptr;
    cocos2d::ui::Widget* m_pLayerPanel = nullptr;
    EvilMonster* m_pEvilMonster = nullptr;
    int m_nEvilMstState = kEvilMstNone;
    int m_nEvilMstId = 0;
    int m_nEvilMstHp = 0;
    int m_nEvilMstHpMax = 0;
    long long m_lEvilMstLeftTime = 0;
    std::map<int, MstSitVo*> m_mapSitVo;
    RectTouchCheck* m_pTouchCheck = nullptr;
    int m_nShopCloseTime = 0;
    int m_nDrawTime = 0;
    cocos2d::ui::Widget* m_pDrawUIWidget = nullptr;
    cocos2d::ui::Button* m_pDrawButton = nullptr;
    cocos2d::ui::Button* m_pExchangeButton = nullptr;
    cocos2d::ui::Label* m_pDrawUILabel = nullptr;
    long long m_lEvilMstCountdown = 0;
    bool m_bTouchEnable = true;
    GoldMstRewardBoard* m_pRewardBoard = nullptr;
    // The screen listens to the reward box while it is shown.
    bool m_bRewardListening = false;
    InterActTimeTip* m_pInterActTip = nullptr;
    cocos2d::ui::Widget* m_pInterActContainer = nullptr;
    cocos2d::ui::Widget* m_pInterActIcon = nullptr;
    cocos2d::ui::Label* m_pInterTimeLabel = nullptr;
    cocos2d::ui::Label* m_pGoldLabel = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pImageNews[kRedDots] = {};
    cocos2d::extension::CCArmature* m_pEnemyComing = nullptr;
    cocos2d::CCLayerColor* m_pDimLayer = nullptr;
    cocos2d::ui::Widget* m_pBgLayer = nullptr;
    cocos2d::ui::Widget* m_pLeftDownLayer = nullptr;
    cocos2d::ui::Widget* m_pRightDownLayer = nullptr;
    cocos2d::ui::Widget* m_pRightTopLayer = nullptr;
    cocos2d::ui::Widget* m_pBtnFlexible = nullptr;
    GameSystemBar* m_pSystemBar = nullptr;
    GameUnit* m_pEvilMstUnit = nullptr;
    cocos2d::CCNode* m_pBgNode = nullptr;
    FingerWave* m_pFingerWave = nullptr;
    bool m_bTicking = false;
    bool m_bArrivalLocked = false;
};

#endif
