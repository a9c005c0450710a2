/*
 * Runs the synthesis board: the player picks a tab and a page, then a recipe in the table, and the
 * board shows its target, its materials and its gold cost. onSelectItem and checkLeftRightBtn turn
 * tab and page into the recipe list, and itemCellTouched fills the board from the chosen cell.
 * onSynthesisButton sends the recipe; backForge starts the animations, and synthesisComplete ends
 * them and allows browsing again. The selected cell is the source of the current recipe, so it is
 * forgotten whenever the list changes. Loading may be given up half way, which is why entering and
 * leaving test for the tab bar.
 */
#include "GameModule/GameEquip/View/EquipSynthesis.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "Common/Units/Utils.h"
#include "CoreController/UIController.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/UICtrl/UIPageViewExt.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameEquip/SynthesisRecipes.h"
#include "GameModule/GameEquip/View/EquipSynthesisCell.h"
#include "GameUI/SharedViews/GoodsIconSyn.h"
#include "GameModule/GameEquip/View/SynthesisItemBox.h"
#include "GameModule/GameEquip/View/SynthesisOptBoard.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameShop/ExchangeModel.h"
#include "GameUI/CocoStudioUI/CCAutoUILayer.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameEquip/View/EquipViewShared.h"

namespace {

namespace GAME_UNITY_ID {
const char* const kLayout = "Equip/EquipSynthesisMain/EquipSynthesisMain.ExportJson";
}  // namespace GAME_UNITY_ID

// The order has to match ArmatureSlot below, because onSceneLoad creates m_armatures by index from
// these names.
const char* const kArmatureNames[] = {"synthetic_light", "synthetic_magic", "synthetic_stars"};
enum ArmatureSlot
{
    kLight = 0,
    kMagic = 1,
    kStars = 2,
};
const int kMagicTag = 20;
const int kSynthesisDoneCode = 2;
const float kCloseDelay = 0.4f;
const float kFlightTime = 0.5f;
const float kMaterialSpacing = 5;
const int kTitleFontSize = 26;
const ccColor3B kGoldCovered = {229, 172, 57};
const ccColor3B kGoldShort = {229, 69, 69};
const ccColor3B kNoChoiceTip = {169, 255, 0};
const char* const kReturnNormal = "btn_return_1_defalut.png";
const char* const kReturnPressed = "btn_return_1_down.png";
// One title for each gem page, in page order. The page index is also what recipesOfPage receives,
// so moving a title would put it over another page's recipes.
const char* const kGemPageTitles[] = {
    "20_Life_gem",         "20_Magic_attack_gem", "20_Physi_attack_gem",     "20_Physi_defense_gem",
    "20_Magic_defense_gem", "20_Critical_gem",     "20_Critical_resist_gem", "20_Tenacity_gem",
    "20_Focus_gem",        "20_Speed_gem",
};

// "synthetic_light" becomes "android/animation/ui/synthetic_light/synthetic_light.ExportJson".
// Loading and unloading both build the path here, so what was added is also what gets removed.
std::string armatureFile(const char* pszName)
{
    return std::string("android/animation/ui/") + pszName + "/" + pszName + ".ExportJson";
}

std::string text(const char* pszKey)
{
    return Singleton<LocalString>::instance()->getStringByKey(pszKey);
}

// Needs a hero to be present, as the pointer is used without a test.
int roleLevel()
{
    return Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel);
}

// What the recipe makes, as a goods to show; null, logged by the record lookup, when its target has no row.
Goods* targetGoodsOf(ExchangeVo* pRecipe)
{
    if (SynthesisRecipes::makesEquipment(pRecipe)) return EquipMo::create(pRecipe->getTargetId());
    return ItemMo::create(pRecipe->getTargetId());
}

void showCard(int nPage, Goods* pGoods)
{
    // A recipe whose target has no row yields null goods, and then no card opens.
    if (pGoods) BoardRoutes::open(routes::GoodsCard{nPage, pGoods});
}

}  // namespace

EquipSynthesis::EquipSynthesis()
    : m_pMaterialIcons(CCArray::createWithCapacity(4)), m_pMaterialButtons(CCArray::createWithCapacity(6))
{
    // createWithCapacity returns autoreleased arrays, so they are retained for the board's whole
    // life. Unloading only empties them, and the destructor releases them.
    m_pMaterialIcons->retain();
    m_pMaterialButtons->retain();
    setCellNumOfLine(kCellsPerLine);
    setCellSize(CCSize(EquipSynthesisCell::kCellSide, EquipSynthesisCell::kCellSide));
}

