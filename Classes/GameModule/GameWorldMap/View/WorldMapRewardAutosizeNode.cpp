/*
 * Extends the shared reward frame with a star title, which it retains for its whole life and puts
 * on the background each time createNodeBg runs.
 */
#include "GameModule/GameWorldMap/View/WorldMapRewardAutosizeNode.h"

#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameModule/GameWorldMap/View/TipsBoardTitle.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kTitleLeftShift = 50.0f;
const float kTitleTopInset = 30.0f;
}  // namespace

WorldMapRewardAutosizeNode::~WorldMapRewardAutosizeNode()
{
    CC_SAFE_RELEASE(m_pTitle);
}

bool WorldMapRewardAutosizeNode::init()
{
    if (!TowerRewardAutosizeNode::init()) return false;
    m_pTitle = TipsBoardTitle::create();
    m_pTitle->retain();
    m_pTitle->setAnchorPoint(ccp(1, 0.5f));
    return true;
}

void WorldMapRewardAutosizeNode::createNodeBg()
{
    TowerRewardAutosizeNode::createNodeBg();
    // Both titles may still have a parent; ours must be free before it is added again.
    if (m_pTitleHolder->getParent()) m_pTitleHolder->removeFromParentAndCleanup(false);
    if (m_pTitle->getParent()) m_pTitle->removeFromParentAndCleanup(false);
    if (!m_pNodeBg) return;
    const CCSize frame = m_pNodeBg->getContentSize();
    // The anchor is the title's right edge, so on a 500 by 300 frame it ends at x 200, centred on
    // y 270.
    m_pTitle->setPosition(ccp(frame.width * 0.5f - kTitleLeftShift, frame.height - kTitleTopInset));
    m_pNodeBg->addChild(m_pTitle);
}
