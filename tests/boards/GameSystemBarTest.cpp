// The module button bar over its shipped layout and a fixture unlock table: unlock by level and the slot
// layout on each screen, rows that name no button or slot, folding, and the red dots of the hints.

#include <algorithm>

#include "Common/Singleton.h"
#include "GameData/GameData.h"
#include "GameData/TableNames.h"
#include "support/GameWorld.h"
#include "support/ScopedTableRow.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/GameSystemBar.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "PanelTestSupport.h"
#include "TestPaths.h"
#include "CCSprite.h"
#include "UIButton.h"
#include "UIImageView.h"

USING_NS_CC;
using namespace cocos2d::ui;

namespace {

using Bar = GameSystemBar;

class GameSystemBarTest : public PanelTest
{
protected:
    GameSystemBarTest()
    {
        // The fixture's unlock table is found first.
        testsupport::loadWorldTables(
            m_harness, testsupport::TablesSource{GAME_RESOURCE_ROOT, std::string(GAME_TEST_DIR) + "/fixtures/systembar/", {}});
        testsupport::updateOwnAttributes({{RoleKey::kLevel, 15}});
        m_harness.captureLog().clear();
    }
    void TearDown() override
    {
        if (m_pBar) m_pBar->removeFromParent();
        PanelTest::TearDown();
    }

