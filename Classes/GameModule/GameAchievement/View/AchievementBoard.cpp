/*
 * Builds and refreshes the achievement window: one tab with the hero heads by race and the reward
 * steps of the selected hero, the other with the combinations. init creates the widgets, scroll
 * views and race lists; onEnter then joins the manager's events, picks a hero and asks the server
 * for the state. The manager's events drive the later updates of counts, dots, head covers and
 * tables. A tap on the race column goes from RaceScroll to the board and on to the race lists, and
 * a hit reloads the reward cells. Progress and the selected hero are held by the manager, not
 * here.
 */
#include "GameModule/GameAchievement/View/AchievementBoard.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCAlignNode.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameData/TableNames.h"
#include "GameModule/GameAchievement/AchievementModel.h"
#include "GameModule/GameAchievement/View/CombinationElement.h"
#include "GameModule/GameAchievement/View/RaceTypeListComp.h"
#include "GameModule/GameAchievement/View/RewardElement.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/GainRewarAct.h"
#include "GameUI/Component/GameResBar.h"
#include "UILabel.h"
#include "UIWidget.h"
#include "ccCreateHelpers.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const AchievementBoard::kLayoutFile = "AchievementBoard/TeamAchievementView.ExportJson";

namespace {
const float kRewardCellWidth = 304;
const float kRewardCellHeight = 128;
const float kCombinationCellWidth = 830;
const float kCombinationCellHeight = 200;
const float kRacePadding = 10;
// The height of the race area's window.
const float kRaceWindow = 410;
// Holds only until onEnter works out the offset from the real content height.
const float kRaceStartOffset = -1435;
const int kRewardCells = 2;
const char* const kAchievementBox = "box_achievement";
const char* const kAssociationBox = "box_association";

// A new cell of the class, null when its layout fails.
template <class Cell>
Cell* makeCell()
{
    Cell* pCell = new Cell();
    // The cell goes to the autorelease pool before init, so one whose layout fails is freed with
    // the pool and the null return leaks nothing.
    pCell->autorelease();
    return pCell->init() ? pCell : nullptr;
}

void clipTouches(Widget* pWidget)
{
    pWidget->setNeedTouchClip(true);
}

// The race column's list, offered touches by the scene's router as drawn: it scrolls as lists do, and
// hands the taps it takes to the heads it holds (a tap that begins and ends on one head selects it).
class RaceScroll : public CCScrollViewEx
{
public:
    using Began = std::function<void(const CCPoint&)>;
    using Ended = std::function<void(const CCPoint&)>;

    static RaceScroll* create(const CCSize& size, CCNode* pContainer, Began began, Ended ended)
    {
        RaceScroll* pScroll = new RaceScroll();
        pScroll->m_began = std::move(began);
        pScroll->m_ended = std::move(ended);
        return ccAutoreleaseOrDelete(pScroll, pScroll->initWithViewSize(size, pContainer));
    }

    bool ccTouchBegan(CCTouch* pTouch, CCEvent* pEvent) override
    {
        // Touches the scroll view turns down never reach the heads, and returning false here also
        // means that no end of the touch follows.
        if (!CCScrollViewEx::ccTouchBegan(pTouch, pEvent)) return false;
        m_began(pTouch->getLocation());
        return true;
    }

    void ccTouchEnded(CCTouch* pTouch, CCEvent* pEvent) override
    {
        m_ended(pTouch->getLocation());
        CCScrollViewEx::ccTouchEnded(pTouch, pEvent);
    }

private:
    Began m_began;
    Ended m_ended;
};
}  // namespace

CCSize CombinationDataSource::cellSizeForTable(CCTableViewEx*)
{
    return CCSize(kCombinationCellWidth, kCombinationCellHeight);
}

unsigned int CombinationDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(combinationsByDescendingId().size());
}

