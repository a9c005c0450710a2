#ifndef GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMSTLISTPANEL_H
#define GAMEMODULE_GAMEGOLDMONSTER_VIEW_GOLDMSTLISTPANEL_H

#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "UIWidget.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class GameResBar;
class GoldMstFightList;
class InterActTimeTip;

// The gold-monster window's list of the evil monsters raiding the tower: the rows, a refresh button that
// locks itself for nine seconds, the receive-all button that follows the list's reward flag, the player's
// vigour with its live tip and purchase, and the resource bar.
class GoldMstListPanel : public CCAutoUILayer, public IUpdateGoldMstData, public IUpdateAttribute
{
public:
    static const int kRefreshLock = 10;

    GoldMstListPanel();
    ~GoldMstListPanel() override;
    static GoldMstListPanel* create() { return createReleasedOnFailure(new GoldMstListPanel()); }
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer);
    void onUIButton(cocos2d::ui::Button* pButton);
    void onEnter() override;
    void onExit() override;

    void backFightMstList(const GoldMstProtocol::EvilMstsShow& monsters) override;
    // Opens the history of the evil monsters' fights.
    void backFightLogOfHistoryEvilMst(const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs) override;
    void updateAttribuite() override;
    void updateAutoRecoverAttrs() override { updateAttribuite(); }
    virtual void setTouchEnable(bool bEnable);

    void handleReflash();
    void updateReflashTime(float fDelta);
    void onTouchZhanyi(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);

    GoldMstFightList* getFightList() const { return m_pFightList; }
    InterActTimeTip* getZhanyiTip() const { return m_pZhanyiTip; }

private:
    void stopReflash();
    // Receive-all lit and touchable, or greyed and deaf.
    void showRewardsWaiting(bool bWaiting);

    GoldMstFightList* m_pFightList = nullptr;
    cocos2d::ui::Button* m_pRewardBtn = nullptr;
    cocos2d::ui::Widget* m_pListUIWidget = nullptr;
    cocos2d::ui::Button* m_pReflashBtn = nullptr;
    int m_nReflashCount = 0;
    cocos2d::ui::Label* m_pZhanyiLabel = nullptr;
    GameResBar* m_pResBar = nullptr;
    cocos2d::ui::Widget* m_pImageZhanyi = nullptr;
    cocos2d::ui::Widget* m_pWidgetZhanyi = nullptr;
    InterActTimeTip* m_pZhanyiTip = nullptr;
    bool m_bReflashTicking = false;
};

#endif
