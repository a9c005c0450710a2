#ifndef GAMEMODULE_GAMESHOP_CHARGEMANAGER_H
#define GAMEMODULE_GAMESHOP_CHARGEMANAGER_H

#include <string>

#include "Common/CommonImp.h"

// The recharge and VIP side of the shop. So far only what the purchase boards ask of it.
class ChargeManager : public IModule
{
public:
    std::string getModuleName() override { return "ChargeManager"; }
    // The highest VIP level of the VIP table; 0 without a table or rows.
    int getMaxVipLevel() const;
    // Whether the dark shop is open at the player's VIP level; false (logged) without the level's row.
    bool CheckShopDarkOpen() const;
};

#endif
