/*
 * Keeps one unit on its grid cell and plays its arrival and departure there. The unit and the site
 * hold pointers to each other, which setHeroUnit sets and clears along with the status bar. Both
 * fades share one path: runBodyFade fades the body armature, then runs the matching completion
 * method and last the caller's callback. The two point methods convert the site's place, one to
 * world space as a melee stop, the other to the battlefield's space.
 */
#include "GameModule/GameFight/View/FightSite.h"

#include "Common/Singleton.h"
#include "GameModule/GameFight/View/FightLayer.h"
#include "GameModule/GameFight/View/FightSiteNode.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameModule/GameFight/View/UnitStatusBar.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {

const char* const kTargetRingArmature = "target_cursor";
const char* const kCombinationArmature = "fetter_combination";
const float kBodyFadeTime = 1.0f;
// A melee attacker stops this share of its own width in front of the target's edge.
const float kAttackerWidthShare = 0.3f;
const float kEmptySiteHalfWidth = 30.0f;
// The bar hangs under the unit's feet, a little towards the back of its side.
const CCPoint kLeftStatusBarPosition(-5, 0);
const CCPoint kRightStatusBarPosition(-10, 0);

// FightSkillLayer names the same two values as the player's own king and the enemy king.
bool isRoleType(int nType)
{
    return nType == 0 || nType == 1;
}

}  // namespace

FightSite::FightSite(SiteType eType)
    : m_pFightLayer(nullptr),
      m_eSiteType(eType),
      m_pHeroUnit(nullptr),
      m_bShowRing(false),
      m_nX(0),
      m_nY(0),
      m_pBottomEffectLayer(CCNode::create()),
      m_pUnitLayer(CCNode::create()),
      m_pTopEffectLayer(CCNode::create()),
      m_pStatusBar(UnitStatusBar::create(this)),
      m_pTargetRing(CCArmature::create(kTargetRingArmature)),
      m_pCombination(CCArmature::create(kCombinationArmature))
{
    init();
    // Children of equal z-order draw in the order they are added, so the unit comes over the
    // bottom effects and under the top ones.
    addChild(m_pBottomEffectLayer);
    addChild(m_pUnitLayer);
    addChild(m_pTopEffectLayer);

    m_pStatusBar->setAnchorPoint(ccp(0.5f, 1.0f));
    m_pStatusBar->setVisible(false);
    m_pStatusBar->setPosition(eType == SiteTypeLeft ? kLeftStatusBarPosition : kRightStatusBarPosition);
    addChild(m_pStatusBar);

    m_pTargetRing->setVisible(false);
    addChild(m_pTargetRing);
    m_pCombination->setVisible(false);
    m_pCombination->getAnimation()->setMovementEventCallFunc(
        this, movementEvent_selector(FightSite::onCombinationMovement));
    addChild(m_pCombination);
}

FightSite* FightSite::create(SiteType eType)
{
    FightSite* pSite = new FightSite(eType);
    pSite->autorelease();
    return pSite;
}

void FightSite::setHeroUnit(HeroUnit* pUnit)
{
    // The member is cleared before the old unit is told, so code reached from these calls already
    // finds the site empty. Removal without cleanup keeps the old unit's actions and schedules for
    // whoever still holds it.
    if (m_pHeroUnit) {
        HeroUnit* pOld = m_pHeroUnit;
        m_pHeroUnit = nullptr;
        pOld->setFightSite(nullptr);
        pOld->removeFromParentAndCleanup(false);
        m_pStatusBar->setVisible(false);
    }
    if (!pUnit) {
        m_pStatusBar->reset();
        return;
    }
    m_pHeroUnit = pUnit;
    pUnit->setFightSite(this);
    // addChild asserts that the unit has no parent, so it must have left its former place first.
    m_pUnitLayer->addChild(pUnit);
    m_pStatusBar->setVisible(true);
    if (isRoleType(pUnit->getType())) m_pStatusBar->hideMp();
}

FightSiteNode* FightSite::getFightSiteNode()
{
    // Read from the parent on each call, so the answer follows the site into another slot.
    return dynamic_cast<FightSiteNode*>(getParent());
}

void FightSite::showTargetRing(bool bShow)
{
    m_bShowRing = bShow;
    m_pTargetRing->setVisible(bShow);
    CCArmatureAnimation* pAnimation = m_pTargetRing->getAnimation();
    if (!bShow)
        pAnimation->stop();
    else if (pAnimation->getMovementCount() > 0)
        pAnimation->playByIndex(0);
    else
        CCLog("FightSite: armature %s has no movement to play", kTargetRingArmature);
}

