#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_REWARDELEMENT_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_REWARDELEMENT_H

#include <string>

#include "GameModule/GameAchievement/View/AchievementRowParts.h"
#include "cocos-ext.h"

class HeadCompOnlyQuality;
class HeadCompOnlyStar;
class MoneyBar;
class PetElementVo;
class RewardOrderVo;

// The reward step of the selected hero in one kind of the "RewardOrderConfig" chain (gain, quality or
// star): the step's name and head, its progress between the step before and the step on offer, its
// crystal, and the claim button, which glows once the step is reached. An owned hero's received steps
// come from its server record or, without one, from the module's client map.
class RewardElement : public AchievementRow
{
public:
    static const char* const kLayoutFile;

    // False, with the missing widget logged, when the layout lacks one of the row's widgets.
    bool init() override;
    void initButtonEvents(CCWidgetLayer* pLayer) override;

    // Draws the row of the kind for the hero the module has selected.
    void setRewardDetail(int nKind);
    void recevieReward(cocos2d::ui::Button* pButton);

    int getKind() const { return m_nKind; }
    int getStarTarget() const { return m_nStarTarget; }
    int getQualityTarget() const { return m_nQualityTarget; }
    bool isOwned() const { return m_bOwned; }
    bool isStarDue() const { return m_bStarDue; }
    cocos2d::ui::Label* getRewardName() const { return m_pRewardName; }
    cocos2d::extension::CCArmature* getGlow() const { return m_pGlow; }
    MoneyBar* getCrystalBar() const { return m_pCrystalBar; }

private:
    // The step on offer of an owned hero in a chain (star or quality) and the threshold before it.
    struct Step
    {
        RewardOrderVo* pRow = nullptr;
        int nTarget = 0;
        int nPrevious = 0;
    };
    Step findStep(int nKind, int nReceived, int nBase) const;
    void drawGain();
    void drawUnowned(int nKind);
    void drawOwnedStep(int nKind);
    // Figures, fill, cover and glow of a step reached or pending; the progress stays within the span.
    void showProgress(int nCurrent, int nPrevious, int nTarget);
    void showComplete();
    void showHead(int nKind, int nTarget);
    void showCrystal(int nKind, int nTarget);
    void setFill(float fScale);
    // The receive button lit and touchable only while its step is reached and not yet received.
    void showReceivable(bool bDue);

    cocos2d::ui::Widget* m_pProgress = nullptr;
    cocos2d::ui::Widget* m_pGreenProgress = nullptr;
    cocos2d::ui::LabelAtlas* m_pAtlasText = nullptr;
    cocos2d::ui::Label* m_pRewardName = nullptr;
    cocos2d::ui::Widget* m_pRewardIconBox = nullptr;
    cocos2d::ui::Widget* m_pRewardCrystalBox = nullptr;
    cocos2d::ui::ImageView* m_pHeadImage = nullptr;
    cocos2d::ui::Widget* m_pConverBlack = nullptr;
    cocos2d::ui::Widget* m_pImgComplete = nullptr;
    cocos2d::ui::Widget* m_pBtnAniBox = nullptr;
    cocos2d::extension::CCArmature* m_pGlow = nullptr;
    cocos2d::ui::Button* m_pBtnReceive = nullptr;
    HeadCompOnlyStar* m_pStarHead = nullptr;
    HeadCompOnlyQuality* m_pQualityHead = nullptr;
    PetElementVo* m_pPet = nullptr;
    MoneyBar* m_pCrystalBar = nullptr;
    long long m_llServerId = 0;
    int m_nPetId = 0;
    int m_nKind = 0;
    int m_nStarTarget = 0;
    int m_nQualityTarget = 0;
    bool m_bRecorded = false;
    bool m_bOwned = false;
    int m_nQualityReceived = -1;
    int m_nStarReceived = -1;
    int m_nGainReceived = 0;
    bool m_bGainDue = true;
    bool m_bStarDue = false;
    bool m_bQualityDue = false;
};

#endif
