/*
 * Keeps the player's main, shop and worn goods in step with the server. Login opens the grids and
 * asks for the list; lists and pushes are then split by package byte and handed to the package
 * concerned, and a push also tells the listeners. Put-on and take-off are each limited to one
 * waiting request, whose piece ids sit in file-level variables because the reply brings only a
 * result code. A reply, an unreadable reply or a reset clears them, and a new way out of a request
 * must do so too, or later requests stay blocked.
 */
#include "GameModule/GameBackpack/BackpackManager.h"

#include <algorithm>

#include "CCConsole.h"
#include "CoreNetwork/Protocol/Kernel/ReplyTo.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameMainUI/MainUITipManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/FrameTips/TipsManager.h"

namespace {

// The put-on and take-off requests on the wire; 0 when none waits. One per process, as the module is.
long long dressEquipId = 0;
long long preEquipId = 0;
long long unDressEquipId = 0;

const int kSlotKinds = 6;
// Without the level limit every piece counts.
const int kNoLevelLimit = 1000;

void showTip(int nModule, int nCode)
{
    Singleton<TipsManager>::instance()->showNetOptTip(nModule, nCode, -1);
}

// The unit a request names: the player's own id stands for the backpackManagerRole (type 0).
long long wearerIdOf(long long llUnitId, int nUnitType)
{
    return nUnitType == kUnitRole ? ownRole()->getLongAttribute(RoleKey::kPlayerId) : llUnitId;
}

// These overloads give splitByPackage one way to read both record kinds, whose package byte and
// goods id lie in the nested goods part.
int packageByteOf(const ItemProtocol::EquipVO& equip)
{
    return equip.goods.packageType;
}

int packageByteOf(const ItemProtocol::ItemVO& item)
{
    return item.goods.packageType;
}

long long goodsIdOf(const ItemProtocol::EquipVO& equip)
{
    return equip.goods.goodsId;
}

long long goodsIdOf(const ItemProtocol::ItemVO& item)
{
    return item.goods.goodsId;
}

// Appends each record, in message order, to the part of its package byte.
template <class Record>
void splitByPackage(const BackpackManager& manager, const std::vector<Record>& records,
                    std::vector<Record> ItemProtocol::BackpackVO::*list, ItemProtocol::BackpackVO* parts,
                    const char* pszKind)
{
    for (const Record& record : records) {
        const int nType = packageByteOf(record);
        // The lookup also guards the index into parts: -1 or 5 lies outside the array, while 1 and
        // 4 lie inside it but hold no package. All four give null and the record is skipped.
        if (!manager.getPackage(nType)) {
            cocos2d::CCLog("backpack message: %s %lld names package %d, which does not exist; dropped", pszKind,
                  goodsIdOf(record), nType);
            continue;
        }
        (parts[nType].*list).push_back(record);
    }
}

void forgetDress()
{
    dressEquipId = 0;
    preEquipId = 0;
}

}  // namespace

namespace ItemProtocol {
void LoadTaskBackpackMgr::startTaskAction()
{
    BackpackManager* pManager = Singleton<BackpackManager>::instance();
    // The grids open before the list is asked for, from the role's own attribute, so the role data
    // has to be there when this task starts.
    pManager->getCurrentPackage()->openGrids(ownRole()->getIntAttribute(RoleKey::kGridCount));
    // A list that cannot be read is the network's failure: an empty backpack would hide the player's goods.
    SendListPackageGoods().send(protocol::replyTo(&BackpackManager::respLoadBackpacks));
}
}  // namespace ItemProtocol

void BackpackManager::respLoadBackpacks(const ItemProtocol::BackpackVO& backpack)
{
    if (backpack.present)
        updateBackpacks(backpack);
    else
        cocos2d::CCLog("LoadTaskBackpackMgr: the package list came without its record; the packages stay empty");
    // The task ends even when the record is missing, so the load does not wait on an empty answer.
    // The running check keeps a reply that arrives outside the task from completing it.
    if (m_pLoadTask->isRunning()) m_pLoadTask->completeTask();
}

