#ifndef GAMEMODULE_GAMEFIGHT_SCENEFIGHT_H
#define GAMEMODULE_GAMEFIGHT_SCENEFIGHT_H

#include "CoreUI/UIFace.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"

// The scene every battle runs in. The battlefield hangs under it for the life of the process; the skill
// armatures are registered while the scene is loaded, the interface armatures stay once registered.
class SceneFight : public TGameScene<UIFace, TouchModel>
{
public:
    SceneFight();
    ~SceneFight() override;

    // A new start task, kept until the play mode completes it.
    CCTask* getLoadTask() override;
    void loadGameScene() override;
    void unloadGameScene() override;
    void onDidEnter() override;
    void onDidExit() override;

    // Ends the pending start task; the scene switch then goes on.
    void completeTask();
    CCTask* getPendingTask() const { return m_pLoadTask; }

private:
    // Held until completed, so a late completion never reaches a freed task.
    CCTask* m_pLoadTask;
};

#endif
