#include "support/EquipScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CoreData/ByteCompressReader.h"
#include "CoreNetwork/Protocol/EquipProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "support/ProtocolBody.h"
#include "support/RequestShapes.h"
#include "support/ScriptedReplies.h"
#include "support/StandInWorld.h"
#include "support/WorldPrices.h"

namespace testsupport {

namespace {

const int kTopStar = 10;
const int kTopRefine = 5;
const signed char kPetWearer = 2;
// The package of the pieces a unit wears.
const signed char kWornPackage = 3;
// The slot of each piece of the package list (its equipment row's type).
const std::pair<int, int> kScriptedPieceSlots[] = {{30001, 1}, {30002, 2}, {30003, 3}, {30004, 4},
                                                   {30104, 2}, {30105, 3}, {30107, 5}};

int scriptedSlotOf(int nBaseId)
{
    for (const auto& slot : kScriptedPieceSlots)
        if (slot.first == nBaseId) return slot.second;
    return 0;
}

// The equipment level of a piece of the package list (EquipConfig): the 300xx pieces are of level 1, the
// 301xx of level 20 but for the Dragon Blade (30102, 30) and the Storm Crown (30103, 40).
int scriptedPieceLevel(int nBaseId)
{
    if (nBaseId < 30100) return 1;
    return nBaseId == 30102 ? 30 : nBaseId == 30103 ? 40 : 20;
}

// What the upgrade of a piece of that level to that star takes (StarRuleConfig): gold, and either
// crystals (pay mode 2) or stones (Luck Stones for level 1, Star Stones above).
const int kPayWithCrystal = 2;
const int kLevelOneStones[kTopStar] = {1, 2, 3, 2, 3, 3, 4, 4, 5, 5};
const int kHigherStones[kTopStar] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
WorldPrice upgradePrice(int nLevel, int nStar, int nPayMode)
{
    const int nBase = nLevel == 1 ? 500 : nLevel == 20 ? 800 : nLevel == 30 ? 1200 : 1600;
    WorldPrice price;
    price.gold = nBase * nStar;
    if (nPayMode == kPayWithCrystal) {
        price.crystal = price.gold / 100;
    } else {
        const int nStones = (nLevel == 1 ? kLevelOneStones : kHigherStones)[nStar - 1];
        price.goods = {{nLevel == 1 ? kLuckStone : kScriptedSmeltStone, nStones}};
    }
    return price;
}

// The coefficient of a star (StarRuleConfig's increaseCoefficient) of a piece of that level; star 0 has
// none.
float starCoefficient(int nLevel, int nStar)
{
    static const float kLevelOne[kTopStar] = {1.5f, 1.5f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f};
    static const float kHigher[kTopStar] = {1.15f, 1.3f, 1.45f, 1.6f, 1.75f, 1.9f, 2.05f, 2.2f, 2.35f, 2.5f};
    if (nStar <= 0 || nStar > kTopStar) return 0.0f;
    return (nLevel == 1 ? kLevelOne : kHigher)[nStar - 1];
}

// The attributes of a piece whose star just rose: each value its row gives (scriptedPieceAttributes) gains
// the row's value times the rise of the coefficient, rounded, at least 1; a value of no row stays.
std::string risenAttributes(const ItemProtocol::EquipVO& piece)
{
    const int nLevel = scriptedPieceLevel(piece.goods.baseId);
    const float fStep =
        starCoefficient(nLevel, piece.starLevel) - starCoefficient(nLevel, piece.starLevel - 1);
    std::map<int, int> base;
    std::istringstream row(scriptedPieceAttributes(piece.goods.baseId));
    std::string strEntry;
    int nIndex = 0;
    int nKey = 0;
    int nValue = 0;
    while (std::getline(row, strEntry, '|'))
        if (std::sscanf(strEntry.c_str(), "%d_%d_%d", &nIndex, &nKey, &nValue) == 3) base[nKey] = nValue;
    std::istringstream held(piece.attributes);
    std::string strRisen;
    while (std::getline(held, strEntry, '|')) {
        if (!strRisen.empty()) strRisen += "|";
        if (std::sscanf(strEntry.c_str(), "%d_%d_%d", &nIndex, &nKey, &nValue) != 3 || !base.count(nKey)) {
            strRisen += strEntry;
            continue;
        }
        const int nGain = std::max(1, static_cast<int>(std::floor(static_cast<float>(base[nKey]) * fStep + 0.5f)));
        strRisen += std::to_string(nIndex) + "_" + std::to_string(nKey) + "_" + std::to_string(nValue + nGain);
    }
    return strRisen;
}

// The enhancements of the role's pieces; what they cost the role's world pays.
class EquipWorld
{
public:
    explicit EquipWorld(std::shared_ptr<StandInWorld> pRole) : m_pRole(std::move(pRole)) {}

