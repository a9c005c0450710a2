/*
 * Draws the shared frame of a full-screen board and turns touches on its buttons into a close.
 * onSceneLoad places the content and builds the pieces through initShowStyle, and onSceneUnload
 * removes them and clears the pointers. The touch handlers share one routine for pictures and
 * sound, then call onCloseButton or onCrossButton, which subclasses may override; by default both
 * end in a close through UIController. A board with a closing animation uses closeAfterAnimation
 * and finishAnimatedClose instead, and the interaction lock is held between the two.
 */
#include "GameUI/CommonUI/FramePanel.h"

#include <functional>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CountLock.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/Component/ComponentFactory.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kReturnNormal = "btn_return_1_defalut.png";
const char* const kReturnPressed = "btn_return_1_down.png";
const char* const kCrossNormal = "btn_cross_1_defalut.png";
const char* const kCrossPressed = "btn_cross_1_down.png";
const float kTopStripHeight = 80.0f;
const float kAnimatedCloseDelay = 0.4f;

// The cross button's hooks that point at it, in the order the tutorial expects them.
const char* const kCrossHooks[] = {
    GuideEvent::FramePanel_onCloseButton_MapUIButton,  GuideEvent::FramePanel_onCloseButton_LuckyDrawUIButton,
    GuideEvent::FramePanel_onCloseButton_TaskUIButton, GuideEvent::FramePanel_onCloseButton_PressUIButton,
    GuideEvent::FramePanel_onCloseButton_UIButton,
};

// A frame button in a touch group of its own, on the top layer.
Button* createFrameButton(CCNode* pLayer, const char* pszNormal, const char* pszPressed, CCObject* pTarget,
                          SEL_TouchEvent selector)
{
    // A ui widget gets its touches through the TouchGroup it sits in, hence the wrapper around the
    // button. The returned pointer is not retained: the group keeps the button, and the layer
    // keeps the group.
    Button* pButton = Button::create();
    pButton->loadTextures(pszNormal, pszPressed, "", UI_TEX_TYPE_PLIST);
    pButton->addTouchEventListener(pTarget, selector);
    pButton->setAnchorPoint(ccp(0.5f, 0.5f));
    pButton->setTouchEnabled(true);
    TouchGroup* pGroup = TouchGroup::create();
    pGroup->addWidget(pButton);
    pLayer->addChild(pGroup);
    return pButton;
}

void detach(CCNode* pNode)
{
    if (pNode) pNode->removeFromParentAndCleanup(true);
}

// Shows the pressed picture while held; the action on release, then the normal picture again.
void handleFrameButton(Button* pButton, TouchEventType type, const char* pszNormal, const char* pszPressed,
                              const std::function<void()>& onRelease)
{
    switch (type) {
        case TOUCH_EVENT_BEGAN:
        case TOUCH_EVENT_MOVED:
            if (pButton) pButton->loadTextureNormal(pszPressed, UI_TEX_TYPE_PLIST);
            break;
        case TOUCH_EVENT_ENDED:
            Sound::play(Sound::kBack);
            onRelease();
            if (pButton) pButton->loadTextureNormal(pszNormal, UI_TEX_TYPE_PLIST);
            break;
        // A finger lifted off the button arrives here instead of as ENDED: the normal picture
        // returns, with no sound and no action.
        case TOUCH_EVENT_CANCELED:
            if (pButton) pButton->loadTextureNormal(pszNormal, UI_TEX_TYPE_PLIST);
            break;
    }
}

}  // namespace

FramePanel::FramePanel() = default;

void FramePanel::initSingleton()
{
    initPanel();
}

void FramePanel::initPanel() {}

void FramePanel::initPosition()
{
    getContentLayer()->setPosition(WinEnv::originWinRect().origin());
}

void FramePanel::initShowStyle()
{
    setShowStyle(true, true, true);
}

// Each call adds new pieces and overwrites the pointers, so a second call within one scene load
// would double the frame.
void FramePanel::setShowStyle(bool bButtons, bool bBackground, bool)
{
    if (bBackground) displayBg();
    if (bButtons) {
        displayCloseBtn();
        displayCrossBtn();
    }
}

