/*
 * Runs the page of one lottery module: it shows prices and sample rewards, sends single or
 * multiple draws and opens the result view after a successful reply. setDrawData is the central
 * refresh. It reads the lottery manager's stored state and decides whether the single draw is
 * free, paid in crystal or paid with keys, and drawOne follows that choice through m_bKeyMode.
 * Listeners are attached from onEnter to onExit. When the free countdown ends, the page asks the
 * server again at growing intervals until the free draw is granted or the allowed number of asks
 * is used up.
 */
#include "GameModule/GameLuckDraw/View/LuckDrawDetailView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/ColorUtils.h"
#include "Common/Units/Utils.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "CoreUI/BoardRoutes.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameModule/GameBackpack/BackpackManager.h"
#include "GameModule/GameBackpack/GridBackpack.h"
#include "SharedModule/GameBackpack/BackpackModel.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "GameModule/GameLuckDraw/LotteryHotRewards.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "GameModule/GameLuckDraw/View/LotteryViewParts.h"
#include "GameModule/GameLuckDraw/View/LuckDrawResultView.h"
#include "GameModule/GameLuckDraw/View/LuckDrawViewConstants.h"
#include "SharedModule/GameMstKing/MstKingModel.h"
#include "SharedModule/GameReward/RewardManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameModule/GameTeam/PetEnlistManager.h"
#include "GameUI/SharedViews/SkillShortTipBoard.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/ActionFactory.h"
#include "GameUI/Component/CommonWidgetFrames.h"
#include "GameUI/Component/GameResBar.h"
#include "GameUI/Component/GoodsIcon.h"
#include "GameUI/Component/HeadCompTeamPet.h"
#include "GameUI/Component/HeadIconData.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace LotteryViewParts;

namespace {

namespace GAME_UNITY_ID {
const float kCoolDownWidth = 106;
const float kCoolDownHeight = 14;
}  // namespace GAME_UNITY_ID

const int kPageMusic = 114;
const int kDrawSound = 115;
const int kExchangeTab = 2;
const int kExchangeShop = 5;
const int kTipTargetPet = 2;
const int kHotHeadQuality = 6;
const float kHotScale = 0.85f;
const CCPoint kHotPlace(36, 36);
const char* const kHotButtonFrame = "grid_equip.png";
const char* const kHotButtonSheet = "MstKing/MstKing0";
// Marks the delayed repeat of the free-draw question, so it can be cancelled without stopping
// other actions of the page.
const int kAskAgainTag = 0x10770;

}  // namespace

// m_pSelf shares the page's address, not its ownership. A reply that may outlive the page holds a
// weak pointer to it, and the destructor nulls the address.
LuckDrawDetailView::LuckDrawDetailView() : m_pSelf(std::make_shared<LuckDrawDetailView*>(this)) {}

LuckDrawDetailView::~LuckDrawDetailView()
{
    *m_pSelf = nullptr;
    CC_SAFE_RELEASE(m_pCoolDown);
}

// A missing layout or widget fails the whole init, which is why the other methods use the bound
// widgets without null checks. The resource bar is the exception: the page works without it, so
// its users test the pointer.
bool LuckDrawDetailView::init()
{
    if (!initWidgetLayer(layoutPath("LuckyDrawDetail").c_str(), nullptr, nullptr)) return false;
    registerButtonEvent("btn_buyOne", this, uibuttoneventselector(LuckDrawDetailView::drawOne));
    registerButtonEvent("btn_buyTen", this, uibuttoneventselector(LuckDrawDetailView::drawTen));
    registerButtonEvent("btn_Exchange", this, uibuttoneventselector(LuckDrawDetailView::onClickExchange));
    if (!bindWidgets()) {
        CCLog("LuckDrawDetailView: the page lacks a widget");
        return false;
    }
    // The crystal box only.
    m_pResBar = GameResBar::create(ResBarBoxes().crystal());
    if (m_pResBar) m_pPanelRes->addNode(m_pResBar);
    m_pCoolDown = UICoolDown::create("", GAME_UNITY_ID::kCoolDownWidth, GAME_UNITY_ID::kCoolDownHeight);
    // The countdown is taken off its label and added again at each restart. This reference keeps
    // it alive in between, and the destructor gives it back.
    m_pCoolDown->retain();
    return true;
}

