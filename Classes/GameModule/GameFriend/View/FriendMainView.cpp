/*
 * Runs the friends screen: the friends table on one tab, the applications and recommendations
 * together on another. The view builds its widgets once in init, and on each entry subscribes to
 * the friend manager, whose notifications then drive the drawing. The data source holds only
 * player ids in row order and looks the record up by id whenever a row is drawn, so setTabIdx must
 * refill the ids before the table is reloaded. The manager's tab id decides the page shown, while
 * the tab bar's selected index decides which tables take touches, so the two must agree. onEnter
 * uses the controls without checks and therefore needs an init that succeeded.
 */
#include "GameModule/GameFriend/View/FriendMainView.h"

#include <algorithm>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameFight/FightManager.h"
#include "GameModule/GameFight/PlayFightMode.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/View/FriendListCell.h"
#include "GameModule/GameFriend/View/FriendTableViewControl.h"
#include "GameModule/GameFriend/View/FriendViewParts.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace FriendViewParts;

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Friend/FriendMainView";
}  // namespace GAME_UNITY_ID

// The first pair names the two pages under "img_main_bg", the second pair the two states inside
// the friends page. Widgets and switch pages are both found by these names, so they must match the
// layout.
const char* const kFriendTab = "box_game_friendlist";
const char* const kMakeFriendTab = "box_make_friendlist";
const char* const kFriendTable = "box_friend_table";
const char* const kFriendEmpty = "box_friend_empty";

}  // namespace

CCSize FriendsListDataSource::cellSizeForTable(CCTableViewEx*)
{
    return CCSize(836, 125);
}

CCTableViewCell* FriendsListDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    // The cast gives null both when no row is free for reuse and when the free one is a plain
    // empty row from the fallback below; either way a full row is tried again.
    FriendListCell* pCell = dynamic_cast<FriendListCell*>(pTable->dequeueCell());
    if (!pCell) pCell = FriendListCell::create(m_pTouchBox);
    // A row whose layout cannot be read stays an empty row.
    if (!pCell) return CCTableViewCell::create();
    // An index past the held ids falls back to id 0 instead of reading outside the vector. A
    // lookup without a result still goes to the cell as null, which clears what a reused row
    // showed before.
    const long long llId = nIndex < m_ids.size() ? m_ids[nIndex] : 0;
    FriendElementVo* pFriend = friends()->getFriendVoByTargetIdAndTab(llId, FriendManager::kListFriends);
    if (!pFriend) CCLog("FriendsListDataSource: no friend record of player %lld at row %u", llId, nIndex);
    pCell->setFriendEleVo(pFriend);
    // Rank 0 is passed on purpose when there is no crown to show: a reused row would otherwise
    // keep the crown of its former player.
    pCell->setCrownHat(pFriend && friends()->getTabId() == FriendManager::kListFriends ? pFriend->getRank() : 0);
    return pCell;
}

unsigned int FriendsListDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_ids.size());
}

void FriendsListDataSource::setTabIdx(int nListType)
{
    m_nListType = nListType;
    // Emptied before the manager fills it, so no id of an earlier list can stay behind.
    m_ids.clear();
    friends()->getFriendDataSourceByType(nListType, m_ids);
    // The player's own row is no friend: with it alone the list is empty.
    const long long llOwnId = ownId();
    // Only the count leaves the own row out, not the ids. With the ids {own, A, B} the view hears
    // 2; with {own} it hears 0 and shows the empty page, although numberOfCellsInTableView still
    // answers 1.
    const int nFriends = static_cast<int>(std::count_if(m_ids.begin(), m_ids.end(),
                                                        [llOwnId](long long llId) { return llId != llOwnId; }));
    if (m_pView) m_pView->switchToEmptyPageByTab(nFriends, nListType);
}