CCPoint FightSite::getFrontSiteWorldPoint(FightSite* pAttacker)
{
    // The offsets point towards the opposing side. With an attacker 100 wide and a target 80 wide
    // the stop lies 100 * 0.3 + 80 * 0.5 = 70 from the site's origin, so x is 70 for a left site
    // and -70 for a right one. With neither unit the distance is 30.
    const float fSide = m_eSiteType == SiteTypeLeft ? 1.0f : -1.0f;
    HeroUnit* pAttackerUnit = pAttacker ? pAttacker->getHeroUnit() : nullptr;
    const float fAttackerWidth = pAttackerUnit ? pAttackerUnit->getUnitRect().size.width : 0.0f;
    const float fOffset = fSide * fAttackerWidth * kAttackerWidthShare;
    const float fEdge = m_pHeroUnit ? fSide * m_pHeroUnit->getUnitRect().size.width * 0.5f : fSide * kEmptySiteHalfWidth;
    return convertToWorldSpace(ccp(fOffset + fEdge, -1.0f));
}

CCPoint FightSite::getLocationInFightLayer()
{
    CCAssert(getParent(), "getParent()");
    // Where CCAssert is compiled out, a site without a parent falls back to its plain position.
    if (!getParent()) return getPosition();
    const CCPoint world = getParent()->convertToWorldSpace(getPosition());
    FightLayer* pLayer = m_pFightLayer ? m_pFightLayer : Singleton<FightLayer>::instance();
    return pLayer->convertToNodeSpace(world);
}

// Without a body the callback runs before this method returns, otherwise about a second later. The
// sequence belongs to the body, so removing the body with cleanup drops both the completion and
// the callback.
void FightSite::runBodyFade(CCFiniteTimeAction* pFade, SEL_CallFunc completion, CCCallFunc* pCall)
{
    CCArmature* pBody = m_pHeroUnit ? m_pHeroUnit->getBodyArmature() : nullptr;
    if (!pBody) {
        // Nothing to fade: the site still settles and the caller still hears the end.
        (this->*completion)();
        if (pCall) pCall->execute();
        return;
    }
    CCArray* pSteps = CCArray::create(pFade, CCCallFunc::create(this, completion), nullptr);
    if (pCall) pSteps->addObject(pCall);
    pBody->runAction(CCSequence::create(pSteps));
}

void FightSite::playAppearAnimate(CCCallFunc* pCall)
{
    m_pStatusBar->setVisible(true);
    if (m_pHeroUnit && m_pHeroUnit->getShadow()) m_pHeroUnit->getShadow()->setVisible(true);
    runBodyFade(CCFadeIn::create(kBodyFadeTime), callfunc_selector(FightSite::onAppearComplete), pCall);
}

void FightSite::playDisappearAnimate(CCCallFunc* pCall)
{
    // The bar and shadow stay until the fade is over. The unit remains in the site afterwards, and
    // taking it out is left to setHeroUnit.
    runBodyFade(CCFadeOut::create(kBodyFadeTime), callfunc_selector(FightSite::onDisappearComplete), pCall);
}

void FightSite::onAppearComplete()
{
    m_pStatusBar->setVisible(true);
    if (!m_pHeroUnit) return;
    if (m_pHeroUnit->getShadow()) m_pHeroUnit->getShadow()->setVisible(true);
    if (CCArmature* pBody = m_pHeroUnit->getBodyArmature()) {
        pBody->setVisible(true);
        pBody->setOpacity(255);
    }
    m_pHeroUnit->playBodyMovement(STAND);
}

void FightSite::onDisappearComplete()
{
    m_pStatusBar->setVisible(false);
    if (m_pHeroUnit && m_pHeroUnit->getShadow()) m_pHeroUnit->getShadow()->setVisible(false);
}

void FightSite::addTopEffect(CCNode* pNode)
{
    m_pTopEffectLayer->addChild(pNode);
}

void FightSite::addBottomEffect(CCNode* pNode)
{
    m_pBottomEffectLayer->addChild(pNode);
}

void FightSite::onCombinationMovement(CCArmature* pArmature, MovementEventType eType, const char* pszMovement)
{
    (void)pArmature;
    (void)pszMovement;
    // A looping movement reports LOOP_COMPLETE instead, which leaves the effect on.
    if (eType == COMPLETE) m_pCombination->setVisible(false);
}
