/*
 * Shows a scrolling table of friends built from a list of player ids and tells listeners which one
 * was picked. The ids are filtered once, when they are set, and copied to the data source; a
 * friend's record is looked up by id whenever its row is filled. The chosen id is kept by the
 * table rather than by a row, because cells are reused for other friends while scrolling. The
 * table also keeps a list of the cells handed out, so that a touch can unlight the previous
 * choice.
 */
#include "GameModule/GameMail/View/CCFriendTable.h"

#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/TeamHeadsUI.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "ccCreateHelpers.h"

#include <algorithm>
#include <string>
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"

namespace {

const char* kItemLayout = "Mail/CommonFriendItem.ExportJson";
const char* kHeadButton = "btn_head_click";
const CCSize kCellSize(324, 116);

template <class T>
T* seekWidget(CCWidgetLayer* pLayer, const char* pszName)
{
    return bindWidget<T>(pLayer ? pLayer->getRootUIWidget() : nullptr, pszName);
}

long long ownPlayerId()
{
    RoleDataEntry* pHero = Singleton<RoleManager>::instance()->getHero();
    // Without a hero this gives 0, so the own-id filter then drops no real player.
    return pHero ? pHero->getLongAttribute(RoleKey::kPlayerId) : 0;
}

}  // namespace

FriendNormalItem::FriendNormalItem()
    : m_pFriendData(nullptr),
      m_pWidgetLayer(nullptr),
      m_pImgVip(nullptr),
      m_pLabelVip(nullptr),
      m_pLabelLevel(nullptr),
      m_pLabelContent(nullptr),
      m_pLabelName(nullptr),
      m_pImgSelect(nullptr),
      m_pHeadNode(nullptr)
{
}

bool FriendNormalItem::init()
{
    if (!CCTableViewCell::init()) return false;
    // The layer gets initButtonEvents as its callback, which hooks the head button to this row.
    m_pWidgetLayer = CCWidgetLayer::create(kItemLayout, this, initbuttoneventselector(FriendNormalItem::initButtonEvents));
    m_pImgVip = seekWidget<ImageView>(m_pWidgetLayer, "img_vip");
    m_pLabelVip = seekWidget<LabelAtlas>(m_pWidgetLayer, "lb_vip_count");
    m_pLabelLevel = seekWidget<Label>(m_pWidgetLayer, "lb_level_count");
    m_pLabelContent = seekWidget<Label>(m_pWidgetLayer, "lb_content");
    m_pLabelName = seekWidget<Label>(m_pWidgetLayer, "lb_name");
    m_pImgSelect = seekWidget<ImageView>(m_pWidgetLayer, "img_select_light");
    addChild(m_pWidgetLayer);
    setSelected(false);
    return true;
}

void FriendNormalItem::initButtonEvents(CCWidgetLayer* pLayer)
{
    // Uses the argument, not m_pWidgetLayer: the member is assigned only after
    // CCWidgetLayer::create returns, so a call made from inside create would still find it null.
    pLayer->registerButtonEvent(kHeadButton, this, uibuttoneventselector(FriendNormalItem::onUIButton));
}

void FriendNormalItem::onUIButton(Button* pButton)
{
    // The row's touch picks the friend; the head opens the friend's info, as the friend list's heads do.
    CC_UNUSED_PARAM(pButton);
    // A row filled for an id without a record has no player to ask about.
    if (!m_pFriendData) return;
    Sound::playClick();
    Singleton<ViewOtherPlayerManager>::instance()->startReqPlayerInfo(m_pFriendData->m_lPlayerId, true, false);
}

