/*
 * Shows a row of resource boxes with their numbers and add buttons, bound from a layout file.
 * create runs init to bind the widgets and record the slots, then sortResBar chooses the visible
 * boxes, packs them into the slots and fills in the numbers. From constructor to destructor the
 * bar is registered with resBarSource() for attribute changes, and the same source handles buying,
 * charging, the goods card and the tips. One box index ties together the tables, the widget arrays
 * and the list of values, so their orders must agree.
 */
#include "GameUI/Component/GameResBar.h"

#include <string>

#include "Common/Singleton.h"
#include "CoreController/UIController.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameLogin/LoginEvents.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/ResBarSource.h"
#include "UIButton.h"
#include "UILabel.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "ResBar/ResBar.ExportJson";
}  // namespace GAME_UNITY_ID

// Row numbers in kBoxInfo; they have to move with its rows.
const int kStaminaBox = 3;
const int kExperienceBox = 4;
const int kBattleEnergyBox = 5;
// Role attributes of the boxes that the role keys do not name.
const int kExperienceKey = 1802;
const float kTipHideDelay = 0.2f;
// The goods the energy box counts: the refine material, whose stock is the role's energy.
const int kRefineMaterialGoods = 16;

// The layout's widget names for one box.
struct BoxInfo
{
    const char* pszBox;
    const char* pszLabel;
    const char* pszButton;  // null: the box has no add button
};
// The row number is the box index that ResBarBoxes::shows, the widget arrays and setResNum use.
const BoxInfo kBoxInfo[GameResBar::kBoxes] = {
    {"res_energy_box", "lb_energy_num", "energy_add"},
    {"res_crystal_box", "blue_num", "btn_add"},
    {"res_gold_box", "gold_num", "gold_add"},
    {"res_tili_box", "tili_num", "tili_add"},
    {"res_expe_box", "expe_num", NULL},
    {"res_zhyi_box", "zhyi_num", "zhyi_add"},
};

// The looping coin and gem shimmer on two of the boxes.
struct BoxArmature
{
    int nBox;
    const char* pszName;
};
const BoxArmature kBoxArmatures[] = {{1, "zhujiemian_jinbi"}, {0, "zhujiemian_zuanshi"}};

// Folder, file and armature share one name, so "zhujiemian_jinbi" gives
// "android/ui/Components/zhujiemian_jinbi/zhujiemian_jinbi.ExportJson".
std::string armatureFile(const char* pszName)
{
    return std::string("android/ui/Components/") + pszName + "/" + pszName + ".ExportJson";
}
}  // namespace

GameResBar::GameResBar() : m_pTouchWidgets(CCArray::create()), m_pTiliTip(NULL), m_pZhyiTip(NULL)
{
    // CCArray::create returns an autoreleased array; the destructor's release pairs with this
    // retain.
    m_pTouchWidgets->retain();
    for (int i = 0; i < kBoxes; ++i) {
        m_pResNumLabel[i] = NULL;
        m_pResButton[i] = NULL;
        m_pResPanel[i] = NULL;
    }
    resBarSource().watchAttributes(this);
}

GameResBar::~GameResBar()
{
    // Pairs with watchAttributes in the constructor, so the source does not go on notifying a
    // destroyed bar.
    resBarSource().unwatchAttributes(this);
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(GameResBar::deleteTips), this);
    m_pTouchWidgets->release();
}

GameResBar* GameResBar::create(const ResBarBoxes& boxes)
{
    GameResBar* pBar = new GameResBar();
    pBar->init();
    // Needs the panels and slot positions that init has just recorded.
    pBar->sortResBar(boxes);
    pBar->autorelease();
    return pBar;
}

