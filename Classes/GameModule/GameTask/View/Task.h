#ifndef GAMEMODULE_GAMETASK_VIEW_TASK_H
#define GAMEMODULE_GAMETASK_VIEW_TASK_H

#include "cocos-ext.h"
#include "GameModule/GameTask/TaskEvents.h"
#include "GameUI/CommonUI/FramePanel.h"

class TaskConfig;
class TaskView;
class TaskDetailView;

// The story task book: the list page and the detail page, one at a time in the content layer, and the
// page turn both pages start every change with. A turn fades the open page's widgets out, plays the book
// armature over it with a sound, swaps the contents at the midpoint and fades the widgets in again.
class Task : public FramePanel
{
public:
    // Node tags of a turn.
    static constexpr int kTagFadingIn = 1;
    static constexpr int kTagFadingOut = 2;
    static constexpr int kTagTurningPage = 3;

    ~Task() override;

    virtual TaskConfig* getTargetTaskConfigVo() const { return m_pTargetTask; }
    // The task the next opening shows, in story type 1.
    virtual void setTargetTaskConfigVo(TaskConfig* pTask) { m_pTargetTask = pTask; }

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void setViewsTouchEnabled(bool bEnabled) override;

    void openTaskDetailView(TaskConfig* pTask, StoryTaskType type);
    void openTaskView(StoryTaskType type);
    // Starts a turn of the page; the midpoint fills it with the new contents.
    void fadeOutAction(cocos2d::CCNode* pPage, cocos2d::CCCallFunc* pMidpoint, bool bForward);
    void fadeInAction(cocos2d::CCNode* pPage);
    void fadeOverCallback(cocos2d::CCNode* pNode);
    void overBookArmaure(cocos2d::extension::CCArmature* pArmature, cocos2d::extension::MovementEventType eType,
                         const char* pszMovement);
    void showGuide();

    TaskView* getTaskView() const { return m_pTaskView; }
    TaskDetailView* getDetailView() const { return m_pDetailView; }
    cocos2d::extension::CCArmature* getBook() const { return m_pBook; }

private:
    void clearContent();
    void showDetailPage(TaskConfig* pTask, StoryTaskType type);
    void releaseViews();
    // The three levels a turn fades: the page's children, theirs and their extra nodes.
    template <class Visit>
    static void forEachFadedNode(cocos2d::CCNode* pPage, Visit visit);

    TaskConfig* m_pTargetTask = nullptr;
    TaskView* m_pTaskView = nullptr;
    TaskDetailView* m_pDetailView = nullptr;
    cocos2d::extension::CCArmature* m_pBook = nullptr;
    cocos2d::CCNode* m_pTurningPage = nullptr;
    cocos2d::CCCallFunc* m_pMidpoint = nullptr;
    bool m_bForward = true;
};

#endif
