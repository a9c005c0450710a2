/*
 * Shows the stage chosen on the map, with its stars, drops, costs, fights left and the power of
 * both sides, and leads on to the formation editor, sweeps and buying more fights. Entering the
 * screen, a change of the role's attributes and a successful reset all go through refill, which
 * hands the map manager's current selection to setPositionEleVo. That method also stores the stage
 * id and the sweep count that the buttons send later. The help, sweep and buying boards are made
 * on first use and kept until the destructor.
 */
#include "GameModule/GameWorldMap/View/SiteInfoComponent.h"

#include <algorithm>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreShared/Cocos2dEx/Utils/RectTouchCheck.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameData/TableNames.h"
#include "GameDataAnalysis/DataAnalysisManager.h"
#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameShop/ChargeManager.h"
#include "GameUI/SharedViews/SweepTipBoard.h"
#include "SharedModule/GameShop/VipModel.h"
#include "GameModule/GameTeam/FormationManager.h"
#include "GameModule/GameWorldMap/MapManager.h"
#include "GameModule/GameWorldMap/PositionElementVo.h"
#include "SharedModule/GameWorldMap/PositionModel.h"
#include "GameModule/GameWorldMap/View/ChallengeBuyCountBoard.h"
#include "GameModule/GameWorldMap/View/MissionDropItemComponent.h"
#include "GameModule/GameWorldMap/View/SiteInfoPanelHelp.h"
#include "GameModule/GameWorldMap/View/StrategyView.h"
#include "GameModule/GameWorldMap/View/SweepResultBoard.h"
#include "SharedModule/RecordLookup.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/CommonUI/WaitNetTipPanel.h"
#include "GameUI/Component/ComponentFactory.h"
#include "cocos-ext.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

// An enter count of this value means no fight limit, so it has to be tested before the count is
// used in arithmetic or comparisons.
const int kUnlimited = -1;
const int kThreeStars = 3;
const int kSweepRefusedCode = 5;
const char* const kGuideHook = GuideEvent::SiteInfoComponent_onEnter_SiteInfoComponentUIButton;
const char* const kFightHook = GuideEvent::SiteInfoComponent_onUIButton_SiteInfoComponentUIButton;

// The record of the player's VIP level; null (logged by the registry) when the table lacks it.
VipConfigVo* ownVipRecord()
{
    return findVipConfig(ownRole()->getIntAttribute(RoleKey::kVipLevel));
}

LocalString& texts()
{
    return *Singleton<LocalString>::instance();
}

void setLabel(Label* pLabel, const std::string& strText)
{
    if (pLabel) pLabel->setText(strText);
}

}  // namespace

SiteInfoComponent::SiteInfoComponent() = default;

SiteInfoComponent::~SiteInfoComponent()
{
    // The check calls back into this panel, so it is closed and detached before the release, in
    // case something else still holds it.
    if (m_pDropTouch) {
        m_pDropTouch->closeCheck();
        m_pDropTouch->setDelegate(nullptr);
        m_pDropTouch->setNode(nullptr);
    }
    CC_SAFE_RELEASE(m_pDropTouch);
    CC_SAFE_RELEASE(m_pSweepSwitch);
    CC_SAFE_RELEASE(m_pBuySwitch);
    CC_SAFE_RELEASE(m_pSweepKindSwitch);
    CC_SAFE_RELEASE(m_pDropSlots);
    CC_SAFE_RELEASE(m_pStars);
    CC_SAFE_RELEASE(m_pSweepTip);
    CC_SAFE_RELEASE(m_pHelp);
    CC_SAFE_RELEASE(m_pSweepResult);
    CC_SAFE_RELEASE(m_pBuyCount);
}