// The braces null all five slots first; slots 1 and 4 stay null, which is why removeAllBackpacks
// and unload test each pointer.
BackpackManager::BackpackManager() : m_pLoadTask(new ItemProtocol::LoadTaskBackpackMgr()), m_packages{}
{
    for (int nType : {kPackageMain, kPackageShop, kPackageDressed}) {
        m_packages[nType] = new NoneGridBackpack(nType);
        m_packages[nType]->init();
    }
    onNetReset();
}

BackpackManager::~BackpackManager()
{
    // Comes first so that the item messages and the network events no longer point at this object
    // when its packages are released.
    stopRun();
    for (GridBackpack* pPackage : m_packages) CC_SAFE_RELEASE(pPackage);
    m_pLoadTask->release();
}

CCTask* BackpackManager::getLoadTasks()
{
    return m_pLoadTask;
}

void BackpackManager::startRun()
{
    if (!m_bRunning) ItemProtocol::msgContainer().addNotifyInterface(this);
    m_bRunning = true;
    m_netJoin.join(this, true);
}

void BackpackManager::stopRun()
{
    if (m_bRunning) ItemProtocol::msgContainer().removeNotifyInterface(this);
    m_bRunning = false;
    m_netJoin.join(this, false);
    // Replies to a stopped module are never applied.
    onNetReset();
}

void BackpackManager::unload()
{
    // The grids the account opened go with its goods: the next account's login opens its own.
    for (GridBackpack* pPackage : m_packages)
        if (pPackage) pPackage->removeAllGrids();
    // The home screen's new-goods mark and the choices of the boards were the account's; the next account's
    // first package list is again a first list, whose goods are not new.
    m_bIsHasNew = false;
    m_bFirstList = true;
    m_nItemIdLastUse = 0;
    m_nItemUseNum = 0;
    m_nCurPetClientId = 0;
    m_nCurPetServerId = 0;
    m_bHaveCombination = false;
    m_nUseNum = 1;
}

void BackpackManager::onNetReset()
{
    forgetDress();
    unDressEquipId = 0;
    m_nPendingStamina = 0;
}

GridBackpack* BackpackManager::getPackage(int nPackageType) const
{
    if (nPackageType < 0 || nPackageType >= kPackageSlots) return nullptr;
    return m_packages[nPackageType];
}

void BackpackManager::removeAllBackpacks()
{
    for (GridBackpack* pPackage : m_packages) {
        if (pPackage) pPackage->removeAllGoods();
    }
}

bool BackpackManager::checkHaveNewGoods() const
{
    for (const auto& entry : m_packages[kPackageMain]->getGoodsMap()) {
        if (entry.second->getIsNewGoods()) return true;
    }
    return false;
}

void BackpackManager::removeNewGoodsState()
{
    for (const auto& entry : m_packages[kPackageMain]->getGoodsMap()) entry.second->setIsNewGoods(false);
}

void BackpackManager::reportUnitChanged(long long llUnitId, int nUnitType)
{
    PetEnlistManager* pRoster = Singleton<PetEnlistManager>::peekInstance();
    if (pRoster) pRoster->insertPetListChanged(llUnitId, static_cast<UnitType>(nUnitType));
}

void BackpackManager::tellServe(void (IBackServeEvent::*event)())
{
    m_backServeEvents.notifyInterface([event](IBackServeEvent* pEvent) { (pEvent->*event)(); });
}

void BackpackManager::updateBackpacks(const ItemProtocol::BackpackVO& backpack)
{
    // Equipment and items are both sorted into parts before a package is touched, so each package
    // gets one update with both lists. A message with two worn pieces and one main item yields two
    // updates, package 0 and then package 3.
    ItemProtocol::BackpackVO parts[kPackageSlots];
    splitByPackage(*this, backpack.equips, &ItemProtocol::BackpackVO::equips, parts, "equipment");
    splitByPackage(*this, backpack.items, &ItemProtocol::BackpackVO::items, parts, "item");
    for (int nType = 0; nType < kPackageSlots; ++nType) {
        // A package without records in the message is passed over and keeps its goods. This also
        // skips the null slots 1 and 4, which splitByPackage never fills.
        if (parts[nType].equips.empty() && parts[nType].items.empty()) continue;
        parts[nType].present = 1;
        m_packages[nType]->updateBackpack(parts[nType]);
    }
}

