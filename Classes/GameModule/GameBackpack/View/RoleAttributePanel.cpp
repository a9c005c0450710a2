/*
 * Builds the hero sheet from its layout, joins it to the game's event lists while it is open, and
 * turns taps and pushes into redraws or requests to its host. componentFactory makes the sheet,
 * bindToWidget finds its widgets and creates its helpers, and onOpen and onClose start and stop
 * listening and the arrow movement. Pushes about worn goods mostly set a pending flag that a later
 * package update acts on. Paging depends on the id list and current index, which resetIdVec and
 * setRoleTabSelect keep in step with the arrows.
 */
#include "GameModule/GameBackpack/View/RoleAttributePanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "Common/Units/Utils.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "GameUI/SharedViews/PetPotentialComp.h"
#include "GameModule/GameBackpack/View/RoleUpgradeStateComp.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/FightCapacityNodeHelper.h"
#include "GameUI/Component/UITipTab.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

// Where the two page arrows stand when they are not moving. stopBtnsAction puts them back here,
// because an action stopped halfway leaves its node wherever it had got to.
const CCPoint RoleAttributePanel::kNextRest(406, 138);
const CCPoint RoleAttributePanel::kPreRest(-17, 138);

namespace {
namespace GAME_UNITY_ID {
// The sheet's place among the nodes and widgets of its root.
const int kUnderWidgets = -1;
}  // namespace GAME_UNITY_ID

const char* const kDressArmatureFile = "ui/chuangdaizhuangbei/chuangdaizhuangbei.ExportJson";
// A box has to be listed here to be registered with the option switch. setThemeHeadVo and
// onUpdatePositionView name some of them by the same text, so a renamed box must be changed there
// as well.
const char* const kOptionBoxes[] = {"Box_Btn_PetOn", "Box_Panel_DetailAtr", "Box_Btn_RoleChangePos",
                                    "Box_Table_get", "Box_Panel_PetBtns", "Box_blank"};
const char* const kBottomBoxes[] = {"box_playerButtom1", "box_playerButtom2", "box_playerButtom3"};

std::string dressArmatureFile()
{
    return animationPath + kDressArmatureFile;
}

// Tells the guide about a widget by posting the node that draws it. A missing widget is logged and
// the event still goes out with a null node, so whoever receives it must be ready for null.
void postHook(const char* pszName, Widget* pWidget)
{
    if (!pWidget) UIHelperX::logMissingMember(pszName);
    GameNotify::postNotification(pszName, pWidget ? pWidget->getVirtualRenderer() : nullptr, nullptr);
}
}  // namespace

RoleAttributePanel::RoleAttributePanel()
{
    // The dressing effect can be created by name only once its file is registered. The destructor
    // takes the same path off again, so the two calls must stay a pair.
    CCArmatureDataManager::sharedArmatureDataManager()->addArmatureFileInfo(dressArmatureFile().c_str());
}

RoleAttributePanel::~RoleAttributePanel()
{
    // A sheet destroyed while still open must leave the lists first, or they would go on calling a
    // deleted object.
    if (m_bListening) joinListeners(false);
    // Gives back what init, bindLayout and onDressUpdate retained. The macros skip null, so a
    // sheet whose layout was never completed, or that never played the effect, passes through here
    // as well.
    for (EquipItemWidget*& pSlot : m_slots) CC_SAFE_RELEASE_NULL(pSlot);
    CC_SAFE_RELEASE(m_pBottomSwitch);
    CC_SAFE_RELEASE(m_pOptionSwitch);
    CC_SAFE_RELEASE(m_pPowerSwitch);
    CC_SAFE_RELEASE(m_pChangeSwitch);
    CC_SAFE_RELEASE(m_pFightHelper);
    CC_SAFE_RELEASE(m_pDressArmature);
    CC_SAFE_RELEASE(m_pUpgradeState);
    CC_SAFE_RELEASE(m_pPotentialComp);
    CCArmatureDataManager::sharedArmatureDataManager()->removeArmatureFileInfo(dressArmatureFile().c_str());
}

