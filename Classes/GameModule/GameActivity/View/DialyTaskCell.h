#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_DIALYTASKCELL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_DIALYTASKCELL_H

#include <vector>

#include "GameModule/GameReward/RewardVo.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-ext.h"

class CCWidgetBoxSwitch;
class TaskConfig;

// One row of the daily page: the task's icon, its description with its progress, its rewards, and one of
// four state widgets: the go button, the receive button (with its glow), the finished mark, or the label
// saying when a time-window task opens.
class DialyTaskCell : public cocos2d::extension::CCTableViewCell
{
public:
    DialyTaskCell();
    ~DialyTaskCell() override;
    static DialyTaskCell* create();
    virtual bool init();
    void onEnter() override;

    void setTaskData(TaskConfig* pTask);
    void onButton(cocos2d::ui::Button* pButton);

    TaskConfig* getTask() const { return m_pTask; }
    const std::vector<CRewardVo>& getRewards() const { return m_rewards; }
    CCWidgetLayer* getItemLayer() const { return m_pItemLayer; }
    cocos2d::extension::CCArmature* getGlow() const { return m_pArmature; }

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    void showState(TaskConfig* pTask);
    void showRewards(TaskConfig* pTask);
    void showTimeWindow(TaskConfig* pTask);
    void showDescription(TaskConfig* pTask);

    cocos2d::extension::CCArmature* m_pArmature = nullptr;
    std::vector<CRewardVo> m_rewards;
    TaskConfig* m_pTask = nullptr;
    CCWidgetLayer* m_pItemLayer = nullptr;
    CCWidgetBoxSwitch* m_pStateSwitch = nullptr;
    CCSymbolParser m_parser;
    cocos2d::ui::Widget* m_pAwardIcon = nullptr;
    cocos2d::ui::Widget* m_pGetWidget = nullptr;
    cocos2d::ui::Widget* m_pAwardName = nullptr;
    cocos2d::ui::Widget* m_pAwardText = nullptr;
    cocos2d::ui::Widget* m_pImageShade = nullptr;
    cocos2d::ui::Widget* m_pLabelDate = nullptr;
};

#endif