// Both the cell count and the cell contents come from this order, so an index means the same row
// in both. With ids 1, 2 and 3, cell 0 shows combination 3. The row objects are the table's; the
// vector only points at them.
std::vector<PetCombinationVo*> CombinationDataSource::combinationsByDescendingId()
{
    std::vector<PetCombinationVo*> rows;
    forEachGameRecord<PetCombinationVo>(PetCombinationConfig, [&rows](PetCombinationVo* pRow) { rows.push_back(pRow); });
    std::stable_sort(rows.begin(), rows.end(),
                     [](PetCombinationVo* pLeft, PetCombinationVo* pRight) { return pLeft->getId() > pRight->getId(); });
    return rows;
}

CCTableViewCell* CombinationDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    const std::vector<PetCombinationVo*> rows = combinationsByDescendingId();
    // With no cell free for reuse the cast gives null and a new one is made. A reused cell still
    // shows its former row until setCombinationDetail fills it again.
    CombinationElement* pCell = dynamic_cast<CombinationElement*>(pTable->dequeueCell());
    if (!pCell) pCell = makeCell<CombinationElement>();
    // The table view needs a cell for each index it asks for, so a failed layout or an index past
    // the end gets a blank cell instead of null.
    if (!pCell || nIndex >= rows.size()) return CCTableViewCell::create();
    pCell->setCombinationDetail(rows[nIndex], rows[nIndex]->getId());
    pCell->checkReceiveReward();
    return pCell;
}

AchievementBoard::AchievementBoard() = default;

AchievementBoard::~AchievementBoard()
{
    // The heads in the module's map are this board's.
    if (AchievementManager* pModule = Singleton<AchievementManager>::peekInstance()) pModule->getPetHeadList().clear();
    // These balance the three retains made in init; the macro passes over a null pointer.
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pBoxSwitch);
    CC_SAFE_RELEASE(m_pRaceContainer);
}

bool AchievementBoard::bindWidgets()
{
    Widget* pRoot = getRootUIWidget();
    // The leading :: is needed because this method hides the free function of the same name.
    return ::bindWidgets(pRoot, {{"race_table", m_pBoxScroll},
                                 {"task_table", m_pRewardTable},
                                 {kAssociationBox, m_pBoxCombination},
                                 {"space_res_panel", m_pBoxRes},
                                 {"teamCount", m_pPetCountLabel},
                                 {"crystalCount", m_pCrystalCount},
                                 {"achievementNew", m_pAchievementNew},
                                 {"combinationNew", m_pCombinationNew}});
}

