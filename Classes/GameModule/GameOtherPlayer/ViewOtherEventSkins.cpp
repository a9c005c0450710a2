#include "GameModule/GameOtherPlayer/ViewOtherEventSkins.h"

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameOtherPlayer/OtherPlayerDataModel.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerTasks.h"
#include "GameModule/GameTeam/FormationEvents.h"
#include "GameModule/GameTeam/PetEnlistManager.h"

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

namespace PetProtocol {
void ViewOtherPetEventSkin::msgSendListSameOneAllPet(const std::vector<PetVO>& pets)
{
    Singleton<PetEnlistManager>::instance()->respOtherAllPetList(pets);
    TaskViewOtherPet::completeCurrent();
}

ViewOtherPetEventSkin& viewOtherPetSkin()
{
    static ViewOtherPetEventSkin skin;
    return skin;
}
}  // namespace PetProtocol

namespace FormationProtocol {
void ViewOtherFormationEventSkin::msgSendCurrFormation(const FormationInfoVO&)
{
    TaskViewOtherFormation::completeCurrent();
}

ViewOtherFormationEventSkin& viewOtherFormationSkin()
{
    static ViewOtherFormationEventSkin skin;
    return skin;
}
}  // namespace FormationProtocol

namespace ItemProtocol {
void ViewOtherEquipEventSkin::msgSendListFightUserEquips(const std::vector<EquipVO>& equips)
{
    if (OtherPlayerDataModel* pModel = Singleton<ViewOtherPlayerManager>::instance()->getModel())
        pModel->getOtherEquipBackpack()->updateGoodsWithEquipVos(equips);
    TaskViewOtherEquip::completeCurrent();
}

ViewOtherEquipEventSkin& viewOtherEquipSkin()
{
    static ViewOtherEquipEventSkin skin;
    return skin;
}
}  // namespace ItemProtocol
