/*
 * Runs the buttons at the foot of a goods card. init loads the layout and registers both button
 * boxes with a switch; the card then chooses the box, titles, actions and enabled states. Those
 * settings come in two groups, each covering one button of either box, so a card can set them
 * without regard to which box is shown. A tap posts a guide event, closes the pop-up's page and
 * runs the action of the tapped button's group.
 */
#include "GameUI/GoodsInfo/GoodsInfoTailNodeBase.h"

#include "GameGuider/GuideEventNames.h"
#include "GameGuider/GameNotify.h"
#include "GameUI/CocoStudioUI/WidgetBinding.h"
#include "GameUI/GoodsInfo/GoodsCardLinks.h"
#include "GameUI/CocoStudioUI/CCWidgetBoxSwitch.h"
#include "UIButton.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

const char* const GoodsInfoTailNodeBase::kLayoutFile = "GoodsInfoNode/GoodsInfoBtns.ExportJson";
const char* const GoodsInfoTailNodeBase::kBoxOne = "box_one_btn";
const char* const GoodsInfoTailNodeBase::kBoxTwo = "box_two_btn";

namespace {

namespace GAME_UNITY_ID {
const float kTailHeight = 50.0f;
}  // namespace GAME_UNITY_ID

const float kTailWidth = 320.0f;
const float kCentreX = 160.0f;
const float kBesideX = 95.0f;
const float kEnterHookDelay = 0.4f;
const ccColor3B kEnabledTitle = {242, 202, 145};
const ccColor3B kDisabledTitle = {191, 191, 191};

// This and the helpers below accept a null button, which is what a layout that did not load leaves
// behind.
void setShown(Button* pButton, bool bVisible)
{
    if (pButton) pButton->setVisible(bVisible);
}

void moveTo(Button* pButton, float fX)
{
    if (pButton) pButton->setPositionX(fX);
}

// A box's buttons keep their touch flag only while their box is the one shown.
void keepTouchIf(Button* pButton, bool bKeep)
{
    if (pButton && !bKeep) pButton->setTouchEnabled(false);
}

void setTitle(Button* pButton, const std::string& strTitle)
{
    if (pButton) pButton->setTitleText(strTitle);
}

// The new action is retained before the old one is released. If both are the same object and the
// slot holds its last reference, the other order would destroy it. A null action empties the slot.
void replaceAction(CCCallFunc*& pSlot, CCCallFunc* pCallFunc)
{
    CC_SAFE_RETAIN(pCallFunc);
    CC_SAFE_RELEASE(pSlot);
    pSlot = pCallFunc;
}

}  // namespace

GoodsInfoTailNodeBase::GoodsInfoTailNodeBase()
    : m_pBoxSwitch(nullptr),
      m_pCallFunc1(nullptr),
      m_pCallFunc2(nullptr),
      m_pOneBtn(nullptr),
      m_pFirstBtn(nullptr),
      m_pSecondBtn(nullptr),
      m_pUpgradeBtn(nullptr)
{
}

// Releases the three references this class takes itself; the buttons belong to the widget tree.
GoodsInfoTailNodeBase::~GoodsInfoTailNodeBase()
{
    CC_SAFE_RELEASE(m_pCallFunc1);
    CC_SAFE_RELEASE(m_pCallFunc2);
    CC_SAFE_RELEASE(m_pBoxSwitch);
}

bool GoodsInfoTailNodeBase::init()
{
    // A layout that does not load leaves a tail without buttons; the card still shows.
    initWidgetLayer(kLayoutFile, nullptr, nullptr);
    Widget* pRoot = getRootUIWidget();
    m_pBoxSwitch = CCWidgetBoxSwitch::create();
    // The switch is not added as a child, so this reference keeps it until the destructor.
    m_pBoxSwitch->retain();
    if (pRoot) {
        m_pBoxSwitch->registerUIWidgetByName(kBoxOne, pRoot);
        m_pBoxSwitch->registerUIWidgetByName(kBoxTwo, pRoot);
        // The pair is shown until a card calls setSwitchState.
        m_pBoxSwitch->switchToWidgetByName(kBoxTwo);
    }
    bindWidgets(pRoot, {{"btn_one", m_pOneBtn},
                        {"btn_two_1", m_pFirstBtn},
                        {"btn_two_2", m_pSecondBtn},
                        {"btn_one_1", m_pUpgradeBtn}});
    setContentSize(CCSize(kTailWidth, GAME_UNITY_ID::kTailHeight));
    return true;
}

void GoodsInfoTailNodeBase::onEnter()
{
    CCWidgetLayer::onEnter();
    // The delay is an action on this node, so a tail removed with cleanup within 0.4 seconds posts
    // no event.
    runAction(CCSequence::create(CCDelayTime::create(kEnterHookDelay),
                                 CCCallFunc::create(this, callfunc_selector(GoodsInfoTailNodeBase::delayTimeCallback)),
                                 nullptr));
}

