#ifndef GAMEMODULE_GAMELOGIN_VIEW_AREALABELS_H
#define GAMEMODULE_GAMELOGIN_VIEW_AREALABELS_H

#include "cocos2d.h"
#include "cocos-fwd.h"

class LoginModel;

// The three labels every display of an area has (login view, last-login panel, list cell).
struct AreaLabels
{
    cocos2d::ui::Label* area = nullptr;
    cocos2d::ui::Label* areaName = nullptr;
    cocos2d::ui::Label* areaState = nullptr;

    // The area number with "11_Aera", the text of "11_areaName" (the record's own name is not shown)
    // and the state's text, all three in the state's colour. A state outside new, hot and maintenance
    // shows no state text and keeps the colours. Null empties the three texts.
    void show(const LoginModel* pArea) const;

    // The text key and colour of a state; false for a state without them.
    static bool stateLook(int nState, const char*& pszKey, cocos2d::ccColor3B& color);
};

#endif
