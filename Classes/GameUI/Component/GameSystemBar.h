#ifndef GAMEUI_COMPONENT_GAMESYSTEMBAR_H
#define GAMEUI_COMPONENT_GAMESYSTEMBAR_H

#include <map>
#include <string>

#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIWidget.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// The bar of module buttons in a corner of the main screen and of the side screens (world map, arena,
// towers): only the buttons the player's level unlocks, laid out on fixed slots in the unlock table's
// order, a panel that folds and unfolds with a short slide, red dots from the main-screen hints, and
// the module boards its buttons open. It reaches the features through systemBarSource(), which also
// brings it their news.
class GameSystemBar : public CCWidgetLayer
{
public:
    static constexpr int kFuncButtons = 12;
    static constexpr int kLowerSlots = 9;
    static constexpr int kUpperSlots = 2;
    static constexpr int kRedDots = 8;
    // Screens the bar stands on.
    static constexpr int kViewMain = 0;
    static constexpr int kViewArena = 1;
    static constexpr int kViewEquipTower = 2;
    static constexpr int kViewWorldMap = 21;
    static constexpr int kViewGoldMonster = 22;
    // The module buttons by index; the unlock table's posIndex is the index plus 1.
    enum FuncButton
    {
        kBtnDevils = 0,
        kBtnMap = 1,
        kBtnGoldMonster = 2,
        kBtnDiary = 3,
        kBtnArena = 4,
        kBtnSynthesis = 5,
        kBtnForge = 6,
        kBtnRelic = 7,
        kBtnBackpack = 8,
        kBtnTeam = 9,
        kBtnTask = 10,
        // The friends button of the system panel, which takes no slot.
        kBtnContact = 11,
    };

    GameSystemBar();
    ~GameSystemBar() override;

    static GameSystemBar* create() { return createKept(new GameSystemBar()); }
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onEnter() override;
    void onExit() override;
    // A routed button plays the click and reaches its handler; others are only logged.
    void onUIButton(cocos2d::ui::Button* pButton) override;

    // The features' news, handed on by the source.
    // The main-screen hints changed: the red dots and markers follow.
    void updateMainUITips();
    // The arena page arrived after the arena button: the arena opens.
    void backArenaMainPage();
    // The next normal stage to challenge is known: its number goes on the map button.
    void onLastPosition();
    // The map button's enter (flag false) opens the world map; the team button's is for other listeners.
    void onPlayerEnter(long long llPositionId, bool bFlag);
    // The daily tasks arrived: the daily-task board opens when the diary button asked for them.
    void backActivityTask();
    virtual bool isTurnningOn() { return m_bTurnningOn; }

    // Callers set the screen and the starting fold state before the bar enters the scene.
    void setViewTypeAndBtnSwitch(int nViewType, bool bTurnningOn);
    // A node of the owning screen hidden while the panel is unfolded.
    void setUIPanelHide(cocos2d::CCNode* pNode);
    // Shows the registered nodes of the owning screen while the panel is folded, hides them while unfolded.
    void hideUIPanelCallBack(float fDelta);
    // Shows the buttons the player's level unlocks and lays them out.
    void hideButton();
    // World position of a module button's origin for n 1, 2, 3, 5, 6; the zero point otherwise.
    cocos2d::CCPoint getBtnPos(int n);
    // Points the guide at the map button once the opening battle is over.
    void beginGuider();
    // The guide's hooks on the bar's buttons, for the screens that come back on top.
    void assistGuider();
    // The guide's hook on the arena button, once a new system has been announced.
    void systemGuider();

    cocos2d::ui::Widget* getFuncButton(int nIndex) const { return m_pFuncBar[nIndex]; }
    cocos2d::ui::Widget* getFuncPanel() const { return m_pFuncPanel; }
    cocos2d::ui::Widget* getSysPanel() const { return m_pSysPanel; }
    cocos2d::ui::Widget* getMapAni() const { return m_pMapAni; }
    cocos2d::ui::Button* getTurnBtn() const { return m_pTurnBtn; }
    cocos2d::ui::ImageView* getImageNew(int nIndex) const { return m_pImageNews[nIndex]; }
    cocos2d::ui::ImageView* getTipsIcon(int nIndex) const { return m_pTipsIcon[nIndex]; }
    cocos2d::ui::Label* getChapter() const { return m_pChapter; }
    const cocos2d::CCPoint& getSlot(int nIndex) const { return m_ptSlots[nIndex]; }
    const cocos2d::CCPoint& getMapSlot(int nIndex) const { return m_ptMapSlots[nIndex]; }
    const std::map<int, int>& getButtonOrder() const { return m_mapButtonOrder; }
    bool hasNewTip() const { return m_bHasNewTip; }
    bool isOpenDailyDue() const { return m_bOpenDaily; }
    // The number of the next stage to challenge, shared by every bar.
    static const std::string& getLastChapter();

protected:
    void onNavigation(cocos2d::ui::Button* pButton);
    void onDevils(cocos2d::ui::Button* pButton);
    void onGoldMonster(cocos2d::ui::Button* pButton);
    void onDiary(cocos2d::ui::Button* pButton);
    void onArena(cocos2d::ui::Button* pButton);
    void onSynthesis(cocos2d::ui::Button* pButton);
    void onForge(cocos2d::ui::Button* pButton);
    void onRelic(cocos2d::ui::Button* pButton);
    void onBackpack(cocos2d::ui::Button* pButton);
    void onTeam(cocos2d::ui::Button* pButton);
    void onTask(cocos2d::ui::Button* pButton);
    void onContact(cocos2d::ui::Button* pButton);
    // The map button has its own touch: the chapter grows while it is held.
    void btnMapCallBack(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    // The marker icons: what can be done on the king, heroes, tasks and daily tasks.
    void tipIconUpdate();
    void sortButton();
    void setButtonShown(int nIndex, bool bShown);
    void playButtonAction();
    void callBackSetVisble();
    void actionOverGuider();
    struct GuideHook
    {
        const char* pszName;
        int nButton;
    };
    void postHooks(const GuideHook* pHooks, size_t nCount);
    // The laid-out buttons except the map button take the touchability.
    void setLaidOutTouchable(bool bTouchable);
    void fadeHidePanels(bool bIn);

    cocos2d::ui::Widget* m_pFuncBar[kFuncButtons];
    cocos2d::ui::Widget* m_pMapAni;
    cocos2d::ui::Button* m_pTurnBtn;
    cocos2d::ui::Label* m_pChapter;
    cocos2d::ui::Widget* m_pSysPanel;
    cocos2d::ui::Widget* m_pFuncPanel;
    cocos2d::CCPoint m_ptSlots[kLowerSlots];
    cocos2d::CCPoint m_ptMapSlots[kUpperSlots];
    std::map<int, int> m_mapButtonOrder;
    cocos2d::ui::ImageView* m_pImageNews[kRedDots];
    cocos2d::ui::ImageView* m_pTipsIcon[kRedDots];
    bool m_bTurnningOn;
    int m_nViewType;
    bool m_bNeedMoveBack;
    bool m_bHasNewTip;
    cocos2d::CCArray* m_pHidePanels;
    bool m_bOpenDaily;
    cocos2d::extension::CCArmature* m_pMapArmature;
};

#endif
