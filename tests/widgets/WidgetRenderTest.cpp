// The shipped pictures of icons, heads, star rows and friend rows draw on screen.

#include "CCOffscreenRenderer.h"
#include "support/RenderChecks.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameFriend/FriendElementVo.h"
#include "GameModule/GameFriend/FriendManager.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameMail/View/CCFriendTable.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Component/TeamHeadsUI.h"
#include "WidgetWorld.h"

#include <gtest/gtest.h>

USING_NS_CC;

namespace {

using testsupport::expectDrawnAt;

class WidgetRenderTest : public ::testing::Test
{
protected:
    WidgetRenderTest() : m_world(m_harness) {}

    // Puts a node at a scene position. The checks in the test are offsets from the positions given
    // here.
    void place(CCNode* pNode, float fX, float fY)
    {
        pNode->setPosition(CCPoint(fX, fY));
        m_world.getScene()->addChild(pNode);
    }

    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

TEST_F(WidgetRenderTest, IconsHeadsStarsAndFriendRowsDraw)
{
    ItemMo* pStone = ItemMo::create(20001);
    // The count is drawn over the icon's lower right: the check at (128, 472) lies 28 points right
    // of and 28 below the icon's position.
    pStone->setCount(12);
    place(GoodsIcon::create(pStone), 100, 500);

    TeamHeadsVo* pHeadVo = TeamHeadsVo::create();
    pHeadVo->setBaseId(10002);
    pHeadVo->setQuality(3);
    pHeadVo->setIsBattle(true);
    place(TeamHeadsUI::create(pHeadVo, false), 200, 460);

    StarQualityComp* pStars = StarQualityComp::create();
    pStars->setStarCount(4);
    place(pStars, 400, 500);

    HeadCompForTeamPet* pPetHead = HeadCompForTeamPet::create();
    HeadIconData* pHeadData = HeadIconData::create();
    pHeadData->setIconId(10001);
    pHeadData->setQuality(2);
    pHeadData->setStarCount(3);
    pHeadData->setGenre(1);
    // The bar is checked at (620, 456), 20 points right of and 4 below the position of this head.
    pHeadData->setRiseStonePercent(0.5f);
    pPetHead->setHeadDetail(pHeadData);
    place(pPetHead, 600, 460);

    FriendElementVo* pFriend = FriendElementVo::create();
    // The id needs more than 32 bits. Cut to 32 it would be 1, and the row would not find its
    // friend.
    pFriend->m_lPlayerId = 0x300000001LL;
    pFriend->m_nHeadIconId = 10003;
    pFriend->m_nLevel = 7;
    pFriend->m_strName = "Mira";
    // The table is given ids only, so the friend must be in the manager's list before the table is
    // made from them.
    Singleton<FriendManager>::instance()->putFriendVo(FriendManager::kListFriends, pFriend);
    std::vector<long long> ids{pFriend->m_lPlayerId};
    place(CCFriendTable::create(ids, CCSize(324, 116)), 500, 100);
    m_harness.step();

    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // The icon and its count, the team head, the stars, the row's head and its plate.
    expectDrawnAt(image, 100, 500);
    expectDrawnAt(image, 128, 472);
    expectDrawnAt(image, 240, 460);
    expectDrawnAt(image, 640, 500);
    // The soul-stone bar under the head.
    expectDrawnAt(image, 620, 456);
    // A star's middle: the row's middle may fall between two star shapes.
    CCNode* pFirstStar = static_cast<CCNode*>(pStars->getChildren()->objectAtIndex(0));
    // The middle of the first star is converted from the star's own space to the scene's, so this
    // check holds wherever the row places its stars.
    const CCPoint starMiddle = pFirstStar->convertToWorldSpace(
        ccp(pFirstStar->getContentSize().width / 2, pFirstStar->getContentSize().height / 2));
    expectDrawnAt(image, static_cast<int>(starMiddle.x), static_cast<int>(starMiddle.y));
    // The friend row stands at (500, 100) and is 116 high, so 58 is half its height, level with
    // the middle of the head.
    expectDrawnAt(image, 500 + 58, 100 + 58);
    expectDrawnAt(image, 500 + 250, 100 + 20);
    // Between the icon and the head nothing is drawn.
    const ccColor4B gap = image.pixelAt(170, 500);
    // The three channels add up to 0 only when each is 0, that is, pure black. This shows that the
    // background is left empty, so the hits above come from the widgets.
    EXPECT_EQ(gap.r + gap.g + gap.b, 0);
}

}  // namespace
