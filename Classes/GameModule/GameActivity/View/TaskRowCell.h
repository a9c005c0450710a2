#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_TASKROWCELL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_TASKROWCELL_H

#include <initializer_list>
#include <string>
#include <vector>

#include "GameModule/GameActivity/TaskShortcuts.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-ext.h"

class CCWidgetBoxSwitch;
class TaskConfig;

// What a daily row and a loop row share: the task's icon, its description with its progress, its rewards
// as amounts, the receive button with its glow, the shade, and one state widget of the kind's own shown at
// a time. The receive button hands the rewards to the engine and asks for the task's reward; the go button
// follows the task's shortcut.
class TaskRowCell : public cocos2d::extension::CCTableViewCell
{
public:
    // The table row of a task row: the cell and the gap below it.
    static const cocos2d::CCSize kRowSize;

    ~TaskRowCell() override;

    void onButton(cocos2d::ui::Button* pButton);

    TaskConfig* getTask() const { return m_pTask; }
    const std::vector<CRewardVo>& getRewards() const { return m_rewards; }
    CCWidgetLayer* getItemLayer() const { return m_pItemLayer; }
    cocos2d::extension::CCArmature* getGlow() const { return m_pArmature; }

    // The reward pop-up of what the engine was handed for the last reward received.
    static void popReceivedRewards();

protected:
    explicit TaskRowCell(TaskShortcuts::Owner owner) : m_owner(owner) {}

    // Loads the row's layout and finds the shared widgets and the kind's state widgets, which are switched
    // by name and start hidden; false, logged, for a layout lacking one.
    bool initRow(const char* pszLayout, std::initializer_list<const char*> stateWidgets);
    // The reward strip of the "|"-separated drop ids, the description and the icon.
    void showTaskParts(TaskConfig* pTask, const std::string& strRewardIds);
    // Shows the glow and loops its animation from the start.
    void playGlow();
    void stopGlow();

    // Keeps the glow's armature file loaded while the row lives: loads are counted per file, so the data
    // stays while a row of either kind exists, whichever kind goes first. Loaded first and unloaded last,
    // around the glow made from it.
    struct GlowData
    {
        GlowData();
        ~GlowData();
    };

    GlowData m_glowData;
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

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    void showRewards(const std::string& strRewardIds, int nTaskId);
    void showDescription(TaskConfig* pTask);
    void showIcon(TaskConfig* pTask);

    TaskShortcuts::Owner m_owner;
};

#endif
