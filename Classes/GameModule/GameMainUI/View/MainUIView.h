#ifndef GAMEMODULE_GAMEMAINUI_VIEW_MAINUIVIEW_H
#define GAMEMODULE_GAMEMAINUI_VIEW_MAINUIVIEW_H

#include <vector>

#include "GameModule/GameLogin/LoginEvents.h"
#include "GameModule/GameLogin/NewSystemUI.h"
#include "GameModule/GameLogin/UpgradeLevel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"

class GameSystemBar;

// The home screen inside the main-screen frame panel. Its player panel, system buttons, hero figures and
// notice strip come with the home screen; until then it shows the scene background and the module button
// bar, opens the level-up board when the level rises and announces the systems that opened with it.
class MainUIView : public CCAutoUILayer, public IUpdateAttribute, public IUpgredeAction, public INewSystemUIAction
{
public:
    MainUIView();
    ~MainUIView() override;

    static MainUIView* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnable(bool bEnable);
    virtual void refreshMainUIView();
    // Opens the new-system board for the systems that opened and were not announced yet.
    virtual void showNewSystem();
    virtual void onActiveRefresh();
    // The opening battle is over for this role: the map's guide starts.
    virtual void playGuider();
    // World position of a home-screen button by its unlock position order (101 and above).
    virtual cocos2d::CCPoint getPointByPosOrder(int nPosOrder);
    // World position of a module button of the bar by its position order (below 101).
    virtual cocos2d::CCPoint getSysPointByPosOrder(int nPosOrder);

    void updateAttribuite() override;
    void upgredeActionOver() override;
    void newSystemUIActionOver() override;

    // Fills the pending systems with those that open at the current level.
    void checkNewSystem();

    const std::vector<int>& getPendingSystems() const { return m_pendingSystems; }
    const std::vector<int>& getAnnouncedSystems() const { return m_announcedSystems; }
    bool getTouchEnable() const { return m_bTouchEnable; }
    GameSystemBar* getSystemBar() const { return m_pSystemBar; }

private:
    bool m_bTouchEnable = true;
    GameSystemBar* m_pSystemBar = nullptr;
    cocos2d::CCNode* m_pBgNode = nullptr;
    std::vector<int> m_pendingSystems;
    std::vector<int> m_announcedSystems;
};

#endif
