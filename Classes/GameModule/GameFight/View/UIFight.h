#ifndef GAMEMODULE_GAMEFIGHT_VIEW_UIFIGHT_H
#define GAMEMODULE_GAMEFIGHT_VIEW_UIFIGHT_H

#include <string>

#include "CoreUI/UIFace.h"
#include "cocos2d.h"

class CCAutoUILayer;
class MonsterVo;
namespace cocos2d {
namespace ui {
class Label;
}
}  // namespace cocos2d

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

private:
    CCAutoUILayer* m_pAutoLayer;
    cocos2d::ui::Label* m_pLableCount;
    std::string m_strLeftHeadIcon;
    std::string m_strRightHeadIcon;
    // Retained.
    MonsterVo* m_pBossMonster;
};

#endif
