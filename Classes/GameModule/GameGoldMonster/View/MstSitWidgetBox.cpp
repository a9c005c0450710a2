/*
 * Runs one monster seat from its record and the touches that land on it. create finds the seat
 * widget and attachToWidget binds its parts; only then can setSitVo show a record. setSitVo picks
 * the stage from the record and the server clock, then calls setMstSitStage and setMonster in that
 * order, as the bubble depends on the stage. When the gold bar runs out, the same record is read
 * again. A touch goes through began, moved, and ended or cancelled, with the select flag in
 * GoldMstManager shared between the seats.
 */
#include "GameModule/GameGoldMonster/View/MstSitWidgetBox.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "Common/Units/Time.h"
#include "Common/Units/Utils.h"
#include "GameData/LanguageManager.h"
#include "GameGuider/GameNotify.h"
#include "GameGuider/GuideEventNames.h"
#include "CoreShared/Cocos2dEx/Nodes/ControlMark.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameGoldMonster/GoldMstManager.h"
#include "SharedModule/GameGoldMonster/GoldMstRecords.h"
#include "SharedModule/GameGoldMonster/MonsterManager.h"
#include "SharedModule/GameGoldMonster/MonsterModel.h"
#include "GameModule/GameGoldMonster/View/GoldMonsterViewConstants.h"
#include "GameModule/GameGoldMonster/View/MstSiteOpenTip.h"
#include "SharedModule/GameRole/RoleDataModel.h"
#include "SharedModule/GameRole/RoleManager.h"
#include "SharedModule/GameTeam/PetModel.h"
#include "GameUI/Bubble/BubbleManager.h"
#include "GameUI/Bubble/BubbleView.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/FrameTips/TipsManager.h"
#include "UILabel.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const ccColor3B kTipColor = {169, 255, 0};
const float kBarWidth = 106;
const float kBarHeight = 14;
// Four jumps share these 3 seconds, so one jump takes 0.75 seconds.
const float kArrowJumpSeconds = 3.0f;
const float kArrowJumpHeight = 20;
const int kArrowJumps = 4;
const int kArrowActionTag = 0x5e47;
// Above every widget of the seat: the seat is asked for a touch before what it holds.
const int kTouchOrder = 100;

// The null test lets optional widgets be asked about without a check at the caller.
bool isHit(Widget* pWidget, const CCPoint& point)
{
    return pWidget && Utils::isHitUIWidgetTarget(pWidget, point);
}
}  // namespace

std::string MstSitWidgetBox::sCurrentTargetIdx;

MstSitWidgetBox::MstSitWidgetBox() = default;

