#ifndef GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERPANEL_H
#define GAMEMODULE_GAMETEAM_VIEW_TEAMPLAYERPANEL_H

#include "Common/Notify.h"
#include "GameModule/GameTeam/TeamEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"

class TeamHeadsVo;

// The hero detail of the team window: the unit the hero list chose and how it was reached. Its sheet,
// skills and formation buttons come with the hero detail; until then it keeps the unit and the way back.
class TeamPlayerPanel : public CCAutoUILayer
{
public:
    TeamPlayerPanel();
    ~TeamPlayerPanel() override;
    CREATE_FUNC(TeamPlayerPanel);
    bool init() override;

    // Retains the record.
    virtual void setTeamHeadsVo(TeamHeadsVo* pHead);
    virtual TeamHeadsVo* getTeamHeadsVo() const { return m_pHeadVo; }
    // 0 a hero not owned, 1 an owned hero or the king: both return to the hero list.
    virtual void setFromType(int nType) { m_nFromType = nType; }
    virtual int getFromType() const { return m_nFromType; }
    virtual void setTouchEnable(bool bEnable);
    bool getTouchEnable() const { return m_bTouchEnable; }

    // The window hears the formation changes made here.
    NotifyContainer<ITeamPlayerTrigger> m_triggerEvents;

private:
    TeamHeadsVo* m_pHeadVo = nullptr;
    int m_nFromType = 0;
    bool m_bTouchEnable = true;
};

#endif