bool LuckDrawDetailView::bindWidgets()
{
    // Checked only: the one-draw button's text is the layout's own.
    Label* pBtnOneText = nullptr;
    // The leading :: is needed, because inside the class the plain name would find this method
    // instead of the shared helper.
    return ::bindWidgets(getRootUIWidget(), {{"Panel_Res", m_pPanelRes},
                                             {"bg_Img_0", m_pBg},
                                             {"logo_Img", m_pLogo},
                                             {"mst_bg", m_pMstBg},
                                             {"mst_logo", m_pMstLogo},
                                             {"publicity_label", m_pPublicity},
                                             {"Img_crystal", m_pCrystal},
                                             {"Img_item", m_pKey},
                                             {"hot_panel", m_pPanel_Hots},
                                             {"exchange_panel", m_pExchangePanel},
                                             {"key_panel", m_pKeyPanel},
                                             {"Label_time", m_pFreeTime},
                                             {"Label_Free", m_pFreeLabel},
                                             {"tip_label", m_pDrawText},
                                             {"label_btn_ten", m_pBtnTenText},
                                             {"price_one", m_pPriceOne},
                                             {"price_label_ten", m_pPriceTen},
                                             {"LabelExploit", m_pExploit},
                                             {"LabelKey", m_pKeyCount},
                                             {"key_Count_Label", m_pKeyCost},
                                             {"btn_buyOne", m_pBtnOne},
                                             {"btn_buyTen", m_pBtnTen},
                                             {"btn_Exchange", m_pBtn_exchange},
                                             {"label_btn_one", pBtnOneText}});
}

// Attaches or detaches all four event sources together. The flag turns a repeated call with the
// same value into a no-op, so the page is not registered twice.
void LuckDrawDetailView::listen(bool bOn)
{
    if (bOn == m_bListening) return;
    m_bListening = bOn;
    LoginManager* pLogin = Singleton<LoginManager>::instance();
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    if (bOn) {
        pLogin->m_loginEvents.addNotifyInterface(this, true);
        Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, true);
        pLottery->m_luckDrawEvents.addNotifyInterface(this, true);
        m_pCoolDown->m_coolDownEvent.addNotifyInterface(this, true);
    } else {
        pLogin->m_loginEvents.removeNotifyInterface(this);
        // The role manager may no longer exist when the page leaves, so it is only looked up here
        // and skipped when null.
        if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
            pRole->m_attributeEvents.removeNotifyInterface(this);
        pLottery->m_luckDrawEvents.removeNotifyInterface(this);
        m_pCoolDown->m_coolDownEvent.removeNotifyInterface(this);
    }
}

void LuckDrawDetailView::onEnter()
{
    listen(true);
    Sound::play(kPageMusic);
    // The state of an earlier wait for the free draw is dropped before setDrawData runs, since a
    // flag left true would keep it from starting the countdown.
    m_bFreePeriodEnded = false;
    m_nInfoAsks = 0;
    stopActionByTag(kAskAgainTag);
    enableDrawButtons();
    setDrawData();
    setHotData();
    setImageInfo();
    setImageAction();
    CCAutoUILayer::onEnter();
    // Told to the guide last, once the page is filled and entered, with the rendered node of the
    // single-draw button as the subject.
    GameNotify::postNotification(GuideEvent::LuckDrawDetailView_onEnter_LuckDrawUIButton, m_pBtnOne->getVirtualRenderer(),
                                 nullptr);
}

