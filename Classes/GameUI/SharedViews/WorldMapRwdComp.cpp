/*
 * Turns one reward into an icon centred on a background frame. setRewardsDetail empties three
 * retained slots, fills the one that suits the reward's kind, and has updateRwdDetail build the
 * shown node from it. The public setters only store their value and leave the picture as it is.
 */
#include "GameUI/SharedViews/WorldMapRwdComp.h"

#include "Common/Units/RetainInto.h"
#include "CoreNetwork/Protocol/FightProtocol.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameReward/RewardVo.h"
#include "GameUI/Component/HeadIconData.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadCompBase.h"
#include "GameUI/Component/IconParts.h"
#include "GameUI/Component/ResourcesIcon.h"
#include "GameUI/Component/UnitRecords.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const char* const kBackgroundFrame = "position_bg.png";
}  // namespace

WorldMapRwdComp::~WorldMapRwdComp()
{
    CC_SAFE_RELEASE(m_pGoods);
    CC_SAFE_RELEASE(m_pHeadData);
    CC_SAFE_RELEASE(m_pResIcon);
}

bool WorldMapRwdComp::init()
{
    if (!CCNode::init()) return false;
    m_pBackground = IconParts::frameSprite(kBackgroundFrame);
    // With its corner on the cell's origin, the background covers exactly the content size set
    // below.
    m_pBackground->setAnchorPoint(CCPointZero);
    addChild(m_pBackground);
    setContentSize(m_pBackground->getContentSize());
    return true;
}

void WorldMapRwdComp::setRwdGoods(Goods* pGoods)
{
    retainInto(m_pGoods, pGoods);
}

void WorldMapRwdComp::setPetHeadData(HeadIconData* pData)
{
    retainInto(m_pHeadData, pData);
}

void WorldMapRwdComp::setResIcon(ResourcesIcon* pIcon)
{
    retainInto(m_pResIcon, pIcon);
}

void WorldMapRwdComp::setRewardsDetail(const CRewardVo& reward)
{
    // All slots are emptied first because updateRwdDetail looks at goods, then head, then resource
    // icon: goods left from an earlier reward would hide a hero set now.
    setRwdGoods(nullptr);
    setPetHeadData(nullptr);
    setResIcon(nullptr);
    switch (reward.getKind()) {
    case kRewardHero: {
        HeadIconData* pData = HeadIconData::create();
        unitRecords().fillHeroHead(pData, reward.getBaseId());
        setPetHeadData(pData);
        break;
    }
    case kRewardEquip:
        if (EquipMo* pEquip = EquipMo::create(reward.getBaseId())) {
            pEquip->setCount(reward.getCount());
            // For equipment the reward's extra value is the star level; it is narrowed to a signed
            // char, so it has to fit -128 to 127.
            pEquip->setStarLevel(static_cast<signed char>(reward.getExtra()));
            setRwdGoods(pEquip);
        }
        break;
    case kRewardItem:
        if (ItemMo* pItem = ItemMo::create(reward.getBaseId())) {
            pItem->setCount(reward.getCount());
            setRwdGoods(pItem);
        }
        break;
    default: {
        // The remaining kinds go through a fight record, the form ResourcesIcon is created from.
        FightProtocol::RewardVO record;
        record.present = 1;
        record.goodsId = reward.getBaseId();
        record.count = reward.getCount();
        record.rewardType = reward.getKind();
        record.extra = reward.getExtra();
        setResIcon(ResourcesIcon::create(&record));
        break;
    }
    }
    updateRwdDetail();
}

void WorldMapRwdComp::updateRwdDetail()
{
    // Icons hang on the background and not on the cell, so this clears the old icon and keeps the
    // frame. m_pShown holds no reference and is reset along with them.
    m_pBackground->removeAllChildren();
    m_pShown = nullptr;
    if (m_pGoods) {
        m_pShown = GoodsIcon::create(m_pGoods);
    } else if (m_pHeadData) {
        HeadCompBase* pHead = HeadCompBase::create();
        pHead->setHeadDetail(m_pHeadData);
        m_pShown = pHead;
    } else {
        // The resource icon is a node already and is shown as it is, while goods and head data
        // need a new node made from them. With all slots empty this gives null and the bare
        // background stays.
        m_pShown = m_pResIcon;
    }
    if (!m_pShown) return;
    m_pShown->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pShown->setPosition(IconParts::fractionOf(m_pBackground, 0.5f, 0.5f));
    m_pBackground->addChild(m_pShown);
}