// The sheet is returned autoreleased, so the caller has to retain it or add it to a parent if it
// is to outlive the current frame. The name passed in is not used.
CCWidgetLayer* RoleAttributePanel::componentFactory(const char*)
{
    RoleAttributePanel* pSheet = new RoleAttributePanel();
    pSheet->autorelease();
    pSheet->init();
    return pSheet;
}

bool RoleAttributePanel::init()
{
    if (!CCWidgetLayer::init()) return false;
    // These three switches are made here and not in bindLayout, so they exist even when the layout
    // turns out incomplete. onUpdatePositionView relies on that, as it uses the option switch
    // without testing it.
    m_pBottomSwitch = CCWidgetBoxSwitch::create();
    m_pBottomSwitch->retain();
    m_pOptionSwitch = CCWidgetBoxSwitch::create();
    m_pOptionSwitch->retain();
    m_pPowerSwitch = CCWidgetBoxSwitch::create();
    m_pPowerSwitch->retain();
    // Single touches come through the scene's router once the sheet is on screen.
    setTouchEnabled(true);
    setTouchEnable(true);
    return true;
}

// The base class has to bind first, because everything after it works on the root widget. The
// buttons are connected before bindLayout, which may stop early on a broken layout.
void RoleAttributePanel::bindToWidget(Widget* pWidget)
{
    CCWidgetLayer::bindToWidget(pWidget);
    if (!getRootUIWidget()) return;
    setupUIButtonSelector(getRootUIWidget());
    setupButtonEvents();
    bindLayout();
}

