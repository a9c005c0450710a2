/*
 * Holds two fight messages as hex text and, for each, a checker that compares the decoded record
 * with the values written beside the bytes. A change to the bytes therefore needs the same change
 * in the checker that goes with them. The bytes carry no field names: a record starts with a
 * present byte, a list with its count, and the fields follow in a fixed order, so one missing or
 * extra byte shifts everything behind it. Two small helpers compare the unit and attribute records
 * that recur inside the larger ones.
 */
#include "protocol/FightFixtures.h"

#include <gtest/gtest.h>

using namespace FightProtocol;
using testsupport::Bytes;
using testsupport::fromHex;

namespace {

// Units of the fixtures: an orc (monster 9001), an imp it calls up (monster
// 9002), the player's monster king (player 1234567) and a pet (77).
void expectUnit(const UnitIdVO& unit, long long id, int type)
{
    // Type 0 is a real type, the monster king's, so a zero type does not show that a unit is
    // missing; the present flag does.
    EXPECT_EQ(1, unit.present);
    EXPECT_EQ(id, unit.unitId);
    EXPECT_EQ(type, unit.unitType);
}

// Compares the pairs by position, key first and value second, so the right entries in another
// order fail.
void expectAttributes(const std::vector<IkIvVO>& attributes, std::vector<std::pair<int, int>> expected)
{
    // Fatal, because the loop indexes both lists up to expected.size(). It ends this helper alone:
    // the calling checker goes on with its next line.
    ASSERT_EQ(expected.size(), attributes.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Puts the index into the failure message, since every entry fails at the same source
        // lines.
        SCOPED_TRACE(i);
        EXPECT_EQ(1, attributes[i].present);
        EXPECT_EQ(expected[i].first, attributes[i].key);
        EXPECT_EQ(expected[i].second, attributes[i].value);
    }
}

}  // namespace

// Numbers above 127 take several bytes, the low seven bits first, with the top bit set on each
// byte but the last. A9 46 is 41 + 70 * 128 = 9001, and 87 AD 4B is 7 + 45 * 128 + 75 * 16384 =
// 1234567. A string is its length and then its characters, so 03 4F 72 63 is "Orc".
Bytes startFightFixture()
{
    // The literals join into one string; the spaces inside them only show the nesting, one level
    // per indent. When a list gains an entry, its count byte has to change too.
    return fromHex(
        "01"                               // StartFightVO present
        "01"                               // enemyUnits: 1
        "  01"                             //   UnitAttributesVO present
        "  03 4F 72 63"                    //     name "Orc"
        "  01 A9 46 04"                    //     unit {9001, 4 monster}
        "  03"                             //     attributes: 3
        "    01 F3 07 0B"                  //       {1011 site, 11}
        "    01 D0 0F C8 01"               //       {2000 hit points, 200}
        "    01 DF 0F AD 02"               //       {2015 base id, 301}
        "01"                               // openingEvent: FightEventVO present
        "  02"                             //   unitActions: 2
        "  01"                             //   UnitActionEventVO present
        "    01 01 D0 0F 96 01"            //     attributes: 1 {2000, 150}
        "    01 87 AD 4B 00"               //     unit {1234567, 0 monster king}
        "    01"                           //     effect3: 1
        "      01"                         //       ActionEffectSkillVO present
        "      03"                         //         hitCount 3
        "      64"                         //         damageValue 100
        "      11"                         //         hitFlags critical | extra label
        "      AC 02"                      //         skillId 300
        "      01 A9 46 04"                //         target {9001, 4}
        "      01 01 D0 0F 64"             //         attributes: 1 {2000, 100}
        "    01"                           //     effect4: 1
        "      01"                         //       ActionEffectBuffVO present
        "      04"                         //         buffOp 4 put on
        "      D9 36"                      //         buffId 7001
        "      01 A9 46 04"                //         target {9001, 4}
        "    01"                           //     effect5: 1
        "      01"                         //       ActionEffectDotVO present
        "      03"                         //         dotType 3 poison
        "      19"                         //         damageValue 25
        "      01 A9 46 04"                //         target {9001, 4}
        "      01 01 D0 0F 00"             //         attributes: 1 {2000, 0}
        "    01"                           //     effect6: 1
        "      01"                         //       ActionEffectAttrVO present
        "      02"                         //         changes: 2
        "        01 E4 32 02"              //           {6500 cool-down, 2}
        "        01 B9 17 FB FF FF FF 0F"  //         {3001, -5}
        "      01 87 AD 4B 00"             //         target {1234567, 0}
        "    01"                           //     effect7: 1
        "      01"                         //       ActionEffectCallUpVO present
        "      00"                         //         ownSide 0 enemy
        "      01 A9 46 04"                //         summoner {9001, 4}
        "      01"                         //         units: 1
        "        01"                       //           UnitAttributesVO present
        "        03 49 6D 70"              //             name "Imp"
        "        01 AA 46 04"              //             unit {9002, 4}
        "        01 01 F3 07 0C"           //             attributes: 1 {1011, 12}
        "    01"                           //     effect8: 1
        "      01"                         //       ActionEffectReliveVO present
        "      01 4D 02"                   //         target {77, 2 pet}
        "      01 01 D0 0F 32"             //         attributes: 1 {2000, 50}
        "    FF 01"                        //     actionFlag -1
        "    01"                           //     round 1
        "    02"                           //     coolDown 2
        "    AC 02"                        //     skillId 300
        "  00"                             //   second action absent
        "  01"                             //   fightMsg: FightMsgVO present
        "    01 32"                        //     message "2"
        "    02"                           //     rewards: 2
        "      01 E9 07 05 00 00"          //       {goodsId 1001, count 5, 0 item, extra 0}
        "      01 00 64 02 07"             //       {goodsId 0, count 100, kind 2, extra 7}
        "  01"                             //   eventFlag 1
        "  00"                             //   fightEnd 0
        "02"                               // ownUnits: 2
        "  01"                             //   UnitAttributesVO present
        "  04 4B 69 6E 67"                 //     name "King"
        "  01 87 AD 4B 00"                 //     unit {1234567, 0}
        "  02"                             //     attributes: 2
        "    01 F3 07 16"                  //       {1011, 22}
        "    01 E5 0F 03"                  //       {2021 star, 3}
        "  01"                             //   UnitAttributesVO present
        "  00"                             //     name ""
        "  01 4D 02"                       //     unit {77, 2}
        "  00"                             //     attributes: none
        "00"                               // result 0
        "85 80 80 80 10");                 // positionId 2^32 + 5
}

