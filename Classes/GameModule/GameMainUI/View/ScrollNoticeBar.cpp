/*
 * Runs one notice at a time across a clipped strip and reports each finish to the notice module.
 * onEnter() joins the module's listeners and asks for its list; pushScrollNotice() parses a
 * message into a node and startPlayScrollNotice() moves it. The end of the movement, or onExit()
 * during a run, leads to scrollNoticeActionEnd(), which clears the strip and gives the notice
 * back. m_bIsRunningNotice guards this path: it is set before a notice is taken and cleared before
 * its finish is reported.
 */
#include "GameModule/GameMainUI/View/ScrollNoticeBar.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "CoreShared/Cocos2dEx/Nodes/CCClippedNode.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/ComponentFactory.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const ScrollNoticeBar::kStripFrame = "notice_light_bg.png";
const char* const ScrollNoticeBar::kStripSheet = "Common/NoticeBar0";

namespace {

namespace GAME_UNITY_ID {
const float kStripHeight = 42.0f;
}  // namespace GAME_UNITY_ID

const float kStripWidthShare = 0.75f;
const float kEdgeDelay = 0.5f;
// Layout width per ten bytes of the message: about three characters of three bytes.
const int kWidthPerTenBytes = 90;

}  // namespace

ScrollNoticeBar::ScrollNoticeBar()
    : m_pNoticeBg(NULL), m_pClip(NULL), m_pNoticeNode(NULL), m_pNotice(NULL), m_fDuration(0), m_bIsRunningNotice(false)
{
}

ScrollNoticeBar::~ScrollNoticeBar()
{
    // Matters only for a notice still held at destruction; scrollNoticeActionEnd() nulls the
    // field, so a finished one is not released twice.
    CC_SAFE_RELEASE(m_pNotice);
}

bool ScrollNoticeBar::init()
{
    if (!CCNode::init()) return false;
    loadSheetForFrame(kStripSheet, kStripFrame);
    m_pNoticeBg = ComponentFactory::createImage(kStripFrame, kStripWidthShare * WinEnv::screenWinRect().size().width,
                                                GAME_UNITY_ID::kStripHeight);
    if (!m_pNoticeBg) {
        CCLOG("ScrollNoticeBar: sprite frame %s is missing; notices are not shown", kStripFrame);
        // The bar still counts as initialised, but m_pClip stays null, and that is what makes
        // pushScrollNotice() refuse notices.
        return true;
    }
    m_pNoticeBg->setVisible(false);
    m_pNoticeBg->setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize size = m_pNoticeBg->getContentSize();
    setContentSize(size);
    setAnchorPoint(CCPointZero);
    m_pNoticeBg->setPosition(ccp(size.width / 2, size.height / 2));
    addChild(m_pNoticeBg);
    m_pClip = CCClippedNode::create();
    // The clip has the strip's size and sits at its origin, so positions computed from either size
    // agree. As a child of the strip it is also hidden with it.
    m_pClip->setContentSize(size);
    m_pClip->setPosition(CCPointZero);
    m_pNoticeBg->addChild(m_pClip);
    return true;
}

void ScrollNoticeBar::onEnter()
{
    CCNode::onEnter();
    // Cleared before the bar asks for notices, because a flag left set would make
    // pushScrollNotice() drop them.
    m_bIsRunningNotice = false;
    NoticeManager* pNotices = Singleton<NoticeManager>::instance();
    pNotices->m_noticeEvents.addNotifyInterface(this);
    pNotices->updateNoticeLightList();
}

