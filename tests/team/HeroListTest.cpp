#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuiderAbstract.h"
#include "GameGuider/GuideMark.h"
#include "GameGuider/GuiderStep.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/SummonPetVo.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameModule/GameTeam/View/NewTeamPanel.h"
#include "GameModule/GameTeam/View/PetItemCell.h"
#include "GameModule/GameTeam/View/TeamPlayerPanel.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/HeadIconData.h"
#include "TeamWorld.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "cocos-ext.h"
#include "support/ScriptedReplies.h"

namespace {

const int kFrostOwl = 10005;
const int kSandViper = 10006;
const int kStoneGolem = 10002;

class HeroListTest : public TeamWorld
{
protected:
    // The rows as names: a hero's id, "king", "entry" for the summon entry, "filler" for an empty row.
    static std::vector<std::string> rowNames(NewTeamPanel* pList)
    {
        std::vector<std::string> names;
        for (SummonPetVo* pRow : pList->getRows()) {
            if (pRow->getPetVo())
                names.push_back(std::to_string(pRow->getPetVo()->getId()));
            else if (pRow->getMstVo())
                names.push_back("king");
            else
                names.push_back(pRow->m_bSummonEntry ? "entry" : "filler");
        }
        return names;
    }
    static std::string counter(NewTeamPanel* pList) { return pList->getCountLabel()->getStringValue(); }
    // Starts a guide of one group under way, whose next step starts on that name: the group is active
    // and the step still to come, as when the guide's team button has opened the list.
    static void leadTheGuideTo(const char* pszStep)
    {
        GameGuider* pGuider = Singleton<GameGuider>::instance();
        pGuider->setScript([pszStep](GameGuider* pBuilt) {
            GuiderGroup* pGroup = new GuiderGroup();
            pGroup->setTrigger("Test::open-Team", "Test::opened-Team", nullptr, nullptr, nullptr);
            GuiderTrigger* pOpen = new GuiderTrigger();
            pOpen->setTrigger("Test::open-Team", "Test::opened-Team", nullptr, nullptr, nullptr);
            GuiderTrigger* pNext = new GuiderTrigger();
            pNext->setTrigger(pszStep, "Test::pressed", nullptr, nullptr, nullptr);
            pGroup->addTrigger(pOpen);
            pGroup->addTrigger(pNext);
            pBuilt->registryGroup(pGroup);
        });
        pGuider->startGuider();
        GameNotify::postNotification("Test::open-Team", nullptr, nullptr);
        GameNotify::postNotification("Test::opened-Team", nullptr, nullptr);
    }
    // The detail the window shows, once the cell's bounce is over.
    TeamHeadsVo* tapAndWait(NewTeamPanel* pList, int nPetId)
    {
        PetItemCell* pCell = cellOf(rowOf(pList, nPetId));
        pList->itemCellTouched(pList->getCellView(), pCell);
        pumpFrames(8);
        TeamPlayerPanel* pDetail = Singleton<Team>::instanceInit()->getPlayerPanel();
        return pDetail ? pDetail->getTeamHeadsVo() : nullptr;
    }
};

TEST_F(HeroListTest, TheFirstTabListsSummonableAndKingFirstThenTheOwnedByBattleThenTheRest)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(rowNames(pList), (std::vector<std::string>{"10004", "king", "10002", "10001", "10003", "filler", "entry",
                                                          "filler", "10005", "10006"}));
    EXPECT_EQ(counter(pList), "3/6");
    EXPECT_FALSE(m_harness.captureLog().contains("is not exist")) << m_harness.captureLog().joined();
}

TEST_F(HeroListTest, GenreTabsLeaveOutTheKingOfAnotherGenreAndFillOnlyAnOddCount)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    // Output: the genre-2 heroes; the king is of genre 1, one whole row takes a filler.
    pList->onSelectItem(pList->getTabBar(), 3);
    EXPECT_EQ(rowNames(pList), (std::vector<std::string>{"10002", "filler", "entry", "filler", "10006"}));
    // Alive: the king and Ember Fox, two whole rows, no filler before the entry.
    pList->onSelectItem(pList->getTabBar(), 2);
    EXPECT_EQ(rowNames(pList), (std::vector<std::string>{"king", "10001", "entry", "filler", "10005"}));
    EXPECT_EQ(pList->getSelectedTab(), 2);
}

TEST_F(HeroListTest, TheCounterReadsNoneOwnedBeforeTheHeroesArrive)
{
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(counter(pList), "0/6");
}

