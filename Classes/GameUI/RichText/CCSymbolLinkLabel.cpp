/*
 * Lays out a bracketed link as one unsplit label: startSymbolNode builds the shown text and
 * measures it, and nextSymbolNode then hands the node out once, so each layout has to begin with
 * startSymbolNode.
 */
#include "GameUI/RichText/CCSymbolLinkLabel.h"

#include "Common/Common.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Utf16.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCLinker.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

CCSymbolLinkLabel::CCSymbolLinkLabel() : m_nLinkWidth(-1), m_pLinker(NULL)
{
}

CCSymbolLinkLabel::~CCSymbolLinkLabel()
{
    CC_SAFE_RELEASE(m_pLinker);
}

void CCSymbolLinkLabel::setLinker(CCLinker* pLinker)
{
    retainInto(m_pLinker, pLinker);
}

CCLabelTTF* CCSymbolLinkLabel::makeShowLabel() const
{
    return CCLabelTTF::create(utf16ToUtf8(m_strShowText).c_str(), szFontName, static_cast<float>(m_nFontSize));
}

void CCSymbolLinkLabel::startSymbolNode()
{
    m_strShowText = u"\u3010" + m_strText + u"\u3011";
    m_nLayoutPos = 0;
    m_nLinkWidth = static_cast<int>(makeShowLabel()->getContentSize().width);
}

CCNode* CCSymbolLinkLabel::nextSymbolNode(int nWidth, bool& bMore)
{
    bMore = false;
    if (m_nLinkWidth < 1) return NULL;
    // With 80 points left, a link of 120 asks for more and stays pending, so the editor offers it
    // the next line; on an empty line the editor retries with doubled widths.
    if (m_nLinkWidth > nWidth) {
        bMore = true;
        return NULL;
    }
    CCLabelTTF* pLabel = makeShowLabel();
    pLabel->setColor(ccc3(m_fontColor.r, m_fontColor.g, m_fontColor.b));
    // Marks the link as handed out: a further call returns null without asking for more.
    m_nLinkWidth = -1;
    return makeLinkNode(pLabel);
}

CCNode* CCSymbolLinkLabel::makeLinkNode(CCNode* pLabel)
{
    return CCLinkNode::create(m_pLinker, pLabel);
}

std::string CCSymbolLinkLabel::getEditUTF8String()
{
    return "[" + utf16ToUtf8(m_strText) + "]";
}

int CCSymbolLinkLabel::getSymbolCharNum()
{
    return static_cast<int>(m_strText.size()) + 2;
}
