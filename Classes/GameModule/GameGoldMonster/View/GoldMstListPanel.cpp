/*
 * Runs the panel with the raiding monsters' list, the player's vigour and a refresh button that
 * locks itself. The panel listens to the gold-monster manager for its whole life, and to the role
 * manager only between onEnter and onExit. A list that arrives goes to GoldMstFightList for
 * sorting and display, while its flag lights the receive-all button. The refresh lock is a
 * scheduler tick that counts m_nReflashCount down; stopReflash ends it from the last tick, from
 * onExit or from the destructor.
 */
#include "GameModule/GameGoldMonster/View/GoldMstListPanel.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameData/LanguageManager.h"
#include "GameUI/SharedViews/InterActTimeTip.h"
#include "GameModule/GameGoldMonster/View/ChallengeList.h"
#include "GameModule/GameGoldMonster/View/GoldMonsterViewConstants.h"
#include "GameModule/GameGoldMonster/View/GoldMstFightList.h"
#include "GameModule/GameLogin/LoginManager.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/CommonUI/BoardWidgets.h"
#include "GameUI/Component/GameResBar.h"
#include "UIButton.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
namespace GAME_UNITY_ID {
const CCPoint kResBarAt(172, 0);
}  // namespace GAME_UNITY_ID

}  // namespace

GoldMstListPanel::GoldMstListPanel()
{
    Singleton<GoldMstManager>::instance()->m_goldMstEvents.addNotifyInterface(this, false);
}

GoldMstListPanel::~GoldMstListPanel()
{
    // The pointer is tested because the manager may already be gone, and then there is no
    // registration left to take back.
    if (GoldMstManager* pGold = Singleton<GoldMstManager>::peekInstance())
        pGold->m_goldMstEvents.removeNotifyInterface(this);
    stopReflash();
    CC_SAFE_RELEASE(m_pFightList);
    CC_SAFE_RELEASE(m_pZhanyiTip);
}

bool GoldMstListPanel::init()
{
    if (!initWidgetLayer(("Monster/MonsterList" + ejExtension).c_str(), this,
                         initbuttoneventselector(GoldMstListPanel::initButtonEvents)))
        return false;
    Widget* pRoot = getRootUIWidget();
    Widget* pResLayer = nullptr;
    // Later methods use these pointers without a test, so a layout lacking one of the widgets must
    // fail init.
    if (!bindWidgets(pRoot, {{"Panel_monsterLayer", m_pListUIWidget},
                             {"box_btnReflash", m_pReflashBtn},
                             {"box_btnGetAll", m_pRewardBtn},
                             {"Panel_res", pResLayer},
                             {"Label_Zhanyi", m_pZhanyiLabel},
                             {"ImageView_Zhanyi", m_pImageZhanyi},
                             {"Panel_Moster_Zhanyi", m_pWidgetZhanyi}}))
        return false;
    // Receive-all is lit only while the list says rewards wait; until a list comes nothing does.
    showRewardsWaiting(false);
    m_pImageZhanyi->addTouchEventListener(this, toucheventselector(GoldMstListPanel::onTouchZhanyi));
    m_pImageZhanyi->setTouchEnabled(true);
    m_pFightList = GoldMstFightList::create();
    if (m_pFightList) {
        // The panel keeps a reference of its own, given back in the destructor, so the pointer
        // stays valid whatever happens to the widget holding the list.
        m_pFightList->retain();
        m_pListUIWidget->addNode(m_pFightList);
    }
    // The panel takes no reference to the bar; it lives as long as the layer it is hung in.
    m_pResBar = GameResBar::create(ResBarBoxes().gold().crystal());
    if (m_pResBar) {
        m_pResBar->setAnchorPoint(CCPointZero);
        m_pResBar->setPosition(GAME_UNITY_ID::kResBarAt);
        pResLayer->addNode(m_pResBar);
    }
    return true;
}

void GoldMstListPanel::initButtonEvents(CCWidgetLayer* pLayer)
{
    for (const char* pszName : {"box_btnReflash", "box_btnGetAll", "Button_addZhanyi"})
        pLayer->registerButtonEvent(pszName, this, uibuttoneventselector(GoldMstListPanel::onUIButton));
}

void GoldMstListPanel::onUIButton(Button* pButton)
{
    if (!pButton) return;
    const std::string strName = pButton->getName();
    if (strName == "box_btnReflash")
        handleReflash();
    else if (strName == "Button_addZhanyi")
        Singleton<LoginManager>::instance()->reqSendGetNowBuyCount(GoldMonsterViewConstants::kBuyVigour);
    // Receiving all the rewards asks for nothing.
}

