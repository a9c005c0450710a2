#ifndef GAMEUI_SHAREDVIEWS_PLAYERPANELINFOHELPER_H
#define GAMEUI_SHAREDVIEWS_PLAYERPANELINFOHELPER_H

#include <string>
#include <vector>

#include "GameUI/SharedViews/TeamPlayerSkill.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "cocos-fwd.h"

class GameLoadingBar;
class MstKingVo;
class PetBaseAttrVo;
class SkillBaseVo;
class SkillDetailComponent;

// The hero detail's information tab: three rate bars, the description, the skills with the detail of the
// one selected, and the growth of the unit's quality beside that of its next quality.
class PlayerPanelInfoHelper : public CCWidgetLayer, public IOnClickSkillEvent
{
public:
    PlayerPanelInfoHelper();
    ~PlayerPanelInfoHelper() override;
    CREATE_FUNC(PlayerPanelInfoHelper);
    void attachToWidget(cocos2d::ui::Widget* pWidget) override;

    void onClickSkill(SkillBaseVo* pSkill) override;
    virtual void setPetBaseAttrVo(PetBaseAttrVo* pPet);
    void setMstKingVo(MstKingVo* pKing);
    // The bars grow one after the other.
    void onOpen();
    void switchSkillTouchCheck(bool bOn);

    // The skills a row shows: ids from 101 whose icon type is not 0, 2 or 4.
    static std::vector<int> shownSkillIds(const std::vector<int>& ids);

    const std::vector<TeamPlayerSkill*>& getSkills() const { return m_skillVec; }
    const std::vector<GameLoadingBar*>& getBars() const { return m_bars; }
    SkillDetailComponent* getSkillDetail() const { return m_pSkillDetail; }
    // "lb_hp_growup", "lb_atk_growup", "lb_def_growup", then the three "_next" labels.
    std::vector<std::string> growthTexts() const;

private:
    void setProgressBar(float fLive, float fOutput, float fAssist);
    void showSkillList(const std::vector<int>& ids);
    // The growth of a grow row and of the unit's own next one (empty labels without either).
    void showGrowth(float const* pCurrent, float const* pNext);
    // A description carries the marks of the game's rich text (the name's colour and size): drawn through
    // the symbol parser into the description label's box, never shown as marks.
    void showDescription(const std::string& strText);
    void clearSkills();

    cocos2d::ui::Widget* m_pLiveRateBar = nullptr;
    cocos2d::ui::Widget* m_pOutputRateBar = nullptr;
    cocos2d::ui::Widget* m_pAssistRateBar = nullptr;
    cocos2d::ui::Label* m_pDescLabel = nullptr;
    cocos2d::ui::Widget* m_pSkillTipPanel = nullptr;
    cocos2d::ui::Widget* m_pSkillList = nullptr;
    std::vector<TeamPlayerSkill*> m_skillVec;
    std::vector<GameLoadingBar*> m_bars;
    PetBaseAttrVo* m_pPetVo = nullptr;
    cocos2d::ui::Widget* m_pBoxSkillName = nullptr;
    cocos2d::ui::Widget* m_pBoxSkillDesc = nullptr;
    SkillDetailComponent* m_pSkillDetail = nullptr;
    TeamPlayerSkill* m_pSelected = nullptr;
    cocos2d::ui::Label* m_growth[6] = {};
    bool m_bSkillTouch = false;
};

#endif
