/*
 * Builds one card of the lottery list from the module's record and from what a single draw costs
 * the player at that moment. init binds the layout, creates the countdown, then fills in the
 * pictures and the price; the price step comes last because it may start that countdown. While the
 * card is on stage it listens for the countdown's end, and a tap on its button opens the module's
 * page in the LuckyDraw window.
 */
#include "GameModule/GameLuckDraw/View/LuckyDrawItem.h"

#include <string>

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "GameModule/GameLuckDraw/LotteryModel.h"
#include "GameModule/GameLuckDraw/LuckDrawManager.h"
#include "GameModule/GameLuckDraw/View/LotteryViewParts.h"
#include "GameModule/GameLuckDraw/View/LuckDrawViewConstants.h"
#include "GameModule/GameLuckDraw/View/LuckyDraw.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/Component/ActionFactory.h"
#include "UIButton.h"
#include "UIImageView.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

using namespace LotteryViewParts;

namespace {
namespace GAME_UNITY_ID {
const float kCoolDownWidth = 120;
const float kCoolDownHeight = 24;
}  // namespace GAME_UNITY_ID

const float kResetTurnTime = 0.1f;
const float kMonsterBgScaleX = 1.2f;
const float kMonsterDrop = -100;
const float kMonsterTilt = 2;
const float kMonsterTiltTime = 1;
}  // namespace

LuckyDrawItem::~LuckyDrawItem()
{
    // Gives back the reference init took; a card whose init failed before that point still has
    // null here.
    CC_SAFE_RELEASE(m_pCoolDown);
}

LuckyDrawItem* LuckyDrawItem::create(int nModuleId)
{
    LuckyDrawItem* pItem = new LuckyDrawItem();
    return createDeletedOnFailure(pItem, pItem->init(nModuleId));
}

bool LuckyDrawItem::init(int nModuleId)
{
    m_nModuleId = nModuleId;
    if (!initWidgetLayer(layoutPath("LuckyDrawModule").c_str(), nullptr, nullptr)) return false;
    registerButtonEvent("btn_Enter", this, uibuttoneventselector(LuckyDrawItem::onClickEnter));
    if (!bindWidgets()) {
        CCLog("LuckyDrawItem: the card of module %d lacks a widget", nModuleId);
        return false;
    }
    // onClickEnter reads the module id back from the button's tag.
    m_pBtnEnter->setTag(nModuleId);
    m_pFrame->setTag(nModuleId);
    m_pCoolDown = UICoolDown::create("", GAME_UNITY_ID::kCoolDownWidth, GAME_UNITY_ID::kCoolDownHeight);
    // The card uses this pointer in onEnter and onExit, so it holds a reference until its
    // destructor.
    m_pCoolDown->retain();
    setTouchEnable(true);
    setShowElement();
    setDrawData();
    return true;
}

bool LuckyDrawItem::bindWidgets()
{
    Widget* pRoot = getRootUIWidget();
    return ::bindWidgets(pRoot, {{"Panel_Time", m_pPanelTime},
                                 {"Image_2", m_pFrame},
                                 {"title_Img", m_pTitle},
                                 {"bg_Img", m_pBg},
                                 {"logo_Img", m_pLogo},
                                 {"Image_New", m_pNewIcon},
                                 {"Img_crystal", m_pCrystal},
                                 {"Img_item", m_pKey},
                                 {"descript_label", m_pDescripe},
                                 {"Label_time", m_pTime},
                                 {"tip_label", m_pTips},
                                 {"price", m_pPrice},
                                 {"Label_Free", m_pFree},
                                 {"btn_Enter", m_pBtnEnter}});
}

void LuckyDrawItem::onClickEnter(Button* pButton)
{
    GameNotify::postNotification(GuideEvent::LuckyDrawItem_onClickEnter_LuckDrawUIButton, pButton->getVirtualRenderer(),
                                 nullptr);
    LuckyDraw* pWindow = Singleton<LuckyDraw>::instance();
    pWindow->openLuckyDrawDetailView(pButton->getTag());
    // Opening the page leaves the close type as it was, so it is set here: the cross then leads
    // back to the list instead of closing the window.
    pWindow->setClosetype(LuckyDraw::kCloseToList);
}

void LuckyDrawItem::onEnter()
{
    // Paired with the removal in onExit, so the countdown does not call a card that has left the
    // stage.
    m_pCoolDown->m_coolDownEvent.addNotifyInterface(this);
    if (m_nModuleId == kHeroModule)
        GameNotify::postNotification(GuideEvent::LuckyDrawItem_onEnter_LuckDrawUIButton,
                                     m_pBtnEnter->getVirtualRenderer(), nullptr);
    CCWidgetLayer::onEnter();
}

void LuckyDrawItem::onExit()
{
    m_pCoolDown->m_coolDownEvent.removeNotifyInterface(this);
    CCWidgetLayer::onExit();
}

void LuckyDrawItem::completeCooldownHanler()
{
    // The card shows the new state when the list is next built.
    CCLog("Cooldown time complete");
}

void LuckyDrawItem::setTouchEnable(bool bEnable)
{
    CCWidgetLayer::setTouchEnable(bEnable);
}

