/*
 * Builds the talent panel from its layout and acts as both data source and delegate of the table
 * inside it. Each row asked for makes the code work out the owner afresh, refill the talent
 * manager's shared lists and let the row draw itself from them. Pet and role updates, heard
 * between onEnter and onExit, lead to a table reload, so a change reaches the screen through that
 * same path.
 */
#include "GameModule/GamePotential/View/PotentialMainView.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GamePotential/PotentialManager.h"
#include "GameModule/GamePotential/PotentialModel.h"
#include "GameModule/GamePotential/View/PotentialElement.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Bubble/PanelNpcView.h"
#include "GameUI/Component/GameResBar.h"
#include "UILayout.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const float kRowWidth = 600;
const float kRowHeight = 120;

}  // namespace

PotentialMainView::PotentialMainView()
    : m_pTableView(nullptr), m_pNpcView(nullptr),
      m_nOwnerId(0)
{
}

bool PotentialMainView::init()
{
    if (!initWidgetLayer((std::string("Potential/Potential") + ejExtension).c_str(), nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgetTable(pRoot))
        return false;

    // The gold box only.
    GameResBar* pResBar = GameResBar::create(ResBarBoxes().gold());
    if (pResBar) {
        pResBar->setAnchorPoint(CCPointZero);
        m_pBoxRes->addNode(pResBar);
    }
    // The figure stands in the middle of its box, clear of the window's edges.
    m_pNpcView = PanelNpcView::createInBox(kNpcPanelId, m_pBoxNpc);

    // Only a Layout can clip, hence the cast; clipping keeps rows scrolled past the box from
    // drawing outside it.
    if (Layout* pLayout = dynamic_cast<Layout*>(m_pSkillBox)) pLayout->setClippingEnabled(true);
    m_pTableView = CCTableViewEx::create(this, m_pSkillBox->getSize());
    m_pTableView->setDelegate(this);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pSkillBox->addNode(m_pTableView);
    m_pTableView->reloadData(true);
    return true;
}

void PotentialMainView::onEnter()
{
    CCAutoUILayer::onEnter();
    Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
    // Updates sent while the view was off screen went unheard, so the rows are brought up to date
    // on entering.
    reloadRows();
    if (m_pNpcView) m_pNpcView->setTouchEnable(false);
}

void PotentialMainView::onExit()
{
    Singleton<PetEnlistManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    if (m_pNpcView) m_pNpcView->setTouchEnable(false);
    CCAutoUILayer::onExit();
}

void PotentialMainView::scrollViewDidScroll(CCScrollViewEx* view)
{
    CC_UNUSED_PARAM(view);
}

void PotentialMainView::scrollViewDidZoom(CCScrollViewEx* view)
{
    CC_UNUSED_PARAM(view);
}

CCSize PotentialMainView::cellSizeForTable(CCTableViewEx* table)
{
    CC_UNUSED_PARAM(table);
    return CCSizeMake(kRowWidth, kRowHeight);
}

// The count is fixed whatever the owner has: with two talents, rows 2 and 3 come out empty, and a
// fifth talent would get no row.
unsigned int PotentialMainView::numberOfCellsInTableView(CCTableViewEx* table)
{
    CC_UNUSED_PARAM(table);
    return kRowCount;
}

CCTableViewCell* PotentialMainView::tableCellAtIndex(CCTableViewEx* table, unsigned int idx)
{
    PotentialElement* pCell = dynamic_cast<PotentialElement*>(table->dequeueCell());
    if (!pCell) {
        pCell = new PotentialElement();
        pCell->autorelease();
        // A row without its layout still takes its place in the table, empty.
        if (!pCell->init()) return CCTableViewCell::create();
    }
    // These are references to the manager's own lists, parallel by index: entry 2 of each
    // describes the same talent. They must be refilled before setElementDetail, which looks the
    // row up in them. An owner id of 0 leaves them cleared, so no row finds a talent.
    PotentialManager* pTalents = Singleton<PotentialManager>::instance();
    std::vector<int>& qualities = pTalents->getQualityIdentityList();
    std::vector<int>& types = pTalents->getTalentTypeList();
    std::vector<int>& levels = pTalents->getAcquiesceLevelList();
    qualities.clear();
    types.clear();
    levels.clear();
    m_nOwnerId = getClientDataPetId();
    if (m_nOwnerId != 0) {
        for (RoleTalentVo* pTalent : getRoleTalentsOfUnit(m_nOwnerId)) {
            qualities.push_back(pTalent->getQualityIdentity());
            types.push_back(pTalent->getTalentType());
            levels.push_back(pTalent->getAcquiesceLevel());
        }
    }
    pCell->setElementDetail(m_nOwnerId, idx);
    return pCell;
}

// Besides returning an id, a pet match changes the manager's pet, and it does so even when the pet
// has no client data and 0 is returned. The king is tested first and leaves the manager's pet as
// it was.
int PotentialMainView::getClientDataPetId()
{
    PotentialManager* pTalents = Singleton<PotentialManager>::instance();
    const long long llUnitId = pTalents->getPlayerId();
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    // Without a hero the king id is 0, and the test below keeps that 0 from matching a unit id of
    // 0.
    const int nKingId = pRole ? pRole->getIntAttribute(RoleKey::kKingId) : 0;
    // Whole ids: a pet whose server id only shares its low bits with the king is still a pet.
    if (nKingId != 0 && llUnitId == nKingId) return nKingId;
    for (PetElementVo* pPet : Singleton<PetEnlistManager>::instance()->getAllPetsRecruited()) {
        if (pPet->pPetServerData->m_llServerId != llUnitId) continue;
        pTalents->setPetDetail(pPet);
        return pPet->pPetClientData ? pPet->pPetClientData->getId() : 0;
    }
    return 0;
}

void PotentialMainView::updatePetAttribute()
{
    reloadRows();
}

void PotentialMainView::updateAttribuite()
{
    reloadRows();
}

void PotentialMainView::reloadRows()
{
    if (m_pTableView) m_pTableView->reloadData(true);
}
