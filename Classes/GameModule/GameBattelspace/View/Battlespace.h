#ifndef GAMEMODULE_GAMEBATTELSPACE_VIEW_BATTLESPACE_H
#define GAMEMODULE_GAMEBATTELSPACE_VIEW_BATTLESPACE_H

#include "GameModule/GameArena/ArenaManager.h"
#include "GameUI/CommonUI/FramePanel.h"

class CCWidgetLayer;
class ConditionVo;
class GameResBar;
namespace cocos2d {
namespace ui {
class Label;
}  // namespace ui
}  // namespace cocos2d

// The battle hub: the gold-monster and arena entries, each locked until the player meets its system
// condition, with the level it opens at shown on the lock. The gold-monster panel opens at once; the
// arena panel once the arena page has come, and only while the hub is on stage.
class Battlespace : public FramePanel, public IArenaUpdate
{
public:
    // Entry indexes of the widget pairs.
    enum Entry
    {
        kEntryGoldMonster = 0,
        kEntryArena = 1,
        kEntries = 2,
    };

    Battlespace() = default;

    void onEnter() override;
    void onExit() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    void _onCloseButton(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type) override;

    void backArenaMainPage() override;

    void initButtons(CCWidgetLayer* pLayer);
    void onClickButton(cocos2d::ui::Button* pButton);
    void onClickImageCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // Locks or unlocks both entries by their conditions.
    void checkSystemOpen();
    // Whether the condition opens its entry for the role's level and VIP level.
    bool checkLock(const ConditionVo& condition);
    void delayTimeCallback();
    using FramePanel::onCloseButton;
    // The close that the return button's release schedules.
    void onCloseButton(float fDelay);

    cocos2d::ui::Button* getEntryButton(int nEntry) const { return m_pBtnEnter[nEntry]; }
    cocos2d::ui::Widget* getEntryImage(int nEntry) const { return m_pImageEnter[nEntry]; }
    cocos2d::ui::Widget* getEntryTitle(int nEntry) const { return m_pBtnLab[nEntry]; }
    cocos2d::ui::Label* getLockLabel(int nEntry) const { return m_pLockLab[nEntry]; }
    cocos2d::ui::Widget* getLockPanel(int nEntry) const { return m_pLockPanel[nEntry]; }
    GameResBar* getResBar() const { return m_pResBar; }

private:
    void openGoldMonster();
    void setEntryOpen(int nEntry, bool bOpen);
    void setTouches(bool bEnabled);

    cocos2d::ui::Button* m_pBtnEnter[kEntries] = {};
    cocos2d::ui::Widget* m_pImageEnter[kEntries] = {};
    cocos2d::ui::Widget* m_pBattleRes = nullptr;
    cocos2d::ui::Widget* m_pBtnLab[kEntries] = {};
    cocos2d::ui::Label* m_pLockLab[kEntries] = {};
    cocos2d::ui::Widget* m_pLockPanel[kEntries] = {};
    GameResBar* m_pResBar = nullptr;
};

#endif
