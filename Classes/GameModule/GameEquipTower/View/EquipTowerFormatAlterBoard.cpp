/*
 * Builds the formation editor inside the board's layout and ties the board's listening to its
 * opening and closing. An accepted challenge comes back through the tower manager's notifier, and
 * only a board registered there starts the fight. The m_bListening flag records that registration
 * for onOpen, onClose and the destructor.
 */
#include "GameModule/GameEquipTower/View/EquipTowerFormatAlterBoard.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameEquipTower/View/TowerSiteFormatComponent.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

EquipTowerFormatAlterBoard::EquipTowerFormatAlterBoard() = default;

EquipTowerFormatAlterBoard::~EquipTowerFormatAlterBoard()
{
    // A board destroyed while still open must not stay in the notifier's list. The manager may
    // already be gone, in which case there is nothing to leave.
    if (m_bListening)
        if (EquipTowerManager* pTower = Singleton<EquipTowerManager>::peekInstance())
            pTower->getTowerNotify().removeNotifyInterface(this);
}

bool EquipTowerFormatAlterBoard::init()
{
    if (!CCNode::init()) return false;
    initPanel();
    // initPanel returns early when a step fails, leaving these pointers null, so testing both
    // covers the whole build.
    return m_pBoxContentParent && m_pEditor;
}

void EquipTowerFormatAlterBoard::initShowStyle()
{
    setShowStyle(true, false, true);
}

void EquipTowerFormatAlterBoard::initPanel()
{
    TipPanel::initPanel();
    m_pLayer = CCAutoUILayer::create(("EquipTower/EquipTowerFormatMainView" + ejExtension).c_str());
    if (!m_pLayer) return;
    m_pLayer->retain();
    setWidgetLayer(m_pLayer);
    m_pBoxContentParent =
        bindWidget<Widget>(m_pLayer->getRootUIWidget(), "box_content_parent");
    if (!m_pBoxContentParent) return;
    m_pEditor = TowerSiteFormatComponent::create();
    if (!m_pEditor) return;
    m_pEditor->retain();
    m_pEditor->setAnchorPoint(CCPointZero);
    m_pBoxContentParent->addNode(m_pEditor);
}

void EquipTowerFormatAlterBoard::onOpen()
{
    TipPanel::onOpen();
    displayModuleName();
    // The flag keeps a second onOpen without an onClose from registering the board twice.
    if (!m_bListening) Singleton<EquipTowerManager>::instance()->getTowerNotify().addNotifyInterface(this);
    m_bListening = true;
}

void EquipTowerFormatAlterBoard::onClose()
{
    TipPanel::onClose();
    if (m_bListening) Singleton<EquipTowerManager>::instance()->getTowerNotify().removeNotifyInterface(this);
    m_bListening = false;
}

void EquipTowerFormatAlterBoard::onEquipTowerChanllenge(int nResult)
{
    Singleton<TipsManager>::instance()->showNetOptTip(Module_EquipTower, nResult, -1);
    // The tip call gets every result, but only 0 starts a battle.
    if (nResult == 0) Singleton<PlayFightMode>::instance()->startFight(FightManager::FightTypeEquipTower);
}