// The bubble and the gold bar are plain pointers to nodes held by the screen's widgets, so this
// must run while those widgets still exist. The box switch is the one object retained here.
MstSitWidgetBox::~MstSitWidgetBox()
{
    if (m_bBubbleRegistered)
        if (BubbleManager* pBubbles = Singleton<BubbleManager>::peekInstance()) pBubbles->unRegisterBubble(m_pBubble);
    if (m_pGoldBar) {
        // The bar calls back into this object, so it is stopped and the listener taken off before
        // the object is gone.
        m_pGoldBar->stop();
        m_pGoldBar->m_coolDownEvent.removeNotifyInterface(this);
    }
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

MstSitWidgetBox* MstSitWidgetBox::create(Widget* pRoot, const char* pszName)
{
    Widget* pTargetWidget = nullptr;
    ::bindWidgets(pRoot, {{pszName, pTargetWidget}});
    if (!pTargetWidget) return nullptr;
    MstSitWidgetBox* pBox = new MstSitWidgetBox();
    pBox->autorelease();
    if (!pBox->init() || !pBox->attachToWidget(pTargetWidget, pRoot)) return nullptr;
    return pBox;
}

bool MstSitWidgetBox::attachToWidget(Widget* pSeat, Widget* pRoot)
{
    CCWidgetLayer::attachToWidget(pSeat);
    const std::string strName = pSeat->getName();
    // The index is what follows the first underscore: "mstLayer_2" gives "2", and the widgets
    // looked for are then "mstLayer2", "lock2", "Label_GoldNum2" and so on. A name without an
    // underscore gives seat id 0.
    const std::string::size_type nCut = strName.find('_');
    m_strSitIdx = nCut == std::string::npos ? "" : strName.substr(nCut + 1);
    m_nSitId = std::atoi(m_strSitIdx.c_str());
    const std::string strLayer = "mstLayer" + m_strSitIdx;
    const std::string strLock = "lock" + m_strSitIdx;
    const bool bLayer = ::bindWidgets(pSeat, {{strLayer.c_str(), m_pMstLayer}});
    Widget* pBarLayer = nullptr;
    // The bars lie inside the monster layer, so they are looked up only when that layer was found.
    const bool bBars = m_pMstLayer && ::bindWidgets(m_pMstLayer, {{"goldProgressLayer", m_pGoldProLayer},
                                                                  {"barLayer", pBarLayer}});
    // The bottom and the full-gold sign are optional: a seat without them takes no taps there.
    m_pBottumPanel = findWidget<Widget>(pSeat, ("Panel_Bottum" + m_strSitIdx).c_str());
    m_pGoldFull = findWidget<Widget>(pSeat, ("goldFull" + m_strSitIdx).c_str());
    Widget* pBubbleLayer = nullptr;
    const bool bSeat = ::bindWidgets(pRoot, {{("Label_GoldNum" + m_strSitIdx).c_str(), m_pGoldLabel},
                                             {"doorImg", m_pDoorImg},
                                             {("ImageView_Arrow" + m_strSitIdx).c_str(), m_pPutArrow},
                                             {("Panel_Bubble" + m_strSitIdx).c_str(), pBubbleLayer}});
    Widget* pLock = nullptr;
    const bool bLock = ::bindWidgets(pSeat, {{strLock.c_str(), pLock}});
    if (!bLayer || !bBars || !bSeat || !bLock) return false;

    m_pGoldBar = UICoolDownEx::create("progress_Yellow.png", kBarWidth, kBarHeight);
    if (m_pGoldBar) {
        pBarLayer->addNode(m_pGoldBar);
        m_pGoldBar->m_coolDownEvent.addNotifyInterface(this, false);
    }
    // The arrow's resting height. setSitMonster goes back to it before adding the figure's height,
    // so repeated calls do not push the arrow higher and higher.
    m_fArrowY = m_pPutArrow->getPositionY();

    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    // The switch is added to no parent, so this reference keeps it alive until the destructor.
    m_pBoxSwitch->retain();
    m_pBoxSwitch->registerUIWidgetByName(strLayer.c_str(), pSeat);
    m_pBoxSwitch->registerUIWidgetByName(strLock.c_str(), pSeat);
    m_pBoxSwitch->switchToWidgetByName(strLock);

    m_pBubble = BubbleView::create(1.0f);
    m_pBubble->setType(kBubbleTypeGoldMonster);
    m_pBubble->showBubble(0);
    pBubbleLayer->addNode(m_pBubble);

    // The seat hears its touches from the scene's router as the seat is drawn, so what lies over it takes
    // a touch there alone. Drawn above the seat's own widgets, it is asked before them; its box is the
    // bottom, where a tap is taken whatever the seat holds.
    if (m_pBottumPanel) {
        setPosition(m_pBottumPanel->getPosition());
        setContentSize(m_pBottumPanel->getSize());
    } else {
        setContentSize(pSeat->getSize());
    }
    pSeat->addNode(this, kTouchOrder);
    // CCNode is named because this class overrides setTouchEnabled to set just its own flag, which
    // would not sign the node up for touches.
    CCNode::setTouchEnabled(true);
    return true;
}

// The order of the tests matters. No monster gives empty or locked; a monster whose uses are
// spent, say 3 of 3, gives used up whatever the clock says; after that the clock chooses between
// full and growing. A null record is stored and nothing is redrawn.
void MstSitWidgetBox::setSitVo(MstSitVo* pSitVo)
{
    m_pSitVo = pSitVo;
    if (!pSitVo) return;
    // Taken before setMonster, which reads it to choose between the pet and the monster tables.
    m_nPetFlag = pSitVo->m_nPetFlag;
    if (m_pGoldBar) m_pGoldBar->setTotalTime(static_cast<float>(pSitVo->getNeedTime()));
    const bool bSeated = pSitVo->m_nMonsterId >= 1;
    if (pSitVo->m_nUsedTimes >= pSitVo->getTimes() || !bSeated) {
        setMstSitStage(bSeated ? kMstSitUsedUp : emptyStage());
        setMonster(bSeated ? pSitVo->m_nMonsterId : 0);
        return;
    }
    const long long llNow = Singleton<Clock>::instance()->getServerUtcTimeNow();
    // The border counts as full: with 3600 seconds needed, a start 3600 seconds ago is full and
    // one 3599 seconds ago is still growing.
    if (llNow - pSitVo->m_llStartTime >= pSitVo->getNeedTime()) {
        m_pGoldLabel->setText(std::to_string(pSitVo->getGoldNum()));
        setMstSitStage(kMstSitGoldFull);
    } else {
        if (m_pGoldBar) {
            m_pGoldBar->setBeginTime(static_cast<long>(pSitVo->m_llStartTime));
            m_pGoldBar->star();
        }
        setMstSitStage(kMstSitGrowing);
    }
    // Comes after the stage is set, because setMonster withholds the bubble from a full seat.
    setMonster(pSitVo->m_nMonsterId);
}

// Needs a record, as the opening level is read from it. With an opening level of 20, role level 20
// gives empty and 19 gives locked.
MstSitStage MstSitWidgetBox::emptyStage() const
{
    const long long llLevel = Singleton<RoleManager>::instance()->getLevel();
    return llLevel >= m_pSitVo->getOpenLevel() ? kMstSitEmpty : kMstSitLocked;
}

void MstSitWidgetBox::setMstSitStage(MstSitStage eStage)
{
    // Both signs go off first and a stage turns on just its own, so nothing is left over from the
    // stage before.
    if (m_pGoldProLayer) m_pGoldProLayer->setVisible(false);
    if (m_pGoldFull) m_pGoldFull->setVisible(false);
    m_eMstSitStage = eStage;
    // A tap on a locked seat tells the level that opens it; on the others a tap alone changes nothing.
    markAsControl(this, eStage == kMstSitLocked && m_pSitVo);
    if (!m_pBoxSwitch) return;
    const std::string strLayer = "mstLayer" + m_strSitIdx;
    switch (eStage) {
    case kMstSitLocked:
        m_pBoxSwitch->switchToWidgetByName("lock" + m_strSitIdx);
        break;
    case kMstSitEmpty:
        m_pBoxSwitch->switchToWidgetByName("");
        break;
    case kMstSitGrowing:
        if (m_pGoldProLayer) m_pGoldProLayer->setVisible(true);
        m_pBoxSwitch->switchToWidgetByName(strLayer);
        break;
    case kMstSitUsedUp:
        m_pBoxSwitch->switchToWidgetByName(strLayer);
        break;
    case kMstSitGoldFull:
        if (m_pGoldFull) m_pGoldFull->setVisible(true);
        m_pBoxSwitch->switchToWidgetByName(strLayer);
        break;
    }
    // The arrow follows the stage: a seat that locks hides it.
    setSitMonster(m_nSelectMstId, 0);
}

// The record itself has not changed; comparing it with the clock again is what moves the seat from
// growing to full.
void MstSitWidgetBox::completeHanler()
{
    setSitVo(getSitVo());
}

// The flag pairs a registration with one removal: a second call while registered does nothing.
void MstSitWidgetBox::registerBubble()
{
    if (m_bBubbleRegistered || !m_pBubble) return;
    Singleton<BubbleManager>::instance()->registerBubble(m_pBubble);
    m_bBubbleRegistered = true;
}

void MstSitWidgetBox::stopBubble()
{
    if (!m_pBubble) return;
    m_pBubble->showBubble(0);
    if (!m_bBubbleRegistered) return;
    m_bBubbleRegistered = false;
    if (BubbleManager* pBubbles = Singleton<BubbleManager>::peekInstance()) pBubbles->unRegisterBubble(m_pBubble);
}

void MstSitWidgetBox::setMonster(int nMonsterId)
{
    // The layer owns the figure, so the pointer is cleared as soon as the figure leaves it.
    if (m_pMstUnit) {
        m_pMstUnit->removeFromParent();
        m_pMstUnit = nullptr;
    }
    if (m_pBubble) m_pBubble->showBubble(0);
    if (nMonsterId < 1 || m_eMstSitStage == kMstSitGoldFull) {
        stopBubble();
    } else if (m_pBubble && m_pSitVo) {
        m_pBubble->setMstId(m_pSitVo->m_nMonsterId);
        registerBubble();
    }
    m_nMstId = nMonsterId;
    if (nMonsterId == 0 || !m_pMstLayer) return;
    std::string strModel;
    MonsterManager* pMonsters = Singleton<MonsterManager>::instance();
    // The flag, not the id, picks the table: any value but 0 means a pet and is brought to 1.
    if (m_nPetFlag != 0) {
        m_nPetFlag = 1;
        if (PetBaseAttrVo* pPet = pMonsters->getTherionVoById(nMonsterId)) strModel = pPet->getModel();
    } else if (MonsterVo* pMonster = pMonsters->getMonsterVoVoById(nMonsterId)) {
        strModel = pMonster->getModel();
    }
    if (strModel.empty()) {
        // A seated id the tables lack is the server's or the data's fault: the seat shows no figure.
        CCLog("MstSitWidgetBox: seat %d: %s %d is not in %s; no figure", m_nSitId, m_nPetFlag ? "pet" : "monster",
              nMonsterId, m_nPetFlag ? "PetConfig" : "MonsterConfig");
        return;
    }
    m_pMstUnit = HeroUnit::create();
    if (!m_pMstUnit) return;
    m_pMstUnit->loadSkin(monsterSkinPath, strModel);
    m_pMstLayer->addNode(m_pMstUnit, 0);
}

// Runs for a new pick and again on a stage change, so it first undoes the earlier call's action
// and height.
void MstSitWidgetBox::setSitMonster(int nMonsterId, int)
{
    m_nSelectMstId = nMonsterId;
    if (!m_pPutArrow) return;
    const bool bShow = nMonsterId > 0 && m_eMstSitStage != kMstSitLocked;
    m_pPutArrow->stopActionByTag(kArrowActionTag);
    m_pPutArrow->setPositionY(m_fArrowY);
    m_pPutArrow->setVisible(bShow);
    if (!bShow) return;
    // Over a seated figure the arrow is lifted by the figure's height: a resting height of 50 and
    // a figure 120 high give 170.
    if (m_pMstUnit) m_pPutArrow->setPositionY(m_fArrowY + m_pMstUnit->getUnitRect().size.height);
    // The jump has no offset of its own, so the arrow lands where it started and does not drift as
    // the action repeats.
    CCAction* pJump = CCRepeatForever::create(CCJumpBy::create(kArrowJumpSeconds, CCPointZero, kArrowJumpHeight, kArrowJumps));
    pJump->setTag(kArrowActionTag);
    m_pPutArrow->runAction(pJump);
}

bool MstSitWidgetBox::isOnFigure(const CCPoint& point) const
{
    return m_pMstUnit && m_pMstUnit->isHit(point);
}

// Returning true claims the touch and brings this seat its moves and its end. The bottom is asked
// first, so a touch there is a tap and starts no drag, even where the figure covers it.
bool MstSitWidgetBox::ccTouchBegan(CCTouch* pTouch, CCEvent*)
{
    if (!m_bTouchEnable) return false;
    const CCPoint point = pTouch->getLocation();
    if (isHit(m_pBottumPanel, point)) {
        sCurrentTargetIdx = m_strSitIdx;
        return true;
    }
    GoldMstManager* pGold = Singleton<GoldMstManager>::instance();
    if (isOnFigure(point) && !pGold->getIsSelectMst()) {
        sCurrentTargetIdx = m_strSitIdx;
        pGold->setIsSelectMst(true);
        m_bDragging = true;
        m_bCropTipPending = true;
        return true;
    }
    if (m_eMstSitStage == kMstSitGoldFull && isHit(m_pGoldFull, point)) {
        sCurrentTargetIdx = m_strSitIdx;
        return true;
    }
    return false;
}

void MstSitWidgetBox::ccTouchMoved(CCTouch* pTouch, CCEvent*)
{
    // A touch that began on the bottom or on the full-gold sign is no drag and stops here.
    if (!m_bEntered || !m_bDragging) return;
    stopBubble();
    // On a full seat the figure stays put and the tip is shown once for a touch. m_bMoved stays
    // false, so the release is still judged as a tap.
    if (m_eMstSitStage == kMstSitGoldFull) {
        if (m_bCropTipPending) {
            Singleton<TipsManager>::instance()->showTipsFromClientByContent(
                Singleton<LocalString>::instance()->getStringByKey("12_cropGoldFirstTip"), kTipColor);
            m_bCropTipPending = false;
        }
        return;
    }
    if (!m_pMstUnit || !m_pMstLayer) return;
    // The figure stays under the finger: the touch in the seat layer's own space.
    m_pMstUnit->setPosition(m_pMstLayer->convertToNodeSpace(pTouch->getLocation()));
    m_bMoved = true;
}

void MstSitWidgetBox::ccTouchEnded(CCTouch* pTouch, CCEvent*)
{
    // A drag took the bubble down; it is put back before the early returns below, so none of them
    // can miss it.
    if (m_nMstId >= 1 && m_eMstSitStage != kMstSitGoldFull) registerBubble();
    if (!m_bEntered) {
        // Even off stage the select flag has to be cleared, or no figure could be picked up
        // afterwards.
        endGesture();
        return;
    }
    const CCPoint point = pTouch->getLocation();
    if (m_bMoved) {
        if (isHit(m_pDoorImg, point)) {
            GameNotify::postNotification(GuideEvent::MstSitWidgetBox_ccTouchEnded_InteractFriendEnd, nullptr, nullptr);
            GameNotify::postNotification(GuideEvent::MstSitWidgetBox_ccTouchEnded_InteractEnd, nullptr, nullptr);
            if (Singleton<RoleManager>::instance()->getAttribute(RoleKey::kInteractPoints) <= 0)
                Singleton<TipsManager>::instance()->showTipsFromClientByContent(
                    Singleton<LocalString>::instance()->getStringByKey("12_hasnoInterActTime"), kTipColor);
        }
        endGesture();
        return;
    }
    const bool bOnSeat = isHit(m_pBottumPanel, point) || isOnFigure(point) || isHit(m_pGoldFull, point);
    // The release must lie on the seat where the touch began, so sliding from one seat to another
    // is no tap.
    if (bOnSeat && sCurrentTargetIdx == m_strSitIdx) {
        // A visible arrow means the seat is unlocked, so this branch cannot keep the note from a
        // locked seat.
        if (m_pPutArrow && m_pPutArrow->isVisible()) {
            GameNotify::postNotification(GuideEvent::MstSitWidgetBox_ccTouchEnded_PanelBottum, nullptr, nullptr);
        } else if (m_eMstSitStage == kMstSitLocked && m_pSitVo) {
            if (MstSiteOpenTip* pTip = MstSiteOpenTip::create(m_pSitVo->getOpenLevel()))
                pTip->pushUIBoard(Push::kKeepBelow, nullptr, Push::kShowLoading, Push::kLoadNextFrame);
        }
    }
    endGesture();
}

void MstSitWidgetBox::ccTouchCancelled(CCTouch*, CCEvent*)
{
    endGesture();
}

void MstSitWidgetBox::endGesture()
{
    // The drag set the position in the layer's space, where zero is the figure's place on the
    // seat.
    if (m_pMstUnit) m_pMstUnit->setPosition(CCPointZero);
    m_bMoved = false;
    m_bDragging = false;
    Singleton<GoldMstManager>::instance()->setIsSelectMst(false);
}
