#ifndef GAMEMODULE_GAMEMAINUI_MAINUITIPMANAGER_H
#define GAMEMODULE_GAMEMAINUI_MAINUITIPMANAGER_H

#include <map>

#include "Common/CommonImp.h"
#include "Common/Notify.h"

// Told after a red-dot hint was set; read the whole table with getMainUITipsMap.
class IUpdateMainUITipsEvent
{
public:
    virtual ~IUpdateMainUITipsEvent() {}
    virtual void updateMainUITips() = 0;
};

// The red-dot hints of the main screen: one on/off value per hint id, 1 to 14, that the modules set and
// the screens showing dots read. It sends no request and keeps no server state.
class MainUITipManager : public IModule
{
public:
    enum TipId
    {
        kTipBackpack = 1,
        kTipHeroes = 2,
        kTipMstKing = 3,
        kTipStoryTask = 4,
        kTipForge = 5,
        kTipFriendApply = 6,
        kTipLeaveMessage = 7,
        kTipUnused = 8,
        kTipMail = 9,
        kTipLevelGift = 10,
        kTipLottery = 11,
        kTipWeekLogin = 12,
        kTipAchievement = 13,
        kTipDailyTask = 14,
    };
    static const int kTipCount = 14;

    MainUITipManager();

    std::string getModuleName() override { return "MainUITipManager"; }
    // A second account must not inherit the first one's dots: every hint goes off.
    void stopRun() override;

    NotifyContainer<IUpdateMainUITipsEvent> m_tipEvents;

    // Sets a hint and tells every listener, changed or not; an id outside 1 to 14 does nothing.
    void changeTipValue(int nId, bool bValue);
    // Replaces the map's content with the whole table.
    void getMainUITipsMap(std::map<int, bool>& tips) const;
    // Recomputes the hints the modules can derive from their own state.
    void checkSystemTipState();
    // Ids 1 to 14, all off.
    void initMainUITipStateMap();

private:
    std::map<int, bool> m_tipStates;
};

#endif
