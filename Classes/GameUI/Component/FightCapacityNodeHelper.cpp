/*
 * Animates a number in a digit label. setFightCapacityValue either shows the new value at once or
 * starts a timer whose ticks show random low digits through updateFightCapacity. The timer's
 * completion calls overFightCapacity, which shows the target, plays the flash and starts the
 * arrow; the arrow's last action ends the roll. m_nShownValue keeps the old value until then,
 * because the number of rolling digits and the arrow's direction both come from comparing it with
 * the target.
 */
#include "GameUI/Component/FightCapacityNodeHelper.h"

#include <cmath>

#include "Common/Units/RandomSource.h"
#include "GameUI/Component/CommonSecondTimer.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const int kRollTicks = 16;
const float kRollInterval = 0.05f;

// Works in 64 bits, so the smallest int can be negated without overflow.
std::int64_t magnitude(std::int64_t nValue)
{
    return nValue < 0 ? -nValue : nValue;
}

// Decimal digits of the value's magnitude; 0 has one.
int digitCount(std::int64_t nValue)
{
    int nDigits = 1;
    for (std::int64_t n = magnitude(nValue); n >= 10; n /= 10) ++nDigits;
    return nDigits;
}

// The smallest k with 10^k at least the distance: the low digits a change of that size can touch.
int digitsOfDistance(std::int64_t nDistance)
{
    int k = 0;
    // A distance of 250 passes 1, 10 and 100 and stops at 1000, which gives 3; a distance of
    // exactly 100 gives 2.
    for (std::int64_t nPower = 1; nPower < nDistance; nPower *= 10) ++k;
    return k;
}

std::int64_t powerOfTen(int k)
{
    std::int64_t nPower = 1;
    while (k-- > 0) nPower *= 10;
    return nPower;
}

}  // namespace

FightCapacityNodeHelper* FightCapacityNodeHelper::create(ui::LabelAtlas* pLabel)
{
    FightCapacityNodeHelper* pHelper = new FightCapacityNodeHelper();
    pHelper->initFightCapacity(pLabel);
    pHelper->autorelease();
    return pHelper;
}

FightCapacityNodeHelper::~FightCapacityNodeHelper()
{
    // This still uses the timer, so the release comes after it. It also touches the arrow and the
    // flash, which belong to the label, so the label has to outlive the helper.
    stopAnimation();
    CC_SAFE_RELEASE(m_pTimer);
}

void FightCapacityNodeHelper::initFightCapacity(ui::LabelAtlas* pLabel)
{
    m_pLabel = pLabel;
    m_pLabel->setStringValue("0");

    m_pArrow = ui::ImageView::create();
    m_pArrow->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pArrow->setVisible(false);
    m_pLabel->addChild(m_pArrow);

    m_pTimer = CommonSecondTimer::create(kRollTicks, kRollInterval);
    m_pTimer->retain();

    m_pAniRandom = CCArmature::create("numerical_rolling");
    m_pAniRandom->setPosition(ccp(m_pLabel->getSize().width / 2, 0));
    // The armature is a plain node and not a widget, so it joins the label through addNode, while
    // the arrow goes through addChild.
    m_pLabel->addNode(m_pAniRandom);
    m_pAniRandom->setVisible(false);
    m_pAniRandom->getAnimation()->setMovementEventCallFunc(
        this, movementEvent_selector(FightCapacityNodeHelper::armatureCallback));
}

void FightCapacityNodeHelper::showValue(std::int64_t nValue)
{
    m_pLabel->setStringValue(std::to_string(nValue));
}

void FightCapacityNodeHelper::cutAnimation()
{
    // The timer's actions hold this helper; they go as soon as no roll needs them.
    m_pTimer->setSecondCallBack(nullptr);
    // Cleared before stopTimer, which with ticks left would keep the completion action for the
    // next frame and so finish a roll that was cut.
    m_pTimer->setCompletetCallBack(nullptr);
    m_pTimer->stopTimer();
    m_pAniRandom->setVisible(false);
    m_pAniRandom->getAnimation()->stop();
    m_pArrow->setVisible(false);
    m_pArrow->stopAllActions();
    m_bRolling = false;
}

void FightCapacityNodeHelper::stopAnimation()
{
    cutAnimation();
    m_bNeedPlayAnimation = false;
}

