#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATVSTIMEDUNGEON_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_FORMATVSBOARD_FORMATVSTIMEDUNGEON_H

#include <string>

#include "GameModule/GameLimitActivity/TimeDungeonEvent.h"
#include "GameUI/SharedViews/Formation/SiteFormatComponent.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

// The editor against a stage of a time-limited dungeon; the battle starts when the dungeon module reports
// the fight accepted.
class FormatVsTimeDungeon : public SiteFormatComponent, public ITimeDungeonEvent
{
public:
    static FormatVsTimeDungeon* create() { return createKept(new FormatVsTimeDungeon()); }

    void onEnter() override;
    // Also shows the stamina cost box again for the next fight that has one.
    void onExit() override;
    void onBtnFightClick() override;

    void backTimeDungeonFight() override;
    // The "TimeDungeonCustomConfig" id of the stage.
    virtual int getTimeDungeonId() const { return m_nTimeDungeonId; }
    virtual void setTimeDungeonId(int nStageId) { m_nTimeDungeonId = nStageId; }

    // The stage's monsters ("site_monster" entries joined by "|").
    void setFormatDetailStr(const std::string& strFormat);

private:
    int m_nTimeDungeonId = 0;
};

#endif
