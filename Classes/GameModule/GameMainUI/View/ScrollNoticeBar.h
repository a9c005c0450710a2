#ifndef GAMEMODULE_GAMEMAINUI_VIEW_SCROLLNOTICEBAR_H
#define GAMEMODULE_GAMEMAINUI_VIEW_SCROLLNOTICEBAR_H

#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "cocos2d.h"
#include "cocos-fwd.h"

class CCClippedNode;

// The marquee of short notices above the boards: one notice at a time enters at the right of a strip
// and leaves at the left, then the notice module hears that it has run. Notices pushed while one runs
// are dropped; the module keeps its queue and pushes again after each finish. The bar's parser is
// reused, so a tag left open in one notice applies to the next.
class ScrollNoticeBar : public cocos2d::CCNode, public IUpdateNotice
{
public:
    static const char* const kStripFrame;
    static const char* const kStripSheet;

    ScrollNoticeBar();
    virtual ~ScrollNoticeBar();

    // Without the strip's frame the bar shows nothing and takes no notices (logged).
    bool init() override;
    virtual void onEnter() override;
    // Leaving while a notice runs ends it at once.
    virtual void onExit() override;

    virtual void pushScrollNotice(NoticeElement* pNotice, float fDuration) override;
    virtual bool getIsRunningNotice() { return m_bIsRunningNotice; }
    virtual void setIsRunningNotice(bool bRunning) { m_bIsRunningNotice = bRunning; }

    void startPlayScrollNotice();
    void scrollNoticeActionEnd();

    cocos2d::extension::CCScale9Sprite* getNoticeBg() const { return m_pNoticeBg; }
    cocos2d::CCNode* getNoticeNode() const { return m_pNoticeNode; }
    NoticeElement* getNotice() const { return m_pNotice; }

private:
    cocos2d::extension::CCScale9Sprite* m_pNoticeBg;
    CCClippedNode* m_pClip;
    cocos2d::CCNode* m_pNoticeNode;
    NoticeElement* m_pNotice;
    float m_fDuration;
    CCSymbolParser m_parser;
    bool m_bIsRunningNotice;
};

#endif
