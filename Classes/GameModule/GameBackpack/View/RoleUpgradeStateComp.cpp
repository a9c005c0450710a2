/*
 * Shows whether the target unit can be upgraded and at what cost: a row of cost items, a progress
 * bar with a have/need text, and a glow on the upgrade button. initComp() has to bind the widgets
 * first, because the state methods return early while there is no switch. Entering the normal or
 * the max state runs checkMaterialEnough(), which takes the glow from the managers' verdict and
 * the row, bar and text from the target's cost text. The target type and id are read at that
 * moment, so they must be set before a state is chosen.
 */
#include "GameModule/GameBackpack/View/RoleUpgradeStateComp.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/CostItemIcons.h"
#include "GameUI/SharedViews/UpgradeGlow.h"
#include "GameModule/GameMstKing/MstKingManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameLoadingBar.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const RoleUpgradeStateComp::kGlowArmatureFile = "ui/team/summon_button.ExportJson";

namespace {
const char* const kBoxNormal = "box_upgradeNormal";
const char* const kBoxMax = "box_upgradeMax";
const char* const kBarFrame = "progress_golden.png";
const float kBarHeight = 16.0f;
const float kCostScale = 0.5f;
const float kCostPadding = 2.0f;

std::string glowFile()
{
    return animationPath + RoleUpgradeStateComp::kGlowArmatureFile;
}

int kingId()
{
    return Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId);
}
}  // namespace

RoleUpgradeStateComp::RoleUpgradeStateComp()
{
    // Paired with the removal in the destructor; both build the path through glowFile(), so the
    // same key is added and removed.
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(glowFile().c_str());
}

RoleUpgradeStateComp::~RoleUpgradeStateComp()
{
    CC_SAFE_RELEASE(m_pStateSwitch);
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(glowFile().c_str());
}

bool RoleUpgradeStateComp::initComp()
{
    Widget* pRoot = m_pBoxRootUI;
    if (!bindWidgets(pRoot, {{"box_upgrade_percent", m_pBoxProgressBar},
                             {"lb_upgrade_percent", m_pLabelStonePercent},
                             {"progressbar_upgrade", m_pImgStone},
                             {"btn_upgradeNormal", m_pBoxBtnAni},
                             {"Panel_Item", m_pPanelItem}}))
        return false;

    // The width follows the bound box, so this has to come after bindWidgets() has succeeded.
    m_pProgressBar = GameLoadingBar::create(kBarFrame, m_pBoxProgressBar->getSize().width, kBarHeight);
    if (m_pProgressBar) m_pBoxProgressBar->addNode(m_pProgressBar);

    m_pStateSwitch = CCWidgetBoxSwitch::create();
    // create() returns an autoreleased object by cocos2d-x convention; this reference keeps the
    // switch alive between frames and is given back in the destructor.
    m_pStateSwitch->retain();
    m_pStateSwitch->registerUIWidgetByName(kBoxNormal, pRoot);
    m_pStateSwitch->registerUIWidgetByName(kBoxMax, pRoot);
    m_pStateSwitch->hideAllWidget();

    m_pArmature = UpgradeGlow::attachTo(m_pBoxBtnAni);
    return true;
}

void RoleUpgradeStateComp::switchToNormalState()
{
    if (!m_pStateSwitch) return;
    m_pStateSwitch->switchToWidgetByName(kBoxNormal);
    // hideAllState() hides the button box apart from the switch, so each state has to show it
    // again.
    m_pBoxBtnAni->setVisible(true);
    checkMaterialEnough();
}

void RoleUpgradeStateComp::switchToMaxState()
{
    if (!m_pStateSwitch) return;
    m_pStateSwitch->switchToWidgetByName(kBoxMax);
    m_pBoxBtnAni->setVisible(true);
    checkMaterialEnough();
}

void RoleUpgradeStateComp::hideAllState()
{
    if (!m_pStateSwitch) return;
    m_pStateSwitch->hideAllWidget();
    m_pBoxBtnAni->setVisible(false);
    UpgradeGlow::setPlaying(m_pArmature, false);
}

bool RoleUpgradeStateComp::canUpgradeTarget() const
{
    // The king is looked up by the king id in the hero's data and m_llTargetId is ignored; any
    // other type is taken as a pet with that id.
    if (m_eTargetType == kUnitRole) return Singleton<MstKingManager>::instance()->checkHeroCanUpgrade(kingId());
    return Singleton<PetEnlistManager>::instance()->checkPetCanUpgrade(m_llTargetId);
}

std::string RoleUpgradeStateComp::costTextOfTarget() const
{
    if (m_eTargetType == kUnitRole) return MstKingLookup::getHeroUpgradeCostItems(kingId());
    PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(m_llTargetId);
    if (!pPet || !pPet->pPetClientData) return std::string();
    // The cost depends on both the pet's client id and its current quality; without a matching row
    // the text is empty.
    PetGrowUpRateVo* pRow =
        PetGrowUpRateTable::indexRecord(pPet->pPetClientData->getId(), pPet->pPetServerData->m_nQualityIdentity);
    return pRow ? pRow->getCostItems() : std::string();
}

void RoleUpgradeStateComp::checkMaterialEnough()
{
    if (!m_pPanelItem) return;
    UpgradeGlow::setPlaying(m_pArmature, canUpgradeTarget());
    initCostItems(costTextOfTarget());
}

void RoleUpgradeStateComp::initCostItems(const std::string& strCosts)
{
    if (!m_pPanelItem) return;
    std::vector<CostItemIcons::Entry> entries;
    m_pCostRow = CostItemIcons::fillPanel(m_pPanelItem, strCosts, kCostScale, kCostPadding, this,
                                          toucheventselector(RoleUpgradeStateComp::onItemCallback),
                                          "RoleUpgradeStateComp", false, &entries);
    for (const CostItemIcons::Entry& entry : entries) {
        // Capped at the need: 7 owned of 5 gives "5/5" and a full bar, 2 of 5 gives "2/5" and 0.4.
        const int nShown = std::min(entry.nHave, entry.nNeed);
        if (entry.nNeed <= 0)
            CCLog("RoleUpgradeStateComp: cost item %d needs %d; the bar shows full", entry.nBaseId, entry.nNeed);
        // A need of zero or less would break the division, so the bar is set full instead. Bar and
        // label are shared by the row, so with several costs the last entry's numbers stay.
        if (m_pProgressBar)
            m_pProgressBar->setPercent(entry.nNeed <= 0 ? 1.0f : static_cast<float>(nShown) / entry.nNeed);
        if (m_pLabelStonePercent)
            m_pLabelStonePercent->setStringValue(std::to_string(nShown) + "/" + std::to_string(entry.nNeed));
    }
}

// The touch selector must be a member function, so this one only passes the event on to the shared
// item card.
void RoleUpgradeStateComp::onItemCallback(CCObject* pSender, ui::TouchEventType eType)
{
    CostItemIcons::showItemCard(pSender, eType);
}