    GameSystemBar* makeBar(int nViewType, bool bUnfolded)
    {
        m_pBar = GameSystemBar::create();
        m_pBar->setViewTypeAndBtnSwitch(nViewType, bUnfolded);
        CCNode* pRoute = static_cast<CCNode*>(
            CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
        pRoute->addChild(m_pBar);
        return m_pBar;
    }
    bool shownAt(int nButton, const CCPoint& slot)
    {
        Widget* pButton = m_pBar->getFuncButton(nButton);
        return pButton->isVisible() && pButton->getPosition().equals(slot);
    }
    CCPoint centre(Widget* pWidget)
    {
        return pWidget->convertToWorldSpace(ccp(pWidget->getSize().width / 2, pWidget->getSize().height / 2));
    }

    GameSystemBar* m_pBar = nullptr;
};

TEST_F(GameSystemBarTest, MainScreenShowsWhatTheLevelUnlocksOnTheSlotsInOrder)
{
    makeBar(GameSystemBar::kViewMain, true);
    // Orders 1 arena, 3 diary, 4 task, 5 forge, 7 backpack, 8 team, 9 devils; 21 the map above.
    const int lower[] = {Bar::kBtnArena,    Bar::kBtnDiary, Bar::kBtnTask,  Bar::kBtnForge,
                         Bar::kBtnBackpack, Bar::kBtnTeam,  Bar::kBtnDevils};
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(shownAt(lower[i], m_pBar->getSlot(i))) << lower[i];
    EXPECT_TRUE(shownAt(Bar::kBtnMap, m_pBar->getMapSlot(0)));
    // The relic unlocks at 20; synthesis's level has no "_"; the gold-monster button never shows.
    EXPECT_FALSE(m_pBar->getFuncButton(Bar::kBtnRelic)->isVisible());
    EXPECT_FALSE(m_pBar->getFuncButton(Bar::kBtnRelic)->isTouchEnabled());
    EXPECT_FALSE(m_pBar->getFuncButton(Bar::kBtnGoldMonster)->isVisible());
    EXPECT_EQ(m_pBar->getButtonOrder().count(22), 0u);
    EXPECT_TRUE(m_pBar->getSysPanel()->isVisible());
    EXPECT_TRUE(m_harness.captureLog().contains("ConditionConfig id = 8: posIndex 15 names no button"));
    EXPECT_EQ(m_pBar->getButtonOrder().count(11), 0u);
    // Fly targets: 1 the arena, 4 nothing.
    EXPECT_TRUE(
        m_pBar->getBtnPos(1).equals(m_pBar->getFuncButton(Bar::kBtnArena)->convertToWorldSpace(CCPointZero)));
    EXPECT_TRUE(m_pBar->getBtnPos(4).equals(CCPointZero));
    EXPECT_TRUE(m_pBar->getBtnPos(12).equals(CCPointZero));
}

TEST_F(GameSystemBarTest, ADamagedTableLaysNoButtonOverAnother)
{
    testsupport::updateOwnAttributes({{RoleKey::kLevel, 20}});
    // The arena's row is gone, the forge takes the diary's order, synthesis's level is no range.
    ScopedTable table(ConditionConfig);
    table.removeRow(1);
    table.setRow(4, R"({"id": 4, "module": "equipForge", "type": true, "level": "15_999", "vipLevel": 0, "image": 4,
                        "order": 0, "guider": "", "posOrder": 3, "posIndex": 7})");
    makeBar(GameSystemBar::kViewMain, true);
    std::vector<std::pair<int, CCRect>> shown;
    for (int i = 0; i < Bar::kFuncButtons - 1; ++i) {
        Widget* pButton = m_pBar->getFuncButton(i);
        if (!pButton || !pButton->isVisible()) continue;
        const CCPoint origin = pButton->convertToWorldSpace(CCPointZero);
        shown.push_back({i, CCRect(origin.x, origin.y, pButton->getSize().width, pButton->getSize().height)});
    }
    for (std::size_t a = 0; a < shown.size(); ++a)
        for (std::size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_FALSE(shown[a].second.intersectsRect(shown[b].second))
                << "buttons " << shown[a].first << " and " << shown[b].first << " lie over each other";
    for (int nHidden : {Bar::kBtnArena, Bar::kBtnSynthesis})
        EXPECT_FALSE(m_pBar->getFuncButton(nHidden)->isVisible()) << nHidden;
    // Of the two rows of one order, the one read first keeps it.
    EXPECT_NE(m_pBar->getFuncButton(Bar::kBtnDiary)->isVisible(), m_pBar->getFuncButton(Bar::kBtnForge)->isVisible());
    for (const char* pszLine : {"ConditionConfig has no usable row for button btn_arena of the system bar",
                                "ConditionConfig has no usable row for button btn_synthesis of the system bar",
                                ": posOrder 3 is another button's;"})
        EXPECT_TRUE(m_harness.captureLog().contains(pszLine)) << pszLine << "\n" << m_harness.captureLog().joined();
}

TEST_F(GameSystemBarTest, EachScreenDropsItsOwnButton)
{
    testsupport::updateOwnAttributes({{RoleKey::kLevel, 20}});
    struct Case
    {
        int nView;
        int nDropped;
        int nFirstLower;
        // The map button: on the tower's screen it would lie over the floors.
        bool bMapShown;
    };
    for (const Case& c : {Case{GameSystemBar::kViewArena, Bar::kBtnArena, Bar::kBtnRelic, true},
                          Case{GameSystemBar::kViewEquipTower, Bar::kBtnRelic, Bar::kBtnArena, false},
                          Case{GameSystemBar::kViewWorldMap, Bar::kBtnMap, Bar::kBtnArena, false}}) {
        makeBar(c.nView, false);
        EXPECT_FALSE(m_pBar->getFuncButton(c.nDropped)->isVisible()) << c.nView;
        EXPECT_EQ(m_pBar->getFuncButton(Bar::kBtnMap)->isVisible(), c.bMapShown) << c.nView;
        // The map button's armature goes with it.
        EXPECT_EQ(m_pBar->getMapAni()->isVisible(), c.bMapShown) << c.nView;
        EXPECT_TRUE(shownAt(c.nFirstLower, m_pBar->getSlot(0))) << c.nView;
        EXPECT_FALSE(m_pBar->getSysPanel()->isVisible());
        EXPECT_FALSE(m_pBar->getFuncPanel()->isVisible());
        m_pBar->removeFromParent();
        m_pBar = nullptr;
    }

    // A player exactly at the arena's level sees it; one below does not.
    testsupport::updateOwnAttributes({{RoleKey::kLevel, 10}});
    makeBar(GameSystemBar::kViewMain, true);
    EXPECT_TRUE(m_pBar->getFuncButton(Bar::kBtnArena)->isVisible());
    EXPECT_TRUE(m_pBar->getMapAni()->isVisible());
    testsupport::updateOwnAttributes({{RoleKey::kLevel, 9}});
    m_pBar->hideButton();
    EXPECT_FALSE(m_pBar->getFuncButton(Bar::kBtnArena)->isVisible());
    EXPECT_TRUE(shownAt(Bar::kBtnDiary, m_pBar->getSlot(0)));
}

TEST_F(GameSystemBarTest, NavigationFoldsAndUnfoldsAfterTheSlide)
{
    makeBar(GameSystemBar::kViewMain, true);
    CCNode* pHidden = CCNode::create();
    CCDirector::sharedDirector()->getRunningScene()->addChild(pHidden);
    m_pBar->setUIPanelHide(pHidden);
    Button* pTurn = m_pBar->getTurnBtn();
    const float fPanelX = m_pBar->getFuncPanel()->getPositionX();

    m_touches.tap(centre(pTurn));
    EXPECT_FALSE(m_pBar->isTurnningOn());
    EXPECT_FALSE(pTurn->isTouchEnabled());
    EXPECT_FALSE(m_pBar->getFuncButton(Bar::kBtnArena)->isTouchEnabled());
    EXPECT_TRUE(m_pBar->getFuncButton(Bar::kBtnMap)->isTouchEnabled());
    // A tap during the slide is refused.
    m_touches.tap(centre(pTurn));
    EXPECT_FALSE(m_pBar->isTurnningOn());
    m_harness.advance(0.2);
    EXPECT_FALSE(m_pBar->getFuncPanel()->isVisible());
    EXPECT_FLOAT_EQ(m_pBar->getFuncPanel()->getPositionX(), fPanelX + 100);
    EXPECT_TRUE(pTurn->isTouchEnabled());
    EXPECT_TRUE(pHidden->isVisible());

    m_touches.tap(centre(pTurn));
    EXPECT_TRUE(m_pBar->isTurnningOn());
    m_harness.advance(0.2);
    EXPECT_TRUE(m_pBar->getFuncPanel()->isVisible());
    EXPECT_FLOAT_EQ(m_pBar->getFuncPanel()->getPositionX(), fPanelX);
    EXPECT_TRUE(m_pBar->getFuncButton(Bar::kBtnArena)->isTouchEnabled());
    EXPECT_FALSE(pHidden->isVisible());
    EXPECT_TRUE(m_hooks.has("GameSystemBar::callBackSetVisble-TaskButton"));
    pHidden->removeFromParent();
}

TEST_F(GameSystemBarTest, HintsLightTheDotsWithTheirTags)
{
    makeBar(GameSystemBar::kViewWorldMap, false);
    // No marker shows before the first hint.
    for (int nSlot : {2, 3, 4, 6}) EXPECT_FALSE(m_pBar->getTipsIcon(nSlot)->isVisible()) << nSlot;
    MainUITipManager* pTips = Singleton<MainUITipManager>::instance();
    pTips->changeTipValue(1, true);
    EXPECT_TRUE(m_pBar->getImageNew(1)->isVisible());
    EXPECT_TRUE(m_pBar->hasNewTip());
    // Hint 5 has no dot: nothing shows for it.
    pTips->changeTipValue(1, false);
    pTips->changeTipValue(5, true);
    for (int i = 1; i < GameSystemBar::kRedDots; ++i) EXPECT_FALSE(m_pBar->getImageNew(i)->isVisible()) << i;
    EXPECT_FALSE(m_pBar->hasNewTip());
}

// Every sheet's frames join one cache by name, the latest sheet's replacing a frame of the same name. The
// synthesis board's sheet is loaded over the bar's when a goods icon marks a short count (the quality rise's
// stones); a bar made after it still shows its own button faces.
TEST_F(GameSystemBarTest, ButtonsKeepTheirFacesAfterTheSynthesisSheetLoads)
{
    makeBar(GameSystemBar::kViewMain, true);
    CCSprite* pBefore = dynamic_cast<CCSprite*>(m_pBar->getFuncButton(Bar::kBtnSynthesis)->getVirtualRenderer());
    ASSERT_NE(pBefore, nullptr);
    const CCSize face = pBefore->getTextureRect().size;
    m_pBar->removeFromParent();
    m_pBar = nullptr;
    loadSheetForFrame("Equip/EquipSynthesis0", "grid_item.png");

    makeBar(GameSystemBar::kViewMain, true);
    for (int nButton : {Bar::kBtnSynthesis, Bar::kBtnTask, Bar::kBtnBackpack, Bar::kBtnTeam}) {
        CCSprite* pFace = dynamic_cast<CCSprite*>(m_pBar->getFuncButton(nButton)->getVirtualRenderer());
        ASSERT_NE(pFace, nullptr) << nButton;
        EXPECT_TRUE(pFace->getTextureRect().size.equals(face))
            << nButton << ": " << pFace->getTextureRect().size.width << "x" << pFace->getTextureRect().size.height;
    }
}

}  // namespace
