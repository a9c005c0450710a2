/*
 * Shows one race's monsters in a grid beside the details of the selected one. A tab change or a
 * data update runs setClassifyMonVolist to refill m_monsters and then reloads the grid, which asks
 * cellForIndex for its cells; building the selected cell also fills the detail panel. m_monsters
 * and m_nSelectedIndex are the shared state: grid, details and hire button read them, so the list
 * has to be refilled before the reload. A press on the hire button goes out through m_clickEvents.
 */
#include "GameModule/GameGoldMonster/View/IllustratedHandbook.h"

#include <algorithm>
#include <cstdlib>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/CCScrollViewEx.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameGoldMonster/View/IHCell.h"
#include "SharedModule/RecordText.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/CCTabBar.h"
#include "GameUI/Figure/GameUnit.h"
#include "GameUI/RichText/CCSymbolParser.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Monster/Illustration/Illustration_1";
}  // namespace GAME_UNITY_ID

const CCSize kCellSize(82, 90);
const CCSize kDescSize(220, 76);
const char* const kUnknownPicture = "Illustration/unkownMst.png";
const char* const kDescStyle = "[s:23 c:ccb88f]";
// The attributes a monster adds, in the order they are summed and named.
const int kAttrKeys[IllustratedHandbook::kAttrs] = {2001, 3002, 3003, 3004, 3005};

// Maps an index to a field in the order of kAttrKeys and the total labels, so the three have to
// change together. The caller keeps the index within 0 to 4.
int* sumOf(IllustratedHandbook::AttrSums& sums, int nIndex)
{
    int* pSums[IllustratedHandbook::kAttrs] = {&sums.hp, &sums.attack, &sums.magicAttack, &sums.physiDefense,
                                               &sums.magicDefense};
    return pSums[nIndex];
}

int valueOf(const IllustratedHandbook::AttrSums& sums, int nIndex)
{
    return *sumOf(const_cast<IllustratedHandbook::AttrSums&>(sums), nIndex);
}

MonsterVo* monsterOf(int nMonsterId)
{
    return Singleton<MonsterManager>::instance()->getMonsterVoVoById(nMonsterId);
}

int typeOf(int nMonsterId)
{
    MonsterVo* pMonster = monsterOf(nMonsterId);
    // A monster that is not found counts as type 0 in the sort, so the comparison needs no null
    // test of its own.
    return pMonster ? pMonster->getType() : 0;
}
}  // namespace

IllustratedHandbook::IllustratedHandbook()
{
    // init replaces this row length with kCellsPerLine before it makes the grid.
    setCellNumOfLine(5);
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this, false);
}

IllustratedHandbook::~IllustratedHandbook()
{
    // The manager may be gone by now, hence the null test; removing the listener keeps it from
    // calling a destroyed handbook.
    if (GoldMstManager* pGold = Singleton<GoldMstManager>::peekInstance())
        pGold->m_goldMstEvents.removeNotifyInterface(this);
    // The listener goes before the release, because after it the pointer may no longer be valid.
    if (m_pTabBar) m_pTabBar->m_tabBarEvent.removeNotifyInterface(this);
    CC_SAFE_RELEASE(m_pTabBar);
    CC_SAFE_RELEASE(m_pModelUnit);
}

