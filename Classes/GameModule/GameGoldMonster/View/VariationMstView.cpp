/*
 * Shows one evil monster with its remaining time, the experience figure sent with it and the
 * player's vigour, and lets the player pick a damage rate before fighting. setEvilMst stores the
 * record and starts the countdown. From then on updateTime counts down, while handlePercent and
 * handleDamageBtn settle the rate. handleFight passes the record and the rate to the formation
 * board, where the fight goes on. init has to succeed before the other methods run, because they
 * use the bound widgets without checking them.
 */
#include "GameModule/GameGoldMonster/View/VariationMstView.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "CoreNetwork/Protocol/Kernel/ModuleIds.h"
#include "GameData/LanguageManager.h"
#include "GameData/TimeFormat.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "GameModule/GameGoldMonster/View/ChallengeList.h"
#include "GameModule/GameGoldMonster/View/GoldMonsterViewConstants.h"
#include "GameModule/GameGoldMonster/View/VariationMstWidget.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameScene/SceneBackground.h"
#include "GameUI/CocoStudioUI/UIHelperX.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "GameUI/Component/GameResBar.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const char* const kLayout = "Monster/VariationMst";
const CCPoint kResBarAt(186, 0);
}  // namespace GAME_UNITY_ID

// The monster's time is over.
const int kTimeOverCode = -10022;
const char* const kNoTime = "00:00:00";
const ccColor3B kLackColour = {169, 255, 0};
// The position gives the rate: index 0 is rate 1, index 4 is rate 5. kRateTexts has to keep the
// same order, since handleDamageBtn reads both with one index.
const char* const kRateButtons[VariationMstView::kRates] = {"percent100", "percent200", "percent300", "percent400",
                                                            "percent500"};
const char* const kRateTexts[VariationMstView::kRates] = {"12_damagePercent100", "12_damagePercent200",
                                                          "12_damagePercent300", "12_damagePercent400",
                                                          "12_damagePercent500"};

// Finds the node that the guide notifications carry for a button. A missing widget is logged and
// gives null, so the notification is still posted, only without a node.
CCNode* rendererOf(CCWidgetLayer* pLayer, const char* pszName)
{
    Widget* pWidget = findWidget<Widget>(pLayer->getRootUIWidget(), pszName);
    if (!pWidget) UIHelperX::logMissingMember("pWidget");
    return pWidget ? pWidget->getVirtualRenderer() : nullptr;
}

// Read afresh on each call, so a cost check uses the role's present value and not the number last
// written on the label.
int vigour()
{
    return Singleton<RoleManager>::instance()->getAttribute(RoleKey::kVigour);
}
}  // namespace

// Gold-monster events are heard for the object's whole life, on screen or off, whereas attribute
// events are heard only between onEnter and onExit.
VariationMstView::VariationMstView()
    : m_countdown(this, schedule_selector(VariationMstView::updateTime),
                  GoldMonsterViewConstants::kTickSeconds)
{
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this, false);
}

VariationMstView::~VariationMstView()
{
    // The manager may already be gone at shutdown; then there is no list left to leave.
    if (GoldMstManager* pGold = Singleton<GoldMstManager>::peekInstance())
        pGold->m_goldMstEvents.removeNotifyInterface(this);
    m_countdown.stop();
    // Gives back the reference taken in init. Both macros skip null, so a view whose init failed
    // early can be destroyed too.
    CC_SAFE_RELEASE(m_pMstWidget);
    CC_SAFE_RELEASE(m_pZhanyiTip);
}

