/*
 * Builds large, repeatable battle records filled with pseudo-random values and encodes them as
 * command-prefixed byte strings. One generator with a fixed seed feeds every drawn value, so the
 * order of the calls decides the content: adding, removing or moving a draw changes all that
 * follow. Records are composed from the bottom up, from units and attributes through hits and
 * actions to rounds and the opening of a fight. Encoding is a separate step that takes a finished
 * record and draws nothing.
 */
#include "support/BattleRecordSample.h"

#include <random>

using namespace FightProtocol;

namespace bench {

namespace {

const int kUnitsPerSide = 9;
const int kAttributesPerUnit = 15;
const int kRounds = 10;
// The array's size is fixed by kAttributesPerUnit: raising that without adding keys would leave
// zeros at the end, which unitAttributes would write as key 0.
const int kAttributeKeys[kAttributesPerUnit] = {2000, 2001, 2006, 2007, 3000, 3001, 3002, 3003,
                                                3004, 3005, 3006, 3007, 3008, 3012, 3013};
// Needs at least kUnitsPerSide entries, since unitAttributes indexes it modulo that constant and
// not modulo its own length.
const char* const kNames[] = {"Bramble Imp",  "Cave Bat",   "Stone Orc",    "Marsh Witch", "Ember Drake",
                              "Frost Archer", "Iron Golem", "Night Reaper", "Storm Caller"};

class SampleMaker
{
public:
    // Side 0 gets ids 9001 to 9009, all of type 4. On side 1, slot 0 is the single unit of type 0,
    // and slots 1 to 8 get ids 71 to 78 with type 2.
    UnitIdVO unit(int side, int slot)
    {
        UnitIdVO id;
        id.present = 1;
        if (side == 0) {
            id.unitId = 9001 + slot;
            id.unitType = 4;
        } else {
            id.unitId = slot == 0 ? 1234567 : 70 + slot;
            id.unitType = slot == 0 ? 0 : 2;
        }
        return id;
    }

    IkIvVO attribute(int key, int low, int high)
    {
        IkIvVO attribute;
        attribute.present = 1;
        attribute.key = key;
        attribute.value = std::uniform_int_distribution<int>(low, high)(m_random);
        return attribute;
    }

    UnitAttributesVO unitAttributes(int side, int slot)
    {
        UnitAttributesVO vo;
        vo.present = 1;
        vo.name = kNames[slot % kUnitsPerSide];
        vo.unit = unit(side, slot);
        for (int key : kAttributeKeys) {
            vo.attributes.push_back(attribute(key, 5, 250000));
        }
        return vo;
    }

    ActionEffectSkillVO skillHit(int targetSide, int targetSlot)
    {
        ActionEffectSkillVO hit;
        hit.present = 1;
        hit.hitCount = static_cast<signed char>(pick(1, 3));
        hit.damageValue = pick(50, 40000);
        // One of four equally likely draws sets the flag, so about a quarter of the hits carry it.
        hit.hitFlags = static_cast<signed char>(pick(0, 3) == 0 ? 1 : 0);
        hit.skillId = 50000 + pick(1, 300);
        hit.target = unit(targetSide, targetSlot);
        hit.attributes.push_back(attribute(2000, 0, 250000));
        return hit;
    }

    UnitActionEventVO action(int side, int slot, short round)
    {
        const int enemySide = 1 - side;
        UnitActionEventVO action;
        action.present = 1;
        action.attributes = {attribute(2000, 0, 250000), attribute(3010, 0, 100)};
        action.unit = unit(side, slot);
        for (int hit = 0; hit < 3; ++hit) {
            // The targets wrap round the enemy side: slot 8 hits slots 8, 0 and 1.
            action.effect3.push_back(skillHit(enemySide, (slot + hit) % kUnitsPerSide));
        }
        ActionEffectBuffVO buff;
        buff.present = 1;
        buff.buffOp = 1;
        buff.buffId = 60000 + pick(1, 200);
        buff.target = unit(enemySide, slot);
        action.effect4.push_back(buff);
        ActionEffectDotVO dot;
        dot.present = 1;
        dot.dotType = static_cast<signed char>(pick(1, 3));
        dot.damageValue = pick(10, 5000);
        dot.target = unit(enemySide, (slot + 1) % kUnitsPerSide);
        dot.attributes.push_back(attribute(2000, 0, 250000));
        action.effect5.push_back(dot);
        ActionEffectAttrVO change;
        change.present = 1;
        change.changes = {attribute(3002, 5, 20000), attribute(3004, 5, 20000)};
        change.target = unit(side, slot);
        action.effect6.push_back(change);
        action.actionFlag = 1;
        action.round = round;
        action.coolDown = static_cast<short>(pick(0, 3));
        action.skillId = 50000 + pick(1, 300);
        return action;
    }

