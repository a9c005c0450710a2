#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHEREVENTSKINS_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHEREVENTSKINS_H

// The ears of a profile fetch's steps: each joins its server module's listeners while its step runs,
// applies the reply that comes to the listeners (the requests go without reply callbacks) and ends
// the step.

#include <vector>

#include "CoreNetwork/Protocol/FormationProtocol.h"
#include "CoreNetwork/Protocol/ItemProtocol.h"
#include "CoreNetwork/Protocol/PetProtocol.h"
#include "CoreNetwork/Protocol/UserProtocol.h"

namespace UserProtocol {
// An attributes message that comes to the listeners instead of the request's callback.
class ViewOtherPlayerAttributesEventSkin : public IMsgEvent
{
public:
    void msgSendAttributes(const AttributesVO& attributes) override;
};
ViewOtherPlayerAttributesEventSkin& viewOtherAttributesSkin();
}  // namespace UserProtocol

namespace PetProtocol {
class ViewOtherPetEventSkin : public IMsgEvent
{
public:
    void msgSendListSameOneAllPet(const std::vector<PetVO>& pets) override;
};
ViewOtherPetEventSkin& viewOtherPetSkin();
}  // namespace PetProtocol

namespace FormationProtocol {
// The formation module's own listener applies the formation to the viewed player's while a fetch runs;
// this one ends the step.
class ViewOtherFormationEventSkin : public IMsgEvent
{
public:
    void msgSendCurrFormation(const FormationInfoVO& formation) override;
};
ViewOtherFormationEventSkin& viewOtherFormationSkin();
}  // namespace FormationProtocol

namespace ItemProtocol {
class ViewOtherEquipEventSkin : public IMsgEvent
{
public:
    void msgSendListFightUserEquips(const std::vector<EquipVO>& equips) override;
};
ViewOtherEquipEventSkin& viewOtherEquipSkin();
}  // namespace ItemProtocol

#endif
