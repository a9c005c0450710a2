// The home screen's one-line strip under the player panel: the latest chat line for three seconds, or a
// notice scrolled through once; both clipped to the strip's rectangle.

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const float kStripHeight = 38.0f;
}  // namespace GAME_UNITY_ID

const float kStripWidth = 416.0f;
const float kChatSeconds = 3.0f;
const float kNoticeSeconds = 5.0f;
const float kNoticeFontSize = 30.0f;
}  // namespace

// A layout without the strip is no failure: the method returns true, and both ways of showing a
// line give up when there is no clip node.
bool MainUIView::initStrip()
{
    m_pChatBg = bindWidget<Widget>(getRootUIWidget(), "chat_bg_view");
    if (!m_pChatBg) return true;
    m_pChatBg->setAnchorPoint(ccp(0.0f, 0.5f));
    m_pChatBg->setVisible(false);
    m_pStencil = CCDrawNode::create();
    // The clip node draws its children only where this shape is drawn, so the rectangle has to
    // match the node's content size of 416 by 38.
    CCPoint corners[] = {ccp(0, 0), ccp(kStripWidth, 0), ccp(kStripWidth, GAME_UNITY_ID::kStripHeight), ccp(0, GAME_UNITY_ID::kStripHeight)};
    const ccColor4F white = {1, 1, 1, 1};
    m_pStencil->drawPolygon(corners, 4, white, 1, white);
    m_pClipNode = CCClippingNode::create(m_pStencil);
    m_pClipNode->setContentSize(CCSizeMake(kStripWidth, GAME_UNITY_ID::kStripHeight));
    m_pClipNode->setAnchorPoint(ccp(0.0f, 0.5f));
    m_pClipNode->setPosition(CCPointZero);
    m_pChatBg->addNode(m_pClipNode);
    return true;
}

void MainUIView::showChatInfoByEditor(CCSymbolEditor* pEditor)
{
    if (!pEditor || !m_pClipNode) return;
    CCNode* pLine = pEditor->getSingleLineSymbolNode(static_cast<int>(m_pChatBg->getSize().width));
    // A scrolling notice keeps the strip; the line is dropped.
    if (m_bLineBusy || !pLine) return;
    // Removing the old line also stops its waiting action, so its callback cannot hide the newer
    // one: with lines at seconds 0 and 2, the strip goes dark at 5 and not at 3.
    m_pClipNode->removeAllChildren();
    m_pChatBg->setVisible(true);
    pLine->setAnchorPoint(CCPointZero);
    pLine->setPosition(CCPointZero);
    m_pClipNode->addChild(pLine);
    pLine->runAction(CCSequence::create(CCDelayTime::create(kChatSeconds),
                                        CCCallFunc::create(this, callfunc_selector(MainUIView::chatMoveOverCallback)),
                                        nullptr));
}

void MainUIView::chatMoveOverCallback()
{
    m_pClipNode->removeAllChildren();
    m_pChatBg->setVisible(false);
}

void MainUIView::updateNotice(NoticeProtocol::NoticeVO notice)
{
    // A notice that comes while another is scrolling is dropped, not queued.
    if (m_bNoticeShowing || !m_pClipNode) return;
    m_pClipNode->removeAllChildren();
    m_pChatBg->setVisible(true);
    // One flag turns away further notices and the other keeps chat lines off the strip;
    // moveOverCallback clears both.
    m_bNoticeShowing = true;
    m_bLineBusy = true;
    const std::string strText = std::string((*Singleton<LocalString>::instance())["0_Notice"]) + notice.message;
    m_pNoticeLabel = CCLabelTTF::create(strText.c_str(), "Arial", kNoticeFontSize);
    m_pNoticeLabel->setAnchorPoint(CCPointZero);
    m_pNoticeLabel->setPosition(ccp(m_pClipNode->getContentSize().width, 0));
    m_pClipNode->addChild(m_pNoticeLabel);
    // The label starts at the right edge, x = 416. One 600 wide ends at 0 - 600 + 2 = -598, almost
    // wholly past the left edge. The time is fixed, so longer notices move faster.
    const CCPoint end = ccp(m_pClipNode->getPositionX() - m_pNoticeLabel->getContentSize().width + 2.0f, 0);
    m_pNoticeLabel->runAction(CCSequence::create(
        CCMoveTo::create(kNoticeSeconds, end), CCCallFunc::create(this, callfunc_selector(MainUIView::moveOverCallback)),
        nullptr));
}

// Frees the strip for the next line. Were either flag left set, later notices or chat lines would
// be turned away.
void MainUIView::moveOverCallback()
{
    m_pClipNode->removeAllChildren();
    m_pNoticeLabel = nullptr;
    m_bNoticeShowing = false;
    m_bLineBusy = false;
    m_pChatBg->setVisible(false);
}
