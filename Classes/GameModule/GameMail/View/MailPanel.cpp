/*
 * Fills the mail window with one of two views, the list or the writing board. A switch detaches
 * the current view, builds whichever view is missing, then attaches the new one. The enter type
 * and friend id are set before the window is pushed; onOpen picks the view from the type, and
 * onClose puts both back to their defaults.
 */
#include "GameModule/GameMail/View/MailPanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameMail/MailModel.h"
#include "GameModule/GameMail/View/MailMainView.h"
#include "GameModule/GameMail/View/MailWriteBoard.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/ViewParts.h"

MailPanel::~MailPanel()
{
    CC_SAFE_RELEASE(m_pMailMainView);
    CC_SAFE_RELEASE(m_pWriteBoard);
}

bool MailPanel::makeViews()
{
    // The panel's own reference keeps a view alive while setWidgetLayer(nullptr) has it off the
    // window. A view that failed to build stays null, so the next call tries it again.
    if (!m_pMailMainView) {
        m_pMailMainView = MailMainView::create();
        CC_SAFE_RETAIN(m_pMailMainView);
    }
    if (!m_pWriteBoard) {
        m_pWriteBoard = MailWriteBoard::create();
        CC_SAFE_RETAIN(m_pWriteBoard);
    }
    return m_pMailMainView && m_pWriteBoard;
}

void MailPanel::onSceneLoad()
{
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        (uiPath + "Mail/Mail" + "0" + plistExtension).c_str());
    makeViews();
    FramePanel::onSceneLoad();
}

void MailPanel::onSceneUnload()
{
    // The shown view is detached before the panel drops its references to both.
    setWidgetLayer(nullptr);
    CC_SAFE_RELEASE_NULL(m_pMailMainView);
    CC_SAFE_RELEASE_NULL(m_pWriteBoard);
    FramePanel::onSceneUnload();
}

void MailPanel::onOpen()
{
    FramePanel::onOpen();
    Singleton<FriendManager>::instance()->reqSendFriendList();
    if (m_nEnterType == kEnterMailWrite)
        openWriteBoard(nullptr);
    else
        openMainView();
    displayModuleName();
}

void MailPanel::onClose()
{
    // The next opening that sets no type lands on the list.
    m_nEnterType = kEnterMailList;
    m_llFriendIdInMail = 0;
    setWidgetLayer(nullptr);
    FramePanel::onClose();
}

void MailPanel::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pMailMainView) m_pMailMainView->setTouchEnable(bEnabled);
}

void MailPanel::onCloseButton(CCObject* pSender)
{
    Sound::play(Sound::kBack);
    // Opened on the list, the writing board goes back to it.
    if (m_nEnterType == kEnterMailList && m_pWriteBoard && m_pWriteBoard->getParent()) {
        openMainView();
        return;
    }
    // Opened straight on the writing board, the window closes, as there is no list to go back to.
    FramePanel::onCloseButton(pSender);
}

void MailPanel::openMainView()
{
    setWidgetLayer(nullptr);
    if (!makeViews()) {
        CCLog("MailPanel: the mail views could not be built; the window stays empty");
        return;
    }
    setWidgetLayer(m_pMailMainView);
    playUIActionMainView();
}

void MailPanel::openWriteBoard(MailElementVo* pMail)
{
    setWidgetLayer(nullptr);
    if (!makeViews()) {
        CCLog("MailPanel: the mail views could not be built; the window stays empty");
        return;
    }
    m_pWriteBoard->setMailFriendIdToApply(pMail);
    // A null mail leaves the id alone, so the one stored by openWriteBoardByFriendId survives
    // onOpen's call with null.
    if (pMail) m_llFriendIdInMail = pMail->getSenderId();
    setWidgetLayer(m_pWriteBoard);
}

void MailPanel::openWriteBoardByFriendId(long long llPlayerId)
{
    // Both values must be in place before the push, because onOpen chooses the view from them.
    setFriendIdInMail(llPlayerId);
    setEnterMailType(kEnterMailWrite);
    pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void MailPanel::openMailBoardWithType(int nEnterType)
{
    setEnterMailType(nEnterType);
    pushUIBoard(Push::kHideBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void MailPanel::playUIActionMainView()
{
    palyUIAction(getActionByName("ani_onEnter"), [this]() { playResBarFadeAction(); });
}

void MailPanel::playResBarFadeAction()
{
    if (m_pMailMainView) m_pMailMainView->playResFadeAction();
}
