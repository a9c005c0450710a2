#include "support/BoardSingletons.h"

#include "Common/Singleton.h"
#include "CoreController/GameController.h"
#include "CoreController/UIController.h"
#include "CoreUI/UIFace.h"
#include "GameScene/TouchModel.h"
#include "GameUI/CommonUI/TipsManager.h"

void destroyBoardSingletons()
{
    Singleton<TipsManager>::destroyInstance();
    Singleton<GameController>::destroyInstance();
    Singleton<UIController>::destroyInstance();
    Singleton<UIFace>::destroyInstance();
    Singleton<TouchModel>::destroyInstance();
}
