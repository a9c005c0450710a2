/*
 * Drives a TeamPlayerPanel through its public calls and checks what it then shows, sends and
 * posts. The fixture first gives the player the scripted heroes, then builds the panel outside the
 * scene, so a test can hand it a head with setTeamHeadsVo and read tabs and labels at once. Tests
 * that depend on the panel entering the scene call enter() afterwards. Heroes, king and tables
 * come from shared singletons, and several expected values are read from there at run time instead
 * of being written down as numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameSkill/SkillManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/SharedViews/SkillDetailComponent.h"
#include "GameModule/GameTeam/View/TeamPlayerPanel.h"
#include "GameModule/GameTeam/View/TeamPlayerPanelHelper.h"
#include "GameUI/SharedViews/PlayerPanelInfoHelper.h"
#include "GameModule/GameTeam/View/UpgradeQualityBoard.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "GameUI/Component/HeadIconData.h"
#include "SimpleAudioEngine.h"
#include "TeamWorld.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "support/ScriptedReplies.h"

namespace {

// Counts the logged engine calls that mention strFile and empties the log, so a later call counts
// just what was played in between. A line adds at most one, even if the name occurs in it twice.
int soundsOf(const std::string& strFile)
{
    int nCount = 0;
    for (const std::string& strLine : CocosDenshion::SimpleAudioEngine::sharedEngine()->getCallLog())
        nCount += strLine.find(strFile) != std::string::npos;
    CocosDenshion::SimpleAudioEngine::sharedEngine()->clearCallLog();
    return nCount;
}

class HeroDetailTest : public TeamWorld
{
protected:
    // The heroes go in before the panel exists, so it is built against a filled roster. create()
    // returns an autoreleased object, and no parent holds the panel until enter(), hence the
    // retain.
    HeroDetailTest()
    {
        ownScriptedHeroes();
        m_pPanel = TeamPlayerPanel::create();
        m_pPanel->retain();
        m_kept.push_back(m_pPanel);
    }
    // Runs before TeamWorld's own destructor, so boards close and two frames pass while the base
    // fixture is still whole.
    ~HeroDetailTest() override
    {
        Singleton<UIController>::instance()->closeAllBoard();
        pumpFrames(2);
    }
    // Adding a child to the running scene triggers its onEnter, so whatever a test wants set or
    // cleared beforehand must come before this call.
    void enter()
    {
        cocos2d::CCDirector::sharedDirector()->getRunningScene()->addChild(m_pPanel);
        pumpFrames(2);
    }
    // Builds the head a test hands to the panel. With bRole set, both ids are ignored and
    // PetEnlistManager fills the head from king 1; otherwise the ids are stored unchecked, which
    // lets a test pass one that the roster lacks.
    TeamHeadsVo* head(int nBaseId, long long llId, bool bRole = false)
    {
        TeamHeadsVo* pHead = TeamHeadsVo::create();
        if (bRole) {
            Singleton<PetEnlistManager>::instance()->changeTeamHeadVoByMstKingId(1, pHead);
            return pHead;
        }
        pHead->setBaseId(nBaseId);
        pHead->setId(llId);
        return pHead;
    }
    // Which of tabs 1 to 3 are shown.
    std::vector<bool> tabsShown() const
    {
        // The vector counts from 0 while getTabIndex and setSelectPage count from 1, so {false,
        // true, false} means that tab 2 alone is visible.
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) shown.push_back(m_pPanel->getTabBar()->getItems()[i]->isVisible());
        return shown;
    }
    std::string labelText(const char* pszName) const
    {
        cocos2d::ui::Label* pLabel =
            dynamic_cast<cocos2d::ui::Label*>(UIHelperX::seekWidgetByName(m_pPanel->getRootUIWidget(), pszName));
        return pLabel ? pLabel->getStringValue() : "<none>";
    }

    TeamPlayerPanel* m_pPanel = nullptr;
};

TEST_F(HeroDetailTest, AHeroNotOwnedShowsOnlyItsInformation)
{
    m_pPanel->setTeamHeadsVo(head(kThornWolf, 0));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(m_pPanel->getTabIndex(), 2);
    // An id the roster does not hold is shown the same way, never read.
    m_pPanel->setTeamHeadsVo(head(kEmberFox, 777));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(m_harness.captureLog().contains("no owned hero has id 777"));
}

// On a fresh panel an owned hero opens on tab 1. After page 3 is picked, handing over the king
// must keep tab 3, which shows that the choice outlives a change of head.
TEST_F(HeroDetailTest, AnOwnedHeroAndTheKingShowEveryTabAndReselectTheirTab)
{
    // Called for its clearing of the log; the count is dropped, so the later check sees just the
    // sounds made by setTeamHeadsVo.
    soundsOf("");
    m_pPanel->setTeamHeadsVo(head(kEmberFox, testsupport::kScriptedHeroes[0].serverId));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(m_pPanel->getTabIndex(), 1);
    EXPECT_GE(soundsOf(""), 1) << "the tab's sound";
    m_pPanel->getTabBar()->setSelectPage(3);
    m_pPanel->setTeamHeadsVo(head(0, 0, true));
    EXPECT_EQ(tabsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(m_pPanel->getTabIndex(), 3);
    EXPECT_EQ(labelText("Label_Atr2006"), std::to_string(Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel)));
}

// Three heads in a row: an ordinary king, the same king with id -5, which moves the panel to tab
// 2, and an ordinary king again, which must stay there.
TEST_F(HeroDetailTest, ANegativeIdOpensOnTheInformationTab)
{
    m_pPanel->setTeamHeadsVo(head(0, 0, true));
    TeamHeadsVo* pHead = head(0, 0, true);
    // Overwrites the id alone; the rest of the king's data stays as head() filled it, so the sign
    // is the one difference under test.
    pHead->setId(-5);
    m_pPanel->setTeamHeadsVo(pHead);
    EXPECT_EQ(m_pPanel->getTabIndex(), 2);
    m_pPanel->setTeamHeadsVo(head(0, 0, true));
    EXPECT_EQ(m_pPanel->getTabIndex(), 2) << "the remembered tab";
}

TEST_F(HeroDetailTest, TheFirstAttributeShowsTheCurrentHitPoints)
{
    const testsupport::ScriptedHero& hero = testsupport::kScriptedHeroes[0];
    m_pPanel->setTeamHeadsVo(head(hero.baseId, hero.serverId));
    // The lookup goes by server id, not by the base id that names the kind of hero.
    PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(hero.serverId);
    ASSERT_NE(pPet, nullptr);
    EXPECT_EQ(labelText("Label_Atr2001"), std::to_string(pPet->getIntAttribute(RoleKey::kHp)));
    EXPECT_EQ(labelText("Label_Atr3008"), std::to_string(pPet->getIntAttribute(3008)));
}

// The same three bars serve both kinds of unit, in the order live, output, assist, but the raw
// scales differ. A king's rate is divided by 10 and a hero's by 100, so 750 for a king and 7500
// for a hero both fill 75 percent. Setting the hero second also shows that the king's fills are
// replaced.
TEST_F(HeroDetailTest, RateBarsFillToTheirShareForKingsAndHeroes)
{
    PlayerPanelInfoHelper* pInfo = m_pPanel->getInfoHelper();
    ASSERT_NE(pInfo, nullptr);
    MstKingVo* pKing = MstKingTable::sharedTable()->indexMstKingVoByBaseId(10101);
    pInfo->setMstKingVo(pKing);
    ASSERT_EQ(pInfo->getBars().size(), 3u);
    const float kingFills[] = {pKing->getLiveRate() / 10.0f, pKing->getOutPutRate() / 10.0f, pKing->getAssistRate() / 10.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(pInfo->getBars()[i]->getPercent(), kingFills[i]) << i;
    PetBaseAttrVo* pPet = PetBaseAttrTable::indexRecord(kEmberFox);
    pInfo->setPetBaseAttrVo(pPet);
    const float petFills[] = {pPet->getLiveRate() / 100.0f, pPet->getOutputRate() / 100.0f, pPet->getAssistRate() / 100.0f};
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(pInfo->getBars()[i]->getPercent(), petFills[i]) << i;
}

TEST_F(HeroDetailTest, TheSkillRowLeavesOutLowIdsAndHiddenKinds)
{
    // Input ids and the ids expected to remain, in their input order. In the first case 99 and
    // 50009 drop out and leave 50001, 50012; in the second nothing is left.
    struct Case
    {
        std::vector<int> ids;
        std::vector<int> shown;
    };
    // 50009 kind 2, 50010 kind 4, 50011 kind 0; 99 below 101.
    const Case cases[] = {
        {{50001, 99, 50009, 50012}, {50001, 50012}},
        {{50010, 50011, 99}, {}},
        {{50013}, {50013}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerPanelInfoHelper::shownSkillIds(c.ids), c.shown);
}

TEST_F(HeroDetailTest, TheNextGrowthIsTheHerosOwnNextQualityAndEmptyAtTheTop)
{
    PlayerPanelInfoHelper* pInfo = m_pPanel->getInfoHelper();
    ASSERT_NE(pInfo, nullptr);
    pInfo->setPetBaseAttrVo(PetBaseAttrTable::indexRecord(kEmberFox));
    // The row for quality 2 is the expected next step, so the scripted Ember Fox must stand one
    // below it when the test starts.
    PetGrowUpRateVo* pNext = PetGrowUpRateTable::indexRecord(kEmberFox, 2);
    ASSERT_NE(pNext, nullptr);
    // Index 0 belongs to the current quality and indexes 3 to 5 to the next one, with the maximum
    // hit points first.
    std::vector<std::string> texts = pInfo->growthTexts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[3], Utils::converFloatToString(pNext->getHpMax()));
    // Ember Fox at its top quality: the next hero's first row follows in the table, and is not shown.
    PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoById(kEmberFox);
    // Changes the roster's own hero in place. The record is then set again before the texts are
    // read, so they are taken for the new quality.
    pPet->pPetServerData->m_nQualityIdentity = 3;
    pInfo->setPetBaseAttrVo(PetBaseAttrTable::indexRecord(kEmberFox));
    texts = pInfo->growthTexts();
    EXPECT_FALSE(texts[0].empty());
    EXPECT_EQ(texts[3], "");
    EXPECT_EQ(texts[4], "");
    EXPECT_EQ(texts[5], "");
}

// sortEquip answers whether its first argument goes first. Both directions of a pair are checked,
// since a comparator that said yes to both would break a sort. The resulting order is 30104,
// 30001, then the plain item 21002.
TEST_F(HeroDetailTest, EquipmentIsSortedEquipmentFirstByOrderThenByTheFifthValue)
{
    EquipMo* pLow = EquipMo::create(30001);
    EquipMo* pHigh = EquipMo::create(30104);
    ItemMo* pItem = ItemMo::create(21002);
    EXPECT_TRUE(TeamPlayerPanel::sortEquip(pHigh, pLow));
    EXPECT_FALSE(TeamPlayerPanel::sortEquip(pLow, pHigh));
    EXPECT_TRUE(TeamPlayerPanel::sortEquip(pLow, pItem));
    EXPECT_FALSE(TeamPlayerPanel::sortEquip(pItem, pLow));
}

TEST_F(HeroDetailTest, EnteringAsksForTheAchievementsAndPostsItsHook)
{
    m_pPanel->setTeamHeadsVo(head(kEmberFox, testsupport::kScriptedHeroes[0].serverId));
    // Drops the requests sent while the head was set, so the count below covers entering alone and
    // must be exactly one.
    m_sink.clear();
    enter();
    int nAchievements = 0;
    for (const auto& request : m_sink.requests()) nAchievements += request.module == 10 && request.method == 8;
    EXPECT_EQ(nAchievements, 1);
    EXPECT_TRUE(m_hooks.has("TeamPlayerPanel::onEnter-EquipTabButton"));
    m_pPanel->getTabBar()->setSelectPage(3);
    EXPECT_TRUE(m_hooks.has("TeamPlayerPanel::onSelectItem-EquipTabButton"));
    EXPECT_TRUE(m_hooks.has("TeamPlayerPanel::onSelectItem-pLoadButton"));
}

// upgradeRole receives the server id, yet the board must report the base id, so the hero has to be
// resolved on the way. Ten frames pass before the board is looked at.
TEST_F(HeroDetailTest, TheUpgradeOpensTheQualityBoardForTheHero)
{
    m_pPanel->setTeamHeadsVo(head(kEmberFox, testsupport::kScriptedHeroes[0].serverId));
    enter();
    m_pPanel->upgradeRole(testsupport::kScriptedHeroes[0].serverId, kUnitPet);
    pumpFrames(10);
    ASSERT_NE(m_pPanel->getQualityBoard(), nullptr);
    EXPECT_EQ(m_pPanel->getQualityBoard()->getPetBaseId(), kEmberFox);
    EXPECT_EQ(m_pPanel->getQualityBoard()->getTargetType(), kUnitPet);
    EXPECT_TRUE(shown(m_pPanel->getQualityBoard()));
}

}  // namespace
