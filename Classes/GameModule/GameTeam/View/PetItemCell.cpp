/*
 * Draws one row of the hero list: the king, an owned hero, a hero still to be gained, or an empty
 * entry. The layout is built once per cell, and setData then swaps the row, so whatever one kind
 * of row switches on must be reset for the next. fill picks the kind and calls the setters for
 * size, equipment, head and genre; the genre step also leads to setLoading, which for heroes
 * chooses the state panel and whether summoning is possible. The summon button opens a
 * SummonDialog for the row's hero.
 */
#include "GameModule/GameTeam/View/PetItemCell.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameUI/SharedViews/EquipItemWidget.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/SummonPetVo.h"
#include "GameModule/GameTeam/HeroListOrder.h"
#include "GameModule/GameTeam/View/SummonDialog.h"
#include "GameUI/SharedViews/EquipSlots.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/Component/HeadIconData.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "UILoadingBar.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameTeam/TeamShared.h"

const float PetItemCell::kWidth = 390;
const float PetItemCell::kHeight = 120;

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/NewTeamItem";
}  // namespace GAME_UNITY_ID

const char* const kEquipState = "Panel_equip";
const char* const kSummonState = "Panel_summon";
const char* const kNotSummonState = "Panel_notSummon";
const char* const kNotObtainState = "Panel_notObtain";
const char* const kSummonArmature = "summon_button";
const char* const kCoverFrame = "grid_cover.png";
const int kCoverZ = 10;
const int kBehindFace = -1;
const GLubyte kGlowOpacity = 80;

// The owned hero of a row, null for one not owned.
PetElementVo* ownedHero(PetBaseAttrVo* pPet)
{
    // Both the manager and the entry itself must agree that the hero is owned. Callers read
    // pPetServerData straight from the result, so null is their sign to work from the base row.
    if (!pPet || !Singleton<PetEnlistManager>::instance()->checkHasPet(pPet->getId())) return nullptr;
    PetElementVo* pEntry = Singleton<PetEnlistManager>::instance()->getPetElementVoById(pPet->getId());
    return pEntry && pEntry->isOwned() ? pEntry : nullptr;
}

// The layer of a cell's layout takes no touches of its own: the list's touch box hands them out.
class PetItemWidgetLayer : public CCWidgetLayer
{
public:
    static PetItemWidgetLayer* create(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
    {
        return createLayer<PetItemWidgetLayer>(pszFile, pTarget, selector);
    }
    void layoutUI() override
    {
        // The base goes first, so that the line after it has the last word on touches.
        CCWidgetLayer::layoutUI();
        setTouchEnabled(false);
    }
};
}  // namespace

PetItemCell::PetItemCell() = default;

PetItemCell::~PetItemCell()
{
    // The root leaves the touch box while both still exist; otherwise the box, which others may
    // share, would go on handing touches to the widgets of a destroyed cell.
    if (m_pTouchBox && m_pWidgetLayer && m_pWidgetLayer->getRootUIWidget())
        m_pTouchBox->removeWidget(m_pWidgetLayer->getRootUIWidget());
    CC_SAFE_RELEASE(m_pTouchBox);
    // These references were taken in build. A cell that was never built has no slots and null
    // members, which the macro skips.
    for (EquipItemWidget* pSlot : m_slots) CC_SAFE_RELEASE(pSlot);
    CC_SAFE_RELEASE(m_pBoxSwitch);
    CC_SAFE_RELEASE(m_pHead);
    CC_SAFE_RELEASE(m_pHeadData);
}

// Builds and fills at once. The fill is a first one, so nothing from an earlier row needs undoing.
PetItemCell* PetItemCell::create(SummonPetVo* pRow, TouchBox* pTouchBox)
{
    PetItemCell* pCell = create(pTouchBox);
    pCell->m_pRow = pRow;
    pCell->initCellContent();
    pCell->fill(false);
    return pCell;
}