bool IllustratedHandbook::init()
{
    if (!initWidgetLayer((GAME_UNITY_ID::kLayout + ejExtension).c_str(), nullptr, nullptr)) return false;
    Widget* pRoot = getRootUIWidget();
    Widget* pDescBox = nullptr;
    Widget* pGridBox = nullptr;
    // Fills each member from the widget of that name. The result is kept in m_bBound, which
    // showMonserDetail tests before it touches these pointers.
    m_bBound = bindWidgets(pRoot, {{"problem", m_pProblemBtn},
                                   {"name", m_pMonsterName},
                                   {"message", m_pMonsterContent},
                                   {"monster_Panel", m_pMonsterImage},
                                   {"button", m_pButton},
                                   {"hir_pic", m_pHir_pic},
                                   {"boos_view", m_pBoos_view},
                                   {"collect_count", m_pCollect_count},
                                   {"attr_text", m_pAttrBg},
                                   {"attr_add", m_pMonAttr},
                                   {"attr_pic", m_pAttrPic},
                                   {"gain_text", m_pGain_text},
                                   {"gain_message", m_pGameMessage},
                                   // The totals, in the order of the attributes.
                                   {"hp_text", m_totalLabels[0]},
                                   {"attack_text", m_totalLabels[1]},
                                   {"magic_attack_text", m_totalLabels[2]},
                                   {"physi_defense_text", m_totalLabels[3]},
                                   {"magic_defense_text", m_totalLabels[4]},
                                   {"Panel_17", pDescBox},
                                   {"cellView", pGridBox}});
    if (!m_bBound) return false;
    // The question mark answers nothing: it is not shown, so that no lit button does nothing.
    m_pProblemBtn->setVisible(false);
    m_pProblemBtn->setTouchEnabled(false);
    // m_nCurrentTab is still 0 here, so this leaves the list empty and only writes the collected
    // count.
    setClassifyMonVolist();

    m_pDescView = CCScrollViewEx::create(kDescSize);
    m_pDescView->setAnchorPoint(CCPointZero);
    m_pDescView->setDirection(kCCScrollViewDirectionExVertical);
    m_pDescView->setDelegate(this);
    m_pDescView->setTouchEnabled(true);
    pDescBox->addNode(m_pDescView);

    setCellNumOfLine(kCellsPerLine);
    setCellSize(kCellSize);
    m_pCellView = CellView::create(this, pGridBox->getSize());
    m_pCellView->setAnchorPoint(CCPointZero);
    m_pCellView->setDelegate(this);
    m_pCellView->setDirection(kCCScrollViewDirectionExVertical);
    m_pCellView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pCellView->setTouchEnabled(true);
    pGridBox->addNode(m_pCellView);

    m_pTabBar = CCTabBarText::create("", pRoot, "human", "demon", "animal", "hell", "active", nullptr);
    m_pTabBar->setDefaultIcon("tab_select.png", "tab_default.png");
    m_pTabBar->setTextUI("humanText", "demonText", "animalText", "hellText", "activeText", nullptr);
    m_pTabBar->setTextUIColor(gDarkYellow, gTabGrayYellow);
    // This reference is the handbook's own and is given back in the destructor.
    m_pTabBar->retain();
    m_pTabBar->update();
    // Called directly to fill the first race's list and grid; the listener is added afterwards, so
    // this first selection does not depend on the bar.
    onSelectItem(nullptr, 1);
    m_pTabBar->m_tabBarEvent.addNotifyInterface(this, false);
    m_nCurrentTab = 1;
    // setAttrCount adds to m_totals, so the sums must be zero before it runs.
    m_totals = AttrSums();
    setAttrCount();
    // The handbook covers the window's content area: a touch none of its controls takes stops here.
    m_bClaimTouches = true;
    setTouchEnabled(true);
    return true;
}

void IllustratedHandbook::onEnter()
{
    CCAutoUILayer::onEnter();
    GameNotify::postNotification(GuideEvent::IllustratedHandbook_onEnter_UIButton,
                                 m_pButton ? m_pButton->getVirtualRenderer() : nullptr, nullptr);
}

void IllustratedHandbook::setClassifyMonVolist()
{
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    m_monsters.clear();
    // A tab outside 1 to 5 leaves the list empty; the count below does not depend on the tab.
    if (m_nCurrentTab >= 1 && m_nCurrentTab <= kRaces) pGold->getMstStoresByRace(m_nCurrentTab, m_monsters);
    // Stable, so that monsters of one type keep the order in which the manager gave them.
    std::stable_sort(m_monsters.begin(), m_monsters.end(), [](const MstStoreVo& a, const MstStoreVo& b) {
        return typeOf(a.m_nMonsterId) < typeOf(b.m_nMonsterId);
    });
    if (m_pCollect_count)
        m_pCollect_count->setText(std::to_string(pGold->getCollectCount()) + "/" + std::to_string(pGold->getTotalCount()));
}

void IllustratedHandbook::reloadData(bool bResetOffset)
{
    if (m_pCellView) m_pCellView->reloadData(bResetOffset);
}

void IllustratedHandbook::AttrSplit(const std::string& strText, AttrSums& sums)
{
    // For "2001_50|3002_7" the outer split gives two entries; the first adds 50 to hp and the
    // second 7 to attack. Sums are added to, not replaced, so a caller can accumulate over
    // monsters or pass zeroed sums for a single one.
    Utils::StringDeque entries;
    Utils::split(strText, "|", entries, true);
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        int nKey = 0;
        int nValue = 0;
        // One failing part drops only this entry, and the rest of the text is still read.
        if (parts.size() != 2 || !RecordText::readInt(parts[0], nKey) || !RecordText::readInt(parts[1], nValue)) {
            CCLog("IllustratedHandbook: attribute entry \"%s\" is not key_value; skipped", strEntry.c_str());
            continue;
        }
        for (int i = 0; i < kAttrs; ++i)
            if (kAttrKeys[i] == nKey) *sumOf(sums, i) += nValue;
    }
}

