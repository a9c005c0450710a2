#ifndef GAMEMODULE_GAMEMAINUI_SCENEMAIN_H
#define GAMEMODULE_GAMEMAINUI_SCENEMAIN_H

#include "CoreUI/UIFace.h"
#include "GameScene/TGameScene.h"
#include "GameScene/TouchModel.h"

// The main scene the player reaches after the login. Its boards come with the main screen.
class SceneMain : public TGameScene<UIFace, TouchModel>
{
};

#endif
