#ifndef GAMEUI_COCOSTUDIOUI_WIDGETTABLE_H
#define GAMEUI_COCOSTUDIOUI_WIDGETTABLE_H

#include "Common/Units/ForEachArg.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-fwd.h"

// A board's one binding table: each widget once, as (Kind, member, "layout name"), makes its member and
// its row of the table, so the member, its lookup and the list of what the board needs cannot drift.
// Numbered widgets fill an array: (Kind, members, N, "prefix", first) for prefix<first> .. on, or
// (Kind, members, N, names) for an array of N names. Kind is a widget class of cocos2d::ui.
//
//   class SweepTipBoard : public FloatTouchBoard
//   {
//       ...
//       WIDGET_TABLE((Label, m_pLabelCost, "lb_cost"),
//                    (ImageView, m_pStars, 3, "img_star_", 1))
//   };
//
// bindWidgetTable(pRoot) fills them all from the layout: a missing widget or one of another kind is
// logged with its name and layout and leaves its member null; true when every one was found.
// boundWidget<Kind>("layout name") answers a member by its widget's name (tests reach widgets so).
// The members are protected, as is what follows the list. The bodies are templates so that a header
// declaring a table needs only the widget classes' names; the board's source has the classes.
#define WIDGET_TABLE(...)                                                                 \
public:                                                                                    \
    template <class Root>                                                                  \
    bool bindWidgetTable(Root* pRoot)                                                     \
    {                                                                                      \
        return ::bindWidgets(pRoot, {FOR_EACH_ARG(WIDGET_TABLE_ROW, __VA_ARGS__)});       \
    }                                                                                      \
    template <class Kind = cocos2d::ui::Widget>                                            \
    Kind* boundWidget(const char* pszName)                                                 \
    {                                                                                      \
        return boardWidgetOf<Kind>({FOR_EACH_ARG(WIDGET_TABLE_ROW, __VA_ARGS__)}, pszName); \
    }                                                                                      \
                                                                                           \
protected:                                                                                 \
    FOR_EACH_ARG(WIDGET_TABLE_MEMBER, __VA_ARGS__)

#define WIDGET_TABLE_ROW(widget) WIDGET_TABLE_PICK(WIDGET_TABLE_ROW, WIDGET_TABLE_UNPACK widget),
#define WIDGET_TABLE_MEMBER(widget) WIDGET_TABLE_PICK(WIDGET_TABLE_MEMBER, WIDGET_TABLE_UNPACK widget)
#define WIDGET_TABLE_UNPACK(...) __VA_ARGS__
#define WIDGET_TABLE_PICK(what, ...) \
    WIDGET_TABLE_CALL(what, WIDGET_TABLE_ARITY(__VA_ARGS__, 5, 4, 3, 2, 1), __VA_ARGS__)
#define WIDGET_TABLE_ARITY(a, b, c, d, e, n, ...) n
#define WIDGET_TABLE_CALL(what, n, ...) WIDGET_TABLE_CALL_(what, n, __VA_ARGS__)
#define WIDGET_TABLE_CALL_(what, n, ...) what##_##n(__VA_ARGS__)

#define WIDGET_TABLE_ROW_3(Kind, member, name) {name, member}
#define WIDGET_TABLE_ROW_4(Kind, members, count, names) {names, members}
#define WIDGET_TABLE_ROW_5(Kind, members, count, prefix, first) {prefix, members, first}
#define WIDGET_TABLE_MEMBER_3(Kind, member, name) cocos2d::ui::Kind* member = nullptr;
#define WIDGET_TABLE_MEMBER_4(Kind, members, count, names) cocos2d::ui::Kind* members[count] = {};
#define WIDGET_TABLE_MEMBER_5(Kind, members, count, prefix, first) \
    cocos2d::ui::Kind* members[count] = {};

// The board's member bound from the widget of that name, as the kind asked for; null when its table names
// no such widget or the widget is of another kind. Kind names the template so that the table's rows are
// made where the board's widget classes are known.
template <class Kind>
Kind* boardWidgetOf(std::initializer_list<WidgetBinding> table, const char* pszName)
{
    return dynamic_cast<Kind*>(boundWidget(table, pszName));
}

#endif