bool AchievementBoard::init()
{
    // Everything below uses the bound widgets without further checks, so a failed layout or a
    // missing widget has to end init here.
    if (!initWidgetLayer(kLayoutFile, nullptr, nullptr) || !bindWidgets()) return false;
    Widget* pRoot = getRootUIWidget();
    m_pTabBar = CCTabBarText::create("", pRoot, "tab1", "tab2", nullptr);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("txt1", "txt2", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    // create hands out an autoreleased object; the retain keeps it alive beyond this frame until
    // the destructor releases it. The same holds for the box switch and the race container.
    m_pTabBar->retain();
    m_pTabBar->update();
    // From here on a change of tab arrives in onSelectItem.
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this);

    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByRoot(pRoot, kAchievementBox);
    m_pBoxSwitch->registerUIWidgetByRoot(pRoot, kAssociationBox);
    m_pBoxSwitch->switchToWidgetByName(kAchievementBox);

    clipTouches(m_pBoxScroll);
    m_pRaceContainer = CCAlignNode::create();
    m_pRaceContainer->retain();
    m_pRaceContainer->setTouchRouteEnabled(true);
    m_pRaceScroll = RaceScroll::create(
        m_pBoxScroll->getSize(), m_pRaceContainer, [this](const CCPoint& point) { onRaceTouchBegan(point); },
        [this](const CCPoint& point) { onRaceTouchEnded(point); });
    m_pRaceScroll->setDelegate(this);
    m_pRaceScroll->setTouchEnabled(true);
    m_pRaceScroll->setAnchorPoint(CCPointZero);
    m_pRaceScroll->setContentOffset(ccp(0, kRaceStartOffset), false);
    m_pRaceScroll->updateInset();
    m_pBoxScroll->addNode(m_pRaceScroll);
    m_pRaceScroll->setDirection(kCCScrollViewDirectionExVertical);

    clipTouches(m_pRewardTable);
    // Cell 0 the quality steps, cell 1 the gain: star steps have no cell here.
    m_rewardSource.getItems() = {kRewardCells, kRewardCells - 1};
    // The items 2 and 1 are the values of RewardOrderVo::kQuality and kGain and reach
    // setRewardDetail as nStep. The first callback fills a cell, new or reused; the second makes
    // one.
    m_rewardSource.setup(CCSize(kRewardCellWidth, kRewardCellHeight),
                         [](RewardElement* pCell, int nStep, unsigned int) { pCell->setRewardDetail(nStep); },
                         [] { return makeCell<RewardElement>(); });
    m_pRewardTableView = CCTableViewEx::create(&m_rewardSource, m_pRewardTable->getSize());
    m_pRewardTableView->setDelegate(this);
    m_pRewardTableView->setContentOffset(CCPointZero, false);
    m_pRewardTable->addNode(m_pRewardTableView);

    clipTouches(m_pBoxCombination);
    m_pCombinationTable = CCTableViewEx::create(&m_combinationSource, m_pBoxCombination->getSize());
    m_pCombinationTable->setDelegate(this);
    m_pCombinationTable->setContentOffset(CCPointZero, false);
    m_pBoxCombination->addNode(m_pCombinationTable);

    // The crystal box only.
    if (GameResBar* pResBar = GameResBar::create(ResBarBoxes().crystal())) {
        pResBar->setAnchorPoint(CCPointZero);
        m_pBoxRes->addNode(pResBar);
    }
    // Runs last because it fills the race container created above.
    refreshAchievement();
    return true;
}

void AchievementBoard::refreshAchievement()
{
    // m_raceLists and the manager's head map hold bare pointers to nodes of the old column. Both
    // are emptied along with it, so that nothing reaches a removed node while the new lists are
    // built.
    m_raceLists.clear();
    m_pRaceContainer->removeAllChildren();
    Singleton<AchievementManager>::instance()->getPetHeadList().clear();
    int nIndex = 1;
    forEachGameRecord<PetRaceVo>(PetRaceConfig, [this, &nIndex](PetRaceVo* pRace) {
        RaceTypeListComp* pList = new RaceTypeListComp();
        pList->autorelease();
        // Skips just this section. The number is raised only for a list that was set up, so the
        // sections stay numbered without gaps: if the second of three fails, the third gets 2.
        if (!pList->init()) return;
        pList->setRaceType(pRace, nIndex++);
        // The column lines its sections up by their middles.
        pList->setAnchorPoint(ccp(0.5f, 0.5f));
        m_pRaceContainer->addChild(pList);
        m_raceLists.push_back(pList);
    });
    // The sections are placed only after all of them are in the container, since each position
    // depends on the heights of the others.
    m_pRaceContainer->alignItemsVerticallyWithPadding(kRacePadding, false);
}

void AchievementBoard::onEnter()
{
    CCAutoUILayer::onEnter();
    // The board must be listening before the state is requested below, or the reply would not
    // refresh it.
    Singleton<AchievementManager>::instance()->m_achievementEvents.addNotifyInterface(this);
    checkTabNewState();
    countPetNum();
    // Picks a hero before the reply arrives, so the reward cells have a selection to show when the
    // reply reloads them.
    setFirstChoicePet();
    Singleton<AchievementManager>::instance()->reqSendGetPetAchievements();
    m_pTabBar->setSelectPage(1);
    // Offset 0 shows the bottom of the column, because y grows upward. With a content height of
    // 1000 the offset becomes -(1000 - 410) = -590, which brings the first section into view.
    const int nTop = static_cast<int>(m_pRaceContainer->getContentSize().height - kRaceWindow);
    m_pRaceScroll->setContentOffset(ccp(0, -nTop), false);
}