// Finds all widgets in one step and creates the helpers only if none is missing, so the code below
// can use the members without testing each. The helpers are retained because their pointers are
// kept past this call, and the destructor releases them.
void RoleAttributePanel::bindLayout()
{
    Widget* pRoot = getRootUIWidget();
    Widget* pScroll = nullptr;
    Widget* pPage = nullptr;
    Widget* pTableBox = nullptr;
    const bool bComplete = bindWidgets(pRoot, {{"Panel_Scroll", pScroll},
                                               {"Panel_RoleModel", m_pModelWidget},
                                               {"Label_Name", m_pNameLabel},
                                               {"Label_Career", m_pCareerLabel},
                                               {"Label_Level", m_pLevelLabel},
                                               {"Label_Hp", m_pHpLabel},
                                               {"Label_PhyAd", m_pAttLabel},
                                               {"Label_MacDef", m_pDefLabel},
                                               {"Label_PhyDef", m_pSpeedLabel},
                                               {"Panel_page", pPage},
                                               {"LabelAtlas_960", m_pFightLabel},
                                               {"Panel_Model", m_pModelPanel},
                                               {"Panel_Equips", m_pEquipPanel},
                                               {"Panel_CareerIcon", m_pJobIconWidget},
                                               {"Label_getLevel", m_pGetLevelLabel},
                                               {"Panel_RoleArma", m_Panel_RoleArma},
                                               {"btn_pet_upgrade", m_pUpgradeButton},
                                               {"btn_pre_page", m_pBtnPre},
                                               {"btn_next_page", m_pBtnNext},
                                               {"box_starcount", m_pBoxStarCount},
                                               {"box_upgrade", m_pBoxRoleUpgradeState},
                                               {"Box_potential", m_pBoxPotential},
                                               {"Box_Table_get", pTableBox},
                                               {"equipIcon", m_slotIcons, 1}});
    if (!bComplete) {
        // A broken layout leaves the sheet inert: nothing draws, touches find no area.
        CCLog("RoleAttributePanel: the layout lacks widgets of the sheet; it stays empty");
        return;
    }
    m_pFightHelper = FightCapacityNodeHelper::create(m_pFightLabel);
    m_pFightHelper->retain();

    m_pChangeSwitch = CCWidgetBoxSwitch::create();
    m_pChangeSwitch->retain();
    // The first box holds the page arrows and the second stands in for them when there is nothing
    // to page to; showPagingArrows chooses between the two.
    m_pChangeSwitch->registerUIWidgetByName("box_btns_change_pet", pRoot);
    m_pChangeSwitch->registerUIWidgetByName("box_btns_change_empty", pRoot);
    m_pChangeSwitch->switchToWidgetByName("box_btns_change_pet");
    for (const char* pszBox : kBottomBoxes) m_pBottomSwitch->registerUIWidgetByName(pszBox, pRoot);
    m_pBottomSwitch->switchToWidgetByName(kBottomBoxes[0]);
    for (const char* pszBox : kOptionBoxes) m_pOptionSwitch->registerUIWidgetByName(pszBox, pRoot);
    m_pOptionSwitch->switchToWidgetByName("Box_Panel_DetailAtr");

    m_pUpgradeState = RoleUpgradeStateComp::create();
    m_pUpgradeState->retain();
    // The cast is not checked at run time, so the layout must have real Layout widgets for this
    // box and for the potential box below. In both cases the root is handed over before initComp.
    m_pUpgradeState->setBoxRootUI(static_cast<Layout*>(m_pBoxRoleUpgradeState));
    m_pUpgradeState->initComp();
    m_pUpgradeState->hideAllState();
    m_pPotentialComp = PetPotentialComp::create();
    m_pPotentialComp->retain();
    m_pPotentialComp->setBoxRootUI(static_cast<Layout*>(m_pBoxPotential));
    m_pPotentialComp->initComp();

    m_pPowerSwitch->registerUIWidgetByName("box_power_num", pRoot);
    m_pPowerSwitch->registerUIWidgetByName("box_power_ques", pRoot);
    m_pPowerSwitch->switchToWidgetByName("box_power_num");
    // Under the widgets of its root: a control there takes its touch first, the sheet the rest of its
    // area (swipes and slot taps).
    pRoot->addNode(this, GAME_UNITY_ID::kUnderWidgets);

    // The sheet is both data source and delegate: its row count, size and cells come from the
    // tableCell functions, which read m_nObtainWayType and m_obtainIds. The table is a child of
    // its box and is not retained by the sheet.
    m_pObtainTable = CCTableViewEx::create(this, pTableBox->getSize());
    m_pObtainTable->setDelegate(this);
    m_pObtainTable->setPosition(CCPointZero);
    m_pObtainTable->setVerticalFillOrder(kCCTableViewFillTopDown);
    pTableBox->addNode(m_pObtainTable);
    // The rows take touches as drawn, through the routers of the tree, and only while the sheet is open.
    m_pObtainTable->setTouchRouteEnabled(false);

    m_pJobIconWidget->setVisible(false);
    m_pPageDots = UITipTab::create();
    pPage->addNode(m_pPageDots);

    // Slots count from 1 in the layout and from 0 in the array, so "equipIcon1" belongs to
    // m_slots[0]. getSlot takes the layout's number and makes the same step.
    for (int n = 1; n <= kSlotCount; ++n) {
        m_slots[n - 1] = EquipItemWidget::create(pRoot, ("equipIcon" + std::to_string(n)).c_str());
        m_slots[n - 1]->retain();
    }
    // Kept as a member since showPagingArrows measures the swipe area by it, and tests it for null
    // because an incomplete layout never gets this far.
    m_pScrollWidget = pScroll;
}

