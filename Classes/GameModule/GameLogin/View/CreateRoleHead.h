#ifndef GAMEMODULE_GAMELOGIN_VIEW_CREATEROLEHEAD_H
#define GAMEMODULE_GAMELOGIN_VIEW_CREATEROLEHEAD_H

#include "UIWidget.h"
#include "cocos2d.h"

// Told which king the player tapped on the creation board.
class ICreateRoleHeadEvent
{
public:
    virtual ~ICreateRoleHeadEvent() {}
    virtual void ITouchRoleHead(int nBaseId, int nSex, int nJob) = 0;
};

// One selectable king of the creation board: its picture ("ImageMst" + n, whose tag is the king's id),
// its touch box ("PaneMst" + n) and a select mark.
class CreateRoleHead : public cocos2d::CCObject
{
public:
    static const char* const kSelectMark;

    // False, logged, when a widget is missing or the picture's tag names no king.
    bool init(cocos2d::ui::Widget* pPanel, int nIndex);

    void touchCallback(cocos2d::CCObject* pSender, cocos2d::ui::TouchEventType type);
    // The mark shown and the picture enlarged, or neither.
    void setSelected(bool bSelected);

    void setListener(ICreateRoleHeadEvent* pListener) { m_pListener = pListener; }
    int getBaseId() const { return m_nBaseId; }
    int getSex() const { return m_nSex; }
    int getJob() const { return m_nJob; }
    cocos2d::ui::Widget* getTouchBox() const { return m_TouchBox; }
    cocos2d::CCSprite* getSelectMark() const { return m_pSelectMark; }

private:
    cocos2d::ui::Widget* m_TouchBox = nullptr;
    cocos2d::ui::Widget* m_RoleImage = nullptr;
    int m_nBaseId = 0;
    int m_nSex = 0;
    int m_nJob = 0;
    cocos2d::CCSprite* m_pSelectMark = nullptr;
    ICreateRoleHeadEvent* m_pListener = nullptr;
};

#endif
