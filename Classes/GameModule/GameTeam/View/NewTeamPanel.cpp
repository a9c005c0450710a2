/*
 * Builds one row for each hero that passes the genre filter, adds the king and some empty rows,
 * sorts them by key and feeds them to a recycled two-column grid. A tab change or a goods update
 * goes through onSelectItem to getSummonPetList, which replaces all rows and then refreshes the
 * grid, the counter and the flag. A tap runs from itemCellTouched through a short bounce to
 * onCellBounced, which hands the team window a head record. Listeners are added in onEnter and
 * removed in onExit, except the tab bar's, which lasts from init to the destructor. The panel
 * holds one reference on each row.
 */
#include "GameModule/GameTeam/View/NewTeamPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "GameGuider/GameGuider.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GuideMark.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/CostCheck.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameMstKing/MstKingStarModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/HeroListOrder.h"
#include "GameModule/GameTeam/PetElementVo.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameModule/GameTeam/SummonPetVo.h"
#include "GameModule/GameTeam/View/Team.h"
#include "GameUI/SharedViews/AcquirePetAniBoard.h"
#include "GameModule/GameTeam/View/PetItemCell.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/HeadIconData.h"
#include "UILabelAtlas.h"
#include "UILayout.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameModule/GameTeam/TeamShared.h"

// Static, so it outlives the panel: a list built later starts from the maximum that earlier lists
// reached.
int NewTeamPanel::s_nMaxOrder = 0;

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Team/NewTeam";
}  // namespace GAME_UNITY_ID

const int kTabCount = 4;
// Tab indexes start at 1 while the filters start at 0.
const int kFirstTab = 1;
const float kBounceScale = 1.1f;
const float kBounceTime = 0.1f;
const float kFillerOrder = 0;
const float kSummonEntryOrder = -1;
const float kLastFillerOrder = -2;

long long playerId()
{
    RoleDataEntry* pRole = ownRole();
    return pRole ? pRole->getLongAttribute(RoleKey::kPlayerId) : 0;
}

// Null unless the manager both reports the hero as held and has an entry marked as owned, so
// callers can use the result as the ownership test.
PetElementVo* ownedEntry(int nBaseId)
{
    if (!Singleton<PetEnlistManager>::instance()->checkHasPet(nBaseId)) return nullptr;
    PetElementVo* pEntry = Singleton<PetEnlistManager>::instance()->getPetElementVoById(nBaseId);
    return pEntry && pEntry->isOwned() ? pEntry : nullptr;
}

// The row comes back with the single reference that new gives it and is not autoreleased. Whoever
// stores it must release it, which releaseRows does.
SummonPetVo* newRow()
{
    SummonPetVo* pRow = new SummonPetVo();
    pRow->m_bMstKing = false;
    pRow->m_bSummonEntry = false;
    pRow->m_bHasPet = false;
    return pRow;
}
namespace GAME_UNITY_ID {
typedef std::vector<std::pair<HeroRowKey, SummonPetVo*>> Rows;

void guideUnitFirst(Rows& keyed)
{
    // The guide's markers stand over the first cell: while a step still to come points there, the unit it
    // wants stands there whatever else would sort first (a hero whose soul stones came complete).
    GameGuider* pGuider = Singleton<GameGuider>::instance();
    // Stays empty when the guide awaits neither step, and the list then keeps its sorted order. If
    // both steps are awaited, the king's comes first.
    std::function<bool(const SummonPetVo*)> wanted;
    if (pGuider->awaitsStep(GuideEvent::TeamSummon_onEnter_GuideHead))
        wanted = [](const SummonPetVo* pRow) { return pRow->m_bMstKing; };
    else if (pGuider->awaitsStep(GuideEvent::TeamSummon_onEnter_UIButton))
        wanted = [](const SummonPetVo* pRow) {
            // The king's row and the empty rows have no pet record, so the first test drops them
            // before the record is read.
            return pRow->getPetVo() && !pRow->m_bHasPet &&
                   soulStonesComplete(pRow->getCount(), pRow->getPetVo()->getSoulStoneNum());
        };
    if (!wanted) return;
    auto found =
        std::find_if(keyed.begin(), keyed.end(),
                     [&wanted](const Rows::value_type& entry) { return wanted(entry.second); });
    // Only the found row moves and the others keep their order: A B C D with C wanted becomes C A
    // B D. Both wanted kinds count as whole rows in getSummonPetList, so the move does not upset
    // its parity.
    if (found != keyed.end()) std::rotate(keyed.begin(), found, found + 1);
}
}  // namespace GAME_UNITY_ID

}  // namespace