// Ties each button to its handler by the name it has in the layout. "Box_Btn_PetOn" and
// "Box_Btn_RoleChangePos" are listed in kOptionBoxes too, so renaming either means changing both
// places.
void RoleAttributePanel::initButtonEvents()
{
    registerButtonEvent("Box_Btn_RoleChangePos", this, uibuttoneventselector(RoleAttributePanel::changeRoleFormat));
    registerButtonEvent("Box_Btn_get", this, uibuttoneventselector(RoleAttributePanel::getWayBtn));
    registerButtonEvent("Box_Btn_PetOn", this, uibuttoneventselector(RoleAttributePanel::onFormat));
    registerButtonEvent("Box_Btn_PetOff", this, uibuttoneventselector(RoleAttributePanel::offFormat));
    registerButtonEvent("Box_Btn_PetChangePos", this, uibuttoneventselector(RoleAttributePanel::changePetFormat));
    registerButtonEvent("btn_pre_page", this, uibuttoneventselector(RoleAttributePanel::turnPrePage));
    registerButtonEvent("btn_next_page", this, uibuttoneventselector(RoleAttributePanel::turnNextPage));
    registerButtonEvent("btn_potentialNormal", this, uibuttoneventselector(RoleAttributePanel::openPotential));
    registerButtonEvent("btn_upgradeNormal", this, uibuttoneventselector(RoleAttributePanel::upgradePet));
}

// Takes the slot number counted from 1; 0, a negative number or one past kSlotCount gives null,
// which the caller has to test for.
EquipItemWidget* RoleAttributePanel::getSlot(int nSlot) const
{
    return nSlot >= 1 && nSlot <= kSlotCount ? m_slots[nSlot - 1] : nullptr;
}

// Joins or leaves seven lists, and both branches must name the same ones: a list joined but not
// left would keep a pointer to the sheet after it is gone. m_bListening records the state, and the
// callers test it so that neither step is done twice.
void RoleAttributePanel::joinListeners(bool bJoin)
{
    BackpackManager* pBackpack = Singleton<BackpackManager>::instance();
    GridBackpack* pDressed = pBackpack->getPackage(kPackageDressed);
    GridBackpack* pMain = pBackpack->getPackage(kPackageMain);
    if (bJoin) {
        pDressed->m_backPackEvents.addNotifyInterface(this);
        pMain->m_backPackEvents.addNotifyInterface(this);
        pBackpack->m_backServeEvents.addNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        Singleton<FormationManager>::instance()->m_formationEvents.addNotifyInterface(this);
        Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        Singleton<TaskManager>::instance()->m_taskListeners.addNotifyInterface(this);
    } else {
        pDressed->m_backPackEvents.removeNotifyInterface(this);
        pMain->m_backPackEvents.removeNotifyInterface(this);
        pBackpack->m_backServeEvents.removeNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
        Singleton<FormationManager>::instance()->m_formationEvents.removeNotifyInterface(this);
        Singleton<PetEnlistManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
        Singleton<TaskManager>::instance()->m_taskListeners.removeNotifyInterface(this);
    }
    m_bListening = bJoin;
}

void RoleAttributePanel::onOpen()
{
    if (!isBound()) return;
    // A second open without a close would join every list twice.
    if (!m_bListening) joinListeners(true);
    m_pObtainTable->setTouchRouteEnabled(true);
    // Posted after the sheet has joined its lists, one event for each widget the guide may point
    // at: the first slot, the upgrade buttons and the button that puts a hero into the team.
    postHook(GuideEvent::RoleAttributePanel_onOpen_EquipIcon, m_slotIcons[0]);
    postHook(GuideEvent::RoleAttributePanel_onOpen_UpgradeButton, m_pUpgradeButton);
    postHook(GuideEvent::RoleAttributePanel_onOpen_PetOnButton,
             findWidget<Widget>(getRootUIWidget(), "Box_Btn_PetOn"));
    postHook(GuideEvent::RoleAttributePanel_onOpen_BtnUpgrade,
             findWidget<Widget>(getRootUIWidget(), "btn_upgradeNormal"));
    startBtnsAction();
    // Each opening starts with no page change running and none waiting, whatever state the last
    // one ended in.
    m_bIsSwapping = false;
    m_nQueuedSwap = 0;
}

