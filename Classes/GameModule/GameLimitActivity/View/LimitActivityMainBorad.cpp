/*
 * Links the dungeon list on the left with the stage page on the right. loadTabData picks the
 * dungeons to show and hands the panel's tab to selectDungeon, which gathers the stages and asks
 * the manager for their records; backListCustoms then passes the stages to the page. A one-second
 * tick counts down to the next opening or closing and runs the whole path again. The selected
 * index is kept in the panel, not here.
 */
#include "GameModule/GameLimitActivity/View/LimitActivityMainBorad.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonCycle.h"
#include "GameModule/GameLimitActivity/TimeDungeonManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameModule/GameLimitActivity/View/LimitActivity.h"
#include "GameModule/GameLimitActivity/View/LimitActivityCell.h"
#include "GameModule/GameLimitActivity/View/LimitActivityView.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const CCSize kCellSize(270, 95);
}  // namespace GAME_UNITY_ID

const int kStagePage = 0;
const char* const kBannerImage = "LimitActivity/11";
}  // namespace

LimitActivityMainBorad::LimitActivityMainBorad() : SideListBoard(GAME_UNITY_ID::kCellSize) {}

LimitActivityMainBorad* LimitActivityMainBorad::create(LimitActivity* pPanel)
{
    LimitActivityMainBorad* pBoard = new LimitActivityMainBorad();
    return createDeletedOnFailure(pBoard, pBoard->initWithPanel(pPanel));
}

LimitActivityMainBorad::~LimitActivityMainBorad() = default;

bool LimitActivityMainBorad::initWithPanel(LimitActivity* pPanel)
{
    m_pPanel = pPanel;
    if (!initSideList("LimitActivity/LimitActivity" + ejExtension)) return false;
    ::bindWidgets(getRootUIWidget(), {{"ActivityName", m_pActivityName}});
    // The result of the binding isn't used; this pointer alone decides whether the board can be
    // built.
    if (!m_pActivityName) return false;

    m_pStageView = LimitActivityView::create();
    m_pBoxRight->addNode(m_pStageView);
    m_pageGroup.addPages(m_pStageView, kStagePage);
    m_pageGroup.showPage(kStagePage);

    // Stands in until the first selectDungeon, which empties the widget even when there is no
    // dungeon to show.
    showOnlyImage(m_pActivityName, uiPath + kBannerImage + pngExtension);
    addResBar(GameResBar::create(ResBarBoxes().stamina().gold()));
    return true;
}

void LimitActivityMainBorad::onEnter()
{
    // The board must listen before loadTabData runs, since a dungeon already loaded is answered
    // inside the request itself.
    Singleton<TimeDungeonManager>::instance()->m_timeDungeonEvents.addNotifyInterface(this, true);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
    CCAutoUILayer::onEnter();
    loadTabData();
    computeTime();
    schedule(schedule_selector(LimitActivityMainBorad::updateRefreshTime), 1.0f);
}

void LimitActivityMainBorad::onExit()
{
    if (TimeDungeonManager* pManager = Singleton<TimeDungeonManager>::peekInstance())
        pManager->m_timeDungeonEvents.removeNotifyInterface(this);
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    CCAutoUILayer::onExit();
    m_pSelectedCell = nullptr;
    unschedule(schedule_selector(LimitActivityMainBorad::updateRefreshTime));
    // With -1 updateRefreshTime does nothing; onEnter computes a new value.
    m_nRefreshTime = -1;
}

void LimitActivityMainBorad::loadTabData()
{
    m_dungeons.clear();
    const int nZoneOffset = Singleton<Clock>::instance()->getServerZoneOffset();
    TimeDungeonManager* pManager = Singleton<TimeDungeonManager>::instance();
    forEachGameRecord<TimeDungeonConfigVo>(TimeDungeonConfig, [&](TimeDungeonConfigVo* pDungeon) {
        // Only the dated kind is filtered. Rows of other kinds are listed even while closed, and
        // their cells show that by colour.
        const bool bDated = TimeDungeonCycle(*pDungeon, nZoneOffset).getKind() == TimeDungeonCycle::kKindDated;
        if (!bDated || pManager->checkTimeDungen(pDungeon->getId())) m_dungeons.push_back(pDungeon);
    });
    // The tab is put in range before the cells are made, so the selected one is marked.
    if (m_pPanel && (m_pPanel->getSelectTab() < 0 || m_pPanel->getSelectTab() >= static_cast<int>(m_dungeons.size())))
        m_pPanel->setSelectTab(0);
    // Forgotten before the reload, in which the old cell may be given to another dungeon.
    m_pSelectedCell = nullptr;
    m_pTable->reloadData(true);
    m_pageGroup.showPage(kStagePage);
    selectDungeon(m_pPanel ? m_pPanel->getSelectTab() : 0);
}