bool SiteInfoComponent::init()
{
    if (!initWidgetLayer(("Map/SiteInfoPanel" + ejExtension).c_str(), this,
                         initbuttoneventselector(SiteInfoComponent::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    if (!bindWidgetTable(pRoot))
        return false;

    m_pDescLabel = ComponentFactory::createLabelTTF("", ccp(0, 0), gLightWhiteLabelContent, 22, kCCTextAlignmentLeft);
    // Width is fixed and height 0 leaves it open, so long text wraps. With the anchor at the top
    // left and the position at the top of the box, added lines grow downwards.
    m_pDescLabel->setDimensions(CCSize(m_pBoxDesc->getSize().width, 0));
    m_pDescLabel->setAnchorPoint(ccp(0, 1));
    m_pDescLabel->setPosition(ccp(0, m_pBoxDesc->getSize().height));
    m_pBoxDesc->addNode(m_pDescLabel);

    const char* const switches[][2] = {{"box_sweep_show", "box_sweep_hide"},
                                       {"box_btn_buy_show", "box_btn_buy_hide"},
                                       {"box_sweep_once", "box_sweep_ten"}};
    // Matched to the name pairs above by index: the first pair fills m_pSweepSwitch, the second
    // m_pBuySwitch, the third m_pSweepKindSwitch. A new pair needs an entry in both arrays and a
    // larger loop bound.
    CCWidgetBoxSwitch** members[] = {&m_pSweepSwitch, &m_pBuySwitch, &m_pSweepKindSwitch};
    for (int i = 0; i < 3; ++i) {
        CCWidgetBoxSwitch* pSwitch = CCWidgetBoxSwitch::create();
        pSwitch->retain();
        pSwitch->registerUIWidgetByName(switches[i][0], pRoot);
        pSwitch->registerUIWidgetByName(switches[i][1], pRoot);
        *members[i] = pSwitch;
    }
    initDropItemList();
    initStarsList();
    // One check covers the whole drop box; onTouchEnd then finds out which slot was hit.
    m_pDropTouch = NodeTouchCheck::create(m_pBoxDropItem);
    m_pDropTouch->retain();
    m_pDropTouch->setRestrict(false);
    m_pDropTouch->setDelegate(this);
    // Must stay last: setPositionEleVo uses the label, switches and lists made above and takes
    // this flag as proof that they exist.
    m_bLaidOut = true;
    return true;
}

// Index 0 holds img_drop_item_1, index 1 holds img_drop_item_2 and so on. A missing image still
// gets a slot, one that shows nothing, so the indices stay in step with the names and getDropSlot
// finds a slot for each index below kDropSlots.
void SiteInfoComponent::initDropItemList()
{
    m_pDropSlots = CCArray::create();
    m_pDropSlots->retain();
    for (int i = 1; i <= kDropSlots; ++i) {
        const std::string strName = "img_drop_item_" + std::to_string(i);
        ImageView* pImage = nullptr;
        ::bindWidgets(getRootUIWidget(), {{strName.c_str(), pImage}});
        m_pDropSlots->addObject(MissionDropItemComponent::create(pImage, i));
    }
}

void SiteInfoComponent::initStarsList()
{
    m_pStars = CCArray::create();
    m_pStars->retain();
    for (int i = 1; i <= kThreeStars; ++i) {
        const std::string strName = "img_star_" + std::to_string(i);
        // A missing star is left out, since a CCArray takes no null.
        if (Widget* pStar = bindWidget<Widget>(getRootUIWidget(), strName.c_str()))
            m_pStars->addObject(pStar);
    }
}

// onButton compares these same names, so a new button needs its name here and a branch there.
void SiteInfoComponent::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btn_buy_count", "btn_fight", "btn_sweep_ten", "btn_sweep_once", "btn_sweep_once_alone",
                                "Button_strategy", "Button_help"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(SiteInfoComponent::onButton));
}

void SiteInfoComponent::setTouchEnable(bool bEnable)
{
    // The drop check listens apart from the widget layer, so it has to be switched along with it.
    if (m_pDropTouch) m_pDropTouch->setTouchEnable(bEnable);
    CCWidgetLayer::setTouchEnable(bEnable);
}

// Counts from 0, unlike the layout names. Null for an index out of range tells setDropItemList
// that the slots are used up.
MissionDropItemComponent* SiteInfoComponent::getDropSlot(int nIndex) const
{
    if (!m_pDropSlots || nIndex < 0 || nIndex >= static_cast<int>(m_pDropSlots->count())) return nullptr;
    return static_cast<MissionDropItemComponent*>(m_pDropSlots->objectAtIndex(nIndex));
}

// The smallest of the bounds wins. With 8 tickets, 40 stamina at 6 a fight and 7 of 10 fights
// used, stamina allows 40 / 6 = 6 and the limit 10 - 7 = 3, so the result is 3 provided kMaxSweeps
// is no lower. It can be 0 or, with more fights used than allowed, negative; callers therefore
// test for less than 1 or more than 0.
int SiteInfoComponent::computeSweepCount(int nTickets, int nStamina, int nCost, int nEnterCount, int nUsed)
{
    int nCount = std::min(nTickets, kMaxSweeps);
    // A stage that costs no stamina is not bounded by it.
    if (nCost > 0) nCount = std::min(nCount, nStamina / nCost);
    if (nEnterCount != kUnlimited) nCount = std::min(nCount, nEnterCount - nUsed);
    return nCount;
}

void SiteInfoComponent::setPositionEleVo(PositionElementVo* pElement)
{
    // A panel whose layout lacked its widgets (logged by init) shows nothing.
    if (!m_bLaidOut) return;
    PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
    // Nothing is touched without a stage, so the panel and m_llPositionId keep the one shown
    // before.
    if (!pStage) {
        CCLog("SiteInfoComponent: no stage is selected");
        return;
    }
    m_pBoxStars->setVisible(true);
    // Star i is lit when its number, i + 1, is within the stars earned: with 2 earned the first
    // two show and the third is hidden.
    for (unsigned int i = 0; i < m_pStars->count(); ++i)
        static_cast<Widget*>(m_pStars->objectAtIndex(i))->setVisible(static_cast<int>(i) + 1 <= pElement->m_nStar);
    // Stored before the drops are read, because setDropItemList names the stage by this id in its
    // log lines.
    m_llPositionId = pStage->getId();
    setDropItemList(pStage->getRewardId());
    setLabel(m_pLbSiteName, pStage->getName());
    m_pDescLabel->setString(pStage->getDesc().c_str());
    const int nCost = pStage->getExpendConsValue();
    setLabel(m_pLbTiliCost, Utils::convertToString(nCost));

    const int nEnter = pStage->getEnterCount();
    const int nUsed = pElement->m_nChallengeCount;
    // Has no meaning for an unlimited stage, where it would be -1 less the fights used; the uses
    // below test for that case too.
    const int nLeft = nEnter - nUsed;
    const int nStamina = ownRole()->getIntAttribute(RoleKey::kStamina);
    if (nEnter == kUnlimited) {
        setLabel(m_pLbFightCountLeft, texts()["14_challengeUnLimit"]);
    } else {
        // Clamped at 0, so 6 fights used of 5 reads "0/5".
        setLabel(m_pLbFightCountLeft, Utils::convertToString(std::max(nLeft, 0)) + "/" + Utils::convertToString(nEnter));
    }
    m_pLbFightCountLeft->setColor(nLeft > 0 || nEnter == kUnlimited ? gLightWhiteLabelContent : gRedColor);
    // Buying is offered once a limited stage is used up. Without the test for at least 1, the
    // unlimited value -1 would pass the comparison with the fights used.
    m_pBuySwitch->switchToWidgetByName(nEnter >= 1 && nUsed >= nEnter ? "box_btn_buy_show" : "box_btn_buy_hide");

    m_pSweepKindSwitch->switchToWidgetByName("box_sweep_ten");
    const int nTickets = Singleton<MapManager>::instance()->getCurrWipeoutTicket();
    setLabel(m_pLbTicketCount, Utils::convertToString(nTickets));
    m_pSweepSwitch->switchToWidgetByName("box_sweep_show");
    // Kept for the btn_sweep_ten branch of onButton, so the number sent is the one in the button's
    // title.
    m_nSweepCount = computeSweepCount(nTickets, nStamina, nCost, nEnter, nUsed);
    m_pBtnSweepTen->setTitleText(m_nSweepCount < 1 ? std::string(texts()["6_cannotSweep"])
                                                     : texts().replaceString("6_timesToSweep", m_nSweepCount));

    m_pLbMyPower->setStringValue(Utils::convertToString(Singleton<FormationManager>::instance()->calcTotalFightCapacity()));
    updateConPower(pStage->getMonsterFormation());
}

// Expects "type_id" entries joined by "|". The slot number advances only when an entry is placed:
// with three entries, the second malformed, the first and third fill slots 0 and 1 and the slots
// from 2 on are hidden.
void SiteInfoComponent::setDropItemList(const std::string& strDrops)
{
    Utils::StringDeque entries;
    Utils::split(strDrops, "|", entries, true);
    int nSlot = 0;
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() != 2) {
            CCLog("SiteInfoComponent: stage %lld drop '%s' is not 'type_id'", m_llPositionId, strEntry.c_str());
            continue;
        }
        MissionDropItemComponent* pSlot = getDropSlot(nSlot);
        // Drops beyond the last slot are logged one by one and not shown.
        if (!pSlot) {
            CCLog("SiteInfoComponent: stage %lld drop '%s' finds no slot", m_llPositionId, strEntry.c_str());
            continue;
        }
        const int nType = Utils::converToInt(parts[0]);
        const int nId = Utils::converToInt(parts[1]);
        Goods* pGoods = nullptr;
        if (nType == kGoodsTypeItem) {
            pGoods = ItemMo::create(nId);
        } else if (nType == kGoodsTypeEquip) {
            pGoods = EquipMo::create(nId);
        }
        // A type that is neither item nor equipment gives null goods; the slot is still used and
        // shown, but without an icon.
        pSlot->setGoodsDetail(pGoods);
        pSlot->setCompVisible(true);
        ++nSlot;
    }
    // Relies on initDropItemList having made all the slots. A hidden slot keeps the goods of an
    // earlier stage, but no tap opens it because isHitOnItem refuses a hidden slot.
    for (; nSlot < kDropSlots; ++nSlot) getDropSlot(nSlot)->setCompVisible(false);
}

