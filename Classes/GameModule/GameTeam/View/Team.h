#ifndef GAMEMODULE_GAMETEAM_VIEW_TEAM_H
#define GAMEMODULE_GAMETEAM_VIEW_TEAM_H

#include "GameModule/GameTeam/TeamEvents.h"
#include "GameUI/CommonUI/FramePanel.h"

class NewTeamPanel;
class TeamPlayerPanel;

// The team window: the hero list, made when the scene loads, and the detail of one hero, made on first
// use; the widget layer shows one of them. It carries the tutorial's hooks of the team screens.
class Team : public FramePanel, public IOnClickTeamSummon, public IOnClickPetCellForTeam, public ITeamPlayerTrigger
{
public:
    Team();
    ~Team() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    void initShowStyle() override;
    // The return button: detail back to the list, the list closes after its animation.
    void onCloseButton(cocos2d::CCObject* pSender) override;
    // The cross closes at once from either view, as the frame's does.
    void onCrossButton(cocos2d::CCObject* pSender) override;

    // A hero not owned: its detail, reached from the list (from type 0).
    void onClickTeamHeadCell(TeamHeadsVo* pHead) override;
    // An owned hero or the king (from type 1).
    void onClickPetCellHead(TeamHeadsVo* pHead) override;

    // The openers set 1: the window opens on the hero list.
    virtual int getEnterType() const { return m_nEnterType; }
    virtual void setEnterType(int nType) { m_nEnterType = nType; }

    // Points the tutorial at the cross once the frame is drawn.
    void showGuide();
    void playUIActionMainView();
    void playResBarFadeAction() {}

    NewTeamPanel* getNewTeamPanel() const { return m_pNewTeamPanel; }
    TeamPlayerPanel* getPlayerPanel() const { return m_pPlayerPanel; }

    // The armature files the window holds while its scene is loaded, in loading order.
    static const std::vector<std::string>& armatureFiles();

private:
    void showHeroList();
    void showDetail(TeamHeadsVo* pHead, int nFromType);
    void closeLater(float dt);

    int m_nEnterType = 1;
    TeamPlayerPanel* m_pPlayerPanel = nullptr;
    NewTeamPanel* m_pNewTeamPanel = nullptr;
};

#endif
