// The home screen's hero figures: which unit stands in which box, with which name and stars, the rebuilds,
// and the taps that play the attack and the voice; and the figure's name plate.

#include <cstdlib>
#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "GameUI/SharedViews/GameUnitWithStar.h"
#include "GameModule/GameMainUI/View/MainUIPanel.h"
#include "GameModule/GameMainUI/View/MainUIView.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "HomeScreenFixture.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/RenderChecks.h"
#include "UILayout.h"
#include "testing/TouchDriver.h"

// Gives the home screen formation strings and reads back which figure stands in each of its five
// boxes. An entry holds a site, an id and a last number, 0 for the king and 2 for the heroes here,
// and entries are joined by #. The king takes box 1, and owned heroes fill boxes 2 to 5 in site
// order. A formation set before enterHome() is stood on entry; later ones are taken up by
// addTouchDelegate() or by the add-pet notification while the view is in the scene graph.
USING_NS_CC;
USING_NS_CC_EXT;

namespace {

// Above 32 bits, so the king's site and sounds go by the whole id.
const long long kPlayerId = 4294967297LL;
// The id is 2^32 + 1, so any place that cut it to 32 bits would see 1 and fail to match the king.
const std::string kPlayer = std::to_string(kPlayerId);

class HomeFiguresTest : public HomeScreenTest
{
protected:
    // Runs before the test's own body, so the id is in place by the time a formation names it and
    // the view is entered.
    HomeFiguresTest() { testsupport::updateOwnAttributes({{1005, kPlayerId}}); }

