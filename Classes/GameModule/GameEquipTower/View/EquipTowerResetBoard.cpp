/*
 * Loads the reset tip's layout and turns its two buttons into actions. init runs initPanel, the
 * layout layer gets initButtonEvents as its registration callback, and both buttons end in
 * onUIButton, which tells them apart by name.
 */
#include "GameModule/GameEquipTower/View/EquipTowerResetBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

bool EquipTowerResetBoard::init()
{
    if (!cocos2d::CCNode::init()) return false;
    initPanel();
    // The bound background shows that the layout is there: when no layer could be created, the
    // pointer stays null and init fails.
    return m_pImgBoardBg != nullptr;
}

void EquipTowerResetBoard::initPanel()
{
    TipPanel::initPanel();
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("EquipTower/EquipTowerResetTip" + ejExtension).c_str(), this,
                                                  initbuttoneventselector(EquipTowerResetBoard::initButtonEvents));
    if (!pLayer) return;
    setWidgetLayer(pLayer);
    ::bindWidgets(pLayer->getRootUIWidget(), {{"img_content_bg", m_pImgBoardBg}});
}

void EquipTowerResetBoard::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_confirm", "btn_cancel"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(EquipTowerResetBoard::onUIButton));
}

void EquipTowerResetBoard::onUIButton(Button* pButton)
{
    if (!pButton) return;
    // The names compared here must match those registered in initButtonEvents; a button with
    // another name does nothing.
    const std::string strName = pButton->getName();
    if (strName == "btn_confirm") {
        Singleton<EquipTowerManager>::instance()->reqEquipTowerReset();
        close();
    } else if (strName == "btn_cancel") {
        close();
    }
}
