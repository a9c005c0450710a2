#ifndef GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHEREVENTSKINS_H
#define GAMEMODULE_GAMEOTHERPLAYER_VIEWOTHEREVENTSKINS_H

// The ear of a profile fetch's attributes step: it joins the user module's listeners while the step
// runs, so that an attributes record that comes unasked for the viewed player ends the step too. The other
// steps hear their replies through the callbacks of their requests.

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

#endif
