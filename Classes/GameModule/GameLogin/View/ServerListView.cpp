/*
 * Lists the login areas two to a line and passes a touched area on to the listeners. The
 * constructor fills m_areas before init creates the cell view, which takes this object as its data
 * source: it asks numberOfCellsInTableView for the lines and cellForIndex for the cells. A touch
 * comes back through itemCellTouched, which reads the area from the cell and then either shows a
 * tip or notifies m_clickServerEvents.
 */
#include "GameModule/GameLogin/View/ServerListView.h"

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameGuider.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLogin/View/LoginModel.h"
#include "GameModule/GameLogin/View/ServerCell.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const ServerListView::kLayoutFile = "login2/selectArea.ExportJson";

namespace {

namespace GAME_UNITY_ID {
const int kTrackStep = 2;
}  // namespace GAME_UNITY_ID

const int kCellsPerLine = 2;

// An area made for the list, kept by it.
ServerCell* newServerCell()
{
    ServerCell* pCell = new ServerCell();
    // Handed to the autorelease pool before init, so a cell whose init fails needs no delete.
    pCell->autorelease();
    return pCell->init() ? pCell : nullptr;
}

}  // namespace

ServerListView::ServerListView()
{
    LoginModel* pArea = LoginModel::create(1, LoginModel::kAreaHot);
    // m_areas holds plain pointers, so each area in it carries one reference, given back by the
    // destructor.
    pArea->retain();
    m_areas.push_back(pArea);
}

ServerListView::~ServerListView()
{
    // Still null when init stopped at a missing widget; the macro skips null.
    CC_SAFE_RELEASE(m_pCellView);
    for (LoginModel* pArea : m_areas) pArea->release();
}

bool ServerListView::init()
{
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgets(pRoot, {{"box_table", m_PanelTableBox},
                             {"lastLogin", m_pPanelLastLogin},
                             {"lab_area", m_lastLabels.area},
                             {"lab_areaName", m_lastLabels.areaName},
                             {"areaName", m_lastLabels.areaState},
                             {"lab_versions", m_pLab_versions}}))
        return false;

    m_pLab_versions->setText(Singleton<SystemConfig>::instance()->getVersion());
    setCellNumOfLine(kCellsPerLine);
    setCellSize(ServerCell::kCellSize);
    const CCSize box = m_PanelTableBox->getSize();
    m_pCellView = CellView::create(this, box);
    m_pCellView->setAnchorPoint(CCPointZero);
    // A left margin of one hundredth of the box: a box 640 wide moves the view by 6.4.
    m_pCellView->setPosition(ccp(box.width * 0.01f, 0));
    m_pCellView->setViewSize(box);
    m_PanelTableBox->addNode(m_pCellView);
    m_pCellView->setDelegate(this);
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    // A reference of its own beside the panel's, so the pointer stays valid until the destructor
    // releases it.
    m_pCellView->retain();
    m_pCellView->reloadData(true);
    return true;
}

void ServerListView::onEnter()
{
    Singleton<GameGuider>::instance()->trackBeginStep(GAME_UNITY_ID::kTrackStep);
    CCAutoUILayer::onEnter();
}

void ServerListView::onExit()
{
    Singleton<GameGuider>::instance()->trackEndStep(GAME_UNITY_ID::kTrackStep);
    CCAutoUILayer::onExit();
}

void ServerListView::setTouchEnable(bool bEnable)
{
    m_pCellView->setTouchEnabled(bEnable);
}

unsigned int ServerListView::numberOfCellsInTableView(CCTableViewEx*)
{
    // Counts lines, not areas: at two cells a line, one area takes one line and three areas take
    // two.
    return lineCountFor(static_cast<unsigned int>(m_areas.size()));
}

Cell* ServerListView::cellForIndex(CellView* pView, int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_areas.size())) {
        // The empty second place of an odd last line.
        ServerCell* pFiller = newServerCell();
        if (pFiller) pFiller->setVisible(false);
        return pFiller ? pFiller : Cell::create();
    }
    // A null cell and a plain Cell from the fallback below both come out of the cast as null, and
    // a new cell is made instead.
    ServerCell* pCell = dynamic_cast<ServerCell*>(pView->dequeueCell());
    if (!pCell) pCell = newServerCell();
    if (!pCell) return Cell::create();
    pCell->setServerData(m_areas[nIndex]);
    // ServerCell::onEnter compares this index with the last area, so it is set before the cell is
    // handed to the view.
    pCell->setCellIndex(nIndex);
    // The reused cell may have been a hidden filler.
    pCell->setVisible(true);
    return pCell;
}

void ServerListView::itemCellTouched(CellView*, Cell* pCell)
{
    Sound::playClick();
    ServerCell* pServerCell = dynamic_cast<ServerCell*>(pCell);
    LoginModel* pArea = pServerCell ? pServerCell->getServerData() : nullptr;
    // A filler never got an area and a plain Cell fails the cast; a touch on either ends here,
    // after the click sound.
    if (!pArea) return;
    // An area under maintenance only brings up the tip; the listeners hear nothing.
    if (pArea->getAreaState() == LoginModel::kAreaMaintain) {
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(
            Singleton<LocalString>::instance()->getStringByKey("11_Error"), ccc3(169, 255, 0));
        return;
    }
    m_clickServerEvents.notifyInterface(
        [pArea](IOnClickServer* pListener) { pListener->selectServer(pArea); });
}

void ServerListView::setLastLoginVo(LoginModel* pArea)
{
    m_lastLabels.show(pArea);
}
