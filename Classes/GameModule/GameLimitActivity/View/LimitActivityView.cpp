#include "GameModule/GameLimitActivity/View/LimitActivityView.h"

#include "Common/Singleton.h"
#include "GameModule/GameAudio/SoundManager.h"
#include "GameModule/GameLimitActivity/TimeDungeonModel.h"
#include "GameModule/GameLimitActivity/View/LimitCell.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const CCSize kTableSize(520, 380);
const CCSize kLimitActivityViewCellSize(500, 110);
}  // namespace

LimitActivityView::~LimitActivityView()
{
    CC_SAFE_RELEASE(m_pTable);
    releaseTipBoard();
}

bool LimitActivityView::init()
{
    if (!CCNode::init()) return false;
    m_pTable = CCTableViewEx::create(this, kTableSize);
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
    m_stages = stages;
    m_pTable->reloadData(true);
}

CCSize LimitActivityView::cellSizeForTable(CCTableViewEx*)
{
    return kLimitActivityViewCellSize;
}

unsigned int LimitActivityView::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_stages.size());
}

CCTableViewCell* LimitActivityView::tableCellAtIndex(CCTableViewEx* pTable, unsigned int uIndex)
{
    LimitCell* pCell = dynamic_cast<LimitCell*>(pTable->dequeueCell());
    if (!pCell) pCell = LimitCell::create();
    if (uIndex < m_stages.size()) pCell->setTimeDungeonData(m_stages[uIndex]);
    return pCell;
}

void LimitActivityView::scrollViewDidScroll(CCScrollViewEx*) {}

void LimitActivityView::scrollViewDidZoom(CCScrollViewEx*) {}

void LimitActivityView::tableCellTouched(CCTableViewEx*, CCTableViewCell* pCell)
{
    LimitCell* pStageCell = dynamic_cast<LimitCell*>(pCell);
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
