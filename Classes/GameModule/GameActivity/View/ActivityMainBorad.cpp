/*
 * Drives the list on the left and the page on the right from one number, m_nSelectIndex. init
 * builds the two pages and the widget groups; onEnter starts listening, shows the chosen page and
 * rebuilds the list; a touch then moves the selection and swaps the page. m_entryIds holds the row
 * order, with the sign-in at row 0, and both the cells and the notice page look their content up
 * through it. Updates from the role and notice managers arrive while the board listens and refresh
 * the labels or the list.
 */
#include "GameModule/GameActivity/View/ActivityMainBorad.h"

#include <algorithm>
#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "GameData/TableNames.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuideMark.h"
#include "GameModule/GameActivity/ActivityEntry.h"
#include "GameModule/GameActivity/ActivityModel.h"
#include "GameModule/GameActivity/SignInReward.h"
#include "GameModule/GameActivity/View/ActivityNoticeView.h"
#include "GameModule/GameActivity/View/NoticeActivityCell.h"
#include "GameModule/GameActivity/View/SignInView.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameMainUI/NoticeElement.h"
#include "SharedModule/GameMainUI/NoticeManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Activity/Activity.ExportJson";
const CCSize kCellSize(230, 95);
}  // namespace GAME_UNITY_ID

const int kSignInTab = 1;
const int kSignInPage = 0;
const int kActivityNoticeType = 3;
const char* const kSignInGroup = "Image_SignIn";
const char* const kGiftGroup = "box_gift_center";
const char* const kNoticeGroup = "box_activity_notice";
}  // namespace

// Strictly less, as std::stable_sort requires; rows of equal order keep their table sequence.
bool sortActivityTab(ActivityTabConfigVo* pFirst, ActivityTabConfigVo* pSecond)
{
    return pFirst->getOrder() < pSecond->getOrder();
}

ActivityMainBorad::ActivityMainBorad() : SideListBoard(GAME_UNITY_ID::kCellSize) {}

ActivityMainBorad::~ActivityMainBorad()
{
    // Needed when the board is destroyed without an onExit; after one it returns at once.
    listen(false);
    CC_SAFE_RELEASE(m_pPageSwitch);
}

bool ActivityMainBorad::findWidgets()
{
    Widget* pRoot = getRootUIWidget();
    return bindWidgets(pRoot, {{"Atlas_Times", m_pLabCount},
                               {"Atlas_Month", m_pLabMonth},
                               {"lb_activity_title", m_pLabelActivityTitle},
                               {"lb_gift_center_title", m_pLabelGiftCenterTitle}});
}

bool ActivityMainBorad::init()
{
    if (!CCNode::init() || !initSideList(GAME_UNITY_ID::kLayout) || !findWidgets()) return false;
    forEachGameRecord<ActivityTabConfigVo>(ActivityTabConfig,
                                           [this](ActivityTabConfigVo* pRow) { m_tabRows.push_back(pRow); });
    std::stable_sort(m_tabRows.begin(), m_tabRows.end(), sortActivityTab);

    m_pSignInView = SignInView::create();
    m_pNoticeView = ActivityNoticeView::create();
    if (!m_pSignInView || !m_pNoticeView) return false;
    // The right box keeps the pages alive as its nodes; the members are plain pointers.
    m_pBoxRight->addNode(m_pSignInView);
    m_pBoxRight->addNode(m_pNoticeView);
    // A tab's page tag is its order less one: order 1 gives 0, and a missing row gives 0 as well.
    // An order of 3 would give 2, which is the notice page's tag.
    ActivityTabConfigVo* pSignInTab = findGameRecord<ActivityTabConfigVo>(ActivityTabConfig, kSignInTab);
    int nSignInTag = pSignInTab ? pSignInTab->getOrder() - 1 : kSignInPage;
    // The sign-in entry, the list's first, always shows page 0.
    if (nSignInTag != kSignInPage) {
        CCLog("Table %s id = %d: order %d does not put the sign-in first; page %d used", ActivityTabConfig,
              kSignInTab, nSignInTag + 1, kSignInPage);
        nSignInTag = kSignInPage;
    }
    m_pageGroup.addPages(m_pSignInView, nSignInTag);
    m_pageGroup.addPages(m_pNoticeView, kNoticePage);
    showPageOrSignIn(kSignInPage);

    m_pPageSwitch = CCWidgetBoxSwitch::create();
    // Not added to any node here, so this reference keeps it past the autorelease; the destructor
    // gives it back.
    m_pPageSwitch->retain();
    for (const char* pszGroup : {kSignInGroup, kGiftGroup, kNoticeGroup})
        m_pPageSwitch->registerUIWidgetByName(pszGroup, getRootUIWidget());
    m_pPageSwitch->hideAllWidget();

    addResBar(GameResBar::create(ResBarBoxes().stamina().gold().crystal()));
    return true;
}

