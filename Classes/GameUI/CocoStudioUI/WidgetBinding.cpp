/*
 * Fills a board's members from its layout, row by row. A row looks up each of its names and hands
 * the widget to the typed fill function it keeps, which casts and stores it. boundWidget goes the
 * other way, from a name to the member's current value.
 */
#include "GameUI/CocoStudioUI/WidgetBinding.h"

#include <string>

#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool WidgetBinding::bind(Widget* pRoot) const
{
    bool bAll = true;
    for (int i = 0; i < m_nCount; ++i) {
        const std::string strName = nameAt(i);
        Widget* pWidget = UIHelperX::seekWidgetWithLog(pRoot, strName.c_str());
        // Called for a missing widget too, so a failed lookup sets the member to null instead of
        // leaving an old pointer.
        if (m_pFill(m_pMembers, i, pWidget)) continue;
        bAll = false;
        // A missing one is logged by the lookup with its layout.
        if (pWidget) {
            CCLog("pUIWidget '%s' of layout %s is not of the kind the board needs", strName.c_str(),
                  UIHelperX::layoutOf(pRoot).c_str());
        }
    }
    return bAll;
}

Widget* WidgetBinding::memberNamed(const char* pszName) const
{
    for (int i = 0; i < m_nCount; ++i) {
        if (nameAt(i) == pszName) return m_pGet(m_pMembers, i);
    }
    return nullptr;
}

std::string WidgetBinding::nameAt(int i) const
{
    if (m_pNames) return m_pNames[i];
    // With the prefix img_star_ and first number 1, i = 2 gives img_star_3.
    return m_bNumbered ? m_pszName + std::to_string(m_nFirst + i) : std::string(m_pszName);
}

bool bindWidgets(Widget* pRoot, std::initializer_list<WidgetBinding> table)
{
    bool bAll = true;
    // bind stands first so that it runs even after an earlier row failed; the other way round, &&
    // would skip the remaining rows.
    for (const WidgetBinding& row : table) bAll = row.bind(pRoot) && bAll;
    return bAll;
}

Widget* boundWidget(std::initializer_list<WidgetBinding> table, const char* pszName)
{
    for (const WidgetBinding& row : table) {
        if (Widget* pMember = row.memberNamed(pszName)) return pMember;
    }
    return nullptr;
}

Widget* findWidgetNamed(Widget* pRoot, const char* pszName)
{
    return pRoot ? UIHelperX::seekWidgetByName(pRoot, pszName) : nullptr;
}