bool VariationMstView::init()
{
    if (!CCNode::init()) return false;
    m_pBgNode = CCNode::create();
    m_pBgNode->setPosition(ccp(WinEnv::worldWinSize().width / 2, 0));
    // The negative order draws the background behind the widgets. The node stands at the middle of
    // the bottom edge, and the picture's anchor of (0.5, 0) centres it there.
    addChild(m_pBgNode, -1);
    if (CCNode* pBg = createSceneBackground("goldmst/variationMst.plist", "VariationMst", ".png")) {
        pBg->setAnchorPoint(ccp(0.5f, 0));
        m_pBgNode->addChild(pBg);
    }
    // The layout has to be loaded first: the root widget fetched next, and each widget bound from
    // it, come out of it.
    if (!initWidgetLayer((GAME_UNITY_ID::kLayout + ejExtension).c_str(), this,
                         initbuttoneventselector(VariationMstView::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    m_pMstWidget = VariationMstWidget::create(pRoot, "mstLayer");
    CC_SAFE_RETAIN(m_pMstWidget);
    Widget* pResWidget = nullptr;
    // A failed binding or a missing monster widget fails init as a whole, which is why later code
    // uses these fields unchecked. The resource bar and the formation board are not covered by
    // this and are tested for null where they are used.
    if (!bindWidgets(pRoot, {{"Label_LeftTime", m_LeftTimeLabel},
                             {"btnFight", m_pFightBtn},
                             {"last_exp", m_pLastExp},
                             {"percent_text", m_pPercent_text},
                             {"damage_panel", m_pDamage_panel},
                             {"tiliCount", m_pTiliCount},
                             {"resLayer", pResWidget},
                             {"Label_zhanyi", m_pZhanyiLabel},
                             {kRateButtons, m_DamageBtns},
                             {"ImageView_zhanyi", m_pImageZhanyi},
                             {"Panel_Var_zhanyi", m_pWidgetZhanyi}}) ||
        !m_pMstWidget)
        return false;
    m_pImageZhanyi->addTouchEventListener(this, toucheventselector(VariationMstView::onTouchZhanyi));
    m_pImageZhanyi->setTouchEnabled(true);
    setDamageButtonsEnabled(false);
    // The fight history asks for nothing: greyed, it takes no touch.
    if (Widget* pHistory = bindWidget<Widget>(pRoot, "btnFightHistory")) {
        pHistory->setBright(false);
        pHistory->setTouchEnabled(false);
    }
    m_pResBar = GameResBar::create(ResBarBoxes().crystal());
    if (m_pResBar) {
        m_pResBar->setAnchorPoint(CCPointZero);
        m_pResBar->setPosition(GAME_UNITY_ID::kResBarAt);
        pResWidget->addNode(m_pResBar);
    }
    m_pFormatTipBoard = makeEnemyFormationTip();
    return true;
}

void VariationMstView::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"btnFight", "btnFightHistory", "btn_percent", "Button_BuyZhanyi"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(VariationMstView::onUIButton));
    // The five rate buttons share one handler and are told apart by name alone.
    for (const char* pszName : kRateButtons)
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(VariationMstView::onUIButton));
}

void VariationMstView::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "btnFight")
        handleFight();
    else if (strName == "btn_percent")
        handlePercent();
    else if (strName == "Button_BuyZhanyi")
        Singleton<LoginManager>::instance()->reqSendGetNowBuyCount(GoldMonsterViewConstants::kBuyVigour);
    else if (strName != "btnFightHistory")
        handleDamageBtn(pButton);
    // The fight history button asks for nothing.
}

void VariationMstView::onEnter()
{
    CCWidgetBgLayer::onEnter();
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, false);
    // Changes made while the screen was away were not heard, so the label is refreshed at once.
    updateAttribuite();
    m_pDamage_panel->setTouchEnabled(false);
    // The remaining time is worked out again from the stored end time, in milliseconds, and the
    // clock, in seconds. One is added because updateTime takes one off straight away: with 60
    // seconds left the field is set to 61 and the label shows 60. With none left, updateTime ends
    // the countdown and it is not started again.
    if (m_countdown.takeDueOnEnter()) {
        // The time went on while the screen was away.
        m_nLeftTime = static_cast<int>(m_record.endTime / 1000 - Singleton<Clock>::instance()->getServerUtcTimeNow()) + 1;
        updateTime(0);
        if (m_nLeftTime >= 1) m_countdown.start();
    }
    GameNotify::postNotification(GuideEvent::VariationMstView_onEnter_PercentUIButton, rendererOf(this, "btn_percent"),
                                 nullptr);
}

