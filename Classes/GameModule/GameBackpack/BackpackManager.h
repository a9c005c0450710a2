#ifndef GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H
#define GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H

#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/NetEvent.h"
#include "CoreNetwork/NetEventJoin.h"
#include "CoreShared/Cocos2dEx/BaseObjcet/CCTask.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "SharedModule/GameMainUI/HomeDotSource.h"

class CRewardVo;
class EquipMo;
class GridBackpack;

// Told of the results of the module's requests and of backpack pushes.
class IBackServeEvent
{
public:
    virtual void onDressUpdate() {}
    virtual void onUndressUpdate() {}
    // The packages changed after a push or a one-key change.
    virtual void backGoodsUpdate() {}
    virtual void backQueryEquipUpdate(const std::vector<ItemProtocol::EquipVO>&) {}
    virtual void backQueryItemUpdate(const std::vector<ItemProtocol::ItemVO>&) {}
    virtual void backUseGiftBoxInfo(const ItemProtocol::UseItemResultVO&) {}
    virtual void backUseNormalItem(const ItemProtocol::UseItemResultVO&) {}

protected:
    ~IBackServeEvent() = default;
};

namespace ItemProtocol {
// Login's backpack step: opens the player's grids, asks for the package list and ends on its reply.
class LoadTaskBackpackMgr : public CCTask
{
public:
    void startTaskAction() override;
};
}  // namespace ItemProtocol

// The module of the player's goods: the main backpack (0), the shop backpack (2) and the worn
// equipment (3), kept for the life of the process.
class BackpackManager : public IModule, public ItemProtocol::IMsgEvent, public INetEvent, public IHomeDotSource
{
public:
    // Sets the home screen's dots this module works out from its own state.
    void reportHomeDots(MainUITipManager& tips) override;
    static const int kPackageSlots = 5;

    BackpackManager();
    ~BackpackManager();
    BackpackManager(const BackpackManager&) = delete;
    BackpackManager& operator=(const BackpackManager&) = delete;

    std::string getModuleName() override { return "BackpackManager"; }
    CCTask* getLoadTasks() override;
    void load() override {}
    // Hears the item module and the connection's resets from here on.
    void startRun() override;
    void stopRun() override;
    // Replies reach the manager only while it runs.
    bool isRunning() const { return m_bRunning; }
    // The goods and the marks of the account that leaves.
    void unload() override;

    // Null for the types that hold no package (1, 4 and any other).
    GridBackpack* getPackage(int nPackageType) const;
    // The package the backpack board shows.
    GridBackpack* getCurrentPackage() const { return getPackage(m_nCurrentPackageType); }
    int getCurrentPackgetType() const { return m_nCurrentPackageType; }
    void setCurrentPackget(int nPackageType) { m_nCurrentPackageType = nPackageType; }
    // Empties every package; the packages and the flags stay.
    void removeAllBackpacks();
    // Some goods of the main backpack carries the new mark.
    bool checkHaveNewGoods() const;
    // Clears the mark of every goods of the main backpack.
    void removeNewGoodsState();

    // Splits a message by package byte and applies each part, main backpack first. Records of a
    // package byte naming no package are logged and dropped.
    void updateBackpacks(const ItemProtocol::BackpackVO& backpack);
    // The package list the game load asked for: the packages, then the load task ends.
    void respLoadBackpacks(const ItemProtocol::BackpackVO& backpack);

    // Ask the item module for goods by id (a chat link's goods, for instance); the answer reaches every
    // IBackServeEvent listener.
    void reqQueryUserItem(const std::vector<long long>& ids);
    void reqQueryUserEquip(const std::vector<long long>& ids);
    // One put-on at a time: another while one waits is logged and not sent.
    void reqDressEquip(long long llUnitId, long long llPieceId, long long llReplacedId);
    // One take-off at a time, likewise.
    void reqUndressEquip(long long llPieceId);
    void reqOneKeyLoadEquip(long long llUnitId, int nUnitType);
    void reqOneKeyUnloadEquip(long long llUnitId, int nUnitType);
    void reqExchagePetEquip(long long llFirstPetId, long long llSecondPetId);
    // Exchanges goods by an exchange recipe, count times; nothing acts on the answer.
    void reqExchange(int nExchangeId, int nCount);
    void respOneKeyEquip(const ItemProtocol::BulkOperationEquipVO& reply);
    void respExchangePetEquip(int nResult);
    // Applies the pieces of a one-key reply to the packages they now belong to; the caller lets them notify.
    void handleEquipsChange(const std::vector<ItemProtocol::EquipVO>& equips);