void BackpackManager::msgSendPushBackpackVO(const ItemProtocol::BackpackVO& backpack)
{
    for (const ItemProtocol::ItemVO& item : backpack.items)
        cocos2d::CCLog("BackpackManager: goods %d now %d (stack %lld)", item.goods.baseId, item.goods.count, item.goods.goodsId);
    updateBackpacks(backpack);
    tellServe(&IBackServeEvent::backGoodsUpdate);
}

void BackpackManager::msgSendTidyBackpack(const ItemProtocol::BackpackVO& backpack)
{
    // Emptied first because updateBackpacks leaves a package alone when the message has no records
    // for it; without this, goods absent from the tidied list could stay.
    m_packages[kPackageMain]->removeAllGoods();
    updateBackpacks(backpack);
}

void BackpackManager::msgSendExpandGrids(const int& nResult)
{
    showTip(0, nResult);
    if (nResult != 0) return;
    showTip(4, 7);
    // One grid more than the role attribute: with 20 there, openGrids gets 21. It applies to the
    // package on show, which is the main backpack unless setCurrentPackget chose another.
    getCurrentPackage()->openGrids(ownRole()->getIntAttribute(RoleKey::kGridCount) + 1);
}

void BackpackManager::reqExchange(int nExchangeId, int nCount)
{
    ItemProtocol::SendExchange request;
    request.exchangeId = nExchangeId;
    request.count = nCount;
    request.send();
}

// The answers are handled as the module's own messages, also while it is not listening to the module.
void BackpackManager::reqQueryUserItem(const std::vector<long long>& ids)
{
    ItemProtocol::SendQueryUserItem request;
    request.goodsIds = ids;
    request.send(protocol::replyTo(&BackpackManager::msgSendQueryUserItem));
}

void BackpackManager::reqQueryUserEquip(const std::vector<long long>& ids)
{
    ItemProtocol::SendQueryUserEquip request;
    request.goodsIds = ids;
    request.send(protocol::replyTo(&BackpackManager::msgSendQueryUserEquip));
}

void BackpackManager::msgSendQueryUserEquip(const std::vector<ItemProtocol::EquipVO>& equips)
{
    const std::vector<ItemProtocol::EquipVO> copy = equips;
    m_backServeEvents.notifyInterface([&copy](IBackServeEvent* pEvent) { pEvent->backQueryEquipUpdate(copy); });
}

void BackpackManager::msgSendQueryUserItem(const std::vector<ItemProtocol::ItemVO>& items)
{
    const std::vector<ItemProtocol::ItemVO> copy = items;
    m_backServeEvents.notifyInterface([&copy](IBackServeEvent* pEvent) { pEvent->backQueryItemUpdate(copy); });
}

void BackpackManager::reqDressEquip(long long llUnitId, long long llPieceId, long long llReplacedId)
{
    if (dressEquipId != 0) {
        cocos2d::CCLog("waiting for last dress operation");
        return;
    }
    // Stored before the send, since respDressEquip learns only from these which pieces to move. A
    // non-zero piece id also serves as the lock tested above.
    dressEquipId = llPieceId;
    preEquipId = llReplacedId;
    ItemProtocol::SendDressEquip request;
    request.unitId = llUnitId;
    request.goodsId = llPieceId;
    // A reply that cannot be read frees the way.
    request.send(protocol::replyTo(&BackpackManager::respDressEquip),
                 protocol::replyTo(&BackpackManager::respDressUnreadable));
    // Unit 0 stands for the player's own role here, and the roster is told its real player id
    // instead. The report goes out with the request, before the result is known.
    if (llUnitId != 0) {
        reportUnitChanged(llUnitId, kUnitPet);
    } else {
        reportUnitChanged(ownRole()->getLongAttribute(RoleKey::kPlayerId), kUnitRole);
    }
}

