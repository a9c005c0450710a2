/*
 * Lays out a chest's rewards in rows of four inside a floating board. setRewardsdList gets the
 * content height first, because cellPosition measures rows down from the top while node
 * coordinates start at the bottom. The finished node then goes to the retained frame.
 */
#include "GameModule/GameWorldMap/View/WorldMapRewardsBoard.h"

#include <algorithm>

#include "SharedModule/GameReward/RewardVo.h"
#include "GameModule/GameWorldMap/View/WorldMapRewardAutosizeNode.h"
#include "GameUI/SharedViews/WorldMapRwdComp.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kCellsPerRow = 4;
const float kContentWidth = 500.0f;
const float kCellSide = 80.0f;
const float kRowGap = 30.0f;
const float kCellPitch = 120.0f;
const float kRowMargin = 30.0f;
const float kShortRowCentre = 60.0f;

// Rounds up: 4 rewards give 7 / 4 = 1 row, 5 give 2, and none give 0.
int rowsFor(int nCount)
{
    return (nCount + kCellsPerRow - 1) / kCellsPerRow;
}
}  // namespace

WorldMapRewardsBoard::~WorldMapRewardsBoard()
{
    CC_SAFE_RELEASE(m_pContentNode);
}

bool WorldMapRewardsBoard::init()
{
    if (!FloatTouchBoard::init()) return false;
    m_pContentNode = WorldMapRewardAutosizeNode::create();
    m_pContentNode->retain();
    m_pContentNode->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pContentNode->setPosition(WinEnv::screenWinRect().center());
    getUIRootLayer()->addChild(m_pContentNode);
    setCheckNode(m_pContentNode);
    return true;
}

float WorldMapRewardsBoard::contentHeight(int nCount)
{
    const int nRows = rowsFor(nCount);
    // The gap lies only between rows, so 3 rows take 3 * 110 - 30 = 300. An empty list still gets
    // the height of one cell.
    return nRows <= 1 ? kCellSide : nRows * (kCellSide + kRowGap) - kRowGap;
}

CCPoint WorldMapRewardsBoard::cellPosition(int nIndex, int nCount, float fHeight)
{
    const int nRow = std::max(1, rowsFor(nIndex + 1));
    // This is the cell's bottom edge. With 5 rewards the height is 190, so the first row sits at
    // 110 and the second at 0.
    const float fY = fHeight - nRow * kCellSide - (nRow - 1) * kRowGap;
    // A single short row is centred in the width of four cells.
    const float fX = nCount <= kCellsPerRow - 1 ? (kCellsPerRow - nCount) * kShortRowCentre + kRowMargin + nIndex * kCellPitch
                                                : (nIndex % kCellsPerRow) * kCellPitch + kRowMargin;
    return ccp(fX, fY);
}

void WorldMapRewardsBoard::setRewardsdList(const std::vector<CRewardVo>& rewards)
{
    const int nCount = static_cast<int>(rewards.size());
    const float fHeight = contentHeight(nCount);
    CCNode* pNode = CCNode::create();
    pNode->setContentSize(CCSize(kContentWidth, fHeight));
    for (int i = 0; i < nCount; ++i) {
        WorldMapRwdComp* pCell = WorldMapRwdComp::create();
        // Positions are the cells' bottom left corners, so the anchor must be there too.
        pCell->setAnchorPoint(CCPointZero);
        pCell->setRewardsDetail(rewards[i]);
        pCell->setPosition(cellPosition(i, nCount, fHeight));
        pNode->addChild(pCell);
    }
    m_pContentNode->setContentDetail(pNode);
}