void ActivityMainBorad::listen(bool bOn)
{
    // Keeps registering and removing in pairs, however often enter, exit and the destructor call
    // this.
    if (bOn == m_bListening) return;
    m_bListening = bOn;
    if (bOn) {
        Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(this, true);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
        Singleton<NoticeManager>::instance()->m_noticeEvents.addNotifyInterface(this, true);
        return;
    }
    // peekInstance can yield null, and a manager that is not there has no listener to remove.
    if (TaskManager* pTask = Singleton<TaskManager>::peekInstance()) pTask->m_taskListeners.removeNotifyInterface(this);
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    if (NoticeManager* pNotices = Singleton<NoticeManager>::peekInstance()) pNotices->m_noticeEvents.removeNotifyInterface(this);
}

void ActivityMainBorad::onEnter()
{
    listen(true);
    CCAutoUILayer::onEnter();
    m_pTable->reloadData(true);
    // setSelectTab stores an order less one without looking for a page, so the check is here; a
    // tab of order 2 gives index 1, for which no page was added.
    if (m_nSelectIndex < 0 || !m_pageGroup.getPageWithTag(m_nSelectIndex)) {
        CCLog("ActivityMainBorad: no page of index %d; the sign-in is shown", m_nSelectIndex);
        m_nSelectIndex = kSignInPage;
    }
    m_pageGroup.showPage(m_nSelectIndex);
    refreshMonthAndCount();
    if (m_nSelectIndex == kSignInPage)
        m_pPageSwitch->switchToWidgetByName(kSignInGroup);
    else
        m_pPageSwitch->hideAllWidget();
    Widget* pGuide = nullptr;
    ::bindWidgets(getRootUIWidget(), {{"Image_Guide", pGuide}});
    // The marker stands over the task list's entry a press there opens.
    if (pGuide) GuideMark::standForControlAt(pGuide->getVirtualRenderer(), this);
    GameNotify::postNotification(GuideEvent::ActivityMainBorad_onEnter_TaskUIImageView,
                                 pGuide ? pGuide->getVirtualRenderer() : nullptr, nullptr);
    updateActivityList();
    // Must follow updateActivityList, which fills the ids this looks up.
    if (m_nSelectIndex != kSignInPage) showNoticeOfEntry(static_cast<unsigned int>(m_nSelectIndex));
}

void ActivityMainBorad::onExit()
{
    listen(false);
    CCAutoUILayer::onExit();
    m_pSelectedCell = nullptr;
    // The next enter shows the sign-in unless setSelectTab is called in between.
    m_nSelectIndex = 0;
}

void ActivityMainBorad::setTouchEnable(bool bEnable)
{
    CCAutoUILayer::setTouchEnable(bEnable);
    SideListBoard::setTouchEnable(bEnable);
}

void ActivityMainBorad::setSelectTab(int nTabId)
{
    ActivityTabConfigVo* pRow = findGameRecord<ActivityTabConfigVo>(ActivityTabConfig, nTabId);
    if (!pRow) {
        CCLog("Table %s has no tab %d; the sign-in is shown", ActivityTabConfig, nTabId);
        m_nSelectIndex = kSignInPage;
        return;
    }
    // Takes effect in the next onEnter; a board already on screen keeps its page until then.
    m_nSelectIndex = pRow->getOrder() - 1;
}

void ActivityMainBorad::showPageOrSignIn(int nTag)
{
    if (nTag < 0 || !m_pageGroup.getPageWithTag(nTag)) {
        CCLog("ActivityMainBorad: no page of index %d; the sign-in is shown", nTag);
        nTag = kSignInPage;
    }
    m_pageGroup.showPage(nTag);
}