// Gives an autoreleased cell without a row; setData builds the layout if that has not been done
// yet. The size set here is provisional, as setTip replaces it with that of the panel in use.
PetItemCell* PetItemCell::create(TouchBox* pTouchBox)
{
    PetItemCell* pCell = new PetItemCell();
    pCell->init();
    // Kept while the cell lives: the grid may outlive the list that made the box.
    CC_SAFE_RETAIN(pTouchBox);
    pCell->m_pTouchBox = pTouchBox;
    pCell->setContentSize(CCSize(kWidth, kHeight));
    pCell->autorelease();
    return pCell;
}

void PetItemCell::setData(SummonPetVo* pRow)
{
    m_pRow = pRow;
    // The first row builds the widgets and relies on their starting state. Later rows reuse them
    // and ask fill to clear what the former row left behind.
    if (!isBuilt()) {
        initCellContent();
        fill(false);
        return;
    }
    fill(true);
}

void PetItemCell::initContentChildren()
{
    // A missing widget is logged and not fatal, because the code that fills the cell tests its
    // bound widgets for null.
    if (!build()) CCLog("PetItemCell: the layout %s lacks a widget; the cell shows what it has", GAME_UNITY_ID::kLayout);
}

// Returns false when a widget or a state panel is missing, but still makes everything else. It
// must reach its end either way: fill and setHeadIcon use the head and its data without a test.
bool PetItemCell::build()
{
    m_pWidgetLayer = PetItemWidgetLayer::create((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str(), this,
                                                initbuttoneventselector(PetItemCell::initButtonEvents));
    addChild(m_pWidgetLayer);
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    bindWidgetTable(pRoot);
    // The character strip begins at "/", which stands directly before "0" in ASCII, so one image
    // of 12 by 15 cells serves both the digits and the slash of a text like "7/20".
    if (m_pLoadingLabel) m_pLoadingLabel->setProperty("0/0", uiPath + "Common/white_nums.png", 12, 15, "/");
    if (m_pIconNew) m_pIconNew->setVisible(false);
    if (m_pHeadBtn) m_pHeadBtn->setTouchEnabled(false);

    for (int i = 0; i < kSlotCount; ++i) {
        // The names run from equip_btn_0 upwards, so a slot's place in m_slots equals the number
        // in its widget name.
        const std::string strName = "equip_btn_" + std::to_string(i);
        EquipItemWidget* pSlot = EquipItemWidget::create(pRoot, strName.c_str());
        pSlot->retain();
        if (pSlot->getRootUIWidget()) pSlot->getRootUIWidget()->setTouchEnabled(false);
        m_slots.push_back(pSlot);
    }

    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    bool bBoxes = true;
    // Only panels that exist are registered. A missing one makes the result false, while the
    // switch still serves the others.
    for (const char* pszState : {kEquipState, kSummonState, kNotSummonState, kNotObtainState}) {
        if (bindWidget<Widget>(pRoot, pszState))
            m_pBoxSwitch->registerUIWidgetByName(pszState, pRoot);
        else
            bBoxes = false;
    }
    // This is the same widget as the kNotSummonState panel, kept apart so that switchTo can also
    // show it in another state.
    m_pProgressPanel = findWidget<Widget>(pRoot, kNotSummonState);
    switchTo(kEquipState);

    // Head data and head are made once and refilled for each row; the retains keep them past the
    // autorelease and are matched in the destructor.
    m_pHeadData = HeadIconData::create();
    m_pHeadData->retain();
    m_pHead = HeadCompForTeamPet::create();
    m_pHead->retain();
    // Nodes added to a button stand around its centre.
    m_pHead->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pHead->setPosition(CCPointZero);
    if (m_pHeadBtn) m_pHeadBtn->addNode(m_pHead);
    m_pCover = CCSprite::createWithSpriteFrameName(kCoverFrame);
    if (m_pCover) {
        // Children are placed from the head's lower left corner, so half its content size puts the
        // cover in the middle, and the high order draws it over the face.
        m_pCover->setPosition(CCPoint(m_pHead->getContentSize().width / 2, m_pHead->getContentSize().height / 2));
        m_pHead->addChild(m_pCover, kCoverZ);
    }
    if (m_pSummonBtn) {
        m_pSummonArmature = CCArmature::create(kSummonArmature);
        m_pSummonArmature->setPosition(CCPointZero);
        m_pSummonArmature->setVisible(false);
        // A faint glow behind the button's face, whose caption stays readable.
        m_pSummonArmature->setOpacity(kGlowOpacity);
        m_pSummonBtn->addNode(m_pSummonArmature, kBehindFace);
    }
    return bBoxes && m_pItemPanel && m_pHeadBtn && m_pHeadName && m_pMstBg && m_pPetBg && m_pAlive && m_pOutput && m_pAssist &&
           m_pEmptyPanel && m_pIconNew && m_pCoin && m_pSummonBtn && m_pLoading && m_pLoadingLabel;
}

void PetItemCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("btn_summon", this, uibuttoneventselector(PetItemCell::onSummonButton));
}

