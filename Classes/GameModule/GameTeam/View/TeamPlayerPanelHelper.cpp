/*
 * Fills the attribute tab of a unit: career, level, the physical or magic attack mark and ten
 * combat figures. setAttribute picks the record first, the player's own role or an owned hero from
 * the roster, then has initAddAttrMap collect the attribute keys that the unit's worn pieces
 * carry, and last writes the labels. The collected keys stay in m_raised, where isRaised looks
 * them up to choose each figure's colour, so the map must be rebuilt before the labels are
 * coloured.
 */
#include "GameModule/GameTeam/View/TeamPlayerPanelHelper.h"

#include <vector>

#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "SharedModule/GameTeam/UnitType.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kRaisedColourType = 2;
}  // namespace

// Each key serves twice: it selects the value in the record and completes the label name, so 3002
// is written to Label_Atr3002.
const int TeamPlayerAttrHelper::kFightAttributes[kAttributeCount] = {2001, 3002, 3004, 3000, 3001,
                                                                     3006, 3007, 3012, 3013, 3008};

void TeamPlayerAttrHelper::attachToWidget(Widget* pWidget)
{
    CCWidgetLayer::attachToWidget(pWidget);
    bindWidgetTable(pWidget);
}

void TeamPlayerAttrHelper::initAddAttrMap(long long llUnitId, bool bIsRole)
{
    // Clearing first keeps the pieces of the unit shown before from colouring this one; without a
    // package of worn pieces the map stays empty.
    m_raised.clear();
    GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed);
    if (!pWorn) return;
    std::vector<EquipMo*> pieces;
    pWorn->getEquipMoForId(static_cast<signed char>(bIsRole ? kUnitRole : kUnitPet), llUnitId, pieces);
    for (EquipMo* pPiece : pieces) {
        EquipVo* pRecord = dynamic_cast<EquipVo*>(pPiece->getGoodsVo());
        if (!pRecord) continue;
        // Only the key counts: 1 is a filler, and two pieces with the same attribute leave one
        // entry.
        for (const auto& attribute : pRecord->getAttributes()) m_raised[attribute.first] = 1;
    }
}

void TeamPlayerAttrHelper::setAttribute(long long llUnitId, bool bIsRole)
{
    if (llUnitId <= 0) return;
    RoleDataEntry* pValues = nullptr;
    int nGenre = 0;
    if (bIsRole) {
        pValues = ownRole();
        MstKingVo* pKing =
            pValues ? MstKingLookup::getMstKingVoByKingId(pValues->getIntAttribute(RoleKey::kKingId))
                    : nullptr;
        nGenre = pKing ? pKing->getGenre() : 0;
    } else {
        PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llUnitId);
        if (!pPet) {
            CCLog("TeamPlayerAttrHelper: no owned hero has id %lld; the attributes stay as they were", llUnitId);
            return;
        }
        pValues = pPet;
        nGenre = pPet->pPetClientData ? pPet->pPetClientData->getGenre() : 0;
    }
    if (!pValues) return;
    initAddAttrMap(llUnitId, bIsRole);
    if (m_pJobLabel) m_pJobLabel->setText(Singleton<LocalString>::instance()->getCareerName(nGenre));
    // The level is the player's own for heroes too, not a value of the hero's record.
    if (m_pLevelLabel) m_pLevelLabel->setText(std::to_string(ownRole() ? ownRole()->getIntAttribute(RoleKey::kLevel) : 0));
    // An attack of 0 shows the magic mark, 1 or more the physical one.
    const bool bPhysical = pValues->getIntAttribute(RoleKey::kPhysicAttack) >= 1;
    if (m_pPhyAtkImg) m_pPhyAtkImg->setVisible(bPhysical);
    if (m_pMagAtkImg) m_pMagAtkImg->setVisible(!bPhysical);
    for (int nKey : kFightAttributes) {
        Label* pLabel = nullptr;
        ::bindWidgets(getRootUIWidget(), {{("Label_Atr" + std::to_string(nKey)).c_str(), pLabel}});
        if (!pLabel) continue;
        // The first shows the current hit points.
        const int nValue = pValues->getIntAttribute(nKey == RoleKey::kHpMax ? RoleKey::kHp : nKey);
        pLabel->setColor(isRaised(nKey) ? ColorUtils::getColor3BByType(kRaisedColourType) : gLightColor);
        pLabel->setText(std::to_string(nValue));
    }
}
