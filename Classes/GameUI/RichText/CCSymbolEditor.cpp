#include "GameUI/RichText/CCSymbolEditor.h"

#include <climits>
#include <typeinfo>

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/RichText/CCSymbol.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// Past this a symbol is taken to place nothing at all and is dropped from the layout.
const int kMaxForcedWidth = 1 << 20;

}  // namespace

CCSymbolEditor::CCSymbolEditor() : m_pLinker(NULL), m_nLineIndex(0), m_alignMode(kNodeAlignLeft)
{
    m_cursor = m_symbols.end();
}

void CCSymbolEditor::pushSymbol(CCSymbol* pSymbol)
{
    if (pSymbol) m_symbols.push_back(pSymbol);
    m_cursor = m_symbols.end();
}

void CCSymbolEditor::pushSymbolToTop(CCSymbol* pSymbol)
{
    if (pSymbol) m_symbols.insert(m_symbols.begin(), pSymbol);
    m_cursor = m_symbols.end();
}

CCSymbol* CCSymbolEditor::frontSymbol() const
{
    return m_symbols.empty() ? NULL : m_symbols.front();
}

void CCSymbolEditor::clear()
{
    for (CCSymbol* pSymbol : m_symbols) delete pSymbol;
    m_symbols.clear();
    m_cursor = m_symbols.end();
}

CCSymbolText* CCSymbolEditor::trailingPlainText() const
{
    if (m_symbols.empty() || typeid(*m_symbols.back()) != typeid(CCSymbolText)) return NULL;
    return static_cast<CCSymbolText*>(m_symbols.back());
}

void CCSymbolEditor::addUTF8String(const char* pszText)
{
    CCSymbolText* pText = trailingPlainText();
    if (!pText) {
        pText = new CCSymbolText();
        pushSymbol(pText);
    }
    pText->addUTF8String(pszText);
}

void CCSymbolEditor::deleteBackWard()
{
    if (m_symbols.empty()) return;
    CCSymbolText* pText = trailingPlainText();
    if (pText && pText->deleteBackWord()) return;
    delete m_symbols.back();
    m_symbols.pop_back();
    m_cursor = m_symbols.end();
}

std::string CCSymbolEditor::getEditUTF8String()
{
    std::string strText;
    for (CCSymbol* pSymbol : m_symbols) strText += pSymbol->getEditUTF8String();
    return strText;
}

int CCSymbolEditor::getSymbolCharNum()
{
    int nCount = 0;
    for (CCSymbol* pSymbol : m_symbols) nCount += pSymbol->getSymbolCharNum();
    return nCount;
}

int CCSymbolEditor::getSymbolDataLenght()
{
    int nSize = 0;
    for (CCSymbol* pSymbol : m_symbols) nSize += pSymbol->getSymbolDataSize() + 2;
    return nSize;
}

void CCSymbolEditor::filterMaskWord()
{
    for (CCSymbol* pSymbol : m_symbols) {
        if (typeid(*pSymbol) == typeid(CCSymbolText)) static_cast<CCSymbolText*>(pSymbol)->filterMaskWord();
    }
}

CCNode* CCSymbolEditor::getSymbolNode(int nWidth, bool bSingleLine)
{
    CCAlignNode* pBlock = CCAlignNode::create();
    m_nLineIndex = 0;
    // Fitting by characters suits text without spaces; text written with spaces would lose words
    // across its lines, so there the lines end between words.
    bool bSpaced = false;
    for (CCSymbol* pSymbol : m_symbols) {
        if (typeid(*pSymbol) == typeid(CCSymbolText))
            bSpaced = bSpaced || static_cast<CCSymbolText*>(pSymbol)->getText().find(u' ') != std::u16string::npos;
    }
    for (CCSymbol* pSymbol : m_symbols) {
        if (typeid(*pSymbol) == typeid(CCSymbolText)) static_cast<CCSymbolText*>(pSymbol)->setKeepWords(bSpaced);
        pSymbol->startSymbolNode();
    }
    m_cursor = m_symbols.begin();
    while (CCNode* pLine = nextSymbolNode(nWidth)) {
        pBlock->addChild(pLine);
        if (bSingleLine) break;
        ++m_nLineIndex;
    }
    m_cursor = m_symbols.end();
    if (pBlock->getChildrenCount() == 0) return NULL;
    pBlock->setAlignMode(m_alignMode);
    pBlock->alignItemsVerticallyWithPadding(kNodeGap, false);
    return pBlock;
}

CCNode* CCSymbolEditor::forceSymbolNode(CCSymbol* pSymbol, int nWidth, bool& bMore)
{
    if (typeid(*pSymbol) == typeid(CCSymbolText)) {
        // A word longer than a whole line is cut where the line ends.
        CCSymbolText* pText = static_cast<CCSymbolText*>(pSymbol);
        const bool bKeepWords = pText->getKeepWords();
        pText->setKeepWords(false);
        CCNode* pNode = pText->nextSymbolNode(nWidth, bMore);
        pText->setKeepWords(bKeepWords);
        if (pNode || !bMore) return pNode;
    }
    for (long long llTry = 2LL * nWidth; llTry <= kMaxForcedWidth; llTry *= 2) {
        CCNode* pNode = pSymbol->nextSymbolNode(static_cast<int>(llTry), bMore);
        if (pNode || !bMore) return pNode;
    }
    CCLOG("CCSymbolEditor: a symbol wider than %d points is left out", kMaxForcedWidth);
    bMore = false;
    return NULL;
}

CCNode* CCSymbolEditor::nextSymbolNode(int nWidth)
{
    if (m_cursor == m_symbols.end()) return NULL;
    CCAlignNode* pLine = CCAlignNode::create();
    pLine->alignItemsHorizontallyWithPadding(kNodeGap, true);
    // The editor does not count the gaps; starting one gap up makes up for the first node's.
    int nLeft = nWidth > INT_MAX - kNodeGap ? INT_MAX : nWidth + kNodeGap;
    bool bPlaced = false;
    if (nLeft >= 1) {
        while (m_cursor != m_symbols.end()) {
            bool bMore = false;
            CCNode* pNode = (*m_cursor)->nextSymbolNode(nLeft, bMore);
            if (!pNode && bMore && !bPlaced) {
                // Nothing fits this symbol even on an empty line: it gets a line of its own, unless
                // the line has no width at all, in which case nothing more can ever be placed.
                if (nWidth < 1) {
                    m_cursor = m_symbols.end();
                    break;
                }
                pNode = forceSymbolNode(*m_cursor, nLeft, bMore);
            }
            if (pNode) {
                pLine->addChild(pNode);
                bPlaced = true;
                nLeft = static_cast<int>(nLeft - pNode->getContentSize().width);
                if (bMore) continue;
            } else if (bMore) {
                break;
            }
            ++m_cursor;
            if (nLeft < 1) break;
        }
    } else {
        m_cursor = m_symbols.end();
    }
    pLine->alignItemsHorizontallyWithPadding(kNodeGap, true);
    return pLine;
}