// Sorts the row into empty, king or hero and draws it. A row carrying a king record is a king even
// if it also has a hero record. With bRefill false the starting state from build is trusted; with
// true, leftovers of the former row are reset as well.
void PetItemCell::fill(bool bRefill)
{
    if (!m_pRow || !isBuilt()) return;
    PetBaseAttrVo* pPet = m_pRow->getPetVo();
    const bool bKing = m_pRow->getMstVo() != nullptr;
    if (!pPet && !bKing) {
        setTip();
        showSummonArmature(false);
        if (m_pSummonBtn) m_pSummonBtn->setTouchEnabled(false);
        if (bRefill) {
            if (m_pIconNew) m_pIconNew->setVisible(false);
            m_pHead->showProgress(false);
        }
        return;
    }
    // Written back to the row, so its flag follows from the record it carries.
    m_pRow->m_bMstKing = bKing;
    if (bKing) {
        setTip();
        // The king does not pass through setLoading, so a reused cell could still stand in a
        // hero's summon or progress state; this brings the equipment panel back.
        if (bRefill) switchTo(kEquipState);
        setEquipInfo(true);
        setHeadIcon(true);
        setGenre(true);
        if (m_pMstBg) m_pMstBg->setVisible(true);
        showSummonArmature(false);
        if (m_pSummonBtn) m_pSummonBtn->setTouchEnabled(false);
        if (RoleDataEntry* pRole = ownRole())
            if (m_pIconNew) m_pIconNew->setVisible(Singleton<PetEnlistManager>::instance()->checkPotential(pRole->valueForKeyRF(TeamShared::kTalentsKey).getValue()));
        // Must come after setHeadIcon, which ends by switching the progress off.
        if (bRefill) m_pHead->showProgress(true);
        return;
    }
    PetElementVo* pOwned = ownedHero(pPet);
    if (m_pIconNew) m_pIconNew->setVisible(pOwned && Singleton<PetEnlistManager>::instance()->checkPotential(pOwned->pPetServerData->m_strTalents));
    // For a hero not owned the slots are left alone, as setLoading picks a state other than the
    // equipment panel for it.
    if (pOwned) setEquipInfo(false);
    // Off before setGenre, not after: setGenre reaches setLoading, which turns the glow on again
    // when the soul stones are complete.
    showSummonArmature(false);
    setTip();
    setHeadIcon(false);
    setGenre(false);
    if (m_pCoin) m_pCoin->setText(std::to_string(pPet->getGolden()));
    if (m_pMstBg) m_pMstBg->setVisible(false);
    if (bRefill) m_pHead->showProgress(pOwned != nullptr);
}

// The panel in use gives the cell its size, so an empty row can differ in height from a filled
// one. An empty row shows its panel only when marked as a summon entry; otherwise it stays a blank
// space.
void PetItemCell::setTip()
{
    const bool bEmpty = !m_pRow->getPetVo() && !m_pRow->getMstVo();
    Widget* pSizing = bEmpty ? m_pEmptyPanel : m_pItemPanel;
    if (pSizing) setContentSize(pSizing->getSize());
    if (m_pItemPanel) m_pItemPanel->setVisible(!bEmpty);
    if (m_pEmptyPanel) m_pEmptyPanel->setVisible(bEmpty && m_pRow->m_bSummonEntry);
}

