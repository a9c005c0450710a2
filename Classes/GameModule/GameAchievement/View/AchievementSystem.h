#ifndef GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTSYSTEM_H
#define GAMEMODULE_GAMEACHIEVEMENT_VIEW_ACHIEVEMENTSYSTEM_H

#include "GameUI/CommonUI/FramePanel.h"

class AchievementBoard;

// The pet achievement window: the frame, its title and the achievement board, made on the first open and
// kept until the scene unloads.
class AchievementSystem : public FramePanel
{
public:
    AchievementSystem() = default;
    ~AchievementSystem() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    const char* getModeuleName() override;
    void openAchievementView();

    AchievementBoard* getBoard() const { return m_pBoard; }

private:
    AchievementBoard* m_pBoard = nullptr;
};

#endif
