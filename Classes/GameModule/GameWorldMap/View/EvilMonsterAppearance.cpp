/*
 * Runs the show as a chain of callbacks. play() puts the curtain and the monster on the parent,
 * the end of the growth calls callMonsterAttack(), the end of the attack leads to
 * callMonsterDefault(), and the curtain's fade-out ends in deleteColor(), which runs onOver. Both
 * nodes are retained here on top of the parent's own reference, so the pointers stay valid until
 * stop() or the closing steps release and null them. A null pointer therefore means that part of
 * the show is over.
 */
#include "GameModule/GameWorldMap/View/EvilMonsterAppearance.h"

#include "Common/Singleton.h"
#include "SharedModule/GameAudio/SoundManager.h"
#include "GameUI/SharedViews/HeroUnit.h"
#include "GameUI/SharedViews/EvilMonster.h"
#include "GameUI/Figure/GameUnit.h"
#include "SystemModule/DeviceEnv/DeviceEnv.h"
#include "GameUI/CocoStudioUI/ViewNamespaces.h"

namespace {
const int kMonsterSoundId = 101;
const GLubyte kCurtainOpacity = 225;
const float kCurtainFade = 1.5f;
const float kGrowTime = 1.0f;
const float kStartScale = 0.1f;
// An index counted from 0, so the body needs at least five movements for the attack to play.
const int kAttackMovement = 4;
}  // namespace

EvilMonsterAppearance::~EvilMonsterAppearance()
{
    stop();
}

void EvilMonsterAppearance::play(CCNode* pParent, int nZOrder, int nModelId, int nHp, int nHpMax,
                                 const std::function<void()>& onStart, const std::function<void()>& onOver)
{
    stop();
    m_onOver = onOver;
    Sound::play(kMonsterSoundId);
    if (onStart) onStart();
    const CCWinRect& screen = WinEnv::screenWinRect();
    m_pCurtain = CCLayerColor::create(ccc4(0, 0, 0, kCurtainOpacity), screen.size().width, screen.size().height);
    m_pCurtain->retain();
    m_pCurtain->ignoreAnchorPointForPosition(false);
    m_pCurtain->setAnchorPoint(ccp(0, 0));
    m_pCurtain->setPosition(screen.leftBottom());
    m_pCurtain->setCascadeColorEnabled(false);
    // The fade has to start from fully transparent. It takes 1.5 s against 1 s of growth, so the
    // monster is full size before the curtain is at its darkest.
    m_pCurtain->setOpacity(0);
    pParent->addChild(m_pCurtain, nZOrder);
    m_pEvilMonster = EvilMonster::create();
    m_pEvilMonster->retain();
    m_pEvilMonster->setMstModel(nModelId);
    m_pEvilMonster->setHpMax(nHpMax);
    m_pEvilMonster->setHp(nHp);
    m_pEvilMonster->setAnchorPoint(ccp(0.5f, 0.5f));
    m_pEvilMonster->setPosition(screen.center());
    // Added after the curtain at the same z-order, which draws the monster over it.
    pParent->addChild(m_pEvilMonster, nZOrder);
    m_pCurtain->runAction(CCFadeTo::create(kCurtainFade, kCurtainOpacity));
    monsterBecomeBig();
}

// Can be called at any stage of the show, or with none running. Removal with cleanup stops the
// nodes' actions, so no later step of the chain fires.
void EvilMonsterAppearance::stop()
{
    if (m_pEvilMonster) {
        HeroUnit* pModel = m_pEvilMonster->getModel();
        if (CCArmature* pBody = pModel ? pModel->getBodyArmature() : nullptr)
            pBody->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
        m_pEvilMonster->removeFromParentAndCleanup(true);
    }
    CC_SAFE_RELEASE_NULL(m_pEvilMonster);
    if (m_pCurtain) m_pCurtain->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_pCurtain);
}

void EvilMonsterAppearance::monsterBecomeBig()
{
    if (!m_pEvilMonster) return;
    m_pEvilMonster->setScale(kStartScale);
    m_pEvilMonster->runAction(CCSequence::create(
        CCScaleTo::create(kGrowTime, 1.0f),
        CCCallFunc::create(this, callfunc_selector(EvilMonsterAppearance::callMonsterAttack)), nullptr));
}

void EvilMonsterAppearance::callMonsterAttack()
{
    HeroUnit* pModel = m_pEvilMonster ? m_pEvilMonster->getModel() : nullptr;
    CCArmature* pBody = pModel ? pModel->getBodyArmature() : nullptr;
    if (!pBody || pBody->getAnimation()->getMovementCount() <= kAttackMovement) {
        // Nothing to wait for without the attack movement.
        callMonsterDefault();
        return;
    }
    // Set before the movement starts so that its end cannot be missed.
    pBody->getAnimation()->setMovementEventCallFunc(this, movementEvent_selector(EvilMonsterAppearance::onMonsterMovement));
    pModel->playMovement(kAttackMovement);
}

void EvilMonsterAppearance::onMonsterMovement(CCArmature* pArmature, MovementEventType type, const char*)
{
    if (type != COMPLETE) return;
    pArmature->getAnimation()->setMovementEventCallFunc(nullptr, nullptr);
    callMonsterDefault();
}

void EvilMonsterAppearance::callMonsterDefault()
{
    if (m_pEvilMonster) m_pEvilMonster->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_pEvilMonster);
    if (!m_pCurtain) return;
    // Without an attack movement this runs after 1 s, while the fade-in still has 0.5 s to go and
    // the opacity is near 150. Left running, it would work against the fade-out.
    m_pCurtain->stopAllActions();
    m_pCurtain->runAction(CCSequence::create(
        CCFadeTo::create(kCurtainFade, 0), CCCallFunc::create(this, callfunc_selector(EvilMonsterAppearance::deleteColor)),
        nullptr));
}

void EvilMonsterAppearance::deleteColor()
{
    if (m_pCurtain) m_pCurtain->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(m_pCurtain);
    // The callback may start the next show or drop this one.
    std::function<void()> onOver;
    // Swapping empties the member before the call, so a play() from inside the callback can store
    // its own onOver without destroying the function being run.
    onOver.swap(m_onOver);
    if (onOver) onOver();
}
