/*
 * Shows the VIP level with an animation on a veiled board that its button closes. onSceneLoad
 * builds the veil and the layout and binds the widgets, onEnter writes the current level and
 * starts the animation, and onSceneUnload takes it all down again. When the layout lacks a widget,
 * onEnter leaves the widgets alone and onOpen closes the board.
 */
#include "GameModule/GameLogin/View/VIPUpgradeLevel.h"

#include <string>

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/LoginConstants.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "cocos-ext.h"

USING_NS_CC;
using namespace cocos2d::ui;

void VIPUpgradeLevel::onSceneLoad()
{
    getBackLayer()->addChild(BoardWidgets::createVeil(LoginConstants::kVeilOpacity));
    // The layer is given initButtonEvents as its callback, which ties Button_29 to closeCallback.
    CCAutoUILayer* pLayer = CCAutoUILayer::create("Upgrade/VIPUpgrade.ExportJson", this,
                                                  initbuttoneventselector(VIPUpgradeLevel::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer->getRootUIWidget();
    if (!bindWidgets(pRoot, {{"levleLab", m_pLevelLab}, {"Button_29", m_ButtonSubmit}})) {
        // Takes down the veil and the half-bound layout and clears the pointers; the base's
        // onSceneLoad is not reached on this path.
        onSceneUnload();
        BoardWidgets::abandonLoad(this);
        return;
    }
    UIBoard::onSceneLoad();
}

void VIPUpgradeLevel::onSceneUnload()
{
    setWidgetLayer(nullptr);
    getUIRootLayer()->removeAllChildren();
    // The widgets belong to the layer just dropped, so the pointers must not outlive it.
    m_pLevelLab = nullptr;
    m_ButtonSubmit = nullptr;
    UIBoard::onSceneUnload();
}

void VIPUpgradeLevel::onEnter()
{
    if (isLoaded()) {
        m_pLevelLab->setStringValue(std::to_string(Singleton<RoleManager>::instance()->getVipLevel()));
        palyUIAction(getActionByName("Animation0"), [this]() { showOverCallBack(); });
    }
    UIBoard::onEnter();
}

void VIPUpgradeLevel::onOpen()
{
    UIBoard::onOpen();
    // Without its layout there is no button to close it with.
    if (!isLoaded()) close();
}

// The end of the animation closes nothing: the board stays until the button is pressed.
void VIPUpgradeLevel::showOverCallBack() {}

void VIPUpgradeLevel::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("Button_29", this, uibuttoneventselector(VIPUpgradeLevel::closeCallback));
}

void VIPUpgradeLevel::closeCallback(Button*)
{
    Sound::playClick();
    close();
}
