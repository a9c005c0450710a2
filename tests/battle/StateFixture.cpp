/*
 * Provides the counting helpers and the prepared battlefield that tests of presentation states run
 * on. A Mark raises the caller's counter when it is started, and a Completions object counts how
 * often a state calls back. The fixture loads the armatures, then puts the field and the HUD into
 * the scene, and startBattle has to run before anything is timed at a given speed.
 */
#include "StateFixture.h"

#include "Common/Common.h"
#include "Common/Singleton.h"
#include "GameModule/GameFight/View/UIFight.h"
#include "cocos-ext.h"
#include "support/ArmatureFixture.h"

USING_NS_CC;
USING_NS_CC_EXT;

Mark* Mark::create(int* pCount)
{
    Mark* pMark = new Mark(pCount);
    pMark->init();
    pMark->autorelease();
    return pMark;
}

void Mark::startStateAction()
{
    CCAutoState::startStateAction();
    ++*m_pCount;
    // Completing may drop the last reference to this state, so it holds itself until stateComplete
    // has returned.
    retain();
    stateComplete();
    release();
}

Completions* Completions::create()
{
    Completions* pCount = new Completions();
    pCount->autorelease();
    return pCount;
}

CCCallFunc* Completions::call()
{
    return CCCallFunc::create(this, callfunc_selector(Completions::onCall));
}

StateFixture::StateFixture() : m_pKept(new CCArray())
{
    m_pKept->init();
    CCArmatureDataManager* pData = CCArmatureDataManager::sharedArmatureDataManager();
    pData->addArmatureFileInfo(
        testsupport::writeFixtureArmature(skillSkinPath, "fx_hit", {{"hit", 12, false, {{4, "hit_0"}}}})
            .c_str());
    pData->addArmatureFileInfo(
        testsupport::writeFixtureArmature(skillSkinPath, "fx_loop", {{"loop", 8, true, {}}}).c_str());
    pData->addArmatureFileInfo("android/animation/ui/skillsprompt_start/skillsprompt_start.ExportJson");
    m_world.getScene()->addChild(field());
    // The HUD in the scene, as the battle scene joins it: its skill bar and banners are there.
    Singleton<UIFight>::instance()->joinToFaceRoot(m_world.getScene());
    // Lines logged during the set-up are dropped, so a test sees just its own.
    m_world.harness().captureLog().clear();
}

StateFixture::~StateFixture()
{
    Singleton<UIFight>::instance()->exitFaceRoot();
    m_pKept->release();
}

Completions* StateFixture::completions()
{
    Completions* pCount = Completions::create();
    // The array's reference outlasts the autorelease pool, so callbacks and tests can use the
    // counter until the fixture goes.
    m_pKept->addObject(pCount);
    return pCount;
}

void StateFixture::startBattle(int nSpeedIndex)
{
    manager()->setRecordSpeedIndex(nSpeedIndex);
    manager()->startFight();
    m_world.runFrames(1);
}

int StateFixture::framesToComplete(CCAutoState* pState, int nMax)
{
    Completions* pDone = completions();
    pState->startState(pDone->call());
    int nFrames = 0;
    while (pDone->m_nCount == 0 && nFrames < nMax) {
        m_world.runFrames(1);
        ++nFrames;
    }
    // Gives -1 for a state that did not complete within nMax frames and also for one that
    // completed more than once.
    return pDone->m_nCount == 1 ? nFrames : -1;
}
