#ifndef GAMEUI_FRAMETIPS_TIPNODE_H
#define GAMEUI_FRAMETIPS_TIPNODE_H

#include <string>

#include "CoreNetwork/NetWaitTip.h"
#include "cocos2d.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCAlignNode;

// The one floating tip of the game: a short text in a bubble that fades in, stays for a time
// that grows with its length and fades out; also the two-colour tip and the network wait sign.
// Every show replaces what was there.
class TipNode : public cocos2d::CCNode, public INetWaitTip
{
public:
    TipNode();

    static TipNode* create() { return createAutoreleased(new TipNode()); }

    virtual void startStateAction(float fDelay);
    virtual void stopStateAction(float fDelay);
    virtual void playFadeAction(float fDelay);

    void showTextTip(const char* pszText, const cocos2d::ccColor3B& color);
    // Stays until the next tip or stopTip.
    void showCombinTextTip(const char* pszText1, const cocos2d::ccColor3B& color1, const char* pszText2,
                           const cocos2d::ccColor3B& color2);
    // Stays until stopped.
    void showNetTip(const char* pszText);
    void showNetWaitForConnect() override;
    void showNetWaitREQ() override;
    void stopNetWait() override;
    void stopTip();

    // Seconds a text tip stays: half a second per started ten bytes, at least two.
    static float getDisplayTime(const std::string& strText);

    CCAlignNode* getTipContent() const { return m_pTipContent; }
    cocos2d::extension::CCScale9Sprite* getTipBg() const { return m_pTipBg; }

private:
    void clearContent();
    cocos2d::CCLabelTTF* addContentLabel(const char* pszText, const cocos2d::ccColor3B& color);
    // Lays the row out left to right and sizes the bubble around it.
    void regularContext();

    cocos2d::CCNode* m_pTipHolder;
    cocos2d::extension::CCScale9Sprite* m_pTipBg;
    CCAlignNode* m_pTipContent;
    // The shown tip is the network's wait sign.
    bool m_bNetWait = false;
};

#endif
