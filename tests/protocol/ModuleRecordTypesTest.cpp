// Records of the same name in two modules are two types with one field list,
// so a manager can overload on them; the equipment module's reward is the map
// module's by design.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "CoreNetwork/Protocol/ArenaProtocol.h"
#include "CoreNetwork/Protocol/BossProtocol.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/EquipTowerProtocol.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/GoldMstProtocol.h"
#include "CoreNetwork/Protocol/HeroProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/MailProtocol.h"
#include "CoreNetwork/Protocol/MapProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"

namespace {

// Compares A with each type in Rest, then does the same for Rest without A, so every pair is met
// once: for A, B, C it checks A-B and A-C, then B-C.
template <class A, class... Rest>
constexpr bool allDistinct()
{
    // Must be if constexpr: with Rest empty, the call in the other branch would have no first type
    // and would not compile.
    if constexpr (sizeof...(Rest) == 0) {
        return true;
    } else {
        return !(std::is_same_v<A, Rest> || ...) && allDistinct<Rest...>();
    }
}

// Checked while compiling, so turning one of these records into an alias of another breaks the
// build, not a test run.
static_assert(allDistinct<ItemProtocol::RewardVO, MailProtocol::RewardVO, ArenaProtocol::RewardVO,
                          BossProtocol::RewardVO, GoldMstProtocol::RewardVO, EquipTowerProtocol::RewardVO>());
static_assert(allDistinct<UserProtocol::IkIvVO, ItemProtocol::IkIvVO, PetProtocol::IkIvVO,
                          GoldMstProtocol::IkIvVO, FightProtocol::IkIvVO>());
static_assert(allDistinct<PetProtocol::RiseTalentVO, HeroProtocol::RiseTalentVO>());
static_assert(allDistinct<FormationProtocol::FormationUnitVO, EquipTowerProtocol::FormationUnitVO>());
static_assert(std::is_same_v<EquipProtocol::RewardVO, MapProtocol::RewardVO>);

// If the two records were one type, the second function would redefine the first and the file
// would not compile.
std::string owner(const PetProtocol::RiseTalentVO&) { return "pet"; }
std::string owner(const HeroProtocol::RiseTalentVO&) { return "hero"; }

TEST(ModuleRecordTypesTest, PetAndHeroRecordsOfOneNameAreTwoOverloads)
{
    EXPECT_EQ("pet", owner(PetProtocol::RiseTalentVO()));
    EXPECT_EQ("hero", owner(HeroProtocol::RiseTalentVO()));
}

TEST(ModuleRecordTypesTest, RecordsOfOneFieldListReadTheSameBytes)
{
    // Each value is below 128 and so takes one byte. The four after the present byte all differ,
    // so two swapped fields would show.
    const char bytes[] = {1, 5, 7, 1, 3};  // present, id, count, rewardType, star
    // Each record gets its own reader, because reading moves a reader forward.
    ByteCompressReader mailReader(bytes, sizeof(bytes));
    ByteCompressReader itemReader(bytes, sizeof(bytes));
    MailProtocol::RewardVO mail;
    ItemProtocol::RewardVO item;
    protocol::readValue(mailReader, mail);
    protocol::readValue(itemReader, item);
    EXPECT_FALSE(mailReader.failed());
    EXPECT_EQ(item.id, mail.id);
    EXPECT_EQ(5, mail.id);
    EXPECT_EQ(7, mail.count);
    EXPECT_EQ(1, mail.rewardType);
    EXPECT_EQ(3, mail.star);
}

}  // namespace
