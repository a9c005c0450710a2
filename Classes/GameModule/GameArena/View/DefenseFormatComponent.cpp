/*
 * Runs the arena defence editor on top of the guard formation, which it changes in place. A touch
 * picks a unit up into the target id and type inherited from the base layer; its release either
 * goes to the grid, which places the unit, or takes a held pet off the formation. Accepted changes
 * set m_bDefenseChange, and that flag decides whether "btn_fight" sends anything. Formation and
 * role events lead to one shared refresh of grid, power, count and pages, while a change of the
 * worn pack redraws the pages alone. These events are heard only between onEnter and onExit.
 */
#include "GameModule/GameArena/View/DefenseFormatComponent.h"

#include <string>
#include <vector>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameModule/GameArena/View/ArenaFormatPetListComp.h"
#include "GameModule/GameArena/View/DefenceFormatPetHead.h"
#include "GameModule/GameArena/View/DefenseFormationSelfArea.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/FormationElementVo.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Figure/GameUnit.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameArena/ArenaShared.h"

namespace {

// The decorative kings on the three stands, by skin.
const int kStandSkins[3] = {7, 4, 1};
// The spelling is that of the layout's widgets; a name that is not found there makes init return
// false.
const char* const kStandNames[3] = {"Image_buttom1", "Image_buttom2", "Image_buttom3"};

// A widget that is not bound counts as not hit, so the touch code can ask without checking first.
bool isIn(Widget* pWidget, const CCPoint& point)
{
    return pWidget && Utils::isHitUIWidgetTarget(pWidget, point);
}

}  // namespace

// The members take their start values in the header; the parts are built in init, which can report
// failure.
DefenseFormatComponent::DefenseFormatComponent() = default;

// The grid holds a plain pointer back to this editor. It is cleared here so that a grid still
// retained elsewhere cannot call into a destroyed editor.
DefenseFormatComponent::~DefenseFormatComponent()
{
    if (m_pFormationSelfArea) getSelfArea()->setDefenseFormat(nullptr);
}

// The unchecked cast holds because init stores nothing but a DefenseFormationSelfArea in the base
// member; before init it gives null.
DefenseFormationSelfArea* DefenseFormatComponent::getSelfArea() const
{
    return static_cast<DefenseFormationSelfArea*>(m_pFormationSelfArea);
}

// Relies in the same way on init handing an ArenaFormatPetListComp to setUpPetList.
ArenaFormatPetListComp* DefenseFormatComponent::getPetList() const
{
    return static_cast<ArenaFormatPetListComp*>(m_pFormatPetListComp);
}

