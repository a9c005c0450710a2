#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONST_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMONST_H

#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameModule/GameGoldMonster/View/IllustratedHandbook.h"
#include "GameModule/GameGoldMonster/View/TowerMainView.h"
#include "GameUI/CommonUI/AudioFramePanel.h"

class GoldMstListPanel;
class VariationMstView;

// The gold-monster window, with music of its own, showing one of its views at a time under the view's
// title: the tower ("TowerMain"), the evil-monster list ("intruder"), an evil monster's screen
// ("Variation") or the handbook. A forced opening shows the list; an opening on the tower asks for the
// tower's interaction state and opens once it comes. Its return and cross buttons step back the same way:
// from a forced list the window closes (from the world map, which is opened again when it asked for it),
// from another view back to the one it came from, and from the tower the window closes.
class GoldMonst : public AudioFramePanel, public ITowerMainCB, public IUpdateGoldMstData, public IClickIllUstrate
{
public:
    // 0 the tower, 1 the evil-monster list, 2 an evil monster's screen.
    enum ViewType
    {
        kViewTower = 0,
        kViewList = 1,
        kViewVariation = 2,
    };
    // Where a forced opening of the list came from.
    enum Entrance
    {
        kEntranceNone = 0,
        kEntranceMainScreen = 1,
        kEntranceItemSource = 2,
        kEntranceWorldMap = 3,
    };

    GoldMonst();
    ~GoldMonst() override;
    void initSingleton() override;

    using UIBoard::pushUIBoard;
    // Shows the window by the open type and the forced flag.
    virtual void pushUIBoard(bool bHideBelow, cocos2d::CCCallFunc* pCallFunc);
    // Whether to open on the evil-monster list, and from which entrance.
    void forceMonstList(bool bForce, int nEntrance)
    {
        m_bForceMonstList = bForce;
        m_nEntrance = nEntrance;
    }
    int getForceType() const { return m_nEntrance; }
    void setOpenType(int nType) { m_nOpenType = nType; }
    // Shows the evil-monster list in the content area, made on first need.
    void openFightListCB() override;
    // Shows the handbook with its list made afresh; the title stays.
    void openStoneCB() override;
    // A monster hired in the handbook: back to the tower, whose seats invite it.
    void onClickCallback(signed char cFlag, int nMonsterId, int nTabType) override;
    // Makes the screen of an evil monster (whole 64-bit id) chosen from a view (0 the tower, 1 the list),
    // which its return button goes back to; the monster's record shows it (backEvilMst).
    void openVariation(long long llEvilMstId, int nPreviousView) override;
    // Gives the evil-monster screen the module's fight record, and shows it when it waits for one.
    void backEvilMst(const GoldMstProtocol::EvilMstInfoVO& info) override;

    // The tower is shown once its interaction state comes, unless the window is open already.
    void backMstInteractInfo(const GoldMstProtocol::MstInteractInfoVO& info) override;

    void onCloseButton(cocos2d::CCObject* pSender) override;
    void onCrossButton(cocos2d::CCObject* pSender) override { onCloseButton(pSender); }
    void onSceneUnload() override;
    // However the window closes (its buttons, a shortcut, the board controller), it is no longer pushed.
    void onClose() override;
    void setViewsTouchEnabled(bool bEnabled) override;

    bool getForceMonstList() const { return m_bForceMonstList; }
    int getEntrance() const { return m_nEntrance; }
    int getOpenType() const { return m_nOpenType; }
    long long getVariationEvilMstId() const { return m_llVariationEvilMstId; }
    int getPreviousView() const { return m_nPreviousView; }
    GoldMstListPanel* getListPanel() const { return m_pListPanel; }
    VariationMstView* getVariationView() const { return m_pVariationView; }
    TowerMainView* getTowerMain() const { return m_pTowerMain; }
    IllustratedHandbook* getHandbook() const { return m_pHandbook; }
    bool isTowerPending() const { return m_bTowerPending; }
    bool isPushed() const { return m_bPushed; }

private:
    // Puts the view alone in the content area, unless it is there already.
    void showInContent(cocos2d::CCNode* pView);
    bool isAttached(cocos2d::CCNode* pView) const { return pView && pView->getParent(); }
    void clearOpening();
    // Makes the tower on first need and asks for its interaction state; an open window shows it at once.
    void prepareTowerMain();
    // The evil monster's screen, made on first need; false when it cannot be made.
    bool makeVariationView();
    // Gives the screen the module's fight record, showing it or not, and opens on the tower next time.
    void giveVariationTheRecord(bool bShow);

    GoldMstListPanel* m_pListPanel = nullptr;
    VariationMstView* m_pVariationView = nullptr;
    bool m_bVariationPending = false;
    TowerMainView* m_pTowerMain = nullptr;
    IllustratedHandbook* m_pHandbook = nullptr;
    bool m_bForceMonstList = false;
    int m_nEntrance = kEntranceNone;
    int m_nOpenType = kViewTower;
    long long m_llVariationEvilMstId = 0;
    int m_nPreviousView = 0;
    bool m_bTowerPending = false;
    bool m_bPushed = false;
};

#endif
