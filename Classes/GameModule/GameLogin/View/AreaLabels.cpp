/*
 * Fills the three labels of one area display from a login record. show() writes the number,
 * heading and state, and asks stateLook() for the state's text key and colour. The labels are used
 * without a null check, so all three must be bound before the first call.
 */
#include "GameModule/GameLogin/View/AreaLabels.h"

#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameLogin/View/LoginModel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// Both outputs are written only in the branches that return true, so a caller must not read them
// after false.
bool AreaLabels::stateLook(int nState, const char*& pszKey, ccColor3B& color)
{
    switch (nState) {
        case LoginModel::kAreaNew:
            pszKey = "11_New";
            color = ccc3(108, 191, 67);
            return true;
        case LoginModel::kAreaHot:
            pszKey = "11_Hot";
            color = ccc3(229, 172, 57);
            return true;
        case LoginModel::kAreaMaintain:
            pszKey = "11_Maintain";
            color = ccc3(216, 216, 216);
            return true;
        default:
            return false;
    }
}

void AreaLabels::show(const LoginModel* pArea) const
{
    if (!pArea) {
        area->setText("");
        areaName->setText("");
        areaState->setText("");
        return;
    }
    LocalString* pTexts = Singleton<LocalString>::instance();
    // Area 12 shows as "12" followed directly by the text of "11_Aera".
    area->setText(std::to_string(pArea->getArea()) + pTexts->getStringByKey("11_Aera"));
    areaName->setText(pTexts->getStringByKey("11_areaName"));
    const char* pszKey = nullptr;
    ccColor3B color;
    if (!stateLook(pArea->getAreaState(), pszKey, color)) {
        areaState->setText("");
        return;
    }
    areaState->setText(pTexts->getStringByKey(pszKey));
    for (ui::Label* pLabel : {area, areaState, areaName}) pLabel->setColor(color);
}