void LuckDrawDetailView::onExit()
{
    // Listeners go first, so whatever stopping the countdown may report no longer reaches this
    // page. The pending repeat is cancelled too, so no further question is sent for a page that
    // has left.
    listen(false);
    m_pCoolDown->stop();
    stopActionByTag(kAskAgainTag);
    CCAutoUILayer::onExit();
}

void LuckDrawDetailView::setTouchEnable(bool bEnable)
{
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    // Crystal, keys or free draws may have changed while touch was off, so the figures are
    // refreshed before the player can act on them.
    if (bEnable) setDrawData();
    CCAutoUILayer::setTouchEnable(bEnable);
}

// Sends the single draw the page is offering: the key type in key mode, otherwise the free type
// while a free draw is left, otherwise the paid one. The lookups leave their outputs untouched
// when nothing matches, so a type id still at 0 means there is nothing to send.
void LuckDrawDetailView::drawOne(Button* pButton)
{
    Sound::play(kDrawSound);
    GameNotify::postNotification(GuideEvent::LuckDrawDetailView_drawOne_LuckDrawUIButton, pButton->getVirtualRenderer(),
                                 nullptr);
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    int nTypeId = 0;
    if (m_bKeyMode) {
        bool bEnough = false;
        int nKeyItem = 0;
        int nKeyCost = 0;
        pLottery->getLotteryTypeByKey(bEnough, nKeyItem, nTypeId, nKeyCost);
    } else {
        bool bFreeNow = false;
        pLottery->getLotteryTypeIdFree(m_nModuleId, kLuckDrawSingle, bFreeNow);
        pLottery->getLotteryTypeId(m_nModuleId, bFreeNow, kLuckDrawSingle, nTypeId);
    }
    // Remembered because backLotteryResult needs the kind to set up the result view.
    m_nLastDrawKind = kLuckDrawSingle;
    if (nTypeId == 0) {
        CCLog("LuckDrawDetailView: module %d has no single draw to send", m_nModuleId);
        return;
    }
    // Disabled only after the type check: without a request no reply would come to enable the
    // button again.
    m_pBtnOne->setTouchEnabled(false);
    pLottery->reqSendLottery(nTypeId);
}

// Works like drawOne without the key branch, so a multiple draw is either free or paid even while
// the single draw costs keys.
void LuckDrawDetailView::drawTen(Button*)
{
    Sound::play(kDrawSound);
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    bool bFreeNow = false;
    pLottery->getLotteryTypeIdFree(m_nModuleId, kLuckDrawMulti, bFreeNow);
    int nTypeId = 0;
    pLottery->getLotteryTypeId(m_nModuleId, bFreeNow, kLuckDrawMulti, nTypeId);
    m_nLastDrawKind = kLuckDrawMulti;
    if (nTypeId == 0) {
        CCLog("LuckDrawDetailView: module %d has no multiple draw to send", m_nModuleId);
        return;
    }
    m_pBtnTen->setTouchEnabled(false);
    pLottery->reqSendLottery(nTypeId);
}

void LuckDrawDetailView::onClickExchange(Button*)
{
    BoardRoutes::open(routes::ShopExchange{kExchangeTab, kExchangeShop});
}

// Any result code other than 0 is a refusal: the buttons come back and the code is shown as a tip.
// On success the pressed button stays disabled while the result view plays, and onLuckDraw(false)
// enables it again.
void LuckDrawDetailView::backLotteryResult(const LotteryProtocol::LotteryResultVO& result)
{
    if (result.result != 0) {
        enableDrawButtons();
        Singleton<TipsManager>::instance()->showNetOptTip(Module_Lottery, result.result, -1);
        return;
    }
    LuckDrawResultView* pResult = LuckDrawResultView::create();
    if (pResult) {
        // The view gets its delegate, the reply and the kind before it is pushed, so it has its
        // data when it comes on screen.
        pResult->setDelegate(this);
        pResult->setOperationType(result, m_nModuleId, static_cast<LuckDrawType>(m_nLastDrawKind));
        pResult->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
    } else {
        // With no result view there is nobody to call onLuckDraw, so the buttons are enabled here.
        enableDrawButtons();
    }
    setDrawData();
}

