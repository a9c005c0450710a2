#include "GameModule/GameOtherPlayer/ViewOtherEventSkins.h"

#include "Common/Singleton.h"
#include "GameModule/GameLogin/LoginManager.h"

namespace UserProtocol {
// The login module applies the record and, for the viewed player, ends the step.
void ViewOtherPlayerAttributesEventSkin::msgSendAttributes(const AttributesVO& attributes)
{
    Singleton<LoginManager>::instance()->respSendAttributes(attributes);
}

ViewOtherPlayerAttributesEventSkin& viewOtherAttributesSkin()
{
    static ViewOtherPlayerAttributesEventSkin skin;
    return skin;
}
}  // namespace UserProtocol
