/*
 * Turns an editor's symbols, and the nodes laid out from them, into strings that tests can compare
 * whole. One path walks the symbol list and tells the kinds apart by dynamic cast. The other takes
 * a block's children as lines and their children as items, and gathers the text of each item
 * recursively.
 */
#include "RichTextProbe.h"

#include <cstdio>
#include <typeinfo>

#include "Common/Units/Utf16.h"
#include "GameUI/RichText/CCLinkNode.h"
#include "GameUI/RichText/CCSymbolEditor.h"
#include "GameUI/RichText/CCSymbolLinkLabel.h"
#include "GameUI/RichText/CCSymbolPhiz.h"

USING_NS_CC;

namespace richtext_probe {

namespace {

std::string nodeText(CCNode* pNode)
{
    // Labels must be tested before sprites: CCLabelTTF derives from CCSprite and would otherwise
    // show as "<img>".
    if (CCLabelTTF* pLabel = dynamic_cast<CCLabelTTF*>(pNode)) return pLabel->getString();
    if (dynamic_cast<CCSprite*>(pNode)) return "<img>";
    // A colour layer adds nothing, so the highlight of a link does not disturb its text.
    if (dynamic_cast<CCLayerColor*>(pNode)) return "";
    std::string strText;
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(pNode->getChildren(), pObject)
    {
        strText += nodeText(static_cast<CCNode*>(pObject));
    }
    return strText;
}

}  // namespace

std::vector<std::string> describeSymbols(CCSymbolEditor& editor)
{
    std::vector<std::string> out;
    for (CCSymbol* pSymbol : editor.getSymbolContainer()) {
        if (CCSymbolPhiz* pPhiz = dynamic_cast<CCSymbolPhiz*>(pSymbol)) {
            out.push_back("P|" + pPhiz->getImage() + (pPhiz->isImageFile() ? "|file" : "|frame"));
        } else if (CCSymbolLinkLabel* pLink = dynamic_cast<CCSymbolLinkLabel*>(pSymbol)) {
            out.push_back("L|" + utf16ToUtf8(pLink->getText()));
        } else {
            // Whatever is neither image nor link is taken for text unchecked, so a new kind of
            // symbol needs its own branch above.
            CCSymbolText* pText = static_cast<CCSymbolText*>(pSymbol);
            // Six hexadecimal digits and the terminator take seven of the eight bytes.
            char szColor[8];
            std::snprintf(szColor, sizeof(szColor), "%02x%02x%02x", pText->getFontColor().r, pText->getFontColor().g,
                          pText->getFontColor().b);
            out.push_back("T|" + utf16ToUtf8(pText->getText()) + "|" + std::to_string(pText->getFontSize()) + "|" +
                          szColor);
        }
    }
    return out;
}

std::vector<std::string> lineTexts(CCNode* pBlock)
{
    std::vector<std::string> lines;
    // A null block gives no lines, which differs from a block with one empty line.
    if (!pBlock) return lines;
    CCObject* pLine = NULL;
    CCARRAY_FOREACH(pBlock->getChildren(), pLine)
    {
        std::string strLine;
        CCObject* pItem = NULL;
        CCARRAY_FOREACH(static_cast<CCNode*>(pLine)->getChildren(), pItem)
        {
            // The separator depends on the text so far, so items without text at the start of a
            // line leave no "/" behind.
            if (!strLine.empty()) strLine += "/";
            strLine += nodeText(static_cast<CCNode*>(pItem));
        }
        lines.push_back(strLine);
    }
    return lines;
}

}  // namespace richtext_probe