// Called by the result view. The figures are refreshed in both cases, but the buttons stay as they
// are while another draw is about to start.
void LuckDrawDetailView::onLuckDraw(bool bAgain)
{
    setDrawData();
    if (!bAgain) enableDrawButtons();
}

void LuckDrawDetailView::enableDrawButtons()
{
    m_pBtnOne->setTouchEnabled(true);
    m_pBtnTen->setTouchEnabled(true);
}

// Runs when the countdown reaches its end. The raised flag holds the countdown there, and a new
// round of questions starts from zero after any repeat left from an earlier round is cancelled.
void LuckDrawDetailView::completeCooldownHanler()
{
    CCLog("Cooldown time complete");
    m_bFreePeriodEnded = true;
    m_nInfoAsks = 0;
    stopActionByTag(kAskAgainTag);
    askFreeGrant();
}

// One step of the asking loop. It checks the stored state first, so a grant that arrived since the
// last step ends the loop without another request. Otherwise it sends a request and schedules the
// next step.
void LuckDrawDetailView::askFreeGrant()
{
    bool bFreeNow = false;
    Singleton<LuckDrawManager>::instance()->getLotteryTypeIdFree(m_nModuleId, kLuckDrawSingle, bFreeNow);
    if (bFreeNow || m_nInfoAsks >= kMaxInfoAsks) {
        setDrawData();
        return;
    }
    // The server grants the free draw, not the clock: ask until it does, waiting longer each time.
    const std::weak_ptr<LuckDrawDetailView*> page = m_pSelf;
    // The reply can arrive after the page is gone, so the call captures the weak pointer and not
    // this. No listener is told of this request, so the refresh has to be made here.
    Singleton<LuckDrawManager>::instance()->reqGetLotteryInfo([page]() {
        const std::shared_ptr<LuckDrawDetailView*> pPage = page.lock();
        if (pPage && *pPage) (*pPage)->setDrawData();
    });
    CCLog("change free state...");
    // The count is raised only after this line, so the waits double from one second: count 0 gives
    // 1 second, count 1 gives 2, count 2 gives 4.
    CCAction* pAgain = CCSequence::create(CCDelayTime::create(static_cast<float>(1 << m_nInfoAsks)),
                                          CCCallFunc::create(this, callfunc_selector(LuckDrawDetailView::askFreeGrantAgain)),
                                          nullptr);
    pAgain->setTag(kAskAgainTag);
    runAction(pAgain);
    ++m_nInfoAsks;
}

