#ifndef GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITYVIEW_H
#define GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITYVIEW_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameModule/GameLimitActivity/View/LimitCell.h"
#include "SharedModule/GameWorldMap/EnemyFormationTip.h"
#include "GameUI/Component/ListTableSource.h"

class TimeDungeonCustomConfigVo;

// The stage list of the selected dungeon, the right-hand page of the dungeon board. A tap on an unlocked
// stage opens the enemy-formation pop-up of that stage.
class LimitActivityView : public cocos2d::CCNode,
                          public cocos2d::extension::CCTableViewDelegateEx,
                          public IPageCtrl
{
public:
    static LimitActivityView* create() { return createKept(new LimitActivityView()); }
    ~LimitActivityView() override;
    bool init() override;

    // Replaces the stages shown and reloads the list.
    void setTimeDungeonCustomVector(const std::vector<TimeDungeonCustomConfigVo*>& stages);

    void tableCellTouched(cocos2d::extension::CCTableViewEx* pTable, cocos2d::extension::CCTableViewCell* pCell) override;
    void setPageTouchEnable(bool bEnable) override;
    void setPageVisible(bool bVisible) override;
    cocos2d::CCNode* getPageNode() override;

    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }
    const std::vector<TimeDungeonCustomConfigVo*>& getStages() const { return m_stages.getItems(); }
    IEnemyFormationTip* getTipBoard() const { return m_pTipBoard.get(); }

private:
    // The enemy-formation pop-up (LimitActivityViewTip.cpp), kept for the view's life.
    void initFormatAltTipBoard();
    void releaseTipBoard();
    // Opens the pop-up on the time-dungeon editor of the stage.
    void pushStageTip(int nStageId);

    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    ListTableSource<LimitCell, TimeDungeonCustomConfigVo*> m_stages;
    EnemyFormationTipPtr m_pTipBoard;
};

#endif