bool DefenseFormatComponent::init()
{
    if (!CCNode::init()) return false;
    if (!initWidgetLayer(("ArenaFormat/FormatCompDepense" + ejExtension).c_str(), this,
                         initbuttoneventselector(DefenseFormatComponent::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    // The list's page view, the grid and the labels are found by name; one missing widget fails
    // the whole init below, before anything is built on it.
    const bool bBound = bindWidgets(pRoot, {{"box_pet_touch", m_pBoxPetList},
                                            {"box_formation_self", m_pBoxFormatSelf},
                                            {"btn_pre_page", m_pBtnPetPre},
                                            {"btn_next_page", m_pBtnPetNext},
                                            {"lb_format_num", m_pLabelFormatNum},
                                            {"lb_power_total", m_pLabelFightCapacity},
                                            {"btn_fight", m_pChallenge}});
    for (int i = 0; i < 3; ++i) m_pMstKingButtom[i] = bindWidget<Widget>(pRoot, kStandNames[i]);
    if (!(bBound && m_pMstKingButtom[0] && m_pMstKingButtom[1] && m_pMstKingButtom[2])) return false;
    m_pFightCapacity = FightCapacityNodeHelper::create(m_pLabelFightCapacity);
    m_pFightCapacity->retain();
    DefenseFormationSelfArea* pGrid = DefenseFormationSelfArea::create(m_pBoxFormatSelf);
    // The grid needs the editor for the held unit and the changed flag; without this link its
    // clicks do nothing.
    pGrid->setDefenseFormat(this);
    pGrid->retain();
    m_pFormationSelfArea = pGrid;
    loadKingFigures();
    setUpPetList(new ArenaFormatPetListComp(), new DefenceHeadListHelperMgr(), m_pBoxPetList, m_pBtnPetPre,
                 m_pBtnPetNext);
    m_pSkillTipBoard = SkillShortTipBoard::create();
    m_pSkillTipBoard->retain();
    // The king pagers are shown grey because the kings here are decoration; onUIButton ignores
    // their clicks as well.
    greyKingPagers();
    return true;
}

void DefenseFormatComponent::loadKingFigures()
{
    for (int i = 0; i < 3; ++i) {
        const std::string strModel = MstKingLookup::getMstKingModelBySkinId(kStandSkins[i]);
        // A skin without a model leaves only its own stand empty, and the others still load. The
        // log counts stands from 1 to match the widget names, so i = 0 is reported as stand 1.
        if (strModel.empty()) {
            CCLog("DefenseFormatComponent: no king model for skin %d; stand %d left empty", kStandSkins[i], i + 1);
            continue;
        }
        GameUnit* pFigure = GameUnit::create();
        // A negative x scale mirrors the figure, so it faces the other way.
        pFigure->setScaleX(-1.0f);
        pFigure->loadSkin(playerSkinPath, Utils::convertToString(Utils::converToInt(strModel)));
        m_pMstKingButtom[i]->addNode(pFigure);
    }
}

void DefenseFormatComponent::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName :
         {"btn_fight", "btn_pre_page_mstking", "btn_next_page_mstking", "btn_pre_page", "btn_next_page"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(DefenseFormatComponent::onUIButton));
}

void DefenseFormatComponent::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    // The two king pagers are registered but stop here, before the click sound, so they stay
    // silent.
    if (strName != "btn_fight" && strName != "btn_pre_page" && strName != "btn_next_page") return;
    Sound::playClick();
    if (strName == "btn_fight")
        onBtnFightClick();
    else if (m_pFormatPetListComp)
        m_pFormatPetListComp->btnTurnPage(strName == "btn_pre_page" ? -1 : 1);
}

void DefenseFormatComponent::onEnter()
{
    CCWidgetLayer::onEnter();
    setTouchEnable(true);
    // The three event lists receive this object itself, so each registration here needs its
    // removal in onExit; otherwise a list would go on calling an editor that has left the stage.
    Singleton<FormationManager>::instance()->m_formationEvents.addNotifyInterface(this);
    // The worn pack can be absent, in which case gear changes are simply not heard.
    if (GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed))
        pWorn->m_backPackEvents.addNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
}

void DefenseFormatComponent::onExit()
{
    setTouchEnable(false);
    Singleton<FormationManager>::instance()->m_formationEvents.removeNotifyInterface(this);
    if (GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed))
        pWorn->m_backPackEvents.removeNotifyInterface(this);
    Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    if (m_pFightCapacity) m_pFightCapacity->stopAnimation();
    CCWidgetLayer::onExit();
}

void DefenseFormatComponent::onUpdatePositionView()
{
    // The animation must be asked for before the refresh, since updateMyPower sets the new value
    // inside it. A direct call of onUpdateFormationMainView does not ask for one.
    if (m_pFightCapacity) m_pFightCapacity->setNeedPlayAnimation(true);
    onUpdateFormationMainView();
}

void DefenseFormatComponent::onUpdateFormationMainView()
{
    // The grid, the sums and the pages are all read anew from the current data, and the hold is
    // reset last, so a refresh also ends a hold in progress.
    if (m_pFormationSelfArea) m_pFormationSelfArea->redraw();
    updateMyPower();
    updatePetList();
    resetFormatState();
}