void RoleAttributePanel::onClose()
{
    // Leaving the lists and releasing the tap lock come before the test for a bound layout, so
    // neither can outlast a close. What follows needs the widgets.
    if (m_bListening) joinListeners(false);
    m_bEquipTapLock = false;
    if (!isBound()) return;
    m_pObtainTable->setTouchRouteEnabled(false);
    stopBtnsAction();
    m_pFightHelper->stopAnimation();
    // Drops the ways of the last hero not owned; setThemeHeadVo reads them anew and reloads the
    // table when such a hero is chosen again.
    m_obtainIds.clear();
    m_nObtainWayType = 0;
}

void RoleAttributePanel::stopBtnsAction()
{
    if (!isBound()) return;
    m_pBtnPre->stopAllActions();
    m_pBtnNext->stopAllActions();
    m_pBtnNext->setPosition(kNextRest);
    m_pBtnPre->setPosition(kPreRest);
}

// Stops any earlier movement first, so a second call does not run two actions on one arrow and
// both arrows set off from their rest places.
void RoleAttributePanel::startBtnsAction()
{
    if (!isBound()) return;
    stopBtnsAction();
    m_pBtnPre->runAction(ActionFactory::createLeftRightMove(false));
    m_pBtnNext->runAction(ActionFactory::createLeftRightMove(true));
}

// The list and the index are stored even without a bound layout; only the dots and arrows need
// one. The index is looked up again because the shown unit may stand elsewhere in the new list or
// not be in it.
void RoleAttributePanel::resetIdVec(const std::vector<long long>& ids)
{
    m_idVec = ids;
    m_nCurrentIndex = Singleton<FormationManager>::instance()->getTargetIndexFromIdList(m_idVec, m_llShownId, m_bIsKing);
    if (!isBound()) return;
    m_pPageDots->setTotalPage(static_cast<int>(m_idVec.size()));
    m_pPageDots->setCurrentPage(m_nCurrentIndex);
    showPagingArrows();
}

void RoleAttributePanel::showPagingArrows()
{
    // Arrows need a known place in a list of at least two: one id hides them, and so does an index
    // of -1, even with five ids.
    const bool bNoPaging = m_nCurrentIndex == -1 || m_idVec.size() < 2;
    m_pChangeSwitch->switchToWidgetByName(bNoPaging ? "box_btns_change_empty" : "box_btns_change_pet");
    // The sheet lies over its scroll area, where a swipe pages it: a control swiped while there is a page
    // to go to.
    CCNode* pHolder = getParent();
    // Both corners of the scroll area go through world space into the parent's, so a scale between
    // the two is taken into account. Corners that land on (10, 20) and (310, 420) give the place
    // (10, 20) and a size of 300 by 400. Without a parent there is no space to convert to and the
    // old area stays.
    if (pHolder && m_pScrollWidget) {
        const CCSize size = m_pScrollWidget->getSize();
        const CCPoint from = pHolder->convertToNodeSpace(m_pScrollWidget->convertToWorldSpace(CCPointZero));
        const CCPoint to = pHolder->convertToNodeSpace(m_pScrollWidget->convertToWorldSpace(ccp(size.width, size.height)));
        setPosition(from);
        setContentSize(CCSize(to.x - from.x, to.y - from.y));
    }
    markAsControl(this, !bNoPaging, ControlPress::kSwipe);
}

// The component is created in bindLayout, so this does nothing on a sheet whose layout was never
// completed.
void RoleAttributePanel::hideRoleUpgradeComp()
{
    if (m_pUpgradeState) m_pUpgradeState->hideAllState();
}

void RoleAttributePanel::setOtherPlayerTeam()
{
    if (m_pPageDots) m_pPageDots->setVisible(false);
}

