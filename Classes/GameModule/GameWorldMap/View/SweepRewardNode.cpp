/*
 * Builds one block of reward icons with a title and animates it when it enters the scene.
 * setRewardListAdvance turns rewards into goods and goods into icons, then drawBgNode wraps them
 * in a frame and creates the title label, which setTitle fills. The icons are also kept in
 * m_pIcons, which playDropListAction walks on entry to reveal them one by one. The list therefore
 * has to be set before the node is added to a running parent, or there is nothing to animate.
 */
#include "GameModule/GameWorldMap/View/SweepRewardNode.h"

#include <cmath>

#include "Common/Units/ColorUtils.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "GameUI/Component/ComponentFactory.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kWidth = 570;
const int kIconsPerRow = 4;
const float kRowHeight = 100;
const float kFirstIconX = 130;
const float kIconStep = 100;
const float kEmptyHeight = 80;
// Room above and below the icons for the title and the lines.
const float kFrameExtra = 40;
const float kIconPop = 0.1f;
// Kinds above this have no goods to show.
const int kLastShownKind = kRewardStamina;

}  // namespace

SweepRewardNode::~SweepRewardNode()
{
    CC_SAFE_RELEASE(m_pIcons);
}

bool SweepRewardNode::init()
{
    if (!CCNode::init()) return false;
    m_pIcons = CCArray::create();
    // CCArray::create returns an autoreleased array; the destructor gives this reference back.
    m_pIcons->retain();
    return true;
}

Goods* SweepRewardNode::createRewardGoods(const MapProtocol::RewardVO& reward)
{
    Goods* pGoods = nullptr;
    if (reward.rewardType == kRewardEquip) {
        EquipMo* pEquip = EquipMo::create(reward.goodsId);
        if (pEquip) pEquip->setStarLevel(static_cast<signed char>(reward.starLevel));
        pGoods = pEquip;
    } else {
        // A kind outside the shown range gets base id 0 and is refused below together with ids
        // that getBaseIdByKind can't resolve.
        const int nBaseId = reward.rewardType >= kRewardItem && reward.rewardType <= kLastShownKind
                                ? RewardManager::getBaseIdByKind(reward.rewardType, reward.goodsId)
                                : 0;
        if (nBaseId <= 0) {
            CCLog("SweepRewardNode: reward kind %d (goods %d) has nothing to show", reward.rewardType, reward.goodsId);
            return nullptr;
        }
        pGoods = ItemMo::create(nBaseId);
    }
    // An equipment id for which create returns null arrives here as null and is returned as such;
    // the caller leaves it out.
    if (pGoods) pGoods->setCount(reward.count);
    return pGoods;
}

void SweepRewardNode::setRewardListAdvance(const std::vector<MapProtocol::RewardVO>& rewards)
{
    removeAllChildrenWithCleanup(true);
    // The old background and label were children and may be gone now, so the pointers are cleared
    // before drawBgNode tests them.
    m_pBgNode = nullptr;
    m_pTitleLabel = nullptr;
    // Lets the list be set on a node whose init was not called.
    if (!m_pIcons) init();
    m_pIcons->removeAllObjects();
    m_pIconNode = CCNode::create();

    std::vector<Goods*> goods;
    for (const MapProtocol::RewardVO& reward : rewards)
        if (Goods* pGoods = createRewardGoods(reward)) goods.push_back(pGoods);
    // The division is done in float so that a partly filled row counts: 5 goods give 1.25, rounded
    // up to 2 rows.
    const int nRows = static_cast<int>(std::ceil(goods.size() / static_cast<float>(kIconsPerRow)));
    // One row is 80 high and two are 180: 100 per row less the 20 gap that the last row doesn't
    // need.
    const float fHeight = nRows == 0 ? kEmptyHeight : kRowHeight * nRows - 20;
    m_pIconNode->setContentSize(CCSize(kWidth, fHeight));
    for (std::size_t i = 0; i < goods.size(); ++i) {
        GoodsIcon* pIcon = GoodsIcon::create(goods[i]);
        if (!pIcon) continue;
        m_pIcons->addObject(pIcon);
        pIcon->setAnchorPoint(ccp(0, 0));
        // With 6 goods the height is 180, and the icon at index 5 lands in column 1 of the second
        // row, at x 230 and y 0; the first row sits at y 100.
        pIcon->setPosition(ccp(kFirstIconX + kIconStep * (i % kIconsPerRow),
                               fHeight - 80 - kRowHeight * (i / kIconsPerRow)));
        m_pIconNode->addChild(pIcon);
    }
    drawBgNode();
}