void FramePanel::_onCloseButton(CCObject* pSender, TouchEventType type)
{
    // The return button's picture follows the title image's touches too.
    handleFrameButton(m_pReturnBtn, type, kReturnNormal, kReturnPressed, [=]() { onCloseButton(pSender); });
}

void FramePanel::closeAfterAnimation(TouchEventType type, SEL_SCHEDULE onClose)
{
    handleFrameButton(m_pReturnBtn, type, kReturnNormal, kReturnPressed, [this, onClose]() {
        palyUIAction(getActionByName("Animation1"), []() {});
        // Input stays locked while the animation plays. The scheduled selector has to reach
        // finishAnimatedClose, which holds the matching unlock; otherwise the interface would stay
        // locked.
        Singleton<UIController>::instance()->getDisableInteractLock()->lock();
        // The timer belongs to this node, so it advances only while the board is on the running
        // stage.
        scheduleOnce(onClose, kAnimatedCloseDelay);
    });
}

void FramePanel::finishAnimatedClose()
{
    Singleton<UIController>::instance()->getDisableInteractLock()->unlock();
    Singleton<UIController>::instance()->closeUIBoard(this, true, true);
}

void FramePanel::onCloseButton(CCObject*)
{
    Singleton<UIController>::instance()->closeUIBoard(this, true, true);
}

void FramePanel::_onCrossButton(CCObject* pSender, TouchEventType type)
{
    handleFrameButton(m_pCrossBtn, type, kCrossNormal, kCrossPressed, [=]() { onCrossButton(pSender); });
}

void FramePanel::onCrossButton(CCObject* pSender)
{
    // The hooks carry the cross button's renderer, so they go out before the close can take the
    // frame down.
    postCrossHooks();
    onCloseButton(pSender);
}

void FramePanel::postCrossHooks()
{
    // Without a cross button the hooks are still posted, with null in place of the node. Five come
    // from the list and two follow without a node, seven in all.
    CCNode* pRenderer = m_pCrossBtn ? m_pCrossBtn->getVirtualRenderer() : nullptr;
    for (const char* pszHook : kCrossHooks) GameNotify::postNotification(pszHook, pRenderer, nullptr);
    GameNotify::postNotification(GuideEvent::FramePanel_onCloseButton_CloseButton, nullptr, nullptr);
    GameNotify::postNotification(GuideEvent::Team_onCloseButton, nullptr, nullptr);
}

void FramePanel::displayBg()
{
    const CCWinRect& screen = WinEnv::screenWinRect();
    // The holder node is added to the layer even when the scene picture cannot be made, so
    // m_pBgNode is set after this call either way.
    m_pBgNode = CCNode::create();
    if (CCNode* pSceneBg = createSceneBackground("10000/bg.plist", "10000", ".jpg")) {
        pSceneBg->setPosition(screen.center());
        m_pBgNode->addChild(pSceneBg);
    }
    getBackLayer()->addChild(m_pBgNode);

    const CCSize world = WinEnv::worldWinSize();
    CCScale9Sprite* pStrip = ComponentFactory::createImage("bg_3.png", world.width, kTopStripHeight);
    if (!pStrip) {
        CCLog("FramePanel: sprite frame bg_3.png is not loaded");
        return;
    }
    // Upside down, hanging from the top edge.
    pStrip->setRotationX(180);
    // The strip is anchored by its bottom edge on the world's top edge. The half turn about that
    // anchor makes its 80 units reach down into the view instead of up out of it.
    pStrip->setAnchorPoint(ccp(0.5f, 0));
    pStrip->setPosition(ccp(world.width / 2, world.height));
    // Order 2 keeps the strip above the scene background, which was added to the same layer at the
    // default order 0.
    getBackLayer()->addChild(pStrip, 2);
}

