/*
 * Fills the rows of the ranking table. The data source reuses a cell the table hands back or
 * creates one, then showRank loads the record from RankManager and draws it. A display method
 * chosen by tab sets captions and values, and then come the rank badge with the head, the reward,
 * the own-row light and the value labels. Since cells are reused, these steps must hide what does
 * not apply as well as show what does. A cell works only once its widgets are bound.
 */
#include "GameModule/GameRanking/View/RankingElement.h"

#include <ctime>

#include "CCConsole.h"
#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/RetainInto.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameMstKing/MstKingLookup.h"
#include "GameModule/GameOtherPlayer/ViewOtherPlayerManager.h"
#include "GameModule/GameRanking/RankManager.h"
#include "GameModule/GameRanking/RankingModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/CocoStudioUI/TouchBox.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/Head.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "UIButton.h"
#include "UILabel.h"
#include "UILabelAtlas.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"
#include "GameUI/CommonUI/RowLabel.h"
#include "GameModule/GameRanking/View/RankingViewShared.h"

const char* const ArenaRankingCell::kLayoutFile = "Arena/RankingListItem.ExportJson";

namespace {
const float kRowWidth = 830;
const float kRowHeight = 125;
// Ranks below this wear a crown.
const int kCrownedRanks = 4;
// Reward types 0 and 1 are goods whose id a reward pair does not carry: their count shows without icon.
const int kFirstResourceType = 2;

// Pads a single digit with a zero: 7 becomes "07" and 12 stays "12".
std::string twoDigits(int nValue)
{
    return (nValue < 10 ? "0" : "") + std::to_string(nValue);
}

// Drops the milliseconds, as time_t counts whole seconds here, and converts to the device's time
// zone. localtime_r writes into the local struct, so no shared buffer is involved.
std::tm localTimeOf(long long llMilliseconds)
{
    const std::time_t seconds = static_cast<std::time_t>(llMilliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

// While no role is loaded no row counts as the player's own.
bool isOwnPlayer(long long llPlayerId)
{
    RoleDataEntry* pRole = Singleton<RoleManager>::instance()->getHero();
    return pRole && pRole->getLongAttribute(RoleKey::kPlayerId) == llPlayerId;
}

RankingWidgetLayer* RankingWidgetLayer::create(const char* pszFile, CCObject* pTarget, SEL_InitButtonEvent selector)
{
    return createLayer<RankingWidgetLayer>(pszFile, pTarget, selector);
}

void RankingWidgetLayer::layoutUI()
{
    CCWidgetLayer::layoutUI();
    setTouchEnabled(false);
}

CCSize RankingListDataSource::cellSizeForTable(CCTableViewEx*)
{
    return CCSize(kRowWidth, kRowHeight);
}

unsigned int RankingListDataSource::numberOfCellsInTableView(CCTableViewEx*)
{
    return static_cast<unsigned int>(m_ranks.size());
}

// Counts from the other end of the list: among ranks 1 to 10 an entry of 10 gives 1 and an entry
// of 1 gives 10. This relies on the ranks running from 1 to the row count without a gap.
int RankingListDataSource::rankAt(unsigned int nIndex) const
{
    const int nRows = static_cast<int>(m_ranks.size());
    const int nListed = nIndex < m_ranks.size() ? m_ranks[nIndex] : 0;
    return nRows - nListed + 1;
}

CCTableViewCell* RankingListDataSource::tableCellAtIndex(CCTableViewEx* pTable, unsigned int nIndex)
{
    // The cast gives null both when the table has no cell to reuse and when it returns one of the
    // plain empty cells made below; either way a new row is tried.
    ArenaRankingCell* pCell = dynamic_cast<ArenaRankingCell*>(pTable->dequeueCell());
    if (!pCell) pCell = ArenaRankingCell::create(m_pTouchBox);
    // A row without its layout still takes its place in the table, empty.
    if (!pCell) return CCTableViewCell::create();
    pCell->showRank(Singleton<RankManager>::instance()->gettabId(), rankAt(nIndex));
    return pCell;
}

ArenaRankingCell::~ArenaRankingCell()
{
    // Gives back the reference setElement took on the record shown last.
    CC_SAFE_RELEASE(m_pElement);
}

ArenaRankingCell* ArenaRankingCell::create(TouchBox* pTouchBox)
{
    ArenaRankingCell* pCell = createOn<ArenaRankingCell>(pTouchBox);
    // m_bBound is set as the last step of initContentChildren, so null here means the layout did
    // not load or a widget was missing or of the wrong kind.
    return pCell->m_bBound ? pCell : nullptr;
}

void ArenaRankingCell::initContentChildren()
{
    m_pWidgetLayer =
        RankingWidgetLayer::create(kLayoutFile, this, initbuttoneventselector(ArenaRankingCell::initButtonEvents));
    addChild(m_pWidgetLayer);
    m_pWidgetLayer->setTouchEnable(false);
    // Leaving here keeps m_bBound false and the row out of the touch box, and create then returns
    // null.
    if (!m_pWidgetLayer->getRootUIWidget() || !bindWidgets()) return;
    if (m_pTouchBox) m_pTouchBox->addWidget(m_pWidgetLayer->getRootUIWidget());
    m_bBound = true;
}

// Works in two steps: it finds each widget by name, then casts the labels to their own kinds. The
// labels go through local pointers because a Widget** cannot point at a Label* or LabelAtlas*
// member. The display methods use these members without null checks, so a single failure makes the
// whole cell unusable.
bool ArenaRankingCell::bindWidgets()
{
    Widget* pRoot = m_pWidgetLayer->getRootUIWidget();
    struct Binding
    {
        const char* pszName;
        const char* pszMember;
        Widget** ppWidget;
    };
    Widget* pVipName = nullptr;
    Widget* pOnlyName = nullptr;
    Widget* pRankNum = nullptr;
    Widget* pVipNum = nullptr;
    Widget* pTotalLv = nullptr;
    Widget* pDamageNum = nullptr;
    Widget* pPlayerLv = nullptr;
    Widget* pZhanli = nullptr;
    Widget* pFinishDate = nullptr;
    Widget* pFinishTime = nullptr;
    Widget* pRewardNum = nullptr;
    Widget* pRewardNumTwo = nullptr;
    const Binding bindings[] = {
        {"vip_name", "m_pVipName", &pVipName},
        {"only_name", "m_pOnlyName", &pOnlyName},
        {"rankingNum", "m_pRankNum", &pRankNum},
        {"ranking", "m_pRankImg", &m_pRankImg},
        {"ranking2", "m_pRankSecond", &m_pRankSecond},
        {"ranking3", "m_pRankThird", &m_pRankThird},
        {"Image_vip", "m_pVipImg", &m_pVipImg},
        {"vip_count", "m_pVipNum", &pVipNum},
        {"total_lv", "m_pTotalText", &m_pTotalText},
        {"lv_num", "m_pTotalLv", &pTotalLv},
        {"total_damage", "m_pDamageText", &m_pDamageText},
        {"damage_num", "m_pDamageNum", &pDamageNum},
        {"player_lv", "m_pPlayerLvImg", &m_pPlayerLvImg},
        {"player_lv_num", "m_pPlayerLv", &pPlayerLv},
        {"zhanli_num", "m_pZhanli", &pZhanli},
        {"txt_reward", "m_pReward", &m_pReward},
        {"icon_head", "m_pHead", &m_pHead},
        {"finish_text", "m_pFinishText", &m_pFinishText},
        {"finish_date", "m_pFinishDate", &pFinishDate},
        {"finish_time", "m_pFinishTime", &pFinishTime},
        {"Image_reward", "m_pRewardImage", &m_pRewardImage},
        {"Image_reward_2", "m_pRewardImage_Two", &m_pRewardImage_Two},
        {"rewardCount", "m_pRewarNum", &pRewardNum},
        {"rewardCount_2", "m_pRewardNum_Two", &pRewardNumTwo},
        {"img_light", "m_pLightMyself", &m_pLightMyself},
    };
    bool bAll = true;
    // The loop goes on after a miss, so the lookup is made for each name in the table; bAll stays
    // false once one has failed.
    for (const Binding& binding : bindings) {
        *binding.ppWidget = bindWidget<Widget>(pRoot, binding.pszName);
        bAll = bAll && *binding.ppWidget;
    }
    m_pVipName = dynamic_cast<Label*>(pVipName);
    m_pOnlyName = dynamic_cast<Label*>(pOnlyName);
    m_pRankNum = dynamic_cast<LabelAtlas*>(pRankNum);
    m_pVipNum = dynamic_cast<LabelAtlas*>(pVipNum);
    m_pTotalLv = dynamic_cast<Label*>(pTotalLv);
    m_pDamageNum = dynamic_cast<Label*>(pDamageNum);
    m_pPlayerLv = dynamic_cast<Label*>(pPlayerLv);
    m_pZhanli = dynamic_cast<Label*>(pZhanli);
    m_pFinishDate = dynamic_cast<Label*>(pFinishDate);
    m_pFinishTime = dynamic_cast<Label*>(pFinishTime);
    m_pRewarNum = dynamic_cast<Label*>(pRewardNum);
    m_pRewardNum_Two = dynamic_cast<Label*>(pRewardNumTwo);
    // A cast gives null for a missing widget as well as for one of another kind.
    const bool bKinds = m_pVipName && m_pOnlyName && m_pRankNum && m_pVipNum && m_pTotalLv && m_pDamageNum &&
                        m_pPlayerLv && m_pZhanli && m_pFinishDate && m_pFinishTime && m_pRewarNum && m_pRewardNum_Two;
    // Logged only when all the widgets were found, so a missing one is not reported as a label of
    // the wrong kind.
    if (bAll && !bKinds) CCLog("ArenaRankingCell: a label of %s is of another kind", kLayoutFile);
    return bAll && bKinds;
}

Widget* ArenaRankingCell::widget(const char* pszName) const
{
    return m_pWidgetLayer ? findWidget<Widget>(m_pWidgetLayer->getRootUIWidget(), pszName) : nullptr;
}

// Handed to RankingWidgetLayer::create as the callback that ties the head icon to onUIButton.
void ArenaRankingCell::initButtonEvents(CCWidgetLayer* pLayer)
{
    pLayer->registerButtonEvent("icon_head", this, uibuttoneventselector(ArenaRankingCell::onUIButton));
}

void ArenaRankingCell::onEnter()
{
    CCTableViewCell::onEnter();
    // onExit puts the light out, so a row that comes back with the same record has to be checked
    // again here.
    lightIfOwn();
}

void ArenaRankingCell::onExit()
{
    RankingViewShared::show(m_pLightMyself, false);
    CCTableViewCell::onExit();
}

void ArenaRankingCell::lightIfOwn()
{
    RankingViewShared::show(m_pLightMyself, m_pElement && isOwnPlayer(m_pElement->playerId));
}

void ArenaRankingCell::onUIButton(Button*)
{
    Sound::playClick();
    headBtnClick();
}

void ArenaRankingCell::headBtnClick()
{
    // A blank row has no player to ask about, and a tap on the player's own head does nothing
    // beyond the click sound.
    if (!m_pElement || isOwnPlayer(m_pElement->playerId)) return;
    Singleton<ViewOtherPlayerManager>::instance()->startReqPlayerInfo(m_pElement->playerId, true, false);
}

void ArenaRankingCell::setElement(RankElementVo* pElement)
{
    retainInto(m_pElement, pElement);
}

void ArenaRankingCell::showRank(int nTab, int nRank)
{
    // An unbound cell may hold null widget pointers, which the steps below would use.
    if (!m_bBound) return;
    // The record is looked up on each call, as a reply may have rebuilt the list since this cell
    // was last filled.
    setElement(Singleton<RankManager>::instance()->getRankVoByTargetIdAndTab(nRank, nTab));
    if (!m_pElement) {
        CCLog("ArenaRankingCell: tab %d has no record of rank %d; the row stays blank", nTab, nRank);
        showBlank(nRank);
        return;
    }
    switch (nTab) {
        case RankManager::kTabFightCapacity:
            displayZhanLi();
            break;
        case RankManager::kTabArena:
            displayArena();
            break;
        case RankManager::kTabEvilDamage:
            displayDamage();
            break;
        default:
            displayTaotalLv();
            break;
    }
    // Ranks 1 to 3 get a crown picture; from 4 on the number is written out. Both branches also
    // rebuild the head.
    if (nRank < kCrownedRanks)
        setCrownHat(nRank);
    else
        setRankNum(nRank);
    // Must follow the display method: displayArena and showFinish hide the second reward image,
    // which would undo a second reward shown earlier.
    setRewardData(nTab, nRank);
    lightIfOwn();
    // Comes last because it copies the visibility of captions that the steps above have set.
    showValuesWithCaptions();
}

// The display methods switch captions only; here each value label takes the state of its caption,
// so no number from an earlier use of the cell stays without its text. The finish date and time
// share one caption.
void ArenaRankingCell::showValuesWithCaptions()
{
    RankingViewShared::show(m_pPlayerLv, m_pPlayerLvImg->isVisible());
    RankingViewShared::show(m_pTotalLv, m_pTotalText->isVisible());
    RankingViewShared::show(m_pDamageNum, m_pDamageText->isVisible());
    RankingViewShared::show(m_pFinishDate, m_pFinishText->isVisible());
    RankingViewShared::show(m_pFinishTime, m_pFinishText->isVisible());
    RankingViewShared::show(m_pVipNum, m_pVipImg->isVisible());
}

// Clears what a reused cell may still show from its last record and leaves only the rank, written
// as a number even for ranks 1 to 3.
void ArenaRankingCell::showBlank(int nRank)
{
    // The casts give the list one element type, as the labels are members of type Label* and the
    // others Widget*.
    for (Widget* pWidget : {m_pRankImg, m_pRankSecond, m_pRankThird, m_pVipImg, m_pTotalText, m_pDamageText,
                            m_pPlayerLvImg, m_pReward, m_pFinishText, m_pRewardImage, m_pRewardImage_Two,
                            m_pLightMyself, static_cast<Widget*>(m_pVipName), static_cast<Widget*>(m_pOnlyName),
                            static_cast<Widget*>(m_pZhanli), static_cast<Widget*>(m_pRewarNum),
                            static_cast<Widget*>(m_pRewardNum_Two)})
        RankingViewShared::show(pWidget, false);
    m_pHead->removeAllNodes();
    m_pHeadNode = nullptr;
    m_pRankNum->setVisible(true);
    m_pRankNum->setStringValue(std::to_string(nRank));
    // With the captions hidden above, this hides the level, total, damage, finish and VIP values
    // too.
    showValuesWithCaptions();
}

// Shows level and fight capacity. The reward caption is hidden, as rankRewardOf has no table for
// this tab.
void ArenaRankingCell::displayZhanLi()
{
    RankingViewShared::show(m_pPlayerLvImg, true);
    for (Widget* pWidget : {m_pReward, m_pDamageText, m_pTotalText, m_pFinishText}) RankingViewShared::show(pWidget, false);
    RankingViewShared::show(m_pZhanli, true);
    m_pPlayerLv->setText(std::to_string(m_pElement->level));
    m_pZhanli->setText(std::to_string(m_pElement->fightCapacity));
    showNameBlock();
}

// Shows the same values as displayZhanLi, but with the reward caption, since the arena has a
// reward table.
void ArenaRankingCell::displayArena()
{
    RankingViewShared::show(m_pPlayerLvImg, true);
    RankingViewShared::show(m_pReward, true);
    for (Widget* pWidget : {m_pDamageText, m_pTotalText, m_pFinishText, m_pRewardImage_Two}) RankingViewShared::show(pWidget, false);
    RankingViewShared::show(m_pZhanli, true);
    m_pPlayerLv->setText(std::to_string(m_pElement->level));
    m_pZhanli->setText(std::to_string(m_pElement->fightCapacity));
    showNameBlock();
}

// The part shared by both evil-monster tabs. Level and fight capacity are hidden because the
// replies for these tabs do not fill them, and they would read 0.
void ArenaRankingCell::showFinish()
{
    RankingViewShared::show(m_pPlayerLvImg, false);
    RankingViewShared::show(m_pReward, true);
    RankingViewShared::show(m_pFinishText, true);
    RankingViewShared::show(m_pRewardImage_Two, false);
    RankingViewShared::show(m_pZhanli, false);
    m_pFinishDate->setText(finishDate(m_pElement->finishTime));
    m_pFinishTime->setText(finishTime(m_pElement->finishTime));
}

void ArenaRankingCell::displayDamage()
{
    showFinish();
    RankingViewShared::show(m_pDamageText, true);
    RankingViewShared::show(m_pTotalText, false);
    // Damage and total level come from the same record field; the tab decides which label and
    // caption carry it.
    m_pDamageNum->setText(std::to_string(m_pElement->value));
    showNameBlock();
}

void ArenaRankingCell::displayTaotalLv()
{
    showFinish();
    RankingViewShared::show(m_pDamageText, false);
    RankingViewShared::show(m_pTotalText, true);
    m_pTotalLv->setText(std::to_string(m_pElement->value));
    showNameBlock();
}

// tm_mon counts from 0, hence the 1 added: 5 March reads "3/5", without padding.
std::string ArenaRankingCell::finishDate(long long llMilliseconds)
{
    const std::tm local = localTimeOf(llMilliseconds);
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday);
}

// Hours run from 0 to 23 and both parts are padded: five past nine in the morning reads "09:05".
std::string ArenaRankingCell::finishTime(long long llMilliseconds)
{
    const std::tm local = localTimeOf(llMilliseconds);
    return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min);
}

// The layout has one name label for VIP players and one for the rest; exactly one of them is
// shown, and a VIP level of 0 means no VIP.
void ArenaRankingCell::showNameBlock()
{
    const bool bVip = m_pElement->vipLevel != 0;
    RankingViewShared::show(m_pVipImg, bVip);
    // Before the name, which takes the room its neighbours leave.
    RankingViewShared::show(m_pVipNum, bVip);
    RankingViewShared::show(m_pOnlyName, !bVip);
    RankingViewShared::show(m_pVipName, bVip);
    if (bVip) {
        // Written before the name is laid out, since the number is one of the neighbours that
        // limit its room.
        m_pVipNum->setStringValue(std::to_string(m_pElement->vipLevel));
        RowLabel::showName(m_pVipName, m_pElement->name);
    } else {
        RowLabel::showName(m_pOnlyName, m_pElement->name);
    }
}

// Expects a rank from 1 to 3; the comparisons light exactly one of the three pictures and put out
// the one a reused cell had.
void ArenaRankingCell::setCrownHat(int nRank)
{
    createHeadUI();
    RankingViewShared::show(m_pRankNum, false);
    RankingViewShared::show(m_pRankImg, nRank == 1);
    RankingViewShared::show(m_pRankSecond, nRank == 2);
    RankingViewShared::show(m_pRankThird, nRank == 3);
}

void ArenaRankingCell::setRankNum(int nRank)
{
    for (Widget* pWidget : {m_pRankImg, m_pRankSecond, m_pRankThird}) RankingViewShared::show(pWidget, false);
    RankingViewShared::show(m_pRankNum, true);
    createHeadUI();
    m_pRankNum->setStringValue(std::to_string(nRank));
}

void ArenaRankingCell::createHeadUI()
{
    // Removes the head of the record shown before; without this a reused cell would stack heads.
    // The pointer is cleared along with it, so it does not refer to a removed node.
    m_pHead->removeAllNodes();
    m_pHeadNode = nullptr;
    if (!m_pElement) return;
    // The icon depends on the star as well as the hero, so both come from the same record.
    const int nIcon = MstKingLookup::getMstKingIconByHeroIdAndStar(m_pElement->heroId, m_pElement->star);
    const int nQuality = QualityUpgradeClientTable::getQuality(m_pElement->qualityId);
    m_pHeadNode = HeadExt::create();
    m_pHeadNode->setHeadId(nIcon);
    m_pHeadNode->setQuality(nQuality);
    m_pHeadNode->setHeadName("");
    m_pHeadNode->setHeadStar(m_pElement->star);
    m_pHeadNode->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pHead->addNode(m_pHeadNode);
    // Both name labels get the quality colour, so it is right whichever of them showNameBlock has
    // made visible.
    const ccColor3B color = ColorUtils::getColor3BByType(nQuality);
    m_pOnlyName->setColor(color);
    m_pVipName->setColor(color);
}

// Empties both reward slots before the lookup, so a rank without a reward row does not keep the
// icons and counts of the rank this cell showed before.
void ArenaRankingCell::setRewardData(int nTab, int nRank)
{
    m_pRewardImage->removeAllNodes();
    m_pRewardImage_Two->removeAllNodes();
    RankingViewShared::show(m_pRewarNum, false);
    RankingViewShared::show(m_pRewardNum_Two, false);
    RankingViewShared::show(m_pRewardImage, false);
    RankingViewShared::show(m_pRewardImage_Two, false);
    RankArenaVo* pReward = rankRewardOf(nTab, nRank);
    if (!pReward) return;
    setShowRewardOneOrTwo(pReward->getTypeVec(), pReward->getCountVec());
}

void ArenaRankingCell::setShowRewardOneOrTwo(const std::vector<int>& types, const std::vector<int>& counts)
{
    // A reward row without pairs shows no reward.
    if (types.empty() || counts.empty()) return;
    // The lists run in step, in ascending order of type: "3_100|6_20" puts type 3 with 100 in the
    // first slot and type 6 with 20 in the second.
    setRewardIcon(types[0], counts[0]);
    // The second slot is filled only for a reward of exactly two types.
    if (types.size() == 2 && counts.size() == 2) setRewardIconTwo(types[1], counts[1]);
}

void ArenaRankingCell::putRewardIcon(Widget* pHolder, int nType)
{
    pHolder->removeAllNodes();
    if (nType < kFirstResourceType) return;
    // When no icon can be made the holder stays empty, while the count set by the caller still
    // shows.
    if (ResourcesIcon* pIcon = ResourcesIcon::create(nType)) {
        // Anchored at the middle of its left edge, so icons of different widths start at the same
        // point. The order of -1 draws the icon behind nodes of a higher order.
        pIcon->setAnchorPoint(ccp(0, 0.5f));
        pHolder->addNode(pIcon, -1);
    }
}

// The holder is shown along with the count because setRewardData has hidden both.
void ArenaRankingCell::setRewardIcon(int nType, int nCount)
{
    RankingViewShared::show(m_pRewardImage, true);
    RankingViewShared::show(m_pRewarNum, true);
    m_pRewarNum->setText(std::to_string(nCount));
    putRewardIcon(m_pRewardImage, nType);
}

void ArenaRankingCell::setRewardIconTwo(int nType, int nCount)
{
    RankingViewShared::show(m_pRewardImage_Two, true);
    RankingViewShared::show(m_pRewardNum_Two, true);
    m_pRewardNum_Two->setText(std::to_string(nCount));
    putRewardIcon(m_pRewardImage_Two, nType);
}
