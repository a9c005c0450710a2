/*
 * Shows one update notice at a time in a frame with a confirm button. init builds the frame once,
 * and setNoticeContent refills it for each notice and gives the button its action. Confirming
 * removes the notice, closes the board and asks the notice module for another, which can come back
 * through the login view to this same board.
 */
#include "GameModule/GameLogin/View/NoticeUpdateBoard.h"

#include "Common/Common.h"
#include "GameModule/GameLogin/View/AutoSizeNodeWithButton.h"
#include "SharedModule/GameMainUI/NoticeElement.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const NoticeUpdateBoard::kFramesSheet = "login2/NoticeUpdate0.plist";

namespace {

const int kTextWidth = 640;

}  // namespace

NoticeUpdateBoard::~NoticeUpdateBoard()
{
    CC_SAFE_RELEASE(m_pContent);
}

bool NoticeUpdateBoard::init()
{
    if (!FloatTouchBoard::init()) return false;
    // Loaded before the frame node is made, so that the sheet's frames are already in the cache.
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile((uiPath + kFramesSheet).c_str());
    m_pContent = AutoSizeNodeWithButton::create();
    if (!m_pContent) return false;
    // create gives no lasting reference; this one is paired with the release in the destructor.
    m_pContent->retain();
    m_pContent->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pContent->setPosition(WinEnv::screenWinRect().center());
    getUIRootLayer()->addChild(m_pContent);
    setCheckNode(nullptr);
    return true;
}

void NoticeUpdateBoard::setNoticeContent(NoticeElement* pNotice)
{
    m_pNotice = pNotice;
    // Null clears the current notice but leaves the former text in the frame.
    if (!pNotice) return;
    CCSymbolParser parser;
    CCNode* pText = parser.parseSymbolFromString(pNotice->getMessage().c_str(), kTextWidth, nullptr, false);
    // Text that does not parse becomes an empty node, so the notice still appears with its title
    // and can be confirmed.
    if (!pText) pText = CCNode::create();
    m_pContent->setContentDetail(pText);
    setCheckNode(m_pContent);
    m_pContent->setTitleStr(pNotice->getTitle());
    m_pContent->setCloseAction(
        CCCallFunc::create(this, callfunc_selector(NoticeUpdateBoard::onCheckUpdateNotice)));
}

void NoticeUpdateBoard::onCheckUpdateNotice()
{
    NoticeManager* pNotices = Singleton<NoticeManager>::instance();
    if (m_pNotice) pNotices->removeUpdateNotice(m_pNotice);
    // The pointer is cleared once the notice is removed, since the board holds no reference to it.
    // Closing comes before the check: a next notice may reopen this board, and a later close would
    // shut it and drop its new button action.
    m_pNotice = nullptr;
    close();
    pNotices->checkUpdateNotice();
}

void NoticeUpdateBoard::onClose()
{
    FloatTouchBoard::onClose();
    // The button's action holds the board: let go of it until the next notice sets it again.
    m_pContent->setCloseAction(nullptr);
}

void NoticeUpdateBoard::onTouchEnd(RectTouchCheck*, bool, const CCPoint&) {}
