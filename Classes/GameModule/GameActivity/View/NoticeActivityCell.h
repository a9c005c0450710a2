#ifndef GAMEMODULE_GAMEACTIVITY_VIEW_NOTICEACTIVITYCELL_H
#define GAMEMODULE_GAMEACTIVITY_VIEW_NOTICEACTIVITYCELL_H

#include "CoreShared/Cocos2dEx/Nodes/CCTableViewEx.h"
#include "cocos-fwd.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"

class CCWidgetLayer;

// One entry of the activity centre's list: the sign-in or a notice, with its icon, title and the
// selection frame.
class NoticeActivityCell : public cocos2d::extension::CCTableViewCell
{
public:
    // Null (logged) when the layout lacks a widget.
    static NoticeActivityCell* create() { return createReleasedOnFailure(new NoticeActivityCell()); }
    bool init() override;

    // Shows the entry of that id (ActivityEntry).
    void setNoticeActivityId(long long llEntryId);
    void setSelected(bool bSelected);

    cocos2d::ui::Widget* getSelectImage() const { return m_pSelectImage; }
    cocos2d::ui::Label* getTitleLabel() const { return m_pLabelTitle; }

private:
    CCWidgetLayer* m_pLayer = nullptr;
    cocos2d::ui::Widget* m_pActivityBg = nullptr;
    cocos2d::ui::Widget* m_pSelectImage = nullptr;
    cocos2d::ui::Widget* m_pNewImage = nullptr;
    cocos2d::ui::ImageView* m_pImgActivityType = nullptr;
    cocos2d::ui::Label* m_pLabelTitle = nullptr;
    long long m_llEntryId = 0;
};

#endif
