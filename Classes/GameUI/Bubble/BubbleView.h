#ifndef GAMEUI_BUBBLE_BUBBLEVIEW_H
#define GAMEUI_BUBBLE_BUBBLEVIEW_H

#include <string>

#include "GameUI/Bubble/IBubble.h"
#include "cocos-ext.h"
#include "cocos2d.h"

// A speech bubble: a text on a background that grows with it. Hidden while it shows line 0.
class BubbleView : public cocos2d::CCNode, public IBubble
{
public:
    BubbleView();
    ~BubbleView() override;

    static BubbleView* create(float fUnused = 0);

    virtual bool init(float fUnused);
    void showBubble(int nId) override;
    // Writes a text of the caller's, wrapped and clipped to a few lines with an ellipsis; visibility and
    // the line id stay as they are.
    virtual void showBubble(const std::string& strText);
    void setType(BubbleTypeEnum eType) override { m_eType = eType; }
    BubbleTypeEnum getType() override { return m_eType; }
    void setMstId(int nMstId) override { m_nMstId = nMstId; }
    int getMstId() override { return m_nMstId; }

    int getCurId() const { return m_nCurId; }
    cocos2d::CCLabelTTF* getLabel() const { return m_pLabel; }
    cocos2d::extension::CCScale9Sprite* getBg() const { return m_pBg; }

private:
    void autoAdjustBg();

    int m_nCurId;
    int m_nMstId;
    cocos2d::CCLabelTTF* m_pLabel;
    cocos2d::extension::CCScale9Sprite* m_pBg;
    BubbleTypeEnum m_eType;
};

#endif
