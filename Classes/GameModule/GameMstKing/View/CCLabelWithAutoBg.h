#ifndef GAMEMODULE_GAMEMSTKING_VIEW_CCLABELWITHAUTOBG_H
#define GAMEMODULE_GAMEMSTKING_VIEW_CCLABELWITHAUTOBG_H

#include <string>

#include "cocos2d.h"

// A label on a background stretched to the text. The node's right edge stays where it is placed: a longer
// text widens the background to the left.
class CCLabelWithAutoBg : public cocos2d::CCNode
{
public:
    static CCLabelWithAutoBg* createWithBgPath(const char* pszBgFrame, const cocos2d::CCSize& size);
    bool initWithBgPath(const char* pszBgFrame, const cocos2d::CCSize& size);

    void setLabelContent(const std::string& strText, const cocos2d::ccColor3B& color);
    void autoAdjustPosition();

    cocos2d::CCLabelTTF* getLabel() const { return m_pLabel; }
    cocos2d::CCSprite* getBackground() const { return m_pBackground; }

private:
    std::string m_strBgFrame;
    cocos2d::CCSize m_size;
    cocos2d::CCLabelTTF* m_pLabel = nullptr;
    cocos2d::CCSprite* m_pBackground = nullptr;
};

#endif
