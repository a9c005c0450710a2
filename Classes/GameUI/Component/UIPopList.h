#ifndef GAMEUI_COMPONENT_UIPOPLIST_H
#define GAMEUI_COMPONENT_UIPOPLIST_H

#include <string>

#include "cocos2d.h"

class UIPopList;

enum UIPopListBtnState
{
    UIPopListBtnOpen = 1,
    UIPopListBtnClose = 2,
};

enum UIPopListDirectionEnum
{
    UIPopListDirectionUp = 1,
    UIPopListDirectionDown = 2,
};

// Told when a pop list opens or closes its list.
class IUIPopListEvent
{
public:
    virtual ~IUIPopListEvent() {}
    virtual void changeUIPopListBtnState(UIPopList* pList, UIPopListBtnState state) = 0;
};

// One choice: its id is its place in the full list, 0 to n - 1.
class PopListData : public cocos2d::CCObject
{
public:
    static PopListData* create(int nId, const char* pszText);

    int getId() const { return m_nId; }
    const std::string& getText() const { return m_strText; }

private:
    int m_nId = 0;
    std::string m_strText;
};

// A row of the pop list: a background with the choice's text.
class PopListItem : public cocos2d::CCNode
{
public:
    // The fixed default row, 175 by 46 points.
    static PopListItem* create(const char* pszText);
    static PopListItem* createWithSize(const char* pszText, cocos2d::CCSize size);
    bool initWithLabel(const char* pszText);
    bool initWithLabelAndSize(const char* pszText, cocos2d::CCSize size);

    void setText(const char* pszText);
    cocos2d::CCLabelTTF* getLabel() const { return m_pLabel; }

private:
    void addBackground(float fWidth, float fHeight);

    cocos2d::CCLabelTTF* m_pLabel = nullptr;
};

// A drop-down choice box: a row with the chosen text and a toggle that opens the list of the other
// choices. A touched choice becomes the selection; on the next frame the list is redrawn and the owner's
// selector runs. The list stays open until the owner closes it (popBackList).
class UIPopList : public cocos2d::CCNode
{
public:
    // Null, after a log line, when the items are empty, the selection is not one of them, or an item's id
    // is not its place in the list.
    static UIPopList* createWithSize(cocos2d::CCArray* pItems, int nSelectIdx, cocos2d::CCObject* pTarget,
                                     cocos2d::SEL_CallFunc selector, cocos2d::CCSize size);
    ~UIPopList() override;

    virtual bool getOnselected() const { return m_bOnselected; }
    virtual void setOnselected(bool bOnselected) { m_bOnselected = bOnselected; }
    virtual void setPopListDelegate(IUIPopListEvent* pDelegate) { m_pPopListDelegate = pDelegate; }

    // The selected id, 0 without a selection.
    int getSelectIdx() const;
    // Selects the choice of that id without calling the owner; an id of no choice is ignored.
    void setSelectIdx(int nId);
    // Takes new choices (checked as at creation; refused ones leave the list as it was).
    void setPopListItemsList(cocos2d::CCArray* pItems, int nSelectIdx);
    void setUIPopListDirection(UIPopListDirectionEnum direction);
    // Closes the list and tells the delegate, also when it was closed.
    void popBackList();

    void clickToggleCallBack(cocos2d::CCObject* pSender);
    void clickItemCallBack(cocos2d::CCObject* pSender);

    cocos2d::CCArray* getItems() const { return m_pItems; }
    cocos2d::CCMenu* getListMenu() const { return m_pListMenu; }
    cocos2d::CCMenuItemToggle* getToggle() const { return m_pToggle; }
    PopListItem* getCurrentItem() const { return m_pCurrentItem; }

private:
    UIPopList() = default;
    bool initPopListWithSize(cocos2d::CCArray* pItems, int nSelectIdx, cocos2d::CCObject* pTarget,
                             cocos2d::SEL_CallFunc selector, cocos2d::CCSize size);
    static bool checkItems(cocos2d::CCArray* pItems, int nSelectIdx);
    void takeItems(cocos2d::CCArray* pItems, int nSelectIdx);
    // Puts the selection back at its id and makes the choice of that id the selection.
    void reselect(int nId);
    void updateWithArray(cocos2d::CCArray* pItems);
    void onSelectionDrawn();
    cocos2d::CCMenuItem* createToggleState(const char* pszFrame);

    bool m_bOnselected = false;
    IUIPopListEvent* m_pPopListDelegate = nullptr;
    cocos2d::CCObject* m_pTarget = nullptr;
    cocos2d::SEL_CallFunc m_pfnSelector = nullptr;
    // Retained, so an owner that lets its array go leaves no dangling list behind.
    cocos2d::CCArray* m_pItems = nullptr;
    PopListData* m_pSelectedData = nullptr;
    cocos2d::CCMenu* m_pListMenu = nullptr;
    PopListItem* m_pCurrentItem = nullptr;
    cocos2d::CCMenuItemToggle* m_pToggle = nullptr;
    cocos2d::CCSize m_itemSize;
};

#endif
