#pragma once

// Server module 4: the player's packages of items and equipment, using and
// selling items, putting equipment on and off units, goods-link lookups and
// exchange recipes. RewardVO and UseItemResultVO are also read by the shared
// reward code, and ItemVO and EquipVO by the main screen's goods links.

#include <string>
#include <vector>

#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreNetwork/Protocol/Kernel/ProtocolKernel.h"
#include "CoreNetwork/Protocol/UserProtocol.h"

namespace ItemProtocol {

inline constexpr protocol::ModuleInfo kModule{Module_Item, "ItemProtocol"};

// One goods, item or equipment. packageType: 0 main backpack, 2 shop
// backpack, 3 worn equipment. A count below 1 means the goods is gone. The
// client names a held goods by its kind and goodsId.
struct GoodVO
{
    PROTOCOL_RECORD((signed char, packageType),
                    (int, baseId),
                    (short, count),
                    (long long, expireTime),
                    (signed char, flag),
                    (short, gridIndex),
                    (long long, goodsId))
};

// One item stack: on the wire its own flag, then the goods record with its flag.
struct ItemVO
{
    PROTOCOL_RECORD((GoodVO, goods))
};

// One gem hole; a gemId of 0 or less is an empty hole.
struct EquipInlayVO
{
    PROTOCOL_RECORD((int, gemId), (int, value))
};

// One piece of equipment. attributes: "n_key_value" entries joined by "|",
// gems included. wearerId 0 or less: not worn; wearerType 0 the role, 2 a pet.
struct EquipVO
{
    PROTOCOL_RECORD((std::string, attributes),
                    (long long, wearerId),
                    (int, fightCapacity),
                    (GoodVO, goods),
                    (std::vector<EquipInlayVO>, gems),
                    (signed char, isNew),
                    (int, refineLevel),
                    (signed char, starLevel),
                    (signed char, wearerType),
                    (int, blessValue))
};

// The whole stock at login (reply 1), or goods to apply (push 101).
struct BackpackVO
{
    PROTOCOL_RECORD((std::vector<EquipVO>, equips), (std::vector<ItemVO>, items))
};

// One reward. rewardType: 0 item, 1 equipment, 14 pet (id is the base id of
// those), 2 gold, 3 crystal, 4 experience, 5 skill points, 6 honour,
// 9 stamina, 8, 15 and 16 further resources. star: of an equipment reward.
template <int ModuleId>
struct RewardRecord
{
    PROTOCOL_RECORD((int, id), (int, count), (int, rewardType), (int, star))
};
// One field list, a type per module: each module that carries the record
// names its own instance, so the records of two modules never mix.
using RewardVO = RewardRecord<kModule.id>;

// What using an item gave.
struct UseItemResultVO
{
    PROTOCOL_RECORD((int, result), (std::vector<RewardVO>, rewards))
};

// Pieces moved by taking off or putting on all of a unit's equipment; a piece
// whose wearerId is 0 or less now lies in the main backpack.
struct BulkOperationEquipVO
{
    PROTOCOL_RECORD((std::vector<EquipVO>, equips), (int, result))
};

struct GridsExpandVO
{
    PROTOCOL_RECORD((short, value1), (short, value2), (short, value3))
};

using IkIvVO = UserProtocol::IkIvRecord<kModule.id>;

// Listener of module 4: replies whose request had no callback, and the push.
#define ITEM_PROTOCOL_MESSAGES(REPLY, MESSAGE)          \
    REPLY(SendListPackageGoods)                         \
    REPLY(SendTakeGoodsFromShopBackpack)                \
    MESSAGE(ShowGridsExpand, 4, GridsExpandVO)          \
    MESSAGE(ExpandGrids, 5, int)                        \
    REPLY(SendQueryUserItem)                            \
    REPLY(SendUseItem)                                  \
    REPLY(SendSellGoods)                                \
    REPLY(SendQueryUserEquip)                           \
    REPLY(SendDressEquip)                               \
    REPLY(SendUndressEquip)                             \
    REPLY(SendListFightUserEquips)                      \
    REPLY(SendUndressAllEquip)                          \
    REPLY(SendRedressAllEquip)                          \
    REPLY(SendExchangeEquip)                            \
    REPLY(SendExchange)                                 \
    MESSAGE(QueryExchangeInfo, 81, std::vector<IkIvVO>) \
    MESSAGE(PushBackpackVO, 101, BackpackVO)

PROTOCOL_MODULE(IMsgEvent)

struct SendListPackageGoods : Request<SendListPackageGoods, 1, BackpackVO>
{
};

// goodsType: 0 item, 1 equipment.
struct SendTakeGoodsFromShopBackpack : Request<SendTakeGoodsFromShopBackpack, 3, int>
{
    PROTOCOL_FIELDS((signed char, goodsType), (long long, goodsId))
};

struct SendQueryUserItem : Request<SendQueryUserItem, 21, std::vector<ItemVO>>
{
    PROTOCOL_FIELDS((std::vector<long long>, goodsIds))
};

struct SendUseItem : Request<SendUseItem, 22, UseItemResultVO>
{
    PROTOCOL_FIELDS((long long, goodsId), (int, count))
};

// counts[i] is how many of goodsIds[i] to sell; the two lists must be of equal
// length, else the request is refused and nothing is sold.
struct SendSellGoods : Request<SendSellGoods, 23, int>
{
    PROTOCOL_FIELDS((std::vector<long long>, goodsIds), (std::vector<int>, counts))

    void send(ReplyCallback onReply, std::function<void()> second) const;
    void send(ReplyCallback onReply) const { send(std::move(onReply), std::function<void()>()); }
    void send() const { send(ReplyCallback()); }
};

struct SendQueryUserEquip : Request<SendQueryUserEquip, 61, std::vector<EquipVO>>
{
    PROTOCOL_FIELDS((std::vector<long long>, goodsIds))
};

// unitId: a pet's id, or 0 for the player's own role.
struct SendDressEquip : Request<SendDressEquip, 62, int>
{
    PROTOCOL_FIELDS((long long, unitId), (long long, goodsId))
};

struct SendUndressEquip : Request<SendUndressEquip, 63, int>
{
    PROTOCOL_FIELDS((long long, goodsId))
};

struct SendListFightUserEquips : Request<SendListFightUserEquips, 64, std::vector<EquipVO>>
{
    PROTOCOL_FIELDS((long long, playerId))
};

struct SendUndressAllEquip : Request<SendUndressAllEquip, 65, BulkOperationEquipVO>
{
    PROTOCOL_FIELDS((long long, unitId))
};

struct SendRedressAllEquip : Request<SendRedressAllEquip, 66, BulkOperationEquipVO>
{
    PROTOCOL_FIELDS((long long, unitId))
};

struct SendExchangeEquip : Request<SendExchangeEquip, 67, int>
{
    PROTOCOL_FIELDS((long long, previousUnitId), (long long, currentUnitId))
};

struct SendExchange : Request<SendExchange, 80, int>
{
    PROTOCOL_FIELDS((int, exchangeId), (int, count))
};

PROTOCOL_LISTENER(IMsgEvent, ITEM_PROTOCOL_MESSAGES)

}  // namespace ItemProtocol