void LimitActivityMainBorad::selectDungeon(int nIndex)
{
    m_stages.clear();
    m_pActivityName->removeAllChildren();
    if (nIndex < 0 || nIndex >= static_cast<int>(m_dungeons.size())) {
        // No request is sent for a missing dungeon, so no reply would clear the page; it is
        // emptied here.
        m_pStageView->setTimeDungeonCustomVector(m_stages);
        return;
    }
    const TimeDungeonConfigVo* pDungeon = m_dungeons[nIndex];
    showOnlyImage(m_pActivityName, uiPath + "LimitActivity/" + pDungeon->getDesc() + pngExtension);
    // The stages must be complete before the request below, because backListCustoms may run within
    // it and shows m_stages as it stands.
    forEachGameRecord<TimeDungeonCustomConfigVo>(TimeDungeonCustomConfig, [&](TimeDungeonCustomConfigVo* pStage) {
        if (pStage->getDungeonId() == pDungeon->getId()) m_stages.push_back(pStage);
    });
    Singleton<TimeDungeonManager>::instance()->reqSendListCustoms(pDungeon->getId());
}

void LimitActivityMainBorad::computeTime()
{
    m_nRefreshTime = -1;
    Clock* pClock = Singleton<Clock>::instance();
    const long lNow = pClock->getServerUtcTimeNow();
    std::vector<long> instants;
    // Goes through all rows, not m_dungeons: a dated dungeon that is still hidden must trigger a
    // reload when it opens.
    forEachGameRecord<TimeDungeonConfigVo>(TimeDungeonConfig, [&](TimeDungeonConfigVo* pDungeon) {
        TimeDungeonCycle(*pDungeon, pClock->getServerZoneOffset()).addBoundariesAfter(lNow, instants);
    });
    for (long lInstant : instants) {
        const long lSeconds = lInstant - lNow;
        // Keeps the smallest positive distance. At 1000, the instants 1600 and 1300 give 600 and
        // then 300, so 300 stays; -1 means none found yet.
        if (lSeconds > 0 && (m_nRefreshTime < 0 || lSeconds < m_nRefreshTime)) m_nRefreshTime = static_cast<int>(lSeconds);
    }
}

void LimitActivityMainBorad::updateRefreshTime(float)
{
    if (m_nRefreshTime < 0) return;
    --m_nRefreshTime;
    // From 2, the first tick leaves 1 and returns, and the second reaches 0 and reloads. If the
    // countdown ends a second ahead of the server clock, computeTime yields 1 and the next tick
    // reloads again.
    if (m_nRefreshTime > 0) return;
    loadTabData();
    computeTime();
}

unsigned int LimitActivityMainBorad::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_dungeons.size());
}

CCTableViewCell* LimitActivityMainBorad::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    LimitActivityCell* pCell = dynamic_cast<LimitActivityCell*>(pTable->dequeueCell());
    // An empty reuse queue gives null here, and so a new cell. The 0 is no dungeon id; the row's
    // data is set below.
    if (!pCell) pCell = LimitActivityCell::create(0);
    if (uIndex < m_dungeons.size()) pCell->setTimeDungeonData(m_dungeons[uIndex]);
    // Set for unselected rows as well, so a reused cell loses the mark of its former row.
    markCell(pCell, m_pPanel && static_cast<int>(uIndex) == m_pPanel->getSelectTab());
    return pCell;
}

void LimitActivityMainBorad::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    LimitActivityCell* pDungeonCell = dynamic_cast<LimitActivityCell*>(pCell);
    if (!pDungeonCell) return;
    Sound::playClick();
    selectCell(pDungeonCell);
    const int nIndex = static_cast<int>(pDungeonCell->getIdx());
    // Stored in the panel so that the next loadTabData, after a countdown or a new visit, selects
    // the same index.
    if (m_pPanel) m_pPanel->setSelectTab(nIndex);
    m_pageGroup.showPage(kStagePage);
    selectDungeon(nIndex);
}

void LimitActivityMainBorad::backListCustoms(int)
{
    // The id isn't needed: m_stages belongs to the latest selection, so a late reply for another
    // dungeon just redraws the current stages.
    m_pStageView->setTimeDungeonCustomVector(m_stages);
}
