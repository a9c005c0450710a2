#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILCOUNTLABEL_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILCOUNTLABEL_H

#include "cocos2d.h"

// The small "new" badge of a tab or a map marker: the "new" picture with the count beside it while the
// count is above 0, nothing at 0.
class MailCountLabel : public cocos2d::CCNode
{
public:
    static const float kIconSize;

    CREATE_FUNC(MailCountLabel);
    bool init() override;

    // The flag is kept for the callers that pass it; it changes nothing.
    void setLabelCount(int nCount, bool bFlag);
    int getLabelCount() const { return m_nCount; }
    cocos2d::CCSprite* getIcon() const { return m_pIcon; }
    cocos2d::CCLabelTTF* getCountLabel() const { return m_pLabel; }

private:
    int m_nCount = 0;
    cocos2d::CCSprite* m_pIcon = nullptr;
    cocos2d::CCLabelTTF* m_pLabel = nullptr;
};

#endif