    // The sides alternate, side 1 first, so slot s of side 1 acts at index 2s and slot s of side 0
    // at 2s + 1, 18 actions in all. startFight relies on this layout.
    FightEventVO round(short number)
    {
        FightEventVO event;
        event.present = 1;
        for (int slot = 0; slot < kUnitsPerSide; ++slot) {
            event.unitActions.push_back(action(1, slot, number));
            event.unitActions.push_back(action(0, slot, number));
        }
        event.fightMsg.present = 1;
        event.fightMsg.message = std::to_string(pick(1, 3));
        for (int i = 0; i < 3; ++i) {
            RewardVO reward;
            reward.present = 1;
            reward.goodsId = 10000 + pick(1, 999);
            reward.count = pick(1, 50);
            reward.rewardType = pick(0, 4);
            event.fightMsg.rewards.push_back(reward);
        }
        event.eventFlag = 1;
        event.fightEnd = 0;
        return event;
    }

    StartFightVO startFight()
    {
        StartFightVO vo;
        vo.present = 1;
        for (int slot = 0; slot < kUnitsPerSide; ++slot) {
            vo.enemyUnits.push_back(unitAttributes(0, slot));
            vo.ownUnits.push_back(unitAttributes(1, slot));
        }
        vo.openingEvent = round(0);
        ActionEffectCallUpVO callUp;
        callUp.present = 1;
        callUp.ownSide = 0;
        callUp.summoner = unit(0, 0);
        callUp.units = {unitAttributes(0, 7), unitAttributes(0, 8)};
        // Index 1 is the action of side 0, slot 0, the same unit as the summoner.
        vo.openingEvent.unitActions[1].effect7.push_back(callUp);
        ActionEffectReliveVO relive;
        relive.present = 1;
        relive.target = unit(1, 3);
        relive.attributes = {attribute(2000, 1000, 250000)};
        vo.openingEvent.unitActions[2].effect8.push_back(relive);
        vo.result = 0;
        // Larger than a signed 32-bit integer can hold, hence the LL suffix.
        vo.positionId = 3000000001LL;
        return vo;
    }

private:
    // Both ends are included, and low must not exceed high.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random{20261212};
};

template <class Record>
std::string encode(int command, const Record& record)
{
    std::string buffer(1 << 20, '\0');
    buffer[0] = static_cast<char>(command);
    // The writer works directly in the buffer after the command byte, so the buffer must keep its
    // size until the writer is done.
    ByteCompressWriter writer(&buffer[1], buffer.size() - 1);
    protocol::writeValue(writer, record);
    // A failed write, such as a record that does not fit, gives an empty string without even the
    // command byte. Otherwise the length is the command byte plus what was written.
    buffer.resize(writer.failed() ? 0 : 1 + writer.getSize());
    return buffer;
}

}  // namespace

// A fresh maker starts from the seed each time, so repeated calls return equal records.
StartFightVO makeStartFight()
{
    return SampleMaker().startFight();
}

FightPlaybackVO makePlayback()
{
    SampleMaker maker;
    FightPlaybackVO vo;
    vo.present = 1;
    for (short number = 1; number <= kRounds; ++number) {
        vo.fightEvents.push_back(maker.round(number));
    }
    // Drawn after the ten rounds from the same generator, so its random values are not those of
    // makeStartFight.
    vo.startFight = maker.startFight();
    return vo;
}

std::string encodeMessage(int command, const StartFightVO& record)
{
    return encode(command, record);
}

std::string encodeMessage(int command, const FightPlaybackVO& record)
{
    return encode(command, record);
}

}  // namespace bench
