#ifndef GAMEUI_RICHTEXT_CCSYMBOLVIEW_H
#define GAMEUI_RICHTEXT_CCSYMBOLVIEW_H

#include "CoreShared/Cocos2dEx/UICtrl/PageCtrl.h"
#include "cocos2d.h"

class CCAlignNode;
class CCLinker;
class CCScrollViewEx;

// The scrolling record of chat lines, newest at the bottom, with the linker their links register with.
// It keeps between 50 and 60 records: the 61st drops the 11 oldest, whose links leave the linker.
class CCSymbolView : public cocos2d::CCNode, public IPageCtrl
{
public:
    static const unsigned kMaxRecords = 60;
    static const unsigned kKeptRecords = 49;

    CCSymbolView();
    virtual ~CCSymbolView();

    static CCSymbolView* create(const cocos2d::CCSize& size);
    bool init(const cocos2d::CCSize& size);

    void addChatRecoderNode(cocos2d::CCNode* pNode);
    // Removes every record, its links leaving the linker.
    void clearRecords();
    void resetScrollPosition();
    // The view's size is the scroll view's.
    void setScrollViewSize(const cocos2d::CCSize& size);
    CCLinker* getLinker() const { return m_pLinker; }
    CCAlignNode* getRecordNode() const { return m_pRecordNode; }
    CCScrollViewEx* getScrollView() const { return m_pScrollView; }

    void setEnable(bool bEnable);
    virtual void setPageTouchEnable(bool bEnable) override;
    virtual void setPageVisible(bool bVisible) override;
    virtual cocos2d::CCNode* getPageNode() override { return this; }

private:
    // Unregisters the links below a record that leaves the view.
    static void dropLinks(cocos2d::CCNode* pNode);

    CCAlignNode* m_pRecordNode;
    CCScrollViewEx* m_pScrollView;
    CCLinker* m_pLinker;
};

#endif