// Sums the power of the monsters named by the second part of each entry: "1_1001|4_1002" adds
// those of records 1001 and 1002, and the first part is not used. Malformed entries and ids
// without a record add nothing.
void SiteInfoComponent::updateConPower(const std::string& strMonsters)
{
    Utils::StringDeque entries;
    Utils::split(strMonsters, "|", entries, true);
    int nPower = 0;
    for (const std::string& strEntry : entries) {
        Utils::StringDeque parts;
        Utils::split(strEntry, "_", parts, true);
        if (parts.size() != 2) continue;
        if (MonsterVo* pMonster = findGameRecord<MonsterVo>(MonsterConfig, Utils::converToInt(parts[1])))
            nPower += pMonster->calcMonsterPower();
    }
    m_pLbEnemyPower->setStringValue(Utils::convertToString(nPower));
}

void SiteInfoComponent::refill()
{
    setPositionEleVo(Singleton<MapManager>::instance()->getSelectPositonElement());
}

void SiteInfoComponent::onEnter()
{
    CCWidgetLayer::onEnter();
    // The flag keeps the panel from subscribing twice if it is entered again without an exit
    // between, and lets onExit remove only what was added.
    if (!m_bListening) {
        Singleton<MapManager>::instance()->m_mapEvents.addNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this);
        m_bListening = true;
    }
    if (m_pDropTouch) m_pDropTouch->setupCheck();
    // Events were not heard while the panel was off screen, so it is filled anew on each entry.
    refill();
    GameNotify::postNotification(kGuideHook, m_pBtnFight ? m_pBtnFight->getVirtualRenderer() : nullptr, nullptr);
}

