/*
 * Supplies messages for the formation commands 1 to 4 and 6 to 8, with a check of the decoded
 * value for each. The change record answers both site commands and the guard change, and the info
 * record answers the current and the guard formation. Equal layouts are therefore told apart by
 * the operation name, which onlyCall compares.
 */
#include <gtest/gtest.h>

#include "CombatVectors.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"

using namespace FormationProtocol;
using testsupport::CallRecorder;
using testsupport::fromHex;

std::vector<CombatVector> formationVectors()
{
    // Command 5 has no row: the routing test expects it to notify nobody.
    return {
        {"formation list", Module_Formation,
         fromHex("01"                                     // command 1
                 "01"                                     // FormationVO present
                 "05"                                     //   formationId 5
                 "02"                                     //   formationLevel 2
                 "0B 35 3A 33 3A 31 31 5F 37 37 5F 32"),  //   formationStates "5:3:11_77_2"
         [](const CallRecorder& calls) {
             const FormationVO& vo = onlyCall<FormationVO>(calls, "msgSendGetFormation");
             EXPECT_EQ(1, vo.present);
             EXPECT_EQ(5, vo.formationId);
             EXPECT_EQ(2, vo.formationLevel);
             // 0B is the length, 11 bytes, and the text follows without a terminator. The decoder
             // must hand it over as one string, not split at its separators.
             EXPECT_EQ("5:3:11_77_2", vo.formationStates);
         },
         sendWith<SendGetFormation>()},
        {"site change with three combinations", Module_Formation,
         fromHex("02"              // command 2
                 "01"              // FormationChangeVO present
                 "03 01 02 AC 02"  //   combinationIds: 1, 2, 300
                 "00"),            //   result 0
         [](const CallRecorder& calls) {
             const FormationChangeVO& vo = onlyCall<FormationChangeVO>(calls, "msgSendUpdateFormationSite");
             // The leading 03 counts elements, not bytes: 1 and 2 take one byte each, while 300
             // takes two, AC 02, which is 44 + 2 * 128.
             EXPECT_EQ((std::vector<int>{1, 2, 300}), vo.combinationIds);
             EXPECT_EQ(0, vo.result);
         },
         sendWith<SendUpdateFormationSite>()},
        {"site removal refused without combinations", Module_Formation,
         fromHex("03"                // command 3
                 "01"                // FormationChangeVO present
                 "00"                //   combinationIds: none
                 "8C B1 FF FF 0F"),  //   result -10100
         [](const CallRecorder& calls) {
             const FormationChangeVO& vo = onlyCall<FormationChangeVO>(calls, "msgSendRemoveFormationSite");
             EXPECT_TRUE(vo.combinationIds.empty());
             // The result starts right after the zero count. 8C B1 FF FF 0F has 12 + 49 * 128 =
             // 6284 in its low 14 bits and ones above them, so the value is 6284 - 16384 = -10100.
             EXPECT_EQ(-10100, vo.result);
         },
         sendWith<SendRemoveFormationSite>()},
        {"level-up result", Module_Formation,
         fromHex("04"    // command 4
                 "00"),  // result 0
         [](const CallRecorder& calls) { EXPECT_EQ(0, onlyCall<int>(calls, "msgSendFormationLevelup")); },
         nullptr},
        {"another player's formation", Module_Formation,
         fromHex("06"          // command 6
                 "01"          // FormationInfoVO present
                 "02 07 08"    //   values: 7, 8
                 "02"          //   units: 2
                 "  01"        //     FormationUnitVO present
                 "  AD 02"     //       baseId 301
                 "  C0 B8 02"  //      fightCapacity 40000
                 "  4D"        //       targetId 77
                 "  0C"        //       petModel 12
                 "  04"        //       qualityId 4
                 "  17"        //       site 23
                 "  96 01"     //       speedValue 150
                 "  05"        //       starCount 5
                 "  02"        //       targetType 2 pet
                 "  00"        //     absent
                 "05"          //   formationId 5
                 "03"),        //   formationLevel 3
         [](const CallRecorder& calls) {
             const FormationInfoVO& vo = onlyCall<FormationInfoVO>(calls, "msgSendCurrFormation");
             EXPECT_EQ((std::vector<int>{7, 8}), vo.values);
             ASSERT_EQ(2u, vo.units.size());
             // The values in this unit all differ, so fields read in the wrong order fail. The
             // longer ones are 301 = 45 + 2 * 128, 150 = 22 + 1 * 128 and 40000 = 64 + 56 * 128 +
             // 2 * 16384.
             const FormationUnitVO& unit = vo.units[0];
             EXPECT_EQ(1, unit.present);
             EXPECT_EQ(301, unit.baseId);
             EXPECT_EQ(40000, unit.fightCapacity);
             EXPECT_EQ(77, unit.targetId);
             EXPECT_EQ(12, unit.petModel);
             EXPECT_EQ(4, unit.qualityId);
             EXPECT_EQ(23, unit.site);
             EXPECT_EQ(150, unit.speedValue);
             EXPECT_EQ(5, unit.starCount);
             EXPECT_EQ(2, unit.targetType);
             // The absent unit keeps its place in the list but is one byte long; if more were read
             // for it, formationId and formationLevel below would be wrong.
             EXPECT_EQ(0, vo.units[1].present);
             EXPECT_EQ(5, vo.formationId);
             EXPECT_EQ(3, vo.formationLevel);
         },
         sendWith<SendCurrFormation>()},
        {"guard formation without units", Module_Formation,
         fromHex("07"       // command 7
                 "01"       // FormationInfoVO present
                 "00 00"    //   values, units: none
                 "05 02"),  //   formationId 5, formationLevel 2
         [](const CallRecorder& calls) {
             const FormationInfoVO& vo = onlyCall<FormationInfoVO>(calls, "msgSendGuardFormation");
             // Two zero counts stand in a row, the first for values and the second for units, and
             // the 05 after them must land in formationId.
             EXPECT_TRUE(vo.units.empty());
             EXPECT_EQ(5, vo.formationId);
             EXPECT_EQ(2, vo.formationLevel);
         },
         sendWith<SendGuardFormation>()},
        {"absent guard formation change", Module_Formation,
         fromHex("08"    // command 8
                 "00"),  // FormationChangeVO absent
         [](const CallRecorder& calls) {
             const FormationChangeVO& vo = onlyCall<FormationChangeVO>(calls, "msgSendSetGuardFormation");
             // The empty list alone does not show that the record is absent, since the refused
             // site removal above is present and has an empty list too. The present field makes
             // the difference.
             EXPECT_EQ(0, vo.present);
             EXPECT_TRUE(vo.combinationIds.empty());
         },
         sendWith<SendSetGuardFormation>()},
    };
}