    // The upgrade reply: the piece's star rises below the top.
    Bytes upgrade(const Bytes& request)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
        EquipProtocol::StrongResultVO reply;
        reply.present = 1;
        ItemProtocol::EquipVO* pPiece = piece(request, "i i", 0);
        if (!pPiece || pPiece->starLevel >= kTopStar) {
            reply.result = kScriptedEquipRefused;
            return bodyOf(reply);
        }
        std::vector<std::string> fields;
        readBodyFields("i i", request, fields);
        if (!m_pRole->pay(upgradePrice(scriptedPieceLevel(pPiece->goods.baseId), pPiece->starLevel + 1,
                                       std::atoi(fields[1].c_str())))) {
            reply.result = kShortOfGold;
            return bodyOf(reply);
        }
        ++pPiece->starLevel;
        pPiece->attributes = risenAttributes(*pPiece);
        pPiece->blessValue = 0;
        reply.starUp = 1;
        return bodyOf(reply);
    }

    // The refine's result; the piece raised is pushed.
    Bytes refine(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
        ItemProtocol::EquipVO* pPiece = piece(request, "i", 0);
        if (!pPiece || pPiece->refineLevel >= kTopRefine) return resultReply(kScriptedEquipRefused);
        ++pPiece->refineLevel;
        changed.push_back(*pPiece);
        return resultReply(0);
    }

    // The transfer's result: the receiver takes the source's star and refine level, the source keeps none.
    Bytes transfer(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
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
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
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
            auto found = pieces().find(llId);
            if (found == pieces().end()) {
                reply.result = kScriptedEquipRefused;
                return bodyOf(reply);
            }
        }
        for (long long llId : ids) {
            ItemProtocol::EquipVO gone = pieces()[llId];
            gone.goods.count = 0;
            changed.push_back(gone);
            pieces().erase(llId);
        }
        reply.rewards.push_back(reward(kScriptedSmeltStone, kScriptedSmeltStones, kRewardItem));
        reply.rewards.push_back(reward(0, kScriptedSmeltGold, kRewardGold));
        m_pRole->give({WorldKind::kItem, kScriptedSmeltStone, kScriptedSmeltStones});
        m_pRole->give({WorldKind::kGold, 0, kScriptedSmeltGold});
        return bodyOf(reply);
    }

    // The one-key put-on: each slot the unit (0 the role) has free takes the unworn piece of that slot
    // with the lowest goods id, whatever its level; the reply names the pieces put on.
    Bytes dressBest(const Bytes& request) { return forUnit(request, &EquipWorld::dressBestOn); }

