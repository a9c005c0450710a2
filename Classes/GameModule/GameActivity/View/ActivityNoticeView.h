#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITYNOTICEVIEW_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_ACTIVITYNOTICEVIEW_H

#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "cocos2d.h"

class NoticeElement;

// The notice page of the activity centre: a notice's message as rich text in a vertical scroll view,
// starting at the top.
class ActivityNoticeView : public cocos2d::CCNode, public IPageCtrl, public CCScrollViewDelegateEx
{
public:
    static const int kWidth = 520;
    static const int kHeight = 380;

    CREATE_FUNC(ActivityNoticeView);
    bool init() override;

    void setPageTouchEnable(bool bEnable) override;
    void setPageVisible(bool bVisible) override;
    cocos2d::CCNode* getPageNode() override { return this; }

    // Shows the notice's message; null shows an empty page. The message is the server's markup, parsed
    // afresh for each notice so that a tag one leaves open does not reach the next.
    void setNoticeEleContent(NoticeElement* pNotice);

    CCScrollViewEx* getScrollView() const { return m_pScrollView; }
    cocos2d::CCNode* getContent() const { return m_pContent; }

private:
    CCScrollViewEx* m_pScrollView = nullptr;
    cocos2d::CCNode* m_pContent = nullptr;
};

#endif
