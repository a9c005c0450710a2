#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPETEVENTSKIN_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHERPETEVENTSKIN_H

#include <vector>

#include "CoreNetwork/Protocol/PetProtocol.h"

namespace PetProtocol {
// Hears another player's hero list, which comes to the module's listeners (it is asked for without a
// reply callback), and hands it to the hero roster. The profile fetch joins it to module 10 for the
// length of its heroes step.
class ViewOtherPetEventSkin : public IMsgEvent
{
public:
    void msgSendListSameOneAllPet(const std::vector<PetVO>& pets) override;
};
}  // namespace PetProtocol

#endif
