/*
 * Builds the ranking board from its layout and keeps the player's own rank and reward block in
 * step with the selected tab. A tab selection is stored in the RankManager singleton, and one of
 * three text routines then sets which widgets show. The rows follow separately: when the manager
 * announces a tab's list, the ranks are copied into the data source and the table reloads. The
 * touch box runs only between entering and leaving the scene.
 */
#include "GameModule/GameRanking/View/RankingMainView.h"

#include <string>

#include "CCConsole.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameRanking/RankingModel.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/MoneyBar.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameRanking/View/RankingViewShared.h"

const char* const RankingMainView::kLayoutFile = "Arena/RankingListBoard.ExportJson";

namespace {
// The last rank printed as a number: 1000 shows as digits, 1001 as the "7_rank" text.
const int kRankShownUpTo = 1000;
const ccColor3B kTabSelected = {229, 172, 57};
const ccColor3B kTabNormal = {153, 134, 76};

RankManager* ranks()
{
    return Singleton<RankManager>::instance();
}

// A missing key gives an empty string, because building a std::string from a null pointer is
// undefined.
std::string text(const char* pszKey)
{
    const char* pszText = Singleton<LocalString>::instance()->getStringByKey(pszKey);
    return pszText ? pszText : "";
}

}  // namespace

RankingMainView::~RankingMainView()
{
    // The flag is still set only if onExit has not stopped the box. Stopping must come before the
    // release below, which may free it.
    if (m_pTouchBox && m_bTouchStarted) m_pTouchBox->stopTouch();
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pTouchBox);
}

bool RankingMainView::bindWidgets()
{
    Widget* pRoot = getRootUIWidget();
    return bindWidgetTable(pRoot);
}

bool RankingMainView::init()
{
    // Widgets can be bound only once the layout is loaded, so the order of the two tests matters.
    // After a failure here the tab bar and touch box are still null, which the destructor allows
    // for.
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr) || !bindWidgets()) return false;
    Widget* pRoot = getRootUIWidget();
    m_pTabBar = CCTabBarText::create("", pRoot, "tab1", "tab2", "tab3", "tab4", nullptr);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("txt_tab1", "txt_tab2", "txt_tab3", "txt_tab4", nullptr);
    m_pTabBar->setTextUIColor(kTabSelected, kTabNormal);
    // This reference, like the touch box's below, is given back in the destructor.
    m_pTabBar->retain();
    m_pTabBar->update();
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
    // Only the fight-capacity and arena lists are offered.
    m_pTabBar->showTabWithName("tab3", false);
    m_pTabBar->showTabWithName("tab4", false);

    m_pTouchBox = TouchBox::create();
    m_pTouchBox->retain();
    // During init the board has no parent yet, so this world rectangle is provisional; onEnter
    // measures it again.
    m_pTouchBox->setTouchRect(Utils::getNodeWorldRect(m_pRankingList));
    // Set before the table exists, since the table gets its rows from this source and a row is
    // created with the touch box.
    m_dataSource.m_pTouchBox = m_pTouchBox;
    m_pTableView = CCTableViewEx::create(&m_dataSource, m_pRankingList->getSize());
    m_pTableView->setDelegate(this);
    m_pRankingList->addNode(m_pTableView);
    return true;
}

Widget* RankingMainView::widget(const char* pszName) const
{
    return findWidget<Widget>(const_cast<RankingMainView*>(this)->getRootUIWidget(), pszName);
}

// A rank entry value of 1 opens the board on the arena tab, and every other value opens it on
// fight capacity. The listener added at the end is removed in onExit, so the board hears rank
// updates only while it is on stage.
void RankingMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    // Selecting redraws the bar, which reports the tab to onSelectItem.
    m_pTabBar->setSelectPage(ranks()->getRankEnter() == 1 ? RankManager::kTabArena : RankManager::kTabFightCapacity);
    // The flag pairs each startTouch with one stopTouch, whether the stop comes from onExit or
    // from the destructor.
    if (!m_bTouchStarted) {
        m_pTouchBox->startTouch();
        m_bTouchStarted = true;
    }
    m_pTouchBox->setTouchRect(Utils::getNodeWorldRect(m_pRankingList));
    runTextRoutine(ranks()->gettabId());
    // After the selection: a fresh tab's immediate notice finds the rows already shown.
    ranks()->m_rankEvents.addNotifyInterface(this);
}

