#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_COMBINATIONELEMENT_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_COMBINATIONELEMENT_H

#include "GameModule/GameAchievement/View/AchievementRowParts.h"
#include "cocos-ext.h"

class CombinationHead;
class MoneyBar;
class PetCombinationVo;

// A row of the association tab: a combination's name, its members' heads, its crystal and its claim
// button, which glows while every member is owned and the reward waits; a dark layer covers an
// incomplete combination and a received mark replaces the button once claimed.
class CombinationElement : public AchievementRow
{
public:
    static const char* const kLayoutFile;

    // False, with the missing widget logged, when the layout lacks one of the row's widgets.
    bool init() override;
    // Leaves the row as a new one: nothing received, the cover and the button shown.
    void onExit() override;

    void initButtonEvents(CCWidgetLayer* pLayer) override;
    void setCombinationDetail(PetCombinationVo* pCombination, int nCombinationId);
    void checkReceiveReward();
    void onUIButton(cocos2d::ui::Button* pButton);

    bool canReceive() const { return m_bCanReceive; }
    int getCombinationId() const { return m_nCombinationId; }
    cocos2d::ui::Label* getNameLabel() const { return m_pCombinationName; }
    CombinationHead* getHeads() const { return m_pHeads; }
    MoneyBar* getRewardBar() const { return m_pRewardBar; }
    cocos2d::extension::CCArmature* getGlow() const { return m_pGlow; }

private:
    void resetState();

    cocos2d::ui::Widget* m_pHeadPanel = nullptr;
    cocos2d::ui::Widget* m_pRewardIcon = nullptr;
    cocos2d::ui::Label* m_pCombinationName = nullptr;
    cocos2d::ui::Button* m_pBtnReceive = nullptr;
    cocos2d::ui::Widget* m_pImgReceive = nullptr;
    cocos2d::ui::Widget* m_pImgDark = nullptr;
    PetCombinationVo* m_pCombination = nullptr;
    CombinationHead* m_pHeads = nullptr;
    cocos2d::extension::CCArmature* m_pGlow = nullptr;
    MoneyBar* m_pRewardBar = nullptr;
    bool m_bReceived = false;
    bool m_bCanReceive = false;
    int m_nCombinationId = 0;
};

#endif