EquipSynthesis::~EquipSynthesis()
{
    // A close may still be scheduled from _onCloseButton.
    unschedule(schedule_selector(EquipSynthesis::onCloseButton));
    CC_SAFE_RELEASE(m_pSelectCell);
    CC_SAFE_RELEASE(m_pPageView);
    CC_SAFE_RELEASE(m_pTabBar);
    // Unloading already releases these and sets them to null, in which case the macros do nothing.
    // They matter when the board is destroyed while still loaded.
    for (CCArmature*& pArmature : m_armatures) CC_SAFE_RELEASE_NULL(pArmature);
    m_pMaterialIcons->release();
    m_pMaterialButtons->release();
}

void EquipSynthesis::onSceneLoad()
{
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    // The animation data must be registered before CCArmature::create is called with the same
    // names further down.
    for (const char* pszName : kArmatureNames) pArmatures->addArmatureFileInfo(armatureFile(pszName).c_str());
    setWidgetLayer(CCAutoUILayer::create(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(EquipSynthesis::initButtons)));
    Widget* pRoot = getWidgetLayer() ? getWidgetLayer()->getRootUIWidget() : nullptr;
    // When the layout or one of its widgets is missing, the load is given up here. Tab bar and
    // page view then stay null, and onEnter, onExit, doEnable and doDisable rely on that to skip
    // their work.
    if (!initWidget(pRoot)) {
        BoardWidgets::abandonLoad(this);
        return;
    }
    m_pEquipFrame->addTouchEventListener(this, toucheventselector(EquipSynthesis::onIconCallback));

    const CCSize tableSize = m_pTablePanel->getSize();
    m_pCellView = CellView::create(this, tableSize);
    m_pCellView->setViewSize(tableSize);
    m_pCellView->setAnchorPoint(CCPointZero);
    m_pCellView->setDelegate(this);
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTablePanel->addNode(m_pCellView);

    // onSelectItem takes the tab's index as the synthesis type, so the order of these names has to
    // agree with kEquip, kStone and kLuckStone.
    m_pTabBar = CCTabBarText::create("", pRoot, "equip", "gem", "luckStone", NULL);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("equip_text", "gem_text", "luck_text", NULL);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->retain();
    m_pTabBar->update();
    // Only equipment is offered; the stone pages stay reachable from code.
    m_pTabBar->showTabWithName("gem", false);
    m_pTabBar->showTabWithName("luckStone", false);

    m_pPageView = UIPageViewExt::create();
    m_pPageView->setClippingType(LAYOUT_CLIPPING_SCISSOR);  // type 1
    m_pPageView->setTouchEnabled(true);
    m_pPageView->setSize(m_pPagePanel->getSize());
    m_pPageView->setAnchorPoint(CCPointZero);
    // onExit takes the page view off its panel and onEnter puts it back. Without this reference
    // the removal would destroy it.
    m_pPageView->retain();
    m_pPageView->addEventListenerPageView(this, pagevieweventselector(EquipSynthesis::pageViewEvent));

    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    m_pResBar->setAnchorPoint(CCPointZero);
    m_pResPanel->addNode(m_pResBar);

    for (int i = 0; i < 3; ++i) {
        m_armatures[i] = CCArmature::create(kArmatureNames[i]);
        // Retained for the array in addition to the panel's own reference, and hidden until a
        // synthesis plays them.
        m_armatures[i]->retain();
        m_armatures[i]->setVisible(false);
    }
    // Only the magic armature reports its movements, so the end of the three animations is handled
    // once and not three times.
    m_armatures[kMagic]->getAnimation()->setMovementEventCallFunc(
        this, movementEvent_selector(EquipSynthesis::synthesisComplete));
    // The negative order draws the magic behind the panel's other nodes, while light and stars lie
    // above with 2 and 3.
    m_pPanelAram->addNode(m_armatures[kMagic], -10, kMagicTag);
    m_pPanelAram->addNode(m_armatures[kLight], 2);
    m_pPanelAram->addNode(m_armatures[kStars], 3);
    FramePanel::onSceneLoad();
}