NewTeamPanel::NewTeamPanel() = default;

// Also runs after a failed init, when the tab bar, touch box and board are still null. The grid
// and the resource bar are not released here because the node tree holds them.
NewTeamPanel::~NewTeamPanel()
{
    releaseRows();
    // Others may still hold the tab bar after our release, so it must forget this listener first.
    if (m_pTabBar) m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pPetOriginList);
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pTouchBox);
    CC_SAFE_RELEASE(m_pAcquireBoard);
}

bool NewTeamPanel::init()
{
    if (GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain))
        pMain->getGoodsByType(kGoodsTypeItem, m_items);
    m_pPetOriginList = CCArray::create();
    // The array is created autoreleased and would be gone after the current frame without this
    // reference.
    m_pPetOriginList->retain();
    if (PetBaseAttrTable* pTable = PetBaseAttrTable::sharedTable()) {
        CCDictElement* pElement = nullptr;
        CCDICT_FOREACH(pTable->getDictionary(), pElement)
        {
            // The type is checked once here, which is what allows getSummonPetList to use a static
            // cast on each entry.
            if (dynamic_cast<PetBaseAttrVo*>(pElement->getObject())) m_pPetOriginList->addObject(pElement->getObject());
        }
    }

    if (!initWidgetLayer((std::string(GAME_UNITY_ID::kLayout) + ejExtension).c_str(), nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    if (!pRoot) {
        CCLog("pRootWidget '%s' is NULL!", GAME_UNITY_ID::kLayout);
        return false;
    }
    if (!bindWidgetTable(pRoot))
        return false;
    // The atlas image starts at the slash, the character just before 0 in ASCII, so one strip
    // covers both the digits and the separator.
    m_pSummonCountLabel->setProperty("0/0", uiPath + "Common/white_nums.png", 12, 15, "/");

    // No rows exist yet, so this first result rests on checkSummonPet alone. The list build below
    // works it out again with the rows.
    newFlag();
    if (Layout* pPanel = dynamic_cast<Layout*>(m_TableViewPanel)) pPanel->setClippingEnabled(true);
    m_pTouchBox = TouchBox::create();
    m_pTouchBox->retain();
    addChild(m_pTouchBox);
    setCellNumOfLine(kCellsPerLine);
    setCellSize(CCSize(PetItemCell::kWidth * kCellsPerLine, PetItemCell::kHeight));
    const CCSize size = m_TableViewPanel->getSize();
    m_pCellView = CellView::create(this, size);
    m_pCellView->setDelegate(this);
    // Layers ignore their anchor point by default. With it honoured, the anchor (0, 1) hangs the
    // grid from the top left of its panel.
    m_pCellView->ignoreAnchorPointForPosition(false);
    m_pCellView->setAnchorPoint(CCPoint(0, 1));
    m_pCellView->setPosition(CCPoint(0.01f * size.width, size.height));
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_TableViewPanel->addNode(m_pCellView);
    m_pCellView->reloadData(true);

    m_pTabBar = CCTabBarText::create("", pRoot, "all", "alive", "output", "assist", nullptr);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("all_text", "alive_text", "output_text", "assist_text", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    m_pTabBar->retain();
    m_pTabBar->update();

    // The full list matches the initial m_nSelectedTab of 1. It is built after the grid exists so
    // that its reload has a grid to fill.
    getSummonPetList(kSoulStoneAll);
    setSummonCount();

    // The gold box only.
    m_pResBar = GameResBar::create(ResBarBoxes().gold());
    if (m_pResBar) {
        m_pResBar->setAnchorPoint(CCPointZero);
        m_pResBar->setPosition(CCPointZero);
        m_pResPanel->addNode(m_pResBar);
    }
    // Added last, so nothing the tab bar announces while it is being set up can reach
    // onSelectItem.
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);
    return true;
}

void NewTeamPanel::onEnter()
{
    CCAutoUILayer::onEnter();
    // The touch box is given its rectangle in world coordinates, so it is measured on each entry,
    // once the panel has its place in the scene.
    const CCPoint origin = m_TableViewPanel->convertToWorldSpace(CCPointZero);
    m_pTouchBox->setTouchRect(CCRect(origin.x, origin.y, m_TableViewPanel->getSize().width,
                                     m_TableViewPanel->getSize().height));
    m_pTouchBox->startTouch();
    m_pCellView->setTouchEnabled(m_pTouchBox->getTouchEnabled());
    Singleton<BackpackManager>::instance()->m_backServeEvents.addNotifyInterface(this, true);
    Singleton<PetEnlistManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
    m_summonEvents.addNotifyInterface(Singleton<Team>::instanceInit(), true);
    Widget* pRoot = getRootUIWidget();
    // A layout without a marker leaves its pointer null, and markForGuide then does nothing for
    // it.
    Widget* pGuide = nullptr;
    Widget* pGuideHead = nullptr;
    ::bindWidgets(pRoot, {{"Image_Guide", pGuide}, {"Image_GuideHead", pGuideHead}});
    // The guide's markers stand over the list: a press there reaches the summon button, or the hero, of
    // the cell beneath, whatever the list holds now.
    markForGuide(pGuide, GuideEvent::TeamSummon_onEnter_UIButton,
                 [](PetItemCell* pCell) -> CCNode* { return pCell->getSummonButton(); });
    markForGuide(pGuideHead, GuideEvent::TeamSummon_onEnter_GuideHead,
                 [](PetItemCell* pCell) -> CCNode* { return pCell->getItemPanel(); });
}

void NewTeamPanel::markForGuide(Widget* pMarker, const char* pszEvent, CCNode* (*control)(PetItemCell*))
{
    if (!pMarker) return;
    CCNode* pRenderer = pMarker->getVirtualRenderer();
    // The cell is looked up when the guide asks, not now, because the grid recycles its cells and
    // a stored pointer could end up showing another unit. The link is made before the event is
    // posted, so a listener already finds it.
    GuideMark::standFor(pRenderer, [this, pRenderer, control]() -> CCNode* {
        PetItemCell* pCell = cellUnder(pRenderer);
        return pCell ? control(pCell) : nullptr;
    });
    GameNotify::postNotification(pszEvent, pRenderer, nullptr);
}

PetItemCell* NewTeamPanel::cellUnder(CCNode* pMarker) const
{
    if (!m_pCellView || !pMarker) return nullptr;
    // The middle is taken in the marker's own space and then converted, so the positions and
    // scales of its parents count. A marker of 80 by 40 gives the local point (40, 20).
    const CCPoint centre = pMarker->convertToWorldSpace(
        CCPoint(pMarker->getContentSize().width / 2, pMarker->getContentSize().height / 2));
    PetItemCell* pCell = dynamic_cast<PetItemCell*>(m_pCellView->itemCellAt(centre));
    return pCell && pCell->isValid() && pCell->isBuilt() ? pCell : nullptr;
}

// Mirrors onEnter: each listener added there is removed here, so none of these sources calls a
// panel that has left the scene.
void NewTeamPanel::onExit()
{
    Singleton<BackpackManager>::instance()->m_backServeEvents.removeNotifyInterface(this);
    Singleton<PetEnlistManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
    // The window may be going itself.
    if (Team* pTeam = Singleton<Team>::peekInstance()) m_summonEvents.removeNotifyInterface(pTeam);
    m_pTouchBox->stopTouch();
    CCAutoUILayer::onExit();
}

void NewTeamPanel::onSelectItem(CCTabBar*, int nIndex)
{
    m_nSelectedTab = nIndex;
    Sound::play(Sound::kTab);
    // Tab 3 gives filter 2, kSoulStoneOutput. An index outside 1 to 4 falls back to the whole
    // list.
    getSummonPetList(nIndex >= 1 && nIndex <= kTabCount ? nIndex - 1 : kSoulStoneAll);
}

// Gives back the reference from newRow. The vector is cleared as well, so a second call releases
// nothing twice.
void NewTeamPanel::releaseRows()
{
    for (SummonPetVo* pRow : m_vSummonPetList) pRow->release();
    m_vSummonPetList.clear();
}

void NewTeamPanel::getSummonPetList(int nFilter)
{
    releaseRows();
    std::vector<std::pair<HeroRowKey, SummonPetVo*>> keyed;
    // Counts the rows meant to stand before the summon entry: owned heroes, heroes with complete
    // soul stones, and the king. Heroes still short of stones are left out.
    int nWhole = 0;
    CCObject* pObject = nullptr;
    CCARRAY_FOREACH(m_pPetOriginList, pObject)
    {
        PetBaseAttrVo* pPet = static_cast<PetBaseAttrVo*>(pObject);
        if (nFilter != kSoulStoneAll && pPet->getGenre() != nFilter) continue;
        const int nHeld = CostCheck::getHeldItemCount(pPet->getSoulStoneId());
        const int nNeed = pPet->getSoulStoneNum();
        SummonPetVo* pRow = newRow();
        pRow->setPetVo(pPet);
        pRow->setCount(nHeld);
        PetElementVo* pOwned = ownedEntry(pPet->getId());
        pRow->m_bHasPet = pOwned != nullptr;
        HeroRowKey key;
        if (pOwned) {
            float fOrder = ownedHeroSortOrder(nHeld, nNeed, pPet->getOrder(), pOwned->pPetServerData->m_nQualityIdentity,
                                              pOwned->pPetServerData->m_nStar);
            // The maximum takes the order before the battle bonus, otherwise each rebuild would
            // push it higher.
            s_nMaxOrder = std::max(s_nMaxOrder, static_cast<int>(fOrder));
            HeadIconData* pHead = HeadIconData::create();
            Singleton<PetEnlistManager>::instance()->changePetHeadData(pHead, pOwned->pPetServerData->m_llServerId, kUnitPet, 0);
            // Lifts a hero in battle above the others met so far: an order of 300 with a maximum
            // of 900 becomes 1200.
            if (pHead->getIsOnBattle()) fOrder += static_cast<float>(s_nMaxOrder);
            pRow->setSortOrder(fOrder);
            key = rankedRowKey(fOrder);
            ++nWhole;
        } else {
            pRow->setSortOrder(unownedHeroSortOrder(nHeld, nNeed, pPet->getOrder()));
            // The sort reads this key and not the row's sort order, so a change to the ordering
            // must keep the two in step.
            key = unownedRowKey(nHeld, nNeed, pPet->getOrder());
            if (soulStonesComplete(nHeld, nNeed)) ++nWhole;
        }
        keyed.emplace_back(key, pRow);
    }

    MstKingVo* pKing = MstKingLookup::getMstKingVoByKingId(TeamShared::roleInt(RoleKey::kKingId));
    // Without a king record the list has no king row. Under a genre tab the king must match that
    // genre, as the heroes do.
    if (pKing && (nFilter == kSoulStoneAll || pKing->getGenre() == nFilter)) {
        SummonPetVo* pRow = newRow();
        pRow->setMstVo(pKing);
        pRow->setSortOrder(kKingSortOrder);
        pRow->m_bMstKing = true;
        pRow->m_bHasPet = true;
        keyed.emplace_back(rankedRowKey(kKingSortOrder), pRow);
        ++nWhole;
    }

    // Rows made here have neither a hero nor a king, which is how itemCellTouched knows to ignore
    // them.
    auto addFiller = [&keyed](float fOrder, bool bSummonEntry) {
        SummonPetVo* pRow = newRow();
        pRow->setSortOrder(fOrder);
        pRow->m_bSummonEntry = bSummonEntry;
        keyed.emplace_back(rankedRowKey(fOrder), pRow);
    };
    // The summon entry starts a line of its own.
    if (nWhole % 2 == 1) addFiller(kFillerOrder, false);
    addFiller(kSummonEntryOrder, true);
    addFiller(kLastFillerOrder, false);

    // Stable, so rows with equal keys keep the order they were added in.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const std::pair<HeroRowKey, SummonPetVo*>& a, const std::pair<HeroRowKey, SummonPetVo*>& b) {
                         return heroRowBefore(a.first, b.first);
                     });
    GAME_UNITY_ID::guideUnitFirst(keyed);
    // The row references pass to the member vector here. The temporary list is dropped without
    // releasing anything.
    for (const auto& entry : keyed) m_vSummonPetList.push_back(entry.second);
    if (m_pCellView) m_pCellView->reloadData(true);
    setSummonCount();
    // Has to follow the filling of m_vSummonPetList, because the flag is worked out from those
    // rows.
    newFlag();
}

