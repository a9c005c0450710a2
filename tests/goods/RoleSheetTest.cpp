/*
 * Drives the role attribute sheet, which shows one unit's numbers, worn pieces and upgrade
 * buttons, inside a layer built from the exported layouts. The fixture gives the player attributes
 * and three heroes, hangs the layer into the running scene and registers a recorder for the
 * sheet's click events. Most tests call showTeam, which sets the target, the list of ids and the
 * shown values and then opens the sheet. They then page, tap or swipe, or call the sheet directly,
 * and read labels, visible boxes and recorded events. Paging is blocked for 0.8 s after a page, so
 * tests advance the clock between two pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "CoreController/UIController.h"
#include "CoreShared/Cocos2dEx/Nodes/TouchRouter.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/View/GoodsInfo/GoodsInfo.h"
#include "GameModule/GameBackpack/View/RoleAttrObTainItemCell.h"
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameUI/SharedViews/PetPotentialComp.h"
#include "GameModule/GameBackpack/View/RoleUpgradeStateComp.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GamePotential/View/Potential.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameEquipTower/EquipTowerManager.h"
#include "GameModule/GameShop/View/MallShopPanel.h"
#include "GameModule/GameShop/View/ShopExchangeUIBoard.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/CocoStudioUI/CCWidgetLayer.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/StarQualityComp.h"
#include "GameUI/Figure/GameUnit.h"
#include "GoodsWorld.h"
#include "SheetWorld.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "cocos-ext.h"
#include "render/CCOffscreenRenderer.h"
#include "render/CCRenderImage.h"
#include "support/BoardLooks.h"
#include "support/JsonRow.h"
#include "support/RenderChecks.h"
#include "testing/Harness.h"
#include "testing/TouchDriver.h"

using cocos2d::CCPoint;

namespace {

// Kept as a long long like other unit ids, but stored as an int attribute by the fixture, so it
// has to fit an int.
const long long kSheetPlayerId = 5001;

// Keeps each kind of event in a list or counter of its own. Order is kept within a list but not
// between lists. The flag in a page entry tells whether the unit is the king.
struct ClickRecorder : IRoleAtrPanelClickEvent
{
    void showUsefullEquip() override { ++nUsefull; }
    void onChangeTeamAttrInfo(long long llId, bool bKing) override { pages.push_back({llId, bKing}); }
    void upgradeRole(long long llId, UnitType eType) override { upgrades.push_back({llId, eType}); }
    int nUsefull = 0;
    std::vector<std::pair<long long, bool>> pages;
    std::vector<std::pair<long long, int>> upgrades;
};

class RoleSheetTest : public ::testing::Test
{
protected:
    RoleSheetTest()
    {
        goodstest::loadTables(m_harness);
        goodstest::openStage(m_harness);
        // Set before the sheet is built. Level 30 and VIP level 3 are enough for talent training
        // to be open; tests that need it closed lower the VIP level.
        testsupport::setOwnAttributes({{RoleKey::kPlayerId, static_cast<int>(kSheetPlayerId)},
                                       {RoleKey::kLevel, 30},
                                       {RoleKey::kKingId, 10101},
                                       {RoleKey::kKingQuality, 1},
                                       {RoleKey::kStar, 2},
                                       {RoleKey::kHp, 500},
                                       {RoleKey::kPhysicAttack, 60},
                                       {RoleKey::kPhysicDefence, 40},
                                       {RoleKey::kSpeed, 90},
                                       {RoleKey::kFightCapacity, 1234},
                                       {RoleKey::kJob, 1},
                                       {RoleKey::kVipLevel, 3}});
        // The first number is the hero's base id, the second the id of the owned hero: 77, 78 and
        // 79. Hero 79 is owned but left out of the list showTeam uses.
        sheettest::ownPet(10001, 77, 1, "", {{RoleKey::kHp, 700}, {RoleKey::kSpeed, 101}});
        sheettest::ownPet(10002, 78, 2);
        sheettest::ownPet(10003, 79, 1);
        m_pHost = CCWidgetLayer::create(std::vector<std::string>{"BackPackBoard/BackPackBoard.ExportJson",
                                                                 "ResBar/ResComponent.ExportJson",
                                                                 "BackPackBoard/BackPackComponent.ExportJson"});
        routeNode()->addChild(m_pHost);
        // The sheet is not created on its own; it is the component the layouts bind under this
        // name. The pointer comes from the host and must not be used once the host is gone.
        m_pSheet = dynamic_cast<RoleAttributePanel*>(m_pHost->getWLComponent("bind_board_role_attr_#bp"));
        m_pSheet->m_clickEvents.addNotifyInterface(&m_clicks);
        m_harness.step(1);
    }
    ~RoleSheetTest() override
    {
        // The recorder is a member of the fixture, so it leaves the sheet's list before it is
        // destroyed.
        m_pSheet->m_clickEvents.removeNotifyInterface(&m_clicks);
        // The sheet is closed while its host still stands in the scene. Removing the host may
        // destroy the sheet, so calls to the sheet have to come before that.
        m_pSheet->onClose();
        m_pHost->removeFromParent();
        Singleton<UIController>::instance()->closeAllBoard();
        m_harness.drainPool();
    }

    // Needs a running scene with at least one child, which the stage set-up has to provide; hence
    // openStage comes first in the constructor.
    static cocos2d::CCNode* routeNode()
    {
        return static_cast<cocos2d::CCNode*>(
            cocos2d::CCDirector::sharedDirector()->getRunningScene()->getChildren()->objectAtIndex(0));
    }
    cocos2d::ui::Widget* widget(const char* pszName)
    {
        return UIHelperX::seekWidgetByName(m_pSheet->getRootUIWidget(), pszName);
    }
    // The cast is unchecked, so pass only names of Label widgets. The fight capacity sits in a
    // LabelAtlas and is read with a cast of its own.
    std::string text(const char* pszName) { return static_cast<cocos2d::ui::Label*>(widget(pszName))->getStringValue(); }
    bool shown(const char* pszName) { return widget(pszName)->isVisible(); }
    // A widget's space starts at its lower left corner, whatever its anchor.
    static CCPoint centreOf(cocos2d::ui::Widget* pWidget)
    {
        const cocos2d::CCSize size = pWidget->getSize();
        return pWidget->convertToWorldSpace(CCPoint(size.width / 2, size.height / 2));
    }
    // The king, then heroes 77 and 78.
    void showTeam()
    {
        // Without an argument the target is the player's own unit. It is set before the list
        // because the current index is the place of the shown unit in that list.
        m_pSheet->setHeroTargetId();
        m_pSheet->resetIdVec({kSheetPlayerId, 77, 78});
        m_pSheet->setPlayerAttribute();
        m_pSheet->onOpen();
    }
    // Starts on the figure's panel, clear of the buttons, and sends all three touch events without
    // a frame between them. Negative fDx moves the finger to the left.
    void swipe(float fDx, float fDy = 0)
    {
        const CCPoint from = centreOf(widget("Panel_Model"));
        m_touches.began(1, from);
        m_touches.moved(1, CCPoint(from.x + fDx, from.y + fDy));
        m_touches.ended(1, CCPoint(from.x + fDx, from.y + fDy));
    }
    // A tap whose finger ends fSlip points to the right of where it went down, for trying the
    // distance at which a tap stops being one.
    void tapWithSlip(cocos2d::ui::Widget* pWidget, float fSlip)
    {
        const CCPoint at = centreOf(pWidget);
        m_touches.began(1, at);
        m_touches.moved(1, CCPoint(at.x + fSlip, at.y));
        m_touches.ended(1, CCPoint(at.x + fSlip, at.y));
    }
    // Describes a hero to show. Id 0 is used for a hero the player does not own, where only the
    // base id says which hero it is.
    TeamHeadsVo* head(long long llId, int nBaseId, bool bRole = false)
    {
        TeamHeadsVo* pHead = TeamHeadsVo::create();
        pHead->setId(llId);
        pHead->setBaseId(nBaseId);
        pHead->setIsRole(bRole);
        return pHead;
    }

    ClickRecorder m_clicks;
    cocos2d::testing::Harness m_harness;
    cocos2d::testing::TouchDriver m_touches;
    CCWidgetLayer* m_pHost = nullptr;
    RoleAttributePanel* m_pSheet = nullptr;
};

TEST_F(RoleSheetTest, TheShippedComponentBindsEveryWidgetTheSheetLooksUp)
{
    ASSERT_NE(m_pSheet, nullptr);
    // The log has been kept since set-up, so a widget name not found while the sheet was being
    // bound shows up here.
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
    for (int n = 1; n <= RoleAttributePanel::kSlotCount; ++n) ASSERT_NE(m_pSheet->getSlot(n), nullptr) << n;
    EXPECT_NE(m_pSheet->getUpgradeState()->getGlowArmature(), nullptr);
    // The look straight after building, before any unit has been set.
    EXPECT_TRUE(shown("Box_Panel_DetailAtr"));
    EXPECT_FALSE(shown("Box_Table_get"));
    EXPECT_TRUE(shown("box_potential_empty"));
    EXPECT_FALSE(shown("box_upgradeNormal"));
    EXPECT_FALSE(shown("Panel_CareerIcon"));
}

TEST_F(RoleSheetTest, AListOfOneOrAUnitOutsideTheListPagesNowhere)
{
    m_pSheet->setHeroTargetId();
    m_pSheet->resetIdVec({kSheetPlayerId});
    EXPECT_TRUE(shown("box_btns_change_empty"));
    EXPECT_FALSE(shown("box_btns_change_pet"));
    // With one unit in the list, paging has to stay put instead of wrapping round to the same unit
    // and announcing a page.
    m_pSheet->changePlayer(true);
    EXPECT_EQ(m_pSheet->getShownId(), kSheetPlayerId);

    // Hero 79 is owned but not in the list set next, so the sheet has no place in it and the index
    // becomes -1.
    m_pSheet->setThemeHeadVo(head(79, 10003));
    m_pSheet->resetIdVec({kSheetPlayerId, 77, 78});
    EXPECT_EQ(m_pSheet->getCurrentIndex(), -1);
    EXPECT_TRUE(shown("box_btns_change_empty"));
    // Waits out the block after a page, so that staying on 79 is due to the index and not to the
    // clock.
    m_harness.advance(1.0);
    m_pSheet->changePlayer(false);
    EXPECT_EQ(m_pSheet->getShownId(), 79);

    m_pSheet->setHeroTargetId();
    m_pSheet->resetIdVec({kSheetPlayerId, 77, 78});
    EXPECT_TRUE(shown("box_btns_change_pet"));
}

// Centred on their rest points the arrows spanned more than the sheet's width, and the left one stood off
// the backpack's screen edge.
TEST_F(RoleSheetTest, ThePageArrowsRestInsideTheSheetOnTheScreen)
{
    showTeam();
    m_pSheet->onClose();
    ASSERT_TRUE(shown("box_btns_change_pet"));
    const cocos2d::CCRect sheet = testsupport::widgetWorldRect(widget("board_role_attr"));
    const cocos2d::CCRect screen(0, 0, 960, 640);
    for (const char* pszArrow : {"btn_pre_page", "btn_next_page"}) {
        const cocos2d::CCRect arrow = testsupport::widgetWorldRect(widget(pszArrow));
        // With its lower left and upper right corners inside, the whole arrow lies inside the
        // sheet.
        EXPECT_TRUE(sheet.containsPoint(arrow.origin) && sheet.containsPoint(CCPoint(arrow.getMaxX(), arrow.getMaxY())))
            << pszArrow << " from " << arrow.getMinX() << " to " << arrow.getMaxX() << " on a sheet from "
            << sheet.getMinX() << " to " << sheet.getMaxX();
        EXPECT_TRUE(screen.containsPoint(arrow.origin)) << pszArrow;
    }
    // Kept where SCREENSHOT_DIR says for a person to look at.
    EXPECT_TRUE(testsupport::keepPicture(cocos2d::CCOffscreenRenderer::renderScene(), m_harness.writablePath(),
                                         "role_sheet_team.png"));
}

TEST_F(RoleSheetTest, PagingWrapsAndTheHeadOfTheListIsTheKing)
{
    m_pSheet->setRolePanelType(kRoleAttrPanelTeam);
    showTeam();
    // The king and the heroes have star rows of different classes, so the sheet has to change the
    // row when paging from one to the other.
    EXPECT_NE(dynamic_cast<VirtualStarQualityComp*>(m_pSheet->getStarRow()), nullptr);

    m_pSheet->changePlayer(false);
    // Going back from index 0 wraps to the last of the three units.
    EXPECT_EQ(m_pSheet->getCurrentIndex(), 2);
    EXPECT_EQ(m_pSheet->getShownId(), 78);
    EXPECT_FALSE(m_pSheet->getIsKing());
    // One cast rules out the king's row and the next confirms the hero's; either alone could pass
    // with the wrong row.
    EXPECT_EQ(dynamic_cast<VirtualStarQualityComp*>(m_pSheet->getStarRow()), nullptr);
    EXPECT_NE(dynamic_cast<StarQualityComp*>(m_pSheet->getStarRow()), nullptr);
    EXPECT_EQ(m_pSheet->getFigureFolder(), monsterSkinPath);
    // Hero 78 stands at quality step 2, two steps up.
    EXPECT_EQ(text("Label_Name"), "Stone Golem+2");

    // Just past the 0.8 s block, or the next call would be ignored.
    m_harness.advance(0.85);
    m_pSheet->changePlayer(true);
    EXPECT_EQ(m_pSheet->getCurrentIndex(), 0);
    EXPECT_TRUE(m_pSheet->getIsKing());
    EXPECT_EQ(m_pSheet->getShownId(), kSheetPlayerId);
    EXPECT_NE(dynamic_cast<VirtualStarQualityComp*>(m_pSheet->getStarRow()), nullptr);
    EXPECT_EQ(m_pSheet->getFigureFolder(), playerSkinPath);
    EXPECT_FLOAT_EQ(m_pSheet->getUnitFigure()->getScale(), 1.0f);
    EXPECT_EQ(text("Label_Level"), "30");
    EXPECT_EQ(text("Label_Hp"), "500");
    // Despite the widget's name the value is not the defence: the fixture gives defence 40 and
    // speed 90, so the two cannot be mixed up unnoticed.
    EXPECT_EQ(text("Label_PhyDef"), "90") << "the speed";
    EXPECT_EQ(std::string(static_cast<cocos2d::ui::LabelAtlas*>(widget("LabelAtlas_960"))->getStringValue()), "1234");
    // Both pages in order. The king is told apart by the flag and carries the player's id.
    EXPECT_EQ(m_clicks.pages, (std::vector<std::pair<long long, bool>>{{78, false}, {kSheetPlayerId, true}}));
}

TEST_F(RoleSheetTest, SwipesPageOnlyPastFiftyPointsAndNotTwiceWithinTheBlock)
{
    showTeam();
    // The limit is exclusive: exactly 50 does nothing, while 51 below turns the page.
    swipe(-50);
    EXPECT_EQ(m_pSheet->getCurrentIndex(), 0) << "50 points is no swipe";
    swipe(-51);
    EXPECT_EQ(m_pSheet->getCurrentIndex(), 1) << "a swipe to the left brings the next";
    EXPECT_EQ(m_pSheet->getShownId(), 77);
    EXPECT_EQ(text("Label_Hp"), "700");
    m_harness.advance(0.5);
    swipe(80);
    EXPECT_EQ(m_pSheet->getCurrentIndex(), 1) << "within 0.8 s of the last page";
    // 0.5 + 0.4 makes 0.9 s since the last page. The refused swipe in between did not start the
    // block again, or 0.4 s would be too short.
    m_harness.advance(0.4);
    swipe(80);
    EXPECT_EQ(m_pSheet->getCurrentIndex(), 0);
}

TEST_F(RoleSheetTest, AnEmptySlotWithAUsablePieceAsksForItOnATapThatStayedPut)
{
    // Iron Sword (slot 1, any job, level 1) in the main backpack; nothing for slot 2.
    sheettest::holdEquips({{30001, 401}});
    showTeam();
    // Works out for each slot whether the main backpack has a piece the shown unit could wear; the
    // flags are then read by a tap.
    m_pSheet->setPlayerEquip();
    EXPECT_TRUE(m_pSheet->getSlot(1)->getEquipUsefullFlag());
    EXPECT_FALSE(m_pSheet->getSlot(2)->getEquipUsefullFlag());

    tapWithSlip(widget("equipIcon1"), 10);
    EXPECT_EQ(m_clicks.nUsefull, 0) << "a tap that moved 10 points picks no slot";
    // 9 points still count as a tap and 10 do not, so the limit lies just below 10.
    tapWithSlip(widget("equipIcon1"), 9);
    EXPECT_EQ(m_clicks.nUsefull, 1);
    // Slot 2 is empty as well, but no piece fits it, so the tap asks for nothing.
    tapWithSlip(widget("equipIcon2"), 0);
    EXPECT_EQ(m_clicks.nUsefull, 1);
    EXPECT_EQ(m_pSheet->getEquipTypeByPos(centreOf(widget("equipIcon6"))), 6);
    // 0 means that the point lies on no slot; real slots are numbered from 1.
    EXPECT_EQ(m_pSheet->getEquipTypeByPos(CCPoint(1, 1)), 0);

    // A worn piece opens its card.
    GridBackpack* pDressed = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed);
    // For a piece to appear in the sheet, the wearer's id and unit type in the record have to
    // match the shown unit, here the player with type 0.
    pDressed->updateBackpack(goodstest::backpackOf({goodstest::equipRecord(3, 30002, 402, 1, 0, kSheetPlayerId, 0)}));
    // The slots are drawn again by hand, so this test does not rest on the notification that the
    // next one is about.
    m_pSheet->setPlayerEquip();
    ASSERT_NE(m_pSheet->getSlot(2)->getEquipMo(), nullptr);
    tapWithSlip(widget("equipIcon2"), 0);
    EXPECT_EQ(testsupport::boardsOf<GoodsInfoBoard>(), 1);
    EXPECT_EQ(Singleton<GoodsInfoBoard>::instance()->getPage(), 1);
}

// A one-key reply with no backpack push after it: the sheet heard the packages change before the dressing
// was announced and left the slot as it was, so a piece put on seemed lost.
TEST_F(RoleSheetTest, AOneKeyReplyAloneRedrawsTheSlotsItChanges)
{
    BackpackManager* pManager = Singleton<BackpackManager>::instance();
    sheettest::holdEquips({{30001, 401}});
    showTeam();
    // The sword lies in the main backpack only, so the slot must still be empty when the reply
    // comes.
    pManager->getPackage(kPackageMain)->notifyGoodsUpdate();
    ASSERT_EQ(m_pSheet->getSlot(1)->getEquipMo(), nullptr);

    const struct
    {
        const char* pszCase;
        long long llWearer;
        bool bWorn;
    } cases[] = {{"put on", kSheetPlayerId, true}, {"taken off", 0, false}};
    // The order of the cases matters: "taken off" needs the piece that "put on" has just placed in
    // the slot.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // The sheet has drawn its worn package: no dressing is pending any more.
        pManager->getPackage(kPackageDressed)->notifyGoodsUpdate();
        ItemProtocol::BulkOperationEquipVO reply;
        reply.present = 1;
        // The same piece 401 both times. The package and the wearer's id in the record say where
        // it goes: package 3 with the player's id, or package 0 with none.
        reply.equips.push_back(goodstest::equipRecord(c.bWorn ? 3 : 0, 30001, 401, 1, 0, c.llWearer, 0));
        // Handed straight to the manager with no update after it, so only this call can have
        // changed the slot read next.
        pManager->respOneKeyEquip(reply);
        EquipMo* pShown = m_pSheet->getSlot(1)->getEquipMo();
        if (c.bWorn) {
            ASSERT_NE(pShown, nullptr);
            EXPECT_EQ(pShown->getId(), 401);
        } else {
            EXPECT_EQ(pShown, nullptr);
        }
    }
}

TEST_F(RoleSheetTest, JobAndGenreOutsideTheirTablesFallBack)
{
    showTeam();
    EXPECT_STREQ(RoleAttributePanel::jobIconFrame(1), "icon_warrior.png");
    EXPECT_STREQ(RoleAttributePanel::jobIconFrame(2), "icon_archer.png");
    // Job 4 lies outside the table and gets the mage's frame instead of null.
    EXPECT_STREQ(RoleAttributePanel::jobIconFrame(4), "icon_mage.png");
    // The first argument is past the end of its table: the career text stays empty, but the level
    // is still written.
    m_pSheet->showAttrValue(4, 7, 1, 2, 3, 4);
    EXPECT_EQ(text("Label_Career"), "");
    EXPECT_EQ(text("Label_Level"), "7");
    m_pSheet->showAttrValue(3, 7, 1, 2, 3, 4);
    EXPECT_EQ(text("Label_Career"), Singleton<LocalString>::instance()->getStringByKey("0_necromancer"));
    m_pSheet->showJobIcon(4);
    // An unknown job still leaves exactly one icon in the panel, neither none nor one more on top
    // of another.
    ASSERT_EQ(widget("Panel_CareerIcon")->getNodes()->count(), 1u);
}

TEST_F(RoleSheetTest, AHeroNotOwnedShowsWhereToGetIt)
{
    m_pSheet->setHeroTargetId();
    m_pSheet->resetIdVec({kSheetPlayerId, 77, 78});
    // With no owned unit behind it, the sheet takes its numbers from the hero's base row and
    // starts at level 1.
    m_pSheet->setThemeHeadVo(head(0, 10004));
    EXPECT_EQ(text("Label_Level"), "1");
    // The question box takes the place of the number, though the hidden label is still filled, as
    // the sum below shows.
    EXPECT_TRUE(shown("box_power_ques"));
    EXPECT_FALSE(shown("box_power_num"));
    EXPECT_FALSE(shown("Panel_Equips"));
    EXPECT_TRUE(shown("Box_Table_get"));
    EXPECT_TRUE(m_pSheet->getEquipTapLock());
    // Every base value of Thorn Wolf summed.
    EXPECT_EQ(std::string(static_cast<cocos2d::ui::LabelAtlas*>(widget("LabelAtlas_960"))->getStringValue()), "1649");
    EXPECT_EQ(m_pSheet->getObtainWayType(), kGetWayPosition);
    EXPECT_EQ(m_pSheet->getObtainIds(), (std::vector<int>{1030, 2010}));
    // One row for each of the two stage ids.
    EXPECT_EQ(m_pSheet->numberOfCellsInTableView(m_pSheet->getObtainTable()), 2u);
    EXPECT_TRUE(shown("box_potential_empty"));
    EXPECT_FALSE(shown("box_upgradeNormal"));
    const cocos2d::ccColor3B light = widget("Label_getLevel")->getColor();
    EXPECT_TRUE(light.r == gLightColor.r && light.g == gLightColor.g && light.b == gLightColor.b);

    // Slot taps do nothing, also on a slot that would ask.
    m_pSheet->getSlot(1)->setEquipUsefullFlag(true);
    m_pSheet->clickEquipIcon(1);
    EXPECT_EQ(m_clicks.nUsefull, 0);

    // Below the level the hero joins at, the tip is red.
    testsupport::setOwnAttributes({{RoleKey::kLevel, 0}});
    m_pSheet->setThemeHeadVo(head(0, 10005));
    const cocos2d::ccColor3B red = widget("Label_getLevel")->getColor();
    EXPECT_TRUE(red.r == gRedColor.r && red.g == gRedColor.g && red.b == gRedColor.b);
    EXPECT_EQ(m_pSheet->getObtainWayType(), kGetWayJade);
    EXPECT_TRUE(m_pSheet->getObtainIds().empty());
    // The jade way has no stage ids, yet still needs its one row, or the player would see no way
    // at all.
    EXPECT_EQ(m_pSheet->numberOfCellsInTableView(m_pSheet->getObtainTable()), 1u);

    // A hero the tables lack: the way "none", nothing else drawn.
    m_pSheet->setThemeHeadVo(head(0, 99999));
    EXPECT_EQ(m_pSheet->getObtainWayType(), kGetWayNone);
    EXPECT_TRUE(m_pSheet->getObtainIds().empty());
    EXPECT_TRUE(m_harness.captureLog().contains("a hero not owned is shown without its record"));

    m_pSheet->onClose();
    // Closing drops the lock and the way, so nothing of the hero not owned carries over to the
    // next opening.
    EXPECT_FALSE(m_pSheet->getEquipTapLock());
    EXPECT_EQ(m_pSheet->getObtainWayType(), 0);
}

TEST_F(RoleSheetTest, AnObtainWayRowTakesItsTapWhileTheSheetIsOpen)
{
    m_pSheet->setHeroTargetId();
    m_pSheet->resetIdVec({kSheetPlayerId, 77, 78});
    m_pSheet->onOpen();
    // Sand Viper is got by honour: one row with its "go" button.
    m_pSheet->setThemeHeadVo(head(0, 10006));
    // Gives the table a frame to lay out its cells before one is asked for.
    m_harness.step(1);
    cocos2d::extension::CCTableViewCell* pRow = m_pSheet->getObtainTable()->cellAtIndex(0);
    ASSERT_NE(pRow, nullptr);
    RoleAttrObTainItemCell* pCell = dynamic_cast<RoleAttrObTainItemCell*>(pRow);
    ASSERT_NE(pCell, nullptr);
    cocos2d::ui::Widget* pGo = UIHelperX::seekWidgetByName(pCell->getContentLayer()->getRootUIWidget(), "btn_enter");
    m_touches.tap(centreOf(pGo));
    m_harness.step(4);
    ASSERT_EQ(testsupport::boardsOf<ShopExchangeUIBoard>(), 1);
    EXPECT_EQ(Singleton<EquipTowerManager>::instance()->getExchangeTabId(), 3);

    // Closed, the sheet's rows take nothing.
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(4);
    m_pSheet->onClose();
    // The same button at the same place as before; the only difference is that the sheet has been
    // closed.
    m_touches.tap(centreOf(pGo));
    m_harness.step(4);
    EXPECT_EQ(testsupport::boardsOf<ShopExchangeUIBoard>(), 0);
}

TEST_F(RoleSheetTest, TalentGlowNeedsTheSystemAndATalentBelowTheLevel)
{
    struct Case
    {
        const char* pszTalents;
        int nLevel;
        int nVip;
        std::vector<int> levels;
        bool bGlow;
    };
    // Each part gives a talent and its level, so "3_5|7_2" yields 5 and 2; the part "3" has no
    // level and is left out. At player level 30 a talent at 30 is not below it, and one at 31 even
    // less, so neither makes the button glow. One talent below is enough if the system is open.
    const Case cases[] = {
        {"3_5|7_2", 30, 3, {5, 2}, true},
        {"3|7_2", 30, 3, {2}, true},
        {"3_5|7_2", 30, 0, {5, 2}, false},  // talent training closed
        {"3_30|7_31", 30, 3, {30, 31}, false},
        {"", 30, 3, {}, false},
    };
    for (const Case& c : cases) {
        // Level, VIP level and talent text are set before the sheet is shown, because the glow is
        // worked out from them.
        testsupport::setOwnAttributes({{RoleKey::kLevel, c.nLevel}, {RoleKey::kVipLevel, c.nVip}});
        testsupport::setOwnText(1035, c.pszTalents);
        showTeam();
        m_pSheet->updateRoleUpgradeState();
        EXPECT_EQ(m_pSheet->getTalentLevels(), c.levels) << c.pszTalents;
        cocos2d::extension::CCArmature* pGlow = m_pSheet->getPotentialComp()->getGlowArmature();
        // The glow counts only if it is both visible and running; a visible animation that stands
        // still would pass a weaker check.
        EXPECT_EQ(pGlow->isVisible() && pGlow->getAnimation()->isPlaying(), c.bGlow) << c.pszTalents << " vip " << c.nVip;
        EXPECT_TRUE(shown("btn_potentialNormal"));
        // showTeam opens the sheet again in the next round, so each round closes what it opened.
        m_pSheet->onClose();
    }
}

TEST_F(RoleSheetTest, AHeroTakenAwayWhileShownAndAPieceWithoutASlotAreLoggedAndLeftOut)
{
    showTeam();
    m_pSheet->changePlayer(true);
    ASSERT_EQ(m_pSheet->getShownId(), 77);
    const std::string strName = text("Label_Name");
    // Takes hero 77 away, by base id, while the sheet still shows it, as a server update could.
    Singleton<PetEnlistManager>::instance()->removePetEleByBaseId(10001);
    m_pSheet->updatePetAttribute();
    m_pSheet->onGoodsUpdate(Singleton<BackpackManager>::instance()->getPackage(kPackageMain));
    // Both ways of refreshing keep the old name on the sheet instead of reading a hero that is
    // gone.
    EXPECT_EQ(text("Label_Name"), strName);
    EXPECT_TRUE(m_harness.captureLog().contains("hero 77 is no longer owned"));

    EquipVo* pOdd = new EquipVo(jsonRow(
        R"({"id": 39999, "name": "Odd Charm", "image": "30001", "quality": 1, "level": 1, "order": 1, "tree": 0, "type": 7})"));
    // Made with new, so the test holds its own reference to the piece and to its record until the
    // end.
    EquipMo* pPiece = new EquipMo();
    pPiece->setGoodsVo(pOdd);
    EquipMo* pSword = EquipMo::create(30001);
    // The piece without a slot comes first, to show that leaving it out does not keep the sword
    // from its place.
    m_pSheet->showEquips({pPiece, pSword}, false);
    EXPECT_TRUE(m_harness.captureLog().contains("a worn piece of type 7 has no slot"));
    EXPECT_EQ(m_pSheet->getSlot(1)->getEquipMo(), pSword);
    // Empties the slots before the release below, so that none still points to a freed piece. The
    // piece then goes before the record it uses.
    m_pSheet->showEquips({}, false);
    pPiece->release();
    pOdd->release();
}

TEST_F(RoleSheetTest, TheTalentButtonOpensTrainingForTheShownUnitOnceTheSystemIsOpen)
{
    // The team's sheet shows the talent button.
    m_pSheet->setRolePanelType(kRoleAttrPanelTeam);
    testsupport::setOwnAttributes({{RoleKey::kVipLevel, 0}});
    showTeam();
    m_touches.tap(centreOf(widget("btn_potentialNormal")));
    EXPECT_EQ(testsupport::boardsOf<Potential>(), 0) << "talent training is closed below VIP 3";

    // The sheet is not shown again after this change, so the second tap passes only if the system
    // is checked at the moment of the tap.
    testsupport::setOwnAttributes({{RoleKey::kVipLevel, 3}});
    m_touches.tap(centreOf(widget("btn_potentialNormal")));
    EXPECT_EQ(testsupport::boardsOf<Potential>(), 1);
    // Here the king goes by the kKingId attribute, 10101, and not by the 5001 that stands for him
    // in the id list. A hero goes by its own id, 77 below.
    EXPECT_EQ(Singleton<PotentialManager>::instance()->getPlayerId(), 10101) << "the king's id";
    // Frames on both sides of closing let the board open fully and then leave, so that it does not
    // lie over the arrow tapped next.
    m_harness.step(10);
    Singleton<UIController>::instance()->closeAllBoard();
    m_harness.step(10);

    m_touches.tap(centreOf(widget("btn_next_page")));
    m_touches.tap(centreOf(widget("btn_potentialNormal")));
    EXPECT_EQ(Singleton<PotentialManager>::instance()->getPlayerId(), 77);
}

TEST_F(RoleSheetTest, TheRiseButtonNamesTheShownUnit)
{
    m_pSheet->setRolePanelType(kRoleAttrPanelTeam);
    showTeam();
    m_touches.tap(centreOf(widget("btn_upgradeNormal")));
    m_harness.advance(0.85);
    m_touches.tap(centreOf(widget("btn_next_page")));
    m_touches.tap(centreOf(widget("btn_upgradeNormal")));
    // Unlike the talent button, this one names the king by the player's id; the unit type tells
    // the listener which kind of id it has received.
    EXPECT_EQ(m_clicks.upgrades, (std::vector<std::pair<long long, int>>{{kSheetPlayerId, kUnitRole}, {77, kUnitPet}}));
    EXPECT_TRUE(shown("box_upgradeNormal"));
}

// The sheet lies over its own buttons: a finger on a button reaches the button, one beside the buttons
// still swipes.
TEST_F(RoleSheetTest, TheArrowsPageBothWaysAndASwipeStillPages)
{
    m_pSheet->setRolePanelType(kRoleAttrPanelTeam);
    showTeam();
    // Two steps forward and two back through king, 77 and 78, none of them wrapping, so an arrow
    // working the wrong way round is noticed.
    const struct
    {
        const char* arrow;
        long long shown;
    } presses[] = {{"btn_next_page", 77}, {"btn_next_page", 78}, {"btn_pre_page", 77}, {"btn_pre_page", kSheetPlayerId}};
    for (const auto& press : presses) {
        m_touches.tap(centreOf(widget(press.arrow)));
        // Waits out the block after each page, including the last, so that the swipe below is not
        // refused either.
        m_harness.advance(0.85);
        ASSERT_FALSE(m_clicks.pages.empty()) << press.arrow;
        EXPECT_EQ(m_clicks.pages.back().first, press.shown) << press.arrow;
    }
    m_clicks.pages.clear();
    swipe(-80);
    ASSERT_EQ(m_clicks.pages.size(), 1u);
    // The last press went back to the king, so a swipe to the left leads to 77 again.
    EXPECT_EQ(m_clicks.pages.back().first, 77);
}

}  // namespace