FriendMainView::~FriendMainView()
{
    // onExit clears the flag, so this acts only when the view dies while still subscribed; the
    // manager would otherwise go on notifying a destroyed object.
    if (m_bListening) friends()->m_friendUIEvents.removeNotifyInterface(this);
    // The table points to this view as its delegate and to the data source member. It leaves the
    // tree here, while both still exist; the base class would release it only after the member is
    // gone.
    if (m_pFriendTable) m_pFriendTable->removeFromParent();
    // The macro accepts null, so a view whose init stopped halfway is cleaned up by the same
    // lines.
    CC_SAFE_RELEASE(m_pFriendTouchBox);
    CC_SAFE_RELEASE(m_pApplyControl);
    CC_SAFE_RELEASE(m_pRecControl);
    CC_SAFE_RELEASE(m_pMainBoxSwitch);
    CC_SAFE_RELEASE(m_pFriendBoxSwitch);
    CC_SAFE_RELEASE(m_pTabBar);
}

bool FriendMainView::init()
{
    if (!initWidgetLayer((GAME_UNITY_ID::kLayout + ejExtension).c_str(), nullptr, nullptr) || !getRootUIWidget()) {
        CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
        return false;
    }
    if (!bindWidgets()) return false;
    buildTabBar();
    Widget* pRoot = getRootUIWidget();
    // The view keeps its own reference to the touch box, given back in the destructor; the two
    // table controls below are held the same way.
    m_pFriendTouchBox = TouchBox::create();
    m_pFriendTouchBox->retain();
    m_pFriendTouchBox->setTouchRect(worldRect(m_pBoxFriendList));
    // Both are set before the table receives the data source, so any row the table asks for is
    // already created on the touch box.
    m_friendsDataSource.setTouchBox(m_pFriendTouchBox);
    m_friendsDataSource.setView(this);
    m_pFriendTable = CCTableViewEx::create(&m_friendsDataSource, m_pBoxFriendList->getSize());
    m_pFriendTable->setDelegate(this);
    m_pFriendTable->setPosition(CCPointZero);
    m_pBoxFriendList->addNode(m_pFriendTable);
    m_pApplyControl = FriendApplyTableControl::attachWidgetWithRoot(pRoot, kMakeFriendTab);
    m_pRecControl = FriendRecTableControl::attachWidgetWithRoot(pRoot, kMakeFriendTab);
    // Checked before the retains, since either control may be null when its part of the layout
    // cannot be attached.
    if (!m_pApplyControl || !m_pRecControl) return false;
    m_pApplyControl->retain();
    m_pRecControl->retain();
    Widget* pMainBg = bindWidget<Widget>(pRoot, "img_main_bg");
    // Both switches are released in the destructor without a retain here, so the view counts on
    // makeSwitch handing over a reference.
    m_pMainBoxSwitch = makeSwitch(pMainBg, kFriendTab, kMakeFriendTab);
    Widget* pFriendTab = bindWidget<Widget>(pRoot, kFriendTab);
    m_pFriendBoxSwitch = makeSwitch(pFriendTab, kFriendTable, kFriendEmpty);
    m_pResBar = GameResBar::create(ResBarBoxes());
    m_pResBar->setPosition(CCPointZero);
    m_pBoxResFriend->addNode(m_pResBar);
    return true;
}

bool FriendMainView::bindWidgets()
{
    // The four locals serve only as a presence check: their pointers are dropped, and init or the
    // table controls find the same widgets again by name. Listing them makes init fail early on an
    // incomplete layout.
    Widget* pRoot = getRootUIWidget();
    Widget* pMainBg = nullptr;
    Widget* pFriendTab = nullptr;
    Widget* pEmpty = nullptr;
    Widget* pMakeTab = nullptr;
    return ::bindWidgets(pRoot, {{"lb_friend_num", m_pLabelMyFriendCount},
                                 {kFriendTable, m_pBoxFriendList},
                                 {"img_main_bg", pMainBg},
                                 {kFriendTab, pFriendTab},
                                 {"box_friend_respanel", m_pBoxResFriend},
                                 {"new4_addFriend", m_pAddFriendNew},
                                 {kFriendEmpty, pEmpty},
                                 {kMakeFriendTab, pMakeTab}});
}