// Rebuilds the price area from the stored lottery state and the player's own amounts. Each run
// starts in crystal mode, and only setKeyData at the end can switch to keys, so a mode from an
// earlier refresh does not linger.
void LuckDrawDetailView::setDrawData()
{
    m_pCrystal->setVisible(true);
    m_pKey->setVisible(false);
    m_bKeyMode = false;
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    bool bFreeNow = false;
    pLottery->getLotteryTypeIdFree(m_nModuleId, kLuckDrawSingle, bFreeNow);
    int nSingleType = 0;
    pLottery->getLotteryTypeId(m_nModuleId, bFreeNow, kLuckDrawSingle, nSingleType);
    LotteryTypeVo* pSingle = lotteryTypeOf(nSingleType);
    // Without a type row the price is shown as 0.
    const int nSingleCost = pSingle ? pSingle->getCrystal() : 0;
    const int nCrystal = ownCrystal();
    // The awaited grant has arrived. Lowering the flag allows the next countdown to start later,
    // and the scheduled repeat is no longer needed.
    if (bFreeNow && m_bFreePeriodEnded) {
        m_bFreePeriodEnded = false;
        stopActionByTag(kAskAgainTag);
    }
    bool bOffersFree = false;
    pLottery->getLotterModuleHasFree(m_nModuleId, kLuckDrawSingle, bOffersFree);
    // Three cases follow: a free draw left shows the free text and no countdown; a free type with
    // no draw left shows the price and the countdown; a module without a free type shows the price
    // alone.
    if (bOffersFree && bFreeNow) {
        m_pFreeTime->setVisible(false);
        m_pFreeLabel->setVisible(false);
        showFree(m_pPriceOne);
    } else if (bOffersFree) {
        m_pFreeTime->setVisible(true);
        m_pFreeLabel->setVisible(true);
        // While the server is asked for the ended period's grant the countdown stays at its end.
        if (!m_bFreePeriodEnded) startFreeCountdown(m_pCoolDown, m_pFreeTime, m_nModuleId);
        showPrice(m_pPriceOne, nSingleCost, nCrystal);
    } else {
        m_pFreeTime->setVisible(false);
        m_pFreeLabel->setVisible(false);
        showPrice(m_pPriceOne, nSingleCost, nCrystal);
    }
    bool bFreeMultiNow = false;
    pLottery->getLotteryTypeIdFree(m_nModuleId, kLuckDrawMulti, bFreeMultiNow);
    int nMultiType = 0;
    pLottery->getLotteryTypeId(m_nModuleId, bFreeMultiNow, kLuckDrawMulti, nMultiType);
    LotteryTypeVo* pMulti = lotteryTypeOf(nMultiType);
    LocalString* pTexts = Singleton<LocalString>::instance();
    m_pDrawText->setText(pTexts->getStringByKey(m_nModuleId == kHeroModule      ? "24_DrawPet"
                                                : m_nModuleId == kMonsterModule ? "24_DrawMst"
                                                                                : "24_DrawEquip"));
    showPrice(m_pPriceTen, pMulti ? pMulti->getCrystal() : 0, nCrystal);
    m_pBtnTenText->setText(pTexts->getStringByKey(m_nModuleId == kMonsterModule ? "24_BuyFive" : "24_BuyTen"));
    m_pExploit->setText(
        std::to_string(Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kSoulPoint)));
    // The two panels exclude each other: the equipment module shows its keys, the other modules
    // the exchange.
    m_pExchangePanel->setVisible(m_nModuleId != kEquipModule);
    m_pKeyPanel->setVisible(m_nModuleId == kEquipModule);
    // Must come after the crystal price is set, because key mode overwrites that price and swaps
    // the icon.
    if (m_nModuleId == kEquipModule) setKeyData(bFreeNow);
}

// Shows the held keys beside the key cost, then switches the single draw to keys if they suffice
// and no free draw is left. With cost 1 and 3 keys held the page enters key mode, but with a free
// draw left it returns early, so the free draw is used before any key.
void LuckDrawDetailView::setKeyData(bool bFreeNow)
{
    bool bEnough = false;
    int nKeyItem = 0;
    int nKeyType = 0;
    int nKeyCost = 0;
    Singleton<LuckDrawManager>::instance()->getLotteryTypeByKey(bEnough, nKeyItem, nKeyType, nKeyCost);
    GridBackpack* pItems = Singleton<BackpackManager>::instance()->getPackage(kPackageMain);
    // A missing item package counts as no keys held.
    const int nHeld = pItems ? pItems->getGoodsNumBaseId(kGoodsTypeItem, nKeyItem) : 0;
    m_pKeyCost->setText(std::to_string(nKeyCost));
    m_pKeyCount->setText(std::to_string(nHeld));
    m_pKeyCount->setColor(bEnough ? gGoldYellowLabelTitle : gRedColor);
    if (!bEnough || bFreeNow) return;
    m_bKeyMode = true;
    m_pCrystal->setVisible(false);
    m_pKey->setVisible(true);
    // The cost is passed as the held amount as well, which gives the gold colour: enough keys are
    // already established at this point.
    showPrice(m_pPriceOne, nKeyCost, nKeyCost);
}