void RankingMainView::onExit()
{
    // The manager may already be gone at teardown; peekInstance is then null and there is nothing
    // to unsubscribe from.
    if (RankManager* pRanks = Singleton<RankManager>::peekInstance()) pRanks->m_rankEvents.removeNotifyInterface(this);
    if (m_bTouchStarted) {
        m_pTouchBox->stopTouch();
        m_bTouchStarted = false;
    }
    CCAutoUILayer::onExit();
}

void RankingMainView::setTouchEnable(bool bEnable)
{
    // The table and the touch box have switches of their own, so all three must change together or
    // rows would still react while the layer is off.
    CCWidgetLayer::setTouchEnable(bEnable);
    m_pTableView->setTouchEnabled(bEnable);
    m_pTouchBox->setToucheEnabled(bEnable);
}

// The bar's index is used directly as the tab id. Only the text block is redrawn here; the rows
// stay until onUpdateRankListByTab brings the list of the new tab.
void RankingMainView::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    ranks()->settabId(nIndex);
    // Ends a fling begun on the previous tab, so that it does not carry on into the new one.
    m_pTableView->stopDeaccelerateScrolling();
    runTextRoutine(ranks()->gettabId());
}

void RankingMainView::runTextRoutine(int nTab)
{
    if (nTab == RankManager::kTabFightCapacity)
        showTextZhanLi(nTab);
    else if (nTab == RankManager::kTabArena)
        showTextArena(nTab);
    else
        showTextEvil(nTab);
}

void RankingMainView::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    // The cast filters out cells of other types; a tap anywhere on a ranking row acts like a tap
    // on its head.
    ArenaRankingCell* pRow = dynamic_cast<ArenaRankingCell*>(pCell);
    if (pRow) pRow->headBtnClick();
}

void RankingMainView::onUpdateRankListByTab(int nTab)
{
    // A late reply of a tab no longer shown only updates the module.
    if (nTab != ranks()->gettabId()) return;
    // The ranks must be in place before the reload, which reads them through the data source.
    ranks()->getRankDataSourceByTab(nTab, m_dataSource.m_ranks);
    m_pTableView->reloadData(true);
    runTextRoutine(nTab);
    const int nRank = ranks()->getMyMapRankVo(nTab);
    // Fight capacity never goes further, as it shows no reward. Arena goes on when the player is
    // unranked (0) or the rank has a reward record; at rank 50 without one, what runTextRoutine
    // drew stays.
    const bool bRefresh = nTab == RankManager::kTabEvilDamage || nTab == RankManager::kTabEvilLevel ||
                          (nTab == RankManager::kTabArena && (nRank == 0 || rankRewardOf(nTab, nRank)));
    if (!bRefresh) return;
    if (nRank != 0) {
        RankingViewShared::show(m_pRewardNone, false);
        RankingViewShared::show(m_pSmallReward, true);
        RankingViewShared::show(m_pRewardCount, true);
        // When the rank has a reward record, getRewardNum hides the two widgets just shown and
        // puts up money bars instead. Without a record they stay visible with a count of 0.
        m_pRewardCount->setText(std::to_string(getRewardNum(nTab, nRank)));
        setRankLabel(nRank);
    } else {
        RankingViewShared::show(m_pRewardNone, true);
        RankingViewShared::show(m_pSmallReward, false);
        RankingViewShared::show(m_pRewardCount, false);
        setRankLabel(0);
    }
}

void RankingMainView::hide(std::initializer_list<Widget*> widgets)
{
    for (Widget* pWidget : widgets) RankingViewShared::show(pWidget, false);
}

// Rank 0 means the player is not ranked and gets the "7_rank_2" text.
void RankingMainView::setRankLabel(int nRank)
{
    if (nRank > kRankShownUpTo)
        m_pRankNum->setText(text("7_rank"));
    else if (nRank == 0)
        m_pRankNum->setText(text("7_rank_2"));
    else
        m_pRankNum->setText(std::to_string(nRank));
}

// Hides every reward and tip widget, so nothing drawn for another tab remains, and leaves the rank
// alone.
void RankingMainView::showTextZhanLi(int nTab)
{
    hide({m_pRewardCount, m_pRewardCount_Two, m_pRewardImage, m_pSmallReward, m_pRewardText, m_pRewardNone,
          m_pSmallReward_Two, m_pRewardImageTwo, m_pSmall_Honor, m_pTipLong, m_pTipShort});
    setRankLabel(ranks()->getMyMapRankVo(nTab));
}