void FriendNormalItem::setFriendData(FriendElementVo* pFriendData)
{
    m_pFriendData = pFriendData;
    // Cells are reused, so the head of the row's former friend goes first; otherwise heads would
    // pile up on the button.
    if (m_pHeadNode) m_pHeadNode->removeFromParentAndCleanup(true);
    m_pHeadNode = nullptr;
    if (!pFriendData) return;

    TeamHeadsVo* pHeadVo = TeamHeadsVo::create();
    pHeadVo->setBaseId(pFriendData->m_nHeadIconId);
    pHeadVo->setModel(pFriendData->m_nHeadIconId);
    pHeadVo->setQuality(1);
    pHeadVo->setGenre(1);
    pHeadVo->setIsRole(true);
    pHeadVo->setIsBattle(false);
    Widget* pButton = seekWidget<Widget>(m_pWidgetLayer, kHeadButton);
    m_pHeadNode = TeamHeadsUI::create(pHeadVo, true);
    if (pButton && m_pHeadNode) {
        // A widget's nodes are placed from its anchor: the head sits on the button's middle.
        m_pHeadNode->setAnchorPoint(CCPoint(0.5f, 0.5f));
        pButton->addNode(m_pHeadNode);
    } else {
        // A head that was not added to the button has no parent to keep it alive. Dropping the
        // pointer keeps the next call from removing a freed node.
        m_pHeadNode = nullptr;
    }
    if (m_pLabelLevel) m_pLabelLevel->setText("LV" + std::to_string(pFriendData->m_nLevel));
    if (m_pLabelVip) m_pLabelVip->setStringValue(std::to_string(pFriendData->m_nVip));
    if (m_pLabelName) RowLabel::showName(m_pLabelName, pFriendData->m_strName);
}

void FriendNormalItem::setSelected(bool bSelected)
{
    if (m_pImgSelect) m_pImgSelect->setVisible(bSelected);
}

bool FriendNormalItem::isSelected() const
{
    // The picture's visibility is the selection state itself; no separate flag has to be kept in
    // step. A layout without the picture reads as not selected.
    return m_pImgSelect && m_pImgSelect->isVisible();
}

CCSize FriendNormalDataSource::cellSizeForTable(CCTableView* pTable)
{
    CC_UNUSED_PARAM(pTable);
    return kCellSize;
}

unsigned int FriendNormalDataSource::numberOfCellsInTableView(CCTableView* pTable)
{
    CC_UNUSED_PARAM(pTable);
    return static_cast<unsigned int>(m_vecIds.size());
}

CCTableViewCell* FriendNormalDataSource::tableCellAtIndex(CCTableView* pTable, unsigned int nIndex)
{
    // With no free cell to reuse, the cast gives null and a new row is created.
    FriendNormalItem* pCell = dynamic_cast<FriendNormalItem*>(pTable->dequeueCell());
    if (pCell) {
        // The reused cell leaves the list here and rejoins it below once it is filled, so it is
        // listed once.
        if (m_pFriendTable) m_pFriendTable->noteCellTakenBack(pCell);
    } else {
        pCell = FriendNormalItem::create();
    }
    // An index past the end looks up player 0 instead of reading outside the vector.
    const long long llPlayerId = nIndex < m_vecIds.size() ? m_vecIds[nIndex] : 0;
    pCell->setFriendData(
        Singleton<FriendManager>::instance()->getFriendVoByTargetIdAndTab(llPlayerId, FriendManager::kListFriends));
    if (pCell->getContentLabel()) pCell->getContentLabel()->setText("");
    // Decided afresh by id at each fill: a reused cell may still be lit from the friend it showed
    // before. With friend 7 chosen, the row filled for 7 is lit and the one filled for 8 is not.
    pCell->setSelected(m_pFriendTable && llPlayerId == m_pFriendTable->getFriendIdSelect());
    if (m_pFriendTable) m_pFriendTable->noteCellInUse(pCell);
    return pCell;
}

CCFriendTable::CCFriendTable() : m_pTableView(nullptr), m_pCells(nullptr), m_lFriendIdSelect(0)
{
}

CCFriendTable::~CCFriendTable()
{
    // Balances the retain in init. The pointer is still null if init never got that far, which the
    // macro allows.
    CC_SAFE_RELEASE(m_pCells);
}

CCFriendTable* CCFriendTable::create(std::vector<long long>& vecIds, const CCSize& size)
{
    CCFriendTable* pTable = new CCFriendTable();
    return ccAutoreleaseOrDelete(pTable, pTable->init(vecIds, size));
}

