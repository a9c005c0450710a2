#ifndef GAMEMODULE_GAMETASK_VIEW_TASKVIEW_H
#define GAMEMODULE_GAMETASK_VIEW_TASKVIEW_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "UIWidget.h"
#include "cocos-fwd.h"

// The story book's list page: the story tasks of one type, twelve to a page, a tab per type with a "new"
// badge while a reward waits, page arrows and swipes, and the book's page number and total. It reads the
// engine's lists each time it fills, so it always shows the current states; a task or a tab opens the
// detail page, and every page change goes through the panel's page turn.
class TaskView : public CCAutoUILayer, public IRectTouchCheckEvent
{
public:
    static constexpr int kSlots = 12;

    ~TaskView() override;
    CREATE_FUNC(TaskView);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void onTouchCheck(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    virtual void setTouchEnable(bool bOn);

    void hideContents();
    void showDirByTaskType(StoryTaskType type);
    void backTaskView(bool bForward);
    void setMisstionTaskPage();
    void handlePrePage(cocos2d::ui::Button* pButton);
    void handleNextPage(cocos2d::ui::Button* pButton);
    void changeContents(bool bNext);
    void onSelectTab(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void onSelectTaskCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType eType);
    void onNewestTask(StoryTaskType type);
    void setCompletionStatus(StoryTaskType type);
    void checkLeftRightBtn();

    int getCurrentPage() const { return m_nPage; }
    StoryTaskType getStoryType() const { return m_eType; }
    cocos2d::ui::Widget* getSlot(int nIndex) const { return m_pUiPanelList[nIndex]; }
    cocos2d::ui::Widget* getTab(StoryTaskType type) const { return type == kStoryTaskElite ? m_pAchievement : m_pTask; }
    cocos2d::ui::Widget* getBgPanel() const { return m_pBgPanel; }
    cocos2d::ui::Button* getLeftArrow() const { return m_pBtnLeft; }
    cocos2d::ui::Button* getRightArrow() const { return m_pBtnRight; }
    cocos2d::ui::LabelAtlas* getPageNumber() const { return m_pAtlasCurrcount; }
    cocos2d::ui::LabelAtlas* getPageTotal() const { return m_pAtlasCount; }

private:
    void initButtonEvents(CCWidgetLayer* pLayer);
    bool findWidgets();
    void chooseType(StoryTaskType type);
    int pageCount() const;

    WIDGET_TABLE((Widget, m_pTask, "task_image"),
                 (Widget, m_pAchievement, "achievement_image"),
                 (Button, m_pBtnLeft, "btn_left"),
                 (Button, m_pBtnRight, "btn_right"),
                 (Widget, m_pBgPanel, "bg_panel"),
                 (Label, m_pTabTaskText, "task_text"),
                 (Label, m_pTabAchText, "achievement_text"),
                 (LabelAtlas, m_pAtlasCurrcount, "currCount"),
                 (LabelAtlas, m_pAtlasCount, "count"))

private:
    cocos2d::ui::Widget* m_pUiPanelList[kSlots] = {};
    int m_nPage = 0;
    StoryTaskType m_eType = kStoryTaskMain;
    bool m_bTouchBegan = false;
    cocos2d::CCPoint m_touchStart;
    NodeTouchCheck* m_pTouchCheck = nullptr;
    cocos2d::CCNode* m_pBgNode = nullptr;
    cocos2d::CCPoint m_leftArrowPosition;
    cocos2d::CCPoint m_rightArrowPosition;
};

#endif