void DefenseFormatComponent::onUpdateFormationError()
{
    // Redraws the formation as it stands in memory and leaves m_bDefenseChange alone, so a pending
    // change can be sent again.
    onUpdateFormationMainView();
}

void DefenseFormatComponent::updateAttribuite()
{
    onUpdatePositionView();
}

void DefenseFormatComponent::onGoodsUpdate(GridBackpack* pPackage)
{
    // The event carries its pack, and packs other than the worn one are ignored.
    if (pPackage == Singleton<BackpackManager>::instance()->getPackage(kPackageDressed)) updatePetList();
}

// Walks the formation's sites and adds one power per unit. With the role at 5000 and pets at 1200
// and 800 on three sites, the result is 7000; with no guard formation it is 0.
int DefenseFormatComponent::calcTotalFightCapacity()
{
    FormationElementVo* pGuard = ArenaShared::guard();
    if (!pGuard) return 0;
    DataEntry* pSites = pGuard->getFormationDetail();
    const long long llPlayerId = ownRole()->getLongAttribute(RoleKey::kPlayerId);
    int nTotal = 0;
    for (const char* pszSite : kFormationSites) {
        const std::string strSite = pszSite;
        const long long llId = pSites->valueForKeyRF(strSite).longlongValue(0);
        // An id below 1 marks an empty site.
        if (llId < 1) continue;
        const int nType = pSites->valueForKeyRF("targetType" + strSite).intValue(0);
        // Id and type must both match, so a pet whose id happens to equal the player's is not
        // counted as the role.
        if (llId == llPlayerId && nType == kUnitRole) {
            nTotal += ownRole()->getIntAttribute(RoleKey::kFightCapacity);
            continue;
        }
        // An id the roster does not know adds 0 and is logged, and the sum goes on with the next
        // site.
        if (PetElementVo* pPet = Singleton<PetEnlistManager>::instance()->getPetElementVoByTargetIdFromServer(llId))
            nTotal += pPet->getFightCapacity();
        else
            CCLog("Guard formation site %s names unit %lld, no hero of the roster; counted 0", pszSite, llId);
    }
    return nTotal;
}

void DefenseFormatComponent::updateMyPower()
{
    if (m_pFightCapacity) m_pFightCapacity->setFightCapacityValue(calcTotalFightCapacity());
    FormationElementVo* pGuard = ArenaShared::guard();
    const int nCount = pGuard ? pGuard->getOnFormationCount() : 0;
    // Three placed units read "(3/5)"; without a guard formation the text is "(0/5)".
    if (m_pLabelFormatNum)
        m_pLabelFormatNum->setText("(" + std::to_string(nCount) + "/" + std::to_string(kUnitLimit) + ")");
}

void DefenseFormatComponent::onBtnFightClick()
{
    FormationElementVo* pGuard = ArenaShared::guard();
    if (!m_bDefenseChange || !pGuard) {
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(
            Singleton<LocalString>::instance()->getStringByKey("7_noChange"), ccc3(169, 255, 0));
        return;
    }
    // The flag stays set after the request. DefenseFormatView clears it when the save event
    // arrives, so until then another click sends again.
    Singleton<FormationManager>::instance()->reqSendSetGuardFormation(pGuard->assembleFormat());
}

void DefenseFormatComponent::onHoldPageGrid(CCObject*, CCObject* pRecord)
{
    if (m_pSkillTipBoard) m_pSkillTipBoard->showForTeamHead(dynamic_cast<TeamHeadsVo*>(pRecord));
}

// Returns 0, meaning no king, for a pet, for another player's id or without a guard formation.
int DefenseFormatComponent::heldKingId(long long llTargetId, int nType) const
{
    // Ids are compared whole, never cut to 32 bits.
    FormationElementVo* pGuard = ArenaShared::guard();
    if (nType != kUnitRole || !pGuard || pGuard->getCurrentPlayerId() != std::to_string(llTargetId)) return 0;
    return ownRole()->getIntAttribute(RoleKey::kKingId);
}

