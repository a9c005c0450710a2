/*
 * Shows the fight records in a table and turns a confirmed revenge into a notice to the listeners.
 * init builds the table over m_records and one alert board that the rows share. setArenaFightData
 * only replaces the records; the reload happens in onEnter, so the data must be set before the
 * board enters the stage. A row's revenge button puts its opponent on the alert board, and
 * onArenaAlert takes it from there.
 */
#include "GameModule/GameArena/View/ArenaRecordView.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameArena/View/ArenaRecordCell.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/BoxTable.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

ArenaRecordView::~ArenaRecordView()
{
    // The delegate is cleared first: if something else still holds the alert board, it would
    // otherwise call a destroyed view.
    if (m_pRevengeBoard) m_pRevengeBoard->setDelegate(nullptr);
    CC_SAFE_RELEASE(m_pRevengeBoard);
}

bool ArenaRecordView::init()
{
    if (!FloatTouchBoard::init()) return false;
    CCAutoUILayer* pLayer = CCAutoUILayer::create(("Arena/ArenaRecord" + ejExtension).c_str());
    if (!pLayer) return false;
    setWidgetLayer(pLayer);
    LocalString* pTexts = Singleton<LocalString>::instance();
    // The reference from new is kept in m_pRevengeBoard and released by the destructor; a board
    // whose init fails is released at once and the member stays null, which fails this init below.
    ArenaAlertBoard* pRevenge = new ArenaAlertBoard();
    if (pRevenge->init()) {
        m_pRevengeBoard = pRevenge;
        m_pRevengeBoard->setBtnCancelTitle(pTexts->getStringByKey("0_AlertCancel"));
        m_pRevengeBoard->setBtnOKTitle(pTexts->getStringByKey("0_AlertConfirm"));
        m_pRevengeBoard->setContentText(pTexts->getStringByKey("7_ArenaRevenge"), nullptr);
        m_pRevengeBoard->setDelegate(this);
    } else {
        pRevenge->release();
    }
    Widget* pRoot = pLayer->getRootUIWidget();
    Widget* pBox = nullptr;
    const bool bBound = bindWidgets(pRoot, {{"Panel_Table", m_pTablePanel}, {"Panel_2", pBox}});
    if (!(bBound && m_pRevengeBoard)) return false;
    m_records.setup(CCSize(ArenaRecordCell::kWidth, ArenaRecordCell::kHeight),
                    [this](ArenaRecordCell* pCell, const auto& record, unsigned int uIndex) {
                        pCell->setIdx(uIndex);
                        pCell->setRevengeBoard(m_pRevengeBoard);
                        pCell->setRecordData(record);
                    });
    m_pTable = addBoxTable(m_pTablePanel, &m_records, this);
    m_pTable->reloadData(true);
    setCheckNode(pBox);
    return true;
}

void ArenaRecordView::onEnter()
{
    if (m_pTable) m_pTable->reloadData(true);
    FloatTouchBoard::onEnter();
}

void ArenaRecordView::onExit()
{
    // Every opening shows the list fetched for it.
    m_records.getItems().clear();
    FloatTouchBoard::onExit();
}

void ArenaRecordView::onArenaAlert(ArenaAlertBoard* pBoard, bool bConfirmed)
{
    if (!bConfirmed || !pBoard) return;
    // The id and rank are copied before close, so the notice needs nothing from the alert board
    // afterwards.
    const long long llPlayerId = pBoard->getPlayerID();
    const int nRank = pBoard->getRank();
    close();
    m_recordContainer.notifyInterface([llPlayerId, nRank](IArenaRecord* pListener) { pListener->IRevenge(llPlayerId, nRank); });
}
