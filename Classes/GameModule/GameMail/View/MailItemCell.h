#ifndef GAMEMODULE_GAMEMAIL_VIEW_MAILITEMCELL_H
#define GAMEMODULE_GAMEMAIL_VIEW_MAILITEMCELL_H

#include <vector>

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "GameUI/CocoStudioUI/WidgetTable.h"
#include "cocos-fwd.h"

class Head;
class MailElementVo;
class TouchBox;

// The picture of a mail in its row: the notice, the sender's head, the system theme's picture or the
// goods picture, by the mail's source type.
class MailDetailItemIcon : public cocos2d::CCNode
{
public:
    ~MailDetailItemIcon() override;
    CREATE_FUNC(MailDetailItemIcon);
    bool init() override;

    void setMailEleVo(MailElementVo* pMail);
    Head* getHead() const { return m_pHead; }

private:
    MailElementVo* m_pMail = nullptr;
    Head* m_pHead = nullptr;
    cocos2d::CCSprite* m_pIcon = nullptr;
};

// The rows of the mail table: the ids of the box shown, ascending.
class MailTouchControlDataSource : public cocos2d::extension::CCTableViewDataSourceEx
{
public:
    cocos2d::CCSize cellSizeForTable(cocos2d::extension::CCTableViewEx* pTable) override;
    unsigned int numberOfCellsInTableView(cocos2d::extension::CCTableViewEx* pTable) override;
    cocos2d::extension::CCTableViewCell* tableCellAtIndex(cocos2d::extension::CCTableViewEx* pTable,
                                                           unsigned int nIndex) override;

    TouchBox* getTouchBox() const { return m_pTouchBox; }
    void setTouchBox(TouchBox* pTouchBox) { m_pTouchBox = pTouchBox; }
    // Takes the ids of the box.
    void setMailType(int nType);
    int getMailType() const { return m_nMailType; }
    const std::vector<long long>& getIds() const { return m_ids; }

private:
    TouchBox* m_pTouchBox = nullptr;
    std::vector<long long> m_ids;
    int m_nMailType = 0;
};

// One row of the mail list: sender and theme, the validity in its colour, the new mark, the content's
// first 20 characters, the mail's picture, and whether it is to be drawn or read. The row holds its
// record while it shows it, so a refreshed box cannot free it under the row.
class MailItemCell : public TouchControlCell
{
public:
    static const char* const kLayoutFile;
    static const int kContentChars = 20;

    ~MailItemCell() override;
    // Null when the layout lacks one of the row's widgets.
    static MailItemCell* create(TouchBox* pTouchBox);
    void initContentChildren() override;

    virtual MailElementVo* getMailEleVo() const { return m_pMail; }
    // Null changes nothing.
    virtual void setMailEleVo(MailElementVo* pMail);
    void updateBtnHandlerState();

    cocos2d::ui::Widget* widget(const char* pszName) const;
    cocos2d::CCLabelTTF* getThemeLabel() const { return m_pThemeLabel; }
    cocos2d::CCLabelTTF* getContentLabel() const { return m_pContentLabel; }
    MailDetailItemIcon* getIcon() const { return m_pIcon; }

private:
    bool bindWidgets();

    bool m_bBound = false;
    MailElementVo* m_pMail = nullptr;
    WIDGET_TABLE((Widget, m_pImgNew, "img_mail_state"),
                 (ImageView, m_pImgForward, "img_forward"),
                 (Label, m_pLabelMailState, "lb_mail_state"),
                 (Label, m_pLabelTime, "lb_time_content"),
                 (Widget, m_pBoxContent, "box_mail_content"),
                 (Widget, m_pBoxTheme, "box_mail_theme"),
                 (Widget, m_pImgIconBg, "img_item_bg"))

private:
    cocos2d::CCLabelTTF* m_pSenderLabel = nullptr;
    cocos2d::CCLabelTTF* m_pThemeLabel = nullptr;
    cocos2d::CCLabelTTF* m_pContentLabel = nullptr;
    MailDetailItemIcon* m_pIcon = nullptr;
};

#endif