bool EquipSynthesis::initWidget(Widget* pRoot)
{
    // Bound only to prove that the widget exists: onEnter looks it up again and uses it without a
    // test.
    Widget* pGuide = nullptr;
    const bool bAll = bindWidgets(pRoot, {{"page_panel", m_pPagePanel},
                                          {"table_panel", m_pTablePanel},
                                          {"synthesis_res", m_pResPanel},
                                          {"btn_left", m_pBtnLeft},
                                          {"btn_right", m_pBtnRight},
                                          {"equip_name", m_pEquipName},
                                          {"equip_frame", m_pEquipFrame},
                                          {"element_panel", m_pElement_panel},
                                          {"btn_sysnthesis", m_pBtn_sysnthesis},
                                          {"gold_text", m_pGoldLab},
                                          {"hint_text", m_pHintLab},
                                          {"Label_NoEquip", m_LabelNoEquip},
                                          {"PanelAram", m_pPanelAram},
                                          {"Image_Guide", pGuide}});
    // The resting places are noted before any movement starts, because onEnter lets both arrows
    // swing and onExit has to put them back.
    if (m_pBtnLeft) m_leftPosition = m_pBtnLeft->getPosition();
    if (m_pBtnRight) m_rightPosition = m_pBtnRight->getPosition();
    return bAll;
}

void EquipSynthesis::initButtons(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_sysnthesis", this, uibuttoneventselector(EquipSynthesis::onSynthesisButton));
    pLayer->registerButtonEvent("btn_left", this, uibuttoneventselector(EquipSynthesis::onArrowButton));
    pLayer->registerButtonEvent("btn_right", this, uibuttoneventselector(EquipSynthesis::onArrowButton));
}

void EquipSynthesis::onSceneUnload()
{
    // The next load builds the tabs, pages and table over a new layout.
    forgetSelectedCell();
    // The list goes together with the cells that show its recipes, so nothing of the old page is
    // left for the next load.
    m_recipes.clear();
    m_pMaterialIcons->removeAllObjects();
    m_pMaterialButtons->removeAllObjects();
    CC_SAFE_RELEASE_NULL(m_pTabBar);
    CC_SAFE_RELEASE_NULL(m_pPageView);
    // Table and resource bar were not retained by the board; they belong to the layout that goes
    // away below, so the pointers are cleared with it.
    m_pCellView = nullptr;
    m_pResBar = nullptr;
    setWidgetLayer(nullptr);
    // The armatures are released before their animation data is removed, the reverse of the order
    // in onSceneLoad.
    for (CCArmature*& pArmature : m_armatures) CC_SAFE_RELEASE_NULL(pArmature);
    CCArmatureDataManager* pArmatures = CCArmatureDataManager::sharedArmatureDataManager();
    for (const char* pszName : kArmatureNames) pArmatures->removeArmatureFileInfo(armatureFile(pszName).c_str());
    FramePanel::onSceneUnload();
}

void EquipSynthesis::onEnter()
{
    FramePanel::onEnter();
    if (!m_pTabBar) return;
    // Both listeners are added before the page is selected, so that an event raised by the
    // selection reaches this board.
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
    Singleton<EquipManager>::instance()->m_equipEvents.addNotifyInterface(this);
    m_pTabBar->setSelectPage(SynthesisRecipes::kEquip);
    m_pTabBar->update();
    palyUIAction(getActionByName("Animation0"), [this]() {
        // The page view is tested because onSceneUnload sets it to null, and its parent is tested
        // because adding a node that already has one is an error in cocos2d-x.
        if (m_pPageView && !m_pPageView->getParent()) m_pPagePanel->addChild(m_pPageView);
    });
    m_pHintLab->setVisible(true);
    setModeuleName("Synthesis");
    displayModuleName();
    m_pBtnLeft->runAction(ActionFactory::createLeftRightMove(false));
    m_pBtnRight->runAction(ActionFactory::createLeftRightMove(true));
    Widget* pGuide = findWidget<Widget>(getWidgetLayer()->getRootUIWidget(), "Image_Guide");
    GameNotify::postNotification(GuideEvent::EquipSynthesis_onEnter_SynthesisGuide,
                                 pGuide->getVirtualRenderer(), nullptr);
}

void EquipSynthesis::onExit()
{
    if (m_pTabBar) {
        m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
        Singleton<EquipManager>::instance()->m_equipEvents.removeNotifyInterface(this);
        chearExchangBorad();
        forgetSelectedCell();
        if (m_pPageView->getParent()) m_pPageView->removeFromParent();
        // The arrows may be stopped in mid-swing. Without putting them back, the next visit would
        // start its movement from the shifted place.
        m_pBtnLeft->stopAllActions();
        m_pBtnRight->stopAllActions();
        m_pBtnLeft->setPosition(m_leftPosition);
        m_pBtnRight->setPosition(m_rightPosition);
        // Leaving during a synthesis stops the armatures, so synthesisComplete may not come to
        // undo the block set by backForge.
        setBrowsingEnabled(true);
        m_nGoldCost = 0;
        for (CCArmature* pArmature : m_armatures) {
            pArmature->getAnimation()->stop();
            pArmature->setVisible(false);
        }
    }
    // Runs even after an abandoned load, as it does not depend on the board's widgets.
    Singleton<EquipManager>::instance()->checkForge();
    FramePanel::onExit();
}