    // The pieces the request's ids name that the world holds (4/61).
    Bytes queryPieces(const Bytes& request)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
        std::vector<ItemProtocol::EquipVO> found;
        for (long long llId : listedIds(request)) {
            auto piece = pieces().find(llId);
            if (piece != pieces().end()) found.push_back(piece->second);
        }
        return bodyOf(found);
    }

    // A piece put on a unit (4/62: the unit, 0 the role, and the piece): whatever the unit wore in its
    // slot comes off. Refused for a piece the world does not hold or one of no slot.
    Bytes dress(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
        std::vector<std::string> fields;
        if (!readBodyFields("i i", request, fields).empty()) return resultReply(kScriptedEquipRefused);
        const long long llUnit = std::stoll(fields[0]);
        auto found = pieces().find(std::stoll(fields[1]));
        const int nSlot = found == pieces().end() ? 0 : scriptedSlotOf(found->second.goods.baseId);
        if (nSlot == 0) return resultReply(kScriptedEquipRefused);
        const long long llWearer = wearerOf(llUnit);
        for (auto& entry : pieces())
            if (entry.second.wearerId == llWearer && scriptedSlotOf(entry.second.goods.baseId) == nSlot)
                takeOff(entry.second, changed);
        takeOff(found->second, changed);
        changed.pop_back();
        found->second.wearerId = llWearer;
        found->second.wearerType = llUnit == 0 ? 0 : kPetWearer;
        found->second.goods.packageType = kWornPackage;
        if (llUnit == 0) m_pRole->wearOnKing(found->second.attributes, 1);
        changed.push_back(found->second);
        return resultReply(0);
    }

    // A piece taken off (4/63); refused for one nobody wears.
    Bytes undress(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
        ItemProtocol::EquipVO* pPiece = piece(request, "i", 0);
        if (!pPiece || pPiece->wearerId <= 0) return resultReply(kScriptedEquipRefused);
        takeOff(*pPiece, changed);
        return resultReply(0);
    }

    // Every piece of a unit taken off (4/65: the unit, 0 the role); the reply names them.
    Bytes undressAll(const Bytes& request) { return forUnit(request, &EquipWorld::undressAllOf); }

    // The pieces of two units swapped (4/67: the unit that wore them, the unit that takes them).
    Bytes exchange(const Bytes& request, std::vector<ItemProtocol::EquipVO>& changed)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
        std::vector<std::string> fields;
        if (!readBodyFields("i i", request, fields).empty()) return resultReply(kScriptedEquipRefused);
        const long long llFrom = std::stoll(fields[0]);
        const long long llTo = std::stoll(fields[1]);
        const long long llFromWearer = wearerOf(llFrom);
        const long long llToWearer = wearerOf(llTo);
        if (llFromWearer == llToWearer) return resultReply(kScriptedEquipRefused);
        for (auto& entry : pieces()) {
            ItemProtocol::EquipVO& piece = entry.second;
            const bool bFrom = piece.wearerId == llFromWearer;
            if (!bFrom && piece.wearerId != llToWearer) continue;
            const long long llUnit = bFrom ? llTo : llFrom;
            if (bFrom ? llFrom == 0 : llTo == 0) m_pRole->wearOnKing(piece.attributes, -1);
            if (llUnit == 0) m_pRole->wearOnKing(piece.attributes, 1);
            piece.wearerId = bFrom ? llToWearer : llFromWearer;
            piece.wearerType = llUnit == 0 ? 0 : kPetWearer;
            changed.push_back(piece);
        }
        return resultReply(0);
    }

