// The formation record: its state string, its queries and the placing of units.

#include "FormationFixture.h"

#include "GameModule/GameTeam/FormatPetDataVo.h"
#include "GameModule/GameTeam/FormationElementVo.h"

namespace {

// Has the nine sites in the order assembleFormat writes them, so parsing and assembling must give
// the same bytes. Type 0 marks the role, 2 a pet and -1 an empty site.
const char* const kNineSites = "11_0_-1#12_7_2#13_0_-1#21_3_0#22_0_-1#23_0_-1#31_0_-1#32_9_2#33_0_-1";

// Keeps two cases apart: a site that was never written gives (absent), while an emptied site holds
// the text 0.
std::string siteValue(FormationElementVo& formation, const std::string& strKey)
{
    const KeyValue* pCell = formation.getFormationDetail()->valueForKey(strKey);
    return pCell ? pCell->getValue() : "(absent)";
}

class FormationRecordTest : public FormationFixture
{
};

// The cases fix how lenient the reader is: empty entries and empty fields are passed over, fields
// after the third are ignored, and a bad entry is logged without stopping the ones behind it. When
// a site comes twice the later entry wins, yet the target list keeps both pets.
TEST_F(FormationRecordTest, StateStringsAreReadEntryByEntry)
{
    const struct
    {
        // The state text handed to the parser.
        const char* m_pszState;
        // site=id/type of the sites written, in key order, and the target list
        const char* m_pszSites;
        // Id 0 is not a target, so an empty site adds nothing here.
        std::vector<std::string> m_targets;
        // A part the log must contain, or null where the case checks no log line.
        const char* m_pszLogged;
    } cases[] = {
        {"", "", {}, nullptr},
        {"11_5_2##12_0_-1", "11=5/2 12=0/-1", {"5"}, nullptr},
        {"#11_5_2#", "11=5/2", {"5"}, nullptr},
        {"11_5_2_8", "11=5/2", {"5"}, nullptr},
        {"11_5#12_6_2", "12=6/2", {"6"}, "Formation state entry \"11_5\" has fewer than three fields; skipped"},
        {"11__5_2", "11=5/2", {"5"}, nullptr},
        {"11_0_2", "11=0/2", {}, nullptr},
        {"11_5_2#11_6_2", "11=6/2", {"5", "6"}, nullptr},
        {"targetType11_5_2#11_6_0", "11=6/0", {"6"}, "Formation state entry \"targetType11_5_2\" names no grid site; skipped"},
        {"44_5_2", "", {}, "Formation state entry \"44_5_2\" names no grid site; skipped"},
        {"11_4294967301_2", "11=4294967301/2", {"4294967301"}, nullptr},
        {"___###|||", "", {}, "Formation state entry \"___\" has fewer than three fields; skipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_pszState);
        // Without this, a line logged by an earlier case could satisfy a later one.
        m_harness.captureLog().clear();
        FormationElementVo formation;
        // Fills site 21 first. No case expects that site, so a parse that kept the sites of the
        // one before would fail in each of them, the empty text included.
        formation.parseFormationStateStr("21_1_0");
        formation.parseFormationStateStr(c.m_pszState);
        std::string strSites;
        for (const char* pszSite : kFormationSites) {
            const KeyValue* pCell = formation.getFormationDetail()->valueForKey(std::string(pszSite));
            // The parser stores the sites named in the text and no others, so the rest have no
            // cell to read.
            if (!pCell) continue;
            if (!strSites.empty()) strSites += " ";
            strSites += std::string(pszSite) + "=" + pCell->getValue() + "/" + formation.getTargetTypeBySite(pszSite);
        }
        EXPECT_EQ(strSites, c.m_pszSites);
        EXPECT_EQ(formation.getTargetList(), c.m_targets);
        if (c.m_pszLogged) {
            EXPECT_TRUE(m_harness.captureLog().contains(c.m_pszLogged));
        }
    }
}

TEST_F(FormationRecordTest, NineSitesRoundTripByteForByte)
{
    FormationElementVo formation;
    formation.parseFormationStateStr(kNineSites);
    EXPECT_EQ(formation.assembleFormat(), kNineSites);
    EXPECT_EQ(formation.getOnFormationCount(), 3);
    EXPECT_EQ(formation.getCurrentPlayerId(), "3");
    EXPECT_EQ(formation.getSiteByTargetId("7", "2"), "12");
    EXPECT_EQ(formation.getSiteByTargetId("7", "0"), "") << "the right id with another type";
    EXPECT_TRUE(formation.hasPetOnSite("32"));
    // Site 21 is taken, but by the role, and the query asks for a pet.
    EXPECT_FALSE(formation.hasPetOnSite("21"));
    EXPECT_TRUE(formation.checkHasPetOnCertainSite("32", 9, 2));
    // Id 0 and type -1 are exactly what site 11 holds, but an empty site must not pass for a unit.
    EXPECT_FALSE(formation.checkHasPetOnCertainSite("11", 0, -1));

    FormationElementVo empty;
    empty.parseFormationStateStr("");
    EXPECT_EQ(empty.assembleFormat(), "11_0_-1#12_0_-1#13_0_-1#21_0_-1#22_0_-1#23_0_-1#31_0_-1#32_0_-1#33_0_-1")
        << "an empty site writes as it reads";
    // A site without a cell answers with the type of an empty one, so callers need not tell the
    // two apart.
    EXPECT_EQ(empty.getTargetTypeBySite("22"), "-1");
    EXPECT_EQ(empty.getCurrentPlayerId(), "");

    FormationElementVo role;
    role.parseFormationStateStr("11_0_-1#22_3_0");
    EXPECT_EQ(role.getOnFormationCount(), 1);
}

// Ids at or above 2^31 lost their high bits when written as their low 32 bits.
TEST_F(FormationRecordTest, IdsKeepAllSixtyFourBits)
{
    // This is 2^32 + 5, so its low 32 bits are 5. Searches for 5 must fail below, or two different
    // heroes would be taken for one.
    const std::string strBig = "4294967301";
    FormationElementVo formation;
    formation.parseFormationStateStr("11_" + strBig + "_2#12_0_-1");
    EXPECT_EQ(formation.getSiteByTargetId(strBig, "2"), "11");
    EXPECT_EQ(formation.getSiteByTargetId("5", "2"), "");
    EXPECT_TRUE(formation.checkHasPetOnCertainSite("11", 4294967301LL, 2));
    EXPECT_FALSE(formation.checkHasPetOnCertainSite("11", 5, 2));
    // The hero moves from site 11 to 22, which the text did not name, and the old site is left
    // empty.
    formation.updatePetBySite("22", strBig, "2");
    EXPECT_EQ(siteValue(formation, "22"), strBig);
    EXPECT_EQ(formation.assembleFormat().substr(0, 23), "11_0_-1#12_0_-1#13_0_-1");
    formation.removeTargetId(4294967301LL);
    EXPECT_EQ(formation.getOnFormationCount(), 0);
}

TEST_F(FormationRecordTest, CombinationTextBecomesTheList)
{
    FormationElementVo formation;
    formation.parseFormatCombinationIdList("2_5__9");
    EXPECT_EQ(formation.getCombinationIdList(), (std::vector<int>{2, 5, 9}));
    // An empty text clears the list instead of keeping 2, 5 and 9.
    formation.parseFormatCombinationIdList("");
    EXPECT_TRUE(formation.getCombinationIdList().empty());
}

// Works on a formation of its own rather than the manager's, with the own data already filled into
// its site records. The tests compare the two stores that must stay in step: the text cells and
// the records by site.
class PlacingTest : public FormationFixture
{
protected:
    PlacingTest()
    {
        addPet(41, 10001, 120, 500);
        addPet(42, 10002, 130, 600);
        addPet(43, 10003, 140, 700);
        m_formation.parseFormationStateStr("11_41_2#12_0_-1#13_0_-1#21_777_0#22_42_2#23_0_-1#31_0_-1#32_0_-1#33_0_-1");
        // Needs the roster pets and the parsed sites, so it comes after both.
        m_formation.makeupFormatPetData();
    }

    // Gives null for a site without a record. The pointer is borrowed from the formation, and a
    // test that needs it after the formation lets go must retain it.
    FormatPetDataVo* record(int nSite)
    {
        auto records = m_formation.getFormatDataVO();
        auto found = records.find(nSite);
        return found == records.end() ? nullptr : found->second;
    }

    FormationElementVo m_formation;
};

TEST_F(PlacingTest, OwnDataFillsTheSiteRecords)
{
    ASSERT_NE(record(11), nullptr);
    EXPECT_EQ(record(11)->getBaseId(), 10001);
    EXPECT_EQ(record(11)->getTargetId(), 41);
    EXPECT_EQ(record(11)->getSpeedValue(), 120);
    EXPECT_EQ(record(11)->getFightCapacity(), 500);
    EXPECT_EQ(record(11)->getQualityId(), 2);
    EXPECT_EQ(record(11)->getStarCount(), 3);
    EXPECT_EQ(record(11)->getPetModel(), 10001);
    ASSERT_NE(record(21), nullptr);
    EXPECT_EQ(record(21)->getBaseId(), 10101) << "the role stands for its king";
    EXPECT_EQ(record(21)->getPetModel(), 1010101) << "the skin of the king's star 1";
    EXPECT_EQ(m_formation.getTargetIconBySite("21"), 101011) << "the head of the king's star 1";
    EXPECT_EQ(m_formation.getTargetIconBySite("11"), 10001);
    EXPECT_EQ(m_formation.getTargetModelBySite("22"), "10002");
    EXPECT_EQ(m_formation.getTargetModelBySite("13"), "");
    // The sum of the pets' 500 and 600; the role adds nothing here.
    EXPECT_EQ(m_formation.calcTotalFightCapacity(), 1100);
}

TEST_F(PlacingTest, MovingOntoAnOccupiedSiteSwaps)
{
    // Taken before the move, so that the test can prove the same two objects changed places and
    // were not built anew.
    FormatPetDataVo* pMoved = record(11);
    FormatPetDataVo* pOccupant = record(22);
    m_formation.updatePetBySite("22", "41", "2");
    EXPECT_EQ(siteValue(m_formation, "22"), "41");
    EXPECT_EQ(siteValue(m_formation, "11"), "42");
    EXPECT_EQ(m_formation.getTargetTypeBySite("11"), "2");
    EXPECT_EQ(record(22), pMoved);
    EXPECT_EQ(record(11), pOccupant);
    // The site is stored inside the record as well as in the map key, so a swap has to update
    // both.
    EXPECT_EQ(pMoved->getSite(), 22);
    EXPECT_EQ(pOccupant->getSite(), 11);
    // The list follows site order, so it turns round with the swap: 42 is now on 11 and 41 on 22.
    EXPECT_EQ(m_formation.getTargetList(), (std::vector<std::string>{"42", "777", "41"}));
}

TEST_F(PlacingTest, MovingOntoAnEmptySiteLeavesTheOldOneEmpty)
{
    m_formation.updatePetBySite("33", "41", "2");
    EXPECT_EQ(siteValue(m_formation, "11"), "0");
    EXPECT_EQ(m_formation.getTargetTypeBySite("11"), "-1");
    // The record moves along with the pet; none stays behind for the emptied site.
    EXPECT_EQ(record(11), nullptr);
    EXPECT_EQ(record(33)->getSite(), 33);

    const std::string strBefore = m_formation.assembleFormat();
    // The old and the new site are the same here. Clearing the old one after the placing would
    // wipe the pet out, so this call has to change nothing.
    m_formation.updatePetBySite("33", "41", "2");
    EXPECT_EQ(m_formation.assembleFormat(), strBefore) << "the site it already holds";
}

TEST_F(PlacingTest, ANewUnitDrivesTheOccupantOff)
{
    FormatPetDataVo* pOccupant = record(22);
    // Keeps the occupant alive after the map drops it; otherwise reading its count below would
    // touch freed memory. nHeld is taken after this retain and so includes it.
    pOccupant->retain();
    const unsigned int nHeld = pOccupant->retainCount();
    m_formation.updatePetBySite("22", "43", "2");
    EXPECT_EQ(pOccupant->retainCount(), nHeld - 1) << "the map released the occupant";
    pOccupant->release();
    EXPECT_EQ(siteValue(m_formation, "22"), "43");
    // Pet 43 stood on no site, so there is no place to swap pet 42 into and it leaves the
    // formation.
    EXPECT_FALSE(m_formation.isOnFormation("42", "2"));
    EXPECT_EQ(record(22)->getBaseId(), 10003);
    EXPECT_EQ(m_formation.getTargetList(), (std::vector<std::string>{"41", "777", "43"}));

    m_formation.removePetBySite("22");
    EXPECT_EQ(siteValue(m_formation, "22"), "0");
    EXPECT_EQ(record(22), nullptr);
    EXPECT_EQ(m_formation.getOnFormationCount(), 2);
}

// Units without a record (a site missing from the map, a hero the roster lacks) are placed all the same.
TEST_F(PlacingTest, PlacingToleratesMissingRecords)
{
    // Both records are removed while the cells still name pets 41 and 42, so the swap has cells to
    // exchange but no records.
    m_formation.removeFormatPet(11);
    m_formation.removeFormatPet(22);
    m_formation.updatePetBySite("22", "41", "2");
    EXPECT_EQ(siteValue(m_formation, "11"), "42");
    // A missing record is built again for the unit that arrives, and the gap is logged.
    ASSERT_NE(record(22), nullptr);
    EXPECT_EQ(record(22)->getTargetId(), 41);
    EXPECT_TRUE(m_harness.captureLog().contains("Formation 0: site 11 had no record of unit 41"));

    // Hero 99 is not in the roster. It still gets a record, with speed 0, so that readers of site
    // 13 find one.
    m_formation.updatePetBySite("13", "99", "2");
    EXPECT_EQ(record(13)->getSpeedValue(), 0);
    EXPECT_TRUE(m_harness.captureLog().contains("Formation unit 99 is no hero of the roster; shown empty"));
}

// Records the formation held go back to where they were when it goes.
TEST_F(PlacingTest, SiteRecordsAreReleasedWithTheFormation)
{
    std::vector<std::pair<FormatPetDataVo*, unsigned int>> held;
    {
        FormationElementVo formation;
        formation.parseFormationStateStr("11_41_2#21_777_0#22_42_2");
        formation.makeupFormatPetData();
        // The three calls cover the ways a record can travel: pets 41 and 42 swap, pet 43 enters
        // on an empty site, and pet 42 then swaps with pet 43.
        formation.updatePetBySite("22", "41", "2");
        formation.updatePetBySite("33", "43", "2");
        formation.updatePetBySite("33", "42", "2");
        for (auto& entry : formation.getFormatDataVO()) {
            // This extra hold lets the records outlive the formation. The count is read after it,
            // so the formation's end must lower it by exactly one; a larger count would mean a
            // leaked hold, a smaller one a double release.
            entry.second->retain();
            held.emplace_back(entry.second, entry.second->retainCount());
        }
    }
    for (auto& entry : held) {
        EXPECT_EQ(entry.first->retainCount(), entry.second - 1);
        entry.first->release();
    }
}

}  // namespace