void EquipSynthesis::doEnable()
{
    FramePanel::doEnable();
    if (!m_pPageView) return;
    setScreenTouch(true);
    // The player's gold may have changed while the board was disabled, so the colour is worked out
    // again.
    colourGold();
}

void EquipSynthesis::doDisable()
{
    FramePanel::doDisable();
    if (m_pPageView) setScreenTouch(false);
}

// Blocks the whole board while it is disabled, including the material buttons, which sit in touch
// groups of their own. setBrowsingEnabled is narrower and covers just tabs, pages, table and
// arrows.
void EquipSynthesis::setScreenTouch(bool bEnabled)
{
    m_pPageView->setTouchEnabled(bEnabled);
    m_pCellView->setTouchEnabled(bEnabled);
    m_pEquipFrame->setTouchEnabled(bEnabled);
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pMaterialButtons, pObject) static_cast<Widget*>(pObject)->setTouchEnabled(bEnabled);
    m_pResBar->setTouchEnable(bEnabled);
}

void EquipSynthesis::colourGold()
{
    // A cost of 500 counts as covered with exactly 500 gold and as short with 499.
    const bool bShort = Singleton<RoleManager>::instance()->getGoldNum() < m_nGoldCost;
    m_pGoldLab->setColor(bShort ? kGoldShort : kGoldCovered);
}

void EquipSynthesis::_onCloseButton(CCObject*, TouchEventType type)
{
    switch (type) {
        case TOUCH_EVENT_BEGAN:
        case TOUCH_EVENT_MOVED:
            if (m_pReturnBtn) m_pReturnBtn->loadTextureNormal(kReturnPressed, UI_TEX_TYPE_PLIST);
            break;
        case TOUCH_EVENT_ENDED:
            palyUIAction(getActionByName("Animation1"), []() {});
            // Locks input while the closing animation plays, so nothing can be pressed on a board
            // that is about to go. The scheduled onCloseButton unlocks it after kCloseDelay
            // seconds.
            Singleton<UIController>::instance()->getDisableInteractLock()->lock();
            scheduleOnce(schedule_selector(EquipSynthesis::onCloseButton), kCloseDelay);
            if (m_pReturnBtn) m_pReturnBtn->loadTextureNormal(kReturnNormal, UI_TEX_TYPE_PLIST);
            break;
        case TOUCH_EVENT_CANCELED:
            if (m_pReturnBtn) m_pReturnBtn->loadTextureNormal(kReturnNormal, UI_TEX_TYPE_PLIST);
            break;
    }
}

void EquipSynthesis::onCloseButton(float)
{
    // Releases the lock taken when the touch ended, before the board is closed.
    Singleton<UIController>::instance()->getDisableInteractLock()->unlock();
    Singleton<UIController>::instance()->closeUIBoard(this, true, true);
}

void EquipSynthesis::onSynthesisChooseButton(int, unsigned char const*) {}

// A new tab starts from page 0 with no selection. setPageViewData then builds the pages and may
// move to a start page, and checkLeftRightBtn has to come after it because it reads the page that
// was finally chosen.
void EquipSynthesis::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    m_nSynthesisType = nIndex;
    m_pPageView->switchToPage(0);
    forgetSelectedCell();
    setPageViewData(m_nSynthesisType);
    checkLeftRightBtn();
    m_nSelectCellIndex = -1;
}

// A page is nothing but a centred title: on a panel of 600 by 80 the title stands at (300, 40).
// The recipes are in the separate table.
void EquipSynthesis::addPage(const std::string& strTitle)
{
    const CCSize size = m_pPagePanel->getSize();
    Layout* pPage = Layout::create();
    pPage->setSize(size);
    Label* pTitle = Label::create();
    pTitle->setFontSize(kTitleFontSize);
    pTitle->setColor(kGoldCovered);
    pTitle->setText(strTitle);
    pTitle->setPosition(ccp(size.width / 2, size.height / 2));
    pPage->addChild(pTitle);
    m_pPageView->addPage(pPage);
}