// Refills the shared head data, then derives name and colour from it. An upgrade count of 2 turns
// a name into "name+2", while 0 leaves it plain.
void PetItemCell::setHeadIcon(bool bKing)
{
    std::string strName;
    int nQuality = 0;
    if (bKing) {
        const long long llPlayerId = ownRole() ? ownRole()->getLongAttribute(RoleKey::kPlayerId) : 0;
        Singleton<PetEnlistManager>::instance()->changePetHeadData(m_pHeadData, llPlayerId, kUnitRole, 0);
        // Set after changePetHeadData, so that it overrides whatever genre the call may have put
        // there.
        m_pHeadData->setGenre(0);
        strName = ownRole() ? ownRole()->valueForKeyRF(RoleKey::kRoleName).getValue() : "";
        nQuality = m_pHeadData->getQuality();
        if (m_pHeadData->getUpgradeCount() >= 1) strName += "+" + std::to_string(m_pHeadData->getUpgradeCount());
    } else {
        PetBaseAttrVo* pPet = m_pRow->getPetVo();
        strName = pPet->getName();
        if (PetElementVo* pOwned = ownedHero(pPet)) {
            Singleton<PetEnlistManager>::instance()->changePetHeadData(m_pHeadData, pOwned->pPetServerData->m_llServerId, kUnitPet, 0);
            nQuality = m_pHeadData->getQuality();
            if (m_pHeadData->getUpgradeCount() >= 1) strName += "+" + std::to_string(m_pHeadData->getUpgradeCount());
        } else {
            Singleton<PetEnlistManager>::instance()->changePetHeadDataByBase(m_pHeadData, pPet->getId());
            // There is no server entry to read a quality from, so it is derived from the identity
            // in the base row, and the name gets no upgrade suffix.
            nQuality = QualityUpgradeClientTable::getQuality(pPet->getIdentity());
        }
    }
    if (m_pHeadName) {
        m_pHeadName->setText(strName);
        m_pHeadName->setColor(ColorUtils::getColor3BByType(nQuality));
    }
    m_pHead->setHeadDetail(m_pHeadData);
    m_pHead->showProgress(false);
}

// All three marks are hidden first, since a reused cell may show that of its former row. For a
// hero this step also settles the state panel through setLoading, and the cover is laid over a
// face that is not owned.
void PetItemCell::setGenre(bool bKing)
{
    for (Widget* pMark : {m_pAlive, m_pOutput, m_pAssist})
        if (pMark) pMark->setVisible(false);
    int nGenre = 0;
    if (bKing) {
        nGenre = m_pRow->getMstVo()->getGenre();
        if (m_pCover) m_pCover->setVisible(false);
    } else {
        PetBaseAttrVo* pPet = m_pRow->getPetVo();
        nGenre = pPet->getGenre();
        setLoading(pPet);
        if (m_pCover) m_pCover->setVisible(ownedHero(pPet) == nullptr);
    }
    if (Widget* pMark = getGenreMark(nGenre)) pMark->setVisible(true);
}

Widget* PetItemCell::getGenreMark(int nGenre) const
{
    switch (nGenre) {
    case 1: return m_pOutput;
    case 2: return m_pAlive;
    case 3: return m_pAssist;
    // An unlisted genre gives null, and setGenre then leaves every mark hidden.
    default: return nullptr;
    }
}

// An owned hero shows its equipment, one with enough stones the summon button, and one still short
// of them its progress. Each branch sets panel, touch and glow together, because a reused cell may
// hold those of another branch.
void PetItemCell::setLoading(PetBaseAttrVo* pPet)
{
    if (ownedHero(pPet)) {
        switchTo(kEquipState);
        if (m_pSummonBtn) m_pSummonBtn->setTouchEnabled(false);
        showSummonArmature(false);
        return;
    }
    const int nHeld = m_pRow->getCount();
    const int nNeed = pPet->getSoulStoneNum();
    if (soulStonesComplete(nHeld, nNeed)) {
        switchTo(kSummonState);
        if (m_pSummonBtn) m_pSummonBtn->setTouchEnabled(true);
        showSummonArmature(true);
        return;
    }
    // Both states show the count, for switchTo keeps the progress panel visible in either. With 7
    // stones of 20 the label reads "7/20".
    switchTo(pPet->getCanRecruited() ? kNotSummonState : kNotObtainState);
    if (m_pSummonBtn) m_pSummonBtn->setTouchEnabled(false);
    showSummonArmature(false);
    if (m_pLoading) m_pLoading->setPercent(soulStonePercent(nHeld, nNeed));
    if (m_pLoadingLabel) m_pLoadingLabel->setStringValue(std::to_string(nHeld) + "/" + std::to_string(nNeed));
}