// Both icon holders start hidden; only getRewardNum shows them again, and only if the rank has a
// reward.
void RankingMainView::showTextArena(int nTab)
{
    const int nRank = ranks()->getMyMapRankVo(nTab);
    hide({m_pRewardImage, m_pRewardImageTwo});
    RankingViewShared::show(m_pRewardText, true);
    hide({m_pSmall_Honor, m_pTipLong});
    RankingViewShared::show(m_pTipShort, true);
    if (nRank != 0) {
        hide({m_pRewardNone, m_pRewardCount_Two, m_pSmallReward_Two, m_pSmallReward, m_pRewardCount, m_pSmall_Honor});
        // Called for its effect on the widgets, so the returned count is dropped. It must follow
        // the hiding above, or the money bars it shows could be hidden again.
        getRewardNum(ranks()->gettabId(), nRank);
        setRankLabel(nRank);
    } else {
        RankingViewShared::show(m_pRewardNone, true);
        hide({m_pSmallReward, m_pRewardCount, m_pRewardCount_Two, m_pSmallReward_Two, m_pSmall_Honor});
        setRankLabel(0);
    }
}

// Takes every tab that is neither fight capacity nor arena, and shows the long tip where arena
// shows the short one.
void RankingMainView::showTextEvil(int nTab)
{
    const int nRank = ranks()->getMyMapRankVo(nTab);
    hide({m_pRewardImage, m_pRewardImageTwo});
    RankingViewShared::show(m_pRewardText, true);
    RankingViewShared::show(m_pSmall_Honor, false);
    RankingViewShared::show(m_pTipLong, true);
    hide({m_pTipShort, m_pSmallReward_Two, m_pRewardCount_Two});
    if (nRank != 0) {
        RankingViewShared::show(m_pRewardNone, false);
        for (Widget* pWidget : {m_pSmallReward, static_cast<Widget*>(m_pRewardCount), m_pSmall_Honor}) RankingViewShared::show(pWidget, true);
        m_pRewardCount->setText(std::to_string(getRewardNum(ranks()->gettabId(), nRank)));
        setRankLabel(nRank);
    } else {
        RankingViewShared::show(m_pRewardNone, true);
        hide({m_pSmallReward, m_pRewardCount, m_pSmall_Honor});
        setRankLabel(0);
    }
}

// Besides returning a number this redraws the reward. Without a record it returns 0 before
// touching any widget; with counts {300, 20} it puts up both rewards and returns 300.
int RankingMainView::getRewardNum(int nTab, int nRank)
{
    RankArenaVo* pReward = rankRewardOf(nTab, nRank);
    if (!pReward) return 0;
    const std::vector<int> counts = pReward->getCountVec();
    setMainShowRewardOneOrTwo(pReward->getTypeVec(), counts);
    return counts.empty() ? 0 : counts.front();
}

void RankingMainView::setMainShowRewardOneOrTwo(const std::vector<int>& types, const std::vector<int>& counts)
{
    hide({m_pSmall_Honor, m_pSmallReward, m_pRewardCount, m_pRewardImageTwo, m_pRewardCount_Two});
    // Old money bars are removed first, since each call adds new ones and they would pile up in
    // the holders.
    m_pRewardImage->removeAllNodes();
    m_pRewardImageTwo->removeAllNodes();
    // A reward row without pairs shows no reward.
    if (types.empty() || counts.empty()) return;
    // Two rewards need exactly two types and two counts. Types {1, 4} with counts {100} show only
    // the first pair, as do three full pairs, so the indexing stays in range.
    const bool bTwo = types.size() == 2 && counts.size() == 2;
    for (std::size_t i = 0; i < (bTwo ? 2u : 1u); ++i) {
        Widget* pHolder = i == 0 ? m_pRewardImage : m_pRewardImageTwo;
        if (MoneyBar* pBar = MoneyBar::create(types[i], counts[i], gLightColor)) {
            pBar->setPosition(CCPointZero);
            pHolder->addNode(pBar);
        }
        RankingViewShared::show(pHolder, true);
    }
}
