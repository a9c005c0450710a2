#ifndef GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWRESULTVIEW_H
#define GAMEMODULE_GAMELUCKDRAW_VIEW_LUCKDRAWRESULTVIEW_H

#include <vector>

#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "cocos-fwd.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "cocos-ext.h"

class GameUnit;
class GoodsIconExt;
class HeadExt;

// The board that plays out one draw: the screen dims, the chest opens, the rewards come to their places one
// after another (items and equipment as icons, heroes as heads), a new hero is presented with its figure, an
// owned hero turns into soul stones, and the buttons slide in: draw again at the price of another draw of
// the same kind, or confirm.
class LuckDrawResultView : public FramePanel
{
public:
    // The places of the rewards; more rewards are logged and left out.
    static constexpr int kPlaces = 10;

    LuckDrawResultView();
    ~LuckDrawResultView() override;

    // Null (logged) when the layout lacks a widget the board needs.
    CREATE_FUNC(LuckDrawResultView);
    bool init() override;
    virtual void setDelegate(ILuckDraw* pDelegate) { m_pDelegate = pDelegate; }
    // The module and kind of the draw; the rewards are read from the lottery module when they come.
    void setOperationType(const LotteryProtocol::LotteryResultVO& result, int nModuleId, LuckDrawType kind);

    void onEnter() override;
    void onExit() override;
    void onSceneUnload() override;
    void initShowStyle() override;

    bool isMulti() const { return m_bMulti; }
    int getFinalWait() const { return m_nFinalWait; }
    // The node that shows the reward of a place (a head for a hero, else the icon); null when none.
    cocos2d::CCNode* getRewardNode(int nPlace) const;
    GoodsIconExt* getRewardIcon(int nPlace) const { return m_pIcons[nPlace]; }
    bool isTurnedToStones(int nPlace) const { return m_bTurnedToStones[nPlace]; }
    cocos2d::ui::Widget* getPlace(int nPlace) const { return m_pPanelRewards[nPlace]; }
    // The soul stones a duplicate of the hero turns into, from its "recoveryNum" ("goodsId_count").
    static void getRecoveryNumByStone(int nPetId, int& nSoulStoneId, int& nStoneCount);

private:
    struct Reward
    {
        int nType = -1;
        int nId = 0;
        int nCount = 0;
        bool bOwned = false;
    };

    bool bindWidgets(CCWidgetLayer* pLayer);
    void onButton(cocos2d::ui::Button* pButton);
    void againCallback();
    void submitCallback();
    void blackCallBack();
    void checkBestQuality();
    void showRewards(float);
    // Builds the node of a place; false when the reward has nothing to show.
    bool createRewardNode(int nPlace, const Reward& reward);
    void placeSingle();
    void placeMulti(int nPlaced);
    void onRewardPlaced(cocos2d::CCNode* pNode);
    void showRoleRewards(int nPlace);
    void showOverRewards();
    void showOverRewardsNode(cocos2d::CCNode*) { showOverRewards(); }
    void showChangeToStone();
    void overChangeArmature(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType type,
                            const char* pszName);
    void callStar(float);
    void callBackLight(float);
    void hideTip();
    void hideTipLater(float) { hideTip(); }
    void postShowButtons();
    void setAgainTip(int nModuleId, LuckDrawType kind);
    // The draw another of the same kind would send.
    int againTypeId() const;
    cocos2d::CCPoint placeInBegin(int nPlace) const;
    // Removes the stone effects and drops their file.
    void dropStoneEffects();
    // Drops the armature files this board added and has not dropped yet, with what shows them.
    void dropArmatureFiles();

    cocos2d::ui::Widget* m_pPanelLeft = nullptr;
    ILuckDraw* m_pDelegate = nullptr;
    int m_nModuleId = 1;
    cocos2d::ui::Widget* m_pPanelBegin = nullptr;
    cocos2d::ui::Widget* m_pPanelRewards[kPlaces] = {};
    cocos2d::ui::Label* m_pLabelCrystal = nullptr;
    cocos2d::ui::Label* m_pLabelAgain = nullptr;
    cocos2d::ui::Widget* m_pPanelBtn = nullptr;
    cocos2d::ui::Widget* m_pPanelContent = nullptr;
    cocos2d::ui::ImageView* m_pBoxOpen = nullptr;
    cocos2d::ui::ImageView* m_pBoxClose = nullptr;
    cocos2d::ui::Widget* m_pCryIcon = nullptr;
    cocos2d::ui::Widget* m_pKeyIcon = nullptr;
    cocos2d::ui::Button* m_pBtnAgain = nullptr;
    cocos2d::ui::Button* m_pBtnSubmit = nullptr;
    bool m_bMulti = true;
    bool m_bSingle = false;
    int m_nFinalWait = 0;
    cocos2d::CCLayerColor* m_pDimLayer = nullptr;
    std::vector<Reward> m_rewards;
    cocos2d::extension::CCArmature* m_pHeroEffect = nullptr;
    cocos2d::CCSprite* m_pLight = nullptr;
    GameUnit* m_pHeroFigure = nullptr;
    cocos2d::extension::CCArmature* m_pStarEffect = nullptr;
    cocos2d::CCLabelTTF* m_pStonesLabel = nullptr;
    cocos2d::CCSprite* m_pStonesBanner = nullptr;
    LuckDrawType m_drawKind = kLuckDrawSingle;
    GoodsIconExt* m_pIcons[kPlaces] = {};
    HeadExt* m_pHeads[kPlaces] = {};
    bool m_bTurnedToStones[kPlaces] = {};
    int m_nStoneCounts[kPlaces] = {};
    cocos2d::ui::Widget* m_pBoxNpcView = nullptr;
    bool m_bHeroFilesLoaded = false;
    bool m_bStoneFileLoaded = false;
    int m_nStoneEffectsRunning = 0;
    // Children of the top layer while they run.
    std::vector<cocos2d::extension::CCArmature*> m_stoneEffects;
};

#endif
