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
    int present = 0;
    signed char packageType = 0;
    int baseId = 0;
    short count = 0;
    long long expireTime = 0;
    signed char flag = 0;
    short gridIndex = 0;
    long long goodsId = 0;
    PROTOCOL_FIELDS(packageType, baseId, count, expireTime, flag, gridIndex, goodsId)
};

// One item stack: on the wire its own flag, then the goods record with its flag.
struct ItemVO
{
    int present = 0;
    GoodVO goods;
    PROTOCOL_FIELDS(goods)
};

// One gem hole; a gemId of 0 or less is an empty hole.
struct EquipInlayVO
{
    int present = 0;
    int gemId = 0;
    int value = 0;
    PROTOCOL_FIELDS(gemId, value)
};

// One piece of equipment. attributes: "n_key_value" entries joined by "|",
// gems included. wearerId 0 or less: not worn; wearerType 0 the role, 2 a pet.
struct EquipVO
{
    int present = 0;
    std::string attributes;
    long long wearerId = 0;
    int fightCapacity = 0;
    GoodVO goods;
    std::vector<EquipInlayVO> gems;
    signed char isNew = 0;
    int refineLevel = 0;
    signed char starLevel = 0;
    signed char wearerType = 0;
    int blessValue = 0;
    PROTOCOL_FIELDS(attributes, wearerId, fightCapacity, goods, gems, isNew, refineLevel, starLevel,
                    wearerType, blessValue)
};

// The whole stock at login (reply 1), or goods to apply (push 101).
struct BackpackVO
{
    int present = 0;
    std::vector<EquipVO> equips;
    std::vector<ItemVO> items;
    PROTOCOL_FIELDS(equips, items)
};

// One reward. rewardType: 0 item, 1 equipment, 14 pet (id is the base id of
// those), 2 gold, 3 crystal, 4 experience, 5 skill points, 6 honour,
// 9 stamina, 8, 15 and 16 further resources. star: of an equipment reward.
template <int ModuleId>
struct RewardRecord
{
    int present = 0;
    int id = 0;
    int count = 0;
    int rewardType = 0;
    int star = 0;
    PROTOCOL_FIELDS(id, count, rewardType, star)
};
// One field list, a type per module: each module that carries the record
// names its own instance, so the records of two modules never mix.
using RewardVO = RewardRecord<kModule.id>;

// What using an item gave.
struct UseItemResultVO
{
    int present = 0;
    int result = 0;
    std::vector<RewardVO> rewards;
    PROTOCOL_FIELDS(result, rewards)
};

// Pieces moved by taking off or putting on all of a unit's equipment; a piece
// whose wearerId is 0 or less now lies in the main backpack.
struct BulkOperationEquipVO
{
    int present = 0;
    std::vector<EquipVO> equips;
    int result = 0;
    PROTOCOL_FIELDS(equips, result)
};

struct GridsExpandVO
{
    int present = 0;
    short value1 = 0;
    short value2 = 0;
    short value3 = 0;
    PROTOCOL_FIELDS(value1, value2, value3)
};

using IkIvVO = UserProtocol::IkIvRecord<kModule.id>;

// Listener of module 4: replies whose request had no callback, and the push.
class IMsgEvent
{
public:
    virtual void msgSendListPackageGoods(const BackpackVO&) {}
    virtual void msgSendTakeGoodsFromShopBackpack(const int&) {}
    virtual void msgSendShowGridsExpand(const GridsExpandVO&) {}
    virtual void msgSendExpandGrids(const int&) {}
    virtual void msgSendQueryUserItem(const std::vector<ItemVO>&) {}
    virtual void msgSendUseItem(const UseItemResultVO&) {}
    virtual void msgSendSellGoods(const int&) {}
    virtual void msgSendQueryUserEquip(const std::vector<EquipVO>&) {}
    virtual void msgSendDressEquip(const int&) {}
    virtual void msgSendUndressEquip(const int&) {}
    virtual void msgSendListFightUserEquips(const std::vector<EquipVO>&) {}
    virtual void msgSendUndressAllEquip(const BulkOperationEquipVO&) {}
    virtual void msgSendRedressAllEquip(const BulkOperationEquipVO&) {}
    virtual void msgSendExchangeEquip(const int&) {}
    virtual void msgSendExchange(const int&) {}
    virtual void msgSendQueryExchangeInfo(const std::vector<IkIvVO>&) {}
    virtual void msgSendPushBackpackVO(const BackpackVO&) {}
};

PROTOCOL_MODULE(IMsgEvent)

struct SendListPackageGoods : Request<SendListPackageGoods, 1, BackpackVO>
{
};

// goodsType: 0 item, 1 equipment.
struct SendTakeGoodsFromShopBackpack : Request<SendTakeGoodsFromShopBackpack, 3, int>
{
    signed char goodsType = 0;
    long long goodsId = 0;
    PROTOCOL_FIELDS(goodsType, goodsId)
};

struct SendQueryUserItem : Request<SendQueryUserItem, 21, std::vector<ItemVO>>
{
    std::vector<long long> goodsIds;
    PROTOCOL_FIELDS(goodsIds)
};

struct SendUseItem : Request<SendUseItem, 22, UseItemResultVO>
{
    long long goodsId = 0;
    int count = 0;
    PROTOCOL_FIELDS(goodsId, count)
};

// counts[i] is how many of goodsIds[i] to sell; the two lists must be of equal
// length, else the request is refused and nothing is sold.
struct SendSellGoods : Request<SendSellGoods, 23, int>
{
    std::vector<long long> goodsIds;
    std::vector<int> counts;
    PROTOCOL_FIELDS(goodsIds, counts)

    void send(ReplyCallback onReply, std::function<void()> second) const;
    void send(ReplyCallback onReply) const { send(std::move(onReply), std::function<void()>()); }
    void send() const { send(ReplyCallback()); }
};

struct SendQueryUserEquip : Request<SendQueryUserEquip, 61, std::vector<EquipVO>>
{
    std::vector<long long> goodsIds;
    PROTOCOL_FIELDS(goodsIds)
};

// unitId: a pet's id, or 0 for the player's own role.
struct SendDressEquip : Request<SendDressEquip, 62, int>
{
    long long unitId = 0;
    long long goodsId = 0;
    PROTOCOL_FIELDS(unitId, goodsId)
};

struct SendUndressEquip : Request<SendUndressEquip, 63, int>
{
    long long goodsId = 0;
    PROTOCOL_FIELDS(goodsId)
};

struct SendListFightUserEquips : Request<SendListFightUserEquips, 64, std::vector<EquipVO>>
{
    long long playerId = 0;
    PROTOCOL_FIELDS(playerId)
};

struct SendUndressAllEquip : Request<SendUndressAllEquip, 65, BulkOperationEquipVO>
{
    long long unitId = 0;
    PROTOCOL_FIELDS(unitId)
};

struct SendRedressAllEquip : Request<SendRedressAllEquip, 66, BulkOperationEquipVO>
{
    long long unitId = 0;
    PROTOCOL_FIELDS(unitId)
};

struct SendExchangeEquip : Request<SendExchangeEquip, 67, int>
{
    long long previousUnitId = 0;
    long long currentUnitId = 0;
    PROTOCOL_FIELDS(previousUnitId, currentUnitId)
};

struct SendExchange : Request<SendExchange, 80, int>
{
    int exchangeId = 0;
    int count = 0;
    PROTOCOL_FIELDS(exchangeId, count)
};

}  // namespace ItemProtocol
