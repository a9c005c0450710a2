#ifndef GAMEMODULE_GAMEFIGHT_VIEW_RESULTBOARD_H
#define GAMEMODULE_GAMEFIGHT_VIEW_RESULTBOARD_H

#include "CoreUI/UIBoard.h"
#include "GameModule/GameArena/ArenaManager.h"
#include "GameModule/GameFight/IPlayMode.h"
#include "GameModule/GameFight/View/ResultButtonBar.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-ext.h"
#include "cocos2d.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCAutoUILayer;
class CCWidgetLayer;

// The board that closes every live battle and every replay. After a live battle: won or lost, the rewards
// (at most eight icons in two rows of four), a stage's stars and an improved arena rank, played in a fixed
// order (result armature, ray, stars, icons), then the leave and again buttons; after certain losses the
// buttons to the screens that make the heroes stronger. After a replay: a caption with cancel and watch
// again.
class ResultBoard : public UIBoard, public IGameFight, public IArenaUpdate, public IResultButtonEvents
{
public:
    static constexpr int kMaxIcons = 8;
    static constexpr int kIconsPerRow = 4;
    static constexpr int kStarCount = 3;

    static ResultBoard* create() { return createAutoreleased(new ResultBoard()); }
    ResultBoard();
    ~ResultBoard() override;

    void onEnter() override;
    void onExit() override;

    // Builds the whole board; called once, before the board is pushed.
    void showWinOrLost(bool bWin, bool bPlayBack);
    // Leaves the battle for the screen it came from.
    void replaceToSence();

    void backArenaMainPage() override;
    void reStartCallback() override;
    void comfirmCallback() override;

    CCAutoUILayer* getMainLayer() const { return m_pMainLayer; }
    ResultButtonBar* getButtonBar() const { return m_pButtonBar; }
    cocos2d::CCArray* getIconList() const { return m_pIconList; }
    cocos2d::ui::Widget* getStar(int nIndex) const;
    cocos2d::extension::CCArmature* getResultArmature() const { return m_pResultArmature; }
    cocos2d::extension::CCArmature* getRayArmature() const { return m_pRayArmature; }
    bool isRankUp() const { return m_bRankUp; }
    int getEndStepCount() const { return m_nEndStepCount; }

private:
    void buildWinLayout();
    void buildLossLayout();
    void buildPlayBackLayout();
    void advanceStageProgress();
    // The reward panel's, the animation box's and the encouragement box's widgets of a layout.
    void findLostBoxSetA();
    void findLostBoxSetB();
    void makeRewardList();
    cocos2d::CCNode* makeRewardIcon(const FightProtocol::RewardVO& reward);
    void checkArenaRank();

    void startLoseArmature();
    void startWinArmature();
    cocos2d::extension::CCArmature* addResultArmature(const char* pszName, bool bBehind);
    void onResultMovement(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                          const char* pszMovement);
    void startRay();
    void startStars();
    void onStarShow(cocos2d::CCNode* pStar);
    void elementStep();
    void onIconShow(cocos2d::CCNode* pIcon);
    void endStep();

    void onAdviceInits(CCWidgetLayer* pLayer);
    void onAdviceButton(cocos2d::ui::Button* pButton);
    void onPlayBackInits(CCWidgetLayer* pLayer);
    void onPlayBackButton(cocos2d::ui::Button* pButton);
    int fightType() const;

    cocos2d::ui::Widget* m_pRootWidget = nullptr;
    bool m_bWin = false;
    cocos2d::ui::Widget* m_pPanelBox = nullptr;
    cocos2d::ui::Widget* m_stars[kStarCount] = {};
    CCAutoUILayer* m_pMainLayer = nullptr;
    cocos2d::ui::Widget* m_pAwardPanel = nullptr;
    cocos2d::ui::Widget* m_pNoAward = nullptr;
    cocos2d::ui::Widget* m_pLostAwardPanel = nullptr;
    cocos2d::CCArray* m_pIconList = nullptr;
    cocos2d::extension::CCArmature* m_pResultArmature = nullptr;
    cocos2d::extension::CCArmature* m_pRayArmature = nullptr;
    cocos2d::ui::Widget* m_pBox_Arma = nullptr;
    cocos2d::ui::Widget* m_pCeter = nullptr;
    cocos2d::ui::Widget* m_pBox_encourage = nullptr;
    CCSymbolParser m_parser;
    bool m_bPlayBack = false;
    cocos2d::ui::Widget* m_TablePanel = nullptr;
    ResultButtonBar* m_pButtonBar = nullptr;
    cocos2d::ui::Widget* m_pRankTip = nullptr;
    cocos2d::ui::Widget* m_pRankUpNum = nullptr;
    bool m_bRankUp = false;
    int m_nShownStars = 0;
    int m_nEndStepCount = 0;
};

#endif