void SweepRewardNode::drawBgNode()
{
    if (m_pBgNode) m_pBgNode->removeFromParentAndCleanup(true);
    m_pBgNode = CCNode::create();
    const CCSize iconSize = m_pIconNode ? m_pIconNode->getContentSize() : CCSize(kWidth, kEmptyHeight);
    const float fWidth = iconSize.width;
    const float fHeight = iconSize.height;
    const CCSize frame(fWidth, fHeight + kFrameExtra);

    if (CCNode* pImage = ComponentFactory::createImage("word_bg.png", frame.width, frame.height)) {
        pImage->setAnchorPoint(ccp(0, 0));
        // One line on the top edge and one on the bottom; the anchor at half height centres each
        // on its edge.
        for (float fLineY : {frame.height, 0.0f}) {
            if (CCNode* pLine = ComponentFactory::createImage("split_line.png", fWidth, 2)) {
                pLine->setAnchorPoint(ccp(0, 0.5f));
                pLine->setPosition(ccp(0, fLineY));
                pImage->addChild(pLine);
            }
        }
        m_pBgNode->addChild(pImage);
    } else {
        CCLog("SweepRewardNode: sprite frame word_bg.png is not loaded");
    }
    m_pBgNode->setContentSize(frame);
    if (m_pIconNode) {
        m_pIconNode->removeFromParentAndCleanup(false);
        m_pIconNode->setAnchorPoint(ccp(0, 0));
        // Half of the extra 40 goes below the icons, which leaves the other 20 above them.
        m_pIconNode->setPosition(ccp(0, 20));
        m_pBgNode->addChild(m_pIconNode);
    }
    if (m_pTitleLabel) m_pTitleLabel->removeFromParentAndCleanup(true);
    // The title stands left of the first icon, which starts at x 130. For one row the frame is 120
    // high and the title sits at 60, its middle; for two rows it is at 160 of 220, level with the
    // upper row.
    m_pTitleLabel = ComponentFactory::createLabelTTF("", ccp(25, frame.height - 60), gDarkYellow, 20, kCCTextAlignmentLeft);
    m_pTitleLabel->setAnchorPoint(ccp(0, 0.5f));
    m_pBgNode->addChild(m_pTitleLabel);

    // The centre anchor makes the scaling in playDropListAction spread from the middle; the
    // position offsets it so that the frame still starts at the node's origin.
    m_pBgNode->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pBgNode->setPosition(ccp(frame.width / 2, frame.height / 2));
    addChild(m_pBgNode);
    setContentSize(frame);
}

void SweepRewardNode::setTitle(const std::string& strTitle)
{
    if (m_pTitleLabel) m_pTitleLabel->setString(strTitle.c_str());
}

void SweepRewardNode::onEnter()
{
    CCNode::onEnter();
    playDropListAction();
}

void SweepRewardNode::onExit()
{
    removeAllChildrenWithCleanup(true);
    // These three point to nodes held only through the child tree just removed, so they must not
    // outlast it.
    m_pBgNode = nullptr;
    m_pIconNode = nullptr;
    m_pTitleLabel = nullptr;
    stopAllActions();
    CCNode::onExit();
}

void SweepRewardNode::playDropListAction()
{
    if (m_pBgNode)
        m_pBgNode->runAction(CCSequence::create(CCScaleTo::create(0.02f, 1.03f), CCScaleTo::create(0.02f, 0.97f),
                                                CCScaleTo::create(0.02f, 1.0f), nullptr));
    if (!m_pIcons) return;
    for (unsigned int i = 0; i < m_pIcons->count(); ++i) {
        CCNode* pIcon = static_cast<CCNode*>(m_pIcons->objectAtIndex(i));
        pIcon->setVisible(false);
        // The delay grows by 0.1 s per icon: the first shows at once, the third after 0.2 s. The
        // call passes the icon itself to delayTimeNodeAction, so one method serves the whole list.
        pIcon->runAction(CCSequence::create(CCDelayTime::create(kIconPop * i),
                                            CCCallFuncN::create(this, callfuncN_selector(SweepRewardNode::delayTimeNodeAction)),
                                            nullptr));
    }
}

void SweepRewardNode::delayTimeNodeAction(CCNode* pIcon)
{
    pIcon->setVisible(true);
    if (GoodsIcon* pGoodsIcon = dynamic_cast<GoodsIcon*>(pIcon)) pGoodsIcon->playScaleAction(kIconPop);
}