// Reads the manager and the full hero list, not the rows, so the text stays the same under every
// genre tab. With 12 heroes owned of 60 it shows 12/60.
void NewTeamPanel::setSummonCount()
{
    if (!m_pSummonCountLabel) return;
    const size_t nOwned = Singleton<PetEnlistManager>::instance()->getAllPetsRecruited().size();
    const unsigned int nAll = m_pPetOriginList ? m_pPetOriginList->count() : 0;
    m_pSummonCountLabel->setStringValue(std::to_string(nOwned) + "/" + std::to_string(nAll));
}

void NewTeamPanel::newFlag()
{
    if (!m_pNewflag) return;
    bool bFlag = Singleton<PetEnlistManager>::instance()->checkSummonPet();
    HeadIconData* pHead = HeadIconData::create();
    // One head record is refilled for each row, and the walk stops at the first unit that can be
    // raised. Unowned heroes and empty rows are skipped.
    for (SummonPetVo* pRow : m_vSummonPetList) {
        if (bFlag) break;
        // The king has no hero entry, so it is looked up as a role under the player's own id.
        if (pRow->m_bMstKing) {
            Singleton<PetEnlistManager>::instance()->changePetHeadData(pHead, playerId(), kUnitRole, 0);
        } else if (PetElementVo* pOwned = pRow->getPetVo() ? ownedEntry(pRow->getPetVo()->getId()) : nullptr) {
            Singleton<PetEnlistManager>::instance()->changePetHeadData(pHead, pOwned->pPetServerData->m_llServerId, kUnitPet, 0);
        } else {
            continue;
        }
        bFlag = pHead->getCanUpgrade();
    }
    m_pNewflag->setVisible(bFlag);
}

