/*
 * Plays three animations of one layout in a chain: onEnter starts the first, and each callback
 * starts the next. The last callback closes the board and tells the main panel to start its guide,
 * so a link that fails to call back would hold up the guide as well.
 */
#include "GameModule/GameMainUI/View/OpenEyesBorad.h"

#include "Common/Singleton.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"

void OpenEyesBorad::onSceneLoad()
{
    setWidgetLayer(CCAutoUILayer::create("MainUI/OpenEyes/OpenEyes.ExportJson"));
    UIBoard::onSceneLoad();
}

void OpenEyesBorad::onSceneUnload()
{
    setWidgetLayer(nullptr);
    UIBoard::onSceneUnload();
}

void OpenEyesBorad::onEnter()
{
    palyUIAction(getActionByName("Animation0"), [this]() { openEyesFirstCallback(); });
    UIBoard::onEnter();
}

void OpenEyesBorad::openEyesFirstCallback()
{
    palyUIAction(getActionByName("Animation1"), [this]() { openEyesSecondCallback(); });
}

void OpenEyesBorad::openEyesSecondCallback()
{
    palyUIAction(getActionByName("Animation2"), [this]() { openEyesThreeCallback(); });
}

void OpenEyesBorad::openEyesThreeCallback()
{
    // The board may go with its close: the panel is reached without it.
    MainUIPanel* pPanel = Singleton<MainUIPanel>::instanceInit();
    close();
    pPanel->playGuider();
}
