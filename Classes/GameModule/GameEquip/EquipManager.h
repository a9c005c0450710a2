#ifndef GAMEMODULE_GAMEEQUIP_EQUIPMANAGER_H
#define GAMEMODULE_GAMEEQUIP_EQUIPMANAGER_H

#include <vector>

#include "Common/CommonImp.h"

class Goods;

// The equipment module. Upgrading, smelting and forging come with the equipment feature; for now no
// recipe can be forged.
class EquipManager : public IModule
{
public:
    std::string getModuleName() override { return "EquipManager"; }

    // Sets red-dot hint 5 from the recipes that can be forged now.
    void checkForge();
    // Sells the pieces through the equipment module.
    void reqSellEquip(const std::vector<Goods*>& pieces);
};

#endif
