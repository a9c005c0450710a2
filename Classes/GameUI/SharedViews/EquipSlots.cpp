/*
 * Spreads a unit's worn pieces over its slots by equipment type, then marks the empty slots the
 * main backpack could fill.
 */
#include "GameUI/SharedViews/EquipSlots.h"

#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameUI/Component/GoodsPackages.h"

void showWornEquipment(const std::vector<EquipItemWidget*>& slots, const std::vector<EquipMo*>& pieces,
                       bool bMarkUsable, int nJob, int nLevel, const char* pszOwner)
{
    const int nSlots = static_cast<int>(slots.size());
    for (EquipItemWidget* pSlot : slots)
        if (pSlot) pSlot->removeEquip();
    for (EquipMo* pPiece : pieces) {
        EquipVo* pRecord = pPiece ? dynamic_cast<EquipVo*>(pPiece->getGoodsVo()) : nullptr;
        // A null piece, or one whose record is not equipment, gets type 0 and so ends in the log
        // branch below.
        const int nType = pRecord ? pRecord->getEquipType() : 0;
        if (nType < 1 || nType > nSlots || !slots[nType - 1]) {
            cocos2d::CCLog("%s: a worn piece of type %d has no slot; not shown", pszOwner, nType);
            continue;
        }
        // When two pieces share a type, the later one replaces the earlier.
        slots[nType - 1]->setEquipMo(pPiece);
    }
    if (!bMarkUsable) return;
    IGoodsPackages& packages = goodsPackages();
    // Must follow the placing, which decides the empty slots and clears marks.
    for (int n = 1; n <= nSlots; ++n) {
        EquipItemWidget* pSlot = slots[n - 1];
        if (pSlot && !pSlot->getEquipMo() && packages.mainPackageHoldsEquipment(n, nJob, nLevel))
            pSlot->setEquipUsefullFlag(true);
    }
}
