#ifndef GAMEMODULE_GAMEWORLDMAP_VIEW_TIPSBOARDTITLE_H
#define GAMEMODULE_GAMEWORLDMAP_VIEW_TIPSBOARDTITLE_H

#include <string>

#include "cocos2d.h"

// The title of a chest's reward preview: the head words with the star count, a small star, the tail words.
class TipsBoardTitle : public cocos2d::CCNode
{
public:
    CREATE_FUNC(TipsBoardTitle);

    // Rebuilds the title for the count text.
    void initTipsBoardTitle(const std::string& strCount);

    cocos2d::CCLabelTTF* getHeadLabel() const { return m_pHead; }
    cocos2d::CCLabelTTF* getTailLabel() const { return m_pTail; }

private:
    cocos2d::CCLabelTTF* m_pHead = nullptr;
    cocos2d::CCLabelTTF* m_pTail = nullptr;
};

#endif
