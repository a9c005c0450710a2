#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKNODEVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_LOOPTASKNODEVIEW_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameModule/GameActivity/View/LoopTaskCell.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/Component/ListTableSource.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "UIWidget.h"

class CCWidgetBoxSwitch;
class LoopTaskPhaseRwdBoard;
class TaskConfig;

// The loop page's rows: one loop cell per shown task (rows of the task engine, not owned).
using LoopTaskSource = ListTableSource<LoopTaskCell, TaskConfig*>;

// The loop page of the daily task board: the round's open and receivable tasks and the one after them,
// the round number, the place in the round on a bar with its marker, and the three phase boxes (silver,
// bronze, gold) that open once their phase is reached; a box not yet reached shows what it holds. Closed
// to the player until the loop tasks' system opens, when only its empty box shows.
class LoopTaskNodeView : public CCWidgetLayer,
                         public cocos2d::extension::CCTableViewDelegateEx,
                         public IUpdateTaskServeData
{
public:
    static const int kPhases = 3;

    ~LoopTaskNodeView() override;
    CREATE_FUNC(LoopTaskNodeView);
    virtual bool init();
    void onEnter() override;
    void onExit() override;

    void loopTaskUpdate() override { updateLoopViewDetail(); }
    void getLoopTaskPhaseReward(int nResult) override;

    // Redraws the whole page from the task engine.
    void updateLoopViewDetail();
    // A phase box's action: asks for a reached phase's reward, shows what another holds, ignores a drawn one.
    void openLoopStageRwdBoard(int nPhase);
    void onClickBoxView(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // The page and its table take touches or not.
    void setLoopTouchEnable(bool bOn);

    cocos2d::extension::CCTableViewEx* getTable() const { return m_pTable; }
    LoopTaskSource& getDataSource() { return m_dataSource; }
    LoopTaskPhaseRwdBoard* getPhaseRwdBoard() const { return m_pPhaseRwdBoard; }
    cocos2d::ui::Widget* getPhaseBox(int nPhase) const { return m_pImgBox[nPhase - 1]; }
    cocos2d::ui::Widget* getPhaseLight(int nPhase) const { return m_pImgLight[nPhase - 1]; }

private:
    bool findWidgets();
    void listen(bool bOn);
    void showRound();
    void showPhase(int nPhase);
    void stopPhaseActions();

    bool m_bListening = false;

    LoopTaskSource m_dataSource;
    cocos2d::extension::CCTableViewEx* m_pTable = nullptr;
    cocos2d::ui::Widget* m_pBoxTable = nullptr;
    cocos2d::ui::Widget* m_pLabelRoundCount = nullptr;
    cocos2d::ui::Widget* m_pLabelFirstRound = nullptr;
    cocos2d::ui::Widget* m_pImgLight[kPhases] = {};
    cocos2d::ui::Widget* m_pImgBox[kPhases] = {};
    cocos2d::ui::Widget* m_pImgCurrentRingIndex = nullptr;
    cocos2d::ui::Widget* m_pLabelCurrentRing = nullptr;
    cocos2d::ui::Widget* m_pBarRingIndex = nullptr;
    cocos2d::ui::Widget* m_pImgBarRingBg = nullptr;
    CCWidgetBoxSwitch* m_pTableSwitch = nullptr;
    CCWidgetBoxSwitch* m_pPageSwitch = nullptr;
    LoopTaskPhaseRwdBoard* m_pPhaseRwdBoard = nullptr;
};

#endif