void EquipSynthesis::setPageViewData(int nType)
{
    m_pPageView->removeAllPages();
    if (nType == SynthesisRecipes::kEquip) {
        // One page for each equipment level offered at the role's level. An empty list shows the
        // notice and turns both arrows off.
        const std::vector<int> levels = SynthesisRecipes::levelList(roleLevel());
        m_LabelNoEquip->setVisible(levels.empty());
        if (levels.empty()) {
            setArrowEnabled(m_pBtnLeft, false);
            setArrowEnabled(m_pBtnRight, false);
        }
        for (int nLevel : levels) addPage(Utils::convertToString(nLevel) + text("20_level_equip"));
        // From this level on, the board opens at a page picked for the role; below it, the page
        // view is left where it is.
        if (roleLevel() >= SynthesisRecipes::kFirstStartLevel) {
            m_pPageView->switchToPage(SynthesisRecipes::startPage(roleLevel(), static_cast<int>(levels.size())));
            checkLeftRightBtn();
        }
    } else if (nType == SynthesisRecipes::kStone) {
        m_LabelNoEquip->setVisible(false);
        setArrowEnabled(m_pBtnLeft, true);
        setArrowEnabled(m_pBtnRight, true);
        for (const char* pszTitle : kGemPageTitles) {
            addPage(text(pszTitle));
            m_pPageView->switchToPage(0);
        }
    } else if (nType == SynthesisRecipes::kLuckStone) {
        m_LabelNoEquip->setVisible(false);
        setArrowEnabled(m_pBtnLeft, false);
        setArrowEnabled(m_pBtnRight, false);
        addPage(text("20_Luck_Stone"));
        m_pPageView->switchToPage(0);
        checkLeftRightBtn();
    }
    // Uses the page index stored so far. onSelectItem calls checkLeftRightBtn next, which reads
    // the index again and reloads.
    setTableViewData(nType);
}

void EquipSynthesis::setTableViewData(int nType)
{
    m_recipes = SynthesisRecipes::recipesOfPage(nType, m_nPageIndex, roleLevel());
    m_pCellView->reloadData(true);
}

// Does more than its name says. It takes over the current page index, drops the selected index,
// loads that page's recipes, sets the arrows and empties the exchange board, so it has to run
// after every change of page.
void EquipSynthesis::checkLeftRightBtn()
{
    m_nPageIndex = m_pPageView->getCurPageIndex();
    m_nSelectCellIndex = -1;
    setTableViewData(m_nSynthesisType);
    const int nPages = static_cast<int>(m_pPageView->getPages()->count());
    setArrowEnabled(m_pBtnLeft, m_nPageIndex != 0);
    // Of three pages, 0 and 1 allow a step to the right and 2 does not. The count test covers an
    // empty page view, where index 0 differs from -1 and would otherwise enable the arrow.
    setArrowEnabled(m_pBtnRight, nPages >= 2 && m_nPageIndex != nPages - 1);
    chearExchangBorad();
}

void EquipSynthesis::setArrowEnabled(Button* pArrow, bool bEnabled)
{
    // Touch and brightness change together, so an arrow that does not react also looks dimmed.
    pArrow->setTouchEnabled(bEnabled);
    pArrow->setBright(bEnabled);
}

void EquipSynthesis::pageViewEvent(CCObject*, PageViewEventType type)
{
    // Only a finished choice of page matters here; other events leave the list alone.
    if (type != PAGEVIEW_EVENT_TURNING) return;
    forgetSelectedCell();
    checkLeftRightBtn();
}

void EquipSynthesis::onArrowButton(Button* pButton)
{
    Sound::playClick();
    forgetSelectedCell();
    const int nStep = pButton == m_pBtnLeft ? -1 : 1;
    const int nTarget = m_pPageView->getCurPageIndex() + nStep;
    // Needed although the arrows are disabled at the ends, because setBrowsingEnabled(true) lets
    // both be touched on whatever page is open.
    if (nTarget >= 0 && nTarget < static_cast<int>(m_pPageView->getPages()->count()))
        m_pPageView->switchToPage(nTarget);
    checkLeftRightBtn();
}

unsigned int EquipSynthesis::numberOfCellsInTableView(CCTableViewEx*)
{
    // The table counts lines and not recipes. The number of cells in a line was set in the
    // constructor.
    return lineCountFor(static_cast<unsigned int>(m_recipes.size()));
}

Cell* EquipSynthesis::cellForIndex(CellView*, int nIndex)
{
    EquipSynthesisCell* pCell = EquipSynthesisCell::create();
    // The last line is filled up with empty cells: with 7 recipes, index 7 gets a cell without a
    // recipe, and itemCellTouched ignores it.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_recipes.size())) {
        pCell->initCell(nullptr);
        return pCell;
    }
    pCell->initCell(m_recipes[nIndex]);
    pCell->setTag(nIndex);
    pCell->setCellIndex(nIndex);
    // A reload creates new cells, so the selection is carried over by index: the new cell becomes
    // the selected one and is highlighted again.
    if (nIndex == m_nSelectCellIndex) setSelectedCell(pCell);
    return pCell;
}