std::string IllustratedHandbook::attrAppend(const AttrSums& sums)
{
    std::string strText;
    for (int i = 0; i < kAttrs; ++i) {
        const int nValue = valueOf(sums, i);
        // With hp 50, attack 0 and magicAttack 7, only the first and third get a name and value;
        // the trailing spaces keep them apart on the one line.
        if (nValue < 1) continue;
        strText += Singleton<LocalString>::instance()->getAttribuiteName(kAttrKeys[i]);
        strText += "+" + std::to_string(nValue) + "   ";
    }
    return strText;
}

void IllustratedHandbook::setAttrCount()
{
    // The stored monsters are those the handbook lists as collected.
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    // Walks the five races, not just the open tab, because the totals cover the whole collection.
    for (int nRace = 1; nRace <= kRaces; ++nRace) {
        std::vector<MstStoreVo> entries;
        pGold->getMstStoresByRace(nRace, entries);
        for (const MstStoreVo& entry : entries) {
            if (!entry.m_bCollected) continue;
            if (MonsterVo* pMonster = monsterOf(entry.m_nMonsterId)) AttrSplit(pMonster->getAttrAdd(), m_totals);
        }
    }
    for (int i = 0; i < kAttrs; ++i) m_totalLabels[i]->setText(std::to_string(valueOf(m_totals, i)));
}

unsigned int IllustratedHandbook::numberOfCellsInTableView(CCTableViewEx*)
{
    return lineCountFor(static_cast<unsigned int>(m_monsters.size()));
}

Cell* IllustratedHandbook::cellForIndex(CellView*, int nIndex)
{
    IHCell* pCell = IHCell::create();
    pCell->setContentSize(kCellSize);
    // Places past the end of the list get a bare cell of the normal size with no index set.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_monsters.size())) return pCell;
    pCell->setCellIndex(nIndex);
    pCell->createMonster(m_monsters[nIndex]);
    // createMonster leaves the cell unlit, so the selected one is lit after it. Filling the
    // details here means that building this cell in a reload refreshes them without a separate
    // call.
    if (nIndex == m_nSelectedIndex) {
        if (m_pSelectedCell && m_pSelectedCell != pCell) m_pSelectedCell->unselected();
        pCell->selected();
        m_pSelectedCell = pCell;
        showMonserDetail(nIndex);
    }
    return pCell;
}

void IllustratedHandbook::itemCellTouched(CellView*, Cell* pTouched)
{
    IHCell* pCell = dynamic_cast<IHCell*>(pTouched);
    if (!pCell || pCell->getCellIndex() >= static_cast<int>(m_monsters.size())) return;
    pCell->hideNewMark();
    // The index is stored as well as the cell, because a reload makes new cells and cellForIndex
    // finds the selected one by index.
    m_nSelectedIndex = pCell->getCellIndex();
    if (m_pSelectedCell && m_pSelectedCell != pCell) m_pSelectedCell->unselected();
    pCell->selected();
    m_pSelectedCell = pCell;
    showMonserDetail(m_nSelectedIndex);
}