// Ignores the role and a pet that stands on no site. It does not set the changed flag; the caller
// has to.
void DefenseFormatComponent::handleUnloadFormat(long long llTargetId, int nType)
{
    FormationElementVo* pGuard = ArenaShared::guard();
    if (nType != kUnitPet || !pGuard) return;
    const std::string strSite = pGuard->getSiteByTargetId(std::to_string(llTargetId), std::to_string(nType));
    if (strSite.empty()) return;
    // writeSite touches only the site's id and type, so the id must also be taken out of the
    // formation by removeTargetId.
    DefenseFormationSelfArea::writeSite(pGuard->getFormationDetail(), strSite, 0, -1);
    pGuard->removeTargetId(llTargetId);
    // Reports the pet as changed so that the head lists redraw its mark.
    Singleton<PetEnlistManager>::instance()->insertPetListChanged(llTargetId, kUnitPet);
    resetFormatState();
}

void DefenseFormatComponent::onTouchMoveHandleUnloadFormat()
{
    FormationElementVo* pGuard = ArenaShared::guard();
    // A pet held from the pages that is not yet placed has nothing to unload and stays held.
    if (m_nTargetType != kUnitPet || !pGuard || !pGuard->isOnFormation(std::to_string(m_llTargetId), "2")) return;
    handleUnloadFormat(m_llTargetId, kUnitPet);
    m_bDefenseChange = true;
    if (m_pFormationSelfArea) m_pFormationSelfArea->stopTipsAnimation();
    // The refresh rebuilds the pages, which must not happen inside the touch that reached them.
    runAction(CCSequence::create(
        CCCallFunc::create(this, callfunc_selector(DefenseFormatComponent::delayUpdatePositionView)), nullptr));
}

void DefenseFormatComponent::delayUpdatePositionView()
{
    onUpdatePositionView();
}

bool DefenseFormatComponent::touchBeganAt(const CCPoint& point)
{
    // Stored before any return, because touchEndedAt decides by where the touch began as well as
    // where it ended.
    m_touchBeganPoint = point;
    if (!isIn(getRootUIWidget(), point)) return false;
    if (isIn(m_pBoxFormatSelf, point)) {
        // With nothing held, the touch is taken only if the grid finds something to pick up at the
        // point. With a unit held, the whole grid box takes it, so the release can be a drop.
        if (m_nFormatState == kStateNone) return m_pFormationSelfArea && m_pFormationSelfArea->isHitOnAreaBegan(point);
        return true;
    }
    // The list's page view has the touches that begin on it.
    if (isIn(m_pBoxPetList, point)) return false;
    // Beside both boxes a touch matters only while a unit is held, since its release may unload
    // that unit.
    return m_nFormatState != kStateNone;
}

void DefenseFormatComponent::touchEndedAt(const CCPoint& point)
{
    // A release outside the layout cancels the hold and leaves the formation as it was.
    if (!isIn(getRootUIWidget(), point)) {
        resetFormatState();
        return;
    }
    // A touch that stayed within the grid is either a pick or a drop; the grid's click handling
    // tells them apart by the hold state.
    if (isIn(m_pBoxFormatSelf, point) && isIn(m_pBoxFormatSelf, m_touchBeganPoint)) {
        if (m_pFormationSelfArea) m_pFormationSelfArea->isHitOnArea(point);
        return;
    }
    if (isIn(m_pBoxPetList, m_touchBeganPoint)) return;
    // What remains is a release beside the grid, or a touch that began beside it: a held pet that
    // is placed comes off, while the role stays in the formation and only loses the hold.
    onTouchMoveHandleUnloadFormat();
    if (m_nTargetType == kUnitRole) resetFormatState();
}
