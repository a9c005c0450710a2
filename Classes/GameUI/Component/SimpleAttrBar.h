#ifndef GAMEUI_COMPONENT_SIMPLEATTRBAR_H
#define GAMEUI_COMPONENT_SIMPLEATTRBAR_H

#include <string>

#include "cocos2d.h"

// A plain bar: a background, a fill scaled to the current value and a centred text, "cur/max" in mode 0
// and "cur%" in any other mode.
class SimpleAttrBar : public cocos2d::CCNode
{
public:
    // Null when the node cannot be built; missing frames are logged and draw nothing.
    static SimpleAttrBar* createWithParams(const char* pszBgFrame, const char* pszFillFrame, float fWidth,
                                           float fHeight, float fFillWidth, float fFillHeight, int nMode);
    bool init() override;

    virtual int getMaxValue() const { return m_nMaxValue; }
    // Both setters redraw.
    virtual void setMaxValue(int nMaxValue);
    virtual int getCurValue() const { return m_nCurValue; }
    virtual void setCurValue(int nCurValue);

    cocos2d::CCSprite* getFillSprite() const { return m_pFillSprite; }
    cocos2d::CCLabelTTF* getLabel() const { return m_pLabel; }

private:
    void redraw();

    int m_nMaxValue = 100;
    int m_nCurValue = 0;
    int m_nMode = 0;
    float m_fWidth = 0;
    float m_fHeight = 0;
    float m_fFillWidth = 0;
    float m_fFillHeight = 0;
    std::string m_strFillFrame;
    std::string m_strBgFrame;
    cocos2d::CCSprite* m_pBgSprite = nullptr;
    cocos2d::CCSprite* m_pFillSprite = nullptr;
    cocos2d::CCLabelTTF* m_pLabel = nullptr;
};

#endif