// Chooses the sample rewards. The equipment module goes by the hero's level, the others by the
// module's reward group and the hero's king id. A missing king row is logged and passed on as
// null, which leaves the rows without a condition.
void LuckDrawDetailView::setHotData()
{
    if (m_nModuleId == kEquipModule) {
        showHotRows(LotteryHotRewards::equipRows(
            Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kLevel)));
        return;
    }
    const int nKingId = Singleton<RoleManager>::instance()->getHero()->getIntAttribute(RoleKey::kKingId);
    MstKingTable* pKings = MstKingTable::sharedTable();
    MstKingVo* pKing = pKings ? pKings->indexRecordForKey(std::to_string(nKingId)) : nullptr;
    if (!pKing) CCLog("LuckDrawDetailView: no MstKingConfig row of king %d; only rows without condition show", nKingId);
    int nGroup = 0;
    Singleton<LuckDrawManager>::instance()->getLotteryGroupId(m_nModuleId, nGroup);
    showHotRows(LotteryHotRewards::kingRows(nGroup, nKingId, pKing));
}

void LuckDrawDetailView::showHotRows(const std::vector<LuckyDrawConfigVo*>& rows)
{
    for (Widget* pPanel : m_pPanel_Hots) {
        // Icons are added as nodes and hit buttons as children, so both kinds have to be cleared
        // before the places are filled again.
        pPanel->removeAllNodes();
        pPanel->removeAllChildren();
    }
    // Kept for onHotTouch, which uses a button's tag as an index into this list. The list and the
    // buttons must therefore come from the same call.
    m_hotRows = rows;
    // The hit buttons take their texture by frame name, so the sheet has to be loaded before they
    // are made.
    loadSheetForFrame(kHotButtonSheet, kHotButtonFrame);
    // Rows beyond the number of places are not shown.
    for (std::size_t i = 0; i < rows.size() && i < LotteryHotRewards::kHotPlaces; ++i) {
        const LuckyDrawConfigVo* pRow = rows[i];
        const int nBaseId = Utils::converToInt(pRow->getDetail());
        CCNode* pIcon = nullptr;
        if (pRow->getRewardType() == kRewardItem ||
            pRow->getRewardType() == kRewardEquip) {
            Goods* pGoods = pRow->getRewardType() == kRewardItem
                                ? static_cast<Goods*>(ItemMo::create(nBaseId))
                                : static_cast<Goods*>(EquipMo::create(nBaseId));
            if (pGoods) pIcon = GoodsIcon::create(pGoods);
            else CCLog("LuckDrawDetailView: hot reward %d names goods %d that no table has", pRow->getId(), nBaseId);
        } else if (pRow->getRewardType() == kRewardHero) {
            HeadIconData* pData = HeadIconData::create();
            Singleton<PetEnlistManager>::instance()->changePetHeadDataByBase(pData, nBaseId);
            // The shared head data is filled from the base id first, and the quality is then
            // overridden so that the hero heads here look alike.
            pData->setQuality(kHotHeadQuality);
            HeadCompForTeamPet* pHead = HeadCompForTeamPet::create();
            pHead->setHeadDetail(pData);
            pHead->showProgress(false);
            pIcon = pHead;
        }
        // A reward of another kind, or goods no table has, leaves its place empty. The index still
        // advances, so row i stays with panel i.
        if (!pIcon) continue;
        pIcon->setScale(kHotScale);
        pIcon->setAnchorPoint(ccp(0.5f, 0.5f));
        pIcon->setPosition(kHotPlace);
        m_pPanel_Hots[i]->addNode(pIcon);
        Button* pHit = Button::create();
        pHit->loadTextures(kHotButtonFrame, kHotButtonFrame, "", UI_TEX_TYPE_PLIST);
        pHit->setPosition(kHotPlace);
        // Fully transparent but still touchable: the button serves only as the hit area over the
        // icon.
        pHit->setOpacity(0);
        pHit->setTouchEnabled(true);
        pHit->setTag(static_cast<int>(i));
        pHit->addTouchEventListener(this, toucheventselector(LuckDrawDetailView::onHotTouch));
        m_pPanel_Hots[i]->addChild(pHit);
    }
}

