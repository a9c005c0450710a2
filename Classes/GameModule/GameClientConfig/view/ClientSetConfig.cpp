/*
 * Shows the settings records as a scrolling list in a panel. Loading the scene builds the layout,
 * the table view and the touch check; opening starts the check and reloads the rows, and unloading
 * drops it all again. The data source keeps no rows of its own: it counts the table's records and
 * hands each cell a record id to fill itself from. A null table view is the sign of a failed load,
 * which the open step relies on.
 */
#include "GameModule/GameClientConfig/view/ClientSetConfig.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "GameModule/GameClientConfig/view/ClientSetConfigElement.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "ClientSetConfig/NewClientConfigMain";
}  // namespace GAME_UNITY_ID

const CCSize kCellSize(560, 88);

unsigned int recordCount()
{
    // A table that is not there counts as zero rows, giving an empty list.
    CCDictionary* pRows = Singleton<GameModuleData>::instanceInit()->getTableDictionaryByName(ClientSetConfig);
    return pRows ? pRows->count() : 0;
}

}  // namespace

CCSize ClientDataSource::cellSizeForTable(CCTableViewEx*)
{
    return kCellSize;
}

unsigned int ClientDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return recordCount();
}

CCTableViewCell* ClientDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    ClientSetCell* pCell = dynamic_cast<ClientSetCell*>(pTable->dequeueCell());
    if (!pCell) pCell = ClientSetCell::create();
    // A row whose layout failed is an empty one, so the list keeps its length.
    if (!pCell) return CCTableViewCell::create();
    // With 5 records, index 0 shows id 5 and index 4 shows id 1. The ids must therefore run from 1
    // to the record count without gaps, as a cell finds no record for a missing id.
    pCell->setDetail(static_cast<int>(recordCount() - uIndex));
    return pCell;
}

ClientSetConfigPanel::~ClientSetConfigPanel()
{
    releaseTouchCheck();
}

void ClientSetConfigPanel::releaseTouchCheck()
{
    // Both the unload and the destructor come here, so a second call must do nothing.
    if (!m_pTouchCheck) return;
    m_pTouchCheck->closeCheck();
    // The check is detached from the panel before the release, so it cannot call back into it if
    // something else still holds it.
    m_pTouchCheck->setDelegate(nullptr);
    m_pTouchCheck->setNode(nullptr);
    m_pTouchCheck->release();
    m_pTouchCheck = nullptr;
}

void ClientSetConfigPanel::onSceneLoad()
{
    m_pLayer = CCAutoUILayer::create((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str());
    setWidgetLayer(m_pLayer);
    Widget* pRoot = m_pLayer->getRootUIWidget();
    if (!pRoot) CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
    Widget* pBoxTouchRect = nullptr;
    if (!bindWidgets(pRoot, {{"client_scroll", m_pFunctionViewContainer}, {"Client_set", pBoxTouchRect}})) {
        // Clears the half-filled pointers, leaving the table view null for onOpen to notice.
        onSceneUnload();
        BoardWidgets::abandonLoad(this);
        return;
    }
    m_pTableView = CCTableViewEx::create(&m_dataSource, m_pFunctionViewContainer->getSize());
    m_pTableView->setDelegate(this);
    m_pTableView->setContentOffset(CCPointZero, false);
    m_pTableView->reloadData(true);
    m_pFunctionViewContainer->addNode(m_pTableView);
    m_pFunctionViewContainer->setNeedTouchClip(true);
    m_pTouchCheck = NodeTouchCheck::create(pBoxTouchRect);
    // The panel's own reference, given back in releaseTouchCheck().
    m_pTouchCheck->retain();
    m_pTouchCheck->setDelegate(this);
    TipPanel::onSceneLoad();
}

void ClientSetConfigPanel::onSceneUnload()
{
    setWidgetLayer(nullptr);
    m_pLayer = nullptr;
    m_pTableView = nullptr;
    m_pFunctionViewContainer = nullptr;
    releaseTouchCheck();
    TipPanel::onSceneUnload();
}

void ClientSetConfigPanel::onOpen()
{
    TipPanel::onOpen();
    // Without its layout the panel has nothing to show and no way to be left.
    if (!m_pTableView) {
        close();
        return;
    }
    m_pTouchCheck->setupCheck();
    m_pTableView->reloadData(true);
}

void ClientSetConfigPanel::onClose()
{
    TipPanel::onClose();
    // No check exists after a failed load, and onOpen closes the panel in that very case.
    if (m_pTouchCheck) m_pTouchCheck->closeCheck();
}

void ClientSetConfigPanel::setViewsTouchEnabled(bool bEnabled)
{
    if (m_pLayer) m_pLayer->setTouchEnable(bEnabled);
}

void ClientSetConfigPanel::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint&)
{
    if (!bInside) close();
}
