#ifndef GAMEUI_COCOSTUDIOUI_WIDGETBINDING_H
#define GAMEUI_COCOSTUDIOUI_WIDGETBINDING_H

#include <cstddef>
#include <initializer_list>
#include <string>
#include "cocos-fwd.h"

// One row of a board's binding table: the widget of its layout by name and the member it fills, or
// numbered widgets (the prefix followed by 0, 1, ... or from another first number) and the array they fill,
// or an array of names and the array of members they fill. The member's type is the
// kind of widget the board needs.
//     return bindWidgets(pRoot, {{"lb_name", m_pLabelName}, {"btn_ok", m_pBtnOk}, {"reward", m_pRewards}});
class WidgetBinding
{
public:
    template <class T>
    WidgetBinding(const char* pszName, T*& rMember)
        : m_pszName(pszName), m_pMembers(&rMember), m_pFill(&fill<T>), m_pGet(&get<T>)
    {
    }
    template <class T, std::size_t N>
    WidgetBinding(const char* pszPrefix, T* (&aMembers)[N], int nFirst = 0)
        : m_pszName(pszPrefix),
          m_pMembers(aMembers),
          m_nCount(static_cast<int>(N)),
          m_nFirst(nFirst),
          m_bNumbered(true),
          m_pFill(&fill<T>),
          m_pGet(&get<T>)
    {
    }

    template <class T, std::size_t N>
    WidgetBinding(const char* const (&aNames)[N], T* (&aMembers)[N])
        : m_pszName(nullptr),
          m_pNames(aNames),
          m_pMembers(aMembers),
          m_nCount(static_cast<int>(N)),
          m_pFill(&fill<T>),
          m_pGet(&get<T>)
    {
    }

    // Fills the row's members from the tree under the root; false when one of them stays null.
    bool bind(cocos2d::ui::Widget* pRoot) const;
    // The member the row fills from the widget of that name, null when the row names no such widget.
    cocos2d::ui::Widget* memberNamed(const char* pszName) const;

private:
    // Sets the i-th member to the widget when it is of the member's kind; false when it is not.
    template <class T>
    static bool fill(void* pMembers, int i, cocos2d::ui::Widget* pWidget)
    {
        T* pTyped = dynamic_cast<T*>(pWidget);
        static_cast<T**>(pMembers)[i] = pTyped;
        return pTyped != nullptr;
    }
    template <class T>
    static cocos2d::ui::Widget* get(void* pMembers, int i)
    {
        return static_cast<T**>(pMembers)[i];
    }
    std::string nameAt(int i) const;

    const char* m_pszName;
    const char* const* m_pNames = nullptr;
    void* m_pMembers;
    int m_nCount = 1;
    int m_nFirst = 0;
    bool m_bNumbered = false;
    bool (*m_pFill)(void*, int, cocos2d::ui::Widget*);
    cocos2d::ui::Widget* (*m_pGet)(void*, int);
};

// Fills every member of a board's binding table from its layout. A widget that is missing or of another
// kind is logged with its name and layout and leaves its member null: the board goes on without it, or gives
// up its view when it needs them all. True when every widget was found.
bool bindWidgets(cocos2d::ui::Widget* pRoot, std::initializer_list<WidgetBinding> table);

// The widget of that name and kind under the root, bound as a table of one row binds it: null, logged the
// same way, when it is missing or of another kind. For a widget looked at once rather than kept.
template <class T>
T* bindWidget(cocos2d::ui::Widget* pRoot, const char* pszName)
{
    T* pWidget = nullptr;
    bindWidgets(pRoot, {{pszName, pWidget}});
    return pWidget;
}

// The widget of that name and kind under the root, null without a log when it is missing or of another
// kind: for a widget some of the layouts a view reads have and others lack (a seat's optional sign, the
// numbered images counted until one is missing).
cocos2d::ui::Widget* findWidgetNamed(cocos2d::ui::Widget* pRoot, const char* pszName);
template <class T>
T* findWidget(cocos2d::ui::Widget* pRoot, const char* pszName)
{
    return dynamic_cast<T*>(findWidgetNamed(pRoot, pszName));
}

// The member a binding table fills from the widget of that layout name, null when no row names it; how a
// test reaches a board's widget without a getter of its own.
cocos2d::ui::Widget* boundWidget(std::initializer_list<WidgetBinding> table, const char* pszName);

#endif
