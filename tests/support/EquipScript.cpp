#include "support/EquipScript.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ProtocolBody.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"

namespace testsupport {

namespace {

const int kTopStar = 10;
const int kTopRefine = 5;
// The goods id of the stack of Star Stones a smelt makes.
const long long kSmeltStoneStack = 900020;
const signed char kPetWearer = 2;
// The slot of each piece of the package list (its equipment row's type).
const std::pair<int, int> kScriptedPieceSlots[] = {{30001, 1}, {30002, 2}, {30003, 3}, {30004, 4},
                                                   {30104, 2}, {30105, 3}, {30107, 5}};

int scriptedSlotOf(int nBaseId)
{
    for (const auto& slot : kScriptedPieceSlots)
        if (slot.first == nBaseId) return slot.second;
    return 0;
}

// The pieces of the package list, changed by the enhancements.
class EquipWorld
{
public:
    EquipWorld()
    {
        const Bytes list = packageListReply();
        ByteCompressReader reader(reinterpret_cast<const char*>(list.data()), list.size());
        ItemProtocol::BackpackVO backpack;
        protocol::readValue(reader, backpack);
        for (const ItemProtocol::EquipVO& piece : backpack.equips) m_pieces[piece.goods.goodsId] = piece;
    }

    // The upgrade reply: the piece's star rises below the top.
    Bytes upgrade(const Bytes& request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EquipProtocol::StrongResultVO reply;
        reply.present = 1;
        ItemProtocol::EquipVO* pPiece = piece(request, "i i", 0);
        if (!pPiece || pPiece->starLevel >= kTopStar) {
            reply.result = kScriptedEquipRefused;
            return bodyOf(reply);
        }
        ++pPiece->starLevel;
        pPiece->blessValue = 0;
        reply.starUp = 1;
        return bodyOf(reply);
    }

    // The refine's result; the piece raised is pushed.
    Bytes refine(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemProtocol::EquipVO* pPiece = piece(request, "i", 0);
        if (!pPiece || pPiece->refineLevel >= kTopRefine) return resultReply(kScriptedEquipRefused);
        ++pPiece->refineLevel;
        changed.push_back(*pPiece);
        return resultReply(0);
    }

    // The transfer's result: the receiver takes the source's star and refine level, the source keeps none.
    Bytes transfer(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EquipProtocol::EquipTransferVO reply;
        reply.present = 1;
        ItemProtocol::EquipVO* pSource = piece(request, "i i", 0);
        ItemProtocol::EquipVO* pReceiver = piece(request, "i i", 1);
        if (!pSource || !pReceiver || pSource == pReceiver) {
            reply.result = kScriptedEquipRefused;
            return bodyOf(reply);
        }
        pReceiver->starLevel = std::max(pReceiver->starLevel, pSource->starLevel);
        pReceiver->refineLevel = std::max(pReceiver->refineLevel, pSource->refineLevel);
        pSource->starLevel = 0;
        pSource->refineLevel = 0;
        changed.push_back(*pSource);
        changed.push_back(*pReceiver);
        return bodyOf(reply);
    }

    // The smelt's result; the pieces smelted leave the backpack.
    Bytes smelt(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EquipProtocol::SmeltVO reply;
        reply.present = 1;
        std::vector<std::string> fields;
        if (!readBodyFields("[i]", request, fields).empty()) {
            reply.result = kScriptedEquipRefused;
            return bodyOf(reply);
        }
        // The list's element count is its field; the ids follow as the request's integers.
        std::vector<long long> ids = listedIds(request);
        for (long long llId : ids) {
            auto found = m_pieces.find(llId);
            if (found == m_pieces.end()) {
                reply.result = kScriptedEquipRefused;
                return bodyOf(reply);
            }
        }
        for (long long llId : ids) {
            ItemProtocol::EquipVO gone = m_pieces[llId];
            gone.goods.count = 0;
            changed.push_back(gone);
            m_pieces.erase(llId);
        }
        reply.rewards.push_back(reward(kScriptedSmeltStone, kScriptedSmeltStones, kRewardItem));
        reply.rewards.push_back(reward(0, kScriptedSmeltGold, kRewardGold));
        return bodyOf(reply);
    }

