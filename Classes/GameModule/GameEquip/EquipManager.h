#ifndef GAMEMODULE_GAMEEQUIP_EQUIPMANAGER_H
#define GAMEMODULE_GAMEEQUIP_EQUIPMANAGER_H

#include <vector>

#include "Common/CommonImp.h"
#include "Common/Notify.h"

class EquipMo;
class ExchangeVo;
class Goods;
class ItemMo;

// Told of the equipment module's results. Every operation has an empty default; the synthesis screens
// use backForge.
class IUpdateEquipData
{
public:
    virtual void jewelInfo() {}
    virtual void backRemoveJewel() {}
    virtual void backEquipTrepanning() {}
    virtual void selectJewel() {}
    virtual void notifySelectStone(ItemMo*) {}
    virtual void notifyRemoveGem(int, int) {}
    virtual void backForge() {}
    virtual void backUpgrade(int const&) {}
    virtual void updateSmeltMainView() {}
    virtual void alterNewEquip(EquipMo*) {}
    virtual void backTransfer(int const&) {}
    virtual void backRefine(int const&) {}

protected:
    ~IUpdateEquipData() = default;
};

// The equipment module. Upgrading, smelting, transfer and refining come with the equipment feature; it
// sells pieces and makes synthesis recipes.
class EquipManager : public IModule
{
public:
    // Recipes of this change tab and above are synthesis recipes.
    static constexpr int kSynthesisTab = 11;

    std::string getModuleName() override { return "EquipManager"; }

    // Sets red-dot hint 5 to whether some recipe can be made now, and returns it.
    bool checkForge();
    // 1 when the synthesis recipe's gold and items are held now and the player has its level, else 0.
    int checkSynthesis(ExchangeVo* pRecipe);
    // Sells the pieces through the equipment module.
    void reqSellEquip(const std::vector<Goods*>& pieces);
    // Makes the recipe once; a success plays its sound and tells the listeners.
    void reqSendForge(int nRecipeId);

    NotifyContainer<IUpdateEquipData> m_equipEvents;
};

#endif