    // The figure standing in a box (1 to 5), or null.
    GameUnitWithStar* inBox(MainUIView* pView, int nBox)
    {
        // Boxes are numbered from 1 here but indexed from 0 in the view. An empty box may have no
        // node array at all or one without entries; both give null, as does a first node of
        // another type.
        CCArray* pNodes = pView->getModelBox(nBox - 1)->getNodes();
        return pNodes && pNodes->count() > 0 ? dynamic_cast<GameUnitWithStar*>(pNodes->objectAtIndex(0)) : nullptr;
    }
    std::string nameIn(MainUIView* pView, int nBox)
    {
        GameUnitWithStar* pFigure = inBox(pView, nBox);
        // An empty box yields a readable text, so a wrong formation fails the comparison and does
        // not dereference null.
        return pFigure ? pFigure->getNameLabel()->getString() : "<empty>";
    }
    // A point inside the figure's rectangle, in world space.
    static CCPoint pointOn(GameUnitWithStar* pFigure)
    {
        // The unit rectangle is in the figure's own space; the conversion brings in the figure's
        // scale and the box's position, so the point is right for a king at 1.1 and a hero at 1.0.
        const CCRect rect = pFigure->getUnitRect();
        return pFigure->convertToWorldSpace(ccp(rect.getMidX(), rect.getMidY()));
    }
    static std::string movementOf(GameUnitWithStar* pFigure)
    {
        return pFigure->getBodyArmature()->getAnimation()->getCurrentMovementID();
    }
    // Owns heroes 10001 to 10000 + n with server ids 2000001 onwards.
    static void ownHeroes(int nCount)
    {
        std::vector<PetProtocol::PetVO> pets(nCount);
        for (int i = 0; i < nCount; ++i) {
            pets[i].present = 1;
            pets[i].baseId = 10001 + i;
            pets[i].petId = 2000001 + i;
            // Three models are shared in turn: the fourth hero, i = 3, gets 10001 again. Base ids
            // and server ids both rise by one per hero, so hero n is 10000 + n and 2000000 + n.
            pets[i].modelId = 10001 + i % 3;
            pets[i].qualityIdentity = 1;
            pets[i].star = 1;
        }
        Singleton<PetEnlistManager>::instance()->respUpgradeAllPetRecruited(pets);
    }
};

TEST_F(HomeFiguresTest, TheKingStandsInTheFirstBoxAndTheHeroesInSiteOrder)
{
    setFormation("11_2000001_2#22_" + kPlayer + "_0#33_2000002_2");
    MainUIView* pView = enterHome();
    EXPECT_EQ(nameIn(pView, 1), "Ava+1");
    EXPECT_EQ(nameIn(pView, 2), "Ember Fox+2");
    EXPECT_EQ(nameIn(pView, 3), "Stone Golem+2");
    EXPECT_EQ(inBox(pView, 4), nullptr);
    EXPECT_EQ(inBox(pView, 5), nullptr);
    // The ids follow the sites 11, 22, 33, not the boxes, so the king comes second although he
    // stands in box 1. Heroes are listed by base id, not by the server id in the formation.
    EXPECT_EQ(pView->getFigureIds(), (std::vector<long long>{10001, kPlayerId, 10002}));
    EXPECT_FLOAT_EQ(inBox(pView, 1)->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(inBox(pView, 2)->getScale(), 1.0f) << "modelSize 1000";
    // Standing the figures on entry uses up the panel's changed flag; left up, it would cause
    // another rebuild for the same formation.
    EXPECT_FALSE(Singleton<MainUIPanel>::instance()->getModelListChanged());
}

TEST_F(HomeFiguresTest, WithoutTheKingTheFirstBoxStaysEmpty)
{
    setFormation("11_2000001_2#33_2000002_2");
    MainUIView* pView = enterHome();
    EXPECT_EQ(inBox(pView, 1), nullptr);
    EXPECT_EQ(nameIn(pView, 2), "Ember Fox+2");
    EXPECT_EQ(nameIn(pView, 3), "Stone Golem+2");
}

TEST_F(HomeFiguresTest, AKingOfRiseTwoReadsPlusTwo)
{
    testsupport::updateOwnAttributes({{1030, 2}});
    setFormation("22_" + kPlayer + "_0");
    MainUIView* pView = enterHome();
    EXPECT_EQ(nameIn(pView, 1), "Ava+2");
}

TEST_F(HomeFiguresTest, AHeroNotOwnedAndAFifthHeroAreSkipped)
{
    ownHeroes(5);
    // Sites 11, 12 and 13 fill boxes 2, 3 and 4. Site 21 names a hero not owned and uses up no
    // box, so site 23 gets box 5 and site 31 finds none left. With no king in the formation, four
    // figures stand in all.
    setFormation("11_2000001_2#12_2000002_2#13_2000003_2#21_999_2#23_2000004_2#31_2000005_2");
    MainUIView* pView = enterHome();
    for (int nBox = 2; nBox <= 5; ++nBox) EXPECT_NE(inBox(pView, nBox), nullptr) << nBox;
    EXPECT_EQ(nameIn(pView, 5), "Thorn Wolf+1") << "the hero of site 23, after the one not owned";
    EXPECT_EQ(pView->getFigures().size(), 4u);
    EXPECT_TRUE(m_harness.captureLog().contains("site 21 holds hero 999, which the player does not own"));
    EXPECT_TRUE(m_harness.captureLog().contains("no box left for the hero of site 31"));
}

// The boxes stood so close at so nearly one height that the king's name plate lay over a hero's.
TEST_F(HomeFiguresTest, TheNamePlatesOfAFullFormationDoNotMeet)
{
    ownHeroes(4);
    setFormation("11_2000001_2#12_2000002_2#22_" + kPlayer + "_0#13_2000003_2#23_2000004_2");
    MainUIView* pView = enterHome();
    ASSERT_EQ(pView->getFigures().size(), 5u);
    std::vector<CCRect> plates;
    for (GameUnitWithStar* pFigure : pView->getFigures()) plates.push_back(testsupport::nodeWorldRect(pFigure->getTitleBg()));
    // Starting j at i + 1 compares each pair once, ten pairs for five figures. The plates were
    // collected in the order of getFigures(), so one index serves for both the rectangle and the
    // name in the message.
    for (size_t i = 0; i < plates.size(); ++i) {
        for (size_t j = i + 1; j < plates.size(); ++j)
            EXPECT_FALSE(plates[i].intersectsRect(plates[j]))
                << pView->getFigures()[i]->getNameLabel()->getString() << " " << plates[i].getMinX() << ","
                << plates[i].getMinY() << " to " << plates[i].getMaxX() << "," << plates[i].getMaxY() << " and "
                << pView->getFigures()[j]->getNameLabel()->getString() << " " << plates[j].getMinX() << ","
                << plates[j].getMinY() << " to " << plates[j].getMaxX() << "," << plates[j].getMaxY();
    }
    // Kept where SCREENSHOT_DIR says for a person to look at.
    EXPECT_TRUE(testsupport::keepPicture(CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "home_figures_full.png"));
}

TEST_F(HomeFiguresTest, LeavingEmptiesTheBoxesAndEnteringBuildsThemAgain)
{
    setFormation("11_2000001_2#22_" + kPlayer + "_0");
    MainUIView* pView = enterHome();
    ASSERT_EQ(pView->getFigures().size(), 2u);
    pView->addTouchDelegate();
    EXPECT_EQ(pView->getFigures().size(), 2u) << "nothing changed, nothing rebuilt";

    // Removal drops the parent's reference, so the view is kept alive by hand until it has been
    // added again; only then is the extra reference given back.
    pView->retain();
    CCNode* pParent = pView->getParent();
    pView->removeFromParentAndCleanup(false);
    EXPECT_TRUE(pView->getFigures().empty());
    EXPECT_EQ(inBox(pView, 1), nullptr);
    // The flag is down, so the figures that return on entering are rebuilt because leaving emptied
    // the boxes, not because of a changed formation.
    ASSERT_FALSE(Singleton<MainUIPanel>::instance()->getModelListChanged());
    pParent->addChild(pView);
    pView->release();
    EXPECT_EQ(pView->getFigures().size(), 2u);
    EXPECT_NE(inBox(pView, 1), nullptr);
}

TEST_F(HomeFiguresTest, AFormationChangeRebuildsWhenThePanelIsToldOfIt)
{
    setFormation("22_" + kPlayer + "_0");
    MainUIView* pView = enterHome();
    ASSERT_EQ(pView->getFigures().size(), 1u);
    setFormation("22_" + kPlayer + "_0#33_2000002_2");
    // The same call as in the previous test, where the formation had not changed and the figures
    // stayed as they were.
    pView->addTouchDelegate();
    EXPECT_EQ(pView->getFigures().size(), 2u);
}

TEST_F(HomeFiguresTest, TheAddPetNotificationStandsTheNewFormation)
{
    setFormation("22_" + kPlayer + "_0");
    MainUIView* pView = enterHome();
    setFormation("22_" + kPlayer + "_0#13_2000001_2");
    // The notification centre calls its observers before postNotification() returns, so the
    // figures can be counted without stepping a frame.
    CCNotificationCenter::sharedNotificationCenter()->postNotification(MAINUI_ADD_PET);
    EXPECT_EQ(pView->getFigures().size(), 2u);
    pView->retain();
    CCNode* pParent = pView->getParent();
    pView->removeFromParentAndCleanup(false);
    setFormation("22_" + kPlayer + "_0");
    CCNotificationCenter::sharedNotificationCenter()->postNotification(MAINUI_ADD_PET);
    EXPECT_TRUE(pView->getFigures().empty()) << "out of the scene graph the view does not listen";
    pParent->addChild(pView);
    pView->release();
}

TEST_F(HomeFiguresTest, TwoTapsWithinASecondPlayTheAttackTwiceAndTheVoiceOnce)
{
    setFormation("22_" + kPlayer + "_0#33_2000002_2");
    MainUIView* pView = enterHome();
    GameUnitWithStar* pKing = inBox(pView, 1);
    ASSERT_NE(pKing, nullptr);
    // A figure without a size would offer no point to hit, and the taps below would prove nothing.
    ASSERT_GT(pKing->getUnitRect().size.width, 0);
    takeAudio("playEffect", "");
    cocos2d::testing::TouchDriver touches;

    touches.tap(pointOn(pKing));
    EXPECT_EQ(movementOf(pKing), "attack");
    // Takes the king out of the attack by hand, so that finding "attack" again can only come from
    // the second tap.
    pKing->getBodyArmature()->getAnimation()->playByIndex(0);
    m_harness.advance(0.5);
    touches.tap(pointOn(pKing));
    EXPECT_EQ(movementOf(pKing), "attack") << "the second tap plays the attack too";
    EXPECT_EQ(takeAudio("playEffect", "voice_king.mp3"), 1) << "the voice waits two seconds";

    // Now 2.5 seconds after the first tap and 2 after the second, so the wait is over whichever of
    // them it is measured from.
    m_harness.advance(2.0);
    touches.tap(pointOn(inBox(pView, 2)));
    EXPECT_EQ(takeAudio("playEffect", "voice_pet.mp3"), 1) << "a hero speaks with its own voice";
}

TEST_F(HomeFiguresTest, TheAttackReturnsToStandingWhenItEnds)
{
    setFormation("22_" + kPlayer + "_0");
    MainUIView* pView = enterHome();
    GameUnitWithStar* pKing = inBox(pView, 1);
    cocos2d::testing::TouchDriver().tap(pointOn(pKing));
    ASSERT_EQ(movementOf(pKing), "attack");
    // Five seconds let the attack play to its end; the assertion before it makes sure that the
    // figure had really left its standing movement.
    m_harness.advance(5.0);
    EXPECT_EQ(movementOf(pKing), "stand");
}

TEST_F(HomeFiguresTest, ATouchOutsideEveryFigureOrWithTouchesOffIsNotClaimed)
{
    setFormation("22_" + kPlayer + "_0");
    MainUIView* pView = enterHome();
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    const CCPoint empty = ccp(win.width / 2, win.height / 2 + 250);
    // A touch is set in frame pixels while the figures are placed in points, so each position is
    // converted before it goes into the CCTouch.
    const CCPoint pixels = cocos2d::testing::TouchDriver::toFramePixels(empty);
    CCTouch outside;
    outside.setTouchInfo(0, pixels.x, pixels.y);
    EXPECT_FALSE(pView->ccTouchBegan(&outside, nullptr));

    const CCPoint on = cocos2d::testing::TouchDriver::toFramePixels(pointOn(inBox(pView, 1)));
    CCTouch touch;
    touch.setTouchInfo(1, on.x, on.y);
    EXPECT_TRUE(pView->ccTouchBegan(&touch, nullptr));
    // The same touch was claimed a moment ago, so the switch is the only thing that changed
    // between the two answers.
    pView->setTouchEnable(false);
    EXPECT_FALSE(pView->ccTouchBegan(&touch, nullptr));
}

TEST_F(HomeFiguresTest, TheHomeScreenRendersWithItsFigures)
{
    testsupport::updateOwnAttributes({{2006, 15}, {2004, 4500}, {2016, 2}, {2007, 5300}});
    setFormation("11_2000001_2#22_" + kPlayer + "_0#33_2000002_2");
    MainUIView* pView = enterHome();
    const CCRenderImage image = CCOffscreenRenderer::renderScene();
    // The picture goes to SCREENSHOT_DIR when that is set and to the harness's writable path
    // otherwise, so saving is checked either way.
    const char* pszDir = std::getenv("SCREENSHOT_DIR");
    EXPECT_TRUE(image.saveToPNG((pszDir ? std::string(pszDir) : m_harness.writablePath()) + "/home_figures.png"));
    const CCPoint king = pointOn(inBox(pView, 1));
    testsupport::expectDrawnAt(image, static_cast<int>(king.x), static_cast<int>(king.y));
}

TEST_F(HomeFiguresTest, APlateKeepsItsSizeAndSitsFiftyPointsUnderTheFigure)
{
    GameUnitWithStar* pFigure = GameUnitWithStar::create();
    pFigure->loadSkin(playerSkinPath, "1010101");
    pFigure->setScale(2.0f);
    pFigure->setGameUnitName("Ava", ccc3(1, 2, 3));
    pFigure->setTargetStarCount(3);
    // Called after scaling, because the plate's own scale is worked out from the figure's: at 2.0
    // the plate gets 0.5, and 2.0 x 0.5 = 1 keeps its size on the screen. The position checked
    // below is in the figure's own coordinates.
    pFigure->adjustTitleBgPosition();
    EXPECT_FLOAT_EQ(pFigure->getTitleBg()->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(pFigure->getTitleBg()->getPositionY(), pFigure->getUnitRect().getMinY() - 50);
    EXPECT_FLOAT_EQ(pFigure->getTitleBg()->getPositionX(), 0);
    EXPECT_EQ(pFigure->getTitleBg()->getPreferredSize().width, 187);
    EXPECT_STREQ(pFigure->getNameLabel()->getString(), "Ava");
    EXPECT_EQ(pFigure->getNameLabel()->getColor().b, 3);
}

}  // namespace
