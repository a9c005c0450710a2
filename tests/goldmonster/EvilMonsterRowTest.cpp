// The evil-monster list's row and the evil monster's figure on the shipped sample: the row's states by hit
// points, reward and time, its texts and colours, the new mark, the time text in the device's zone, the
// countdown that gates a tap, and the figure's size with and without a model.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Time.h"
#include "GameData/LanguageManager.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameModule/GameGoldMonster/View/GoldMonst.h"
#include "GameModule/GameGoldMonster/View/MonsterCell.h"
#include "GameModule/GameGoldMonster/View/MonsterItem.h"
#include "GameUI/Component/SimpleAttrBar.h"
#include "TestPaths.h"
#include "UIHelper.h"
#include "UILabel.h"
#include "support/FeatureWorld.h"
#include "support/RecordingRequestSink.h"
#include "support/ShownTip.h"
#include "support/WidgetNamed.h"
#include "support/HostileText.h"
#include "support/RowsInPlace.h"
#include "testing/Harness.h"

// Puts a single list row on the running scene, hands it records built in memory and reads the
// result back from its labels, boxes and state. The fixture pins the server clock first, because
// the row judges a record's end time against it. A tap goes through touchCell, and its outcome is
// read outside the row: from the GoldMonst singleton, which is null while no window has been
// opened, and from the last shown tip. The final test leaves the row aside and checks an
// EvilMonster figure on its own.
USING_NS_CC;
using namespace cocos2d::ui;
using testsupport::widgetNamed;

namespace {

// Counted in seconds, while the records carry milliseconds, so record() multiplies by 1000.
const long kRowServerNow = 1772668800;  // 5 March 2026, 00:00 UTC
const int kSampleMonster = 40001;
// The sample monster whose skin has frames for its standing movement.
const int kFiguredMonster = 40002;

// The device's zone for a test: a fixed offset, no zone data needed.
class ScopedZone
{
public:
    // POSIX counts the offset in TZ westwards, so a minus sign means ahead of UTC: "JST-9" is nine
    // hours ahead.
    explicit ScopedZone(const char* pszZone)
    {
        const char* pszOld = std::getenv("TZ");
        // An unset TZ and an empty one are kept apart, so that the destructor can put back exactly
        // what was there.
        m_bHad = pszOld != nullptr;
        // Copied before setenv, which may invalidate the string that getenv returned.
        if (m_bHad) m_strOld = pszOld;
        setenv("TZ", pszZone, 1);
        tzset();
    }
    ~ScopedZone()
    {
        if (m_bHad)
            setenv("TZ", m_strOld.c_str(), 1);
        else
            unsetenv("TZ");
        // The library has to read TZ again here, or it could go on using the test's zone after the
        // variable is back.
        tzset();
    }

private:
    bool m_bHad = false;
    std::string m_strOld;
};

class EvilMonsterRowTest : public ::testing::Test
{
protected:
    EvilMonsterRowTest()
    {
        testsupport::startFeatureWorld(m_harness, GAME_RESOURCE_ROOT, 1.0f / 30, 777);
        Singleton<Clock>::instance()->adjustServerTime(kRowServerNow);
        m_pCell = MonsterCell::create();
        if (!m_pCell) return;
        // create() gives an autoreleased object; this reference keeps the pointer valid until the
        // destructor, even once the row has left the scene.
        m_pCell->retain();
        // On stage, as in the list: a row counts down only there.
        cocos2d::CCDirector::sharedDirector()->getRunningScene()->addChild(m_pCell);
    }
    ~EvilMonsterRowTest() override
    {
        // The body runs before the members are destroyed, so the row leaves the scene while
        // m_harness still exists.
        if (m_pCell) m_pCell->removeFromParent();
        CC_SAFE_RELEASE(m_pCell);
    }

