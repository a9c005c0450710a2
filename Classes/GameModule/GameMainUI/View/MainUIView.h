#ifndef GAMEMODULE_GAMEMAINUI_VIEW_MAINUIVIEW_H
#define GAMEMODULE_GAMEMAINUI_VIEW_MAINUIVIEW_H

#include <map>
#include <string>
#include <vector>

#include "CoreNetwork/Protocol/NoticeProtocol.h"
#include "GameModule/GameAchievement/AchievementManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameChat/ChatManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonsterBadge.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameLogin/LevelUpBoards.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameMail/MailManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameModule/GameWorldMap/GameWorldMapEvent.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "UIWidget.h"
#include "cocos-ext.h"

// The engine notification that the heroes of the formation changed: the home screen stands them again.
#define MAINUI_ADD_PET "mainui_add_pet"

class BuyTiliTipBoard;
class CCSymbolEditor;
class EvilMonsterBadge;
class FingerWave;
class GameResBar;
class GameSystemBar;
class GameUnitWithStar;
class Head;

// The home screen, the widget layer of the main-screen frame panel: the player panel, the buttons that
// lead into every other module, the heroes of the formation standing as figures, and a strip for notices
// and chat lines. It keeps no game state: it reads the role attributes and the managers, and refreshes
// on what their listener lists tell it. Main thread only.
class MainUIView : public CCAutoUILayer,
                   private IUpdateAttribute,
                   private IUpdateChatData,
                   private IMstKingServerNotify,
                   private IUpdateNotice,
                   private IUpdateGoldMstData,
                   private IGameFriendUIEvent,
                   public IGameWorldMapEvent,
                   private ILoginEvent,
                   private IUpdateTaskServeData,
                   public IUpdateMainUITipsEvent,
                   public IBackServeEvent,
                   public IUpgredeAction,
                   public INewSystemUIAction,
                   public IGameMailUIEvent,
                   public ILuckDrawEvent,
                   public IGameFormationEvent,
                   public IGameAchievementsEvent,
                   public IUpdatePetAttribuite
{
public:
    static const int kModelBoxes = 5;
    static const int kRedDots = 6;
    static const int kLimitButtons = 7;
    static const int kUpperButtons = 8;

    MainUIView();
    ~MainUIView() override;

    // Null when the layout misses a widget the view needs (logged).
    static MainUIView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchMoved(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void ccTouchEnded(cocos2d::CCTouch* pTouch, cocos2d::CCEvent* pEvent) override;
    void layoutUI() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void initButtonEvents() override;

    void onUpdateFormationMainView() override;
    void onUpdatePositionView() override;
    void backListMstKing() override;
    void showGoldMst(bool bShow) override;
    void onPlayerEnter(long long llPositionId, bool bFlag) override;
    void updateMainUITips() override;
    void backGoodsUpdate() override;
    void upgredeActionOver() override;
    void newSystemUIActionOver() override;
    void updateAttribuite() override;
    void updatePetAttribute() override;
    void onGetLevyCountSuccess(int nCount) override;
    void showChatInfoByEditor(CCSymbolEditor* pEditor) override;
    // Scrolls a notice through the strip once.
    virtual void updateNotice(NoticeProtocol::NoticeVO notice);
    void backAllTask(std::vector<TaskConfig*> tasks, GameTaskType kind) override;
    void backTackTip() override;
    void backActivityTask() override;
    void backGetLotteryInfo() override;
    void onRemindNewMsg() override;
    void backFightMstList(const GoldMstProtocol::EvilMstsShow& monsters) override;
    void onShowNew(int nCount) override;
    void onUpdatePetAchievementsList() override;

    // Called by the frame panel when it is enabled or disabled.
    virtual void setTouchEnable(bool bEnable);
    virtual void refreshMainUIView();
    // Opens the new-system board for the systems that opened and were not announced yet.
    virtual void showNewSystem();
    virtual void onActiveRefresh();
    // The opening battle is over for this role: the map's guide starts.
    virtual void playGuider();
    // World position of a home-screen button by its unlock position order (101 and above).
    virtual cocos2d::CCPoint getPointByPosOrder(int nPosOrder);
    // World position of a module button of the bar by its position order (below 101).
    virtual cocos2d::CCPoint getSysPointByPosOrder(int nPosOrder);

    // Fills the pending systems with those that open at the current level and hides their buttons.
    void checkNewSystem();
    // Shows the buttons the level opens and packs the upper row.
    void checkBtnHideNew();
    // Rebuilds the hero figures when none is shown or the formation's units changed.
    void addTouchDelegate();
    void markFigures();
    void setPlayerDetails();
    void setPlayerLevelAndExp(int nLevel, int nExp);
    void setMonthCardAndFight();
    void setVIPInfo();

    const std::vector<int>& getPendingSystems() const { return m_pendingSystems; }
    bool getTouchEnable() const { return m_bTouchEnable; }
    GameSystemBar* getSystemBar() const { return m_pSystemBar; }
    GameResBar* getResBar() const { return m_pResBar; }
    bool getFirstOpenToday() const { return m_bFirstOpenToday; }
    bool getButtonsSwitchedOn() const { return m_bButtonsOn; }
    bool getAfterLevelUpDue() const { return m_bAfterLevelUpDue; }
    const std::vector<GameUnitWithStar*>& getFigures() const { return m_figures; }
    const std::vector<long long>& getFigureIds() const { return m_figureIds; }
    cocos2d::ui::Layout* getModelBox(int nIndex) const { return m_modelBoxes[nIndex]; }
    cocos2d::ui::Widget* getChatBg() const { return m_pChatBg; }
    cocos2d::CCClippingNode* getStripClip() const { return m_pClipNode; }
    EvilMonsterBadge* getMonsterBadge() const { return m_pMonsterBadge; }
    cocos2d::ui::ImageView* getHeadImage() const { return m_pHeadImage; }
    Head* getHeadFrame() const { return m_pHeadFrame; }
    BuyTiliTipBoard* getBuyBoard() const { return m_pBuyBoard; }
    FingerWave* getFingerWave() const { return m_pFingerWave; }

    // The process-wide flags: the activity board's VIP rule has not run yet, and the once-per-process
    // requests are still to be made. Tests start a new process with both true.
    static bool isOnLine;
    static bool checkOnce;
    // Server seconds of the last figure voice, shared by every figure of the process.
    static long long g_lastPlayEffectTime;

private:
    // Binding (MainUIView.cpp and the part files).
    bool initRolePanel();
    bool initPlayerPanel();
    bool initButtons();
    bool initStrip();
    bool initBoxModelList();
    void initFirstOpenFlags();
    void delayTimeCallback();
    static bool rewardsBoardShown();
    void openActivityBoard();
    void onEnterReqTaskModule();
    // One line of what the player sees: who, and which figures stand.
    void logShown();
    void addPetListHandler(cocos2d::CCObject* pObject);
    void joinListeners();
    void leaveListeners();

    // Buttons (MainUIViewButtons.cpp).
    struct HomeButton;
    // The home button of that name: its guide events, its own step, its route and the dot it clears;
    // null for a name the table lacks.
    static const HomeButton* homeButtonOf(const std::string& strName);
    void askTeamEntry();
    void askStoryTasks();
    void enterWorldMap();
    void askOwnMessages();
    void askRankingFriends();
    void onButtonOnOff(cocos2d::ui::Button* pButton);
    void activityCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void luckDrawCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void onButtonRole(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void vipLableCallBack(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void postTouchEnableEvents();
    void setButtonShown(cocos2d::ui::Widget* pButton, bool bShown);

    // Purchases (MainUIViewPlayer.cpp).
    void openBuyBoard(int nBuyType);

    // Figures (MainUIViewFigures.cpp).
    void clearFigures();
    void overAttackArmature(cocos2d::extension::CCArmature* pArmature,
                            cocos2d::extension::MovementEventType eType, const char* pszMovement);

    // Strip (MainUIViewStrip.cpp).
    void chatMoveOverCallback();
    void moveOverCallback();

    cocos2d::ui::ImageView* m_pHeadImage = nullptr;
    Head* m_pHeadFrame = nullptr;
    std::vector<GameUnitWithStar*> m_figures;
    std::vector<cocos2d::ui::Layout*> m_modelBoxes;
    cocos2d::ui::Widget* m_pModelBase = nullptr;
    GameUnitWithStar* m_pTouchedFigure = nullptr;
    // Each figure's hit box, a node of the figure: marked as a control while the screen takes touches.
    std::vector<cocos2d::CCNode*> m_figureHits;
    cocos2d::ui::Widget* m_pBtnVip = nullptr;
    cocos2d::ui::Widget* m_pMonthCard = nullptr;
    cocos2d::ui::Label* m_pTxtName = nullptr;
    cocos2d::ui::LoadingBar* m_pExpBar = nullptr;
    cocos2d::ui::LabelAtlas* m_pLabelExp = nullptr;
    cocos2d::ui::Label* m_pLabelLevel = nullptr;
    cocos2d::ui::LabelAtlas* m_pLevelLabel = nullptr;
    cocos2d::ui::LabelAtlas* m_pFightValue = nullptr;
    cocos2d::ui::Widget* m_pTiliBar = nullptr;
    cocos2d::ui::Widget* m_pLabelTili = nullptr;
    bool m_bTouchEnable = true;
    cocos2d::ui::Widget* m_pResBarHolder = nullptr;
    cocos2d::ui::Button* m_pBtnMonster = nullptr;
    cocos2d::ui::LabelAtlas* m_pVipLevel = nullptr;
    cocos2d::ui::Widget* m_pChatBg = nullptr;
    cocos2d::ui::Label* m_pLabelMedal = nullptr;
    cocos2d::ui::Button* m_pBtnActivity = nullptr;
    cocos2d::ui::Widget* m_pImageActivity = nullptr;
    cocos2d::ui::Widget* m_pLabelLuckyDraw = nullptr;
    cocos2d::ui::Button* m_pBtnLuckyDraw = nullptr;
    cocos2d::ui::Widget* m_pImageLucky = nullptr;
    cocos2d::ui::Widget* m_pBtnExchange = nullptr;
    cocos2d::ui::Widget* m_pFlexible = nullptr;
    GameSystemBar* m_pSystemBar = nullptr;
    cocos2d::ui::Widget* m_pVipImage = nullptr;
    cocos2d::ui::Widget* m_pButtonsBox = nullptr;
    cocos2d::ui::Button* m_pMapBtn = nullptr;
    cocos2d::ui::Button* m_pTeam = nullptr;
    bool m_bButtonsOn = true;
    // The home screen's own buttons; a tap on one the dispatch does not act on is not an unhandled event.
    std::map<std::string, int> m_buttonNames;
    cocos2d::CCNode* m_pBgNode = nullptr;
    bool m_bLineBusy = false;
    bool m_bNoticeShowing = false;
    cocos2d::CCClippingNode* m_pClipNode = nullptr;
    cocos2d::CCDrawNode* m_pStencil = nullptr;
    cocos2d::CCLabelTTF* m_pNoticeLabel = nullptr;
    cocos2d::ui::Widget* m_pImgMsgNotice = nullptr;
    BuyTiliTipBoard* m_pBuyBoard = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pImageNews[kRedDots] = {};
    std::vector<int> m_pendingSystems;
    std::vector<int> m_announcedSystems;
    bool m_bAfterLevelUpDue = false;
    // A level reached while a rewards board is shown: its board waits for that board to go.
    bool m_bLevelUpWaiting = false;
    cocos2d::ui::Widget* pLimitBtns[kLimitButtons] = {};
    cocos2d::ui::Widget* m_pUpBtns[kUpperButtons] = {};
    cocos2d::CCPoint m_upBtnPlaces[kUpperButtons];
    bool m_bDailyTaskDue = false;
    FingerWave* m_pFingerWave = nullptr;
    cocos2d::ui::Widget* m_pOnlyText = nullptr;
    cocos2d::CCPoint m_monsterBtnPlace;
    bool m_bFirstOpenToday = false;
    bool m_bVip5 = false;
    bool m_bLevel20 = false;
    bool m_bSignInLeft = false;
    int m_nLiveMonsters = 0;
    EvilMonsterBadge* m_pMonsterBadge = nullptr;
    std::vector<long long> m_figureIds;
    int m_nTouchedIndex = 0;
    cocos2d::ui::Widget* m_pBtnWeekLogin = nullptr;
};

#endif