void NewTeamPanel::refleshData()
{
    if (Layout* pPanel = dynamic_cast<Layout*>(m_TableViewPanel)) pPanel->setClippingEnabled(true);
    if (m_pTabBar) {
        m_pTabBar->setSelectPage(kFirstTab);
        m_pTabBar->update();
    }
    // Also undoes the touch lock that itemCellTouched puts on the grid when a unit is opened.
    setTouchEnable(true);
}

// The grid, the touch box and the resource bar are switched one by one alongside the base layer.
// Each may still be null if init has not reached it.
void NewTeamPanel::setTouchEnable(bool bEnable)
{
    m_bTouchEnable = bEnable;
    CCWidgetLayer::setTouchEnable(bEnable);
    if (m_pCellView) m_pCellView->setTouchEnabled(bEnable);
    if (m_pTouchBox) m_pTouchBox->setToucheEnabled(bEnable);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
}

void NewTeamPanel::backGoodsUpdate()
{
    m_items.clear();
    if (GridBackpack* pMain = Singleton<BackpackManager>::instance()->getPackage(kPackageMain))
        pMain->getGoodsByType(kGoodsTypeItem, m_items);
    // The rows hold copies of the soul stone counts, so changed goods only show after a rebuild.
    // Going through the current tab keeps the filter.
    onSelectItem(m_pTabBar, m_nSelectedTab);
}

