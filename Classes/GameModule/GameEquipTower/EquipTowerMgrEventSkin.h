#ifndef GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMGREVENTSKIN_H
#define GAMEMODULE_GAMEEQUIPTOWER_EQUIPTOWERMGREVENTSKIN_H

#include "CoreNetwork/Protocol/EquipTowerProtocol.h"

namespace EquipTowerProtocol {
// The tower manager's ear on module 19 while it runs: an exchange result heard there goes to the
// manager's success handling; every other reply reaches the manager through its request's callback.
class EquipTowerMgrEventSkin : public IMsgEvent
{
public:
    void msgSendExchange(const int& nCode) override;

    static EquipTowerMgrEventSkin& shared();
};
}  // namespace EquipTowerProtocol

#endif