void FightCapacityNodeHelper::setFightCapacityValue(int nValue)
{
    // A repeated target leaves a running roll alone and keeps a pending animation request for the
    // next real change.
    if (nValue == m_nTargetValue) return;
    m_nTargetValue = nValue;
    // The cut leaves m_nShownValue as it was, so a new roll starts from the last settled value and
    // not from random digits.
    if (m_bRolling) cutAnimation();
    if (!m_bNeedPlayAnimation) {
        m_nShownValue = nValue;
        showValue(nValue);
        stopAnimation();
        return;
    }
    // Reached when a roll from 100 to 150 is interrupted by an animated change back to 100: there
    // is nothing left to roll.
    if (m_nShownValue == nValue) {
        showValue(nValue);
        stopAnimation();
        return;
    }
    m_bRolling = true;
    m_bNeedPlayAnimation = false;
    m_pTimer->setSecondCallBack(
        CCCallFunc::create(this, callfunc_selector(FightCapacityNodeHelper::updateFightCapacity)));
    m_pTimer->setCompletetCallBack(
        CCCallFunc::create(this, callfunc_selector(FightCapacityNodeHelper::overFightCapacity)));
    // Refills the ticks an earlier roll used up and leaves the timer stopped; startTimer asserts
    // both.
    m_pTimer->resetTimer(kRollTicks, kRollInterval);
    m_pTimer->startTimer();
    m_pArrow->setVisible(false);
    m_pArrow->stopAllActions();
}

int FightCapacityNodeHelper::rollingDigits(int nTarget, int nShown)
{
    // Widened before the subtraction, since two ints of opposite sign can differ by more than an
    // int holds.
    const std::int64_t nDistance = magnitude(static_cast<std::int64_t>(nTarget) - nShown);
    // A value with fewer digits than before rolls every digit.
    if (nTarget < nShown && digitCount(nTarget) < digitCount(nShown)) return digitCount(nShown);
    // From 950 to 1000 the distance is 50, so 2 digits roll; from 1000 to 950 the case above
    // returns 4.
    return digitsOfDistance(nDistance);
}

std::int64_t FightCapacityNodeHelper::rolledValue(int nShown, int nTarget, int nDigits, std::int64_t nRandom)
{
    const std::int64_t nModulus = powerOfTen(nDigits);
    // Digits of the magnitude, so a negative value rolls the same digits and keeps its sign; from 0 the
    // sign is the target's.
    const std::int64_t nBase = magnitude(nShown);
    // With 12345 shown, 2 digits and a random 7, the modulus is 100 and the result is 12300 + 7 =
    // 12307.
    const std::int64_t nRolled = nBase - nBase % nModulus + magnitude(nRandom) % nModulus;
    const bool bNegative = nShown < 0 || (nShown == 0 && nTarget < 0);
    return bNegative ? -nRolled : nRolled;
}

void FightCapacityNodeHelper::updateFightCapacity()
{
    const int nDigits = rollingDigits(m_nTargetValue, m_nShownValue);
    const double fModulus = static_cast<double>(powerOfTen(nDigits));
    const std::int64_t nRandom =
        static_cast<std::int64_t>(std::floor(RandomSource::get()->nextUnit() * fModulus));
    showValue(rolledValue(m_nShownValue, m_nTargetValue, nDigits, nRandom));
}

void FightCapacityNodeHelper::overFightCapacity()
{
    showValue(m_nTargetValue);
    CCAssert(m_pAniRandom, "m_pAniRandom");
    // The roll is over: the timer lets go of this helper.
    m_pTimer->setSecondCallBack(nullptr);
    m_pTimer->setCompletetCallBack(nullptr);
    // The final value may have another width than the old one, so the flash is centred again.
    m_pAniRandom->setPosition(ccp(m_pLabel->getSize().width / 2, 0));
    if (m_pAniRandom->getAnimation()->getMovementCount() > 0) {
        m_pAniRandom->getAnimation()->playByIndex(0);
        m_pAniRandom->setVisible(true);
    } else {
        CCLog("FightCapacityNodeHelper: the armature numerical_rolling has no movement to play");
    }
    playArrowAction();
}

void FightCapacityNodeHelper::armatureCallback(CCArmature*, MovementEventType type, const char*)
{
    if (type == COMPLETE) m_pAniRandom->setVisible(false);
}

void FightCapacityNodeHelper::playArrowAction()
{
    const CCSize size = m_pLabel->getSize();
    // The distance from the anchor to the right edge plus 25: an anchor of 0.5 and a width of 200
    // give 125.
    m_pArrow->setPosition(ccp((1 - m_pLabel->getAnchorPoint().x) * size.width + 25, 0));
    m_pArrow->setVisible(true);
    m_pArrow->setOpacity(255);
    const bool bRise = m_nTargetValue > m_nShownValue;
    m_pArrow->loadTexture(bRise ? "value_up.png" : "value_down.png", ui::UI_TEX_TYPE_PLIST);
    const float fShift = bRise ? size.height / 2 : -size.height / 2;
    m_pArrow->runAction(CCSequence::create(
        CCDelayTime::create(0.7f),
        CCSpawn::create(CCMoveBy::create(0.3f, ccp(0, fShift)), CCFadeOut::create(0.3f), NULL),
        CCCallFunc::create(this, callfunc_selector(FightCapacityNodeHelper::endArrowAction)), NULL));
}

void FightCapacityNodeHelper::endArrowAction()
{
    // In an animated change the settled value catches up only here, after playArrowAction has
    // compared it with the target.
    m_nShownValue = m_nTargetValue;
    m_pArrow->setVisible(false);
    m_pArrow->stopAllActions();
    m_bRolling = false;
}