void SiteInfoComponent::onExit()
{
    CCWidgetLayer::onExit();
    if (m_bListening) {
        Singleton<MapManager>::instance()->m_mapEvents.removeNotifyInterface(this);
        Singleton<RoleManager>::instance()->m_attributeEvents.removeNotifyInterface(this);
        m_bListening = false;
    }
    if (m_pDropTouch) m_pDropTouch->closeCheck();
}

// True means that sweeping several times is not open to the player: the VIP record is missing or
// grants none.
bool SiteInfoComponent::checkSweepTenOpern()
{
    VipConfigVo* pVip = ownVipRecord();
    return !pVip || !pVip->getWipeout10Cnt();
}

// One board serves both refusals: true when stars are short, false when the VIP level does not
// allow the sweep.
void SiteInfoComponent::showSweepTip(bool bNeedStars)
{
    if (!m_pSweepTip) {
        m_pSweepTip = new SweepTipBoard();
        m_pSweepTip->init();
    }
    m_pSweepTip->setTipsType(bNeedStars);
    m_pSweepTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void SiteInfoComponent::onButton(Button* pButton)
{
    Sound::playClick();
    const std::string strName = pButton ? pButton->getName() : "";
    PositionElementVo* pElement = Singleton<MapManager>::instance()->getSelectPositonElement();
    // No selected stage counts as fewer than three stars.
    const bool bThreeStars = pElement && pElement->m_nStar > 2;
    if (strName == "btn_fight") {
        GameNotify::postNotification(kFightHook, m_pBtnFight ? m_pBtnFight->getVirtualRenderer() : nullptr, nullptr);
        if (m_pDelegate) m_pDelegate->onOpenSiteFormat();
    } else if (strName == "btn_sweep_once") {
        if (bThreeStars) {
            Singleton<MapManager>::instance()->reqSendPlayerWipeout(m_llPositionId, 1);
        } else {
            showSweepTip(true);
        }
    } else if (strName == "btn_sweep_once_alone") {
        Singleton<MapManager>::instance()->reqSendPlayerWipeout(m_llPositionId, 1);
    } else if (strName == "btn_sweep_ten") {
        // The refusals come in a fixed order: VIP level, then stars, then the sweep count. A
        // player who lacks both the level and the stars is told about the level only.
        if (checkSweepTenOpern()) {
            showSweepTip(false);
        } else if (!bThreeStars) {
            showSweepTip(true);
        } else if (m_nSweepCount > 0) {
            Singleton<MapManager>::instance()->reqSendPlayerWipeout(m_llPositionId, m_nSweepCount);
        } else {
            PositionVo* pStage = pElement ? pElement->getSelectPositon() : nullptr;
            const int nCost = pStage ? pStage->getExpendConsValue() : 0;
            // Out of tickets or fights with stamina to spare: say why. Out of stamina: the server's refusal
            // brings its own tip.
            if (ownRole()->getIntAttribute(RoleKey::kStamina) >= nCost) {
                Singleton<TipsManager>::instance()->showNetOptTip(Module_Map, kSweepRefusedCode, -1);
            } else {
                Singleton<MapManager>::instance()->reqSendPlayerWipeout(m_llPositionId, kMaxSweeps);
            }
        }
    } else if (strName == "btn_buy_count") {
        onClickBuyCount();
    } else if (strName == "Button_strategy") {
        onPassStrtegy();
    } else if (strName == "Button_help") {
        if (!m_pHelp) {
            m_pHelp = SiteInfoPanelHelp::create();
            m_pHelp->retain();
        }
        m_pHelp->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    }
}

// Has three outcomes. While resets remain, the buying board opens; once they are used up, a player
// below the top VIP level is offered the charge screen, and one at the top gets only a tip. With a
// limit of 2 and 2 bought, the first case no longer applies. A missing VIP record counts as a
// limit of 0.
void SiteInfoComponent::onClickBuyCount()
{
    PositionElementVo* pElement = Singleton<MapManager>::instance()->getSelectPositonElement();
    const int nBought = pElement ? pElement->m_nResetCount : 0;
    VipConfigVo* pVip = ownVipRecord();
    const int nLimit = pVip ? pVip->getMapFightResetCnt() : 0;
    if (nBought < nLimit) {
        if (!m_pBuyCount) {
            m_pBuyCount = new ChallengeBuyCountBoard();
            m_pBuyCount->initSingleton();
        }
        m_pBuyCount->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
        return;
    }
    if (ownRole()->getIntAttribute(RoleKey::kVipLevel) < Singleton<ChargeManager>::instance()->getMaxVipLevel()) {
        AlertBoard* pAlert = Singleton<AlertBoard>::instanceInit();
        pAlert->setBtnCancelTitle(texts()["23_goChargeNotReady"]);
        pAlert->setBtnOKTitle(texts()["23_goChargeReady"]);
        pAlert->setContentText(texts()["23_buyCountUseoutContent"]);
        // The alert board is shared, so its titles, text and delegate are set anew for this
        // question.
        pAlert->setDelegate(this);
        pAlert->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
        return;
    }
    Singleton<TipsManager>::instance()->showTipsByContentAndColor(texts()["22_vipMaxBuyCountTips"], gRedColor);
}

void SiteInfoComponent::onAlert(AlertBoard* pBoard, bool bOk)
{
    // Detached after the answer, or the shared board would report someone else's question to this
    // panel.
    if (pBoard) pBoard->setDelegate(nullptr);
    if (bOk) BoardRoutes::open(routes::Charge{routes::Charge::kQuiet});
}

void SiteInfoComponent::onPassStrtegy()
{
    // Made anew on each click, so it is filled with the map manager's current tips.
    StrategyView* pView = StrategyView::create();
    pView->setMapTipsViewVos(Singleton<MapManager>::instance()->getMapTipVos());
    pView->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip, Push::kLoadNextFrame);
}

