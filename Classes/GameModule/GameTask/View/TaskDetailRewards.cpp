// The detail page's reward slots: the drops of the player's monster king, at most one icon a slot.
#include "GameModule/GameTask/View/TaskDetailView.h"

#include "Common/Singleton.h"
#include "Common/Units/Utils.h"
#include "SharedModule/RecordText.h"
#include "GameData/TableNames.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ShopModel.h"
#include "GameModule/GameTask/TaskModel.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/Component/GoodsIconExt.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "UIWidget.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
// Rewards of these two types are shown as goods and can be pressed; the other types get a plain
// resource icon.
const int kItemReward = 0;
const int kEquipReward = 1;

// The player's monster king; null, logged, when its row is missing.
MstKingVo* ownKing()
{
    // Drops can be tied to a job or to one hero, so the player's own king decides which of a
    // task's drops are shown.
    const int nKingId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId);
    MstKingVo* pKing = findGameRecord<MstKingVo>(MstKingConfig, nKingId);
    if (!pKing) CCLog("Table %s id = %d: missing; the task's rewards are left out", MstKingConfig, nKingId);
    return pKing;
}

// Job -1 and hero id 0 are wildcards. A drop with job 2 and hero id 0 fits every king of job 2,
// while one with job -1 and hero id 30 fits only the king whose base id is 30.
bool fitsKing(const TaskDropConfigVo* pDrop, const MstKingVo* pKing)
{
    if (pDrop->getJob() != -1 && pDrop->getJob() != pKing->getJob()) return false;
    return pDrop->getConHeroId() == 0 || pDrop->getConHeroId() == pKing->getBaseId();
}

// A goods to show from a reward detail ("base id" or "base id_star level").
Goods* goodsOf(int nRewardType, const std::vector<int>& detail)
{
    // For equipment a detail of "1001_3" gives base id 1001 at star level 3, and "1001" alone
    // gives level 0. An item uses only the first number. An empty detail or an unknown id gives
    // null, which addRewardIcon logs.
    if (detail.empty()) return nullptr;
    GoodsVo* pRecord = GridBackpack::getGoodsById(detail[0], nRewardType == kEquipReward ? kGoodsTypeEquip : kGoodsTypeItem);
    if (!pRecord) return nullptr;
    const int nBaseId = static_cast<int>(pRecord->getBaseId());
    if (nRewardType == kItemReward) return ItemMo::create(nBaseId);
    EquipMo* pEquip = EquipMo::create(nBaseId);
    // A detail with a single number names no star level.
    if (pEquip) pEquip->setStarLevel(static_cast<signed char>(detail.size() >= 2 ? detail[1] : 0));
    return pEquip;
}
}  // namespace

// Appends to the values without clearing them, so the caller passes an empty list. A part that is
// no number is dropped and later ones move up: "12_x_3" gives 12 and 3, and the 3 then stands in
// second place.
void TaskDetailView::splitReward(const std::string& strText, std::vector<int>& values)
{
    Utils::StringDeque parts;
    Utils::split(strText, "_", parts, true);
    for (const std::string& strPart : parts) {
        int nValue = 0;
        if (RecordText::readInt(strPart, nValue)) {
            values.push_back(nValue);
        } else {
            CCLog("Reward detail \"%s\": \"%s\" is not a number; skipped", strText.c_str(), strPart.c_str());
        }
    }
}

// Resets the slots together with the two lists that describe them, so that neither a press nor a
// claim can use the rewards of the task shown before.
void TaskDetailView::clearRewardSlots()
{
    for (Widget* pSlot : m_pReward) {
        pSlot->removeAllChildren();
        pSlot->removeAllNodes();
        pSlot->setUserObject(nullptr);
        pSlot->setTouchEnabled(false);
    }
    m_touchableSlots.clear();
    m_rewards.clear();
}

