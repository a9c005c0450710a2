#ifndef GAMEMODULE_GAMEEQUIPTOWER_IGAMEEQUIPTOWEREVENT_H
#define GAMEMODULE_GAMEEQUIPTOWER_IGAMEEQUIPTOWEREVENT_H

#include <vector>

#include "CoreNetwork/Protocol/EquipTowerProtocol.h"

// Told what the tower's replies changed. Every operation is empty by default.
class IGameEquipTowerEvent
{
public:
    // A challenge was accepted (always 0): the listener starts the fight.
    virtual void onEquipTowerChanllenge(int nResult) { (void)nResult; }
    // The floor, the resets or the friends' floors changed.
    virtual void onUpdateEquipTowerMainView() {}
    virtual void onUpdateFriendTowerDetail() {}
    // A floor's enemies and the player's kept hit points arrived.
    virtual void onViewEquipTowerCurLayer() {}
    // The rewards collected today, never empty.
    virtual void onViewTowerAllRwdToday(const std::vector<EquipTowerProtocol::RewardVO>& rewards) { (void)rewards; }
    // An exchange of the exchange shops went through.
    virtual void onCloseExchangeShopBuyPage() {}
    virtual void onUpdateDoubleBuffBox() {}

protected:
    ~IGameEquipTowerEvent() = default;
};

#endif