void AchievementBoard::onExit()
{
    m_pRaceScroll->setContentOffset(CCPointZero, false);
    // Pairs with the registration in onEnter, so a board off the stage is not called. What it
    // misses is made good by the request sent on the next onEnter.
    if (AchievementManager* pModule = Singleton<AchievementManager>::peekInstance())
        pModule->m_achievementEvents.removeNotifyInterface(this);
    CCAutoUILayer::onExit();
}

// Each tab has its own dot, so both checks run independently, unlike the single home dot in
// reportHomeDots.
void AchievementBoard::checkTabNewState()
{
    m_pAchievementNew->setVisible(Singleton<AchievementManager>::instance()->checkNewReward());
    m_pCombinationNew->setVisible(Singleton<AchievementManager>::instance()->checkNewConbination());
}

// Shows owned against collectable heroes, for example "12/80"; the second number is the row count
// of the gain reward table.
void AchievementBoard::countPetNum()
{
    const std::size_t nOwned = Singleton<AchievementManager>::instance()->getPetRecruited().size();
    std::size_t nTotal = 0;
    forEachGameRecord<PetGainVo>(PetGainRewardConfig, [&nTotal](PetGainVo*) { ++nTotal; });
    m_pPetCountLabel->setText(std::to_string(nOwned) + "/" + std::to_string(nTotal));
}

// The most crystal the board can give. Each hero has its own gain reward, but every hero can earn
// the whole quality chain, hence the product. With 3 heroes gaining 10 each, quality rows adding
// up to 60 and combinations to 100, the result is 30 + 3 * 60 + 100 = 310. Star rewards are left
// out, as the board has no cell for them.
int AchievementBoard::totalCrystal()
{
    int nGain = 0;
    int nHeroes = 0;
    forEachGameRecord<PetGainVo>(PetGainRewardConfig, [&](PetGainVo* pRow) {
        nGain += parseAchievementReward(pRow->getReward()).nAmount;
        ++nHeroes;
    });
    int nQuality = 0;
    forEachGameRecord<PetUpQualityRewardVo>(PetUpQualityRewardConfig, [&nQuality](PetUpQualityRewardVo* pRow) {
        nQuality += parseAchievementReward(pRow->getReward()).nAmount;
    });
    int nAssociation = 0;
    forEachGameRecord<PetAssociationRewardVo>(PetAssociationRewardConfig, [&nAssociation](PetAssociationRewardVo* pRow) {
        nAssociation += parseAchievementReward(pRow->getReward()).nAmount;
    });
    return nGain + nHeroes * nQuality + nAssociation;
}

void AchievementBoard::countCrystalNum()
{
    // The received part already includes claims still waiting for their answer, because the
    // manager adds a claim's crystal when it is sent.
    m_pCrystalCount->setText(std::to_string(Singleton<AchievementManager>::instance()->getReceiveCrystalTotal()) + "/" +
                             std::to_string(totalCrystal()));
}

// Selects the first hero, in sortRacePet order, of race 1; race 2 is tried only when race 1 has no
// rows.
void AchievementBoard::setFirstChoicePet()
{
    std::vector<PetGainVo*> pets;
    for (int nRace : {1, 2}) {
        forEachGameRecord<PetGainVo>(PetGainRewardConfig, [&pets, nRace](PetGainVo* pRow) {
            if (pRow->getPetRace() == nRace) pets.push_back(pRow);
        });
        if (!pets.empty()) break;
    }
    // Without a hero of either race the selection stays as it is.
    if (pets.empty()) return;
    std::sort(pets.begin(), pets.end(), sortRacePet);
    Singleton<AchievementManager>::instance()->setSelectPetId(pets.front()->getPetId());
}