void GoodsInfoTailNodeBase::delayTimeCallback()
{
    GameNotify::postNotification(GuideEvent::GoodsInfoTailNodeBase_onEnter_UIButton,
                                 m_pSecondBtn ? m_pSecondBtn->getVirtualRenderer() : nullptr, nullptr);
}

void GoodsInfoTailNodeBase::onUIButton(Button* pButton)
{
    GameNotify::postNotification(GuideEvent::GoodsInfoTailNodeBase_onUIButton_UIButton,
                                 m_pSecondBtn ? m_pSecondBtn->getVirtualRenderer() : nullptr, nullptr);
    // The page goes first, so the action may open a board of its own over the pop-up.
    if (IGoodsInfoBoard* pBoard = GoodsCardLinks::infoBoard()) {
        pBoard->closePage();
    } else {
        CCLog("goods card: no goods pop-up to close its page");
    }
    // A null button still closes the page but runs nothing.
    if (!pButton) return;
    const std::string strName = pButton->getName();
    CCCallFunc* pAction = nullptr;
    // The name picks the group: "btn_one_1", for example, runs m_pCallFunc2. Another name, or a
    // group without an action, leaves pAction null and the tap only closes the page.
    if (strName == "btn_one" || strName == "btn_two_1") pAction = m_pCallFunc1;
    if (strName == "btn_two_2" || strName == "btn_one_1") pAction = m_pCallFunc2;
    if (pAction) pAction->execute();
}

// When both flags are set, bOneCentred wins. An unknown box name asserts in debug builds;
// elsewhere it is logged and the row stays as it was.
void GoodsInfoTailNodeBase::setSwitchState(const std::string& boxStr, bool bOneCentred, bool bSecondCentred)
{
    CCAssert(boxStr == kBoxTwo || boxStr == kBoxOne, "boxStr == \"box_two_btn\" || boxStr == \"box_one_btn\"");
    if (boxStr != kBoxTwo && boxStr != kBoxOne) {
        CCLog("goods card tail: no box '%s'", boxStr.c_str());
        return;
    }
    m_pBoxSwitch->switchToWidgetByName(boxStr);
    const bool bOne = boxStr == kBoxOne;
    // These calls only turn touch off. After a switch back to a box whose buttons were turned off
    // here, setBtnsEnabled has to run again to make them take taps.
    keepTouchIf(m_pOneBtn, bOne);
    keepTouchIf(m_pUpgradeBtn, bOne);
    keepTouchIf(m_pFirstBtn, !bOne);
    keepTouchIf(m_pSecondBtn, !bOne);

    if (bOneCentred) {
        setShown(m_pUpgradeBtn, false);
        setShown(m_pSecondBtn, false);
        // 160 is the middle of the 320 wide row.
        moveTo(m_pOneBtn, kCentreX);
    } else if (bSecondCentred) {
        setShown(m_pUpgradeBtn, false);
        setShown(m_pFirstBtn, false);
        moveTo(m_pSecondBtn, kCentreX);
    } else {
        // Puts back what the bOneCentred case changes, with "btn_one" at 95, left of the centre,
        // to leave space for its neighbour.
        setShown(m_pUpgradeBtn, true);
        setShown(m_pSecondBtn, true);
        moveTo(m_pOneBtn, kBesideX);
    }
}

// Both boxes' first buttons get the title, so the box may be chosen before or after this call.
void GoodsInfoTailNodeBase::setCallFunc1(const std::string& strTitle, CCCallFunc* pCallFunc)
{
    setTitle(m_pOneBtn, strTitle);
    setTitle(m_pFirstBtn, strTitle);
    replaceAction(m_pCallFunc1, pCallFunc);
}

void GoodsInfoTailNodeBase::setCallFunc2(const std::string& strTitle, CCCallFunc* pCallFunc)
{
    setTitle(m_pSecondBtn, strTitle);
    setTitle(m_pUpgradeBtn, strTitle);
    replaceAction(m_pCallFunc2, pCallFunc);
}

void GoodsInfoTailNodeBase::setBtnsEnabled(bool bFirst, bool bSecond)
{
    setTargetBtnState(m_pOneBtn, bFirst);
    setTargetBtnState(m_pFirstBtn, bFirst);
    setTargetBtnState(m_pSecondBtn, bSecond);
    setTargetBtnState(m_pUpgradeBtn, bSecond);
}

// Does nothing for a button the layout did not provide.
void GoodsInfoTailNodeBase::setTargetBtnState(Button*& pButton, bool bEnabled)
{
    if (!pButton) return;
    pButton->setTitleColor(bEnabled ? kEnabledTitle : kDisabledTitle);
    pButton->setTouchEnabled(bEnabled);
    pButton->setBright(bEnabled);
    // isVisible reads the flag that setSwitchState sets on a button, so the result depends on the
    // arrangement at the time of this call.
    if (bEnabled) pButton->setTouchEnabled(pButton->isVisible());
}

// Hides the row as a whole; each button keeps its own visible flag.
void GoodsInfoTailNodeBase::setBtnsVisibled(bool bVisible)
{
    setVisible(bVisible);
}
