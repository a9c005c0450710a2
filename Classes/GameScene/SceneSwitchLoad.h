#ifndef GAMESCENE_SCENESWITCHLOAD_H
#define GAMESCENE_SCENESWITCHLOAD_H

#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "CoreUI/UIFace.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"
#include "cocos2d.h"

class CCAutoUILayer;
namespace cocos2d {
namespace ui {
class Widget;
class LabelAtlas;
class Label;
}  // namespace ui
}  // namespace cocos2d

// The loading scene between two game scenes: it shows a progress bar, a percentage and a random
// tip, runs the tasks that unload the old scene and load the new one, then switches to the
// target. The bar is a timed animation that only knows when the tasks began reporting and when
// they all ended.
class SceneTransition : public cocos2d::CCObject, public ITaskMonitor, public TGameScene<UIFace, TouchModel>
{
public:
    SceneTransition();
    ~SceneTransition() override;

    // Switches through this scene to the target; the extra task (may be null) runs between the
    // unloading and the loading.
    void changeToScene(IGameScene* pTarget, CCTask* pExtraTask);

    void onDidEnter() override;
    void onDidExit() override;
    void onTaskStart(CCTask* pTask) override;
    void onNextTaskStart(CCTask* pTask) override;
    void onTaskPercentage(float fPercentage) override;
    void onTaskComplete(CCTask* pTask) override;
    virtual void onPercentageAnimateEnd();

    IGameScene* getTargetScene() const { return m_pTargetScene; }
    CCTask* getExtraTask() const { return m_pExtraTask; }
    CCTaskSet* getPendingSet() const { return m_pPendingSet; }
    CCAutoUILayer* getLayoutLayer() const { return m_pLayoutLayer; }
    float getFullScale() const { return m_fFullScale; }

protected:
    // Bars 3 and 2 empty, bar 1 across the screen.
    void resetBars();
    void setPercentText(const char* pszText);
    void setBarScaleX(cocos2d::ui::Widget* pBar, float fScale);
    void onDelayTimeStart(float dt);

    CCTask* m_pExtraTask = nullptr;
    CCTaskSet* m_pPendingSet = nullptr;
    IGameScene* m_pOldScene = nullptr;
    IGameScene* m_pTargetScene = nullptr;
    cocos2d::CCNode* m_pBackground = nullptr;
    CCAutoUILayer* m_pLayoutLayer = nullptr;
    cocos2d::ui::LabelAtlas* m_pPercent = nullptr;
    cocos2d::ui::Label* m_pRandomTips = nullptr;
    cocos2d::ui::Widget* m_pProgress_bg_one = nullptr;
    cocos2d::ui::Widget* m_pProgress_bg_two = nullptr;
    cocos2d::ui::Widget* m_pProgress_bg_three = nullptr;
    cocos2d::ui::Widget* m_pProgress_bg_one_right = nullptr;
    float m_fFullScale = 1.0f;
    // Reports of a set that outlives its switch (the scene left before it completed) are ignored.
    bool m_bShown = false;
};

// The loading scene the game uses, one for the process.
class SceneNormalTrs : public SceneTransition
{
public:
    void onTaskStart(CCTask* pTask) override;
    void onNextTaskStart(CCTask* pTask) override;
    void onTaskPercentage(float fPercentage) override;
    void onTaskComplete(CCTask* pTask) override;
    void onPercentageAnimateEnd() override;

    // The step counter runs 1, 2, 3, 4, 1, ...; the number shown is 20 per step less up to 5.
    void setPercentNum();
    void setHundredPercent();

    static int getProgressCount() { return s_nProgressCount; }
    static int getPercentStepCount() { return s_nPercentStepCount; }
    static void resetCounters();

private:
    static int s_nProgressCount;
    static int s_nPercentStepCount;
};

#endif
