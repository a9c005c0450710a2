/*
 * Runs the buttons under a battle result and passes a tap on to one listener. init loads the
 * layout, looks up the buttons and shows one of two button groups, chosen by the fight type at
 * that moment. Taps arrive in buttonLogical, which tells the buttons apart by widget name, so the
 * names in the layout, in onButtonInits and in buttonLogical must agree.
 */
#include "GameModule/GameFight/View/ResultButtonBar.h"

#include <string>

#include "Common/Singleton.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/View/HudWidgets.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "UIButton.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "fight/fight_result/FightButton.ExportJson";
}  // namespace GAME_UNITY_ID

const char* const kStageGroup = "Panel_2";
const char* const kOtherGroup = "Panel_27";

}  // namespace

ResultButtonBar::~ResultButtonBar()
{
    // Balances the retain in init; the pointer is still null when the layout failed to load.
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool ResultButtonBar::init()
{
    if (!CCNode::init()) return false;
    initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(ResultButtonBar::onButtonInits));
    Widget* pRoot = getRootUIWidget();
    if (!pRoot) {
        CCLog("ResultButtonBar: layout %s did not load", GAME_UNITY_ID::kLayout);
        return false;
    }
    m_pReturnButton = findHudWidget<Button>(pRoot, "ButtonComfirm", "m_pReturnButton");
    m_pAgainButton = findHudWidget<Button>(pRoot, "ButtonAgain", "m_pAgainButton");
    m_pComfirm_Button = findHudWidget<Button>(pRoot, "Button_Comfirm", "m_pComfirm_Button");
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    // Held as a member and not added as a child, so this reference keeps it alive until the
    // destructor.
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(kStageGroup, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(kOtherGroup, pRoot);
    const bool bStage = Singleton<FightManager>::instance()->getFightType() == FightManager::FightTypeMapStage;
    m_pBoxSwitch->switchToWidgetByName(bStage ? kStageGroup : kOtherGroup);
    return true;
}

void ResultButtonBar::onButtonInits(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"ButtonAgain", "ButtonComfirm", "Button_Comfirm"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(ResultButtonBar::buttonLogical));
}

void ResultButtonBar::buttonLogical(Button* pButton)
{
    // A tap before setListener is dropped whole, the guide notification included.
    if (!pButton || !m_pListener) return;
    const std::string strName = pButton->getName();
    if (strName == "ButtonAgain") {
        m_pListener->reStartCallback();
    } else if (strName == "ButtonComfirm") {
        // Posted before the callback, so guide observers hear of the tap before the listener acts
        // on it.
        GameNotify::postNotification(GuideEvent::ResultButtonBar_buttonLogical_ButtonComfirm, nullptr,
                                     nullptr);
        m_pListener->comfirmCallback();
    } else if (strName == "Button_Comfirm") {
        m_pListener->comfirmCallback();
    }
}