void RoleAttributePanel::setRoleTabSelect(int nIndex)
{
    if (m_pPageDots) m_pPageDots->setCurrentPage(nIndex);
    // Another player's sheet is drawn and paged by its host, which never names the shown unit to it: the
    // host's page is the sheet's, and its arrows (which page through the host) show as they would here.
    if (m_eRolePanelType != kRoleAttrPanelOtherTeam || !isBound()) return;
    // An index outside the list becomes -1, which showPagingArrows takes as no paging: with three
    // ids, 2 is kept and 3 turns into -1.
    m_nCurrentIndex = nIndex >= 0 && nIndex < static_cast<int>(m_idVec.size()) ? nIndex : -1;
    showPagingArrows();
}

// Listeners.

void RoleAttributePanel::onDressUpdate()
{
    // The slots are not redrawn yet. The flag makes the next update of the dressed package do it
    // in onGoodsUpdate, when the package reports its change.
    m_bDressPending = true;
    if (m_Panel_RoleArma) {
        // The effect is created the first time something is put on and then played again from the
        // start. Its callback hides it at the end, so it has to be made visible before each run.
        if (!m_pDressArmature) {
            m_pDressArmature = CCArmature::create("chuangdaizhuangbei");
            if (m_pDressArmature) {
                m_pDressArmature->retain();
                m_Panel_RoleArma->addNode(m_pDressArmature);
                m_pDressArmature->getAnimation()->setMovementEventCallFunc(
                    this, movementEvent_selector(RoleAttributePanel::overDressArmature));
            }
        }
        if (m_pDressArmature) {
            m_pDressArmature->setVisible(true);
            m_pDressArmature->getAnimation()->playWithIndex(0);
        }
    }
    // Asked for before the new power value is written, because the value arrives later through an
    // attribute update.
    if (m_pFightHelper) m_pFightHelper->setNeedPlayAnimation(true);
}

void RoleAttributePanel::overDressArmature(CCArmature* pArmature, MovementEventType eType, const char*)
{
    // Hides the effect and keeps the callback attached, unlike overAttackArmature, since the same
    // armature is used for the next piece put on.
    if (eType == COMPLETE && pArmature) pArmature->setVisible(false);
}

void RoleAttributePanel::onUndressUpdate()
{
    // Waits for the main package, in contrast to dressing, which waits for the dressed one;
    // onGoodsUpdate tests each flag against its own package.
    m_bUndressPending = true;
    if (m_pFightHelper) m_pFightHelper->setNeedPlayAnimation(true);
}

// Redraws the whole sheet at once and also marks the slots, so the dressed package's next update
// draws them again with its contents.
void RoleAttributePanel::backGoodsUpdate()
{
    if (m_pFightHelper) m_pFightHelper->setNeedPlayAnimation(true);
    setPlayerAttribute();
    m_bDressPending = true;
}

void RoleAttributePanel::onGoodsUpdate(GridBackpack* pPackage)
{
    if (!pPackage) return;
    // The flag lets one update through and is then cleared, so changes of the package that did not
    // follow from dressing leave the slots alone.
    if (pPackage->getPackageType() == kPackageDressed && m_bDressPending) {
        setPlayerEquip();
        m_bDressPending = false;
    }
    if (pPackage->getPackageType() == kPackageMain) {
        if (m_bUndressPending) {
            setPlayerEquip();
            m_bUndressPending = false;
        }
        // Runs for each change of the main package, with or without a pending flag, so the upgrade
        // state follows what the backpack holds. Hosts other than the team screen skip it.
        if (m_eRolePanelType == kRoleAttrPanelTeam) updateRoleUpgradeState();
    }
}

// Redraws without asking for the power animation, which updatePetAttribute below does ask for.
void RoleAttributePanel::updateAttribuite()
{
    setPlayerAttribute();
}

void RoleAttributePanel::updatePetAttribute()
{
    // Must come before the redraw, because setPlayerAttribute writes the power value through the
    // same helper.
    if (m_pFightHelper) m_pFightHelper->setNeedPlayAnimation(true);
    setPlayerAttribute();
}

