/*
 * Shows a vector of stage rows as a scrolling table and opens the formation pop-up for a tapped
 * stage. The table reads its cells from m_stages, so new rows are put there first and the table is
 * reloaded afterwards.
 */
#include "GameModule/GameLimitActivity/View/LimitActivityView.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const CCSize kCellSize(500, 110);
}  // namespace GAME_UNITY_ID

const CCSize kTableSize(520, 380);
}  // namespace

LimitActivityView::~LimitActivityView()
{
    // Gives back the reference taken in init; null when init ended before the table was made.
    CC_SAFE_RELEASE(m_pTable);
    releaseTipBoard();
}

bool LimitActivityView::init()
{
    if (!CCNode::init()) return false;
    // Set up before the table is created on it, so the first reload already has the cell size and
    // the fill function.
    m_stages.setup(GAME_UNITY_ID::kCellSize,
                   [](LimitCell* pCell, TimeDungeonCustomConfigVo* pStage, unsigned int) {
                       pCell->setTimeDungeonData(pStage);
                   });
    m_pTable = CCTableViewEx::create(&m_stages, kTableSize);
    m_pTable->setAnchorPoint(ccp(0, 0));
    m_pTable->setDelegate(this);
    m_pTable->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTable->retain();
    m_pTable->reloadData(true);
    addChild(m_pTable);
    initFormatAltTipBoard();
    return true;
}

void LimitActivityView::setTimeDungeonCustomVector(const std::vector<TimeDungeonCustomConfigVo*>& stages)
{
    m_stages.getItems() = stages;
    m_pTable->reloadData(true);
}

void LimitActivityView::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    LimitCell* pStageCell = dynamic_cast<LimitCell*>(pCell);
    // A locked stage gives neither sound nor pop-up; a cell without a stage has no id to open.
    if (!pStageCell || pStageCell->getIsLock() || !pStageCell->getStage()) return;
    Sound::playClick();
    pushStageTip(pStageCell->getStage()->getId());
}

void LimitActivityView::setPageTouchEnable(bool bEnable)
{
    m_pTable->setTouchEnabled(bEnable);
}

void LimitActivityView::setPageVisible(bool bVisible)
{
    setVisible(bVisible);
}

CCNode* LimitActivityView::getPageNode()
{
    return this;
}
