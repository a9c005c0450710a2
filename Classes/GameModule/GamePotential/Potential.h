#ifndef GAMEMODULE_GAMEPOTENTIAL_POTENTIAL_H
#define GAMEMODULE_GAMEPOTENTIAL_POTENTIAL_H

#include "GameUI/CommonUI/FramePanel.h"

class PotentialMainView;

// The talent training window: the frame, its title and the talent list of the unit the talent module
// holds. The list is made on the first open and kept until the scene unloads.
class Potential : public FramePanel
{
public:
    Potential();
    ~Potential() override;

    void onOpen() override;
    void onClose() override;
    void onSceneLoad() override;
    void onSceneUnload() override;
    void doEnable() override;
    void doDisable() override;
    const char* getModeuleName() override;
    void openMainView();

    PotentialMainView* getMainView() const { return m_pMainView; }

private:
    PotentialMainView* m_pMainView = nullptr;
};

#endif