void VariationMstView::onExit()
{
    m_countdown.onExit();
    CCWidgetBgLayer::onExit();
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
}

void VariationMstView::backFightLogOfCurEvilMst(const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs)
{
    // The list is built from the view's own copy, so it does not depend on how long the caller's
    // vector lives.
    m_fightLog = logs;
    const int kCurrentMonsterLog = 0;
    if (ChallengeList* pLog = ChallengeList::create(kCurrentMonsterLog, m_fightLog))
        pLog->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void VariationMstView::updateAttribuite()
{
    m_pZhanyiLabel->setText(std::to_string(vigour()));
}

// The resource bar is switched separately from the widget layer, so both have to be told.
void VariationMstView::setTouchEnable(bool bEnable)
{
    CCWidgetLayer::setTouchEnable(bEnable);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
}

void VariationMstView::setDamageButtonsEnabled(bool bEnabled)
{
    for (Button* pButton : m_DamageBtns) pButton->setEnabled(bEnabled);
}

// Opens or closes the rate panel. The buttons are enabled and disabled together with the panel's
// visibility, so a closed panel leaves none of them active.
void VariationMstView::handlePercent()
{
    GameNotify::postNotification(GuideEvent::VariationMstView_handlePercent_PercentUIButton, nullptr, nullptr);

    const bool bShow = !m_pDamage_panel->isVisible();
    m_pDamage_panel->setVisible(bShow);
    setDamageButtonsEnabled(bShow);
    GameNotify::postNotification(GuideEvent::VariationMstView_handlePercent_UIButton, rendererOf(this, "percent200"),
                                 nullptr);
}

// Rates 1 to 5 cost 1, 3, 6, 9 and 12. Rate 1 is a case of its own because the formula would make
// it free.
int VariationMstView::vigourCost(int nRate)
{
    return nRate == 1 ? 1 : 3 * nRate - 3;
}

void VariationMstView::handleDamageBtn(Button* pButton)
{
    GameNotify::postNotification(GuideEvent::VariationMstView_handleDamageBtn_UIButton, nullptr, nullptr);
    // Starting from the rate in force means a name that matches no button leaves the rate as it
    // was.
    int nRate = m_nDamageRate;
    std::string strText;
    const std::string strName = pButton ? pButton->getName() : "";
    for (int i = 0; i < kRates; ++i) {
        if (strName != kRateButtons[i]) continue;
        nRate = i + 1;
        strText = Singleton<LocalString>::instance()->getStringByKey(kRateTexts[i]);
    }
    // For example, "percent300" is index 2, so rate 3 at a cost of 6: a player with 6 vigour may
    // take it, one with 5 may not. On refusal the panel stays open for another choice.
    const int nCost = vigourCost(nRate);
    // A rate the player cannot pay for is refused: the previous one stays in force.
    if (nCost > vigour()) {
        Singleton<TipsManager>::instance()->showTipsFromClientByContent(
            Singleton<LocalString>::instance()->getStringByKey("12_lackZhanyi"), kLackColour);
        return;
    }
    m_nDamageRate = nRate;
    m_pDamage_panel->setVisible(false);
    setDamageButtonsEnabled(false);
    m_pDamage_panel->setTouchEnabled(false);
    // The cost is only shown; the fight spends it.
    m_pTiliCount->setText(std::to_string(nCost));
    // The rate is followed by two zeros and the sign, so rate 3 reads "300%" after the localised
    // text.
    m_pPercent_text->setText(strText + std::to_string(nRate) + "00%");
    GameNotify::postNotification(GuideEvent::VariationMstView_handleDamageBtn_FightUIButton,
                                 rendererOf(this, "btnFight"), nullptr);
}

void VariationMstView::handleFight()
{
    GameNotify::postNotification(GuideEvent::VariationMstView_handleFight_FightUIButton, nullptr, nullptr);
    // updateTime leaves the field at 0 when the time runs out, so from then on a tap brings only
    // the tip.
    if (m_nLeftTime < 1) {
        Singleton<TipsManager>::instance()->showNetOptTip(Module_GoldMst, kTimeOverCode, -1);
        return;
    }
    if (!m_pFormatTipBoard) return;
    // The board gets the fight type, rate and monster before it opens, so what it shows belongs to
    // this fight.
    m_pFormatTipBoard->setFormatType(kFormatAlterGoldMst);
    m_pFormatTipBoard->setDamageRate(m_nDamageRate);
    m_pFormatTipBoard->setTargetId(m_record.evilMstId);
    m_pFormatTipBoard->setMstBaseId(m_record.monsterId);
    m_pFormatTipBoard->setFightEvilMstVo(m_record);
    m_pFormatTipBoard->open();
}

// Takes over a newly received monster. The record is kept whole because onEnter needs its end time
// and handleFight its ids.
void VariationMstView::setEvilMst(const GoldMstProtocol::EvilMstInfoVO& info)
{
    m_record = info.evilMst;
    m_llFightKey = m_record.evilMstId;
    // The button is lit again first, so that greying from an earlier record does not carry over to
    // this one.
    m_pFightBtn->setTouchEnabled(true);
    m_pFightBtn->setBright(true);
    const long long llFightKey = Singleton<GoldMstManager>::instance()->getFightEvilMstVo().evilMstId;
    // With neither a fight in progress nor a monster in the record there is nothing to show, and
    // the widgets and countdown stay as they are.
    if (llFightKey < 1 && m_record.evilMstId < 1) return;
    // With fight id 7, a record with id 9, or id 7 without hit points, greys the button and makes
    // 7 the key. Id 7 with hit points left, or no fight at all, keeps the button usable.
    if (llFightKey >= 1 && (m_record.hp < 1 || m_record.evilMstId != llFightKey)) {
        // Another fight is under way.
        m_pFightBtn->setTouchEnabled(false);
        m_pFightBtn->setBright(false);
        m_LeftTimeLabel->setText(kNoTime);
        m_llFightKey = llFightKey;
    }
    m_pMstWidget->setEvilMstVo(m_record);
    // The end time is cut to whole seconds before the clock is subtracted. A result below 1 starts
    // no countdown, and handleFight then refuses.
    m_nLeftTime =
        static_cast<int>(m_record.endTime / 1000 - static_cast<long long>(Singleton<Clock>::instance()->getServerUtcTimeNow()));
    if (m_nLeftTime >= 1) {
        updateTime(0);
        m_countdown.start();
    }
    m_pLastExp->setText(std::to_string(info.exp));
}

// Takes one second off per call and ignores the elapsed time passed in, so direct calls with 0
// count as well. From 3 the label shows 2, from 2 it shows 1, and from 1 the countdown stops, the
// label goes to zero and the manager's fight record is reset.
void VariationMstView::updateTime(float)
{
    const int nBefore = m_nLeftTime--;
    if (nBefore >= 2) {
        m_LeftTimeLabel->setText(getTimeFormate(m_nLeftTime, 0));
        return;
    }
    m_countdown.stop();
    m_LeftTimeLabel->setText(kNoTime);
    Singleton<GoldMstManager>::instance()->resetFightFightEvilVo();
}

void VariationMstView::onTouchZhanyi(CCObject*, TouchEventType type)
{
    // Each touch phase goes to the same helper along with the tip member, whose reference the
    // destructor releases.
    InterActTimeTip::followTouch(m_pZhanyiTip, RoleKey::kVigour, m_pWidgetZhanyi, type,
                                 GoldMonsterViewConstants::kTipHideDelay);
}
