/*
 * Shows one mail in a scrolling box with a button that draws its rewards, answers it or marks it
 * read. The mail is handed over first and the layout is built in init; onOpen then fills the board
 * and starts the touch check and the listening to the mail module, which onClose ends. Text, line
 * and rewards share one container that is restacked at each opening. Requests go to the mail
 * manager, and a reply goes to the mail window's writing board.
 */
#include "GameModule/GameMail/View/MailReadTipBoard.h"

#include <string>

#include "Common/Singleton.h"
#include "Common/Units/RetainInto.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameChat/DirtyWordFilterManager.h"
#include "GameModule/GameMail/MailModel.h"
#include "GameModule/GameMail/View/MailPanel.h"
#include "GameModule/GameMail/View/MailReadParts.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/ViewParts.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

using namespace ViewParts;

const char* const MailReadTipBoard::kLayoutFile = "Mail/MailReadTipBoard.ExportJson";

namespace {
const float kSeparatorWidth = 340;
const float kSeparatorHeight = 2;
const float kPadding = 10;
// The theme's line: the board's width but its rounded corners.
const float kThemeWidth = 400;

// The children of the node stacked top down with the padding between them, the node sized to hold them.
void stackDown(CCNode* pNode, float fPadding)
{
    // The first pass sums the heights, the second places from the top. Hidden children take
    // neither height nor padding. Children of 200, 2 and 182 with a padding of 10 make 404, with
    // their bottoms at 204, 192 and 0.
    CCArray* pChildren = pNode->getChildren();
    float fHeight = 0;
    float fWidth = 0;
    int nShown = 0;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(pChildren, pObject)
    {
        CCNode* pChild = static_cast<CCNode*>(pObject);
        if (!pChild->isVisible()) continue;
        fHeight += pChild->getContentSize().height + (nShown > 0 ? fPadding : 0);
        fWidth = std::max(fWidth, pChild->getContentSize().width);
        ++nShown;
    }
    float fTop = fHeight;
    CCARRAY_FOREACH(pChildren, pObject)
    {
        CCNode* pChild = static_cast<CCNode*>(pObject);
        if (!pChild->isVisible()) continue;
        fTop -= pChild->getContentSize().height;
        // The position below is a bottom left corner, so the anchor is moved there whatever the
        // child had.
        pChild->setAnchorPoint(CCPointZero);
        pChild->setPosition(ccp(0, fTop));
        fTop -= fPadding;
    }
    pNode->setContentSize(CCSize(fWidth, fHeight));
}
}  // namespace

// The touch check starts without a node, as the box it watches exists only once bindWidgets has
// run.
MailReadTipBoard::MailReadTipBoard() : m_pTouchCheck(NodeTouchCheck::create(nullptr))
{
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
}

MailReadTipBoard::~MailReadTipBoard()
{
    // Covers a board destroyed while still listening, which would leave the module a dangling
    // pointer. The touch check loses its delegate and node before the release, in case something
    // else still holds it.
    if (m_bListening) mails()->m_mailUIEvents.removeNotifyInterface(this);
    m_pTouchCheck->closeCheck();
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
    CC_SAFE_RELEASE(m_pContainer);
    CC_SAFE_RELEASE(m_pMail);
}

bool MailReadTipBoard::init()
{
    CCNode::init();
    TipPanel::initPanel();
    CCAutoUILayer* pLayer =
        CCAutoUILayer::create(kLayoutFile, this, initbuttoneventselector(MailReadTipBoard::initButtonEvents));
    setWidgetLayer(pLayer);
    Widget* pRoot = pLayer ? pLayer->getRootUIWidget() : nullptr;
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", kLayoutFile);
    // An incomplete layout does not fail init. The flag records it, and onOpen then logs and shows
    // nothing, so buildContent's nodes are used only when they were made.
    m_bComplete = pRoot && bindWidgets(pRoot);
    if (m_bComplete) buildContent();
    return true;
}

bool MailReadTipBoard::bindWidgets(Widget* pRoot)
{
    const bool bBound = bindWidgetTable(pRoot);
    m_pTouchCheck->setNode(m_pBoxTouchCheck);
    return bBound;
}

void MailReadTipBoard::buildContent()
{
    m_pContainer = CCNode::create();
    // The board keeps its own reference because updateBoardDetail passes the container to
    // setContainer again, and CCScrollView removes its children there before adding the container
    // back.
    m_pContainer->retain();
    m_pContainer->setAnchorPoint(CCPointZero);
    m_pContentNode = MailReadContentNode::create();
    m_pSeparator = CCNode::create();
    m_pSeparator->setContentSize(CCSize(kSeparatorWidth, kSeparatorHeight));
    if (CCSprite* pLine = CCSprite::createWithSpriteFrameName("split_line.png")) {
        pLine->setAnchorPoint(CCPointZero);
        pLine->setScaleX(kSeparatorWidth / std::max(1.0f, pLine->getContentSize().width));
        pLine->setScaleY(kSeparatorHeight / std::max(1.0f, pLine->getContentSize().height));
        m_pSeparator->addChild(pLine);
    } else {
        CCLog("MailReadTipBoard: no sprite frame split_line.png; the rewards stand without their line");
    }
    m_pRewardList = MailReadBoardRewardList::create();
    // stackDown follows this order from the top: the words, the line, the rewards.
    m_pContainer->addChild(m_pContentNode);
    m_pContainer->addChild(m_pSeparator);
    m_pContainer->addChild(m_pRewardList);
    m_pScrollView = CCScrollView::create(m_pBoxScroll->getSize(), m_pContainer);
    m_pScrollView->setDirection(kCCScrollViewDirectionVertical);
    m_pScrollView->setDelegate(this);
    m_pScrollView->setTouchEnabled(true);
    m_pScrollView->setAnchorPoint(CCPointZero);
    m_pScrollView->setPosition(CCPointZero);
    m_pBoxScroll->addNode(m_pScrollView);
}

void MailReadTipBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->setButtonEventSelector(uibuttoneventselector(MailReadTipBoard::onUIButton));
}

void MailReadTipBoard::setMailEleVo(MailElementVo* pMail)
{
    // Only stores the mail. The board is filled in onOpen, so the mail has to be set before the
    // opening.
    retainInto(m_pMail, pMail);
}

void MailReadTipBoard::onOpen()
{
    TipPanel::onOpen();
    if (!m_bComplete || !m_pMail) {
        CCLog("MailReadTipBoard: %s; the board shows nothing", m_pMail ? "its layout is incomplete" : "no mail to read");
        return;
    }
    updateBoardDetail();
    m_pTouchCheck->setupCheck();
    // The flag keeps a repeated opening from registering the board twice.
    if (!m_bListening) mails()->m_mailUIEvents.addNotifyInterface(this);
    m_bListening = true;
}

void MailReadTipBoard::onClose()
{
    // Listening ends before the read request below goes out. That request is left out for a mail
    // already in state 1.
    if (m_bListening) mails()->m_mailUIEvents.removeNotifyInterface(this);
    m_bListening = false;
    m_pTouchCheck->closeCheck();
    // A mail without rewards is read once it was open.
    if (m_pMail && !m_pMail->hasGiftToDraw() && m_pMail->getMailState() != 1)
        mails()->reqReadMail(m_pMail->getMailId(), m_pMail->getMailTypeId());
    TipPanel::onClose();
}

void MailReadTipBoard::updateBoardDetail()
{
    // The theme is the sender's: one line, cut with an ellipsis to the board's title.
    RowLabel::showName(m_pLabelTheme, m_pMail->getTheme(), kThemeWidth);
    // Rewards come before the mail's type: a system mail with rewards offers to draw them, and
    // only without any does the type decide between reading and replying.
    const char* pszTitle = m_pMail->hasGiftToDraw()                               ? "10_drawItemMail"
                           : m_pMail->getMailTypeId() == MailManager::kSystemMail ? "10_readMail"
                                                                                  : "10_replyMail";
    m_pBtnDraw->setTitleText(text(pszTitle));
    m_pRewardList->setRewardListDetail(m_pMail);
    // The filter works on a local copy, so the mail keeps its content as it came.
    std::string strContent = m_pMail->getContent();
    Singleton<DirtyWordFilterManager>::instance()->FilterWord(strContent);
    m_pContentNode->setMailContent(strContent, m_pMail->getSenderName());
    // Visibility is set before stackDown, which leaves hidden children out of the height.
    const bool bRewards = m_pMail->hasGiftToDraw();
    m_pSeparator->setVisible(bRewards);
    m_pRewardList->setVisible(bRewards);
    // With no rewards below, the words fill the whole box and the signature sits at its bottom.
    if (!bRewards) m_pContentNode->changeMaliContentSize(m_pBoxScroll->getSize());
    // Runs after the sizes and visibility are final, since the scroll view takes its content size
    // from the result.
    stackDown(m_pContainer, kPadding);
    m_pScrollView->setContainer(m_pContainer);
    // The offset set next lines up the top edges: a view of 300 over a container of 404 gives
    // -104, and a container of 250 gives 50.
    m_pScrollView->setContentSize(m_pContainer->getContentSize());
    // The top of the mail shows first.
    m_pScrollView->setContentOffset(
        ccp(0, m_pScrollView->getViewSize().height - m_pContainer->getContentSize().height));
}

void MailReadTipBoard::onUIButton(Button* pButton)
{
    Sound::playClick();
    if (std::string(pButton->getName()) == "btn_draw_mail") drawMailHandler();
}

void MailReadTipBoard::checkCrystalNum()
{
    mails()->setCrystalNum(m_pMail ? m_pMail->getCrystalCount() : 0);
}

void MailReadTipBoard::drawMailHandler()
{
    if (!m_pMail) return;
    if (m_pMail->hasGiftToDraw()) {
        // The board stays until the module says the rewards are taken.
        checkCrystalNum();
        mails()->reqReceiveMailRewards(m_pMail->getMailId(), m_pMail->getMailTypeId());
        return;
    }
    // A system mail has no one to answer, so the button only reports it read; for other types the
    // writing board opens with this mail as the one replied to.
    if (m_pMail->getMailTypeId() == MailManager::kSystemMail)
        mails()->reqReadMail(m_pMail->getMailId(), MailManager::kSystemMail);
    else
        Singleton<MailPanel>::instanceInit()->openWriteBoard(m_pMail);
    close();
}

void MailReadTipBoard::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    // A touch that ends inside the watched box leaves the board open.
    if (!bInside) close();
}

void MailReadTipBoard::onCloseReadTipBoard()
{
    // Closes the board after a draw, where drawMailHandler returns without closing it.
    close();
}
