/*
 * Puts worn pieces into the slots of their types and, on request, flags the empty slots for which
 * the main backpack holds something usable.
 */
#include "GameModule/GameEquip/View/EquipSlots.h"

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/View/EquipItemWidget.h"

void showWornEquipment(const std::vector<EquipItemWidget*>& slots, const std::vector<EquipMo*>& pieces,
                       bool bMarkUsable, int nJob, int nLevel, const char* pszOwner)
{
    const int nSlots = static_cast<int>(slots.size());
    // Emptied first, so that a slot whose piece was taken off does not keep showing it.
    for (EquipItemWidget* pSlot : slots)
        if (pSlot) pSlot->removeEquip();
    for (EquipMo* pPiece : pieces) {
        EquipVo* pRecord = pPiece ? dynamic_cast<EquipVo*>(pPiece->getGoodsVo()) : nullptr;
        const int nType = pRecord ? pRecord->getEquipType() : 0;
        // Types count from 1 and slots from 0, so type 3 goes to slots[2]. A piece without a
        // record has type 0 and is logged and skipped.
        if (nType < 1 || nType > nSlots || !slots[nType - 1]) {
            cocos2d::CCLog("%s: a worn piece of type %d has no slot; not shown", pszOwner, nType);
            continue;
        }
        slots[nType - 1]->setEquipMo(pPiece);
    }
    if (!bMarkUsable) return;
    GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    if (!pMain) return;
    for (int n = 1; n <= nSlots; ++n) {
        EquipItemWidget* pSlot = slots[n - 1];
        // A filled slot gets no flag, even if the backpack holds a better piece.
        if (!pSlot || pSlot->getEquipMo()) continue;
        std::vector<Goods*> usable;
        pMain->getEquipTypeInBackpack(n, usable, nJob, nLevel);
        if (!usable.empty()) pSlot->setEquipUsefullFlag(true);
    }
}