TEST_F(HeroListTest, CellsShowTheStonesTheSummonOrTheEquipment)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);

    PetItemCell* pShort = cellOf(rowOf(pList, kFrostOwl));
    EXPECT_EQ(pShort->getState(), "Panel_notSummon");
    EXPECT_EQ(pShort->getLoadingBar()->getPercent(), 90);
    EXPECT_EQ(std::string(pShort->boundWidget<cocos2d::ui::LabelAtlas>("bar_label")->getStringValue()),
              "9/10");
    EXPECT_TRUE(pShort->getCover()->isVisible());

    PetItemCell* pLocked = cellOf(rowOf(pList, kSandViper));
    EXPECT_EQ(pLocked->getState(), "Panel_notObtain");
    EXPECT_EQ(std::string(pLocked->boundWidget<cocos2d::ui::LabelAtlas>("bar_label")->getStringValue()),
              "0/10");

    PetItemCell* pComplete = cellOf(rowOf(pList, kThornWolf));
    EXPECT_EQ(pComplete->getState(), "Panel_summon");
    EXPECT_TRUE(pComplete->boundWidget<cocos2d::ui::Button>("btn_summon")->isTouchEnabled());
    EXPECT_TRUE(pComplete->getSummonArmature()->isVisible());
    EXPECT_TRUE(pComplete->getSummonArmature()->getAnimation()->isPlaying());
    EXPECT_EQ(std::string(pComplete->boundWidget<cocos2d::ui::Label>("coin_price")->getStringValue()), "10");

    PetItemCell* pOwned = cellOf(rowOf(pList, kStoneGolem));
    EXPECT_EQ(pOwned->getState(), "Panel_equip");
    EXPECT_FALSE(pOwned->boundWidget<cocos2d::ui::Button>("btn_summon")->isTouchEnabled());
    EXPECT_FALSE(pOwned->getCover()->isVisible());

    // The king wears the armour; the backpack's sword, collar and ring, helm and boots mark their empty
    // slots, no other slot.
    PetItemCell* pKing = cellOf(rowOf(pList, 0));
    EXPECT_EQ(pKing->getState(), "Panel_equip");
    EXPECT_TRUE(pKing->boundWidget<cocos2d::ui::Widget>("frame_mst")->isVisible());
    EXPECT_NE(pKing->getSlot(1)->getEquipMo(), nullptr);
    const bool marks[] = {true, false, true, true, true, false};
    for (int i = 0; i < PetItemCell::kSlotCount; ++i)
        EXPECT_EQ(pKing->getSlot(i)->getEquipUsefullFlag(), marks[i]) << "slot " << i;
}

TEST_F(HeroListTest, ARefilledCellShowsItsNewRowOnly)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    PetItemCell* pCell = cellOf(rowOf(pList, kThornWolf));
    pCell->setData(rowOf(pList, kEmberFox));
    EXPECT_EQ(pCell->getState(), "Panel_equip");
    EXPECT_FALSE(pCell->getSummonArmature()->isVisible());
    pCell->setData(pList->getRows()[5]);
    EXPECT_FALSE(pCell->getItemPanel()->isVisible());
    EXPECT_FALSE(pCell->boundWidget<cocos2d::ui::Widget>("Panel_1_0")->isVisible())
        << "a filler shows no summon mark";
    pCell->setData(pList->getRows()[6]);
    EXPECT_TRUE(pCell->boundWidget<cocos2d::ui::Widget>("Panel_1_0")->isVisible())
        << "the summon entry shows its mark";
}

TEST_F(HeroListTest, TapsOpenTheDetailOfTheHeroTheKingOrTheHeroNotOwned)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);

    TeamHeadsVo* pOwned = tapAndWait(pList, kStoneGolem);
    ASSERT_NE(pOwned, nullptr);
    EXPECT_EQ(pOwned->getId(), testsupport::kScriptedHeroes[1].serverId);
    EXPECT_EQ(Singleton<Team>::instance()->getPlayerPanel()->getFromType(), 1);
    EXPECT_TRUE(m_hooks.has("NewTeamPanel::itemCellTouched-GuideHead"));

    TeamHeadsVo* pNotOwned = tapAndWait(pList, kFrostOwl);
    ASSERT_NE(pNotOwned, nullptr);
    EXPECT_EQ(pNotOwned->getId(), 0);
    EXPECT_EQ(pNotOwned->getCollectCount(), 9);
    EXPECT_EQ(pNotOwned->getBaseId(), kFrostOwl);
    EXPECT_EQ(Singleton<Team>::instance()->getPlayerPanel()->getFromType(), 0);

    TeamHeadsVo* pKing = tapAndWait(pList, 0);
    ASSERT_NE(pKing, nullptr);
    EXPECT_TRUE(pKing->getIsRole());
    EXPECT_EQ(pKing->getCollectCount(), 1) << "the king's id";
    EXPECT_EQ(pKing->getId(), testsupport::kScriptedRoleId);
}

TEST_F(HeroListTest, TapsDuringTheGuidesHeroStepAndOnEmptyRowsDoNothing)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    PetItemCell* pFiller = cellOf(pList->getRows()[5]);
    pList->itemCellTouched(pList->getCellView(), pFiller);
    leadTheGuideTo(GuideEvent::TeamSummon_onEnter_UIButton);
    PetItemCell* pHero = cellOf(rowOf(pList, kStoneGolem));
    pList->itemCellTouched(pList->getCellView(), pHero);
    pumpFrames(8);
    EXPECT_FALSE(m_hooks.has("NewTeamPanel::itemCellTouched-GuideHead"));
    EXPECT_EQ(Singleton<Team>::instance()->getPlayerPanel(), nullptr);
    Singleton<GameGuider>::instance()->stopGuider();
}