    // Some slot of the unit has a better piece in the main backpack (up to the player's level when
    // level-limited).
    bool checkOneKeyLoad(long long llUnitId, int nUnitType, bool bLevelLimited);
    // The unit wears something.
    bool checkOneKeyUnload(long long llUnitId, int nUnitType);
    // A piece of the slot in the main backpack scores above the worn one (any piece when none is worn).
    bool checkBetterEquipDefaultBackpack(EquipMo* pWorn, int nEquipType, bool bLevelLimited);
    // The better-piece score: fight capacity, then quality, then level.
    static long long equipScore(EquipMo* pPiece);
    // Tells the hero roster that a unit's equipment changed.
    static void reportUnitChanged(long long llUnitId, int nUnitType);

    // Using and selling (BackpackManagerTrade.cpp).
    // Remembers a use on the wire and the stamina its reply will show (0 for none).
    void rememberUse(int nBaseId, int nCount, int nStamina);
    void recordUseItemData();
    // The item's record is a gift box (type 2 or 99).
    bool checkItemSpecialGift(int nBaseId) const;
    // Pushes the reward pop-up with the entries; nothing for none.
    static void showGainRewards(const std::vector<CRewardVo>& rewards);

    // The replies of a sale, a use, a dressing and an undressing.
    void respSellGoods(int nResult);
    void respUseItem(const ItemProtocol::UseItemResultVO& result);
    void respDressEquip(int nResult);
    void respUndressEquip(int nResult);
    // A put-on or take-off reply that cannot be read frees the way for the next.
    void respDressUnreadable();
    void respUndressUnreadable();
    // What the server sends unasked, and the queried goods.
    virtual void msgSendPushBackpackVO(const ItemProtocol::BackpackVO& backpack) override;
    // Empties the main backpack and applies the message.
    virtual void msgSendTidyBackpack(const ItemProtocol::BackpackVO& backpack);
    virtual void msgSendExpandGrids(const int& nResult) override;
    virtual void msgSendQueryUserEquip(const std::vector<ItemProtocol::EquipVO>& equips) override;
    virtual void msgSendQueryUserItem(const std::vector<ItemProtocol::ItemVO>& items) override;
    // A reset or a new login: the replies waited for will not come.
    void onNetReset() override;

    virtual bool getPromptExpensive() const { return m_bPromptExpensive; }
    virtual void setPromptExpensive(bool bPrompt) { m_bPromptExpensive = bPrompt; }
    virtual int getItemIdLastUse() const { return m_nItemIdLastUse; }
    virtual void setItemIdLastUse(int nBaseId) { m_nItemIdLastUse = nBaseId; }
    virtual int getItemUseNum() const { return m_nItemUseNum; }
    virtual void setItemUseNum(int nCount) { m_nItemUseNum = nCount; }
    // Goods new to the main backpack arrived since the player last looked.
    virtual bool getIsHasNew() const { return m_bIsHasNew; }
    virtual void setIsHasNew(bool bNew) { m_bIsHasNew = bNew; }
    virtual int getCurPetClientId() const { return m_nCurPetClientId; }
    virtual void setCurPetClientId(int nId) { m_nCurPetClientId = nId; }
    virtual int getCurPetServerId() const { return m_nCurPetServerId; }
    virtual void setCurPetServerId(int nId) { m_nCurPetServerId = nId; }
    virtual bool getHaveCombination() const { return m_bHaveCombination; }
    virtual void setHaveCombination(bool bHave) { m_bHaveCombination = bHave; }
    // The count chosen on the use-several-items board.
    virtual int getUseNum() const { return m_nUseNum; }
    virtual void setUseNum(int nCount) { m_nUseNum = nCount; }
    // Set until item records were first applied: the login list marks no item new.
    bool getIsFirstList() const { return m_bFirstList; }
    void setIsFirstList(bool bFirst) { m_bFirstList = bFirst; }

    NotifyContainer<IBackServeEvent>& getBackServeNotify() { return m_backServeEvents; }
    NotifyContainer<IBackServeEvent> m_backServeEvents;

private:
    void tellServe(void (IBackServeEvent::*event)());

    ItemProtocol::LoadTaskBackpackMgr* m_pLoadTask;
    bool m_bRunning = false;
    NetEventJoin m_netJoin;
    GridBackpack* m_packages[kPackageSlots];
    int m_nCurrentPackageType = 0;
    bool m_bPromptExpensive = false;
    int m_nItemIdLastUse = 0;
    int m_nItemUseNum = 0;
    bool m_bIsHasNew = false;
    int m_nCurPetClientId = 0;
    int m_nCurPetServerId = 0;
    bool m_bHaveCombination = false;
    int m_nUseNum = 1;
    bool m_bFirstList = true;
    // The stamina the use on the wire gives, shown when its reply arrives.
    int m_nPendingStamina = 0;
};

#endif