void EquipSynthesis::setSelectedCell(EquipSynthesisCell* pCell)
{
    // Keeps a reference to the cell, so its recipe can still be read after the table has dropped
    // it. The highlight of the previous cell is not removed here; itemCellTouched does that before
    // the change.
    retainInto(m_pSelectCell, pCell);
    if (pCell) pCell->highlight();
}

void EquipSynthesis::forgetSelectedCell()
{
    setSelectedCell(nullptr);
}

ExchangeVo* EquipSynthesis::getSelectCellData() const
{
    return m_pSelectCell ? m_pSelectCell->getExchangeVo() : nullptr;
}

void EquipSynthesis::itemCellTouched(CellView*, Cell* pCell)
{
    EquipSynthesisCell* pChosen = dynamic_cast<EquipSynthesisCell*>(pCell);
    // The empty places of the last line choose nothing.
    if (!pChosen || !pChosen->getExchangeVo()) return;
    GameNotify::postNotification(GuideEvent::EquipSynthesis_itemCellTouched_SynthesisGuide, nullptr, nullptr);
    // Must come before setSelectedCell, which replaces the pointer to the old cell.
    if (m_pSelectCell) m_pSelectCell->unhighlight();
    Sound::playClick();
    setSelectedCell(pChosen);
    updateTragetData(pChosen->getExchangeVo());
    // The tag is the recipe index that cellForIndex stored, and it lets the selection survive the
    // reloads during a synthesis.
    m_nSelectCellIndex = pChosen->getTag();
    // Has to follow updateTragetData, which clears the board and thereby turns touch on the frame
    // off.
    m_pEquipFrame->setTouchEnabled(true);
    m_pHintLab->setVisible(false);
    GameNotify::postNotification(GuideEvent::EquipSynthesis_itemCellTouched_SynthesisUIButton,
                                 m_pBtn_sysnthesis->getVirtualRenderer(), nullptr);
}

// Empties name, icon, materials and gold text. The frame stops taking touches because there is no
// target whose card it could open.
void EquipSynthesis::chearExchangBorad()
{
    m_pGoldLab->setText("0");
    m_pGoldLab->setColor(kGoldCovered);
    m_pEquipFrame->setTouchEnabled(false);
    m_pEquipName->setText("");
    m_pEquipFrame->removeAllNodes();
    m_pElement_panel->removeAllNodes();
}

void EquipSynthesis::updateTragetData(ExchangeVo* pRecipe)
{
    chearExchangBorad();
    if (!pRecipe) return;
    Goods* pTarget = targetGoodsOf(pRecipe);
    // A target without a row leaves name and icon blank, but the materials below are still shown.
    if (pTarget) {
        m_pEquipName->setText(pTarget->getGoodsVo()->getName());
        // The tag lets the synthesis animations find this icon in the frame again.
        m_pEquipFrame->addNode(GoodsIcon::create(pTarget), 2, kTargetIconTag);
    }
    updateMaterial(pRecipe);
}