// The guide's progress alone holds no tap back: a player whose summoning group waits, or has not begun,
// opens the heroes as anyone does.
TEST_F(HeroListTest, TheSummoningProgressWithoutItsGroupUnderWayLeavesTheTapsFree)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    Singleton<GameGuider>::instance()->setGuiderCurrentTaskId(6010);
    TeamHeadsVo* pHero = tapAndWait(pList, kStoneGolem);
    ASSERT_NE(pHero, nullptr);
    EXPECT_EQ(pHero->getBaseId(), kStoneGolem);
}

// The guide's markers stand over the first cell. While a step still to come points there, the unit it wants
// stands there, whatever would sort first: the king for the hero steps (groups 7 and 14) although Thorn
// Wolf's stones are complete; a hero to summon for the summoning step.
TEST_F(HeroListTest, AListTheGuidePointsIntoKeepsTheGuidesUnitUnderTheMarker)
{
    ownScriptedHeroes();
    leadTheGuideTo(GuideEvent::TeamSummon_onEnter_GuideHead);
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(rowNames(pList), (std::vector<std::string>{"king", "10004", "10002", "10001", "10003", "filler",
                                                         "entry", "filler", "10005", "10006"}));
    pList->removeFromParent();
    Singleton<GameGuider>::instance()->stopGuider();

    leadTheGuideTo(GuideEvent::TeamSummon_onEnter_UIButton);
    pList = openList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(rowNames(pList).front(), "10004");
    Singleton<GameGuider>::instance()->stopGuider();

    // No guide under way: the list's own order.
    pList->removeFromParent();
    pList = openList();
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(rowNames(pList).front(), "10004");
}

// The guide's two markers lie over the list: a press on them reaches what the cell beneath holds, the
// summon button for group 11 and the hero for groups 7 and 14. The guide asks the list what that is, so it
// can let the player go when there is nothing to press.
TEST_F(HeroListTest, TheGuidesMarkersStandForWhatTheCellBeneathHolds)
{
    ownScriptedHeroes();
    NewTeamPanel* pList = openList();
    ASSERT_NE(pList, nullptr);
    pumpFrames(1);
    cocos2d::CCNode* pSummonMark =
        UIHelperX::seekWidgetByName(pList->getRootUIWidget(), "Image_Guide")->getVirtualRenderer();
    cocos2d::CCNode* pHeadMark =
        UIHelperX::seekWidgetByName(pList->getRootUIWidget(), "Image_GuideHead")->getVirtualRenderer();
    ASSERT_TRUE(GuideMark::isMarked(pSummonMark));
    ASSERT_TRUE(GuideMark::isMarked(pHeadMark));
    auto cellHolding = [](cocos2d::CCNode* pNode) -> PetItemCell* {
        for (; pNode; pNode = pNode->getParent())
            if (PetItemCell* pCell = dynamic_cast<PetItemCell*>(pNode)) return pCell;
        return nullptr;
    };

    // Thorn Wolf, whose stones are complete, heads the list: its summon button is under the marker.
    cocos2d::CCNode* pSummon = GuideMark::controlUnder(pSummonMark);
    ASSERT_NE(pSummon, nullptr);
    EXPECT_EQ(pSummon, cellHolding(pSummon)->getSummonButton());
    EXPECT_EQ(cellHolding(pSummon)->getRow(), rowOf(pList, kThornWolf));
    EXPECT_EQ(GuiderStep::unpressable(pSummonMark), "");
    cocos2d::CCNode* pHead = GuideMark::controlUnder(pHeadMark);
    ASSERT_NE(pHead, nullptr);
    EXPECT_EQ(cellHolding(pHead)->getRow(), pList->getRows()[0]);
    EXPECT_EQ(GuiderStep::unpressable(pHeadMark), "");

    // The output tab starts with Stone Golem, owned: no summon button to press under the marker.
    pList->onSelectItem(pList->getTabBar(), 3);
    pumpFrames(1);
    pSummon = GuideMark::controlUnder(pSummonMark);
    ASSERT_NE(pSummon, nullptr);
    EXPECT_EQ(cellHolding(pSummon)->getRow(), rowOf(pList, kStoneGolem));
    EXPECT_EQ(GuiderStep::unpressable(pSummonMark), "over widget \"btn_summon\", which is hidden");
    EXPECT_EQ(GuiderStep::unpressable(pHeadMark), "");

    // Scrolled past every row: nothing under either marker.
    pList->getCellView()->setContentOffset(cocos2d::CCPoint(0, 2000));
    EXPECT_EQ(GuiderStep::unpressable(pSummonMark), "over no control");
    pList->removeFromParent();
    EXPECT_EQ(GuiderStep::unpressable(pSummonMark), "gone from its screen");
}

}  // namespace
