#ifndef GAMEMODULE_GAMEFIGHT_VIEW_UIFIGHT_H
#define GAMEMODULE_GAMEFIGHT_VIEW_UIFIGHT_H

#include <deque>
#include <string>

#include "CoreUI/UIFace.h"
#include "cocos2d.h"

class CCAutoUILayer;
class FightSite;
class MonsterVo;
class SkillOptBar;
class UnitBloodProgress;
namespace cocos2d {
namespace ui {
class Label;
}
}  // namespace cocos2d

// What a banner shows: 0 a skill's name (the other states come with the banners).
enum FihtSlideBarState
{
    FihtSlideBarSkillName = 0,
};

// A banner waiting or playing on one side.
struct SkillNameBanner
{
    FightSite* m_pSite;
    int m_nSkillId;
    FihtSlideBarState m_eState;
};

// The battle's heads-up face, held as Singleton<UIFight>. So far it carries the round counter; its
// layout with the players, bars, buttons and skill bar comes with the rest of the HUD.
class UIFight : public UIFace
{
public:
    UIFight();
    ~UIFight() override;

    // The rounds left, as the battle manager shows them.
    void setCount(const std::string& strText, const cocos2d::ccColor3B& color);
    cocos2d::ui::Label* getCountLabel() const { return m_pLableCount; }

    // The layout layer whose "fight_run" action opens a battle; none yet, so the opening completes at once.
    CCAutoUILayer* getAutoLayer() const { return m_pAutoLayer; }

    // The head icons of the two sides, by icon name under the head folder; drawn once the layout is there.
    void setLeftHeadIcon(const std::string& strIcon) { m_strLeftHeadIcon = strIcon; }
    void setRightHeadIcon(const std::string& strIcon) { m_strRightHeadIcon = strIcon; }
    const std::string& getLeftHeadIcon() const { return m_strLeftHeadIcon; }
    const std::string& getRightHeadIcon() const { return m_strRightHeadIcon; }
    // A boss fight: the right side shows the boss, with its head, until the next switch.
    void changeToFightBoss(MonsterVo* pMonster);
    MonsterVo* getBossMonster() const { return m_pBossMonster; }

    SkillOptBar* getSkillOptBar() const { return m_pSkillOptBar; }
    UnitBloodProgress* getUnitProgressLeft() const { return m_pProgressLeft; }
    UnitBloodProgress* getUnitProgressRight() const { return m_pProgressRight; }
    UnitBloodProgress* getUnitProgressBoss() const { return m_pProgressBoss; }

    // Queues a banner on the caster's side (right for the enemy).
    void showSkillName(FightSite* pSite, int nSkillId, bool bRight, FihtSlideBarState eState);
    void removeSkillNameBarQueueFront(bool bRight);
    const std::deque<SkillNameBanner>& getSkillNameQueue(bool bRight) const
    {
        return bRight ? m_rightBanners : m_leftBanners;
    }

private:
    CCAutoUILayer* m_pAutoLayer;
    cocos2d::ui::Label* m_pLableCount;
    std::string m_strLeftHeadIcon;
    std::string m_strRightHeadIcon;
    // Retained.
    MonsterVo* m_pBossMonster;
    SkillOptBar* m_pSkillOptBar;
    UnitBloodProgress* m_pProgressLeft;
    UnitBloodProgress* m_pProgressRight;
    UnitBloodProgress* m_pProgressBoss;
    std::deque<SkillNameBanner> m_leftBanners;
    std::deque<SkillNameBanner> m_rightBanners;
};

#endif