void PetItemCell::setEquipInfo(bool bKing)
{
    // Cleared first, so that without a package, a role or a server id the slots are given an empty
    // list and not the former row's pieces.
    m_equips.clear();
    GridBackpack* pWorn = Singleton<BackpackManager>::instance()->getPackage(kPackageDressed);
    if (bKing) {
        const long long llPlayerId = ownRole() ? ownRole()->getLongAttribute(RoleKey::kPlayerId) : 0;
        if (pWorn) pWorn->getEquipMoForId(static_cast<signed char>(kUnitRole), llPlayerId, m_equips);
    } else if (PetElementVo* pOwned = ownedHero(m_pRow->getPetVo())) {
        const long long llServerId = pOwned->pPetServerData->m_llServerId;
        if (pWorn && llServerId != 0) pWorn->getEquipMoForId(static_cast<signed char>(kUnitPet), llServerId, m_equips);
    }
    showEquipInfo(true);
}

// Passes the worn pieces to the slots and then fits each icon to its slot by width: an icon 80
// wide in a slot 60 wide is scaled by 0.75. Slots without an icon are passed over, as are icons of
// zero width, which would divide by zero.
void PetItemCell::showEquipInfo(bool bMarkUsable)
{
    showWornEquipment(m_slots, m_equips, bMarkUsable, 0, TeamShared::roleInt(RoleKey::kLevel), "PetItemCell");
    // The cell's slots are smaller than a goods icon.
    for (EquipItemWidget* pSlot : m_slots) {
        GoodsIcon* pIcon = pSlot->getGoodsIcon();
        if (!pIcon || !pSlot->getRootUIWidget() || pIcon->getContentSize().width <= 0) continue;
        pIcon->setScale(pSlot->getRootUIWidget()->getSize().width / pIcon->getContentSize().width);
    }
}

// An index out of range gives null, and so does every index before the layout is built.
EquipItemWidget* PetItemCell::getSlot(int nIndex) const
{
    return nIndex >= 0 && nIndex < static_cast<int>(m_slots.size()) ? m_slots[nIndex] : nullptr;
}

void PetItemCell::switchTo(const char* pszState)
{
    m_strState = pszState;
    if (m_pBoxSwitch) m_pBoxSwitch->switchToWidgetByName(pszState);
    // A hero that cannot be recruited shows its stones too, beside its mark.
    if (m_pProgressPanel) m_pProgressPanel->setVisible(m_strState == kNotSummonState || m_strState == kNotObtainState);
}

// The old movement is stopped in both cases, so it does not run on unseen and a repeated call
// starts from the beginning. The count is tested because playing index 0 needs at least one
// movement.
void PetItemCell::showSummonArmature(bool bPlay)
{
    if (!m_pSummonArmature) return;
    m_pSummonArmature->getAnimation()->stop();
    m_pSummonArmature->setVisible(bPlay);
    if (bPlay && m_pSummonArmature->getAnimation()->getMovementCount() > 0)
        m_pSummonArmature->getAnimation()->playWithIndex(0);
}

void PetItemCell::onSummonButton(Button*)
{
    // Rows without a hero record have nothing to summon, so the tap ends here before any sound or
    // notification.
    if (!m_bValid || !m_pRow || !m_pRow->getPetVo()) return;
    Sound::playClick();
    // Posted before the dialog is made, so those who listen hear of the tap even if no dialog
    // follows.
    GameNotify::postNotification(GuideEvent::SummonItemCell_summonCallback_UIButton, nullptr, nullptr);
    SummonDialog* pDialog = SummonDialog::create(m_pRow->getPetVo()->getId());
    if (!pDialog) return;
    pDialog->setTouchBox(m_pTouchBox);
    pDialog->open();
}
