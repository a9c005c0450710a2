#ifndef GAMEUI_COMMONUI_GAINREWARACT_H
#define GAMEUI_COMMONUI_GAINREWARACT_H

#include <string>
#include <vector>

#include "Common/Notify.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "GameUI/CommonUI/FramePanel.h"
#include "cocos-ext.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetBoxSwitch;

class IGainRewarActEvent
{
public:
    virtual ~IGainRewarActEvent() {}
    virtual void onRewardActClose() = 0;
};

// The pop-up that celebrates rewards just received: a darkening veil, a burst of light, the reward
// icons popping in on one of two slot layouts, fireworks one after another and a confirm button. Made
// for one show: create, init, setRewardInfo, push.
class GainRewarAct : public FramePanel
{
public:
    static constexpr int kTenSlots = 10;
    static constexpr int kEightSlots = 8;
    static constexpr int kFires = 4;

    // Where the shown rewards go: the layout and its slots (0-based), one per reward shown.
    struct SlotPlan
    {
        std::string m_strLayout;
        std::vector<int> m_vecSlots;
    };

    GainRewarAct();
    ~GainRewarAct() override;

    static GainRewarAct* create() { return createAutoreleased(new GainRewarAct()); }
    bool init() override;
    void setRewardInfo(const std::vector<CRewardVo>& vecRewards);

    void onEnter() override;
    void onExit() override;
    void onClose() override;
    void initShowStyle() override;

    // Kinds 2, 6 and 3 (the summed resources) shown once each with their total, where the first came.
    static std::vector<CRewardVo> mergeRewards(const std::vector<CRewardVo>& vecRewards);
    static SlotPlan planSlots(int nCount);

    NotifyContainer<IGainRewarActEvent>& getRewardActEvent() { return m_rewardActEvent; }
    cocos2d::CCLayerColor* getMaskLayer() const { return m_pMaskLayer; }
    cocos2d::ui::Widget* getImgBg() const { return m_pImgBg; }
    cocos2d::ui::Widget* getButtonPanel() const { return m_pButtonPanel; }
    cocos2d::ui::Widget* getRewardTen(int nIndex) const { return m_pRewardTen[nIndex]; }
    cocos2d::ui::Widget* getRewardEight(int nIndex) const { return m_pRewardEight[nIndex]; }
    cocos2d::ui::Widget* getFirePanel(int nIndex) const { return m_pFirePanel[nIndex]; }
    cocos2d::extension::CCArmature* getLuminous() const { return m_pLuminous; }
    cocos2d::extension::CCArmature* getFireArmature(int nIndex) const { return m_pFireArmature[nIndex]; }
    const std::vector<CRewardVo>& getShowRewards() const { return m_vecShowRewards; }

protected:
    void initButtons(CCWidgetLayer* pLayer);
    void callBackStartAction();
    void showRewardItem();
    void luminousEnd(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                     const char* pszMovement);
    void showFirework();
    void delayShowFireWork();
    void btnConfirm(cocos2d::CCObject* pSender);
    cocos2d::CCNode* createRewardIcon(const CRewardVo& reward);

    NotifyContainer<IGainRewarActEvent> m_rewardActEvent;
    cocos2d::CCLayerColor* m_pMaskLayer;
    cocos2d::ui::Widget* m_pImagePanel;
    cocos2d::ui::Widget* m_pButtonPanel;
    cocos2d::ui::Widget* m_pImgBg;
    cocos2d::ui::Widget* m_pRewardTen[kTenSlots];
    cocos2d::ui::Widget* m_pRewardEight[kEightSlots];
    cocos2d::ui::Widget* m_pFirePanel[kFires];
    CCWidgetBoxSwitch* m_pBoxSwitch;
    cocos2d::extension::CCArmature* m_pLuminous;
    cocos2d::extension::CCArmature* m_pFireArmature[kFires];
    std::vector<CRewardVo> m_vecRewards;
    std::vector<CRewardVo> m_vecShowRewards;
    int m_nShowCount;
    int m_nFireIndex;
    // The armature files this pop-up counted in and has not yet counted out.
    bool m_bLuminousLoaded;
    bool m_bFireworksLoaded;
};

#endif
