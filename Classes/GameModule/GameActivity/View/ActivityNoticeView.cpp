/*
 * Shows one notice at a time by parsing its message into a node and making that node the scroll
 * view's container, with an empty node in place of a missing notice or a failed parse.
 */
#include "GameModule/GameActivity/View/ActivityNoticeView.h"

#include "SharedModule/GameMainUI/NoticeElement.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool ActivityNoticeView::init()
{
    if (!CCNode::init()) return false;
    const CCSize size(kWidth, kHeight);
    setContentSize(size);
    m_pScrollView = CCScrollViewEx::create(size, nullptr);
    if (!m_pScrollView) return false;
    m_pScrollView->setAnchorPoint(CCPointZero);
    m_pScrollView->setDelegate(this);
    m_pScrollView->setDirection(kCCScrollViewDirectionExVertical);
    addChild(m_pScrollView);
    return true;
}

void ActivityNoticeView::setPageTouchEnable(bool bEnable)
{
    m_pScrollView->setTouchEnabled(bEnable);
}

void ActivityNoticeView::setPageVisible(bool bVisible)
{
    setVisible(bVisible);
}

void ActivityNoticeView::setNoticeEleContent(NoticeElement* pNotice)
{
    CCNode* pContent = pNotice ? CCSymbolParser::symbolFromString(pNotice->getMessage().c_str(), kWidth, nullptr,
                                                                  nullptr, false)
                               : nullptr;
    if (!pContent) pContent = CCNode::create();
    m_pContent = pContent;
    // The new node replaces the last notice's. Content 600 high is then placed at y = 380 - 600 =
    // -220 and content 100 high at 280, which puts its top edge at 380 either way.
    m_pScrollView->setContainer(pContent);
    // The text starts at the top of the page.
    pContent->setPosition(ccp(0, kHeight - pContent->getContentSize().height));
}
