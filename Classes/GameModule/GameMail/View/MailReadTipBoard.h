#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILREADTIPBOARD_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILREADTIPBOARD_H

#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "GameModule/GameMail/MailManager.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "GameUI/CommonUI/TipPanel.h"
#include "cocos-ext.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCAlignNode;
class CCWidgetLayer;
class MailElementVo;
class MailReadBoardRewardList;
class MailReadContentNode;

// One mail on a pop-up: its theme, its words signed by the sender, its rewards, and one button that
// takes the rewards, marks a system mail read or replies to a private one. A touch ended outside the
// board closes it. The board holds its mail until it goes away, since a refreshed box lets go of its
// records while the board may still be open.
class MailReadTipBoard : public TipPanel,
                         public IRectTouchCheckEvent,
                         public cocos2d::extension::CCScrollViewDelegate,
                         public IGameMailUIEvent
{
public:
    static const char* const kLayoutFile;

    MailReadTipBoard();
    ~MailReadTipBoard() override;
    static MailReadTipBoard* create() { return createKept(new MailReadTipBoard()); }
    bool init() override;

    void onOpen() override;
    void onClose() override;
    virtual void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void onUIButton(cocos2d::ui::Button* pButton);
    void onTouchCheck(RectTouchCheck*, bool, const cocos2d::CCPoint&) override {}
    void onTouchEnd(RectTouchCheck* pCheck, bool bInside, const cocos2d::CCPoint& location) override;
    void scrollViewDidScroll(cocos2d::extension::CCScrollView*) override {}
    void scrollViewDidZoom(cocos2d::extension::CCScrollView*) override {}
    virtual MailElementVo* getMailEleVo() const { return m_pMail; }
    virtual void setMailEleVo(MailElementVo* pMail);
    void onCloseReadTipBoard() override;

    void updateBoardDetail();
    void drawMailHandler();
    void checkCrystalNum();

    bool isComplete() const { return m_bComplete; }
    cocos2d::ui::Label* getThemeLabel() const { return m_pLabelTheme; }
    cocos2d::ui::Button* getButton() const { return m_pBtnDraw; }
    MailReadContentNode* getContentNode() const { return m_pContentNode; }
    MailReadBoardRewardList* getRewardList() const { return m_pRewardList; }
    cocos2d::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    bool bindWidgets(cocos2d::ui::Widget* pRoot);
    void buildContent();

    bool m_bComplete = false;
    bool m_bListening = false;
    MailElementVo* m_pMail = nullptr;
    WIDGET_TABLE((Label, m_pLabelTheme, "lb_theme_read"),
                 (Widget, m_pBoxScroll, "box_scroll_content"),
                 (Button, m_pBtnDraw, "btn_draw_mail"),
                 (Widget, m_pBoxTouchCheck, "box_touch_rect_read"))

private:
    NodeTouchCheck* m_pTouchCheck = nullptr;
    cocos2d::extension::CCScrollView* m_pScrollView = nullptr;
    cocos2d::CCNode* m_pContainer = nullptr;
    MailReadContentNode* m_pContentNode = nullptr;
    cocos2d::CCNode* m_pSeparator = nullptr;
    MailReadBoardRewardList* m_pRewardList = nullptr;
};

#endif
