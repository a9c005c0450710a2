// The unit info panel on its shipped layout: hit points as a number and a bar, heads and names of own and
// enemy units, and the skill rows built from a king's or hero's skill text.

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "BattlefieldFixture.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameModule/GameFight/View/FightSkillLayer.h"
#include "GameModule/GameFight/View/SkillDescBar.h"
#include "GameModule/GameFight/View/SkillDescNode.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameModule/GameFight/View/ValueProgress.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Component/HeadCompFormat.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "support/OwnedPets.h"
#include "support/GameWorld.h"
#include "support/WidgetNamed.h"

// Shows the info panel for units placed on a battlefield and reads the result back from its
// widgets. press keeps a fixed order: the panel is made visible, takes the hit points from the
// site and then the unit, which may hide it again. The contents come from role values for the own
// king, from owned pets for heroes and from formation records, added through enemy, for the other
// side. KingSkillText swaps the king's skill text for the length of a scope.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

const int kKingId = 10101;

class FightSkillLayerTest : public BattlefieldFixture
{
protected:
    FightSkillLayerTest()
    {
        // The own king is placed with the plain id 1, so its base id 10101 and the name Rowan have
        // to reach the panel from these role values.
        testsupport::setOwnAttribute(RoleKey::kKingId, kKingId);
        testsupport::setOwnText(RoleKey::kRoleName, "Rowan");
    }
    ~FightSkillLayerTest() override
    {
        // Gives back the reference that new created in enemy; the manager holds its own on the
        // records it keeps.
        for (auto& entry : m_enemies) entry.second->release();
    }

    FightSkillLayer* panel() { return field()->getUnitInfoPanel(); }
    std::vector<SkillDescNode*> rows()
    {
        std::vector<SkillDescNode*> result;
        // A bar that never had a child may return no array at all, so null counts as zero rows.
        // The cast relies on the bar holding nothing but SkillDescNode children.
        CCArray* pChildren = panel()->getSkillBar()->getChildren();
        for (unsigned int i = 0; pChildren && i < pChildren->count(); ++i)
            result.push_back(static_cast<SkillDescNode*>(pChildren->objectAtIndex(i)));
        return result;
    }
    void enemy(long long llTargetId, int nTargetType, int nBaseId)
    {
        FormatPetDataVo* pData = new FormatPetDataVo();
        pData->setTargetId(llTargetId);
        pData->setTargetType(nTargetType);
        pData->setBaseId(nBaseId);
        // Keys follow the order of adding: the first record gets 11, the second 12. The whole map
        // is handed over each time because the manager replaces its old contents.
        m_enemies[static_cast<int>(m_enemies.size()) + 11] = pData;
        manager()->setFomatDataVo(m_enemies);
    }
    void press(FightSite* pSite)
    {
        panel()->setVisible(true);
        panel()->setHPProgress(pSite);
        panel()->setInfoNode(pSite->getHeroUnit(), pSite->getSiteType());
    }

    std::map<int, FormatPetDataVo*> m_enemies;
};

// The shipped king's skill text replaced for one test, in place, since the king table indexes its records.
class KingSkillText
{
public:
    explicit KingSkillText(const std::string& strSkills)
        : m_pKing(MstKingTable::sharedTable()->indexMstKingVoByBaseId(kKingId)), m_strSaved(m_pKing->getSkillDesc())
    {
        m_pKing->setSkillDesc(strSkills);
    }
    // Runs even when a failed ASSERT leaves the test early, so the shared king table does not
    // carry the test text into later tests.
    ~KingSkillText() { m_pKing->setSkillDesc(m_strSaved); }

private:
    MstKingVo* m_pKing;
    std::string m_strSaved;
};

TEST_F(FightSkillLayerTest, HitPointsShowCutToWholeNumbersAndABarWithoutDividingByZero)
{
    FightSite* pSite = place(1, 0, 0, 0, 0, "fx_w100");
    ValueProgress* pHp = pSite->getUnitStatusBar()->getHPProgress();
    pHp->setHp(1520.7f);
    pHp->setMaxHp(2400);
    panel()->setHPProgress(pSite);
    EXPECT_STREQ(widgetNamed<LabelAtlas>(panel(), "atl_red")->getStringValue(), "1520/2400");
    // 1520.7 / 2400 is about 0.6336, and the cut value 1520 would give 0.6333; the tolerance
    // accepts both.
    EXPECT_NEAR(widgetNamed<ImageView>(panel(), "img_progress_red")->getScaleX(), 0.634f, 0.001f);

    // Dividing 30 by a maximum of 0 would give an infinite scale, so the bar has to be empty while
    // the text still shows both numbers.
    pHp->setHp(30);
    pHp->setMaxHp(0);
    panel()->setHPProgress(pSite);
    EXPECT_STREQ(widgetNamed<LabelAtlas>(panel(), "atl_red")->getStringValue(), "30/0");
    EXPECT_FALSE(std::isnan(widgetNamed<ImageView>(panel(), "img_progress_red")->getScaleX()));
    EXPECT_EQ(widgetNamed<ImageView>(panel(), "img_progress_red")->getScaleX(), 0.0f);
}