void BackpackManager::respDressEquip(int nResult)
{
    cocos2d::CCLog("the result of dressEquip is %d", nResult);
    LoginManager* pLogin = Singleton<LoginManager>::peekInstance();
    if (pLogin) pLogin->reqSendSetGuideState(1);
    // Results 1 and 3 both mean the piece went on; 3 also means that it replaced one, so the old
    // piece leaves the worn package. With piece 501 put on over 400, result 3 takes 501 from the
    // main backpack and 400 from the worn package, while result 1 takes only 501. Adding goods is
    // not done here.
    if (nResult == 1 || nResult == 3) {
        m_packages[kPackageMain]->removeGoodsById(dressEquipId, kGoodsTypeEquip);
        if (nResult == 3 && preEquipId != 0) m_packages[kPackageDressed]->removeGoodsById(preEquipId, kGoodsTypeEquip);
        tellServe(&IBackServeEvent::onDressUpdate);
        showTip(4, nResult == 1 ? 4 : 5);
        Sound::play(Sound::kEquipOn);
    } else {
        showTip(0, nResult);
    }
    // Last, because the removals above still read both ids. It runs on a refusal too, or no
    // further put-on could be sent.
    forgetDress();
}

void BackpackManager::reqUndressEquip(long long llPieceId)
{
    if (unDressEquipId != 0) {
        cocos2d::CCLog("waiting for last undress operation");
        return;
    }
    unDressEquipId = llPieceId;
    ItemProtocol::SendUndressEquip request;
    request.goodsId = llPieceId;
    request.send(protocol::replyTo(&BackpackManager::respUndressEquip),
                 protocol::replyTo(&BackpackManager::respUndressUnreadable));
}

void BackpackManager::respDressUnreadable()
{
    forgetDress();
}

void BackpackManager::respUndressUnreadable()
{
    unDressEquipId = 0;
}

void BackpackManager::respUndressEquip(int nResult)
{
    cocos2d::CCLog("the result of unDressEquip is %d", nResult);
    // Success is 2 here, unlike the put-on's 1 and 3. Only the worn package changes; this handler
    // does not add the piece to the main backpack.
    if (nResult == 2) {
        m_packages[kPackageDressed]->removeGoodsById(unDressEquipId, kGoodsTypeEquip);
        tellServe(&IBackServeEvent::onUndressUpdate);
        showTip(4, 6);
    } else {
        showTip(0, nResult);
    }
    unDressEquipId = 0;
}

long long BackpackManager::equipScore(EquipMo* pPiece)
{
    GoodsVo* pVo = pPiece->getGoodsVo();
    // Widened to long long before the multiplication, so a large capacity does not overflow an
    // int. Capacity 12, quality 3 and level 40 give 120000 + 300 + 40 = 120340.
    return static_cast<long long>(pPiece->getFightCapacity()) * 10000 + pVo->getQuality() * 100 + pVo->getLevel();
}

bool BackpackManager::checkBetterEquipDefaultBackpack(EquipMo* pWorn, int nEquipType, bool bLevelLimited)
{
    const int nLevel = bLevelLimited ? ownRole()->getIntAttribute(RoleKey::kLevel) : kNoLevelLimit;
    std::vector<Goods*> candidates;
    m_packages[kPackageMain]->getEquipTypeInBackpack(nEquipType, candidates, 0, nLevel);
    if (candidates.empty()) return false;
    if (!pWorn) return true;
    const long long llWorn = equipScore(pWorn);
    // Strictly greater, so a spare piece that scores the same as the worn one does not count as
    // better. Goods that are not an EquipMo are passed over.
    return std::any_of(candidates.begin(), candidates.end(), [llWorn](Goods* pGoods) {
        EquipMo* pPiece = dynamic_cast<EquipMo*>(pGoods);
        return pPiece && equipScore(pPiece) > llWorn;
    });
}

bool BackpackManager::checkOneKeyLoad(long long llUnitId, int nUnitType, bool bLevelLimited)
{
    // Worn role pieces are looked up under the player id, so the caller's unit id is replaced for
    // the role; pets keep theirs.
    const long long llWearer = wearerIdOf(llUnitId, nUnitType);
    for (int nSlot = 1; nSlot <= kSlotKinds; ++nSlot) {
        EquipMo* pWorn = m_packages[kPackageDressed]->getEquipMoByIdAndType(static_cast<signed char>(nUnitType),
                                                                            llWearer, nSlot);
        if (checkBetterEquipDefaultBackpack(pWorn, nSlot, bLevelLimited)) return true;
    }
    return false;
}

bool BackpackManager::checkOneKeyUnload(long long llUnitId, int nUnitType)
{
    std::vector<EquipMo*> worn;
    m_packages[kPackageDressed]->getEquipMoForId(static_cast<signed char>(nUnitType),
                                                 wearerIdOf(llUnitId, nUnitType), worn);
    return !worn.empty();
}

