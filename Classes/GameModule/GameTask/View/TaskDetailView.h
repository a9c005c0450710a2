#ifndef GAMEMODULE_GAMETASK_VIEW_TASKDETAILVIEW_H
#define GAMEMODULE_GAMETASK_VIEW_TASKDETAILVIEW_H

#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "UIWidget.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos-fwd.h"

class CCWidgetBoxSwitch;
class TaskConfig;

// The story book's detail page: one story task with its name, story, picture and description, its
// progress or completion in coloured text, its rewards (at most six, those of the player's monster king)
// and one button by its state: receive, go to the stages or replay the story. Arrows and swipes turn to
// the neighbouring task of the type, the tabs jump to a type's newest task, the back button returns to
// the list. It hears the engine's reply to a receipt and its task updates while it is shown.
class TaskDetailView : public CCAutoUILayer, public IRectTouchCheckEvent, private IUpdateTaskServeData
{
public:
    static constexpr int kRewardSlots = 6;

    ~TaskDetailView() override;
    CREATE_FUNC(TaskDetailView);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void getReward(int nResult) override;
    virtual void setTouchEnable(bool bOn);
    void backTaskUpdate(int nKind) override;

    void showTaskType(StoryTaskType type);
    void showTaskConfig(TaskConfig* pTask);
    // Fills the page for a task; the midpoint of every turn.
    void setContent(cocos2d::CCObject* pTask);
    void setReward(const std::string& strRewardIds);
    static void splitReward(const std::string& strText, std::vector<int>& values);
    void checkLeftRightBtn();
    TaskConfig* findNextMisstionTask(TaskConfig* pTask, bool bNext);
    void changeTask(bool bNext);
    void onNewestTask(StoryTaskType type);
    void setCompletionStatus(StoryTaskType type);

    void onCloseCallBack(cocos2d::ui::Button* pButton);
    void handlePrePage(cocos2d::ui::Button* pButton);
    void handleNextPage(cocos2d::ui::Button* pButton);
    void replayBtnHandle(cocos2d::ui::Button* pButton);
    void goBtnhandle(cocos2d::ui::Button* pButton);
    void onSelectTab(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void onReviceReward(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void onSelectReward(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);

    TaskConfig* getCurrentTask() const { return m_pCurrentTask; }
    StoryTaskType getStoryType() const { return m_eType; }
    const std::vector<CRewardVo>& getRewards() const { return m_rewards; }
    const std::vector<int>& getTouchableSlots() const { return m_touchableSlots; }
    cocos2d::ui::Widget* getRewardSlot(int nIndex) const { return m_pReward[nIndex]; }
    cocos2d::ui::Widget* getBgPanel() const { return m_pBgPanel; }
    cocos2d::ui::Label* getContentLabel() const { return m_pLabContent; }
    cocos2d::ui::Button* getReceiveButton() const { return m_pBtnRevice; }
    cocos2d::ui::Button* getReplayButton() const { return m_pBtnReplay; }
    cocos2d::ui::Button* getGoButton() const { return m_pBtnGo; }
    cocos2d::ui::Button* getLeftArrow() const { return m_pBtnLeft; }
    cocos2d::ui::Button* getRightArrow() const { return m_pBtnRight; }
    cocos2d::ui::Widget* getTab(StoryTaskType type) const
    {
        return type == kStoryTaskElite ? m_pAchieveImage : m_pMisstionImage;
    }
    cocos2d::ui::LabelAtlas* getPageNumber() const { return m_pAtlasCurrcount; }
    cocos2d::ui::LabelAtlas* getPageTotal() const { return m_pAtlasCount; }
    NodeTouchCheck* getSwipeCheck() const { return m_pTouchCheck; }
    // The rich text the content label holds, null before the first fill.
    cocos2d::CCNode* getContentText() const;

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    bool findWidgets();
    // The button and the coloured text a task's state gives.
    std::string stateContent(TaskConfig* pTask);
    void showContentText(const std::string& strText);
    void showPageNumbers();
    // The nodes a fill makes for a turn's fade-in, shown at once.
    void showFilledPage();
    void clearRewardSlots();
    // Puts a reward's icon into the next slot; false once the six slots are full.
    bool addRewardIcon(int nDropId, int nRewardId, int nRewardType, const std::string& strDetail, int nCount,
                       int& nSlot);
    void turnTo(TaskConfig* pTask, bool bForward);

    std::vector<CRewardVo> m_rewards;
    WIDGET_TABLE((Label, m_pLabTitle, "title"),
                 (Label, m_pLabTitleLevel, "title_level"),
                 (Label, m_pLabIntroduce, "introduce"),
                 (Label, m_pLabContent, "content"),
                 (Label, m_pTabTaskText, "task_text"),
                 (Label, m_pTabAchText, "achievement_text"),
                 (Widget, m_pIconImage, "panel_image"),
                 (Widget, m_pBgPanel, "bg_panel"),
                 (Button, m_pBtnBack, "Btn_back"),
                 (Button, m_pBtnRevice, "Btn_receive"),
                 (Button, m_pBtnReplay, "ButtonReplay"),
                 (Button, m_pBtnGo, "ButtonGo"),
                 (Widget, m_pMisstionImage, "task_image"),
                 (Widget, m_pAchieveImage, "achievement_image"),
                 (Button, m_pBtnLeft, "btn_left_0"),
                 (Button, m_pBtnRight, "btn_right_0"),
                 (LabelAtlas, m_pAtlasCurrcount, "currCount"),
                 (LabelAtlas, m_pAtlasCount, "count"),
                 (Widget, m_pReward, kRewardSlots, "reward", 1))

private:
    cocos2d::ui::ImageView* m_pPicture = nullptr;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    bool m_bTouchBegan = false;
    cocos2d::CCPoint m_touchStart;
    TaskConfig* m_pCurrentTask = nullptr;
    CCSymbolParser m_parser;
    std::vector<int> m_touchableSlots;
    cocos2d::CCNode* m_pBgNode = nullptr;
    cocos2d::CCPoint m_leftArrowPosition;
    cocos2d::CCPoint m_rightArrowPosition;
    StoryTaskType m_eType = kStoryTaskMain;
    CCWidgetBoxSwitch* m_pButtonSwitch = nullptr;
};

#endif
