// The sweep result blocks and the drop slots of the info panel.

#include "ChallengeWorld.h"

#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameWorldMap/View/MissionDropItemComponent.h"
#include "GameModule/GameWorldMap/View/SweepFinishNode.h"
#include "GameModule/GameWorldMap/View/SweepRewardNode.h"
#include "GameUI/Component/GoodsIcon.h"
#include "cocos-ext.h"

// Checks the building blocks of the sweep screens one by one: the reward block with its grid of
// icons, the closing block with its turning light, and the drop slot of the info panel. Most
// checks compare exact sizes and positions, so a change of layout shows up here first. The timed
// checks need the node in the running scene, because its entry starts the actions that the harness
// then advances.
USING_NS_CC;
using namespace cocos2d::ui;

namespace {

class SweepNodesTest : public ChallengeWorld
{
protected:
    // Puts the sprite frames into the shared cache before a test builds its first node.
    SweepNodesTest()
    {
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/Map/SweepResult0.plist");
    }
    // The returned node is autoreleased and has no other owner, so a test that steps frames must
    // retain it or add it to the scene first.
    SweepRewardNode* makeNode(const std::vector<MapProtocol::RewardVO>& rewards)
    {
        SweepRewardNode* pNode = new SweepRewardNode();
        pNode->init();
        pNode->autorelease();
        pNode->setRewardListAdvance(rewards);
        return pNode;
    }
};

// With no rewards the icon area still keeps one row of 80, and the frame adds 40 to it, which
// makes 120.
TEST_F(SweepNodesTest, AnEmptyBlockIsOneRowHighWithItsFrameAround)
{
    SweepRewardNode* pNode = makeNode({});
    EXPECT_TRUE(pNode->getIconNode()->getContentSize().equals(CCSize(570, 80)));
    EXPECT_TRUE(pNode->getBgNode()->getContentSize().equals(CCSize(570, 120)));
    EXPECT_TRUE(pNode->getContentSize().equals(CCSize(570, 120)));
    EXPECT_EQ(pNode->getIcons()->count(), 0u);
    pNode->setTitle("Fight 1");
    EXPECT_STREQ(pNode->getTitleLabel()->getString(), "Fight 1");
    EXPECT_TRUE(pNode->getTitleLabel()->getPosition().equals(ccp(25, 60)));
}

// Four icons fit in a row, 100 apart from x = 130, so the fifth starts a second row. Height grows
// by 100 a row: 80 + 100 = 180, and 220 with the frame. As y points up, the first row sits at 100
// and the last at 0.
TEST_F(SweepNodesTest, FiveRewardsMakeTwoRowsFilledFromTheTop)
{
    SweepRewardNode* pNode = makeNode({sweepReward(21001, 2, 0), sweepReward(30001, 1, 1, 3), sweepReward(0, 500, 2), sweepReward(0, 20, 3),
                                       sweepReward(0, 6, 9)});
    EXPECT_TRUE(pNode->getIconNode()->getContentSize().equals(CCSize(570, 180)));
    EXPECT_TRUE(pNode->getContentSize().equals(CCSize(570, 220)));
    ASSERT_EQ(pNode->getIcons()->count(), 5u);
    const CCPoint expected[] = {ccp(130, 100), ccp(230, 100), ccp(330, 100), ccp(430, 100), ccp(130, 0)};
    for (unsigned int i = 0; i < 5; ++i) {
        CCNode* pIcon = static_cast<CCNode*>(pNode->getIcons()->objectAtIndex(i));
        EXPECT_TRUE(pIcon->getPosition().equals(expected[i])) << i;
    }
}

TEST_F(SweepNodesTest, EachRewardKindShowsItsGoodsAndKindsWithoutOneAreLoggedAndLeftOut)
{
    // Kinds 0 and 1 show the goods named by their id, while the other kinds that show something
    // ignore the id and map to a fixed one, such as kind 4 to goods 2. A shown id of 0 stands for
    // no goods at all, which also covers kind 0 with the unknown id 99999.
    const struct
    {
        int m_nKind;
        int m_nGoodsId;
        int m_nShownBaseId;
    } cases[] = {
        {0, 21001, 21001}, {1, 30001, 30001}, {2, 0, 1}, {3, 0, 3}, {4, 0, 2}, {6, 0, 4}, {8, 0, 5}, {9, 0, 6},
        {5, 0, 0},         {7, 0, 0},         {14, 10001, 0}, {15, 0, 0}, {0, 99999, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_nKind);
        Goods* pGoods = SweepRewardNode::createRewardGoods(sweepReward(c.m_nGoodsId, 7, c.m_nKind, 2));
        if (c.m_nShownBaseId == 0) {
            EXPECT_EQ(pGoods, nullptr);
            continue;
        }
        ASSERT_NE(pGoods, nullptr);
        EXPECT_EQ(pGoods->getGoodsVo()->getBaseId(), c.m_nShownBaseId);
        EXPECT_EQ(pGoods->getCount(), 7);
        if (c.m_nKind == 1) {
            // The last argument of sweepReward is the star level, checked here for equipment only;
            // the cast is valid because kind 1 creates an EquipMo.
            EXPECT_EQ(static_cast<EquipMo*>(pGoods)->getStarLevel(), 2);
        }
    }
    m_harness.captureLog().clear();
    // The refused kinds stand on both sides of a good one, so the single icon shows that a refusal
    // neither stops the list nor leaves a gap in it.
    SweepRewardNode* pNode = makeNode({sweepReward(0, 1, 5), sweepReward(21001, 1, 0), sweepReward(0, 1, 7)});
    EXPECT_EQ(pNode->getIcons()->count(), 1u);
    EXPECT_TRUE(logged("reward kind 5"));
    EXPECT_TRUE(logged("reward kind 7"));
}

TEST_F(SweepNodesTest, IconsPopInOneAfterAnotherOnEntry)
{
    SweepRewardNode* pNode = makeNode({sweepReward(21001, 1, 0), sweepReward(21002, 1, 0), sweepReward(21003, 1, 0)});
    // Keeps the node alive past removeFromParent(), so that its children can still be counted
    // afterwards.
    pNode->retain();
    CCDirector::sharedDirector()->getRunningScene()->addChild(pNode);
    auto visible = [pNode](unsigned int i) { return static_cast<CCNode*>(pNode->getIcons()->objectAtIndex(i))->isVisible(); };
    m_harness.step(1);
    EXPECT_TRUE(visible(0));
    EXPECT_FALSE(visible(1));
    EXPECT_FALSE(visible(2));
    // Icons follow each other about 0.1 seconds apart: the first shows at once, the second by 0.11
    // and the third by 0.21.
    m_harness.advance(0.11);
    EXPECT_TRUE(visible(1));
    EXPECT_FALSE(visible(2));
    m_harness.advance(0.1);
    EXPECT_TRUE(visible(2));
    // Leaving the scene empties the block.
    pNode->removeFromParent();
    EXPECT_EQ(pNode->getChildrenCount(), 0u);
    pNode->release();
}

TEST_F(SweepNodesTest, FinishLightShowsAfterItsDelayAndTurns)
{
    SweepFinishNode* pNode = new SweepFinishNode();
    ASSERT_TRUE(pNode->init());
    pNode->autorelease();
    EXPECT_TRUE(pNode->getContentSize().equals(CCSize(570, 160)));
    CCDirector::sharedDirector()->getRunningScene()->addChild(pNode);
    // Still hidden after 0.3 seconds and shown by 0.5, so the delay ends between the two.
    m_harness.advance(0.3);
    EXPECT_FALSE(pNode->getLight()->isVisible());
    EXPECT_FALSE(pNode->getContent()->isVisible());
    m_harness.advance(0.2);
    EXPECT_TRUE(pNode->getLight()->isVisible());
    EXPECT_TRUE(pNode->getContent()->isVisible());
    m_harness.advance(1.2);
    // The wide tolerance allows for the delay's end falling somewhere between the checks and for
    // whole frames. The content must by then be back at its normal scale.
    EXPECT_NEAR(pNode->getLight()->getRotation(), -180, 20);
    EXPECT_FLOAT_EQ(pNode->getContent()->getScale(), 1.0f);
    pNode->removeFromParent();
}

TEST_F(SweepNodesTest, DropSlotShowsItsGoodsAndIsNeverHitWhileHidden)
{
    ImageView* pSlot = ImageView::create();
    // Makes the widget keep the size set next instead of taking it from its image, of which it has
    // none; the hit test depends on that size.
    pSlot->ignoreContentAdaptWithSize(false);
    pSlot->setSize(CCSize(84, 84));
    pSlot->setPosition(ccp(200, 200));
    MissionDropItemComponent* pDrop = MissionDropItemComponent::create(pSlot, 1);
    ItemMo* pItem = ItemMo::create(21001);
    pDrop->setGoodsDetail(pItem);
    EXPECT_EQ(pDrop->getGoodsDetail(), pItem);
    ASSERT_NE(pDrop->getGoodsIcon(), nullptr);
    EXPECT_EQ(pDrop->getGoodsIcon()->getParent() != nullptr, true);
    EXPECT_TRUE(pDrop->isHitOnItem(ccp(200, 200)));
    // The slot is 84 wide around x = 200 and so reaches to 242, which leaves 300 outside.
    EXPECT_FALSE(pDrop->isHitOnItem(ccp(300, 200)));
    // The same point that hit before must now miss, so a hidden slot cannot open a goods card.
    pDrop->setCompVisible(false);
    EXPECT_FALSE(pDrop->isHitOnItem(ccp(200, 200)));

    // A new goods replaces the icon.
    GoodsIcon* pOld = pDrop->getGoodsIcon();
    // Without this reference the old icon could be destroyed on replacement, and asking for its
    // parent would read freed memory.
    pOld->retain();
    pDrop->setGoodsDetail(EquipMo::create(30001));
    EXPECT_EQ(pOld->getParent(), nullptr);
    EXPECT_NE(pDrop->getGoodsIcon(), pOld);
    pOld->release();
}

}  // namespace
