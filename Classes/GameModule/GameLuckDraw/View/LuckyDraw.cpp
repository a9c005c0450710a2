/*
 * Shows the lottery as one frame that holds either the module list or a single module's page. Both
 * pages are built and retained when the scene loads and released when it unloads, so going from
 * one to the other just swaps the widget layer. On entering, the module id kept by LuckDrawManager
 * picks the page, and the close type then decides where the cross button leads.
 */
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameLuckDraw/View/LuckDrawDetailView.h"
#include "GameModule/GameLuckDraw/View/LuckDrawModuleView.h"
#include "UIButton.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kModuleName = "luckyDraw";
}  // namespace

LuckyDraw::~LuckyDraw()
{
    // After onSceneUnload both pointers are null and these do nothing; they matter when the window
    // is destroyed while it still holds its pages.
    CC_SAFE_RELEASE(m_pModuleView);
    CC_SAFE_RELEASE(m_pDetailView);
}

void LuckyDraw::onSceneLoad()
{
    // A load that follows another without an unload drops the earlier pages first, so their
    // references are not lost.
    CC_SAFE_RELEASE_NULL(m_pModuleView);
    CC_SAFE_RELEASE_NULL(m_pDetailView);
    m_pModuleView = LuckDrawModuleView::create();
    CC_SAFE_RETAIN(m_pModuleView);
    m_pDetailView = LuckDrawDetailView::create();
    CC_SAFE_RETAIN(m_pDetailView);
    FramePanel::onSceneLoad();
    setModeuleName(kModuleName);
    displayModuleName();
}

void LuckyDraw::onSceneUnload()
{
    // The frame lets go of its page before the window gives up its own references.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pModuleView);
    CC_SAFE_RELEASE_NULL(m_pDetailView);
    FramePanel::onSceneUnload();
}

void LuckyDraw::onEnter()
{
    FramePanel::onEnter();
    // A non-zero id opens that module's page and leaves the close type to the opener; the list
    // path sets it to kCloseWindow itself.
    const int nModuleId = Singleton<LuckDrawManager>::instance()->getEnterLotteryType();
    if (nModuleId != 0) {
        openLuckyDrawDetailView(nModuleId);
        return;
    }
    showModuleList();
    m_nCloseType = kCloseWindow;
}

void LuckyDraw::onExit()
{
    // Zero is what onEnter reads as "show the list".
    if (LuckDrawManager* pManager = Singleton<LuckDrawManager>::peekInstance()) pManager->setEnterLotteryType(0);
    FramePanel::onExit();
}

void LuckyDraw::showModuleList()
{
    if (m_pModuleView) setWidgetLayer(m_pModuleView);
    else CCLog("LuckyDraw: the module list could not be built");
}

void LuckyDraw::openLuckyDrawDetailView(int nModuleId)
{
    Sound::playClick();
    if (!m_pDetailView) {
        CCLog("LuckyDraw: the module page could not be built");
        return;
    }
    m_pDetailView->setModuleId(nModuleId);
    setWidgetLayer(m_pDetailView);
}

void LuckyDraw::onClose()
{
    setWidgetLayer(nullptr);
    FramePanel::onClose();
}

void LuckyDraw::doEnable()
{
    if (m_pModuleView) m_pModuleView->setTouchEnable(true);
    if (m_pDetailView) m_pDetailView->setTouchEnable(true);
    FramePanel::doEnable();
    GameNotify::postNotification(GuideEvent::LuckyDraw_doEnable_CloseUIButton,
                                 m_pCrossBtn ? m_pCrossBtn->getVirtualRenderer() : nullptr, nullptr);
}

void LuckyDraw::doDisable()
{
    if (m_pModuleView) m_pModuleView->setTouchEnable(false);
    if (m_pDetailView) m_pDetailView->setTouchEnable(false);
    FramePanel::doDisable();
}

void LuckyDraw::onCloseButton(CCObject*)
{
    switch (m_nCloseType) {
        case kCloseToList:
            showModuleList();
            // The next tap on the cross takes the default case and closes the window.
            m_nCloseType = kCloseWindow;
            // The cross now closes the lottery: the guide's lucky draw points at it there. The button itself,
            // not its picture, which the release of this very tap replaces.
            GameNotify::postNotification(GuideEvent::LuckyDraw_showModuleList_CloseUIButton, m_pCrossBtn, nullptr);
            break;
        case kCloseToDailyTasks:
            Singleton<UIController>::instance()->closeUIBoard(this, true, true);
            BoardRoutes::open(routes::DailyTasks{});
            break;
        default:
            Singleton<UIController>::instance()->closeUIBoard(this, true, true);
            break;
    }
}