private:
    // The wearer id of a unit the requests name: 0 is the role.
    static long long wearerOf(long long llUnit) { return llUnit == 0 ? kScriptedRoleId : llUnit; }

    // The reply of a request naming one unit (0 the role): the pieces the step moved, or a refusal for a
    // body that names none.
    using UnitStep = void (EquipWorld::*)(long long llUnit, std::vector<ItemProtocol::EquipVO>& moved);
    Bytes forUnit(const Bytes& request, UnitStep step)
    {
        std::unique_lock<std::mutex> lock = m_pRole->lockPieces();
        ItemProtocol::BulkOperationEquipVO reply;
        reply.present = 1;
        std::vector<std::string> fields;
        if (!readBodyFields("i", request, fields).empty()) {
            reply.result = kScriptedEquipRefused;
            return bodyOf(reply);
        }
        (this->*step)(std::stoll(fields[0]), reply.equips);
        return bodyOf(reply);
    }

    void dressBestOn(long long llUnit, std::vector<ItemProtocol::EquipVO>& moved)
    {
        const long long llWearer = wearerOf(llUnit);
        std::set<int> taken;
        for (const auto& entry : pieces())
            if (entry.second.wearerId == llWearer) taken.insert(scriptedSlotOf(entry.second.goods.baseId));
        for (auto& entry : pieces()) {
            ItemProtocol::EquipVO& piece = entry.second;
            const int nSlot = scriptedSlotOf(piece.goods.baseId);
            if (piece.wearerId > 0 || nSlot == 0 || !taken.insert(nSlot).second) continue;
            piece.wearerId = llWearer;
            piece.wearerType = llUnit == 0 ? 0 : kPetWearer;
            piece.goods.packageType = kWornPackage;
            moved.push_back(piece);
            if (llUnit == 0) m_pRole->wearOnKing(piece.attributes, 1);
        }
    }

    void undressAllOf(long long llUnit, std::vector<ItemProtocol::EquipVO>& moved)
    {
        const long long llWearer = wearerOf(llUnit);
        for (auto& entry : pieces())
            if (entry.second.wearerId == llWearer) takeOff(entry.second, moved);
    }

    // A worn piece back in the main backpack, named in changed.
    void takeOff(ItemProtocol::EquipVO& piece, std::vector<ItemProtocol::EquipVO>& changed)
    {
        if (piece.wearerId == kScriptedRoleId) m_pRole->wearOnKing(piece.attributes, -1);
        piece.wearerId = 0;
        piece.wearerType = 0;
        piece.goods.packageType = 0;
        changed.push_back(piece);
    }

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
        auto found = pieces().find(std::stoll(fields[nField]));
        return found == pieces().end() ? nullptr : &found->second;
    }

    static std::vector<long long> listedIds(const Bytes& request)
    {
        std::vector<long long> ids;
        ByteCompressReader reader(reinterpret_cast<const char*>(request.data()), request.size());
        protocol::readValue(reader, ids);
        return ids;
    }

    // The role's pieces; only under its lock.
    StandInWorld::Pieces& pieces() { return m_pRole->heldPieces(); }

    std::shared_ptr<StandInWorld> m_pRole;
};

// The backpack push of the changed pieces.
Bytes backpackPushOf(const std::vector<ItemProtocol::EquipVO>& changed)
{
    ItemProtocol::BackpackVO backpack;
    backpack.present = 1;
    backpack.equips = changed;
    return bodyOf(backpack);
}

}  // namespace

void scriptEquipment(ScriptedGameServer& server, const std::shared_ptr<StandInWorld>& pRole,
                     const std::function<ScriptedGameServer::Responder(ScriptedGameServer::Responder)>& wrap)
{
    std::shared_ptr<EquipWorld> pWorld = std::make_shared<EquipWorld>(pRole);
    server.on(Module_Equip, 1, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->upgrade(request.body));
    }));
    // A reply, then the backpack's push of what changed.
    using Step = Bytes (EquipWorld::*)(const Bytes&, std::vector<ItemProtocol::EquipVO>&);
    const auto changing = [pWorld](Step step) {
        return [pWorld, step](const ClientFrame& request, ServerOutput& out) {
            std::vector<ItemProtocol::EquipVO> changed;
            out.frame(request.module, request.method, ((*pWorld).*step)(request.body, changed));
            if (!changed.empty()) out.frame(Module_Item, kPushBackpack, backpackPushOf(changed));
        };
    };
    server.on(Module_Item, 66, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->dressBest(request.body));
    }));
    server.on(Module_Item, 61, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->queryPieces(request.body));
    }));
    server.on(Module_Item, 62, wrap(changing(&EquipWorld::dress)));
    server.on(Module_Item, 63, wrap(changing(&EquipWorld::undress)));
    server.on(Module_Item, 65, wrap([pWorld](const ClientFrame& request, ServerOutput& out) {
        out.frame(request.module, request.method, pWorld->undressAll(request.body));
    }));
    server.on(Module_Item, 67, wrap(changing(&EquipWorld::exchange)));
    server.on(Module_Equip, 6, wrap(changing(&EquipWorld::smelt)));
    server.on(Module_Equip, 7, wrap(changing(&EquipWorld::transfer)));
    server.on(Module_Equip, 9, wrap(changing(&EquipWorld::refine)));
}

}  // namespace testsupport