void SiteInfoComponent::onTouchCheck(RectTouchCheck*, bool bInside, const CCPoint&)
{
    // Remembered for onTouchEnd, which opens a card only if the touch was last seen inside the box
    // and also ends there.
    m_bDropTouchInside = bInside;
}

void SiteInfoComponent::onTouchEnd(RectTouchCheck*, bool bInside, const CCPoint& location)
{
    if (!m_bDropTouchInside || !bInside) return;
    for (int i = 0; i < kDropSlots; ++i) {
        MissionDropItemComponent* pSlot = getDropSlot(i);
        if (!pSlot || !pSlot->isHitOnItem(location)) continue;
        Goods* pGoods = pSlot->getGoodsDetail();
        // The search stops at the slot that was hit, even when that slot holds no goods.
        if (!pGoods) return;
        Sound::playClick();
        // Goods without a record open the equipment card, like goods of any type other than item.
        const int nPage = pGoods->getGoodsVo() && pGoods->getGoodsVo()->getGoodsType() == kGoodsTypeItem
                              ? GoodsCardPage::kItemCard
                              : GoodsCardPage::kEquipCard;
        BoardRoutes::open(routes::GoodsCard{nPage, pGoods});
        return;
    }
}

void SiteInfoComponent::onPlayerWipeout(const MapProtocol::WipeoutResultVO& result)
{
    // One board is reused for each sweep result: it is shown again and then given the new rewards.
    if (!m_pSweepResult) {
        m_pSweepResult = new SweepResultBoard();
        m_pSweepResult->initSingleton();
    }
    m_pSweepResult->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
    m_pSweepResult->setRewardDetail(result);
}