// Follows the order of the bytes, so the first failure lies near the place where decoding went
// astray. List sizes are asserted before an element is taken, because indexing an empty vector is
// undefined; a wrong size ends the whole check here.
void expectStartFightFixture(const StartFightVO& vo)
{
    EXPECT_EQ(1, vo.present);
    ASSERT_EQ(1u, vo.enemyUnits.size());
    const UnitAttributesVO& orc = vo.enemyUnits[0];
    EXPECT_EQ(1, orc.present);
    EXPECT_EQ("Orc", orc.name);
    expectUnit(orc.unit, 9001, 4);
    expectAttributes(orc.attributes, {{1011, 11}, {2000, 200}, {2015, 301}});

    const FightEventVO& opening = vo.openingEvent;
    EXPECT_EQ(1, opening.present);
    ASSERT_EQ(2u, opening.unitActions.size());
    const UnitActionEventVO& action = opening.unitActions[0];
    EXPECT_EQ(1, action.present);
    // In an action the attributes come before the unit, the reverse of a UnitAttributesVO. Both
    // start with 01 here, so a reader that swapped them would not fail at once, but would find a
    // present unit with id 1 instead of 1234567.
    expectAttributes(action.attributes, {{2000, 150}});
    expectUnit(action.unit, 1234567, 0);

    // Nothing in the bytes tags the kind of an effect; the position of the list alone decides it.
    // One entry in each list shows that each kind of record takes up exactly its own bytes.
    ASSERT_EQ(1u, action.effect3.size());
    const ActionEffectSkillVO& hit = action.effect3[0];
    EXPECT_EQ(1, hit.present);
    EXPECT_EQ(3, hit.hitCount);
    EXPECT_EQ(100, hit.damageValue);
    // 0x11 is 0x10 + 0x01, two flags set at once; comparing the whole value also shows a lost or
    // an extra bit.
    EXPECT_EQ(0x11, hit.hitFlags);
    EXPECT_EQ(300, hit.skillId);
    expectUnit(hit.target, 9001, 4);
    expectAttributes(hit.attributes, {{2000, 100}});

    // A buff entry ends with its target, while the hit before it and the dot after it go on with
    // an attribute list. Reading such a list here would take the 01 that counts effect5 for its
    // length.
    ASSERT_EQ(1u, action.effect4.size());
    const ActionEffectBuffVO& buff = action.effect4[0];
    EXPECT_EQ(1, buff.present);
    EXPECT_EQ(4, buff.buffOp);
    EXPECT_EQ(7001, buff.buffId);
    expectUnit(buff.target, 9001, 4);

    ASSERT_EQ(1u, action.effect5.size());
    const ActionEffectDotVO& dot = action.effect5[0];
    EXPECT_EQ(1, dot.present);
    EXPECT_EQ(3, dot.dotType);
    EXPECT_EQ(25, dot.damageValue);
    expectUnit(dot.target, 9001, 4);
    // A value of 0 must arrive as an entry of its own, not as an empty list.
    expectAttributes(dot.attributes, {{2000, 0}});

    ASSERT_EQ(1u, action.effect6.size());
    const ActionEffectAttrVO& change = action.effect6[0];
    EXPECT_EQ(1, change.present);
    // The value -5 travels as its 32-bit pattern 0xFFFFFFFB in groups of seven bits: FB FF FF FF
    // 0F, where the last byte holds the top four bits.
    expectAttributes(change.changes, {{6500, 2}, {3001, -5}});
    expectUnit(change.target, 1234567, 0);

    ASSERT_EQ(1u, action.effect7.size());
    const ActionEffectCallUpVO& callUp = action.effect7[0];
    EXPECT_EQ(1, callUp.present);
    EXPECT_EQ(0, callUp.ownSide);
    expectUnit(callUp.summoner, 9001, 4);
    // The called-up imp is the same kind of record as the units at the top level, read here from
    // inside an effect entry.
    ASSERT_EQ(1u, callUp.units.size());
    EXPECT_EQ("Imp", callUp.units[0].name);
    expectUnit(callUp.units[0].unit, 9002, 4);
    expectAttributes(callUp.units[0].attributes, {{1011, 12}});

    ASSERT_EQ(1u, action.effect8.size());
    const ActionEffectReliveVO& relive = action.effect8[0];
    EXPECT_EQ(1, relive.present);
    expectUnit(relive.target, 77, 2);
    expectAttributes(relive.attributes, {{2000, 50}});

    // The bytes FF 01 are 127 + 1 * 128 = 255, which is -1 only as a signed eight-bit value. The
    // 32-bit fields write -1 in five bytes, as fightEnd does in the playback fixture.
    EXPECT_EQ(-1, action.actionFlag);
    EXPECT_EQ(1, action.round);
    EXPECT_EQ(2, action.coolDown);
    EXPECT_EQ(300, action.skillId);

    // An absent record is the single byte 00 with no fields behind it, yet it keeps its place in
    // the list, which is why the size above is 2. Its fields stay zero or empty, and reading goes
    // on with the very next byte, the start of fightMsg.
    const UnitActionEventVO& absent = opening.unitActions[1];
    EXPECT_EQ(0, absent.present);
    EXPECT_EQ(0, absent.unit.present);
    EXPECT_TRUE(absent.effect3.empty());
    EXPECT_EQ(0, absent.skillId);

    EXPECT_EQ(1, opening.fightMsg.present);
    // The message is text, not a number: length 01, then the character 32 in hex.
    EXPECT_EQ("2", opening.fightMsg.message);
    ASSERT_EQ(2u, opening.fightMsg.rewards.size());
    // The two rewards are opposite forms: this one names goods by id and has rewardType 0, the
    // next has goodsId 0 and is told apart by its rewardType 2.
    const RewardVO& item = opening.fightMsg.rewards[0];
    EXPECT_EQ(1, item.present);
    EXPECT_EQ(1001, item.goodsId);
    EXPECT_EQ(5, item.count);
    EXPECT_EQ(0, item.rewardType);
    EXPECT_EQ(0, item.extra);
    const RewardVO& resource = opening.fightMsg.rewards[1];
    EXPECT_EQ(0, resource.goodsId);
    EXPECT_EQ(100, resource.count);
    EXPECT_EQ(2, resource.rewardType);
    EXPECT_EQ(7, resource.extra);
    EXPECT_EQ(1, opening.eventFlag);
    EXPECT_EQ(0, opening.fightEnd);

    ASSERT_EQ(2u, vo.ownUnits.size());
    EXPECT_EQ("King", vo.ownUnits[0].name);
    expectUnit(vo.ownUnits[0].unit, 1234567, 0);
    expectAttributes(vo.ownUnits[0].attributes, {{1011, 22}, {2021, 3}});
    // The pet's empty name and empty attribute list are each a byte 00, the same byte as an absent
    // record. The unit between them shows that each zero was read as what its position makes it.
    EXPECT_EQ(1, vo.ownUnits[1].present);
    EXPECT_EQ("", vo.ownUnits[1].name);
    expectUnit(vo.ownUnits[1].unit, 77, 2);
    EXPECT_TRUE(vo.ownUnits[1].attributes.empty());

    EXPECT_EQ(0, vo.result);
    // 85 80 80 80 10 is 5 + 16 * 2^28 = 2^32 + 5. The value needs more than 32 bits on purpose:
    // cut to an int it would be 5. The LL suffix is needed because shifting a 32-bit int by 32 is
    // undefined.
    EXPECT_EQ((1LL << 32) + 5, vo.positionId);
}