void BackpackManager::reqOneKeyLoadEquip(long long llUnitId, int nUnitType)
{
    // The two checks tell the refusals apart. At level 30 with a better piece that needs level 40,
    // the first check passes and the second fails, giving tip 25; with no better piece at any
    // level it is tip 23.
    if (!checkOneKeyLoad(llUnitId, nUnitType, false)) {
        showTip(4, 23);
        return;
    }
    if (!checkOneKeyLoad(llUnitId, nUnitType, true)) {
        showTip(4, 25);
        return;
    }
    ItemProtocol::SendRedressAllEquip request;
    // On the wire the role is unit 0, although its worn pieces are looked up under the player id.
    request.unitId = nUnitType == kUnitPet ? llUnitId : 0;
    request.send(protocol::replyTo(&BackpackManager::respOneKeyEquip));
    reportUnitChanged(llUnitId, nUnitType);
}

void BackpackManager::reqOneKeyUnloadEquip(long long llUnitId, int nUnitType)
{
    if (!checkOneKeyUnload(llUnitId, nUnitType)) {
        showTip(4, 24);
        return;
    }
    ItemProtocol::SendUndressAllEquip request;
    request.unitId = nUnitType == kUnitPet ? llUnitId : 0;
    request.send(protocol::replyTo(&BackpackManager::respOneKeyEquip));
    reportUnitChanged(llUnitId, nUnitType);
}

void BackpackManager::respOneKeyEquip(const ItemProtocol::BulkOperationEquipVO& reply)
{
    if (!reply.present) {
        cocos2d::CCLog("one-key equipment: the reply holds no record; nothing changes");
        return;
    }
    showTip(4, reply.result);
    if (reply.result != 0) return;
    // Changes both packages before they are told to notify below, so listeners see the finished
    // state of all pieces instead of a swap half done.
    handleEquipsChange(reply.equips);
    // Told before the packages: the hero sheet redraws its slots on the worn package's change only when a
    // dressing was announced, and no push may follow this reply.
    tellServe(&IBackServeEvent::onDressUpdate);
    m_packages[kPackageMain]->notifyGoodsUpdate();
    m_packages[kPackageDressed]->notifyGoodsUpdate();
    tellServe(&IBackServeEvent::backGoodsUpdate);
}

void BackpackManager::handleEquipsChange(const std::vector<ItemProtocol::EquipVO>& equips)
{
    GridBackpack* pMain = m_packages[kPackageMain];
    GridBackpack* pWorn = m_packages[kPackageDressed];
    for (const ItemProtocol::EquipVO& equip : equips) {
        // The wearer in the record decides the direction: 0 or below means the piece now lies in
        // the main backpack, a positive id that a unit wears it. Either way the same goods id is
        // removed from the other package, so it is not held twice.
        const bool bTakenOff = equip.wearerId <= 0;
        GridBackpack* pTo = bTakenOff ? pMain : pWorn;
        GridBackpack* pFrom = bTakenOff ? pWorn : pMain;
        if (bTakenOff) {
            pTo->addGoodsByVo(equip);
            pFrom->removeHeldGoods(equip.goods.goodsId, kGoodsTypeEquip);
        } else {
            pFrom->removeHeldGoods(equip.goods.goodsId, kGoodsTypeEquip);
            pTo->addGoodsByVo(equip);
        }
    }
}

void BackpackManager::reqExchagePetEquip(long long llFirstPetId, long long llSecondPetId)
{
    ItemProtocol::SendExchangeEquip request;
    request.previousUnitId = llFirstPetId;
    request.currentUnitId = llSecondPetId;
    request.send(protocol::replyTo(&BackpackManager::respExchangePetEquip));
}

void BackpackManager::respExchangePetEquip(int nResult)
{
    showTip(4, nResult);
    // The reply carries only a result, so no package content changes here; the worn package just
    // tells its listeners to look again.
    if (nResult == 0) getPackage(kPackageDressed)->notifyGoodsUpdate();
}

void BackpackManager::reportHomeDots(MainUITipManager& tips)
{
    tips.changeTipValue(MainUITipManager::kTipBackpack, checkHaveNewGoods());
}
