/*
 * Fills the two tables of the make-friends tab, received applications and recommended players. A
 * control is attached to its box, builds its table, touch box and page switch once, and then
 * reloads on updateTable(): the data source fetches the ids from the friend manager, the table
 * asks it for rows by index, and the row's record is looked up by id. The base class works through
 * ApplyListCellDataSource pointers, so the recommendation source overrides only what differs.
 * updateTable() and updateTableById() need a control whose build succeeded.
 */
#include "GameModule/GameFriend/View/FriendTableViewControl.h"

#include <algorithm>
#include <string>

#include "Common/Singleton.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameFriend/View/FriendMakeCells.h"
#include "GameModule/GameFriend/View/FriendViewParts.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kApplyMaximum = 30;
const char* const kApplyBox = "box_apply_friendlist";
const char* const kApplyEmpty = "box_apply_empty";
const char* const kRecBox = "box_rec_table";
const char* const kRecEmpty = "box_rec_empty";

// The row of the id at the index, recycled when the table has one free; a missing record shows an empty row.
template <class Cell>
CCTableViewCell* rowAt(CCTableViewEx* pTable, TouchBox* pTouchBox, const std::vector<long long>& ids,
                       unsigned int nIndex, int nListType)
{
    // The cast gives null both when no row is free and when the free one is of another class;
    // either way a new row is made.
    Cell* pCell = dynamic_cast<Cell*>(pTable->dequeueCell());
    if (!pCell) pCell = Cell::create(pTouchBox);
    // An index past the end becomes id 0. The record is set below even when it is null, so a
    // recycled cell does not keep its former player.
    const long long llId = nIndex < ids.size() ? ids[nIndex] : 0;
    FriendElementVo* pFriend = friends()->getFriendVoByTargetIdAndTab(llId, nListType);
    if (!pFriend) CCLog("Friend table %d: no record of player %lld at row %u", nListType, llId, nIndex);
    pCell->setFriendEleVo(pFriend);
    return pCell;
}

template <class Control>
Control* attachControl(Widget* pRoot, const char* pszName)
{
    Control* pControl = new Control();
    // Autoreleased at once, so the failure returns need no cleanup. Attaching comes before
    // initControl(), which finds its widgets through getRootUIWidget().
    pControl->autorelease();
    if (!pControl->attachToWidgetWithRoot(pRoot, pszName)) return nullptr;
    pControl->initControl();
    return pControl->isBuilt() ? pControl : nullptr;
}
}  // namespace

CCSize ApplyListCellDataSource::cellSizeForTable(CCTableViewEx*)
{
    return CCSize(466, 106);
}

CCTableViewCell* ApplyListCellDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    return rowAt<FriendApplyCell>(pTable, m_pTouchBox, m_ids, nIndex, FriendManager::kListApplications);
}

unsigned int ApplyListCellDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_ids.size());
}

void ApplyListCellDataSource::updateList()
{
    m_ids.clear();
    friends()->getFriendsIdListByTab(FriendManager::kListApplications, m_ids);
}

CCSize RecommendListCellDataSource::cellSizeForTable(CCTableViewEx*)
{
    return CCSize(342, 108);
}

CCTableViewCell* RecommendListCellDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    return rowAt<FriendRecCell>(pTable, m_pTouchBox, m_ids, nIndex, FriendManager::kListRecommended);
}

void RecommendListCellDataSource::updateList()
{
    m_ids.clear();
    friends()->getFriendsIdListByTab(FriendManager::kListRecommended, m_ids);
}