// Opens the details of a touched sample reward, on release only. The tag set in showHotRows leads
// back to the row, and an index outside the current list is ignored.
void LuckDrawDetailView::onHotTouch(CCObject* pSender, TouchEventType type)
{
    Button* pHit = dynamic_cast<Button*>(pSender);
    if (type != TOUCH_EVENT_ENDED || !pHit) return;
    const std::size_t nPlace = static_cast<std::size_t>(pHit->getTag());
    if (nPlace >= m_hotRows.size()) return;
    const LuckyDrawConfigVo* pRow = m_hotRows[nPlace];
    const int nBaseId = Utils::converToInt(pRow->getDetail());
    if (pRow->getRewardType() == kRewardHero) {
        SkillShortTipBoardOther* pTip = new SkillShortTipBoardOther();
        pTip->init();
        // The board was made with new, so its creation reference is handed to the pool, and the
        // push follows at once.
        pTip->autorelease();
        pTip->setTargetType(kTipTargetPet);
        pTip->setPetBaseId(nBaseId);
        pTip->setQualityId(1);
        pTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
        return;
    }
    Sound::playClick();
    const bool bItem = pRow->getRewardType() == kRewardItem;
    // Heroes have returned above, and showHotRows gives no button to kinds without an icon, so
    // what is not an item here is equipment.
    Goods* pGoods = bItem ? static_cast<Goods*>(ItemMo::create(nBaseId)) : static_cast<Goods*>(EquipMo::create(nBaseId));
    const int nPage = bItem ? GoodsCardPage::kItemCard : GoodsCardPage::kEquipCard;
    if (pGoods) BoardRoutes::open(routes::GoodsCard{nPage, pGoods});
}

// The monster module shows its own background and logo, the others the common pair. Visibility is
// set before the row lookup, so it is right even when the module has no row and the textures stay
// as they were.
void LuckDrawDetailView::setImageInfo()
{
    const bool bMonster = m_nModuleId == kMonsterModule;
    m_pMstBg->setVisible(bMonster);
    m_pMstLogo->setVisible(bMonster);
    m_pBg->setVisible(!bMonster);
    m_pLogo->setVisible(!bMonster);
    LotteryModuleVo* pModule = LotteryModuleTable::indexRecord(m_nModuleId);
    if (!pModule) return;
    m_pBg->loadTexture((uiPath + "LuckyDraw/light.png").c_str());
    // The row's value becomes part of the file name: a picture value of 3 loads
    // LuckyDraw/logo3.png.
    m_pLogo->loadTexture((uiPath + "LuckyDraw/logo" + pModule->getLotteryPicture() + ".png").c_str());
    m_pPublicity->loadTexture((uiPath + "LuckyDraw/publicity" + pModule->getLotteryslogan() + ".png").c_str());
}

void LuckDrawDetailView::setImageAction()
{
    // This runs at each entry, so old actions are stopped first. Otherwise endless rotations would
    // pile up and the light would turn faster each time. The casts give the braced list a single
    // element type.
    for (Widget* pImage : {static_cast<Widget*>(m_pBg), static_cast<Widget*>(m_pLogo), m_pMstBg, m_pMstLogo})
        pImage->stopAllActions();
    m_pBg->runAction(CCRepeatForever::create(
        CCRotateBy::create(LuckDrawViewConstants::kLightTurnTime, LuckDrawViewConstants::kLightTurn)));
    m_pMstBg->runAction(ActionFactory::createSwing());
}
