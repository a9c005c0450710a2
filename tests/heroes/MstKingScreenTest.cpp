/*
 * Opens the king screen on a running scene and works it as a player would, by pressing named
 * buttons, clicking star heads and touching skills, then reads widgets, boards, sounds and log
 * lines. The fixture starts the stage first and fills in role attributes, name and goods
 * afterwards. A test changes these before opening a view, or calls updateAttribuite so that an
 * open view follows. Two tests build the skill tip, the star head and the name label without the
 * main view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "GameModule/GameMstKing/View/BuyMstKingSkinTip.h"
#include "GameModule/GameMstKing/View/CCLabelWithAutoBg.h"
#include "GameModule/GameMstKing/View/MstKingMainView.h"
#include "GameUI/SharedViews/MstKingSkill.h"
#include "GameUI/SharedViews/MstKingSkillTipPanel.h"
#include "GameModule/GameMstKing/View/MstKingSkinComponent.h"
#include "GameModule/GameMstKing/View/MstUpgradeComp.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillDataModel.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/Head.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameModule/GameTeam/View/UpgradeStarNormal.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "HeroTestSupport.h"
#include "KingScreenWorld.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "cocos-ext.h"
#include "testing/Harness.h"

using cocos2d::CCPoint;

namespace {

// King 101 has star rows 0 to 3 and tops out at star 2; king 103 has the skill list of every kind; kings
// 104 and 105 cost "5001" and "5001_0" at star 0.
class MstKingScreenTest : public ::testing::Test
{
protected:
    MstKingScreenTest()
    {
        // The stage comes first because the attributes, the name and the goods below go into the
        // world it starts.
        kingscreen::openStage(m_harness);
        testsupport::setOwnAttributes({{2020, 101}, {2021, 0}, {1030, 1}, {1800, 0}, {1801, 0}, {2006, 30}});
        testsupport::setOwnText(1002, "Aria");
        herotest::holdItems({});
    }
    ~MstKingScreenTest() override
    {
        // Each view has two owners, the scene and the retain in openView, and both are given up
        // here. Draining the pool then drops pending autoreleased objects while the harness still
        // exists.
        for (MstKingMainView* pView : m_views) {
            pView->removeFromParent();
            pView->release();
        }
        m_harness.drainPool();
    }

    // A view of the role's current king, on screen.
    MstKingMainView* openView()
    {
        MstKingMainView* pView = MstKingMainView::create();
        EXPECT_NE(pView, nullptr);
        if (!pView) return nullptr;
        // create returns an autoreleased object, so without this reference the pointer in m_views
        // would depend on the scene keeping the view.
        pView->retain();
        m_views.push_back(pView);
        // The king is taken from the role at this moment, so a test that wants another one must
        // set attribute 2020 before opening the view.
        const int nKingId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(2020);
        pView->setMstKingVo(MstKingLookup::getMstKingVoByKingId(nKingId));
        cocos2d::CCDirector::sharedDirector()->getRunningScene()->addChild(pView);
        m_harness.step(2);
        // Looking at the sound calls also uses them up. This drops those made while opening, so a
        // test counts just its own clicks.
        kingscreen::effectsOf("");
        return pView;
    }
    static void press(MstKingMainView* pView, const char* pszName)
    {
        // A bare button with the right name goes straight to the handler, past visibility and
        // touch state. Pressing a hidden or disabled button therefore tests the guards inside the
        // view.
        cocos2d::ui::Button* pButton = cocos2d::ui::Button::create();
        pButton->setName(pszName);
        pView->onUIButton(pButton);
    }
    static CCPoint centreOf(cocos2d::CCNode* pNode)
    {
        // The node's origin in world coordinates is its lower left corner, so half the content
        // size leads to the middle. This holds for nodes that are neither scaled nor rotated.
        const CCPoint origin = pNode->convertToWorldSpace(cocos2d::CCPointZero);
        return CCPoint(origin.x + pNode->getContentSize().width / 2, origin.y + pNode->getContentSize().height / 2);
    }
    static cocos2d::CCTexture2D* digits(const char* pszFile)
    {
        // The texture cache returns the same object for the same path, so comparing pointers tells
        // which digit image a label draws with.
        return cocos2d::CCTextureCache::sharedTextureCache()->addImage(("android/ui/Common/" + std::string(pszFile)).c_str());
    }
    static std::string stringOf(cocos2d::CCNode* pNode)
    {
        cocos2d::CCLabelProtocol* pLabel = dynamic_cast<cocos2d::CCLabelProtocol*>(pNode);
        return pLabel ? pLabel->getString() : "<none>";
    }

    cocos2d::testing::Harness m_harness;
    std::vector<MstKingMainView*> m_views;
};

TEST_F(MstKingScreenTest, HeadsFollowTheStarList)
{
    MstKingMainView* pView = openView();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist"));
    const std::vector<MstKingSkinComponent*>& heads = pView->getSkinHeads();
    ASSERT_EQ(heads.size(), 6u);
    // The four star rows, 0 to 3, fill the first four heads. The other two stay shaded and take no
    // touches.
    for (int i = 0; i < 6; ++i) {
        const bool bListed = i < 4;
        EXPECT_EQ(heads[i]->isTouchEnabled(), bListed) << "head " << i;
        EXPECT_EQ(heads[i]->getShade()->isVisible(), !bListed) << "head " << i;
    }
    EXPECT_EQ(pView->getImageHead(0)->getNodes()->count() >= 1, true);
    EXPECT_EQ(heads[0]->getParent(), nullptr) << "the first head is kept, placed nowhere";
    EXPECT_EQ(pView->getMirror()->getParent(), nullptr) << "no mirror at star 0";
    EXPECT_TRUE(heads[0]->getSelectMark()->isVisible());
    EXPECT_TRUE(heads[2]->getHead()->isVisible() == false) << "star 2 is two above star 0";

    testsupport::setOwnAttributes({{2021, 1}});
    // Setting the attribute does not redraw the screen; this call does, and it also moves the
    // selection to the role's star.
    pView->updateAttribuite();
    EXPECT_NE(pView->getMirror()->getParent(), nullptr) << "star 1 marks head slot 1";
    EXPECT_EQ(pView->getHeadIndex(), 1);
    testsupport::setOwnAttributes({{2021, 6}});
    // Clicking a head places the mirror anew. Star 6 has no slot, so the mirror is taken off
    // instead of staying at its old place.
    pView->onClickHeadEvent(pView->getStarList()[3]);
    EXPECT_EQ(pView->getMirror()->getParent(), nullptr) << "no slot beyond 5";
}

TEST_F(MstKingScreenTest, AHeadTwoStarsAboveDoesNothing)
{
    MstKingMainView* pView = openView();
    // At star 0 a player may look one star ahead but not two. The refused click makes no sound and
    // leaves index and mark alone, while the click on star 1 below goes through.
    pView->onClickHeadEvent(pView->getStarList()[2]);
    EXPECT_EQ(kingscreen::effectsOf("click.mp3"), 0);
    EXPECT_EQ(pView->getHeadIndex(), 0);
    EXPECT_FALSE(pView->getSkinHeads()[2]->getSelectMark()->isVisible());
    pView->onClickHeadEvent(pView->getStarList()[1]);
    EXPECT_EQ(kingscreen::effectsOf("click.mp3"), 1);
    EXPECT_EQ(pView->getHeadIndex(), 1);
    EXPECT_FALSE(pView->getPanelStarRise()->isVisible()) << "the stones show for the current star only";
}

TEST_F(MstKingScreenTest, StonesOfTheCurrentStar)
{
    herotest::holdItems({{22001, 7}});
    MstKingMainView* pView = openView();
    EXPECT_TRUE(pView->getPanelStarRise()->isVisible());
    // The bar stops at 100 although 7 of 5 would be 140 percent, and the label still shows the
    // true numbers. With 2 of 5 it stands at 40.
    EXPECT_EQ(pView->boundWidget<cocos2d::ui::LoadingBar>("ProgressBarHeroStar")->getPercent(), 100);
    EXPECT_STREQ(pView->boundWidget<cocos2d::ui::LabelAtlas>("AtlasLabelHeroStar")->getStringValue(), "7/5");

    herotest::holdItems({{22001, 2}});
    pView->updateAttribuite();
    EXPECT_EQ(pView->boundWidget<cocos2d::ui::LoadingBar>("ProgressBarHeroStar")->getPercent(), 40);
    EXPECT_STREQ(pView->boundWidget<cocos2d::ui::LabelAtlas>("AtlasLabelHeroStar")->getStringValue(), "2/5");

    // Neither cost gives a usable count: one has none and the other says 0, which a percentage
    // cannot be divided by. The group is hidden, its label shows a plain 0, and the reason is
    // logged.
    for (int nKing : {104, 105}) {
        testsupport::setOwnAttributes({{2020, nKing}});
        m_harness.captureLog().clear();
        MstKingMainView* pOdd = openView();
        EXPECT_FALSE(pOdd->getPanelStarRise()->isVisible()) << "king " << nKing;
        EXPECT_STREQ(pOdd->boundWidget<cocos2d::ui::LabelAtlas>("AtlasLabelHeroStar")->getStringValue(), "0");
        EXPECT_TRUE(m_harness.captureLog().contains("the stone group is hidden")) << "king " << nKing;
    }
}

TEST_F(MstKingScreenTest, TheTopStarOpensTheTopBoard)
{
    testsupport::setOwnAttributes({{2021, 2}});
    MstKingMainView* pView = openView();
    EXPECT_FALSE(pView->getPanelStarRise()->isVisible());
    press(pView, "ButtonUpgradeStar");
    // The press just asks for the board; a few frames must pass before it can be counted.
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<UpgradeStarNormal>(), 0);
    EXPECT_EQ(testsupport::boardsOf<UpgradeStarMax>(), 1);

    testsupport::setOwnAttributes({{2021, 1}});
    // The view was not refreshed after the star changed, so the choice of board follows the role's
    // star at the moment of the press.
    press(pView, "ButtonUpgradeStar");
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<UpgradeStarNormal>(), 1);
}

TEST_F(MstKingScreenTest, TheQualityButtonOpensTheOwnKingsQualityBoard)
{
    MstKingMainView* pView = openView();
    press(pView, "ButtonUpgrade");
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<UpgradeQualityBoard>(), 1);
    // A count by type alone would also accept a board opened for a pet. The board serves both, and
    // its pet base id carries the king id when the target is the role.
    EXPECT_EQ(testsupport::countBoards([](UIBoard* pBoard) {
                  auto* pQuality = dynamic_cast<UpgradeQualityBoard*>(pBoard);
                  return pQuality && pQuality->getTargetType() == kUnitRole && pQuality->getPetBaseId() == 101;
              }),
              1);
}

TEST_F(MstKingScreenTest, NameCarriesTheUpgradeCount)
{
    MstKingMainView* pView = openView();
    EXPECT_EQ(std::string(pView->getHonorLabel()->getStringValue()), "Aria");
    // Identity 4 stands for two upgrades within its grade, shown as +2. Identity 1 has none, and
    // then the name stands without a suffix.
    testsupport::setOwnAttributes({{1030, 4}});
    pView->updateAttribuite();
    EXPECT_EQ(std::string(pView->getHonorLabel()->getStringValue()), "Aria+2");
    EXPECT_EQ(stringOf(pView->getNameLabel()->getLabel()), "Aria+2");
}

TEST_F(MstKingScreenTest, GrowthCornerAtTopQualityShowsTheMaxBox)
{
    testsupport::setOwnAttributes({{1030, 3}});
    MstKingMainView* pView = openView();
    MstUpgradeComp* pComp = pView->getUpgradeComp();
    EXPECT_EQ(pComp->getCostRow(), nullptr) << "no cost icons at the top";
    // Box 0 holds the costs and box 1 the sign for the top quality. The list is read once and
    // checked again after the refresh, since the switch keeps its boxes and changes which one is
    // visible.
    const std::vector<CCWidgetLayer*>& boxes = pComp->getBoxSwitch()->getBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_FALSE(boxes[0]->isVisible());
    EXPECT_TRUE(boxes[1]->isVisible());

    testsupport::setOwnAttributes({{1030, 1}});
    pView->updateAttribuite();
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_EQ(pComp->getCostRow()->getChildrenCount(), 1u);
}

TEST_F(MstKingScreenTest, ArrowsStopAtTheStarAndTheList)
{
    MstKingMainView* pView = openView();
    press(pView, "ButtonLeft");
    EXPECT_EQ(pView->getHeadIndex(), 0);
    EXPECT_FALSE(pView->getButtonLeft()->isVisible());
    press(pView, "ButtonRight");
    // The right arrow is bounded by the role's star, so at star 0 the selection stays where it is
    // although more rows follow.
    EXPECT_EQ(pView->getHeadIndex(), 0) << "index 0 is star 0";

    testsupport::setOwnAttributes({{2021, 2}});
    pView->updateAttribuite();
    EXPECT_EQ(pView->getHeadIndex(), 2);
    press(pView, "ButtonRight");
    EXPECT_EQ(pView->getHeadIndex(), 2) << "at the star";
    press(pView, "ButtonLeft");
    EXPECT_EQ(pView->getHeadIndex(), 1);

    // Star 5 lies beyond the four rows: the last row bounds the arrow.
    testsupport::setOwnAttributes({{2021, 5}});
    // The limit is the smaller of the star and the last row index: star 5 against index 3 leaves
    // 3.
    pView->onClickHeadEvent(pView->getStarList()[3]);
    EXPECT_EQ(pView->getHeadIndex(), 3);
    EXPECT_FALSE(pView->getButtonRight()->isVisible());
    press(pView, "ButtonRight");
    EXPECT_EQ(pView->getHeadIndex(), 3);
}

TEST_F(MstKingScreenTest, BuyPassesTheShownRow)
{
    MstKingMainView* pView = openView();
    pView->onClickHeadEvent(pView->getStarList()[1]);
    press(pView, "btn_buy_mk");
    m_harness.step(3);
    ASSERT_EQ(testsupport::boardsOf<BuyMstKingSkinTip>(), 1);
    const std::vector<UIBoard*> boards = Singleton<UIController>::instance()->getShownBoards();
    BuyMstKingSkinTip* pTip = nullptr;
    for (UIBoard* pBoard : boards)
        if (!pTip) pTip = dynamic_cast<BuyMstKingSkinTip*>(pBoard);
    ASSERT_NE(pTip, nullptr);
    EXPECT_EQ(pTip->getKingId(), 101);
    // Skin 2 belongs to the clicked row of star 1. The role itself is at star 0, so the tip
    // follows the selection and not the role.
    EXPECT_EQ(pTip->getSkinId(), 2);

    testsupport::setOwnAttributes({{2021, 5}});
    testsupport::setOwnAttributes({{2020, 103}});
    // King 103 has no row for star 5, so there is nothing to buy. The press below gets past the
    // disabled button, and the count stays at 1, the tip opened earlier.
    MstKingMainView* pNoRow = openView();
    EXPECT_FALSE(pNoRow->getButtonBuy()->isTouchEnabled()) << "no star row shown";
    press(pNoRow, "btn_buy_mk");
    m_harness.step(3);
    EXPECT_EQ(testsupport::boardsOf<BuyMstKingSkinTip>(), 1);
}

TEST_F(MstKingScreenTest, SkillsLeaveOutHiddenKindsAndFillSevenPanels)
{
    testsupport::setOwnAttributes({{2020, 103}});
    MstKingMainView* pView = openView();
    std::vector<int> ids;
    for (MstKingSkill* pSkill : pView->getSkills()) ids.push_back(pSkill->getSkillBaseVo()->getSkillId());
    // The skill list of king 103 is longer than this. Hidden kinds are dropped before the seven
    // panels are filled, so they leave no gaps.
    EXPECT_EQ(ids, (std::vector<int>{202, 204, 206, 207, 212, 213, 214}));
    // Skill 202 has an activation condition and shows its mark; 204 has none.
    EXPECT_TRUE(pView->getSkills()[0]->getConditionMark()->isVisible());
    EXPECT_FALSE(pView->getSkills()[1]->getConditionMark()->isVisible());
    EXPECT_FLOAT_EQ(pView->getRateBar(0)->getPercent(), 0.5f);
    EXPECT_FLOAT_EQ(pView->getRateBar(1)->getPercent(), 1.0f);
}

TEST_F(MstKingScreenTest, SkillTouchesOpenMoveAndCloseTheTip)
{
    testsupport::setOwnAttributes({{2020, 103}});
    MstKingMainView* pView = openView();
    const std::vector<MstKingSkill*>& skills = pView->getSkills();
    pView->onTouchCheck(pView->getTouchCheck(), true, centreOf(skills[0]));
    m_harness.step(2);
    MstKingSkillTipPanel* pTip = pView->getSkillTip();
    ASSERT_NE(pTip, nullptr);
    EXPECT_TRUE(pTip->isOpened());
    EXPECT_EQ(pView->getSelectedSkill(), skills[0]);
    EXPECT_EQ(kingscreen::effectsOf("click.mp3"), 1);

    // Touching another skill while the tip is open keeps the same tip and moves the mark over.
    // There is no closing and reopening in between.
    pView->onTouchCheck(pView->getTouchCheck(), true, centreOf(skills[1]));
    m_harness.step(2);
    EXPECT_TRUE(pTip->isOpened());
    EXPECT_FALSE(skills[0]->getSelectMark()->isVisible());
    EXPECT_TRUE(skills[1]->getSelectMark()->isVisible());

    // This point lies on no skill, which closes the tip. It fades first and still counts as open
    // after 0.1 seconds, but by 0.3 seconds it is closed and the selection is dropped.
    pView->onTouchCheck(pView->getTouchCheck(), true, CCPoint(950, 630));
    m_harness.advance(0.1);
    EXPECT_TRUE(pTip->isOpened()) << "fading out";
    m_harness.advance(0.2);
    EXPECT_FALSE(pTip->isOpened());
    EXPECT_EQ(pView->getSelectedSkill(), nullptr);
    EXPECT_FALSE(skills[1]->getSelectMark()->isVisible());

    // With touch off the tip is still filled and the skill still marked; just the opening is left
    // out. That is why the title below already reads Skill 206.
    pView->setTouchEnable(false);
    pView->onTouchCheck(pView->getTouchCheck(), true, centreOf(skills[2]));
    m_harness.step(2);
    EXPECT_FALSE(pTip->isOpened()) << "touch off: not pushed";
    EXPECT_TRUE(skills[2]->getSelectMark()->isVisible());
    EXPECT_EQ(stringOf(pTip->getAutoSizeNode()->getTitleLabel()), "Skill 206");
    m_harness.advance(1.0);
}

TEST_F(MstKingScreenTest, SkillTipSizesToTheDescription)
{
    MstKingSkillTipPanel* pTip = MstKingSkillTipPanel::create();
    SkillManager* pSkills = Singleton<SkillManager>::instance();
    pTip->setSkillBaseVo(pSkills->getSkillVoById(202));
    AutoAdjustSizeNode* pNode = pTip->getAutoSizeNode();
    const float fText = pNode->getContentNode()->getContentSize().height;
    EXPECT_FLOAT_EQ(pTip->getContentSize().width, 370);
    // The width is fixed, and the height is that of the wrapped description plus 90 for title and
    // margins.
    EXPECT_FLOAT_EQ(pTip->getContentSize().height, fText + 90);
    // The row holds the name and, for a skill with a condition, the condition text beside it.
    EXPECT_EQ(pNode->getTitleRow()->getChildrenCount(), 2u);
    EXPECT_EQ(stringOf(pNode->getConActiveLabel()), "(Quality 2)");
    cocos2d::CCNode* pFirstBg = pNode->getNodeBg();

    // The same panel is filled a second time. Background and description must be replaced, since
    // leftovers from skill 202 would add children and keep the old height.
    pTip->setSkillBaseVo(pSkills->getSkillVoById(207));
    EXPECT_NE(pNode->getNodeBg(), pFirstBg);
    EXPECT_EQ(pNode->getContentNode()->getChildrenCount(), 1u);
    EXPECT_EQ(pNode->getTitleRow()->getChildrenCount(), 1u) << "no condition: the name alone";
    LocalString* pTexts = Singleton<LocalString>::instance();
    // The expected title is built from the language texts, so a change in their wording does not
    // break the test.
    EXPECT_EQ(stringOf(pNode->getTitleLabel()),
              pTexts->replaceString("1_skillNameLongStyle", std::string(pTexts->getStringByKey("1_talentSkill")),
                                    std::string("Skill 207")));
    for (int nSkill : {212, 213}) {
        pTip->setSkillBaseVo(pSkills->getSkillVoById(nSkill));
        EXPECT_EQ(stringOf(pNode->getTitleLabel()), "Skill " + std::to_string(nSkill)) << "types 6 and 0";
    }
}

TEST_F(MstKingScreenTest, GrowthCornerCostsAndGlow)
{
    testsupport::setOwnAttributes({{2020, 103}});
    MstKingMainView* pView = openView();
    MstUpgradeComp* pComp = pView->getUpgradeComp();
    ASSERT_NE(pComp->getCostRow(), nullptr);
    cocos2d::CCArray* pIcons = pComp->getCostRow()->getChildren();
    // The middle entry cannot be read and is left out, while the entries on both sides of it still
    // get their icons.
    ASSERT_EQ(pIcons->count(), 2u) << "\"5001_3|bad|5002_1\"";
    GoodsIconSyn* pFirst = static_cast<GoodsIconSyn*>(pIcons->objectAtIndex(0));
    EXPECT_EQ(stringOf(pFirst->getNumLabel()), "0/3");
    EXPECT_EQ(pFirst->getNumLabel()->getTexture(), digits("red_nums.png")) << "short: red";
    EXPECT_FALSE(pComp->getGlow() && pComp->getGlow()->isVisible());

    herotest::holdItems({{5001, 3}, {5002, 1}});
    pView->updateAttribuite();
    // The refresh builds new icons, so the earlier pointer must not be used again and the first
    // icon is fetched anew.
    pFirst = static_cast<GoodsIconSyn*>(pComp->getCostRow()->getChildren()->objectAtIndex(0));
    EXPECT_EQ(stringOf(pFirst->getNumLabel()), "3/3");
    EXPECT_EQ(pFirst->getNumLabel()->getTexture(), digits("white_nums.png"));

    // An empty cost still puts a row without icons in place. The panel holds one node afterwards,
    // which shows that the old row was removed and not covered.
    pComp->initCostItems("");
    EXPECT_EQ(pComp->getCostRow()->getChildrenCount(), 0u);
    EXPECT_EQ(pComp->boundWidget<cocos2d::ui::Widget>("Panel_Item")->getNodes()->count(), 1u)
        << "an empty align node";

    cocos2d::ui::Button* pTap = cocos2d::ui::Button::create();
    // The handler takes the goods id from the button's tag. It acts when the touch ends, so the
    // begin event must leave the goods board untouched.
    pTap->setTag(5001);
    pComp->onItemCallback(pTap, cocos2d::ui::TOUCH_EVENT_BEGAN);
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getGoods(), nullptr);
    pComp->onItemCallback(pTap, cocos2d::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getPage(), 3);
}

TEST_F(MstKingScreenTest, GlowOnlyWhileTheQualityRiseCanBePaid)
{
    herotest::holdItems({{22001, 20}});
    MstKingMainView* pView = openView();
    ASSERT_NE(pView->getUpgradeComp()->getGlow(), nullptr);
    EXPECT_TRUE(pView->getUpgradeComp()->getGlow()->isVisible());
    // One stone less than the 20 needed. checkMaterialEnough judges the glow again without
    // rebuilding the corner.
    herotest::holdItems({{22001, 19}});
    pView->getUpgradeComp()->checkMaterialEnough();
    EXPECT_FALSE(pView->getUpgradeComp()->getGlow()->isVisible());
}

TEST_F(MstKingScreenTest, SkinHeadAndNameLabel)
{
    MstKingSkinComponent* pHead = MstKingSkinComponent::create();
    EXPECT_EQ(pHead->getHead(), nullptr) << "no row, no head";
    cocos2d::CCTouchDispatcher* pDispatcher = cocos2d::CCDirector::sharedDirector()->getTouchDispatcher();
    // Switched on twice on purpose: a single switch off must be enough afterwards, so the calls
    // may not be counted.
    pHead->switchTouchEnable(true);
    pHead->switchTouchEnable(true);
    EXPECT_TRUE(pHead->isTouchEnabled());
    EXPECT_FALSE(pDispatcher->isRegistered(pHead)) << "offered touches by the scene's router, as drawn";
    pHead->switchTouchEnable(false);
    EXPECT_FALSE(pHead->isTouchEnabled());

    // The label finds its background by frame name in the sprite frame cache, so the sheet with
    // that frame must be loaded before the label is made.
    cocos2d::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("android/ui/MstKing/MstKing0.plist");
    CCLabelWithAutoBg* pLabel = CCLabelWithAutoBg::createWithBgPath("icon_bg_name.png", cocos2d::CCSizeZero);
    pLabel->setLabelContent("", cocos2d::ccWHITE);
    const float fLineHeight = pLabel->getLabel()->getContentSize().height;
    // An empty text has no width, so the 16 is pure margin. The height adds 2 to the line height.
    EXPECT_FLOAT_EQ(pLabel->getContentSize().width, 16);
    EXPECT_FLOAT_EQ(pLabel->getContentSize().height, fLineHeight + 2);
    pLabel->setLabelContent("A much longer name", cocos2d::ccWHITE);
    const float fWidth = pLabel->getContentSize().width;
    EXPECT_GT(fWidth, 16);
    if (cocos2d::CCSprite* pBg = pLabel->getBackground()) {
        // The background hangs by its right edge at the label's full width. With its left edge at
        // 0 as well, it covers the label exactly, however long the name is.
        EXPECT_FLOAT_EQ(pBg->getPosition().x, fWidth) << "the right edge holds the background";
        EXPECT_FLOAT_EQ(pBg->getAnchorPoint().x, 1);
        EXPECT_FLOAT_EQ(pBg->boundingBox().getMinX(), 0);
    } else {
        // A missing frame is reported as a failure here instead of ending the program on a null
        // background.
        ADD_FAILURE() << "the name background's frame is not cached";
    }
}

}  // namespace