FriendTableViewControl::~FriendTableViewControl()
{
    // Only what buildTable() retained is released here; the table view was added to its box as a
    // node and is held there.
    CC_SAFE_RELEASE(m_pTouchBox);
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool FriendTableViewControl::buildTable(const char* pszBox, const char* pszEmpty, ApplyListCellDataSource* pDataSource)
{
    Widget* pRoot = getRootUIWidget();
    ::bindWidgets(pRoot, {{pszBox, m_pBoxTable}});
    // Both widgets are checked before anything is created, so a failed build leaves the switch,
    // touch box and table null.
    if (!m_pBoxTable || !bindWidget<Widget>(pRoot, pszEmpty)) return false;
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(pszBox, pRoot);
    m_pBoxSwitch->registerUIWidgetByName(pszEmpty, pRoot);
    m_pTouchBox = TouchBox::create();
    m_pTouchBox->retain();
    // Set before the table exists, because the rows the source creates are handed this touch box.
    pDataSource->setTouchBox(m_pTouchBox);
    m_pTableView = CCTableViewEx::create(pDataSource, m_pBoxTable->getSize());
    m_pTableView->setPosition(CCPointZero);
    m_pBoxTable->addNode(m_pTableView);
    return true;
}

void FriendTableViewControl::reloadRows(ApplyListCellDataSource* pDataSource, const char* pszBox, const char* pszEmpty)
{
    // The ids are refreshed first: the table takes its row count and contents from them, and the
    // choice of page tests the same list.
    pDataSource->updateList();
    m_pTableView->reloadData(true);
    m_pBoxSwitch->switchToWidgetByName(pDataSource->getIds().empty() ? pszEmpty : pszBox);
}

void FriendTableViewControl::setControlEnable(bool bEnable)
{
    // The flag starts true, so a first call with true changes nothing.
    if (bEnable == m_bControlEnable) return;
    m_bControlEnable = bEnable;
    if (m_pTouchBox) m_pTouchBox->setToucheEnabled(bEnable);
    if (m_pTableView) m_pTableView->setTouchEnabled(bEnable);
}

void FriendTableViewControl::updateTableById(long long llPlayerId)
{
    ApplyListCellDataSource* pSource = dynamic_cast<ApplyListCellDataSource*>(m_pTableView->getDataSource());
    const std::vector<long long>& ids = pSource->getIds();
    // Searches the ids of the last reload, so a player who joined the list since then is not
    // found. The position is the row index: with ids 11, 25 and 40, player 25 refreshes row 1.
    auto found = std::find(ids.begin(), ids.end(), llPlayerId);
    if (found == ids.end()) {
        CCLog("Friend table: player %lld has no row to refresh", llPlayerId);
        return;
    }
    m_pTableView->updateCellAtIndex(static_cast<unsigned int>(found - ids.begin()));
}

void FriendTableViewControl::startTouch()
{
    if (m_pTouchBox) m_pTouchBox->startTouch();
}

void FriendTableViewControl::stopTouch()
{
    if (m_pTouchBox) m_pTouchBox->stopTouch();
}

void FriendTableViewControl::resetTouchBoxRect()
{
    // The rectangle is taken once, so call this again after the box has moved.
    if (m_pTouchBox) m_pTouchBox->setTouchRect(FriendViewParts::worldRect(m_pBoxTable));
}

FriendApplyTableControl* FriendApplyTableControl::attachWidgetWithRoot(Widget* pRoot, const char* pszName)
{
    return attachControl<FriendApplyTableControl>(pRoot, pszName);
}

void FriendApplyTableControl::initControl()
{
    ::bindWidgets(getRootUIWidget(), {{"lb_apply_count", m_pLabelApplyNum}});
    // The label is tested first: without it no table is built and attachControl() returns null.
    m_bBuilt = m_pLabelApplyNum && buildTable(kApplyBox, kApplyEmpty, &m_dataSource);
}

void FriendApplyTableControl::updateTable()
{
    // Reloading first gives the label the new count. Four applicants read 4/30; the maximum is
    // only displayed here, so 31 ids would read 31/30.
    reloadRows(&m_dataSource, kApplyBox, kApplyEmpty);
    m_pLabelApplyNum->setText(FriendViewParts::textWith(
        "3_friendNumLabel", std::to_string(m_dataSource.getIds().size()) + "/" + std::to_string(kApplyMaximum)));
}

FriendRecTableControl* FriendRecTableControl::attachWidgetWithRoot(Widget* pRoot, const char* pszName)
{
    return attachControl<FriendRecTableControl>(pRoot, pszName);
}

void FriendRecTableControl::initControl()
{
    m_bBuilt = buildTable(kRecBox, kRecEmpty, &m_dataSource);
    // After a failed build there is no touch box and this does nothing.
    resetTouchBoxRect();
}

void FriendRecTableControl::updateTable()
{
    reloadRows(&m_dataSource, kRecBox, kRecEmpty);
}