void RoleAttributePanel::onUpdatePositionView()
{
    // The backpack's sheet keeps its current option box when the formation changes; the two team
    // screens go back to the button that puts a hero in.
    if (m_eRolePanelType == kRoleAttrPanelTeam || m_eRolePanelType == kRoleAttrPanelOtherTeam)
        m_pOptionSwitch->switchToWidgetByName("Box_Btn_PetOn");
}

void RoleAttributePanel::backActivityTask()
{
    BoardRoutes::open(routes::DailyTasks{});
}

// Buttons.

void RoleAttributePanel::notifyClick(void (IRoleAtrPanelClickEvent::*slot)(long long, UnitType), UnitType eType)
{
    // The hosts hear the id narrowed to 32 bits, as the server's formation requests carry it.
    const long long llId = static_cast<int>(m_llShownId);
    // The id and type are captured by value, so each host hears the same unit even if one of them
    // changes the shown one while being told. The call goes through the member pointer to the
    // host's own override, and a host without one does nothing.
    m_clickEvents.notifyInterface([slot, llId, eType](IRoleAtrPanelClickEvent* pListener) {
        (pListener->*slot)(llId, eType);
    });
}

// Names the unit as the role whatever the king flag says, as this button moves the king; the three
// hero buttons below pass the pet type in the same fixed way.
void RoleAttributePanel::changeRoleFormat(Button*)
{
    notifyClick(&IRoleAtrPanelClickEvent::changeRolePos, kUnitRole);
}

void RoleAttributePanel::getWayBtn(Button*)
{
    m_clickEvents.notifyInterface([](IRoleAtrPanelClickEvent* pListener) { pListener->onGetChips(); });
}

void RoleAttributePanel::onFormat(Button*)
{
    // The guide hears of the tap before the hosts do, so its step is done before a host can change
    // or close the screen.
    GameNotify::postNotification(GuideEvent::RoleAttributePanel_onFormat_PetOnButton, nullptr, nullptr);
    notifyClick(&IRoleAtrPanelClickEvent::onPetFormat, kUnitPet);
}

void RoleAttributePanel::offFormat(Button*)
{
    notifyClick(&IRoleAtrPanelClickEvent::offPetFormat, kUnitPet);
}

void RoleAttributePanel::changePetFormat(Button*)
{
    notifyClick(&IRoleAtrPanelClickEvent::changePetFormat, kUnitPet);
}

void RoleAttributePanel::upgradePet(Button*)
{
    GameNotify::postNotification(GuideEvent::RoleAttributePanel_upgradePet_UpgradeButton,
                                 m_pUpgradeButton ? m_pUpgradeButton->getVirtualRenderer() : nullptr,
                                 nullptr);
    // Upgrading is offered for both kinds of unit, so here the type follows the shown one instead
    // of being fixed by the button.
    notifyClick(&IRoleAtrPanelClickEvent::upgradeRole, m_bIsKing ? kUnitRole : kUnitPet);
}

void RoleAttributePanel::turnPrePage(Button*)
{
    Sound::playClick();
    // Another player's sheet does not page itself: it asks its delegate, and without one the tap
    // ends after the click sound. On the other hosts the sheet turns its own page. turnNextPage
    // does the same with true, so a change here belongs there too.
    if (m_eRolePanelType == kRoleAttrPanelOtherTeam) {
        if (m_pOtherDelegate) m_pOtherDelegate->changePlayer(false);
        return;
    }
    changePlayer(false);
}

void RoleAttributePanel::turnNextPage(Button*)
{
    Sound::playClick();
    if (m_eRolePanelType == kRoleAttrPanelOtherTeam) {
        if (m_pOtherDelegate) m_pOtherDelegate->changePlayer(true);
        return;
    }
    // True asks for the next unit and false for the previous one, with the same meaning as in the
    // delegate's call above.
    changePlayer(true);
}