// The later rounds come first in the bytes and the start of the fight last, so fightEvents[0] is
// round 2 and fightEvents[1] is round 3, while the opening belongs to startFight.
Bytes playbackFixture()
{
    // Many fields take their empty form here: the five zeros after the hit are five separate list
    // counts, effect4 to effect8. The nested startFight has the layout of the first fixture,
    // including its own present byte.
    return fromHex(
        "01"                                     // FightPlaybackVO present
        "02"                                     // fightEvents: 2
        "  01"                                   //   round 2: FightEventVO present
        "    01"                                 //     unitActions: 1
        "      01"                               //       present
        "      00"                               //       attributes: none
        "      01 A9 46 04"                      //       unit {9001, 4}
        "      01"                               //       effect3: 1
        "        01 01 FF FF FF FF 0F 00 84 03"  // {hitCount 1, damage -1, flags 0, skill 388,
        "        01 4D 02 00"                    //          target {77, 2}, attributes: none}
        "      00 00 00 00 00"                   //       effect4 to effect8: none
        "      00 02 00 84 03"                   //       actionFlag 0, round 2, coolDown 0, skillId 388
        "    01 01 33 00"                        //     fightMsg {message "3", rewards: none}
        "    00"                                 //     eventFlag 0
        "    00"                                 //     fightEnd 0
        "  01"                                   //   round 3: FightEventVO present
        "    00"                                 //     unitActions: none
        "    00"                                 //     fightMsg absent
        "    00"                                 //     eventFlag 0
        "    FF FF FF FF 0F"                     //     fightEnd -1 lost
        "01"                                     // startFight: StartFightVO present
        "  01"                                   //   enemyUnits: 1
        "    01 00 01 A9 46 04 00"               //   {name "", unit {9001, 4}, attributes: none}
        "  01 00 00 00 00"                       //   openingEvent {no actions, fightMsg absent, 0, 0}
        "  01"                                   //   ownUnits: 1
        "    01 00 01 4D 02 00"                  //     {name "", unit {77, 2}, attributes: none}
        "  00"                                   //   result 0
        "  0A");                                 //   positionId 10
}

