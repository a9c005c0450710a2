#ifndef GAMEUI_RICHTEXT_CCSYMBOLEDITOR_H
#define GAMEUI_RICHTEXT_CCSYMBOLEDITOR_H

#include <string>
#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCAlign.h"
#include "cocos2d.h"

class CCSymbol;
class CCLinker;

// An ordered list of rich-text symbols, edited by input fields and filled by the markup parser and
// the chat data reader, and laid out into lines of a width. It owns its symbols and deletes them in
// clear(); it has no destructor of its own, so an owner clears it before dropping it.
class CCSymbolEditor
{
public:
    typedef std::vector<CCSymbol*> SymbolContainer;

    // Gap between the nodes of a line and between lines.
    static const int kNodeGap = 5;

    CCSymbolEditor();

    // The editor takes ownership.
    void pushSymbol(CCSymbol* pSymbol);
    void pushSymbolToTop(CCSymbol* pSymbol);
    CCSymbol* frontSymbol() const;
    bool empty() const { return m_symbols.empty(); }
    void clear();
    SymbolContainer& getSymbolContainer() { return m_symbols; }

    // Not retained; handed to the goods links the chat data reader makes.
    void setLinker(CCLinker* pLinker) { m_pLinker = pLinker; }
    CCLinker* getLinker() const { return m_pLinker; }
    void setAlignMode(NodeAlignMode mode) { m_alignMode = mode; }
    NodeAlignMode getAlignMode() const { return m_alignMode; }

    // Appends to a trailing plain text symbol, or starts one in the default font.
    void addUTF8String(const char* pszText);
    // Drops the last UTF-16 unit of a trailing plain text, else the whole last symbol.
    void deleteBackWard();
    std::string getEditUTF8String();
    int getSymbolCharNum();
    // Bytes the chat data of the symbols takes at most.
    int getSymbolDataLenght();
    void filterMaskWord();

    // The lines stacked top down, or null when nothing was laid out. A symbol wider than the whole
    // width (a word in a large font, a long link, a big image) stands alone on its own, wider line;
    // a width below 1 places nothing.
    cocos2d::CCNode* getSymbolNode(int nWidth, bool bSingleLine = false);
    cocos2d::CCNode* getSingleLineSymbolNode(int nWidth) { return getSymbolNode(nWidth, true); }
    // One line from the cursor, or null at the end.
    cocos2d::CCNode* nextSymbolNode(int nWidth);

private:
    // The symbol's node on a line where nothing fits it, asked with widths that double until it gives one.
    cocos2d::CCNode* forceSymbolNode(CCSymbol* pSymbol, int nWidth, bool& bMore);
    // The trailing symbol when it is a plain text run (not a derived kind), else null.
    class CCSymbolText* trailingPlainText() const;

    SymbolContainer::iterator m_cursor;
    SymbolContainer m_symbols;
    CCLinker* m_pLinker;
    int m_nLineIndex;
    NodeAlignMode m_alignMode;
};

#endif