void GoldMstListPanel::onEnter()
{
    CCAutoUILayer::onEnter();
    Singleton<RoleManager>::instance()->m_attributeEvents.addNotifyInterface(this, false);
    // Changes made while the panel was off the stage were not heard, so the label is brought up to
    // date at once.
    updateAttribuite();
}

void GoldMstListPanel::onExit()
{
    CCAutoUILayer::onExit();
    if (RoleManager* pRole = Singleton<RoleManager>::peekInstance())
        pRole->m_attributeEvents.removeNotifyInterface(this);
    // Leaving ends a running lock at once.
    stopReflash();
    // Zero becomes -1 in the call below, which takes the unlocking branch and gives the button its
    // normal text and touch back.
    m_nReflashCount = 0;
    updateReflashTime(0);
}

void GoldMstListPanel::backFightMstList(const GoldMstProtocol::EvilMstsShow& monsters)
{
    if (m_pFightList) m_pFightList->setEvilMstVo(monsters.evilMsts);
    showRewardsWaiting(monsters.flag != 0);
}

void GoldMstListPanel::showRewardsWaiting(bool bWaiting)
{
    m_pRewardBtn->setTouchEnabled(bWaiting);
    m_pRewardBtn->setBright(bWaiting);
}

void GoldMstListPanel::backFightLogOfHistoryEvilMst(const std::vector<GoldMstProtocol::EvilMstFightLogVO>& logs)
{
    const int kHistoryLog = 1;
    if (ChallengeList* pLog = ChallengeList::create(kHistoryLog, logs))
        pLog->pushUIBoard(Push::kKeepBelow, nullptr, Push::kNoLoadingTip);
}

void GoldMstListPanel::updateAttribuite()
{
    m_pZhanyiLabel->setText(
        std::to_string(Singleton<RoleManager>::instance()->getHero()->getLongAttribute(RoleKey::kVigour)));
}

void GoldMstListPanel::setTouchEnable(bool bEnable)
{
    CCWidgetLayer::setTouchEnable(bEnable);
    // The list and the bar are tested because init goes on when one of them could not be made; the
    // image is bound in any case.
    if (m_pFightList) m_pFightList->getTableView()->setTouchEnabled(bEnable);
    if (m_pResBar) m_pResBar->setTouchEnable(bEnable);
    m_pImageZhanyi->setTouchEnabled(bEnable);
}

// The lock alone: the protocol has no request for the list.
void GoldMstListPanel::handleReflash()
{
    // The count starts one above the first number shown: the direct call below makes it 9 at once,
    // eight ticks bring it to 1, and the ninth makes it 0 and unlocks the button, nine seconds
    // after the press.
    m_nReflashCount = kRefreshLock;
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(GoldMstListPanel::updateReflashTime), this, GoldMonsterViewConstants::kTickSeconds,
        false);
    m_bReflashTicking = true;
    updateReflashTime(0);
}

void GoldMstListPanel::stopReflash()
{
    // The flag makes a second call harmless: onExit stops the tick itself and then again through
    // updateReflashTime.
    if (!m_bReflashTicking) return;
    m_bReflashTicking = false;
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(GoldMstListPanel::updateReflashTime), this);
}

void GoldMstListPanel::updateReflashTime(float)
{
    --m_nReflashCount;
    LocalString* pTexts = Singleton<LocalString>::instance();
    if (m_nReflashCount >= 1) {
        m_pReflashBtn->setTouchEnabled(false);
        m_pReflashBtn->setBright(false);
        m_pReflashBtn->setTitleText(pTexts->replaceString("12_reflashReplace", m_nReflashCount));
        return;
    }
    stopReflash();
    m_pReflashBtn->setTitleText(pTexts->getStringByKey("12_reflashBtnText"));
    m_pReflashBtn->setTouchEnabled(true);
    m_pReflashBtn->setBright(true);
}

void GoldMstListPanel::onTouchZhanyi(CCObject*, TouchEventType type)
{
    // The tip pointer is handed over here and assigned nowhere else in this class, yet the
    // destructor releases it, so a tip left in it must carry a reference for the panel.
    InterActTimeTip::followTouch(m_pZhanyiTip, RoleKey::kVigour, m_pWidgetZhanyi, type,
                                 GoldMonsterViewConstants::kTipHideDelay);
}
