#include "GameUI/SharedViews/HeroUnit.h"

#include "Common/Units/RetainInto.h"
#include "Common/Units/Utils.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const float kLabelInterval = 0.3f;
const char* const kAttackEvent = "attack";
const char* const kAttackMovement = "attack";
const char* const kByAttackMovement = "by_attack";

// Movement ATTACK must exist and carry the event that times the damage of an attack.
bool skinHasAttackEvent(CCArmature* pBody)
{
    if (pBody->getAnimation()->getMovementCount() <= ATTACK) return false;
    return Utils::haveFrameEvent(pBody, ATTACK, kAttackEvent);
}
}  // namespace

HeroUnit::HeroUnit()
    : m_nHitPoint(0),
      m_bLabelTiming(false),
      m_pLabelQueue(CCArray::create()),
      m_pLabelScheduler(NULL),
      m_pFightSite(NULL),
      m_bDead(false),
      m_llUnitId(0),
      m_llMonsterId(0),
      m_nUnitType(0),
      m_bBoss(false),
      m_nLevel(0),
      m_bAttackBind(false)
{
    m_pLabelQueue->retain();
}

HeroUnit::~HeroUnit()
{
    unloadSkin();
    // The label scheduler retains its target, so no timer can be left at this point.
    CC_SAFE_RELEASE(m_pLabelScheduler);
    m_pLabelQueue->release();
}

void HeroUnit::loadSkin(const std::string& strSkinPath, const std::string& strSkinName)
{
    GameUnit::loadSkin(strSkinPath, strSkinName);
}

void HeroUnit::loadSkin(CCArmature* pBody)
{
    GameUnit::loadSkin(pBody);
    if (!m_pBodyArmature || m_pBodyArmature != pBody) return;
    restoreBodyHandlers();
    // A resource mistake, not a reason to stop the battle: the figure still stands and moves.
    if (!skinHasAttackEvent(m_pBodyArmature)) {
        const std::string strMessage =
            "Please find the game designer," + m_pBodyArmature->getName() + " no 'attack' event!";
        CCLog("Assert failed: %s", strMessage.c_str());
    }
}

void HeroUnit::unloadSkin()
{
    if (m_pBodyArmature) {
        // The cache may hand this armature to another figure; it must not call back here.
        m_pBodyArmature->getAnimation()->setMovementEventCallFunc(NULL, NULL);
        m_pBodyArmature->getAnimation()->setFrameEventCallFunc(NULL, NULL);
    }
    GameUnit::unloadSkin();
}

void HeroUnit::onAnimationFrame(CCBone*, const char*, int, int) {}

void HeroUnit::onMovementEvent(CCArmature*, MovementEventType eType, const char* pszMovement)
{
    if (eType != COMPLETE || !pszMovement) return;
    const std::string strMovement = pszMovement;
    if (strMovement == kAttackMovement) {
        m_bodyMovementNotify.notifyInterface(
            [this](IEvBodyMovement* pListener) { pListener->onAttackMovementComplete(this); });
        playBodyMovement(STAND);
    } else if (strMovement == kByAttackMovement) {
        playBodyMovement(STAND);
    }
}

void HeroUnit::restoreBodyHandlers()
{
    if (!m_pBodyArmature) return;
    CCArmatureAnimation* pAnimation = m_pBodyArmature->getAnimation();
    pAnimation->setMovementEventCallFunc(this, movementEvent_selector(HeroUnit::onMovementEvent));
    pAnimation->setFrameEventCallFunc(this, frameEvent_selector(HeroUnit::onAnimationFrame));
}

void HeroUnit::playBodyMovement(UnitBodyMovement eMovement)
{
    playMovement(eMovement);
}

void HeroUnit::setUnitId(long long llUnitId, int nType)
{
    m_llUnitId = llUnitId;
    m_nUnitType = nType;
}

void HeroUnit::pushEffect(IUnitLabel* pLabel)
{
    if (!pLabel) return;
    if (m_bLabelTiming) {
        CCObject* pObject = dynamic_cast<CCObject*>(pLabel);
        if (pObject)
            m_pLabelQueue->addObject(pObject);
        else
            CCLog("HeroUnit %lld: a label that is no cocos2d object cannot wait its turn", m_llUnitId);
        return;
    }
    pLabel->triggerAnimation();
    // Real time on the director's own clock: labels keep their pace at any battle speed.
    CCScheduler* pScheduler = CCDirector::sharedDirector()->getScheduler();
    if (m_pLabelScheduler != pScheduler) {
        retainInto(m_pLabelScheduler, pScheduler);
    }
    m_pLabelScheduler->scheduleSelector(schedule_selector(HeroUnit::onEffectTiming), this, kLabelInterval,
                                        kCCRepeatForever, 0.0f, false);
    m_bLabelTiming = true;
}

void HeroUnit::onEffectTiming(float)
{
    if (m_pLabelQueue->count() == 0) {
        stopLabelTimer();
        return;
    }
    CCObject* pObject = m_pLabelQueue->objectAtIndex(0);
    pObject->retain();
    m_pLabelQueue->removeObjectAtIndex(0);
    // Only labels enter the queue.
    dynamic_cast<IUnitLabel*>(pObject)->triggerAnimation();
    pObject->release();
}

unsigned int HeroUnit::getQueuedLabelCount() const
{
    return m_pLabelQueue->count();
}

void HeroUnit::stopLabelTimer()
{
    if (m_pLabelScheduler)
        m_pLabelScheduler->unscheduleSelector(schedule_selector(HeroUnit::onEffectTiming), this);
    m_bLabelTiming = false;
}

void HeroUnit::cleanHeroUnit()
{
    unloadSkin();
    // The figure's own layers stay (the figure keeps pointers to them); what hangs in them goes.
    CCArray* pChildren = getChildren();
    for (int i = pChildren ? static_cast<int>(pChildren->count()) - 1 : -1; i >= 0; --i) {
        CCNode* pChild = static_cast<CCNode*>(pChildren->objectAtIndex(i));
        if (pChild == m_pTopLayer || pChild == m_pBodyLayer || pChild == m_pBottomLayer)
            pChild->removeAllChildrenWithCleanup(true);
        else
            removeChild(pChild, true);
    }
    stopAllActions();
    unscheduleAllSelectors();
    stopLabelTimer();
    m_pLabelQueue->removeAllObjects();
}
