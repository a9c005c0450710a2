#ifndef GAMEUI_RICHTEXT_CCSYMBOLGOODSLINK_H
#define GAMEUI_RICHTEXT_CCSYMBOLGOODSLINK_H

#include "GameUI/RichText/CCSymbolLinkLabel.h"

class Goods;

// Colours of goods links by quality - 1; the last three are unused qualities.
extern const cocos2d::ccColor4B quolityColors[8];

// A goods a player shows off in chat: its name in its quality's colour, a link to the goods.
// The name and quality a link's data carries are the sending client's word: a link read from data shows
// a plain caption of its kind ("Equipment", "Item") in the unknown goods' colour until setGoods gives it a
// goods the client knows, whose own record then names and colours it.
class CCSymbolGoodsLink : public CCSymbolLinkLabel
{
public:
    static const int kQualityCount = 8;
    // The colour of a goods the client does not know yet: of no quality.
    static const cocos2d::ccColor4B kUnknownColor;

    CCSymbolGoodsLink();

    static CCSymbolGoodsLink* newGoodsLinkSymbol(Goods* pGoods);
    // Name, id, kind (0 item, 1 equipment, else unchanged) and quality colour of a goods with its
    // static record; one without is a programming error.
    void setGoods(Goods* pGoods);

    // False, keeping the symbol as it was, for a quality index without a colour.
    bool setGoodsInfo(int nQualityIndex, long long llGoodsId, int nGoodsKind, const std::string& strName);

    // Exact: quality, id, kind and the name with its length.
    virtual int getSymbolDataSize() override;
    // Refuses a quality index outside the colour table. Keeps the id and kind; the name and quality read
    // are not shown (see the class).
    virtual bool paserSymbolData(void*& pCursor, int& nRemaining) override;
    virtual bool writeSymbolData(void*& pCursor, int& nRemaining) override;

    int getQualityIndex() const { return m_nQualityIndex; }
    long long getGoodsId() const { return m_llGoodsId; }
    int getGoodsKind() const { return m_nGoodsKind; }
    // Whether a goods the client knows names the link (false for a link read from data until setGoods).
    bool isKnown() const { return m_bKnown; }

protected:
    virtual cocos2d::CCNode* makeLinkNode(cocos2d::CCNode* pLabel) override;

private:
    // The plain caption of the link's kind, in the unknown goods' colour.
    void showUnknown();

    short m_nQualityIndex;
    long long m_llGoodsId;
    int m_nGoodsKind;
    bool m_bKnown;
};

#endif