// Rebuilds the slots from ids joined by "|". The old rewards are cleared before the king is looked
// up, so a missing king leaves an empty page and not stale icons. A drop that is missing, fits
// another king or names a missing reward is skipped without using a slot.
void TaskDetailView::setReward(const std::string& strRewardIds)
{
    clearRewardSlots();
    MstKingVo* pKing = ownKing();
    if (!pKing) return;
    Utils::StringDeque ids;
    Utils::split(strRewardIds, "|", ids, true);
    // Passed by reference: addRewardIcon moves it on when it fills a slot, which keeps the shown
    // icons without gaps.
    int nSlot = 0;
    for (const std::string& strId : ids) {
        const int nDropId = Utils::converToInt(strId);
        TaskDropConfigVo* pDrop = findGameRecord<TaskDropConfigVo>(TaskDropConfig, nDropId);
        if (!pDrop) {
            CCLog("Table %s id = %d: missing; the drop is left out", TaskDropConfig, nDropId);
            continue;
        }
        if (!fitsKing(pDrop, pKing)) continue;
        RewardNewBaseVo* pReward = findGameRecord<RewardNewBaseVo>(NewRewardConfig, pDrop->getRewardId());
        if (!pReward) {
            CCLog("Table %s id = %d: missing; drop %d is left out", NewRewardConfig, pDrop->getRewardId(), nDropId);
            continue;
        }
        if (!addRewardIcon(nDropId, pReward->getId(), pReward->getRewardType(), pReward->getDetail(),
                           Utils::converToInt(pDrop->getNum()), nSlot))
            CCLog("TaskDetailView: task drop %d finds no free reward slot; it is not shown", nDropId);
        // Recorded whether or not an icon was shown, so the list handed over with the claim also
        // covers drops that found no slot.
        CRewardVo reward;
        if (Singleton<RewardManager>::instance()->getTaskDropRewardsById(nDropId, reward)) m_rewards.push_back(reward);
    }
}

// Returns false only when the slots are used up. A detail that names no goods returns true without
// moving nSlot, so the next drop takes that slot: of drops A, B and C with B faulty, A gets slot 0
// and C slot 1.
bool TaskDetailView::addRewardIcon(int nDropId, int nRewardId, int nRewardType, const std::string& strDetail,
                                   int nCount, int& nSlot)
{
    if (nSlot >= kRewardSlots) return false;
    Widget* pSlot = m_pReward[nSlot];
    CCNode* pIcon = nullptr;
    if (nRewardType == kItemReward || nRewardType == kEquipReward) {
        std::vector<int> detail;
        splitReward(strDetail, detail);
        Goods* pGoods = goodsOf(nRewardType, detail);
        if (!pGoods) {
            CCLog("Table %s id = %d: detail \"%s\" names no goods; drop %d shows no icon", NewRewardConfig, nRewardId,
                  strDetail.c_str(), nDropId);
            return true;
        }
        pGoods->setCount(nCount);
        GoodsIconExt* pGoodsIcon = GoodsIconExt::create(pGoods);
        if (pGoodsIcon) pGoodsIcon->setCount(nCount);
        pIcon = pGoodsIcon;
        pSlot->setTouchEnabled(true);
        // The slot retains the goods as its user object, which keeps them alive for onSelectReward
        // to open their card.
        pSlot->setUserObject(pGoods);
        // Remembered so that setTouchEnable switches just the slots that hold goods.
        m_touchableSlots.push_back(nSlot);
    } else {
        // No user object and no touch are set for this kind of icon, so pressing its slot opens
        // nothing.
        FightProtocol::RewardVO reward;
        reward.goodsId = nRewardId;
        reward.count = nCount;
        reward.rewardType = nRewardType;
        reward.extra = 0;
        pIcon = ResourcesIcon::create(&reward);
    }
    if (pIcon) {
        // The icon starts invisible and waits for the page's fade-in, or for showFilledPage when
        // no turn follows.
        pIcon->setOpacity(0);
        pIcon->setAnchorPoint(CCPointZero);
        pSlot->addNode(pIcon);
    }
    // The slot counts as used even when no icon could be created for it.
    ++nSlot;
    return true;
}
