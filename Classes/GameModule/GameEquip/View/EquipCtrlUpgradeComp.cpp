#include "GameModule/GameEquip/View/EquipCtrlUpgradeComp.h"

#include "Common/Singleton.h"
#include "GameModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/EquipCtrl.h"

namespace {

const char* const kLayout = "EquipCtrl/EquipCtrlUpgradeComp.ExportJson";

}  // namespace

EquipCtrlUpgradeComp::~EquipCtrlUpgradeComp()
{
    CC_SAFE_RELEASE(m_pTargetEquipMo);
}

EquipCtrlUpgradeComp* EquipCtrlUpgradeComp::create()
{
    return createTab<EquipCtrlUpgradeComp>(kLayout);
}

void EquipCtrlUpgradeComp::onEnter()
{
    EquipCtrlTabComp::onEnter();
    onDefaultSelectEquip();
}

void EquipCtrlUpgradeComp::onDefaultSelectEquip()
{
    notePrimed();
    EquipCtrl* pCtrl = Singleton<EquipCtrl>::instanceInit();
    setTargetEquipMo(pCtrl->getEnterType() == EquipCtrl::kEnterUpgradeTarget ? pCtrl->getTargetEquip() : nullptr);
}

void EquipCtrlUpgradeComp::setTargetEquipMo(EquipMo* pEquip)
{
    if (pEquip == m_pTargetEquipMo) return;
    CC_SAFE_RETAIN(pEquip);
    CC_SAFE_RELEASE(m_pTargetEquipMo);
    m_pTargetEquipMo = pEquip;
}