    // The one-key put-on: each slot the unit (0 the role) has free takes the unworn piece of that slot
    // with the lowest goods id, whatever its level; the reply names the pieces put on.
    Bytes dressBest(const Bytes& request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ItemProtocol::BulkOperationEquipVO reply;
        reply.present = 1;
        std::vector<std::string> fields;
        if (!readBodyFields("i", request, fields).empty()) {
            reply.result = kScriptedEquipRefused;
            return bodyOf(reply);
        }
        const long long llUnit = std::stoll(fields[0]);
        const long long llWearer = llUnit == 0 ? kScriptedRoleId : llUnit;
        std::set<int> taken;
        for (const auto& entry : m_pieces)
            if (entry.second.wearerId == llWearer) taken.insert(scriptedSlotOf(entry.second.goods.baseId));
        for (auto& entry : m_pieces) {
            ItemProtocol::EquipVO& piece = entry.second;
            const int nSlot = scriptedSlotOf(piece.goods.baseId);
            if (piece.wearerId > 0 || nSlot == 0 || !taken.insert(nSlot).second) continue;
            piece.wearerId = llWearer;
            piece.wearerType = llUnit == 0 ? 0 : kPetWearer;
            piece.goods.packageType = 3;
            reply.equips.push_back(piece);
        }
        return bodyOf(reply);
    }

private:
    static EquipProtocol::RewardVO reward(int nId, int nCount, int nType)
    {
        EquipProtocol::RewardVO reward;
        reward.present = 1;
        reward.goodsId = nId;
        reward.count = nCount;
        reward.rewardType = nType;
        return reward;
    }

    // The piece named by that field of a body of that shape; null when it does not fit or is not held.
    ItemProtocol::EquipVO* piece(const Bytes& request, const char* pszShape, std::size_t nField)
    {
        std::vector<std::string> fields;
        if (!readBodyFields(pszShape, request, fields).empty() || nField >= fields.size()) return nullptr;
        auto found = m_pieces.find(std::stoll(fields[nField]));
        return found == m_pieces.end() ? nullptr : &found->second;
    }

    static std::vector<long long> listedIds(const Bytes& request)
    {
        std::vector<long long> ids;
        ByteCompressReader reader(reinterpret_cast<const char*>(request.data()), request.size());
        protocol::readValue(reader, ids);
        return ids;
    }

    std::mutex m_mutex;
    std::map<long long, ItemProtocol::EquipVO> m_pieces;
};

// The backpack push of the changed pieces, and of the smelt's stones when given.
Bytes backpackPushOf(const std::vector<ItemProtocol::EquipVO>& changed, int nStones)
{
    ItemProtocol::BackpackVO backpack;
    backpack.present = 1;
    backpack.equips = changed;
    if (nStones > 0) {
        ItemProtocol::ItemVO stones;
        stones.present = 1;
        stones.goods.present = 1;
        stones.goods.baseId = kScriptedSmeltStone;
        stones.goods.count = static_cast<short>(nStones);
        stones.goods.goodsId = kSmeltStoneStack;
        backpack.items.push_back(stones);
    }
    return bodyOf(backpack);
}

}  // namespace

void scriptEquipment(ScriptedGameServer& server,
                     const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    std::shared_ptr<EquipWorld> pWorld = std::make_shared<EquipWorld>();
    server.on(Module_Equip, 1, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->upgrade(request.body));
    }));
    // A reply, then the backpack's push of what changed.
    using Step = Bytes (EquipWorld::*)(const Bytes&, std::vector<ItemProtocol::EquipVO>&);
    const auto changing = [pWorld](Step step, int nStones) {
        return [pWorld, step, nStones](const ClientFrame& request, ServerOutput& out) {
            std::vector<ItemProtocol::EquipVO> changed;
            out.frame(request.module, request.method, ((*pWorld).*step)(request.body, changed));
            if (!changed.empty()) out.frame(Module_Item, kPushBackpack, backpackPushOf(changed, nStones));
        };
    };
    server.on(Module_Item, 66, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->dressBest(request.body));
    }));
    server.on(Module_Equip, 6, wrap(changing(&EquipWorld::smelt, kScriptedSmeltStones)));
    server.on(Module_Equip, 7, wrap(changing(&EquipWorld::transfer, 0)));
    server.on(Module_Equip, 9, wrap(changing(&EquipWorld::refine, 0)));
}

}  // namespace testsupport
