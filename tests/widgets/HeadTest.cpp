// Framed heads, heads with name and stars, and the team heads of lists and friend rows.

#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Component/StarSmallListForHead.h"
#include "GameUI/Component/TeamHeadsUI.h"
#include "WidgetWorld.h"

#include <gtest/gtest.h>

// Checks the framed head, the extended head with name and stars, and the team heads built from a
// TeamHeadsVo. Heads start empty and are filled by setters, while team heads are filled on
// creation and can be filled again. The tests follow what happens to the image, frame and marks
// when a value is replaced, and who holds a reference to a head's tag object.
USING_NS_CC;

namespace {

class HeadTest : public ::testing::Test
{
protected:
    HeadTest() : m_world(m_harness) {}

    static TeamHeadsVo* headVo(int nBaseId, int nQualityGrade, bool bBattle)
    {
        TeamHeadsVo* pVo = TeamHeadsVo::create();
        pVo->setBaseId(nBaseId);
        pVo->setQuality(nQualityGrade);
        pVo->setIsBattle(bBattle);
        return pVo;
    }

    // Has to come before m_world, which is constructed from it.
    cocos2d::testing::Harness m_harness;
    WidgetWorld m_world;
};

TEST_F(HeadTest, HeadFramesByQualityNumberOverItsImage)
{
    Head* pHead = Head::create();
    m_world.getScene()->addChild(pHead);
    // -1 means that no quality has been set. 0 could not serve for that, as it has a frame of its
    // own.
    EXPECT_EQ(pHead->getQuality(), -1);
    // Quality 6 has its own frame here, whereas IconParts::qualityFrameName falls back to the
    // first one for it.
    const struct
    {
        int nQuality;
        const char* pszFrame;
    } rows[] = {{0, "position_bg.png"}, {1, "quality_1.png"}, {5, "quality_5.png"}, {6, "head_frame.png"},
                {9, "quality_1.png"}};
    pHead->setHeadId(10002);
    for (const auto& row : rows) {
        pHead->setQuality(row.nQuality);
        EXPECT_EQ(frameNameOf(pHead->getFrame()), row.pszFrame);
        // Each new frame must replace the old one. If the frame of quality 1 were left behind, the
        // last row would count two.
        EXPECT_EQ(countChildrenWithFrame(pHead, row.pszFrame), 1);
    }
    EXPECT_NE(pHead->getImage()->getTextureFilePath().find("android/ui/head/10002.png"), std::string::npos);
    // Frame and image are centred on the head's own position.
    EXPECT_EQ(pHead->getImage()->getPosition(), CCPointZero);
    EXPECT_EQ(pHead->getFrame()->getPosition(), CCPointZero);

    // Id 0 removes the image and leaves the frame as the only child.
    pHead->setHeadId(0);
    EXPECT_EQ(pHead->getImage(), nullptr);
    EXPECT_EQ(pHead->getHeadId(), 0);
    EXPECT_EQ(pHead->getChildrenCount(), 1u);
}

TEST_F(HeadTest, TagIsKeptUntilReplacedOrTheHeadGoes)
{
    // Made with new, so the test owns one reference to each object. A count of 2 therefore means
    // that the head holds one as well.
    CCObject* pFirst = new CCObject();
    CCObject* pSecond = new CCObject();
    {
        Head* pHead = Head::create();
        pHead->retain();
        // This setTag takes an object, unlike the integer tag of a plain CCNode.
        pHead->setTag(pFirst);
        EXPECT_EQ(pFirst->retainCount(), 2u);
        pHead->setTag(pSecond);
        EXPECT_EQ(pFirst->retainCount(), 1u);
        EXPECT_EQ(pHead->getTag(), pSecond);
        pHead->release();
        // Releasing undoes only the test's own retain. The reference from create goes when the
        // pool is drained, and only then is the head destroyed and its tag let go.
        m_harness.drainPool();
    }
    EXPECT_EQ(pSecond->retainCount(), 1u);
    pFirst->release();
    pSecond->release();
}

TEST_F(HeadTest, HeadExtCarriesNameAndOneStarRowOnItsImage)
{
    HeadExt* pHead = HeadExt::create();
    // The id comes first because the star row is attached to the image, which does not exist
    // before then.
    pHead->setHeadId(10001);
    pHead->setQuality(2);
    pHead->setHeadStar(3);
    pHead->setHeadStar(2);
    CCSprite* pImage = pHead->getImage();
    // Two calls to setHeadStar leave one row, so the second replaces the first.
    ASSERT_EQ(pImage->getChildrenCount(), 1u);
    EXPECT_EQ(pHead->getStarRow()->getStarCount(), 2u);
    EXPECT_EQ(pHead->getStarRow()->getPosition(), CCPoint(72 * 0.2f, 72 * 0.93f));

    pHead->setHeadName("Ember Fox");
    ASSERT_NE(pHead->getNameLabel(), nullptr);
    // The image is 72 points high and centred on the head, so -68.4 places the name below its
    // lower edge at -36.
    EXPECT_EQ(pHead->getNameLabel()->getPosition(), CCPoint(0, -0.95f * 72));
    EXPECT_EQ(pHead->getNameLabel()->getColor().r, 204);
    pHead->showHeadName(false);
    EXPECT_FALSE(pHead->getNameLabel()->isVisible());
}

// The second argument of create decides how the base id is read: false looks up a hero and uses
// its head icon, true takes the id as that of the image.
TEST_F(HeadTest, TeamHeadTakesItsImageFromTheHeroOrItsOwnId)
{
    // A hero id: its head icon in the frame of grade 3.
    TeamHeadsUI* pHero = TeamHeadsUI::create(headVo(10003, 3, false), false);
    ASSERT_NE(pHero, nullptr);
    EXPECT_NE(pHero->getHeadImage()->getTextureFilePath().find("android/ui/head/10003.png"), std::string::npos);
    EXPECT_EQ(frameNameOf(pHero->getQualityFrame()), "quality_3.png");
    EXPECT_EQ(pHero->getContentSize(), CCSize(80, 80));
    EXPECT_EQ(pHero->getHeadImage()->getPosition(), CCPoint(40, 40));
    EXPECT_EQ(pHero->getOnFormation(), nullptr);

    // A head image id, on the formation; a grade without a frame shows grade 1.
    TeamHeadsUI* pFriend = TeamHeadsUI::create(headVo(10002, 42, true), true);
    EXPECT_NE(pFriend->getHeadImage()->getTextureFilePath().find("android/ui/head/10002.png"), std::string::npos);
    EXPECT_EQ(frameNameOf(pFriend->getQualityFrame()), "quality_1.png");
    ASSERT_NE(pFriend->getOnFormation(), nullptr);
    EXPECT_TRUE(pFriend->getOnFormation()->isVisible());
    // Filled again off the formation, the earlier mark is hidden.
    pFriend->initCommon(headVo(10002, 1, false), true);
    // The mark is hidden, not removed, so after a refill its visibility has to be tested and not
    // just the pointer.
    EXPECT_FALSE(pFriend->getOnFormation()->isVisible());

    // A hero id without a row: an empty image, logged.
    TeamHeadsUI* pUnknown = TeamHeadsUI::create(headVo(55555, 1, false), false);
    ASSERT_NE(pUnknown, nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("id = 55555 has no hero"));
}

TEST_F(HeadTest, TeamHeadGreysAndMarksSoulStones)
{
    TeamHeadsUI* pHead = TeamHeadsUI::create(headVo(10001, 1, false), false);
    pHead->highLight();
    // The grey cover is made by the first greyLight call. After that it is only hidden and shown
    // again.
    EXPECT_EQ(pHead->getGrey(), nullptr);
    pHead->greyLight();
    ASSERT_NE(pHead->getGrey(), nullptr);
    EXPECT_TRUE(pHead->getGrey()->isVisible());
    pHead->highLight();
    EXPECT_FALSE(pHead->getGrey()->isVisible());
    pHead->greyLight();
    EXPECT_TRUE(pHead->getGrey()->isVisible());

    TeamHeadsUI* pStone = TeamHeadsUI::createWithSoulStone(headVo(10001, 2, false));
    ASSERT_NE(pStone->getSoulStone(), nullptr);
    EXPECT_EQ(pStone->getSoulStone()->getAnchorPoint(), CCPoint(0.3f, 0.2f));
    EXPECT_EQ(pStone->getSoulStone()->getZOrder(), 5);
}

}  // namespace