void LuckyDrawItem::setShowElement()
{
    LotteryModuleVo* pModule = LotteryModuleTable::indexRecord(m_nModuleId);
    // Without a record the card keeps the layout's own pictures and text, and no animation starts.
    if (!pModule) return;
    m_pBg->loadTexture((uiPath + (m_nModuleId == kMonsterModule ? "LuckyDraw/background2.png" : "LuckyDraw/light.png")).c_str());
    // The title is a number that goes into the file name: title 3 loads "LuckyDraw/title3.png".
    m_pTitle->loadTexture((uiPath + "LuckyDraw/title" + std::to_string(pModule->getTitle()) + ".png").c_str());
    m_pLogo->loadTexture((uiPath + "LuckyDraw/logo" + pModule->getLotteryPicture() + ".png").c_str());
    m_pDescripe->setText(pModule->getDescription());
    setImageAction();
}

void LuckyDrawItem::setImageAction()
{
    // Earlier actions are stopped first, so running this again does not stack a second endless
    // turn on the first.
    for (Widget* pImage : {static_cast<Widget*>(m_pLogo), static_cast<Widget*>(m_pBg)}) {
        pImage->stopAllActions();
        pImage->runAction(CCRotateTo::create(kResetTurnTime, 0));
    }
    if (m_nModuleId != kMonsterModule) {
        // Ten degrees each half second make a full turn in 18 seconds.
        m_pBg->runAction(CCRepeatForever::create(
            CCRotateBy::create(LuckDrawViewConstants::kLightTurnTime, LuckDrawViewConstants::kLightTurn)));
        return;
    }
    m_pBg->setScaleX(kMonsterBgScaleX);
    for (Widget* pImage : {static_cast<Widget*>(m_pLogo), static_cast<Widget*>(m_pBg)}) {
        // With the anchor at the middle of the bottom edge the picture tilts and swings around its
        // foot. The drop below is relative to the current position, so a second run on the same
        // card would lower it by another 100; init runs it once.
        pImage->setAnchorPoint(ccp(0.5f, 0));
        pImage->setPositionY(pImage->getPositionY() + kMonsterDrop);
        pImage->runAction(CCRotateBy::create(kMonsterTiltTime, kMonsterTilt));
        pImage->runAction(ActionFactory::createSwing());
    }
}

void LuckyDrawItem::setDrawData()
{
    // Starts from the look of a crystal price; the cases below and setKeyData change what differs.
    m_pCrystal->setVisible(true);
    m_pKey->setVisible(false);
    m_pNewIcon->setVisible(false);
    LuckDrawManager* pLottery = Singleton<LuckDrawManager>::instance();
    bool bFreeNow = false;
    pLottery->getLotteryTypeIdFree(m_nModuleId, kLuckDrawSingle, bFreeNow);
    int nTypeId = 0;
    // Whether the draw is free now takes part in choosing the draw type, so it has to be asked
    // first. A type without a record costs 0.
    pLottery->getLotteryTypeId(m_nModuleId, bFreeNow, kLuckDrawSingle, nTypeId);
    LotteryTypeVo* pType = lotteryTypeOf(nTypeId);
    const int nCost = pType ? pType->getCrystal() : 0;
    bool bOffersFree = false;
    pLottery->getLotterModuleHasFree(m_nModuleId, kLuckDrawSingle, bOffersFree);
    // Three cases: a free draw is ready, so the time panel goes and the price reads as free; a
    // free draw comes later, so the countdown runs beside the crystal price; or the module offers
    // none, so just the price stays.
    if (bOffersFree && bFreeNow) {
        m_pNewIcon->setVisible(true);
        m_pPanelTime->setVisible(false);
        showFree(m_pPrice);
    } else if (bOffersFree) {
        m_pPanelTime->setVisible(true);
        startFreeCountdown(m_pCoolDown, m_pTime, m_nModuleId);
        showPrice(m_pPrice, nCost, ownCrystal());
    } else {
        m_pTime->setVisible(false);
        m_pFree->setVisible(false);
        showPrice(m_pPrice, nCost, ownCrystal());
    }
    m_pTips->setVisible(m_nModuleId == kMonsterModule);
    // Runs after the crystal price is set, because enough keys replace that price. A free draw
    // goes before keys.
    if (m_nModuleId == kEquipModule && !bFreeNow) setKeyData();
}

void LuckyDrawItem::setKeyData()
{
    bool bEnough = false;
    int nKeyItem = 0;
    int nKeyType = 0;
    int nKeyCost = 0;
    Singleton<LuckDrawManager>::instance()->getLotteryTypeByKey(bEnough, nKeyItem, nKeyType, nKeyCost);
    // Too few keys leave the crystal price and its icon as setDrawData put them.
    if (!bEnough) return;
    m_pCrystal->setVisible(false);
    m_pKey->setVisible(true);
    m_pNewIcon->setVisible(true);
    // The last argument is the amount owned, as with ownCrystal() above. Having enough keys is
    // already settled, so the cost stands in for it: a cost of 3 is passed as 3 of 3 and the price
    // counts as covered.
    showPrice(m_pPrice, nKeyCost, nKeyCost);
}
