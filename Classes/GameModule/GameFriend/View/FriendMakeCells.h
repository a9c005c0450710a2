#ifndef GAMEMODULE_GAMEFRIEND_VIEW_FRIENDMAKECELLS_H
#define GAMEMODULE_GAMEFRIEND_VIEW_FRIENDMAKECELLS_H

#include "GameUI/CocoStudioUI/TouchControlCell.h"
#include "cocos-fwd.h"

class FriendElementVo;

// The rows of the make-friends tab: a player with head, name and level. Each keeps its record alive while
// it shows it; its widgets take touches through the table's touch box.
class FriendMakeCell : public TouchControlCell
{
public:
    ~FriendMakeCell() override;

    virtual FriendElementVo* getFriendEleVo() const { return m_pFriendEleVo; }
    // Null shows nothing of an earlier record.
    virtual void setFriendEleVo(FriendElementVo* pFriend);
    virtual void onUIButton(cocos2d::ui::Button* pButton) = 0;

    CCWidgetLayer* getWidgetLayer() const { return m_pWidgetLayer; }

protected:
    // Loads the row's layout and finds the widgets both rows have; false when one is missing.
    bool loadRow(const char* pszLayout, const char* pszName, const char* pszLevel, const char* pszHead);
    void initButtonEvents(CCWidgetLayer* pLayer);
    virtual void showRecord(FriendElementVo* /*pFriend*/) {}
    void viewProfile();

    FriendElementVo* m_pFriendEleVo = nullptr;
    cocos2d::ui::Label* m_pLabelName = nullptr;
    cocos2d::ui::Label* m_pLabelLevel = nullptr;
    cocos2d::ui::Button* m_pBtnHead = nullptr;
    bool m_bLoaded = false;
};

// A player who asked to become a friend: online state, deny (with a confirmation) and accept.
class FriendApplyCell : public FriendMakeCell
{
public:
    static FriendApplyCell* create(TouchBox* pTouchBox);
    void initContentChildren() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;

protected:
    void showRecord(FriendElementVo* pFriend) override;

private:
    cocos2d::ui::Label* m_pLabelOffline = nullptr;
};

// A player the server recommends: an add button.
class FriendRecCell : public FriendMakeCell
{
public:
    static FriendRecCell* create(TouchBox* pTouchBox);
    void initContentChildren() override;
    void onUIButton(cocos2d::ui::Button* pButton) override;
};

#endif
