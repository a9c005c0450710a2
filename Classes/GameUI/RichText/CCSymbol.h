#ifndef GAMEUI_RICHTEXT_CCSYMBOL_H
#define GAMEUI_RICHTEXT_CCSYMBOL_H

#include <string>
#include <vector>

#include "cocos2d.h"

// One item of rich text: a run of text, an image or a link. A layout asks each symbol in turn for
// nodes that fit the width left on the line; the answers:
//   node, more false: the symbol is done;          node, more true: ask again with the width left;
//   null, more true:  end the line, continue on the next;  null, more false: the symbol is done.
class CCSymbol
{
public:
    virtual ~CCSymbol() {}

    // Resets the layout state; called on every symbol before each layout.
    virtual void startSymbolNode() = 0;
    virtual cocos2d::CCNode* nextSymbolNode(int nWidth, bool& bMore) = 0;
    // What stands for the symbol in an input field.
    virtual std::string getEditUTF8String() = 0;
    // Length counted against input limits.
    virtual int getSymbolCharNum() = 0;
    // Bytes its chat data takes (without the type byte).
    virtual int getSymbolDataSize() = 0;
    // Chat data without the type byte, moving pCursor and nRemaining past what was read or written.
    // False when the bytes do not hold the symbol (or it does not fit); the position is then undefined
    // and the message is dropped whole.
    virtual bool paserSymbolData(void*& pCursor, int& nRemaining) = 0;
    virtual bool writeSymbolData(void*& pCursor, int& nRemaining) = 0;
};

// A run of text in one font, broken at line feeds and at the width of the line.
class CCSymbolText : public CCSymbol
{
public:
    static const int kDefaultFontSize = 30;
    static const cocos2d::ccColor4B kDefaultColor;

    CCSymbolText();

    static CCSymbolText* newTextSymbol(const char* pszText);

    virtual void startSymbolNode() override;
    virtual cocos2d::CCNode* nextSymbolNode(int nWidth, bool& bMore) override;
    virtual std::string getEditUTF8String() override;
    virtual int getSymbolCharNum() override;
    virtual int getSymbolDataSize() override;
    virtual bool paserSymbolData(void*& pCursor, int& nRemaining) override;
    virtual bool writeSymbolData(void*& pCursor, int& nRemaining) override;

    virtual void addUTF8String(const char* pszText);
    virtual void addUTF16String(const std::u16string& strText);
    // Drops the last UTF-16 unit; false when no text is left (or none was there).
    virtual bool deleteBackWord();

    // Replaces the text by its masked form.
    void filterMaskWord();

    void setFont(const std::string& strFontName) { m_strFontName = strFontName; }
    // A size below 1 is refused (logged): every layout divides by it.
    void setFontSize(int nFontSize);
    void setFontColor(const cocos2d::ccColor4B& color) { m_fontColor = color; }
    int getFontSize() const { return m_nFontSize; }
    const cocos2d::ccColor4B& getFontColor() const { return m_fontColor; }
    const std::u16string& getText() const { return m_strText; }
    void setText(const std::u16string& strText) { m_strText = strText; }
    // Text written with spaces breaks its lines between words; without, at any character.
    void setKeepWords(bool bKeepWords) { m_bKeepWords = bKeepWords; }
    bool getKeepWords() const { return m_bKeepWords; }

protected:
    // A label of the text in the symbol's font, size and colour.
    cocos2d::CCLabelTTF* makeLabel(const std::u16string& strText) const;

    std::u16string m_strText;
    bool m_bBreakPending;
    int m_nLayoutPos;
    std::string m_strFontName;
    int m_nFontSize;
    cocos2d::ccColor4B m_fontColor;
    std::vector<unsigned> m_lineBreaks;
    bool m_bKeepWords = false;

private:
    // Measured fit of the text from the layout position (the width is short of the estimate); null when
    // words are kept and not even the first one fits.
    cocos2d::CCLabelTTF* measureFit(int nWidth);
    // Moves a measured line end that falls inside a word back to the word's start, and past the spaces
    // there; the label of what stays on the line, or null when nothing does.
    cocos2d::CCLabelTTF* endAtWord(int nStart);
    bool canBreakAt(int nPos) const;
    int charsLeft() const { return static_cast<int>(m_strText.size()) - m_nLayoutPos; }
};

#endif