void expectPlaybackFixture(const FightPlaybackVO& vo)
{
    EXPECT_EQ(1, vo.present);
    ASSERT_EQ(2u, vo.fightEvents.size());

    // The names second and third give the round, not the index in the list.
    const FightEventVO& second = vo.fightEvents[0];
    ASSERT_EQ(1u, second.unitActions.size());
    const UnitActionEventVO& action = second.unitActions[0];
    expectUnit(action.unit, 9001, 4);
    ASSERT_EQ(1u, action.effect3.size());
    EXPECT_EQ(1, action.effect3[0].hitCount);
    // Written as FF FF FF FF 0F, the full 32-bit pattern of -1, so the sign must survive in a
    // field that holds ordinary damage elsewhere.
    EXPECT_EQ(-1, action.effect3[0].damageValue);
    EXPECT_EQ(388, action.effect3[0].skillId);
    expectUnit(action.effect3[0].target, 77, 2);
    // The first and the last of the five empty lists; the round and skillId below would come out
    // wrong if one count were skipped or read twice.
    EXPECT_TRUE(action.effect4.empty());
    EXPECT_TRUE(action.effect8.empty());
    EXPECT_EQ(2, action.round);
    EXPECT_EQ(388, action.skillId);
    EXPECT_EQ("3", second.fightMsg.message);
    EXPECT_EQ(0, second.fightEnd);

    const FightEventVO& third = vo.fightEvents[1];
    // Present with nearly nothing inside: an empty action list and an absent message still take
    // one byte each before the two closing numbers.
    EXPECT_EQ(1, third.present);
    EXPECT_TRUE(third.unitActions.empty());
    EXPECT_EQ(0, third.fightMsg.present);
    EXPECT_EQ(-1, third.fightEnd);

    const StartFightVO& start = vo.startFight;
    EXPECT_EQ(1, start.present);
    ASSERT_EQ(1u, start.enemyUnits.size());
    expectUnit(start.enemyUnits[0].unit, 9001, 4);
    // A present but empty event is 01 and four zeros: action count, message, eventFlag and
    // fightEnd. An absent one would be a single 00, and the remaining zeros would be read as the
    // fields that follow.
    EXPECT_EQ(1, start.openingEvent.present);
    EXPECT_TRUE(start.openingEvent.unitActions.empty());
    ASSERT_EQ(1u, start.ownUnits.size());
    expectUnit(start.ownUnits[0].unit, 77, 2);
    EXPECT_EQ(0, start.result);
    // The last byte of the message, so a shift anywhere before it is likely to show here as well.
    EXPECT_EQ(10, start.positionId);
}