void NewTeamPanel::backRecruitPet(int nPetId)
{
    showAcquirePetAni(nPetId);
}

void NewTeamPanel::showAcquirePetAni(int nPetId)
{
    // The board is made on first use and kept until the destructor, so the hero id has to be set
    // again before every push.
    if (!m_pAcquireBoard) {
        m_pAcquireBoard = new AcquirePetAniBoard();
        m_pAcquireBoard->initSingleton();
    }
    m_pAcquireBoard->setAcquireNewPetId(nPetId);
    m_pAcquireBoard->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
}

void NewTeamPanel::onClickTeamHead(TeamHeadsVo* pHead)
{
    m_summonEvents.notifyInterface([pHead](IOnClickTeamSummon* pListener) { pListener->onClickTeamHeadCell(pHead); });
}

// The grid counts lines, not rows, so a half-filled last line makes it ask cellForIndex for an
// index past the last row.
unsigned int NewTeamPanel::numberOfCellsInTableView(CCTableViewEx*)
{
    return lineCountFor(static_cast<unsigned int>(m_vSummonPetList.size()));
}

Cell* NewTeamPanel::cellForIndex(CellView* pView, int nIndex)
{
    PetItemCell* pCell = dynamic_cast<PetItemCell*>(pView->dequeueCell());
    if (nIndex >= 0 && nIndex < static_cast<int>(m_vSummonPetList.size())) {
        SummonPetVo* pRow = m_vSummonPetList[nIndex];
        if (pCell)
            pCell->setData(pRow);
        else
            pCell = PetItemCell::create(pRow, m_pTouchBox);
        // A recycled cell may have been a placeholder before, so both marks are set again in
        // either branch.
        pCell->setVisible(true);
        pCell->setValid(true);
    } else {
        // With 7 rows, index 7 lands here: the grid still needs a cell, but it stays hidden and
        // its invalid mark makes taps and guide lookups pass over it.
        if (!pCell) pCell = PetItemCell::create(m_pTouchBox);
        pCell->setVisible(false);
        pCell->setValid(false);
    }
    pCell->setCellIndex(nIndex);
    return pCell;
}

