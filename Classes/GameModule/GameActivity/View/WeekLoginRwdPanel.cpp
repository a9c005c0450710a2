/*
 * Fills a two-column grid with the rewards of one seven-day task and opens a goods card when one
 * of them is tapped. Filling turns the task's drop ids into rewards, builds one child item per
 * reward, passes the same rewards to the task manager and then sizes the grid. Touches are
 * resolved by the panel itself against the item boxes, so the item list must match the children
 * now on the node.
 */
#include "GameModule/GameActivity/View/WeekLoginRwdPanel.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "CoreUI/BoardRoutes.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameTask/TaskConfigModel.h"
#include "GameModule/GameTask/TaskManager.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// An item's square is 80 points: the last line takes no gap below it.
const int kGap = 10;

// The goods type of the item's goods, -1 for an item of no goods.
int goodsTypeOf(WeekLoginRwdComp* pItem)
{
    // Both the goods and its record may be null; -1 matches neither card type, so callers need no
    // null check of their own.
    Goods* pGoods = pItem->getRwdGoods();
    return pGoods && pGoods->getGoodsVo() ? pGoods->getGoodsVo()->getGoodsType() : -1;
}

// Items (0) and equipment (1) have a card.
bool opensCard(WeekLoginRwdComp* pItem)
{
    const int nType = goodsTypeOf(pItem);
    return nType == 0 || nType == 1;
}
}  // namespace

WeekLoginRwdPanel::~WeekLoginRwdPanel()
{
    m_items.clear();
    m_rewards.clear();
}

bool WeekLoginRwdPanel::init()
{
    if (!CCNode::init()) return false;
    setTouchEnabled(true);
    return true;
}

std::vector<CRewardVo> WeekLoginRwdPanel::rewardsOf(TaskConfig* pTask)
{
    // The order of the drop ids is kept and failing ones leave no gap: with "11|12|13" and the
    // condition of 12 not met, the result holds the rewards of 11 and 13.
    std::vector<CRewardVo> rewards;
    if (!pTask) return rewards;
    RewardManager* pRewards = Singleton<RewardManager>::instance();
    Utils::StringDeque drops;
    Utils::split(pTask->getRewardId(), "|", drops, true);
    for (const std::string& strDrop : drops) {
        const int nDropId = Utils::converToInt(strDrop);
        CRewardVo reward;
        if (pRewards->checkTastDropCondition(nDropId) && pRewards->getTaskDropRewardsById(nDropId, reward))
            rewards.push_back(reward);
    }
    return rewards;
}

void WeekLoginRwdPanel::setRwdPanel(TaskConfig* pTask)
{
    // The item pointers are not retained here, so the list and the touched item are dropped
    // together with the children. A touch still held during a refill then ends without opening
    // anything.
    removeAllChildren();
    m_items.clear();
    m_pTouchedItem = nullptr;
    m_rewards = rewardsOf(pTask);
    for (const CRewardVo& reward : m_rewards) {
        WeekLoginRwdComp* pItem = WeekLoginRwdComp::create();
        pItem->setWeekLoginDetail(reward);
        // With the top-left corner as anchor, the positions set in reAdjustPanelSize are the
        // items' top-left corners.
        pItem->setAnchorPoint(ccp(0, 1));
        // The panel hits its items by their boxes: a tap on goods opens their card.
        markAsControl(pItem, opensCard(pItem));
        // The mark above reads the item's goods, so it has to come after setWeekLoginDetail.
        addChild(pItem);
        m_items.push_back(pItem);
    }
    // Replaces the earlier list instead of adding to it; a null task leaves it empty.
    Singleton<TaskManager>::instance()->getTaskCRewardVo() = m_rewards;
    reAdjustPanelSize(static_cast<int>(m_items.size()));
}

void WeekLoginRwdPanel::reAdjustPanelSize(int nCount)
{
    // Adding one rounds an odd count up to a full line, which holds for two columns. Three items
    // give 4 / 2 = 2 lines and a height of 2 * 90 - 10 = 170; the third item then sits at x 0, y
    // 170 - 90 = 80.
    const int nLines = (nCount + 1) / kColumns;
    const float fHeight = nLines > 0 ? static_cast<float>(nLines * kStep - kGap) : 0.0f;
    setContentSize(CCSize(kWidth, fHeight));
    // The second bound lets a count above the number of items size the grid without reading past
    // the list.
    for (int i = 0; i < nCount && i < static_cast<int>(m_items.size()); ++i)
        m_items[i]->setPosition(ccp((i % kColumns) * kStep, fHeight - (i / kColumns) * kStep));
}

WeekLoginRwdComp* WeekLoginRwdPanel::goodsItemAt(const CCPoint& worldPoint)
{
    const CCPoint point = convertToNodeSpace(worldPoint);
    for (WeekLoginRwdComp* pItem : m_items) {
        // Items without goods are passed over, so a touch on them is not claimed.
        if (pItem->getRwdGoods() && pItem->boundingBox().containsPoint(point)) return pItem;
    }
    return nullptr;
}

bool WeekLoginRwdPanel::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    m_pTouchedItem = goodsItemAt(pTouch->getLocation());
    return m_pTouchedItem != nullptr;
}

void WeekLoginRwdPanel::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    WeekLoginRwdComp* pItem = m_pTouchedItem;
    m_pTouchedItem = nullptr;
    // The finger must lift over the item it went down on; sliding to another one cancels the tap.
    if (!pItem || goodsItemAt(pTouch->getLocation()) != pItem) return;
    Sound::playClick();
    // Goods of other types still give the click sound but open no card.
    if (opensCard(pItem))
        BoardRoutes::open(routes::GoodsCard{
            goodsTypeOf(pItem) == 0 ? GoodsCardPage::kItemCard : GoodsCardPage::kEquipCard, pItem->getRwdGoods()});
}