TEST_F(FightSkillLayerTest, AMonsterHidesThePanelTheBattlefieldJustShowed)
{
    FightSite* pSite = place(7, 4, 1, 0, 0, "fx_w100");
    press(pSite);
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(FightSkillLayerTest, TheOwnKingShowsTheRoleNameAndOneRowPerSkillTopToBottom)
{
    KingSkillText skills("50001_1_First.|50002_2_Second.|50003_3_Third.");
    press(place(1, 0, 0, 0, 0, "fx_w100"));
    EXPECT_TRUE(panel()->getOwnHead()->isVisible());
    EXPECT_FALSE(panel()->getEnemyHead()->isVisible());
    EXPECT_EQ(panel()->getBaseId(), kKingId);
    EXPECT_EQ(std::string(panel()->getName()->getStringValue()), "Rowan");

    const std::vector<SkillDescNode*> shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 1; i < shown.size(); ++i) {
        // Each row sits 70 below the one before it, a height of 60 plus a gap of 10. The earlier
        // row has the larger y, which makes the order top to bottom.
        EXPECT_FLOAT_EQ(shown[i - 1]->getPositionY() - shown[i]->getPositionY(), 60 + 10) << i;
    }
    SkillDescNode* pRow = shown[0];
    EXPECT_TRUE(pRow->getContentSize().equals(CCSizeMake(420, 60)));
    ASSERT_NE(pRow->getSkillIcon(), nullptr);
    EXPECT_NEAR(pRow->getSkillIcon()->boundingBox().size.width, 66, 0.01);
    // The icon is anchored at its top centre, so with a width of 66 it spans 17.4 to 83.4 and ends
    // before the description's 88.2.
    EXPECT_NEAR(pRow->getSkillIcon()->getPositionX(), 50.4, 0.01);
    EXPECT_NEAR(pRow->getSkillIcon()->getPositionY(), 84, 0.01);
    EXPECT_TRUE(pRow->getSkillIcon()->getAnchorPoint().equals(ccp(0.5f, 1.0f)));
    ASSERT_NE(pRow->getDescNode(), nullptr);
    EXPECT_NEAR(pRow->getDescNode()->getPositionX(), 88.2, 0.01);
    EXPECT_NEAR(pRow->getDescNode()->getPositionY(), 84, 0.01);
    EXPECT_LE(pRow->getDescNode()->getContentSize().width, 350);
}

TEST_F(FightSkillLayerTest, SkillTextsThatGiveNoRowOrLoseABrokenEntry)
{
    struct Case
    {
        const char* pszSkills;
        size_t nRows;
        bool bLogged;
    };
    // An entry needs three parts between underscores. "50002_Broken" has two and drops out while
    // its neighbours stay; "50001_1_a_b" has four, so an underscore inside the text costs the row.
    // An empty text is no error and logs nothing.
    const Case cases[] = {
        {"", 0, false},
        {"50001_1_First.|50002_Broken|50003_3_Third.", 2, true},
        {"50001_1_a_b", 0, true},
    };
    FightSite* pSite = place(1, 0, 0, 0, 0, "fx_w100");
    for (const Case& c : cases) {
        KingSkillText skills(c.pszSkills);
        // Cleared for each case, so that the line logged by the second cannot pass for the
        // third's. The same site is pressed again, so the third case also needs the two earlier
        // rows to be gone.
        m_world.harness().captureLog().clear();
        press(pSite);
        EXPECT_EQ(rows().size(), c.nRows) << c.pszSkills;
        const bool bLogged = m_world.harness().captureLog().contains("unit 10101");
        EXPECT_EQ(bLogged, c.bLogged) << c.pszSkills;
    }
}

TEST_F(FightSkillLayerTest, AHeroShowsItsNameWithItsQualityStepInItsQualityColour)
{
    // The 3 given here shows twice, as the +3 and as the colour. The long id does not fit in 32
    // bits, so the pet has to be found by its full value.
    testsupport::ownPet(10001, 900000000123LL, 3);
    press(place(900000000123LL, 2, 0, 1, 0, "fx_w100"));
    EXPECT_EQ(panel()->getBaseId(), 10001);
    EXPECT_EQ(std::string(panel()->getName()->getStringValue()), "Ember Fox+3");
    const ccColor3B colour = ColorUtils::getColor3BByType(3);
    EXPECT_EQ(panel()->getName()->getColor().r, colour.r);
    EXPECT_EQ(panel()->getName()->getColor().g, colour.g);
    EXPECT_EQ(panel()->getName()->getColor().b, colour.b);
    EXPECT_EQ(rows().size(), 1u);

    testsupport::ownPet(10002, 900000000124LL, 1);
    press(place(900000000124LL, 2, 0, 2, 0, "fx_w100"));
    EXPECT_EQ(std::string(panel()->getName()->getStringValue()), "Stone Golem+1");
}

TEST_F(FightSkillLayerTest, AnEnemyKingIsNamedFromTheKingTableAndAnUnknownEnemyKeepsThePanel)
{
    // The record's target id 55 equals the id of the unit placed below, which is how the panel
    // gets from the site to base id 10102.
    enemy(55, 1, 10102);
    FightSite* pKing = place(55, 1, 1, 0, 0, "fx_w100");
    for (FightManager::FightType eType : {FightManager::FightTypeArena, FightManager::FightTypeEquipTower}) {
        manager()->setFightType(eType);
        press(pKing);
        EXPECT_TRUE(panel()->getEnemyHead()->isVisible()) << eType;
        EXPECT_FALSE(panel()->getOwnHead()->isVisible());
        EXPECT_EQ(std::string(panel()->getName()->getStringValue()), "Blade Empress");
        EXPECT_EQ(panel()->getBaseId(), 10102);
        EXPECT_EQ(panel()->getUnitType(), 1);
        EXPECT_EQ(rows().size(), 1u);
    }

    // Not in the formation data: the last contents stay, both heads hidden.
    press(place(56, 2, 1, 1, 0, "fx_w100"));
    EXPECT_FALSE(panel()->getEnemyHead()->isVisible());
    EXPECT_FALSE(panel()->getOwnHead()->isVisible());
    EXPECT_EQ(std::string(panel()->getName()->getStringValue()), "Blade Empress");
    EXPECT_EQ(panel()->getBaseId(), 10102);
    EXPECT_EQ(rows().size(), 1u);
}

}  // namespace