void ScrollNoticeBar::onExit()
{
    CCNode::onExit();
    // The notice module may be gone, or made anew, since the bar entered; leaving must not bring it back.
    if (NoticeManager* pNotices = Singleton<NoticeManager>::peekInstance()) {
        NotifyContainer<IUpdateNotice>& events = pNotices->m_noticeEvents;
        IUpdateNotice* pListener = this;
        if (events.getInterfaceMap().count(pListener) || events.getAddedInterfaceMap().count(pListener))
            events.removeNotifyInterface(pListener);
    }
    // CCNode::onExit() has paused the actions, so the sequence's own callback would not arrive and
    // the module would wait for a finish. The bar leaves the listeners first, since that report
    // makes the module push its next notice.
    if (m_bIsRunningNotice) scrollNoticeActionEnd();
}

void ScrollNoticeBar::pushScrollNotice(NoticeElement* pNotice, float fDuration)
{
    if (m_bIsRunningNotice || !m_pClip || !pNotice) return;
    m_bIsRunningNotice = true;
    if (m_pNoticeNode) {
        m_pNoticeNode->removeFromParentAndCleanup(true);
        m_pNoticeNode = NULL;
    }
    retainInto(m_pNotice, pNotice);
    m_fDuration = fDuration;

    const std::string strMessage = pNotice->getMessage();
    // The integer division comes first: 48 bytes give 4 * 90 = 360, and fewer than ten bytes give
    // 0.
    const int nWidth = static_cast<int>(strMessage.size() / 10) * kWidthPerTenBytes;
    m_pNoticeNode = m_parser.parseSymbolFromString(strMessage.c_str(), nWidth, NULL, true);
    // An empty message still runs its time, so the queue moves on as after any notice.
    if (!m_pNoticeNode) m_pNoticeNode = CCNode::create();
    m_pNoticeNode->setUserObject(pNotice);
    // With the anchor on the left edge, a node placed at the strip's width starts just outside its
    // right end.
    m_pNoticeNode->setAnchorPoint(ccp(0, 0.5f));
    const CCSize& clip = m_pClip->getContentSize();
    m_pNoticeNode->setPosition(ccp(clip.width, clip.height / 2));
    m_pClip->addChild(m_pNoticeNode);
    startPlayScrollNotice();
}

void ScrollNoticeBar::startPlayScrollNotice()
{
    if (!m_pNoticeNode) return;
    m_pNoticeBg->setVisible(true);
    const CCSize& strip = m_pNoticeBg->getContentSize();
    m_pNoticeNode->setPosition(ccp(strip.width, strip.height / 2));
    // The text travels its own width plus the strip's, so it leaves completely: 360 wide on a
    // strip of 720, it moves 1080, from x = 720 to -360. The duration does not depend on the
    // length, so longer messages move faster.
    const float fDistance = m_pNoticeNode->getContentSize().width + strip.width;
    m_pNoticeNode->runAction(CCSequence::create(CCDelayTime::create(kEdgeDelay),
                                                CCMoveBy::create(m_fDuration, ccp(-fDistance, 0)),
                                                CCDelayTime::create(kEdgeDelay),
                                                CCCallFunc::create(this, callfunc_selector(ScrollNoticeBar::scrollNoticeActionEnd)),
                                                NULL));
}

void ScrollNoticeBar::scrollNoticeActionEnd()
{
    // The bar is idle before the module hears of the finish: it pushes the next notice from inside
    // that call, which a running bar would drop.
    NoticeElement* pNotice = m_pNotice;
    // The bar's reference passes to the local pointer, so a notice pushed during the finish report
    // can fill the field while the old one stays alive until its release below.
    m_pNotice = NULL;
    if (m_pNoticeBg) m_pNoticeBg->setVisible(false);
    if (m_pNoticeNode) {
        // Cleanup also stops the node's actions, so an end forced by onExit() is not followed by a
        // second one from the sequence.
        m_pNoticeNode->removeFromParentAndCleanup(true);
        m_pNoticeNode = NULL;
    }
    m_bIsRunningNotice = false;
    if (pNotice) {
        if (NoticeManager* pNotices = Singleton<NoticeManager>::peekInstance()) pNotices->playNoticeLightFinish(pNotice);
        pNotice->release();
    }
}
