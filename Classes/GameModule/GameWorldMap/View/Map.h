#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_MAP_H

#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonsterBadge.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CommonUI/FramePanel.h"

class ChallengeSiteBoard;
class EvilMonsterAppearance;
class EvilMonsterBadge;
class PressScaleMenuItem;
class WorldMap;

// The campaign's full-screen panel around the world map view: the area title at the top left over a grey
// backdrop, the stage challenge board, the evil-monster tip button that slides in at the top right with its
// count badge, and the show of an evil monster a stage fight woke. One panel for the process; the view is
// built on every scene load.
class Map : public FramePanel, public IUpdateMainUITipsEvent, public IUpdateGoldMstData, public IUpgredeAction
{
public:
    // The button's slide, in points, from just outside the screen's right edge.
    static const int kTipSlide = 253;

    Map();
    ~Map() override;

    void onEnter() override;
    void onExit() override;
    void onOpen() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void onCloseButton(cocos2d::CCObject* pSender) override;

    // The map shows no hint dots of the main screen.
    void updateMainUITips() override {}
    virtual long long getTargetStonePosId() const { return m_llTargetStonePosId; }
    virtual void setTargetStonePosId(long long llPositionId) { m_llTargetStonePosId = llPositionId; }
    void upgredeActionOver() override;
    virtual bool getIsOpenMstKing() const { return m_bIsOpenMstKing; }
    virtual void setIsOpenMstKing(bool bOpen) { m_bIsOpenMstKing = bOpen; }
    // Counts the live evil monsters of the list on the tip button's badge.
    void backFightMstList(const GoldMstProtocol::EvilMstsShow& monsters) override;
    virtual void MapMonsterAppear(const GoldMstManager::monsterImformation& monster);
    void showGoldMst(bool bShow) override { monsterTip(bShow); }
    // Whether the gold-monster board was opened from this panel.
    virtual bool getMapEnterance() const { return m_bMapEnterance; }
    virtual void setMapEnterance(bool bEnterance) { m_bMapEnterance = bEnterance; }

    void initWorldMap();
    // The area title; the first value is not used.
    void setAreaName(int nUnused, int nAreaId);
    // The challenge board hides the title and the view's kind menu and page buttons while it shows.
    void setAreaNameVisible(bool bVisible);
    bool isAreaNameVisible() const;
    // Disables the view and shows the selected stage's challenge board.
    void openChallenge();
    // Opens the panel on the stage's world map and area, with the finger hint on the stage.
    void pushUIMapById(int nPositionId);
    void getWayDelayLocate();
    // Shows the map of the stage after the kind changed; nothing without a view.
    void changePosType(int nPositionId);

    // Slides the evil-monster tip button in (true) or out (false); a second call the same way does nothing.
    void monsterTip(bool bShow);
    bool isMonsterTipShown() const { return m_bTipShown; }
    void changToMonster(cocos2d::CCObject* pSender);
    void setButtonEnable();

    WorldMap* getWorldMap() const { return m_pWorldMap; }
    cocos2d::CCNode* getTitleNode() const { return m_pTitleNode; }
    PressScaleMenuItem* getMonsterButton() const { return m_pMonsterButton; }
    cocos2d::CCMenu* getButtonMenu() const { return m_pButtonMenu; }
    // The badge of the button; null before a list or without a button.
    EvilMonsterBadge* getMonsterBadge() const { return m_pMonsterBadge; }
    ChallengeSiteBoard* getChallengeBoard() const { return m_pChallengeBoard; }
    EvilMonsterAppearance* getMonsterShow() const { return m_pMonsterShow; }

private:
    void initWorldArmature();
    void realeaseWorldArmature();
    void showStageOnMap(int nPositionId);
    void createMonsterButton();

    long long m_llTargetStonePosId = 0;
    PressScaleMenuItem* m_pMonsterButton = nullptr;
    cocos2d::CCMenu* m_pButtonMenu = nullptr;
    WorldMap* m_pWorldMap = nullptr;
    cocos2d::CCNode* m_pTitleNode = nullptr;
    cocos2d::CCMenu* m_pSpareMenu = nullptr;
    ChallengeSiteBoard* m_pChallengeBoard = nullptr;
    bool m_bIsOpenMstKing = false;
    EvilMonsterAppearance* m_pMonsterShow = nullptr;
    bool m_bMapEnterance = false;
    bool m_bTipShown = false;
    bool m_bAreaNameVisible = true;
    EvilMonsterBadge* m_pMonsterBadge = nullptr;
};

#endif
