#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_VARIATIONMSTVIEW_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_VARIATIONMSTVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Utils/StageTick.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameWorldMap/EnemyFormationTip.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

class GameResBar;
class InterActTimeTip;
class VariationMstWidget;

// The screen of one evil monster in the gold-monster window: its figure, level, name and layered hit-point
// bar, the time until it leaves, the damage multiplier with its vigour cost, the fight button that opens the
// evil-monster formation board, the vigour with its live tip and purchase, and the resource bar.
class VariationMstView : public CCWidgetBgLayer, public IUpdateGoldMstData, public IUpdateAttribute
{
public:
    static const int kRates = 5;

    VariationMstView();
    ~VariationMstView() override;
    // Null (logged) when the layout lacks a widget the screen binds.
    CREATE_FUNC(VariationMstView);
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    // Every button of the screen comes here.
    void onUIButton(cocos2d::ui::Button* pButton) override;
    void onEnter() override;
    void onExit() override;

    // Opens the fight log of the monster shown.
    void backFightLogOfCurEvilMst(const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs) override;
    void updateAttribuite() override;
    void updateAutoRecoverAttrs() override { updateAttribuite(); }
    virtual void setTouchEnable(bool bEnable);
    // The view the window steps back to: 0 the tower, 1 the evil-monster list.
    virtual int getPreViewType() const { return m_nPreViewType; }
    virtual void setPreViewType(int nType) { m_nPreViewType = nType; }

    // Shows the monster against the module's fight record and counts down its time.
    void setEvilMst(const GoldMstProtocol::EvilMstInfoVO& info);
    void updateTime(float fDelta);
    void handleFight();
    void handlePercent();
    void handleDamageBtn(cocos2d::ui::Button* pButton);
    void onTouchZhanyi(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    // The vigour a multiplier costs: 1 for the plain rate, else three a step above it.
    static int vigourCost(int nRate);

    int getDamageRate() const { return m_nDamageRate; }
    int getLeftTime() const { return m_nLeftTime; }
    long long getFightKey() const { return m_llFightKey; }
    const GoldMstProtocol::EvilMstVO& getRecord() const { return m_record; }
    VariationMstWidget* getMonsterWidget() const { return m_pMstWidget; }
    IEnemyFormationTip* getFormatTipBoard() const { return m_pFormatTipBoard.get(); }
    InterActTimeTip* getZhanyiTip() const { return m_pZhanyiTip; }
    cocos2d::ui::Button* getDamageButton(int nIndex) const { return m_DamageBtns[nIndex]; }

private:
    void setDamageButtonsEnabled(bool bEnabled);

    int m_nPreViewType = 0;
    cocos2d::ui::Label* m_LeftTimeLabel = nullptr;
    VariationMstWidget* m_pMstWidget = nullptr;
    long long m_llFightKey = 0;
    GoldMstProtocol::EvilMstVO m_record;
    int m_nLeftTime = 0;
    cocos2d::ui::Button* m_pFightBtn = nullptr;
    std::vector<GoldMstProtocol::EvilMstFightLogVO> m_fightLog;
    cocos2d::ui::Label* m_pLastExp = nullptr;
    cocos2d::ui::Label* m_pPercent_text = nullptr;
    cocos2d::ui::Widget* m_pDamage_panel = nullptr;
    cocos2d::ui::Label* m_pTiliCount = nullptr;
    cocos2d::ui::Label* m_pZhanyiLabel = nullptr;
    cocos2d::CCNode* m_pBgNode = nullptr;
    int m_nDamageRate = 1;
    cocos2d::ui::Button* m_DamageBtns[kRates] = {};
    cocos2d::ui::Widget* m_pImageZhanyi = nullptr;
    cocos2d::ui::Widget* m_pWidgetZhanyi = nullptr;
    GameResBar* m_pResBar = nullptr;
    InterActTimeTip* m_pZhanyiTip = nullptr;
    EnemyFormationTipPtr m_pFormatTipBoard;
    // Runs while the screen is on stage; on coming back it resumes from the end time.
    StageTick m_countdown;
};

#endif