void ActivityMainBorad::refreshMonthAndCount()
{
    // tm_mon counts from 0, so December's 11 becomes 12.
    const int nMonth = Singleton<Clock>::instance()->getServerZoneDateNow()->tm_mon + 1;
    m_pLabMonth->setStringValue(std::to_string(nMonth));
    const int nCount = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(SignInKey::kCount);
    m_pLabCount->setStringValue(std::to_string(nCount));
}

void ActivityMainBorad::updateActivityList()
{
    m_entryIds.clear();
    // Row 0 must stay the sign-in, since tableCellTouched tells it by its index.
    m_entryIds.push_back(ActivityEntry::kSignInEntry);
    std::vector<NoticeElement*> notices;
    Singleton<NoticeManager>::instance()->getNoticeListByType(notices, kActivityNoticeType);
    for (NoticeElement* pNotice : notices) {
        // Availability is checked only while the list is built; a notice that runs out later stays
        // listed until the next rebuild.
        if (pNotice && pNotice->checkActivityNoticeAvailable()) m_entryIds.push_back(pNotice->getNoticeId());
    }
    // The reload may give the cell to another row. Its pointer is dropped first, and
    // tableCellAtIndex marks the selected row again by index.
    m_pSelectedCell = nullptr;
    m_pTable->reloadData(false);
}

unsigned int ActivityMainBorad::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_entryIds.size());
}

CCTableViewCell* ActivityMainBorad::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    // dequeueCell may have no cell to hand out; the cast gives null then and a new cell is made.
    NoticeActivityCell* pCell = dynamic_cast<NoticeActivityCell*>(pTable->dequeueCell());
    if (!pCell) pCell = NoticeActivityCell::create();
    if (!pCell) return CCTableViewCell::create();
    if (uIndex < m_entryIds.size()) pCell->setNoticeActivityId(m_entryIds[uIndex]);
    // Called for unselected rows too, because a reused cell may still carry the mark of its former
    // row.
    markCell(pCell, static_cast<int>(uIndex) == m_nSelectIndex);
    return pCell;
}

void ActivityMainBorad::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    GameNotify::postNotification(GuideEvent::ActivityMainBorad_tableCellTouched_TaskUIImageView, nullptr, nullptr);
    Sound::playClick();
    NoticeActivityCell* pEntry = dynamic_cast<NoticeActivityCell*>(pCell);
    // The plain cell tableCellAtIndex falls back to is no NoticeActivityCell, so a touch on it
    // ends here.
    if (!pEntry) return;
    selectCell(pEntry);
    m_nSelectIndex = static_cast<int>(pEntry->getIdx());
    if (m_nSelectIndex == 0) {
        showPageOrSignIn(kSignInPage);
        m_pPageSwitch->switchToWidgetByName(kSignInGroup);
        refreshMonthAndCount();
        return;
    }
    // The notices share one page, so the row picks only its content: row 2 shows m_entryIds[2],
    // the second notice.
    showPageOrSignIn(kNoticePage);
    m_pPageSwitch->switchToWidgetByName(kNoticeGroup);
    showNoticeOfEntry(static_cast<unsigned int>(m_nSelectIndex));
}

// The list stores ids and not pointers, so each call asks the manager for the notice anew.
void ActivityMainBorad::showNoticeOfEntry(unsigned int uIndex)
{
    // The notice may be gone since the list was built: the page and its title stay empty then.
    NoticeElement* pNotice = uIndex < m_entryIds.size()
                                 ? Singleton<NoticeManager>::instance()->getNoticeEleById(m_entryIds[uIndex])
                                 : nullptr;
    m_pNoticeView->setNoticeEleContent(pNotice);
    m_pLabelActivityTitle->setText(ActivityEntry::ofNotice(pNotice).strPageTitle);
}

void ActivityMainBorad::backActivityTask()
{
    // The activity tasks are read; nothing of them shows here.
    std::vector<TaskConfig*> tasks;
    Singleton<TaskManager>::instance()->getActivityTask(tasks);
}

void ActivityMainBorad::updateAttribuite()
{
    // The callback names no attribute, so month and count are both read again whatever changed.
    refreshMonthAndCount();
}

void ActivityMainBorad::updateActivityNotice()
{
    // Only the list is rebuilt; the notice page keeps its present text until a row is touched or
    // the board is entered again.
    updateActivityList();
}
