#ifndef GAMEUI_RICHTEXT_CCSYMBOLLINKLABEL_H
#define GAMEUI_RICHTEXT_CCSYMBOLLINKLABEL_H

#include "GameUI/RichText/CCSymbol.h"

class CCLinker;

// A touchable name in brackets, "【name】", never split: it moves whole to the next line.
class CCSymbolLinkLabel : public CCSymbolText
{
public:
    CCSymbolLinkLabel();
    virtual ~CCSymbolLinkLabel();

    virtual void startSymbolNode() override;
    virtual cocos2d::CCNode* nextSymbolNode(int nWidth, bool& bMore) override;
    virtual std::string getEditUTF8String() override;
    virtual int getSymbolCharNum() override;

    // Retained; the link nodes of later layouts register with it.
    void setLinker(CCLinker* pLinker);
    CCLinker* getLinker() const { return m_pLinker; }

protected:
    // The shown text in the game font at the symbol's size and colour.
    cocos2d::CCLabelTTF* makeShowLabel() const;
    // Wraps the label as the link node of this symbol's kind.
    virtual cocos2d::CCNode* makeLinkNode(cocos2d::CCNode* pLabel);

    int m_nLinkWidth;
    std::u16string m_strShowText;
    CCLinker* m_pLinker;
};

#endif