void FriendMainView::buildTabBar()
{
    // Tab index and list type are one numbering: onEnter selects the page by the manager's tab id,
    // and onSelectItem passes the index straight back as the tab id. The null ends the variable
    // argument list.
    m_pTabBar = CCTabBarAutoAlign::create("", getRootUIWidget(), "tab1", "tab2", "tab3", "tab4", nullptr);
    m_pTabBar->retain();
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("lb_tab1", "lb_tab2", "lb_tab3", "lb_tab4", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->showAllTabs();
    m_pTabBar->update();
    // Comes after showAllTabs, so that call cannot bring the two tabs back.
    m_pTabBar->setTabIndexShowState(false, 1);
    m_pTabBar->setTabIndexShowState(false, 2);
    // Subscribed last, so nothing done above can reach onSelectItem, whose refresh uses tables and
    // switches that init creates only after this method.
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
}

void FriendMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    // Listening first: a tab shown from held data is drawn by the module's notification.
    FriendManager* pFriends = friends();
    // The flag keeps a second entry without an exit between from registering the view twice.
    if (!m_bListening) pFriends->m_friendUIEvents.addNotifyInterface(this);
    m_bListening = true;
    m_pFriendTouchBox->startTouch();
    m_pRecControl->startTouch();
    m_pApplyControl->startTouch();
    // Stays hidden until playResFadeAction shows it.
    m_pResBar->setVisible(false);
    const int nTab = pFriends->getTabId();
    // The value does not change; the call is made for the notification that draws the held list.
    pFriends->setTabId(nTab);
    // Must precede refreshTableListState, which reads the selected index back to decide which
    // table takes touches.
    m_pTabBar->setSelectPage(nTab);
    refreshTableListState();
    showNewApply();
}

void FriendMainView::onExit()
{
    FriendManager* pFriends = friends();
    if (m_bListening) pFriends->m_friendUIEvents.removeNotifyInterface(this);
    m_bListening = false;
    // Leaving the screen hands the current state of new applications to the main screen's tip.
    Singleton<MainUITipManager>::instance()->changeTipValue(MainUITipManager::kTipFriendApply,
                                                            pFriends->getNewApply());
    m_pFriendTouchBox->stopTouch();
    m_pRecControl->stopTouch();
    m_pApplyControl->stopTouch();
    CCAutoUILayer::onExit();
}

void FriendMainView::setTouchEnable(bool bEnable)
{
    // Stored before refreshTouchBoxState, which reads it.
    m_bTouchEnable = bEnable;
    CCAutoUILayer::setTouchEnable(bEnable);
    refreshTouchBoxState();
    m_pResBar->setTouchEnable(bEnable);
}

void FriendMainView::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    // Lower indexes have no page here, so the tab id and the tables stay as they are.
    if (nIndex < FriendManager::kListFriends) return;
    friends()->setTabId(nIndex);
    refreshTableListState();
}

void FriendMainView::playResFadeAction()
{
    m_pResBar->setVisible(true);
    m_pResBar->playWidgetAction();
    // The rectangles are fixed when set, and the first one dates from init. They are taken again
    // here, or touches would be matched against the place where the tables stood before.
    m_pFriendTouchBox->setTouchRect(worldRect(m_pBoxFriendList));
    m_pApplyControl->resetTouchBoxRect();
    m_pRecControl->resetTouchBoxRect();
}

void FriendMainView::refreshTableListState()
{
    const int nTab = friends()->getTabId();
    if (nTab == FriendManager::kListApplications)
        m_pMainBoxSwitch->switchToWidgetByName(kMakeFriendTab);
    else if (nTab == FriendManager::kListFriends)
        m_pMainBoxSwitch->switchToWidgetByName(kFriendTab);
    // Any other tab id leaves the page as it is, but the touch state is still brought up to date.
    refreshTouchBoxState();
}

void FriendMainView::refreshTouchBoxState()
{
    // At most one page takes touches, so the rows of the hidden page cannot react. With touch off
    // both flags stay false and everything is disabled; with touch on and another tab selected the
    // method returns and keeps the former state.
    const int nSelected = m_pTabBar->getCurrentSelectedIndex();
    bool bFriends = false;
    bool bMake = false;
    if (m_bTouchEnable && nSelected == FriendManager::kListFriends)
        bFriends = true;
    else if (m_bTouchEnable && nSelected == FriendManager::kListApplications)
        bMake = true;
    else if (m_bTouchEnable)
        return;
    m_pFriendTable->setTouchEnabled(bFriends);
    m_pFriendTouchBox->setToucheEnabled(bFriends);
    m_pApplyControl->setControlEnable(bMake);
    m_pRecControl->setControlEnable(bMake);
}