void EquipSynthesis::updateMaterial(ExchangeVo* pRecipe)
{
    // Both arrays must describe the row now on show: backForge reads needs from the icons, and
    // setScreenTouch switches the buttons.
    m_pMaterialIcons->removeAllObjects();
    m_pMaterialButtons->removeAllObjects();
    CCAlignNode* pRow = CCAlignNode::create();
    pRow->setAnchorPoint(ccp(0.5f, 0.5f));
    pRow->setAlignMode(kNodeAlignTop);
    for (const ExChangeCostStruct& cost : pRecipe->getCostList()) {
        // Type 0 is an item and kResourceGold is gold; costs of another type are passed over. A
        // cost of 5 pieces of item 101 and 300 gold gives one icon with 5 needed and the gold text
        // 300.
        if (cost.nResourceType == 0) {
            GoodsVo* pMaterial = ItemTable::indexRecordForKey(std::to_string(cost.nItemId).c_str());
            if (!pMaterial) {
                CCLog("EquipSynthesis: recipe %d names material %d, which has no item row; shown without it",
                      pRecipe->getId(), cost.nItemId);
                continue;
            }
            const int nBaseId = static_cast<int>(pMaterial->getBaseId());
            GoodsIconSyn* pIcon = GoodsIconSyn::create(pMaterial);
            // Icon and button both carry the base id as their tag: backForge uses the icon's to
            // read the held count, and onItemCallback uses the button's to open the card.
            pIcon->setTag(nBaseId);
            Button* pTouch = Button::create();
            pTouch->loadTextures("grid_equip.png", "grid_equip.png", "", UI_TEX_TYPE_PLIST);
            pTouch->setTag(nBaseId);
            pTouch->setAnchorPoint(CCPointZero);
            // The button is invisible and only catches touches over the icon.
            pTouch->setOpacity(0);
            pTouch->setTouchEnabled(true);
            pTouch->addTouchEventListener(this, toucheventselector(EquipSynthesis::onItemCallback));
            // The icon is a plain node, and cocos2d-x widgets receive touches through a
            // TouchGroup, so the button gets one of its own.
            TouchGroup* pGroup = TouchGroup::create();
            pGroup->addWidget(pTouch);
            pIcon->addChild(pGroup);
            pIcon->setNum(EquipViewShared::heldInMainPackage(nBaseId), cost.nCount);
            pRow->addChild(pIcon);
            m_pMaterialIcons->addObject(pIcon);
            m_pMaterialButtons->addObject(pTouch);
        } else if (cost.nResourceType == ExchangeVo::kResourceGold) {
            // Kept as a member so that doEnable can compare it with the player's gold again later.
            m_nGoldCost = cost.nCount;
            m_pGoldLab->setText(Utils::convertToString(cost.nCount));
            colourGold();
        }
    }
    m_pElement_panel->removeAllNodes();
    m_pElement_panel->addNode(pRow);
    // Aligned last, when the row holds all its icons, since the spacing depends on them.
    pRow->alignItemsHorizontallyWithPadding(kMaterialSpacing, true);
}

void EquipSynthesis::onSynthesisButton(Button*)
{
    Sound::playClick();
    ExchangeVo* pRecipe = getSelectCellData();
    if (pRecipe) {
        // The request carries just the recipe's id, and nothing on the board changes until
        // backForge runs.
        Singleton<EquipManager>::instance()->reqSendForge(pRecipe->getId());
        GameNotify::postNotification(GuideEvent::EquipSynthesis_onSynthesisButton_SynthesisUIButton, nullptr,
                                     nullptr);
        return;
    }
    // Without a selected recipe the tip depends on the open tab; a type other than stone or luck
    // stone gets the equipment text.
    const char* pszKey = m_nSynthesisType == SynthesisRecipes::kStone       ? "20_noStoneTip"
                         : m_nSynthesisType == SynthesisRecipes::kLuckStone ? "20_noLuckStoneTip"
                                                                            : "20_noEquipTip";
    Singleton<TipsManager>::instance()->showTipsFromClientByContent(text(pszKey).c_str(), kNoChoiceTip);
}

void EquipSynthesis::onIconCallback(CCObject*, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED) return;
    ExchangeVo* pRecipe = getSelectCellData();
    if (!pRecipe) return;
    Sound::playClick();
    // Equipment opens the card's page 4 and other goods page 3. Fresh goods are made from the
    // recipe, independent of the icon in the frame.
    showCard(SynthesisRecipes::makesEquipment(pRecipe) ? 4 : 3, targetGoodsOf(pRecipe));
}

void EquipSynthesis::onItemCallback(CCObject* pSender, TouchEventType type)
{
    if (type != TOUCH_EVENT_ENDED) return;
    Widget* pButton = dynamic_cast<Widget*>(pSender);
    if (!pButton) return;
    Sound::playClick();
    showCard(3, ItemMo::create(pButton->getTag()));
}

void EquipSynthesis::onItemBoxSelected(SynthesisItemBox* pBox)
{
    ExchangeVo* pRecipe = pBox ? pBox->getExchangeVo() : nullptr;
    CCAssert(pRecipe, "pExchangeVo");
    // CCAssert is compiled out of release builds, so the null case needs this return as well.
    if (!pRecipe) return;
    SynthesisOptBoard* pBoard = SynthesisOptBoard::create();
    pBoard->setExchangeVo(pRecipe);
    pBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}

void EquipSynthesis::setBrowsingEnabled(bool bEnabled)
{
    m_pTabBar->setTouchEnable(bEnabled);
    m_pPageView->setTouchEnabled(bEnabled);
    m_pCellView->setTouchEnabled(bEnabled);
    m_pBtnLeft->setTouchEnabled(bEnabled);
    m_pBtnRight->setTouchEnabled(bEnabled);
}

