#ifndef GAMEMODULE_GAMEMAINUI_VIEW_OPENEYESBORAD_H
#define GAMEMODULE_GAMEMAINUI_VIEW_OPENEYESBORAD_H

#include "CoreUI/UIBoard.h"

// The short animation between the opening battle and the first home screen: three steps of its layout
// one after another, then it closes and the home screen's guide starts. Made per use.
class OpenEyesBorad : public UIBoard
{
public:
    CREATE_FUNC(OpenEyesBorad);

    void onEnter() override;
    void onSceneLoad() override;
    void onSceneUnload() override;

    void openEyesFirstCallback();
    void openEyesSecondCallback();
    void openEyesThreeCallback();
};

#endif