void NewTeamPanel::itemCellTouched(CellView*, Cell* pCell)
{
    PetItemCell* pItem = dynamic_cast<PetItemCell*>(pCell);
    if (!pItem || !pItem->isValid() || !pItem->getRow()) return;
    // While the guide leads to a summon, the heroes' cells take no tap: the press is for the summon button.
    if (Singleton<GameGuider>::instance()->awaitsStep(GuideEvent::TeamSummon_onEnter_UIButton)) return;
    SummonPetVo* pRow = pItem->getRow();
    if (!pRow->getPetVo() && !pRow->getMstVo()) return;
    // Blocks a second tap during the bounce and the opening. The grid takes touches again after
    // setTouchEnable(true), which refleshData calls.
    if (m_pCellView) m_pCellView->setTouchEnabled(false);
    Sound::playClick();
    // The cell grows to 1.1 and shrinks back in 0.1 seconds each, so the unit opens about 0.2
    // seconds after the tap.
    pItem->runAction(CCSequence::create(CCScaleTo::create(kBounceTime, kBounceScale), CCScaleTo::create(kBounceTime, 1.0f),
                                        CCCallFuncN::create(this, callfuncN_selector(NewTeamPanel::onCellBounced)),
                                        nullptr));
}

void NewTeamPanel::onCellBounced(CCNode* pNode)
{
    PetItemCell* pItem = dynamic_cast<PetItemCell*>(pNode);
    // The row is read from the cell again after the bounce, since a reload in between may have
    // given the cell another one.
    SummonPetVo* pRow = pItem ? pItem->getRow() : nullptr;
    if (!pRow) return;
    GameNotify::postNotification(GuideEvent::NewTeamPanel_itemCellTouched_GuideHead, nullptr, nullptr);
    TeamHeadsVo* pHead = TeamHeadsVo::create();
    Team* pTeam = Singleton<Team>::instanceInit();
    if (MstKingVo* pKing = pRow->getMstVo()) {
        MstKingStarVo* pStar = MstKingLookup::getCurrentMstKingStarVo();
        // The king's base id is the model number of its current star, or 0 when there is no star
        // record.
        pHead->setBaseId(pStar ? atoi(pStar->getModel().c_str()) : 0);
        pHead->setQuality(QualityUpgradeClientTable::getQuality(TeamShared::roleInt(RoleKey::kKingQuality)));
        pHead->setIsBattle(true);
        // For the king this field carries the king's id instead of a stone count, and the id set
        // below is the player's.
        pHead->setCollectCount(TeamShared::roleInt(RoleKey::kKingId));
        pHead->setGenre(pKing->getGenre());
        pHead->setId(playerId());
        pHead->setIsRole(true);
        pTeam->onClickPetCellHead(pHead);
        return;
    }
    PetBaseAttrVo* pPet = pRow->getPetVo();
    pHead->setBaseId(pPet->getId());
    pHead->setQuality(pPet->getIdentity());
    pHead->setIsBattle(false);
    pHead->setCollectCount(pRow->getCount());
    pHead->setGenre(pPet->getGenre());
    pHead->setIsRole(false);
    // Ownership is asked of the manager again instead of trusting the row's flag, which dates from
    // the last rebuild. An owned hero passes its server id to one handler, an unowned hero passes
    // 0 to the other.
    if (PetElementVo* pOwned = ownedEntry(pPet->getId())) {
        pHead->setId(pOwned->pPetServerData->m_llServerId);
        pTeam->onClickPetCellHead(pHead);
    } else {
        pHead->setId(0);
        pTeam->onClickTeamHeadCell(pHead);
    }
}
