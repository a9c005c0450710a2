/*
 * Builds the two pages and the two message boards of the profile window and swaps the pages inside
 * it. The scene load makes the pages, opening picks one and joins the profile module's listeners,
 * and closing leaves them and drops the viewed player. The stored title doubles as the page state,
 * which is why pages change through showPage. Pages and boards are held by one reference each,
 * given back on scene unload or destruction.
 */
#include "GameModule/GameOtherPlayer/View/OtherPlayerPanel.h"

#include "CCConsole.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameOtherPlayer/View/LeaveMsg/MsgListTipsBoard.h"
#include "GameModule/GameOtherPlayer/View/LeaveMsg/WriteMsgBoard.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerDetailPanel.h"
#include "GameModule/GameOtherPlayer/View/OtherPlayerMainView.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const OtherPlayerPanel::kProfileTitle = "ViewOtherTitle";
const char* const OtherPlayerPanel::kDetailTitle = "OtherDetailTitle";

OtherPlayerPanel::~OtherPlayerPanel()
{
    if (m_bListening) Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pMainView);
    CC_SAFE_RELEASE(m_pDetailPanel);
    CC_SAFE_RELEASE(m_pMsgListBoard);
    CC_SAFE_RELEASE(m_pWriteMsgBoard);
}

// Makes just the boards that are missing, so each entry point can call it, before a scene load or
// after an unload.
void OtherPlayerPanel::makeMsgBoards()
{
    if (!m_pMsgListBoard) {
        m_pMsgListBoard = MsgListTipsBoard::create();
        m_pMsgListBoard->retain();
    }
    if (!m_pWriteMsgBoard) {
        m_pWriteMsgBoard = WriteMsgBoard::create();
        m_pWriteMsgBoard->retain();
    }
}

void OtherPlayerPanel::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "OtherPlayer/OtherPlayer" + "0" + plistExtension).c_str());
    CC_SAFE_RELEASE(m_pMainView);
    m_pMainView = OtherPlayerMainView::create();
    CC_SAFE_RETAIN(m_pMainView);
    CC_SAFE_RELEASE(m_pDetailPanel);
    m_pDetailPanel = OtherPlayerDetailPanel::create();
    CC_SAFE_RETAIN(m_pDetailPanel);
    makeMsgBoards();
    m_bShowing = false;
    FramePanel::onSceneLoad();
}

void OtherPlayerPanel::onSceneUnload()
{
    // The window lets go of its page before the references are released. The pointers then become
    // null, because makeMsgBoards and showPage test them.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pMainView);
    CC_SAFE_RELEASE_NULL(m_pDetailPanel);
    CC_SAFE_RELEASE_NULL(m_pMsgListBoard);
    CC_SAFE_RELEASE_NULL(m_pWriteMsgBoard);
    FramePanel::onSceneUnload();
}

void OtherPlayerPanel::onOpen()
{
    FramePanel::onOpen();
    // The choice reads the viewed player and the auto-show flag, both of which clearCurViewPlayer
    // wipes, so it has to be made while the profile is still held.
    if (Singleton<ViewOtherPlayerManager>::instance()->checkAutoShowPetList())
        openOtherAttrPanel();
    else
        openFriendInfoView();
    // The flag keeps a second open without a close from registering the panel twice.
    if (!m_bListening) Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.addNotifyInterface(this, true);
    m_bListening = true;
}

void OtherPlayerPanel::onClose()
{
    setWidgetLayer(nullptr);
    FramePanel::onClose();
    Singleton<ViewOtherPlayerManager>::instance()->clearCurViewPlayer();
    if (m_bListening) Singleton<ViewOtherPlayerManager>::instance()->m_detailEvents.removeNotifyInterface(this);
    m_bListening = false;
}

void OtherPlayerPanel::OpenMyMsgListBoard()
{
    makeMsgBoards();
    m_pMsgListBoard->setDataSourceType(kMsgListOwn);
    m_pMsgListBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void OtherPlayerPanel::openWriteMsgBoard()
{
    makeMsgBoards();
    m_pWriteMsgBoard->setPlayerId(Singleton<ViewOtherPlayerManager>::instance()->getPlayerIdViewing());
    m_pWriteMsgBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void OtherPlayerPanel::onUpdateLeaveMsgList()
{
    makeMsgBoards();
    // One list board serves both message sources, so the source is set before every push;
    // otherwise it would keep the one used last.
    m_pMsgListBoard->setDataSourceType(kMsgListViewed);
    m_pMsgListBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void OtherPlayerPanel::showPage(CCWidgetLayer* pPage, const char* pszTitle)
{
    // Returning before the title changes keeps title and page in step, which onCloseButton relies
    // on.
    if (!pPage) {
        CCLog("OtherPlayerPanel: the page of %s could not be built; the window stays as it is", pszTitle);
        return;
    }
    setWidgetLayer(pPage);
    setModeuleName(pszTitle);
    displayModuleName();
}

void OtherPlayerPanel::openFriendInfoView()
{
    showPage(m_pMainView, kProfileTitle);
}

void OtherPlayerPanel::openOtherAttrPanel()
{
    if (m_pDetailPanel) {
        std::vector<long long> petIds;
        // Without a viewed profile the list stays empty, and the detail page gets that empty list.
        Singleton<ViewOtherPlayerManager>::instance()->getPetIdVector(petIds);
        m_pDetailPanel->setPetIdList(petIds);
    }
    showPage(m_pDetailPanel, kDetailTitle);
}

void OtherPlayerPanel::onCloseButton(CCObject* pSender)
{
    // This compares the text of the title, not the pointer.
    if (m_strModuleName == kDetailTitle) {
        openFriendInfoView();
        return;
    }
    FramePanel::onCloseButton(pSender);
}

void OtherPlayerPanel::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pMainView) m_pMainView->setTouchEnable(bEnabled);
    if (m_pDetailPanel) m_pDetailPanel->setTouchEnable(bEnabled);
}

