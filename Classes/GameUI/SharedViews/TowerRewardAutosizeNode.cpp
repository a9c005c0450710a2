/*
 * Builds a frame that fits itself around the content it is given. setContentDetail clears the old
 * tree, hangs the content in a lasting content node, then calls createWordBg and createNodeBg in
 * that order, since the frame takes in the word background made just before. The content node and
 * the title are created once in init and move from one frame to the next.
 */
#include "GameUI/SharedViews/TowerRewardAutosizeNode.h"

#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kTitleFontSize = 26;

// Takes the node from wherever it hangs, keeping its actions, before it moves.
void detach(CCNode* pNode)
{
    // addChild asserts on a node that still has a parent. The nodes passed here are held by a
    // member reference as well, so the removal does not free them.
    if (pNode->getParent()) pNode->removeFromParentAndCleanup(false);
}

}  // namespace

TowerRewardAutosizeNode::TowerRewardAutosizeNode() = default;

TowerRewardAutosizeNode::~TowerRewardAutosizeNode()
{
    CC_SAFE_RELEASE(m_pContentNode);
    CC_SAFE_RELEASE(m_pWordBg);
    CC_SAFE_RELEASE(m_pTitleLabel);
    CC_SAFE_RELEASE(m_pTitleHolder);
}

bool TowerRewardAutosizeNode::init()
{
    if (!CCNode::init()) return false;
    m_pContentNode = CCNode::create();
    m_pContentNode->retain();
    m_pTitleHolder = CCAlignNode::create();
    m_pTitleHolder->setAlignMode(kNodeAlignBottom);
    m_pTitleHolder->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pTitleHolder->retain();
    m_pTitleLabel = ComponentFactory::createLabelTTF("Title", CCPointZero, gDarkYellow, kTitleFontSize,
                                                     kCCTextAlignmentCenter);
    m_pTitleLabel->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pTitleLabel->retain();
    m_pTitleHolder->addChild(m_pTitleLabel);
    return true;
}

void TowerRewardAutosizeNode::setTitleStr(const std::string& strTitle)
{
    m_pTitleLabel->setString(strTitle.c_str());
}

void TowerRewardAutosizeNode::setContentDetail(CCNode* pContent)
{
    m_pContentNode->removeAllChildren();
    // Drops only this object's reference; the old word background still hangs in the old frame,
    // which goes with the children on the next line.
    setWordBg(nullptr);
    removeAllChildren();
    m_pNodeBg = nullptr;
    // Null content leaves the node empty, without frame or title, and with its last size.
    if (!pContent) return;
    m_pContentNode->addChild(pContent);
    const CCSize size = pContent->getContentSize();
    // Both background methods read the size from this node and not from the content, so it is set
    // before they run.
    m_pContentNode->setContentSize(size);
    pContent->setAnchorPoint(ccp(0.5f, 0.5f));
    pContent->setPosition(ccp(size.width / 2, size.height / 2));
    createWordBg();
    createNodeBg();
}

void TowerRewardAutosizeNode::setWordBg(CCScale9Sprite* pWordBg)
{
    retainInto(m_pWordBg, pWordBg);
}

void TowerRewardAutosizeNode::addSplitLines()
{
    const CCSize size = m_pWordBg->getContentSize();
    for (float fY : {size.height, 0.0f}) {
        CCScale9Sprite* pLine = ComponentFactory::createImage("split_line.png", size.width, 2);
        if (!pLine) continue;
        pLine->setAnchorPoint(ccp(0, 0.5f));
        pLine->setPosition(ccp(0, fY));
        m_pWordBg->addChild(pLine);
    }
}

void TowerRewardAutosizeNode::createWordBg()
{
    const CCSize size = m_pContentNode->getContentSize();
    // 70 higher than the content, which leaves 35 free above and below once the content is
    // centred.
    setWordBg(ComponentFactory::createImage("word_bg.png", size.width, size.height + 70));
    if (!m_pWordBg) return;
    detach(m_pContentNode);
    m_pContentNode->setAnchorPoint(ccp(0.5f, 0.5f));
    const CCSize bg = m_pWordBg->getContentSize();
    m_pContentNode->setPosition(ccp(bg.width / 2, bg.height / 2));
    m_pWordBg->addChild(m_pContentNode);
    addSplitLines();
}

void TowerRewardAutosizeNode::createNodeBg()
{
    const CCSize size = m_pContentNode->getContentSize();
    // Content of 500 x 190 asks for a 520 x 340 frame. The 260 high word background stands 20
    // above the bottom and ends at 280, so the title at 340 - 30 = 310 is centred in the 60 left
    // above it.
    m_pNodeBg = ComponentFactory::createImage("bg_chat.png", size.width + 20, size.height + 150);
    if (!m_pNodeBg) return;
    const CCSize frame = m_pNodeBg->getContentSize();
    setContentSize(frame);
    m_pNodeBg->setAnchorPoint(CCPointZero);
    addChild(m_pNodeBg);
    if (m_pWordBg) {
        detach(m_pWordBg);
        m_pWordBg->setAnchorPoint(ccp(0.5f, 0));
        m_pWordBg->setPosition(ccp(frame.width * 0.5f, 20));
        m_pNodeBg->addChild(m_pWordBg);
    }
    detach(m_pTitleHolder);
    m_pTitleHolder->setPosition(ccp(frame.width * 0.5f, frame.height - 30));
    m_pNodeBg->addChild(m_pTitleHolder);
}