bool GameResBar::init()
{
    if (!initWidgetLayer(GAME_UNITY_ID::kLayout, this, initbuttoneventselector(GameResBar::initButtonEvents))) return false;
    Widget* pRoot = getRootUIWidget();
    // A missing piece is logged and left out; the bar shows the rest.
    for (int i = 0; i < kBoxes; ++i) {
        const BoxInfo& info = kBoxInfo[i];
        ::bindWidgets(pRoot, {{info.pszBox, m_pResPanel[i]}, {info.pszLabel, m_pResNumLabel[i]}});
        if (info.pszButton) m_pResButton[i] = bindWidget<Button>(pRoot, info.pszButton);
    }
    // Slots are the layout positions in reverse box order, so slot 0 is the last box's place. They
    // must be read before sortResBar moves any box.
    for (int i = 0; i < kBoxes; ++i) {
        Widget* pBox = m_pResPanel[kBoxes - 1 - i];
        m_ptResSlots[i] = pBox ? pBox->getPosition() : CCPointZero;
    }
    if (m_pResPanel[kStaminaBox])
        m_pResPanel[kStaminaBox]->addTouchEventListener(this, toucheventselector(GameResBar::onTouchTili));
    if (m_pResPanel[kBattleEnergyBox])
        m_pResPanel[kBattleEnergyBox]->addTouchEventListener(this, toucheventselector(GameResBar::onTouchzhyi));

    CCArmatureDataManager* pManager = CCArmatureDataManager::sharedArmatureDataManager();
    for (const BoxArmature& shimmer : kBoxArmatures) {
        if (!m_pResPanel[shimmer.nBox]) continue;
        // The armature's data has to be registered before CCArmature::create can build it by name.
        pManager->addArmatureFileInfo(armatureFile(shimmer.pszName).c_str());
        CCArmature* pArmature = CCArmature::create(shimmer.pszName);
        pArmature->setPosition(ccp(22, 22));
        if (pArmature->getAnimation()->getMovementCount() > 0) pArmature->getAnimation()->playWithIndex(0);
        m_pResPanel[shimmer.nBox]->addNode(pArmature);
    }
    return true;
}

// These names repeat the pszButton entries of kBoxInfo; renaming a button in the layout means
// changing both.
void GameResBar::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("energy_add", this, uibuttoneventselector(GameResBar::showEnergyGoods));
    pLayer->registerButtonEvent("btn_add", this, uibuttoneventselector(GameResBar::addRedCrystal));
    pLayer->registerButtonEvent("gold_add", this, uibuttoneventselector(GameResBar::addGold));
    pLayer->registerButtonEvent("tili_add", this, uibuttoneventselector(GameResBar::addTili));
    pLayer->registerButtonEvent("zhyi_add", this, uibuttoneventselector(GameResBar::addZhyi));
}

// Accepts null, as a box may have no add button. The widget is also remembered, so that
// setTouchEnable reaches only the widgets of visible boxes.
void GameResBar::makeTouchable(Widget* pWidget)
{
    if (!pWidget) return;
    pWidget->setTouchEnabled(true);
    m_pTouchWidgets->addObject(pWidget);
}

void GameResBar::hidePanel()
{
    for (int i = 0; i < kBoxes; ++i) {
        if (m_pResPanel[i]) m_pResPanel[i]->setVisible(false);
        if (m_pResButton[i]) m_pResButton[i]->setTouchEnabled(false);
    }
    // Only these two panels react to presses themselves, so only they need their touches switched
    // off.
    for (int nBox : {kStaminaBox, kBattleEnergyBox})
        if (m_pResPanel[nBox]) m_pResPanel[nBox]->setTouchEnabled(false);
}

void GameResBar::sortResBar(const ResBarBoxes& boxes)
{
    // Hiding everything and emptying the touch list first lets the method be called again with
    // another set; otherwise setTouchEnable could switch on widgets of boxes now hidden.
    hidePanel();
    m_pTouchWidgets->removeAllObjects();
    int nSlot = 0;
    for (int nBox = kBoxes - 1; nBox >= 0; --nBox) {
        if (!boxes.shows(nBox) || !m_pResPanel[nBox]) continue;
        m_pResPanel[nBox]->setVisible(true);
        // Only shown boxes use up a slot, so no gaps appear: boxes 5, 3 and 0 move to the layout
        // places of boxes 5, 4 and 3. With all boxes shown, each keeps its own place.
        m_pResPanel[nBox]->setPosition(m_ptResSlots[nSlot++]);
        makeTouchable(m_pResButton[nBox]);
        if (nBox == kStaminaBox || nBox == kBattleEnergyBox) makeTouchable(m_pResPanel[nBox]);
    }
    setResNum();
}

