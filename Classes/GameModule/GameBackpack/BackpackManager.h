#ifndef GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H
#define GAMEMODULE_GAMEBACKPACK_BACKPACKMANAGER_H

#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"

class GridBackpack;

// Told when the player's goods change and when goods asked for by id arrive. Every operation has an empty
// default, so a listener implements only what it shows.
class IBackServeEvent
{
public:
    virtual void onDressUpdate() {}
    virtual void onUndressUpdate() {}
    virtual void backGoodsUpdate() {}
    virtual void backQueryEquipUpdate(const std::vector<ItemProtocol::EquipVO>& /*equips*/) {}
    virtual void backQueryItemUpdate(const std::vector<ItemProtocol::ItemVO>& /*items*/) {}
    virtual void backUseGiftBoxInfo(const ItemProtocol::UseItemResultVO& /*result*/) {}
    virtual void backUseNormalItem(const ItemProtocol::UseItemResultVO& /*result*/) {}

protected:
    ~IBackServeEvent() = default;
};

// The module of the player's goods: the main backpack (0), the shop backpack (2) and the worn
// equipment (3), kept for the life of the process.
class BackpackManager : public IModule
{
public:
    static const int kPackageSlots = 5;

    BackpackManager();
    ~BackpackManager();
    BackpackManager(const BackpackManager&) = delete;
    BackpackManager& operator=(const BackpackManager&) = delete;

    std::string getModuleName() override { return "BackpackManager"; }
    void unload() override { removeAllBackpacks(); }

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

    // Asks the item module for goods by id (a chat link's goods, for instance); every IBackServeEvent
    // listener gets the reply.
    void reqQueryUserEquip(const std::vector<long long>& goodsIds);
    void reqQueryUserItem(const std::vector<long long>& goodsIds);

    NotifyContainer<IBackServeEvent>& getBackServeNotify() { return m_backServeNotify; }

private:
    NotifyContainer<IBackServeEvent> m_backServeNotify;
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
};

#endif