void SiteInfoComponent::onSweepReturn()
{
    Singleton<WaitNetTipPanel>::instanceInit()->close();
}

void SiteInfoComponent::onResetChallengeTime(int nResult)
{
    // Any result but 0 is a failure: the panel stays as it is and no purchase is recorded.
    if (nResult != 0) return;
    refill();
    markResetInfo();
}

// Records the reset as a purchase of one item at the reset's cost. The item's name is the text
// with the reset count followed by the stage id, so for stage 1305 it ends in "1305" and stages
// can be told apart.
void SiteInfoComponent::markResetInfo()
{
    MapManager* pMap = Singleton<MapManager>::instance();
    const std::string strItem =
        texts().replaceString("0_resetPosition", pMap->getResetCount()) + Utils::convertToString(pMap->getResetPositionId());
    Singleton<DataAnalysisManager>::instance()->trackPointCharge(strItem, 1, pMap->getResetCost());
}

// Stamina bounds the sweep count, so a change in the role's attributes refills the whole panel.
void SiteInfoComponent::updateAttribuite()
{
    refill();
}

// Nothing to do here, as onPassStrtegy takes the tips from the map manager when its view is
// opened.
void SiteInfoComponent::onViewTips(const std::vector<MapProtocol::MapTipsVO>&) {}
