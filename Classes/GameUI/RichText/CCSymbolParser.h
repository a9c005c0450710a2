#ifndef GAMEUI_RICHTEXT_CCSYMBOLPARSER_H
#define GAMEUI_RICHTEXT_CCSYMBOLPARSER_H

#include <string>
#include <vector>

#include "GameUI/RichText/CCSymbolEditor.h"
#include "cocos2d.h"

class DataEntry;
class KeyValue;

// The font state of the markup and its history of tags.
struct SymbolMakeState
{
    struct font_info
    {
        font_info();
        cocos2d::ccColor4B color;
        int fontSize;
        std::string fontName;
    };

    SymbolMakeState();

    // A tag with its brackets: "[c:0xff0000 s:24]".
    void handleParam(const std::u16string& strTag);
    // The tag's key-value pairs: an image tag, or a change of the font state pushed on the history.
    void handleParam(DataEntry& record);
    void handleSpecial(const KeyValue& imageKey, DataEntry& record);
    void handlePhiz(bool bImageFile, const std::string& strImage, DataEntry& record);

    CCSymbolEditor* editor;
    std::vector<font_info> fontStack;
    font_info curFont;
};

// Reads the game's bracket markup into rich-text symbols and lays them out:
//   [c:RRGGBB s:24 f:font]  colour (hex, "0x" optional), size, font of the text that follows
//   [#:b] [#:k]             back to the state before the last tag, or to history entry k (from 1)
//   [@sprite:file] [@sprite_frame:name]  an image
//   $(name)                 the caller's value of name, "(null)" when it has none
//   \[ \] \\ \n \r \x       a bracket, backslash, line feed, carriage return, any character
// Texts come from the server too, so every input parses in finite time: an unclosed "[" is plain
// text, inserted values are not searched again, a size below 1 is ignored. The font state and the
// history live as long as the parser: a tag left open applies to the next text parsed.
class CCSymbolParser
{
public:
    CCSymbolParser();
    ~CCSymbolParser();
    CCSymbolParser(const CCSymbolParser&) = delete;
    CCSymbolParser& operator=(const CCSymbolParser&) = delete;

    // The text laid out at the width, or null when it gives nothing. pValues may be null.
    cocos2d::CCNode* parseSymbolFromString(const char* pszText, int nWidth, DataEntry* pValues, bool bSingleLine);
    // The same on a fresh parser whose font state starts as a copy of pStartFont (the default when null).
    static cocos2d::CCNode* symbolFromString(const char* pszText, int nWidth, const SymbolMakeState::font_info* pStartFont,
                                             DataEntry* pValues, bool bSingleLine);

    // Text from the server or another player as markup that shows it as it stands (MarkupText::plain).
    static std::string plainText(const std::string& strText);

    CCSymbolEditor* getSymbolEditor() { return &m_editor; }
    const SymbolMakeState& getState() const { return m_state; }

    // Cuts the text into tags (brackets included) and the text runs between them, in order.
    void parseFormatString(const char* pszText, std::vector<std::u16string>& pieces);
    // Refills the editor from the pieces.
    void makeFormatNodes(const std::vector<std::u16string>& pieces, DataEntry* pValues);

private:
    void makeTextSymbol(std::u16string strText, DataEntry* pValues);

    SymbolMakeState m_state;
    CCSymbolEditor m_editor;
};

#endif