bool CCFriendTable::init(std::vector<long long>& vecIds, const CCSize& size)
{
    if (!CCNode::init()) return false;
    // The cell list and the data source's back pointer must be in place before the table is
    // filled, because tableCellAtIndex reports its cells through them.
    m_pCells = CCArray::create();
    m_pCells->retain();
    m_dataSource.setFriendTable(this);
    m_pTableView = CCTableView::create(&m_dataSource, size);
    m_pTableView->setPosition(CCPointZero);
    m_pTableView->setAnchorPoint(CCPointZero);
    m_pTableView->setDelegate(this);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    addChild(m_pTableView);
    setContentSize(size);
    // Comes last because it reloads m_pTableView, which must exist by then.
    setSourceFriendsList(vecIds);
    return true;
}

// Keeps the given order and does not merge duplicates. With own id 5 and no record for 9, the ids
// 5, 7, 9, 8 leave rows for 7 and 8.
void CCFriendTable::setSourceFriendsList(std::vector<long long>& vecIds)
{
    const long long llOwnId = ownPlayerId();
    FriendManager* pFriends = Singleton<FriendManager>::instance();
    m_vecFriendIds.clear();
    for (long long llId : vecIds) {
        if (llId == llOwnId) continue;
        if (!pFriends->getFriendVoByTargetIdAndTab(llId, FriendManager::kListFriends)) {
            CCLOG("CCFriendTable: player %lld is not in the friend list; no row", llId);
            continue;
        }
        m_vecFriendIds.push_back(llId);
    }
    // The data source holds its own copy, so it must be given the new ids before reloadData asks
    // it for the row count.
    m_dataSource.setIds(m_vecFriendIds);
    m_pTableView->reloadData();
}

void CCFriendTable::updateFriendTableDetail()
{
    // The ids are not filtered again; the reload looks up the record of each row it fills. A
    // friend who has since lost the record keeps a row, but touching it picks nobody.
    m_dataSource.setIds(m_vecFriendIds);
    m_pTableView->reloadData();
}

void CCFriendTable::setTouchEnable(bool bEnable)
{
    if (m_pTableView) m_pTableView->setTouchEnabled(bEnable);
}

bool CCFriendTable::ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent)
{
    CC_UNUSED_PARAM(pTouch);
    CC_UNUSED_PARAM(pEvent);
    // For a targeted touch delegate, true claims the touch; the empty move and end handlers then
    // do nothing with it.
    return true;
}

void CCFriendTable::noteCellInUse(FriendNormalItem* pCell)
{
    // CCArray retains what it holds and accepts duplicates, hence the check. A cell that scrolls
    // out of view stays listed until it is dequeued, which does no harm because its light is set
    // again when it is refilled.
    if (!m_pCells->containsObject(pCell)) m_pCells->addObject(pCell);
}

void CCFriendTable::noteCellTakenBack(FriendNormalItem* pCell)
{
    m_pCells->removeObject(pCell);
}

void CCFriendTable::tableCellTouched(CCTableView* pTable, CCTableViewCell* pCell)
{
    CC_UNUSED_PARAM(pTable);
    FriendNormalItem* pTouched = dynamic_cast<FriendNormalItem*>(pCell);
    // A row without a record leaves the current choice as it is.
    if (!pTouched || !pTouched->getFriendData()) return;
    CCObject* pObject = nullptr;
    // Unlights the listed cells before lighting the touched one, which is usually among them; the
    // other order would put its light out again.
    CCARRAY_FOREACH(m_pCells, pObject)
    {
        static_cast<FriendNormalItem*>(pObject)->setSelected(false);
    }
    pTouched->setSelected(true);
    // Stored before listeners are told, so one that asks getFriendIdSelect already gets the new
    // friend.
    m_lFriendIdSelect = pTouched->getFriendData()->m_lPlayerId;
    // The copy gives each listener the same id, even if an earlier one calls setFriendIdSelect
    // during the round.
    const long long llPlayerId = m_lFriendIdSelect;
    m_friendTableEvent.notifyInterface([this, llPlayerId](IMyFriendTableEvent* pListener) {
        pListener->onSelectFriend(this, llPlayerId);
    });
}
