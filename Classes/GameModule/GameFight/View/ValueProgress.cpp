/*
 * Shows a value as a front bar, a trail that follows it and a full bar beneath for the next lower
 * layer, all tinted from colour tables. setPercent turns a fraction into hit points, a layer count
 * and a top-layer fill, then sets the timers at once or hands them to animateTo. Running
 * animations share a single hold on the field lock, and a counter of pending ones decides when it
 * is given back. Cancelling, cleanup and destruction give it back too, because stopped actions
 * never report their end.
 */
#include "GameModule/GameFight/View/ValueProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CoreShared/Cocos2dEx/Utils/NodeCreate.h"
#include "GameModule/GameFight/View/FieldLock.h"
#include "GameModule/GameFight/View/FightViewConstants.h"
#include "GameUI/SharedViews/HpLayerValue.h"
#include "GameUI/Component/IconParts.h"
#include "UILoadingBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kFightImageFolder = "android/ui/fight/";

// Front bar, bar beneath and trailing bar of each colour index; the bar beneath takes the colour of the
// next lower layer.
const ccColor3B kFrontColors[FightViewConstants::kColorCount] = {
    {230, 40, 40}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {50, 50, 230}, {128, 0, 255}};
// This is the front table shifted by one place, so index 0 wraps round to the last front colour; a
// change to one table needs the same change in the other.
const ccColor3B kUnderColors[FightViewConstants::kColorCount] = {
    {128, 0, 255}, {230, 40, 40}, {255, 128, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {50, 50, 230}};
const ccColor3B kTrailColors[FightViewConstants::kColorCount] = {
    {249, 139, 133}, {249, 177, 125}, {248, 231, 125}, {201, 251, 126},
    {124, 247, 240}, {134, 202, 251}, {210, 166, 252}};

// A horizontal bar grows from the left edge and a vertical one from the bottom: the midpoint is
// the fixed side and the change rate picks the axis.
CCProgressTimer* createBarTimer(const char* pszName, bool bHorizontal)
{
    CCProgressTimer* pTimer =
        CCProgressTimer::create(IconParts::fileSprite(std::string(kFightImageFolder) + pszName));
    pTimer->setType(kCCProgressTimerTypeBar);
    pTimer->setAnchorPoint(CCPointZero);
    pTimer->setPosition(CCPointZero);
    pTimer->setMidpoint(bHorizontal ? ccp(0, 1) : ccp(1, 0));
    pTimer->setBarChangeRate(bHorizontal ? ccp(1, 0) : ccp(0, 1));
    pTimer->setPercentage(100);
    return pTimer;
}

}  // namespace

// Runs at 200 percent a second after a pause of 0.1 s, so going from 100 to 50 takes 0.25 s. When
// the timer is already there it returns false and the completion is never called, so the caller
// must not wait for it.
bool playPercentAnimate(CCProgressTimer* pTimer, float fPercent, CCCallFunc* pCompletion)
{
    const float fFrom = pTimer->getPercentage();
    const float fDuration = std::fabs(fFrom - fPercent) / 200.0f;
    if (fDuration == 0) return false;
    pTimer->stopAllActions();
    pTimer->runAction(CCSequence::create(
        CCDelayTime::create(0.1f), CCProgressFromTo::create(fDuration, fFrom, fPercent), pCompletion, NULL));
    return true;
}

ValueProgress* ValueProgress::create(const char* pszBar, const char* pszTrail, const char* pszUnder, float,
                                     bool bHorizontal)
{
    ValueProgress* pBar = new ValueProgress();
    return createDeletedOnFailure(pBar, pBar->init(pszBar, pszTrail, pszUnder, bHorizontal));
}

ValueProgress::~ValueProgress()
{
    releaseLock();
}

bool ValueProgress::init(const char* pszBar, const char* pszTrail, const char* pszUnder, bool bHorizontal)
{
    if (!CCNode::init()) return false;
    m_fLayerValue = readHpLayerValue("ValueProgress");
    m_pTrackSprite = IconParts::fileSprite(std::string(kFightImageFolder) + pszUnder);
    m_pTrackSprite->setAnchorPoint(CCPointZero);
    m_pTrackSprite->setColor(ui::LoadingBar::trackTone(kFrontColors[0]));
    // Children are drawn in the order they are added: track, bar beneath, trail, front bar. The
    // trail thus shows only where it reaches past the front.
    addChild(m_pTrackSprite);
    m_pUnderTimer = createBarTimer(pszUnder, bHorizontal);
    addChild(m_pUnderTimer);
    m_pTrailTimer = createBarTimer(pszTrail, bHorizontal);
    addChild(m_pTrailTimer);
    m_pBarTimer = createBarTimer(pszBar, bHorizontal);
    addChild(m_pBarTimer);
    setContentSize(m_pUnderTimer->getContentSize());
    applyColors();
    return true;
}

void ValueProgress::applyColors()
{
    // Below one layer there is no lower layer to announce, so the bar beneath takes the front's
    // red instead of the table's purple.
    if (m_fHp < m_fLayerValue) {
        m_pBarTimer->setColor(kFrontColors[0]);
        m_pUnderTimer->setColor(kFrontColors[0]);
        m_pTrailTimer->setColor(kTrailColors[0]);
        return;
    }
    m_pBarTimer->setColor(kFrontColors[m_nColorIndex]);
    m_pUnderTimer->setColor(kUnderColors[m_nColorIndex]);
    m_pTrailTimer->setColor(kTrailColors[m_nColorIndex]);
}

