#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_SWEEPRESULTBOARD_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_SWEEPRESULTBOARD_H

#include <vector>

#include "CoreNetwork/Protocol/MapProtocol.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-fwd.h"

class CCAlignNode;
class CCScrollViewEx;
class CCWidgetLayer;
class CustomSecondTimer;
class GameResBar;
class NodeTouchCheck;

// The rewards of a sweep, fight by fight 0.9 s apart, then a closing light and the summed rewards. A
// touch outside the content closes it once the sequence is over.
class SweepResultBoard : public TipPanel, public IRectTouchCheckEvent
{
public:
    SweepResultBoard() = default;
    ~SweepResultBoard() override;

    void initSingleton() override;
    void initPanel() override;
    void initShowStyle() override;
    void onOpen() override;
    void onClose() override;
    void onEnter() override;
    void onExit() override;
    void setViewsTouchEnabled(bool bEnabled) override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;

    // Keeps the result, titles the board with the number of fights and plays them.
    void setRewardDetail(const MapProtocol::WipeoutResultVO& result);
    void startCountDown();
    void updateCountDownCallback();
    void updateCountDownCompleted();
    void playAlignMove();

    // Adds a reward to the sums: the first matching entry takes its count. An entry without a goods id
    // matches a reward of its kind; one with a goods id matches that goods id, an equipment piece only at
    // the same star level.
    static void addSingleRewardToTotalSweep(std::vector<MapProtocol::RewardVO>& sums, const MapProtocol::RewardVO& reward);

    const std::vector<MapProtocol::RewardVO>& getTotalRewards() const { return m_totalRewards; }
    bool isPlaying() const { return m_bPlaying; }
    CCAlignNode* getColumn() const { return m_pColumn; }
    CCScrollViewEx* getScrollView() const { return m_pScrollView; }
    cocos2d::ui::Label* getTitleLabel() const { return m_pLabelTitle; }

private:
    void addToColumn(cocos2d::CCNode* pEntry);
    void addFinishNode();
    void addTotalNode();
    void endPlaying();
    void makeFightTimer();

    WIDGET_TABLE((Widget, m_pBoxScroll, "box_sweep_scroll"),
                 (Label, m_pLabelTitle, "lb_title_sweep"),
                 (Widget, m_pBoxResPanel, "box_res_sweep"),
                 (Widget, m_pContent, "box_sweep_content"))

private:
    CCScrollViewEx* m_pScrollView = nullptr;
    CCAlignNode* m_pColumn = nullptr;
    GameResBar* m_pResBar = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    std::vector<MapProtocol::RewardVO> m_totalRewards;
    MapProtocol::WipeoutResultVO m_result;
    int m_nNextFight = 1;
    CustomSecondTimer* m_pFightTimer = nullptr;
    bool m_bPlaying = false;
};

#endif