void EquipSynthesis::backForge()
{
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pMaterialIcons, pObject)
    {
        GoodsIconSyn* pIcon = static_cast<GoodsIconSyn*>(pObject);
        // Each material is reported with the number the recipe needs, read from the icons while
        // the row still belongs to this recipe.
        Singleton<DataAnalysisManager>::instance()->trackUseItem(pIcon->getGoodsVo()->getName(), pIcon->getNeedNum());
    }
    // Tab, page and recipe must not change while the animations use the icons of this row.
    // synthesisComplete lifts the block.
    setBrowsingEnabled(false);
    playElementArm();
    CCARRAY_FOREACH(m_pMaterialIcons, pObject)
    {
        GoodsIconSyn* pIcon = static_cast<GoodsIconSyn*>(pObject);
        // Shows what the backpack holds now; the needed number stays as it was.
        pIcon->setNum(EquipViewShared::heldInMainPackage(pIcon->getTag()), pIcon->getNeedNum());
    }
    Singleton<EquipManager>::instance()->checkForge();
}

void EquipSynthesis::playElementArm()
{
    // Frame and icons have different parents, so the flight is worked out in world coordinates.
    const CCPoint targetOrigin = m_pEquipFrame->convertToWorldSpace(CCPointZero);
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pMaterialIcons, pObject)
    {
        GoodsIconSyn* pIcon = static_cast<GoodsIconSyn*>(pObject);
        CCSprite* pFlying =
            CCSprite::create((goodsPath + "item/" + pIcon->getGoodsVo()->getImage() + pngExtension).c_str());
        // A missing image gives an empty sprite instead, so the flight still takes place and its
        // closing call still starts the target's animation.
        if (!pFlying) pFlying = CCSprite::create();
        const CCSize size = pIcon->getContentSize();
        pFlying->setPosition(ccp(size.width / 2, size.height / 2));
        pIcon->addChild(pFlying);
        // With the frame at (400, 300) and an icon at (100, 100), the difference is (300, 200) and
        // the sprite moves by (250, 150).
        const CCPoint offset = ccpAdd(ccpSub(targetOrigin, pIcon->convertToWorldSpace(CCPointZero)), ccp(-50, -50));
        // Fading, shrinking and moving run side by side for half a second, then overArmEvent
        // follows. The faded sprite stays a child of its icon until the row is rebuilt.
        pFlying->runAction(CCSequence::create(
            CCSpawn::create(CCFadeOut::create(kFlightTime), CCScaleTo::create(kFlightTime, 0.6f),
                            CCMoveBy::create(kFlightTime, offset), nullptr),
            CCCallFunc::create(this, callfunc_selector(EquipSynthesis::overArmEvent)), nullptr));
    }
    if (CCNode* pTarget = m_pEquipFrame->getNodeByTag(kTargetIconTag)) {
        // Ends a pulse left from an earlier synthesis, so the next one starts from the normal
        // size.
        pTarget->stopAllActions();
        pTarget->setScale(1.0f);
    }
}

void EquipSynthesis::overArmEvent()
{
    playTragetArm();
}

void EquipSynthesis::playTragetArm()
{
    // The target's icon grows to 1.3 times its size in 0.4 seconds and returns in 0.3. It is
    // looked up by tag and may be absent.
    if (CCNode* pTarget = m_pEquipFrame->getNodeByTag(kTargetIconTag))
        pTarget->runAction(
            CCSequence::create(CCScaleTo::create(0.4f, 1.3f), CCScaleTo::create(0.3f, 1.0f), nullptr));
    for (CCArmature* pArmature : m_armatures) {
        pArmature->setVisible(true);
        pArmature->getAnimation()->playByIndex(0);
    }
    // The cells are rebuilt, and cellForIndex restores the selection from the stored index.
    m_pCellView->reloadData(true);
}

void EquipSynthesis::synthesisComplete(CCArmature*, MovementEventType type, const char*)
{
    // Start and loop events of the magic armature are ignored; only the end of the movement closes
    // the synthesis.
    if (type != COMPLETE) return;
    Singleton<TipsManager>::instance()->showNetOptTip(Module_Equip, kSynthesisDoneCode, -1);
    for (CCArmature* pArmature : m_armatures) pArmature->setVisible(false);
    // Reloaded before the board is filled, so that the recipe is read from the cell that
    // cellForIndex has just selected again.
    m_pCellView->reloadData(true);
    // Builds the material row anew, which also removes the faded sprites. If no cell is selected,
    // the recipe is null and the board is simply left empty.
    updateTragetData(getSelectCellData());
    setBrowsingEnabled(true);
}