// Expects a fraction from 0 to 1, not a percentage; values outside are clamped and a NaN counts as
// 0.
void ValueProgress::setPercent(float fPercent, bool)
{
    // Tested before the hit points are overwritten below, so it looks at the values held when the
    // call came in.
    const bool bEmpty = m_fHp == 0 && m_fMaxHp == 0;
    m_pBarTimer->setVisible(!bEmpty);
    m_pTrailTimer->setVisible(!bEmpty);
    m_pUnderTimer->setVisible(!bEmpty);
    m_pTrackSprite->setVisible(!bEmpty);

    const float fFraction = std::isnan(fPercent) ? 0.0f : std::min(1.0f, std::max(0.0f, fPercent));
    const float fValue = fFraction * m_fMaxHp;
    m_fHp = fValue;
    m_nLayers = hpLayerCount(fValue, m_fLayerValue);
    m_nColorIndex = m_nLayers % FightViewConstants::kColorCount;
    // With a maximum of 3000 and 1000 per layer, 0.75 is 2250: two layers and a top of 0.25. If
    // the maximum fits into one layer, the fraction is the fill itself.
    const float fTop = m_fMaxHp > m_fLayerValue
                           ? (fValue - static_cast<float>(m_nLayers) * m_fLayerValue) / m_fLayerValue
                           : fFraction;
    const float fTopPercent = fTop * 100;
    const bool bFullLayerBeneath = fValue >= m_fLayerValue;
    applyColors();

    // An unchanged value lets a running animation finish with its lock.
    if (fValue == m_fLastHp) return;
    // Stops the old animations and drops their hold before new ones are counted; callbacks of
    // stopped actions would otherwise be waited for in vain.
    cancelRunningUpdate();

    // On a loss the front jumps and the trail catches up. With 1000 per layer, 2900 to 2250 runs
    // the trail from 90 to 25, while 2250 to 1900 starts it again at 100 and runs it to 90.
    if (fValue < m_fLastHp) {
        m_pBarTimer->setPercentage(fTopPercent);
        m_pUnderTimer->setPercentage(bFullLayerBeneath ? 100 : fTopPercent);
        // A layer was crossed: the trail runs down from a full bar.
        if (m_fLastPercent < fTop || m_fLastHp - fValue > m_fLayerValue) m_pTrailTimer->setPercentage(100);
        animateTo(m_pTrailTimer, fTopPercent);
    } else if (m_fLastPercent < fTop && fValue - m_fLastHp < m_fLayerValue) {
        // Only a rise that stays within reach of one layer is animated, such as 2250 to 2600. From
        // 2900 to 3200 the top fill falls from 0.9 to 0.2, so the last branch sets the bars at
        // once.
        animateTo(m_pTrailTimer, fTopPercent);
        animateTo(m_pBarTimer, fTopPercent);
        if (bFullLayerBeneath)
            m_pUnderTimer->setPercentage(100);
        else
            animateTo(m_pUnderTimer, fTopPercent);
    } else {
        m_pBarTimer->setPercentage(fTopPercent);
        m_pTrailTimer->setPercentage(fTopPercent);
        m_pUnderTimer->setPercentage(bFullLayerBeneath ? 100 : fTopPercent);
    }
    // Stored as a fraction from 0 to 1 despite the name, to be compared with fTop in the next
    // call.
    m_fLastPercent = fTop;
    m_fLastHp = fValue;
}

void ValueProgress::animateTo(CCProgressTimer* pTimer, float fPercent)
{
    CCCallFunc* pDone = CCCallFunc::create(this, callfunc_selector(ValueProgress::actionCallback));
    // A timer that does not need to move is not counted, because its callback would never come.
    if (!playPercentAnimate(pTimer, fPercent, pDone)) return;
    // Up to three timers run in one update, but the lock is held once for all of them.
    if (!m_bHoldsLock) {
        FieldLock::hold();
        m_bHoldsLock = true;
    }
    ++m_nPendingAnimations;
}

// The last animation to finish releases the lock. The trail is then set to the front's fill, so
// both end up equal even if their animations differed in length.
void ValueProgress::actionCallback()
{
    if (m_nPendingAnimations > 0 && --m_nPendingAnimations == 0) releaseLock();
    if (m_pTrailTimer->getPercentage() != m_pBarTimer->getPercentage())
        m_pTrailTimer->setPercentage(m_pBarTimer->getPercentage());
}

void ValueProgress::cancelRunningUpdate()
{
    // Variants that draw otherwise have no timers.
    for (CCProgressTimer* pTimer : {m_pBarTimer, m_pTrailTimer, m_pUnderTimer}) {
        if (pTimer) pTimer->stopAllActions();
    }
    // Stopped actions make no callback, so the counter is cleared by hand and the lock released
    // here.
    m_nPendingAnimations = 0;
    releaseLock();
}

void ValueProgress::releaseLock()
{
    // The flag makes repeated calls harmless: one hold is matched by one release, whichever path
    // comes first.
    if (!m_bHoldsLock) return;
    m_bHoldsLock = false;
    // Also reached from the destructor and the cleanup, which may come after the battle field is gone, and
    // its lock with it: a field made here would outlive its engine.
    FieldLock::release();
}

// The base cleanup stops the children's actions and with them the callbacks that would release the
// lock, so the hold is given up first.
void ValueProgress::cleanup()
{
    cancelRunningUpdate();
    CCNode::cleanup();
}
