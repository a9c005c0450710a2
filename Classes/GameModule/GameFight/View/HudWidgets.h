#ifndef GAMEMODULE_GAMEFIGHT_VIEW_HUDWIDGETS_H
#define GAMEMODULE_GAMEFIGHT_VIEW_HUDWIDGETS_H

#include "GameUI/CocoStudioUI/WidgetBinding.h"

// A widget the battle HUD cannot do without is missing from its layout: a damaged file is bad input, so
// every build logs the member and goes on without it.
void reportMissingHudWidget(const char* pszMember);

// The widget of that name and type under the root; a missing one is logged by name and reported.
template <class T>
T* findHudWidget(cocos2d::ui::Widget* pRoot, const char* pszName, const char* pszMember)
{
    T* pWidget = bindWidget<T>(pRoot, pszName);
    if (!pWidget) reportMissingHudWidget(pszMember);
    return pWidget;
}

// Widgets a layout may lack: a missing one is left alone.
void showWidget(cocos2d::ui::Widget* pWidget, bool bShow);
void enableWidget(cocos2d::ui::Widget* pWidget, bool bEnable);

#endif
