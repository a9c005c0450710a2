#ifndef GAMEUI_RICHTEXT_CCSYMBOLPHIZ_H
#define GAMEUI_RICHTEXT_CCSYMBOLPHIZ_H

#include "GameUI/RichText/CCSymbol.h"

// An image in rich text: an emoticon by number, or an image file or sprite frame by name. It is
// scaled so that its larger side is the font size, and never split.
class CCSymbolPhiz : public CCSymbolText
{
public:
    static const unsigned short kNoPhizIndex = 0xFFFF;
    // The emoticons the client has pictures of: indexes 0 to kPhizCount - 1 (the picker shows them all).
    static const int kPhizCount = 44;
    static bool isKnownIndex(int nIndex) { return nIndex >= 0 && nIndex < kPhizCount; }

    CCSymbolPhiz();

    static CCSymbolPhiz* newCCPhizSymbol(int nIndex);
    static CCSymbolPhiz* newCCPhizSymbol(const std::string& strImage, bool bImageFile);

    // Emoticon n shows the file numbered n + 1.
    void initWithIndex(int nIndex);

    virtual void startSymbolNode() override;
    // Wider than the width: null with more set, so the image starts the next line. An emoticon by an
    // index the client has no picture of lays out nothing: no file is looked up for it.
    virtual cocos2d::CCNode* nextSymbolNode(int nWidth, bool& bMore) override;
    virtual std::string getEditUTF8String() override;
    virtual int getSymbolCharNum() override;
    virtual int getSymbolDataSize() override;
    // One signed byte, so emoticons 0 to 127.
    virtual bool paserSymbolData(void*& pCursor, int& nRemaining) override;
    virtual bool writeSymbolData(void*& pCursor, int& nRemaining) override;

    unsigned short getPhizIndex() const { return m_nPhizIndex; }
    // An emoticon by an index outside the emoticons the client has.
    bool isUnknownEmoticon() const { return m_nPhizIndex != kNoPhizIndex && !isKnownIndex(m_nPhizIndex); }
    const std::string& getImage() const { return m_strImage; }
    bool isImageFile() const { return m_bImageFile; }

private:
    unsigned short m_nPhizIndex;
    cocos2d::CCNode* m_pPhizNode;
    std::u16string m_strPhizEdit;
    std::string m_strImage;
    bool m_bImageFile;
};

#endif