void IllustratedHandbook::showMonserDetail(int nIndex)
{
    if (!m_bBound || nIndex < 0 || nIndex >= static_cast<int>(m_monsters.size())) return;
    const MstStoreVo& entry = m_monsters[nIndex];
    MonsterVo* pMonster = monsterOf(entry.m_nMonsterId);
    // The old figure leaves the panel before the handbook drops its own reference. The pointer
    // becomes null, so getFigure() gives null when an uncollected monster is shown.
    m_pMonsterImage->removeAllNodes();
    CC_SAFE_RELEASE_NULL(m_pModelUnit);
    if (entry.m_bCollected && pMonster) {
        m_pModelUnit = GameUnit::create();
        CC_SAFE_RETAIN(m_pModelUnit);
        if (m_pModelUnit) {
            m_pModelUnit->loadSkin(monsterSkinPath, pMonster->getModel());
            m_pModelUnit->setPosition(ccp(m_pMonsterImage->getSize().width / 2, 0));
            m_pMonsterImage->addNode(m_pModelUnit);
        }
        m_pMonsterName->setText(pMonster->getName());
    } else {
        // An uncollected monster gets the unknown picture and an empty name, though its
        // description and boss mark below still come from the table.
        if (CCSprite* pUnknown = CCSprite::createWithSpriteFrameName(kUnknownPicture)) {
            pUnknown->setAnchorPoint(ccp(0.5f, 0));
            pUnknown->setPosition(ccp(m_pMonsterImage->getSize().width / 2, 0));
            m_pMonsterImage->addNode(pUnknown);
        } else {
            CCLog("IllustratedHandbook: the frame %s is not loaded", kUnknownPicture);
        }
        m_pMonsterName->setText("");
    }

    CCSymbolParser parser;
    CCNode* pText = pMonster ? parser.parseSymbolFromString((kDescStyle + pMonster->getDesc()).c_str(),
                                                            static_cast<int>(kDescSize.width), nullptr, false)
                             : nullptr;
    // The scroll view is given an empty node when there is no text, which also replaces the
    // previous monster's description.
    if (!pText) pText = CCNode::create();
    m_pDescView->setContainer(pText);
    m_pDescView->updateInset();
    // Lines the top of the text up with the top of the view: text 100 high gives 76 - 100 = -24,
    // and text 40 high gives 36.
    m_pDescView->setContentOffset(ccp(0, kDescSize.height - pText->getContentSize().height), false);

    m_pBoos_view->setVisible(pMonster && pMonster->getType() == MonsterVo::kTypeBoss);
    // Cleared first because AttrSplit adds; otherwise the previous monster's bonus would be
    // counted in.
    m_shownSums = AttrSums();
    if (pMonster) AttrSplit(pMonster->getAttrAdd(), m_shownSums);
    m_pMonAttr->setText(attrAppend(m_shownSums));
    m_pAttrBg->setVisible(entry.m_bCollected);

    m_pButton->setTitleText(Singleton<LocalString>::instance()->getStringByKey("12_hire"));
    m_pHir_pic->setVisible(false);
    // Three cases: a hired monster shows the mark in place of the button, a collected one gets a
    // live button, and an uncollected one a visible but dimmed button that takes no touch.
    if (entry.m_bCollected && entry.m_bStoredB) {
        m_pButton->setTouchEnabled(false);
        m_pButton->setBright(false);
        m_pButton->setVisible(false);
        m_pHir_pic->setVisible(true);
    } else if (entry.m_bCollected) {
        m_pButton->setTag(kHireTag);
        m_pButton->setTouchEnabled(true);
        m_pButton->setBright(true);
        m_pButton->setVisible(true);
        m_pButton->addTouchEventListener(this, toucheventselector(IllustratedHandbook::btnCallBack));
    } else {
        m_pButton->setTouchEnabled(false);
        m_pButton->setBright(false);
        m_pButton->setVisible(true);
    }
}

void IllustratedHandbook::btnCallBack(CCObject* pSender, TouchEventType type)
{
    Widget* pButton = dynamic_cast<Widget*>(pSender);
    if (type != TOUCH_EVENT_ENDED || !pButton || pButton->getTag() != kHireTag) return;
    if (m_nSelectedIndex < 0 || m_nSelectedIndex >= static_cast<int>(m_monsters.size())) return;
    // The id is copied out of the list, so the listeners get the right monster even if one of them
    // causes m_monsters to be refilled.
    const int nMonsterId = m_monsters[m_nSelectedIndex].m_nMonsterId;
    m_clickEvents.notifyInterface(
        [nMonsterId](IClickIllUstrate* pListener) { pListener->onClickCallback(0, nMonsterId, 0); });
}

void IllustratedHandbook::onSelectItem(CCTabBar*, int nIndex)
{
    Sound::play(Sound::kTab);
    m_nSelectedIndex = 0;
    // An index outside 1 to 5 keeps the current race, but the list is still refilled and the
    // selection goes back to the first monster.
    if (nIndex >= 1 && nIndex <= kRaces) m_nCurrentTab = nIndex;
    setClassifyMonVolist();
    // Cleared before the reload, so that cellForIndex does not call unselected() on a cell of the
    // previous list.
    m_pSelectedCell = nullptr;
    reloadData(true);
}

void IllustratedHandbook::updateMstStone()
{
    // The tab and the selected index stay; the list is refilled first because the grid reads it
    // during the reload.
    setClassifyMonVolist();
    reloadData(true);
}
