#ifndef GAMEMODULE_GAMEFIGHT_VIEW_UIFIGHT_H
#define GAMEMODULE_GAMEFIGHT_VIEW_UIFIGHT_H

#include <deque>
#include <string>

#include "CoreUI/UIFace.h"
#include "GameModule/GameFight/IPlayMode.h"
#include "GameUI/CommonUI/AlertBoard.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class AutoFightButton;
class CCAutoUILayer;
class CCWidgetLayer;
class FightSite;
class MonsterVo;
class MultiStateButton;
class SkillNameBar;
class SkillOptBar;
class UnitBloodProgress;

// What a banner of the skill-name queues announces.
enum FihtSlideBarState
{
    FihtSlideBarSkillName = 0,
    FihtSlideBarCombina = 1,
};

// The battle's heads-up face, held as Singleton<UIFight> and reused by every battle: names, levels and
// heads of both sides, their hit-point bars and the boss bar, the versus mark, the round counter, the
// end, speed and automatic-fight buttons, the skill bar, the guide targets and the skill-name banners.
// The battle manager and the play modes tell it what to show; it resets itself at each battle's start
// and end.
class UIFight : public UIFace, public IGameFight, public IAlertBoard
{
public:
    UIFight();
    ~UIFight() override;

    void joinToFaceRoot(cocos2d::CCNode* pRoot) override;
    void exitFaceRoot() override;
    void setEnable(bool bEnable) override;

    void onStartPlayFight() override;
    void onFinishPlayFight(bool bWin) override;
    void onAlert(AlertBoard* pBoard, bool bOk) override;

    // Fight types 2, 3 and 5: both players with names, levels, heads and bars, and the versus mark.
    void changeToTwoPlayerFight();
    // Fight types 1, 4 and 6: no players shown.
    void changeToShowNone();
    // A boss on the right with its name, head and the boss bar.
    void changeToFightBoss(MonsterVo* pMonster);
    // The head icons of the two sides, by icon name under the head folder.
    void setLeftHeadIcon(const std::string& strIcon);
    void setRightHeadIcon(const std::string& strIcon);
    const std::string& getLeftHeadIcon() const { return m_strLeftHeadIcon; }
    const std::string& getRightHeadIcon() const { return m_strRightHeadIcon; }
    // Names and levels of the battle manager's left and right players.
    void updateUnitInfo();
    // The rounds left, as the battle manager shows them.
    void setCount(const std::string& strText, const cocos2d::ccColor3B& color);
    void hideEndButton(bool bHide);

    // A banner on the caster's side; three queued there already send the oldest out early. A caster
    // without a banner (no head table) adds nothing.
    void showSkillName(FightSite* pSite, int nId, bool bRight, FihtSlideBarState eState);
    // A banner of that side has played out.
    void removeSkillNameBarQueueFront(bool bRight);
    void clearSkillNameBarQueue();
    const std::deque<SkillNameBar*>& getSkillNameQueue(bool bRight) const
    {
        return bRight ? m_rightBars : m_leftBars;
    }

    // The layout layer whose "fight_run" action opens a battle.
    CCAutoUILayer* getAutoLayer() const { return m_pAutoLayer; }
    UnitBloodProgress* getUnitProgressLeft() const { return m_pProgressLeft; }
    UnitBloodProgress* getUnitProgressRight() const { return m_pProgressRight; }
    UnitBloodProgress* getUnitProgressBoss() const { return m_pProgressBoss; }
    AutoFightButton* getAutoButton() const { return m_pAutoButton; }
    MultiStateButton* getSpeedButton() const { return m_pSpeedButton; }
    // Null while the HUD is not joined to a scene.
    SkillOptBar* getSkillOptBar() const { return m_pSkillOptBar; }
    cocos2d::ui::Widget* getLeftOptBar() const { return m_pBoxExit; }
    cocos2d::ui::Widget* getRightOptBar() const { return m_pBoxAuto; }
    cocos2d::ui::Widget* getImageGuider(int nIndex) const;
    cocos2d::ui::Widget* getBoxRoundWidget() const { return m_pBoxRound; }
    cocos2d::ui::Widget* getBoxUnitRight() const { return m_pBoxUnitRight; }
    cocos2d::ui::Label* getCountLabel() const { return m_pLableCount; }
    // Any widget of the layout by name; null when the layout has none.
    cocos2d::ui::Widget* getWidget(const char* pszName) const;

    static constexpr int kGuiderCount = 4;

private:
    void onButtonInits(CCWidgetLayer* pLayer);
    void onEndButton(cocos2d::ui::Button* pButton);
    void onSpeedChange(int nIndex);
    void bindWidgets();
    void setHeadIcon(cocos2d::ui::Widget* pHolder, const std::string& strIcon);

    CCAutoUILayer* m_pAutoLayer = nullptr;
    cocos2d::ui::Widget* m_pWidgetProgressBoos = nullptr;
    cocos2d::ui::Widget* m_pWidgetProgressLeft = nullptr;
    cocos2d::ui::Widget* m_pWidgetProgressRight = nullptr;
    UnitBloodProgress* m_pProgressLeft = nullptr;
    UnitBloodProgress* m_pProgressRight = nullptr;
    UnitBloodProgress* m_pProgressBoss = nullptr;
    cocos2d::ui::Label* m_pLabelNameLeft = nullptr;
    cocos2d::ui::Label* m_pLabelNameRight = nullptr;
    cocos2d::ui::Label* m_pLabelLevelLeft = nullptr;
    cocos2d::ui::Label* m_pLabelLevelRight = nullptr;
    cocos2d::ui::Label* m_pLabelNameBoss = nullptr;
    cocos2d::ui::Widget* m_pPosSkillBar = nullptr;
    cocos2d::ui::Widget* m_pBoxUnitLeft = nullptr;
    cocos2d::ui::Widget* m_pBoxUnitRight = nullptr;
    cocos2d::ui::Widget* m_pBoxBoosFrame = nullptr;
    cocos2d::ui::Widget* m_pBoxVs = nullptr;
    cocos2d::ui::Widget* m_pBoxAuto = nullptr;
    cocos2d::ui::Widget* m_pBoxExit = nullptr;
    cocos2d::ui::Widget* m_pPosHeadRight = nullptr;
    cocos2d::ui::Widget* m_pPosHeadLeft = nullptr;
    cocos2d::ui::Widget* m_pBoxRound = nullptr;
    cocos2d::ui::Button* m_pEndButton = nullptr;
    cocos2d::ui::Label* m_pLableCount = nullptr;
    AutoFightButton* m_pAutoButton = nullptr;
    MultiStateButton* m_pSpeedButton = nullptr;
    SkillOptBar* m_pSkillOptBar = nullptr;
    cocos2d::ui::Widget* m_pImageGuider[kGuiderCount] = {};
    // Oldest first; the banners remove themselves when they have played out.
    std::deque<SkillNameBar*> m_leftBars;
    std::deque<SkillNameBar*> m_rightBars;
    std::string m_strLeftHeadIcon;
    std::string m_strRightHeadIcon;
};

#endif
