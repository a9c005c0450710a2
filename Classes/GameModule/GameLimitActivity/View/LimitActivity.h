#ifndef GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITY_H
#define GAMEMODULE_GAMELIMITACTIVITY_VIEW_LIMITACTIVITY_H

#include "GameUI/CommonUI/FramePanel.h"

class LimitActivityMainBorad;

// The time-limited dungeons' window. Its dungeon board lives while the main scene is loaded; unloading
// also forgets the stage lists, so every new visit asks the server again. The selected dungeon's index
// outlives the board's visits.
class LimitActivity : public FramePanel
{
public:
    LimitActivity() = default;
    ~LimitActivity() override;

    void onEnter() override;
    void onExit() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;

    // Preselects a dungeon by its index in the board's list; out of range selects the first.
    void setSelectTab(int nTab) { m_nSelectTab = nTab; }
    int getSelectTab() const { return m_nSelectTab; }

    LimitActivityMainBorad* getMainBoard() const { return m_pMainBoard; }

private:
    LimitActivityMainBorad* m_pMainBoard = nullptr;
    int m_nSelectTab = 0;
};

#endif
