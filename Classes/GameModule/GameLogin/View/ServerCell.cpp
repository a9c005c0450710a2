/*
 * Builds one row of the area list from a layout, fills its labels from an area and marks the area
 * signed in to last. init binds the widgets, setServerData takes the area, and onEnter decides on
 * the mark from the cell's index, so the index has to be set before the cell enters the stage.
 */
#include "GameModule/GameLogin/View/ServerCell.h"

#include "GameModule/GameLogin/View/LoginModel.h"
#include "GameModule/GameLogin/View/LoginView.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const ServerCell::kLayoutFile = "login2/areaItem.ExportJson";
const CCSize ServerCell::kCellSize = CCSize(320, 68);

bool ServerCell::init()
{
    if (!Cell::init()) return false;
    m_pLayer = CCWidgetLayer::create(kLayoutFile);
    addChild(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    ::bindWidgets(pRoot, {{"lab_area", m_labels.area},
                          {"lab_areaName", m_labels.areaName},
                          {"lab_areaState", m_labels.areaState}});
    if (!bindWidgets(pRoot, {{"selected_image", m_pSelected}}) || !m_labels.area || !m_labels.areaName ||
        !m_labels.areaState)
        return false;
    m_pSelected->setVisible(false);
    return true;
}

void ServerCell::setServerData(LoginModel* pArea)
{
    m_pArea = pArea;
    setContentSize(kCellSize);
    m_labels.show(pArea);
}

void ServerCell::onEnter()
{
    Cell::onEnter();
    // Cell indexes start at 0 and area numbers at 1: the cell of index 0 is marked when
    // lastSignArea() gives 1.
    if (m_pSelected && getCellIndex() + 1 == lastSignArea()) m_pSelected->setVisible(true);
}

void ServerCell::onExit()
{
    Cell::onExit();
    // onEnter only shows the mark, so it is hidden here; a cell reused for another area would
    // otherwise keep it.
    if (m_pSelected) m_pSelected->setVisible(false);
}