void AchievementBoard::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    if (nIndex == 1) {
        m_pBoxSwitch->switchToWidgetByName(kAchievementBox);
        return;
    }
    m_pBoxSwitch->switchToWidgetByName(kAssociationBox);
    // The combination table is rebuilt each time its tab opens, so it shows the claims and heroes
    // as they stand at that moment.
    m_pCombinationTable->reloadData(true);
}

void AchievementBoard::onRaceTouchBegan(const CCPoint& point)
{
    // Heads are hit only where the race area shows them, and only on its tab.
    if (m_pTabBar->getCurrentSelectedIndex() != 1 || !Utils::isHitUIWidgetTarget(m_pBoxScroll, point)) return;
    // The first list that takes the touch ends the search, so one touch begins on at most one
    // section.
    for (RaceTypeListComp* pList : m_raceLists)
        if (pList->isOnhitBegan(point)) return;
}

void AchievementBoard::onRaceTouchEnded(const CCPoint& point)
{
    // The heads are hit by the board's own code rather than as widgets, so the touch lock has to
    // be checked here.
    if (!m_bTouchEnable) return;
    // The lists are asked in turn whether the tap ended on one of their heads. Only a hit plays
    // the click and reloads the rewards; a drag that ends elsewhere changes nothing.
    for (RaceTypeListComp* pList : m_raceLists) {
        if (pList->isOnhitEnd(point)) {
            Sound::playClick();
            reloadRewards();
            return;
        }
    }
}

void AchievementBoard::setTouchEnable(bool bEnable)
{
    CCWidgetLayer::setTouchEnable(bEnable);
    // Kept besides the base class's own handling because onRaceTouchEnded reads it.
    m_bTouchEnable = bEnable;
}

void AchievementBoard::reloadRewards()
{
    m_pRewardTableView->reloadData(true);
}

// The dots, count and covers are brought up to date before the reward window opens. The manager
// has set the gain crystal by the time it sends this event, so showReceiveAction shows the amount
// of the accepted claim.
void AchievementBoard::onReceiveAchievements()
{
    checkTabNewState();
    countCrystalNum();
    for (RaceTypeListComp* pList : m_raceLists) pList->refreshCoverState();
    showReceiveAction();
    reloadRewards();
}

// The whole state may have changed, also after an undone claim, so both tabs are refreshed. No
// reward window opens, since the event does not stand for a claim.
void AchievementBoard::onUpdatePetAchievementsList()
{
    countCrystalNum();
    for (RaceTypeListComp* pList : m_raceLists) pList->refreshCoverState();
    checkTabNewState();
    reloadRewards();
    m_pCombinationTable->reloadData(true);
}

// A combination claim changes no hero's steps, so the head covers and the reward cells are left
// alone.
void AchievementBoard::onUpdateCombinationList()
{
    countCrystalNum();
    checkTabNewState();
    showReceiveAction();
}

// Shows the crystal of the last accepted claim as a single reward. The amount comes from the
// manager's gain crystal, not from the event, which carries none.
void AchievementBoard::showReceiveAction()
{
    std::vector<CRewardVo> rewards;
    rewards.push_back(CRewardVo(RewardManager::getBaseIdByKind(kRewardCrystal, 0), kRewardCrystal,
                                Singleton<AchievementManager>::instance()->getGainCrystalNum()));
    // Works on the list itself, so it must run before the list is handed to the reward window.
    Singleton<RewardManager>::instance()->changeRewardBasedId(rewards);
    GainRewarAct* pAct = GainRewarAct::create();
    pAct->init();
    pAct->setRewardInfo(rewards);
    // The window is pushed last, when it already has its rewards to show.
    pAct->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
}
