/*
 * Logs a missing HUD widget by member name, and shows or enables widgets with a null check, so
 * callers can pass absent ones.
 */
#include "GameModule/GameFight/View/HudWidgets.h"

#include "UIWidget.h"
#include "cocos2d.h"

void reportMissingHudWidget(const char* pszMember)
{
    cocos2d::CCLog("Battle HUD: %s is missing from its layout; it goes on without it", pszMember);
}

void showWidget(cocos2d::ui::Widget* pWidget, bool bShow)
{
    if (pWidget) pWidget->setVisible(bShow);
}

void enableWidget(cocos2d::ui::Widget* pWidget, bool bEnable)
{
    if (pWidget) pWidget->setEnabled(bEnable);
}