void GameResBar::setResNum()
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    // Listed in box order. Stamina is written as current and maximum, such as "35/120".
    const std::string values[kBoxes] = {
        std::to_string(pRole->getIntAttribute(RoleKey::kEnergy)),
        std::to_string(pRole->getIntAttribute(RoleKey::kCrystal)),
        std::to_string(pRole->getIntAttribute(RoleKey::kGold)),
        std::to_string(pRole->getIntAttribute(RoleKey::kStamina)) + "/" +
            std::to_string(pRole->getIntAttribute(RoleKey::kStaminaMax)),
        std::to_string(pRole->getIntAttribute(kExperienceKey)),
        std::to_string(pRole->getIntAttribute(RoleKey::kVigour)),
    };
    for (int i = 0; i < kBoxes; ++i)
        if (m_pResNumLabel[i]) m_pResNumLabel[i]->setText(values[i]);
}

// Whichever attribute changed, all the numbers are read again.
void GameResBar::updateAttribuite()
{
    setResNum();
}

void GameResBar::updateAutoRecoverAttrs()
{
    setResNum();
}

void GameResBar::setTouchEnable(bool bEnable)
{
    CCObject* pObject = NULL;
    CCARRAY_FOREACH(m_pTouchWidgets, pObject)
    {
        // The cast holds because only makeTouchable fills this array, and it takes a Widget.
        static_cast<Widget*>(pObject)->setTouchEnabled(bEnable);
    }
}

// Only asks for the buy count of this type; the role's numbers are not touched here.
void GameResBar::buy(int nBuyType)
{
    Sound::playClick();
    resBarSource().requestBuyCount(nBuyType);
}

void GameResBar::addGold(Button*)
{
    buy(kResBuyGold);
}

void GameResBar::addTili(Button*)
{
    CCLog("addTili");
    buy(kResBuyStamina);
}

void GameResBar::addZhyi(Button*)
{
    CCLog("addZhyi");
    buy(kResBuyEnergy);
}

void GameResBar::showEnergyGoods(Button*)
{
    // Energy is bought nowhere: its "+" shows the material's card and how many are held, as the refine
    // tab's cost icon does.
    Sound::playClick();
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    // Without a role the card shows 0 held.
    resBarSource().openGoodsCard(kRefineMaterialGoods, pRole ? pRole->getIntAttribute(RoleKey::kEnergy) : 0);
}

void GameResBar::addRedCrystal(Button*)
{
    Sound::playClick();
    resBarSource().openCharge();
}

void GameResBar::onTouchTili(CCObject*, TouchEventType eType)
{
    touchTip(m_pTiliTip, RoleKey::kStamina, eType);
}

void GameResBar::onTouchzhyi(CCObject*, TouchEventType eType)
{
    touchTip(m_pZhyiTip, RoleKey::kVigour, eType);
}

// pTip refers to the member pointer itself, so the tip built on the first touch is stored there
// and reused by later ones. As a child of the bar it lives as long as the bar keeps it.
void GameResBar::touchTip(CCNode*& pTip, int nAttributeKey, TouchEventType eType)
{
    if (!pTip) {
        pTip = resBarSource().createRecoverTip(nAttributeKey);
        pTip->setVisible(false);
        pTip->setAnchorPoint(ccp(0.5f, 1.0f));
        addChild(pTip);
    }
    // Worked out on each touch event, because the parent's width can differ from one touch to the
    // next; without a parent it is 0. With the anchor at the top centre, the tip hangs from 20
    // below the bar's origin.
    const float fParentWidth = getParent() ? getParent()->getContentSize().width : 0;
    pTip->setPosition(ccp(fParentWidth, -20));
    if (eType == TOUCH_EVENT_BEGAN) {
        pTip->setVisible(true);
        ActionFactory::fadeInDiGui(pTip);
    } else if (eType == TOUCH_EVENT_ENDED || eType == TOUCH_EVENT_CANCELED) {
        // The tip shows while the finger holds the box, also when the system takes the finger away.
        ActionFactory::fadeOutDiGui(pTip);
        CCScheduler* pScheduler = CCDirector::sharedDirector()->getScheduler();
        // Dropping an earlier pending hide makes the 0.2 s count from this release, which leaves
        // the fade-out time to show. The repeat count of 0 makes the hide run once.
        pScheduler->unscheduleSelector(schedule_selector(GameResBar::deleteTips), this);
        pScheduler->scheduleSelector(schedule_selector(GameResBar::deleteTips), this, kTipHideDelay, 0, 0, false);
    }
}

// Hides both tips, as one delayed call serves either box; the nodes are kept for the next touch.
void GameResBar::deleteTips(float)
{
    if (m_pTiliTip) m_pTiliTip->setVisible(false);
    if (m_pZhyiTip) m_pZhyiTip->setVisible(false);
}
