#ifndef GAMEMODULE_GAMEMAINUI_SCENEMAIN_H
#define GAMEMODULE_GAMEMAINUI_SCENEMAIN_H

#include <functional>

#include "CoreUI/UIFace.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"

// The scene of everything outside login and battle. The home screen and every module window are its
// boards, made once with the scene in a fixed order; only the home screen and the world map load with
// it, the others when first opened, and all but the alert unload when it is left. A caller switching back
// here from a battle hands it a function to run once on entry.
class SceneMain : public TGameScene<UIFace, TouchModel>
{
public:
    SceneMain();
    ~SceneMain() override;

    CCTask* getLoadTask() override;
    void onDidEnter() override;
    void onDidExit() override;

    // Replaces the function of the next entry; one set before and not run yet is dropped.
    void setCallFunc(const std::function<void()>& func) { m_callFunc = func; }
    bool hasCallFunc() const { return static_cast<bool>(m_callFunc); }

private:
    std::function<void()> m_callFunc;
};

#endif