void FramePanel::displayFrame()
{
    const CCWinRect& screen = WinEnv::screenWinRect();
    // Only the 10 x 10 middle starting at (100, 100) stretches in both directions when the frame
    // is sized to the screen; the corners around it keep their shape.
    CCScale9Sprite* pFrame = CCScale9Sprite::createWithSpriteFrameName("bg_frame.png", CCRectMake(100, 100, 10, 10));
    if (!pFrame) {
        CCLog("FramePanel: sprite frame bg_frame.png is not loaded");
        return;
    }
    pFrame->setPreferredSize(screen.size());
    pFrame->setPosition(screen.center());
    getTopLayer()->addChild(pFrame);
}

void FramePanel::displayCloseBtn()
{
    m_pReturnBtn = createFrameButton(getTopLayer(), kReturnNormal, kReturnPressed, this,
                                     toucheventselector(FramePanel::_onCloseButton));
    const CCSize size = m_pReturnBtn->getSize();
    const CCPoint lt = WinEnv::screenWinRect().leftTop();
    // The anchor is the middle, so half the size is added to place the edges: the left edge lies
    // 12 in from the screen's left, the bottom edge 75 below its top. A 60 x 60 picture would be
    // centred at lt.x + 42, lt.y - 45.
    m_pReturnBtn->setPosition(ccp(lt.x + 12 + size.width / 2, lt.y - 75 + size.height / 2));
}

void FramePanel::displayCrossBtn()
{
    m_pCrossBtn = createFrameButton(getTopLayer(), kCrossNormal, kCrossPressed, this,
                                    toucheventselector(FramePanel::_onCrossButton));
    const CCSize size = m_pCrossBtn->getSize();
    const CCPoint rt = WinEnv::screenWinRect().rightTop();
    // The right edge goes 2 past the screen's right and the bottom edge lies 90 below its top,
    // whatever the picture's size.
    m_pCrossBtn->setPosition(ccp(rt.x + 2 - size.width / 2, rt.y - 90 + size.height / 2));
}

void FramePanel::displayModuleName()
{
    // The image and its touch group are made once per load; a later call with another name only
    // swaps the picture.
    if (!m_pTitleImage) {
        m_pTitleImage = ImageView::create();
        TouchGroup* pGroup = TouchGroup::create();
        pGroup->addWidget(m_pTitleImage);
        getTopLayer()->addChild(pGroup);
    }
    const char* pszName = getModeuleName();
    // A null name returns before touches are enabled, so the empty image cannot close the window.
    if (!pszName) return;
    m_pTitleImage->loadTexture((uiPath + "Common/" + pszName + ".png").c_str());
    const CCPoint lt = WinEnv::screenWinRect().leftTop();
    m_pTitleImage->setAnchorPoint(ccp(0, 0.5f));
    m_pTitleImage->setPosition(ccp(lt.x + 78, lt.y - 40));
    m_pTitleImage->addTouchEventListener(this, toucheventselector(FramePanel::_onCloseButton));
    m_pTitleImage->setTouchEnabled(true);
}

const char* FramePanel::getModeuleName()
{
    return m_pszModuleName;
}

void FramePanel::setModeuleName(const char* pszName)
{
    m_pszModuleName = pszName;
}

void FramePanel::onSceneLoad()
{
    // The content position and the frame are set before the base load runs, so code reached from
    // there already finds the buttons the style asked for.
    initPosition();
    initShowStyle();
    UIBoard::onSceneLoad();
}

void FramePanel::onSceneUnload()
{
    // The title image and the return button sit in touch groups of their own.
    if (m_pReturnBtn) detach(m_pReturnBtn->getParent());
    if (m_pTitleImage) detach(m_pTitleImage->getParent());
    detach(m_pBgNode);
    // These pointers own nothing, so they are cleared as soon as their pieces are gone.
    // handleFrameButton and postCrossHooks both accept null buttons, and displayModuleName takes a
    // null image as the sign to build a new one.
    m_pReturnBtn = nullptr;
    m_pTitleImage = nullptr;
    m_pBgNode = nullptr;
    // The layers go empty, the cross button and the frame with them.
    m_pCrossBtn = nullptr;
    UIBoard::onSceneUnload();
}