void FriendMainView::switchToEmptyPageByTab(int nCount, int nListType)
{
    if (nListType != FriendManager::kListFriends) return;
    m_pFriendBoxSwitch->switchToWidgetByName(nCount < 1 ? kFriendEmpty : kFriendTable);
}

void FriendMainView::updateMyFriendNum()
{
    std::vector<FriendElementVo*> records;
    friends()->getFriendVoVectorByTab(FriendManager::kListFriends, records);
    // One record is the player's own: 6 records give 5 friends. An empty list would give -1, which
    // max raises to 0.
    const int nFriends = std::max(0, static_cast<int>(records.size()) - 1);
    int nLevelSize = 0;
    const int nLimit = friendLimit(ownLevel(), ownVip(), &nLevelSize);
    m_pLabelMyFriendCount->setText(
        textWith("3_friendNumLabel", std::to_string(nFriends) + "/" + std::to_string(nLimit)));
    // The colour depends on nLevelSize, which friendLimit fills in, and not on the limit in the
    // text. With nLevelSize 20 and nLimit 25, 20 friends read "20/25" in gRedColor.
    m_pLabelMyFriendCount->setColor(static_cast<unsigned>(nFriends) < static_cast<unsigned>(nLevelSize) ? gLightColor
                                                                                                       : gRedColor);
}

void FriendMainView::showNewApply()
{
    m_pAddFriendNew->setVisible(friends()->getNewApply());
}

bool FriendMainView::concernsShownTab(int nListType) const
{
    const int nTab = friends()->getTabId();
    // The applications page shows two lists at once, so a comparison with the tab id alone would
    // drop the events of the recommendations. While it is open, events of every list pass, those
    // of the friends list included.
    return nListType == nTab || nTab >= FriendManager::kListApplications;
}

void FriendMainView::onUpdateFriendListByTab(int nListType)
{
    // Runs before the filter, so the mark for new applications follows events of lists that are
    // not shown.
    showNewApply();
    if (!concernsShownTab(nListType)) return;
    if (nListType == FriendManager::kListRecommended) {
        m_pRecControl->updateTable();
    } else if (nListType == FriendManager::kListApplications) {
        m_pApplyControl->updateTable();
    } else if (nListType == FriendManager::kListFriends) {
        // Refills the ids first, because the reload takes its row count and rows from them; it
        // also picks the table or the empty page.
        m_friendsDataSource.setTabIdx(FriendManager::kListFriends);
        m_pFriendTable->reloadData(true);
        updateMyFriendNum();
    }
}

void FriendMainView::onDeleteFriendItemById(int nListType, long long)
{
    // A removal shifts the rows below it, so the list is rebuilt as a whole and the id is not
    // needed.
    onUpdateFriendListByTab(nListType);
}

void FriendMainView::onUpdateFriendItemById(int nListType, long long llPlayerId)
{
    showNewApply();
    if (!concernsShownTab(nListType)) return;
    if (nListType == FriendManager::kListRecommended) {
        m_pRecControl->updateTable();
    } else if (nListType == FriendManager::kListApplications) {
        m_pApplyControl->updateTableById(llPlayerId);
    } else if (nListType == FriendManager::kListFriends &&
               m_friendsDataSource.getTabIdx() == FriendManager::kListFriends) {
        // Ids stand in row order, so the distance from the start is the row: an id in third place
        // redraws row 2. A player not among the held ids changes nothing until the next full
        // reload.
        const std::vector<long long>& ids = m_friendsDataSource.getIds();
        auto found = std::find(ids.begin(), ids.end(), llPlayerId);
        if (found != ids.end()) m_pFriendTable->updateCellAtIndex(static_cast<unsigned int>(found - ids.begin()));
    }
}

void FriendMainView::onChallengeFriend(int nResult)
{
    // Only the answer 0 leads to a fight; any other value is logged and the screen stays as it is.
    if (nResult != 0) {
        CCLog("FriendMainView: a friend challenge answered %d starts no fight", nResult);
        return;
    }
    Singleton<PlayFightMode>::instance()->startFight(FightManager::FightTypeFriend);
}
