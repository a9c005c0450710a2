#ifndef GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITYMAINBORAD_H
#define GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITYMAINBORAD_H

#include <vector>

#include "GameModule/GameLimitActivity/TimeDungeonEvent.h"
#include "GameModule/GameLimitActivity/View/LimitActivityCell.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CommonUI/SideListBoard.h"

class LimitActivity;
class LimitActivityView;
class TimeDungeonConfigVo;
class TimeDungeonCustomConfigVo;

// The content of the dungeon panel: on the left the dungeons that can be shown (weekly ones always, a dated
// one while open), above the right the selected dungeon's banner and below it its stage list. The list is
// built again whenever a dungeon's opening time passes, by a countdown to the next such instant.
class LimitActivityMainBorad : public SideListBoard<LimitActivityCell>,
                               public ITimeDungeonEvent,
                               public IUpdateAttribute
{
public:
    // The panel keeps the selected tab. Null when the layout lacks one of its boxes.
    static LimitActivityMainBorad* create(LimitActivity* pPanel);
    ~LimitActivityMainBorad() override;

    void onEnter() override;
    void onExit() override;

    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                          unsigned int uIndex) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    void backListCustoms(int nDungeonId) override;
    void updateAttribuite() override {}

    // Lists the dungeons that can be shown and selects the panel's tab (the first when out of range).
    void loadTabData();
    // The seconds until the next instant at which a dungeon opens or closes; -1 when none lies ahead.
    void computeTime();
    void updateRefreshTime(float dt);

    const std::vector<TimeDungeonConfigVo*>& getShownDungeons() const { return m_dungeons; }
    const std::vector<TimeDungeonCustomConfigVo*>& getStages() const { return m_stages; }
    int getRefreshTime() const { return m_nRefreshTime; }
    LimitActivityView* getStageView() const { return m_pStageView; }

private:
    LimitActivityMainBorad();
    bool initWithPanel(LimitActivity* pPanel);
    // Banner, stages and stage-list request of the shown dungeon at the index; with none, an empty list.
    void selectDungeon(int nIndex);

    LimitActivity* m_pPanel = nullptr;
    LimitActivityView* m_pStageView = nullptr;
    cocos2d::ui::Widget* m_pActivityName = nullptr;
    std::vector<TimeDungeonConfigVo*> m_dungeons;
    std::vector<TimeDungeonCustomConfigVo*> m_stages;
    int m_nRefreshTime = -1;
};

#endif