    MonsterItem* item() const { return m_pCell->getItem(); }
    // False for a box that is missing as well as for one that is hidden.
    bool boxShown(const char* pszName) const
    {
        Widget* pBox = UIHelper::seekWidgetByName(item()->getRootUIWidget(), pszName);
        return pBox && pBox->isVisible();
    }
    // A missing label gives a text that matches no expected value, so the check fails instead of
    // dereferencing null.
    static std::string textOf(Label* pLabel) { return pLabel ? pLabel->getStringValue() : "(none)"; }
    static std::string text(const char* pszKey) { return Singleton<LocalString>::instance()->getStringByKey(pszKey); }
    static bool sameColour(const ccColor3B& a, const ccColor3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    // A monster of the sample that stays from an hour ago until the end (seconds from now).
    static GoldMstProtocol::EvilMstVO record(int nHp, long lEndFromNow, int nReward = 0, int nSeen = 0)
    {
        GoldMstProtocol::EvilMstVO vo;
        vo.present = 1;
        // The LL factor makes the product 64 bits wide even where long has 32; the milliseconds of
        // 2026 do not fit in 32.
        vo.stayTime = (kRowServerNow - 3600) * 1000LL;
        vo.monsterId = kSampleMonster;
        // A negative offset gives a monster whose time has passed, and 0 one that ends at the
        // pinned moment itself.
        vo.endTime = (kRowServerNow + lEndFromNow) * 1000LL;
        vo.seen = static_cast<signed char>(nSeen);
        vo.hp = nHp;
        vo.maxHp = 20;
        // 68719476741 needs more than 32 bits: cut to an int it would be 5, which the check after
        // the tap would notice.
        vo.evilMstId = (1LL << 36) + 5;
        vo.level = 12;
        vo.ownerName = "Owner";
        vo.rewardReceived = static_cast<signed char>(nReward);
        return vo;
    }

    // Declared before the harness, so it exists when the world starts and outlives it.
    testsupport::RecordingRequestSink m_sink;
    cocos2d::testing::Harness m_harness;
    MonsterCell* m_pCell = nullptr;
};

TEST_F(EvilMonsterRowTest, TheOwnersNameStaysInTheRow)
{
    ASSERT_NE(item(), nullptr);
    // Gives each text its own picture name: monster-owner-0.png, monster-owner-1.png and so on.
    int nPicture = 0;
    for (const std::string& strHostile : testsupport::hostileTexts()) {
        GoldMstProtocol::EvilMstVO vo = record(10, 3600);
        vo.ownerName = strHostile;
        m_pCell->setEvilMstVo(vo);
        // One frame passes with the new name before the row's texts are examined.
        m_harness.step(1);
        EXPECT_EQ(testsupport::shownAsWritten(item(), strHostile), "") << strHostile;
        for (const std::string& strFault : testsupport::textsOutOfPlace(
                 m_harness.writablePath(), "monster-owner-" + std::to_string(nPicture++) + ".png"))
            ADD_FAILURE() << strFault;
    }
}

TEST_F(EvilMonsterRowTest, ABeatenMonsterWaitsForItsRewardAndIgnoresTaps)
{
    ASSERT_NE(m_pCell, nullptr);
    ASSERT_NE(item(), nullptr);
    // No hit points and no reward received: beaten, with the reward still to fetch. The hour left
    // on the clock does not make it a running fight.
    m_pCell->setEvilMstVo(record(0, 3600, 0));
    EXPECT_EQ(item()->getItemState(), MonsterItem::kStateRewardWaiting);
    EXPECT_TRUE(boxShown("Box_Img_History"));
    EXPECT_FALSE(boxShown("Box_Img_Fight"));
    EXPECT_EQ(textOf(item()->getStateLabel()), text("12_fightVictory"));
    EXPECT_TRUE(sameColour(item()->getStateLabel()->getColor(), ccc3(108, 191, 67)));
    EXPECT_TRUE(boxShown("box_rewardAble"));
    EXPECT_FALSE(boxShown("box_hasGet"));
    EXPECT_FALSE(boxShown("box_new"));
    m_pCell->touchCell();
    EXPECT_EQ(Singleton<GoldMonst>::peekInstance(), nullptr);
    EXPECT_EQ(testsupport::takeShownTip(), "");

    // The same row takes the second record, so the boxes have to swap; one left over from the
    // first record would fail here.
    m_pCell->setEvilMstVo(record(0, 3600, 1));
    EXPECT_EQ(item()->getItemState(), MonsterItem::kStateOver);
    EXPECT_TRUE(boxShown("box_hasGet"));
    EXPECT_FALSE(boxShown("box_rewardAble"));
}

TEST_F(EvilMonsterRowTest, ARunningMonsterIsNewAndATapOpensItsScreenFromTheList)
{
    ASSERT_NE(item(), nullptr);
    m_pCell->setEvilMstVo(record(3, 3600));
    EXPECT_EQ(item()->getItemState(), MonsterItem::kStateRunning);
    EXPECT_TRUE(boxShown("Box_Img_Fight"));
    EXPECT_EQ(textOf(item()->getStateLabel()), text("12_fightState"));
    EXPECT_TRUE(sameColour(item()->getStateLabel()->getColor(), gLightColor));
    EXPECT_TRUE(boxShown("box_new"));
    EXPECT_EQ(textOf(item()->getNameLabel()), "Bramble Imp");
    EXPECT_EQ(textOf(widgetNamed<Label>(item(), "labMonsterLevel")), "12");
    EXPECT_EQ(textOf(widgetNamed<Label>(item(), "LabOwnerName")), "Owner");
    EXPECT_EQ(textOf(widgetNamed<Label>(item(), "LabHp")),
              Singleton<LocalString>::instance()->replaceString("12_monsterHp", 3, 20));
    EXPECT_EQ(widgetNamed(item(), "headLayer")->getNodes()->count(), 1u);
    m_pCell->touchCell();
    GoldMonst* pPanel = Singleton<GoldMonst>::peekInstance();
    ASSERT_NE(pPanel, nullptr);
    // The id must arrive whole, including the bits above the 32nd.
    EXPECT_EQ(pPanel->getVariationEvilMstId(), (1LL << 36) + 5);
    EXPECT_EQ(pPanel->getPreviousView(), 1);
    // The protocol has no request for one monster: the screen waits for the module's fight record.
    EXPECT_TRUE(m_sink.sentRequests().empty());
}

TEST_F(EvilMonsterRowTest, AMonsterWhoseTimePassedFailedAndOneEndingNowStillShowsItsFight)
{
    ASSERT_NE(item(), nullptr);
    // Hit points are left but the end was a minute ago, so the fight counts as failed, not as won.
    m_pCell->setEvilMstVo(record(3, -60));
    EXPECT_EQ(item()->getItemState(), MonsterItem::kStateOver);
    EXPECT_TRUE(boxShown("Box_Img_History"));
    EXPECT_EQ(textOf(item()->getStateLabel()), text("12_fightFailed"));
    EXPECT_TRUE(sameColour(item()->getStateLabel()->getColor(), ccc3(229, 69, 69)));
    EXPECT_FALSE(boxShown("box_new"));

    // The boundary case: with exactly 0 seconds left the state is already over, while the picture,
    // the text and the new mark are still those of a running fight.
    m_pCell->setEvilMstVo(record(3, 0));
    EXPECT_EQ(item()->getItemState(), MonsterItem::kStateOver);
    EXPECT_TRUE(boxShown("Box_Img_Fight"));
    EXPECT_EQ(textOf(item()->getStateLabel()), text("12_fightState"));
    EXPECT_TRUE(boxShown("box_new"));
}

TEST_F(EvilMonsterRowTest, TheTimeTextIsTheMomentInTheDevicesZone)
{
    ScopedZone zone("JST-9");
    // 5 March 2026 09:07 in a zone 9 hours ahead of UTC.
    EXPECT_EQ(MonsterItem::formatMonthDayTime(kRowServerNow + 7 * 60), "3/5 09:07");
    // 05:30 UTC plus nine hours is 14:30 on the same day. Month and day have no leading zero; the
    // hour does, as 09:07 shows.
    EXPECT_EQ(MonsterItem::formatMonthDayTime(kRowServerNow + 5 * 3600 + 30 * 60), "3/5 14:30");
}

TEST_F(EvilMonsterRowTest, TheCountdownGatesTheTapOfARunningMonster)
{
    ASSERT_NE(item(), nullptr);
    m_pCell->setEvilMstVo(record(3, 3600));
    // Overrides the hour that the record gives, so the countdown runs out while the record itself
    // still has time left.
    item()->setFightLeftTime(2);
    // Two one-second ticks, with half a second to spare for a late one.
    m_harness.advance(2.5);
    EXPECT_LE(item()->getLeftTime(), 0);
    m_pCell->touchCell();
    EXPECT_EQ(testsupport::takeShownTip(), text("12_evilMstDead"));
    EXPECT_EQ(Singleton<GoldMonst>::peekInstance(), nullptr);
    // A time of 0 starts no countdown.
    item()->setFightLeftTime(0);
    // Long enough for a tick, which would have taken the time to -1 had a countdown been started.
    m_harness.advance(1.5);
    EXPECT_EQ(item()->getLeftTime(), 0);
}

TEST_F(EvilMonsterRowTest, AMonsterTheTableLacksShowsWithoutNameOrHeadAndIsLogged)
{
    ASSERT_NE(item(), nullptr);
    GoldMstProtocol::EvilMstVO vo = record(3, 3600);
    vo.monsterId = 99999;
    // Emptied first, so that the id found below was logged by this call.
    m_harness.captureLog().clear();
    m_pCell->setEvilMstVo(vo);
    EXPECT_EQ(textOf(item()->getNameLabel()), "");
    EXPECT_EQ(widgetNamed(item(), "headLayer")->getNodes()->count(), 0u);
    EXPECT_TRUE(m_harness.captureLog().contains("99999"));
    // The state comes from hit points and time alone, so it does not need the table's row.
    EXPECT_EQ(item()->getItemState(), MonsterItem::kStateRunning);
}

TEST_F(EvilMonsterRowTest, TheFigureTakesItsModelsSizeAndNoneLeavesOnePointSquare)
{
    EvilMonster* pMonster = EvilMonster::create();
    ASSERT_NE(pMonster, nullptr);
    ASSERT_NE(pMonster->getHpBar(), nullptr);
    EXPECT_FALSE(pMonster->getHpBar()->isVisible());
    EXPECT_FALSE(pMonster->getHpIcon()->isVisible());
    pMonster->setMstModel(kFiguredMonster);
    ASSERT_NE(pMonster->getModel(), nullptr);
    const CCSize size = pMonster->getSize();
    EXPECT_GT(size.width, 0) << m_harness.captureLog().joined();
    EXPECT_EQ(pMonster->getContentSize().width, size.width);
    // The model stands in the middle of the figure's width.
    EXPECT_EQ(pMonster->getModel()->getPositionX(), size.width * 0.5f);
    pMonster->setHpMax(40);
    pMonster->setHp(7);
    EXPECT_EQ(pMonster->getHpBar()->getMaxValue(), 40);
    EXPECT_EQ(pMonster->getHpBar()->getCurValue(), 7);
    // Setting the values fills the bar but does not reveal it; it stays hidden as it was after
    // create().
    EXPECT_FALSE(pMonster->getHpBar()->isVisible());

    // Id 0 takes the earlier model away and shrinks the figure to 1 by 1. An unknown id, tried
    // next, also leaves no model, but is logged.
    pMonster->setMstModel(0);
    EXPECT_EQ(pMonster->getModel(), nullptr);
    EXPECT_EQ(pMonster->getContentSize().width, 1);
    EXPECT_EQ(pMonster->getContentSize().height, 1);
    m_harness.captureLog().clear();
    pMonster->setMstModel(99999);
    EXPECT_EQ(pMonster->getModel(), nullptr);
    EXPECT_TRUE(m_harness.captureLog().contains("99999"));
}

}  // namespace
